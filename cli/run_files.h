// The files of one run: where its outputs go, the lines of its NAMES.DAT, and
// the checks that keep a run from destroying a file it did not create.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drovi::host {

// The three files a run of `input` writes into `workDir`, named from the
// input's stem: STEM.out (report), STEM.plt (plot), STEM.msg (run messages).
struct OutputNames {
    std::string report;
    std::string plot;
    std::string runLog;
};
OutputNames OutputNamesFor(const std::string& input, const std::string& workDir);

// The page written beside a plot file: STEM.html.
std::string PagePathFor(const std::string& plotFile);

struct RunPlan {
    std::filesystem::path source;  // absolute: the file given
    std::filesystem::path input;   // absolute: the file the engine reads, the source or its conversion
    bool converted = false;        // a readable source, run through its conversion
    std::filesystem::path outDir;  // absolute
    OutputNames names;
    std::string page;                     // STEM.html in outDir
    std::vector<std::string> namesLines;  // the six lines of NAMES.DAT
};

// Checks one input before its run: it is a regular file, the output folder
// exists, no output file (nor the page, with `page`) is the input itself, and
// every line fits NAMES.DAT. A readable input (YAML, JSON) is read by the
// engine from its conversion in the output folder (`ConvertedPathFor`). On failure returns nothing and the reason.
std::optional<RunPlan> PlanRun(const std::string& input, const std::string& outDir, const std::string& user,
                               const std::string& company, bool page, std::string& error);

// What a file was before a run, to tell afterwards whether the run wrote it.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
};
FileStamp StampOf(const std::string& path);

// True when the run wrote `path`: a non-empty regular file that is new or
// changed. The engine speaks on standard error only when it could not write
// its report, so an engine that spoke and left the file as it was wrote none.
bool WrittenByRun(const FileStamp& before, const std::string& path, bool engineSpoke);

// Creates NAMES.DAT with the given lines, failing if any file of that name
// exists: the host writes only files it creates.
bool CreateNamesFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);
// The file a path names once its links are followed (also where they lead to
// no file yet), absolute and without "." or "..".
std::string ResolvedPath(const std::filesystem::path& path);
std::string ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace drovi::host
