/*
 * Loads any input into the model, turns a readable (YAML or JSON) input into current-format text,
 * and writes that text where the engine reads it. LoadAnyInput picks its reader by extension
 * through IsReadableInput, and ConvertReadableInput hands the loaded model to WriteCurrentFormat.
 * WriteConvertedInput appends a closing mark line, which IsConvertedInput looks for before an
 * existing file may be replaced. The write itself goes through WriteFileWhole, which builds the
 * file under a temporary name in the target folder and renames it into place.
 */
#include "cli/readable_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/run_files.h"
#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

// The closing line of a converted input; the engine stops reading at END.
constexpr const char* kConvertedMark = "Written by drovi for a run of ";

std::string lowerExtension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    // The cast to unsigned char keeps tolower defined for bytes above 127, so "PILE.YML" still
    // matches ".yml".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The last line with anything in it.
std::string lastLine(const std::string& text) {
    // Trailing blank lines are skipped first: for "END\nWritten...\n\n", end lands on the last
    // character of the mark line and start on the newline before it, so only the mark line is
    // returned; all-blank text gives "".
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return "";
    const std::size_t start = text.find_last_of("\r\n", end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end + 1 - (start == std::string::npos ? 0 : start + 1));
}

}  // namespace

bool IsReadableInput(const std::string& path) {
    const std::string ext = lowerExtension(path);
    return ext == ".yaml" || ext == ".yml" || ext == ".json";
}

LoadedInput LoadAnyInput(const std::string& path) {
    LoadedInput in;
    if (IsReadableInput(path)) {
        in.kind = lowerExtension(path) == ".json" ? "JSON" : "YAML";
        ReadableParse parse = ReadReadableFile(path);
        for (const auto& e : parse.errors) in.errors.push_back(FormatReadableError(e));
        // A parse that reports no errors but gives no model still gets an error here, so callers
        // can test errors alone.
        if (in.errors.empty() && !parse.model) in.errors.push_back(path + ": cannot be read");
        if (in.errors.empty()) in.model = std::move(parse.model);
        return in;
    }
    LoadedModel loaded = LoadModel(path);
    // The kind names the format LoadModel reports, whether or not it then refused the input.
    in.kind = loaded.format == InputFormat::Current   ? "DROVIP6"
              : loaded.format == InputFormat::Earlier ? "DROVIP5"
                                                      : "untagged";
    if (loaded.model) {
        in.model = std::move(loaded.model);
    } else {
        std::string message = loaded.message;
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        in.errors.push_back(path + ": the engine's reader refused it (status " + std::to_string(loaded.status) + ")" +
                            (message.empty() ? "" : ":\n" + message));
    }
    return in;
}

Conversion ConvertReadableInput(const std::string& path) {
    Conversion c;
    LoadedInput in = LoadAnyInput(path);
    c.errors = std::move(in.errors);
    // A refused input returns with the load's errors and empty text.
    if (!in.model) return c;
    CurrentFormatText text = WriteCurrentFormat(*in.model);
    if (!text.ok()) {
        c.errors.push_back(path + ": cannot be written in the current format: " + text.error);
        return c;
    }
    c.text = std::move(text.text);
    c.lineOrigin = std::move(text.lineOrigin);
    return c;
}

std::string ConvertedPathFor(const std::string& source, const std::string& outDir) {
    return (fs::path(outDir) / (fs::path(source).filename().string() + ".inp")).string();
}

bool WriteFileWhole(const std::string& path, const std::string& text) {
    const fs::path target(path);
    std::string temp = (target.parent_path() / (".drovi-" + target.filename().string() + "-XXXXXX")).string();
    // mkstemp fills in the XXXXXX in place, hence temp.data(); the temporary sits in the target's
    // folder so the rename stays on one filesystem and swaps the target in one step.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = umask(0);  // mkstemp's 0600 widened as a new file would be
    umask(mask);
    const bool closed = fchmod(fd, 0666 & ~mask) == 0 && close(fd) == 0;
    // On any failed step the temporary is removed and the target keeps its old content.
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool IsConvertedInput(const std::string& path) {
    std::error_code ec;
    // With symlink_status a symbolic link is not a regular file, so a link is never taken for a
    // conversion; rfind at position 0 is a prefix test on the last line.
    return fs::is_regular_file(fs::symlink_status(path, ec)) &&
           lastLine(ReadWholeFile(path)).rfind(kConvertedMark, 0) == 0;
}

bool WriteConvertedInput(const std::string& path, const std::string& source, const std::string& text,
                         std::string& error) {
    std::error_code ec;
    // symlink_status also sees a dangling link, which is then refused because it carries no mark.
    if (fs::exists(fs::symlink_status(path, ec))) {
        if (!IsConvertedInput(path)) {
            error = path + " exists and is not a conversion drovi wrote; move it away or use --work-dir";
            return false;
        }
    }
    std::string whole = text;
    // A newline is added when missing so the mark stands on its own line, where lastLine finds it.
    if (!whole.empty() && whole.back() != '\n') whole += '\n';
    whole += std::string(kConvertedMark) + source + "; edit that file, not this one.\n";
    if (!WriteFileWhole(path, whole)) {
        error = "cannot write the converted input " + path;
        return false;
    }
    return true;
}

}  // namespace drovi::host
