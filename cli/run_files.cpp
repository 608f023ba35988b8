/*
 * Names and checks the files of one run, and tells afterwards which of them the run wrote. PlanRun
 * makes the input and output folder absolute, derives the output names with OutputNamesFor and
 * PagePathFor, and compares each name with the input through SameFile. SameFile falls back to
 * ResolvedPath when a file does not exist yet. A FileStamp taken with StampOf before the run is
 * compared by WrittenByRun after it, and CreateNamesFile writes the NAMES.DAT lines that PlanRun
 * collected, never over an existing file.
 */
#include "cli/run_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "cli/readable_input.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

// PlanRun refuses any line longer than this.
constexpr std::size_t kMaxNameLength = 256;  // each line of NAMES.DAT

// The path a chain of symbolic links leads to, followed even where it ends
// at no file: a link to a name another output will create is that output.
fs::path followLinks(fs::path p) {
    std::error_code ec;
    // The 40-hop bound ends a loop of links; a link that cannot be read stops the walk at that
    // link.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target is taken relative to the folder that holds the link.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

}  // namespace

std::string ResolvedPath(const fs::path& path) {
    std::error_code ec;
    // weakly_canonical removes "." and ".." and resolves the part of the path that exists, so two
    // spellings of a file not created yet compare equal.
    return fs::weakly_canonical(followLinks(fs::absolute(path, ec)), ec).string();
}

OutputNames OutputNamesFor(const std::string& input, const std::string& workDir) {
    const fs::path dir(workDir);
    const std::string stem = fs::path(input).stem().string();
    // For input /a/pile.yaml and workDir /w this gives /w/pile.out, /w/pile.plt and /w/pile.msg.
    return {(dir / (stem + ".out")).string(), (dir / (stem + ".plt")).string(), (dir / (stem + ".msg")).string()};
}

std::string PagePathFor(const std::string& plotFile) { return fs::path(plotFile).replace_extension(".html").string(); }

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // When both exist, equivalent also catches hard links and links to the same file; otherwise
    // the resolved paths are compared.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return ResolvedPath(a) == ResolvedPath(b);
}

std::optional<RunPlan> PlanRun(const std::string& input, const std::string& outDir, const std::string& user,
                               const std::string& company, bool page, std::string& error) {
    std::error_code ec;
    RunPlan plan;
    plan.source = fs::absolute(input, ec);
    if (ec || !fs::exists(plan.source, ec)) {
        error = "input file " + input + " not found";
        return std::nullopt;
    }
    if (!fs::is_regular_file(plan.source, ec)) {
        error = "input " + input + " is not a regular file";
        return std::nullopt;
    }
    // An empty outDir means the folder of the source.
    plan.outDir = fs::absolute(outDir.empty() ? plan.source.parent_path() : fs::path(outDir), ec);
    if (ec || !fs::is_directory(plan.outDir, ec)) {
        error = "working folder " + outDir + " does not exist";
        return std::nullopt;
    }
    plan.names = OutputNamesFor(plan.source.string(), plan.outDir.string());
    plan.converted = IsReadableInput(plan.source.string());
    // For a readable source the engine reads /w/pile.yaml.inp, not the source itself.
    plan.input = plan.converted ? fs::path(ConvertedPathFor(plan.source.string(), plan.outDir.string())) : plan.source;
    plan.page = PagePathFor(plan.names.plot);
    const std::pair<const char*, std::string> outputs[] = {
        {"report", plan.names.report}, {"plot file", plan.names.plot}, {"run-message file", plan.names.runLog}};
    // Every output is checked against the input before any file is written.
    for (const auto& [role, path] : outputs)
        if (SameFile(path, plan.source)) {
            error = "the " + std::string(role) + " " + path +
                    " would overwrite the input file; give the input another " +
                    "extension than .out, .plt or .msg, or use --work-dir";
            return std::nullopt;
        }
    if (page && SameFile(plan.page, plan.source)) {
        error = "the results page " + plan.page + " would overwrite the input file";
        return std::nullopt;
    }
    plan.namesLines = {plan.input.string(), plan.names.report, plan.names.plot, plan.names.runLog, user, company};
    for (const auto& line : plan.namesLines) {
        // Each value fills one line of NAMES.DAT, so a line break or an overlong value would shift
        // the later lines; the message shows at most the first 60 characters.
        if (line.size() > kMaxNameLength || line.find_first_of("\r\n") != std::string::npos) {
            error = line.substr(0, 60) + "... does not fit a line of NAMES.DAT (" + std::to_string(kMaxNameLength) +
                    " characters at most, no line break)";
            return std::nullopt;
        }
    }
    return plan;
}

FileStamp StampOf(const std::string& path) {
    std::error_code ec;
    FileStamp s;
    s.exists = fs::is_regular_file(path, ec);
    if (!s.exists) return s;
    s.size = fs::file_size(path, ec);
    s.time = fs::last_write_time(path, ec);
    return s;
}

bool WrittenByRun(const FileStamp& before, const std::string& path, bool engineSpoke) {
    const FileStamp after = StampOf(path);
    // An empty or missing file never counts as written.
    if (!after.exists || after.size == 0) return false;
    if (!engineSpoke) return true;
    // When the engine spoke, an unchanged size and time mean the file is left over from an earlier
    // run.
    return !before.exists || after.size != before.size || after.time != before.time;
}

bool CreateNamesFile(const fs::path& path, const std::vector<std::string>& lines) {
    // O_EXCL makes the open fail on any existing entry of that name; the 0644 mode is further
    // narrowed by the umask.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Close is attempted even after a short write, so the descriptor is released either way.
    return close(fd) == 0 && written;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The stream's state after close reports a failed open, write or flush.
    return static_cast<bool>(out);
}

}  // namespace drovi::host
