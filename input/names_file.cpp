/*
 * Reads the names file into the run's six file and name fields, in a fixed order: input, report,
 * plot, run log, user name and company name. readField takes one line, keeping at most
 * kTextRecordLength characters and noting whether any character other than a blank or a carriage
 * return lies beyond them. ReadNamesFile stops at the first line it cannot read, leaving the later
 * fields unchanged, and records the first overflowing line among the four file names.
 */
#include "input/names_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/analysis_model.h"

namespace drovi {
namespace {

constexpr int kFileNameLines = 4;

// One line: its first 256 characters, and whether anything but blanks
// follows them.
bool readField(std::istream& in, std::string& field, bool& overflow) {
    field.clear();
    overflow = false;
    int c = in.get();
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = in.get()) {
        // Past the limit, blanks and "\r" are not counted as overflow, so a padded line of any
        // length is accepted.
        if (field.size() < kTextRecordLength)
            field.push_back(static_cast<char>(c));
        else if (c != ' ' && c != '\r')
            overflow = true;
    }
    // A "\r" is dropped only if it lies within the kept characters; beyond them it was never
    // stored.
    if (!field.empty() && field.back() == '\r') field.pop_back();
    return true;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

NamesFileResult ReadNamesFile(const std::string& path, RunFiles& files) {
    NamesFileResult result;
    if (!isRegularFile(path)) return result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    result.opened = true;
    std::string* fields[] = {&files.input,  &files.report,   &files.plot,
                             &files.runLog, &files.userName, &files.companyName};
    int lineNumber = 0;
    for (std::string* field : fields) {
        ++lineNumber;
        std::string line;
        bool overflow = false;
        // Fields already read keep their new values, and missingLine gives the 1-based line that
        // was missing.
        if (!readField(in, line, overflow)) {
            result.missingLine = lineNumber;
            return result;
        }
        // Only the first overflowing file-name line is kept; overflow on the user or company name
        // lines is not reported.
        if (overflow && lineNumber <= kFileNameLines && result.tooLongLine == 0) result.tooLongLine = lineNumber;
        const std::size_t last = line.find_last_not_of(' ');
        // A line of blanks only becomes an empty field.
        line.erase(last == std::string::npos ? 0 : last + 1);
        *field = line;
    }
    return result;
}

}  // namespace drovi
