/*
 * Loads an analysis model from a file path or from text by running the engine's reader inside a
 * throwaway run. A private temporary folder holds the run's report, plot and message files, and
 * its environment points there. load creates the folder and opens the three channels, then lets a
 * caller-supplied fill put the input in place. readHeld then reads it. A failed read returns the
 * run's status with the message block read back from the message file, or from the report if that
 * is empty. The folder and everything in it are removed when load returns.
 */
#include "readable/model_loader.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "base/environment.h"
#include "base/input_file.h"
#include "model/run.h"

namespace drovi {
namespace {

// The engine's own statuses for what ends a run before its reader starts.
constexpr int kStatusEmptyInput = 125;
constexpr int kStatusFileUnusable = 218;
constexpr int kStatusInternal = 221;

// A folder of our own for the run's three channels: the reader writes its
// messages there, never beside the user's file, and nothing is left behind.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "drovi-load-XXXXXX").string();
        // mkdtemp creates the folder and rewrites the XXXXXX in place. If it fails, path_ stays
        // empty and ok() reports false.
        if (!ec && mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        // Removal errors go into ec and are ignored, so the destructor never throws.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Copying is forbidden so that two destructors never remove the same folder.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    // file("") yields the folder path itself with a trailing separator, which load passes as the
    // environment's base.
    std::string file(const char* name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Without the blank lines that frame a message block.
std::string trimmedLines(const std::string& text) {
    // Only line breaks are stripped in front, so a first line's indentation survives. At the end,
    // spaces and tabs go too: "\n\n  msg \n" becomes "  msg".
    const auto first = text.find_first_not_of("\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of("\r\n \t");
    return text.substr(first, last - first + 1);
}

LoadedModel refused(int status, std::string message) {
    LoadedModel out;
    out.status = status;
    out.message = std::move(message);
    return out;
}

// Reads the input the run holds through the engine's tag dispatch.
LoadedModel readHeld(Run& run, const PrivateFolder& folder) {
    LoadedModel out;
    // A zero-byte input is refused before the reader runs, using the engine's own wording for it.
    if (run.input.size() == 0)
        return refused(kStatusEmptyInput,
                       "**** Input Data Error No. 25 ****\n\nSize of input data file is 0 bytes.  No analysis "
                       "performed.");
    try {
        out.format = ReadInput(run);
    } catch (const std::exception& e) {
        run.report.close();
        return refused(kStatusInternal, std::string("An internal error stopped the reading: ") + e.what());
    }
    // On success the model is moved out of the run and status keeps its default.
    if (!run.failed()) {
        out.model = std::move(run.model);
        return out;
    }
    // Both channels are closed before their files are read back.
    run.report.close();
    run.log.close();
    out.status = run.status.value();
    out.message = trimmedLines(readAll(folder.file("pile.msg")));
    // Falls back to the report when the message file holds nothing but blank lines.
    if (out.message.empty()) out.message = trimmedLines(readAll(folder.file("pile.out")));
    return out;
}

template <typename Fill>
LoadedModel load(Fill fill) {
    PrivateFolder folder;
    if (!folder.ok())
        return refused(kStatusFileUnusable, "A temporary folder for reading the input cannot be created.");
    const FixedEnvironment env(folder.file(""), LocalTime{});
    // A run holds every table of an analysis: on the heap, not the stack.
    const auto owned = std::make_unique<Run>(env);
    Run& run = *owned;
    // All three channels must be open before fill and the reader run, since the reader writes to
    // them.
    if (!run.report.open(folder.file("pile.out")) || !run.plot.open(folder.file("pile.plt")) ||
        !run.log.open(folder.file("pile.msg")))
        return refused(kStatusFileUnusable, "A temporary file for reading the input cannot be created.");
    // fill returns an empty string on success, otherwise the text to report.
    std::string problem = fill(run.input);
    if (!problem.empty()) return refused(kStatusFileUnusable, problem);
    return readHeld(run, folder);
}

}  // namespace

LoadedModel LoadModel(const std::string& path) {
    return load([&](InputFile& input) -> std::string {
        switch (input.load(path)) {
            case InputFile::LoadResult::Ok:
                return {};
            case InputFile::LoadResult::CannotOpen:
                return "The input data file " + path + " cannot be opened.";
            case InputFile::LoadResult::NotRegularFile:
                return "The input data file " + path + " is not a regular file (a pipe, a device or a folder).";
            case InputFile::LoadResult::TooLarge:
                return "The input data file " + path + " is larger than any input data file can be.";
        }
        // Reached only for a result outside the enumerators listed, which is treated as success.
        return {};
    });
}

LoadedModel LoadModelFromText(const std::string& text) {
    return load([&](InputFile& input) -> std::string {
        // Text is held to the same byte limit as a loaded file, so both paths refuse the same
        // oversized input.
        if (text.size() > kMaxInputFileBytes) return "The input data is larger than any input data file can be.";
        input.assign(text);
        return {};
    });
}

}  // namespace drovi
