#include "cli/run_outcome.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/status.h"

namespace drovi::host {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Lines from `first` up to the first two blank lines in a row (or the end),
// trailing blanks dropped, right-trimmed and joined.
std::string block(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    std::size_t last = first;
    for (std::size_t k = first; k < end; ++k) {
        if (k + 1 < end && blank(lines[k]) && blank(lines[k + 1])) break;
        last = k + 1;
    }
    while (last > first && blank(lines[last - 1])) --last;
    std::string text;
    for (std::size_t k = first; k < last; ++k) {
        std::string l = lines[k];
        l.erase(l.find_last_not_of(' ') + 1);
        text += (k > first ? "\n" : "") + l;
    }
    return text;
}

// The numbered error block ("**** Input Data Error No. 44 ****", "Problem:",
// "Solution:"), or the block of a line the reader does not know ("***** INPUT
// ERROR *****", the line), or the line that says the run ended prematurely.
std::string errorMessage(const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if ((startsWith(lines[k], "**** ") && lines[k].find("Error No.") != std::string::npos) ||
            startsWith(lines[k], "***** INPUT ERROR *****"))
            return block(lines, k, lines.size());
    for (const auto& l : lines)
        if (startsWith(l, "Drovi ended prematurely")) return l;
    return "";
}

// The report's warning summary: one block per "The following warning was
// reported N times".
std::vector<std::string> warningsOf(const std::vector<std::string>& lines) {
    std::vector<std::size_t> starts;
    bool summary = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].find("Summary of Warning Messages") != std::string::npos) summary = true;
        if (summary && startsWith(lines[k], "The following warning was reported")) starts.push_back(k);
        // The report's last line closes the last warning.
        if (summary && startsWith(lines[k], "The analysis ended")) {
            starts.push_back(k);
            break;
        }
    }
    if (!starts.empty() && !startsWith(lines[starts.back()], "The analysis ended")) starts.push_back(lines.size());
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const std::size_t end = starts[i + 1];
        std::string text;
        for (std::size_t k = starts[i]; k < end; ++k) {
            std::string l = lines[k];
            l.erase(l.find_last_not_of(' ') + 1);
            if (!l.empty()) text += (text.empty() ? "" : "\n") + l;
        }
        warnings.push_back(text);
    }
    return warnings;
}

}  // namespace

RunOutcome OutcomeOf(int status, const std::string& report, const std::string& engineMessages) {
    RunOutcome o;
    o.status = status;
    o.meaning = DescribeStatus(status);
    const auto lines = linesOf(report);
    if (status > 0) {
        o.message = errorMessage(lines);
        if (o.message.empty()) o.message = block(linesOf(engineMessages), 0, linesOf(engineMessages).size());
    }
    if (status < 0) o.warnings = warningsOf(lines);
    return o;
}

std::string OutcomeJson(const RunOutcome& o) {
    nlohmann::ordered_json j;
    j["status"] = o.status;
    j["meaning"] = o.meaning;
    j["message"] = o.message;
    j["warnings"] = o.warnings;
    nlohmann::ordered_json files = nlohmann::ordered_json::object();
    for (const auto& [role, path] : o.files) files[role] = path;
    j["files"] = files;
    // The report may quote an input line that is not UTF-8; JSON must be.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace drovi::host
