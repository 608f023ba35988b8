// What must hold of every whole run, whatever its input: the judge of the
// fuzzer and of the corruption tests.
//
// - A status of 0 or a warning (negative) means the outputs are an answer:
//   no number in any output is NaN or infinite, the report and the
//   run-message file end with the normal status line, and every load case
//   whose output summary is printed has the equilibrium verdict.
// - Any other status names its error: the termination record with the code
//   of the status and the status line (for 228, 229 and 99, which the
//   iteration sets without a code, the message that names them). Runs that
//   end before the report is open (the names of NAMES.DAT) leave none.
// - An internal fault (runtime error 21: something threw) and the internal
//   failure of the soil look-up (999: a layer interface not found, which the
//   checks of the layer depths leave no input to reach) are never an
//   orderly end.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>

namespace drovi::testing {

inline int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A number the formatters print for NaN or an infinity, as a whole word.
inline bool HasNonFiniteNumber(const std::string& text) {
    for (const char* word : {"NaN", "Infinity", "Inf", "Not-a-Number"}) {
        const std::string w = word;
        for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const std::size_t end = at + w.size();
            const bool after = end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]));
            if (!before && !after) return true;
        }
    }
    return false;
}

inline bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The report without the five lines of the problem title, which echo the
// input's own text: a title may read "NaN" or "Output Summary for Load
// Case No. " without being either.
inline std::string WithoutTitle(const std::string& report) {
    constexpr auto npos = std::string::npos;
    const std::string heading = "\n" + std::string(32, ' ') + "Problem Title\n";
    const std::size_t at = report.find(heading);
    if (at == npos) return report;
    auto nextLine = [&report](std::size_t pos) {
        const std::size_t end = report.find('\n', pos);
        return end == npos ? npos : end + 1;
    };
    // The rule and the blank line under the heading, then the five lines.
    std::size_t from = at + heading.size();
    for (int k = 0; k < 2 && from != npos; ++k) from = nextLine(from);
    std::size_t to = from;
    for (int k = 0; k < 5 && to != npos; ++k) to = nextLine(to);
    if (to == npos) return report;
    return report.substr(0, from) + report.substr(to);
}

// "" when the outputs agree with the status, else what is wrong.
inline std::string JudgeRun(int status, const std::string& fullReport, const std::string& plot,
                            const std::string& log) {
    const std::string report = WithoutTitle(fullReport);
    if (status <= 0) {
        for (const std::string* file : {&report, &plot, &log})
            if (HasNonFiniteNumber(*file))
                return "status " + std::to_string(status) + " with a number that is not finite";
        const std::string normal = "\nThe analysis ended normally. \n\n";
        if (!EndsWith(report, normal) || !EndsWith(log, normal))
            return "status " + std::to_string(status) + " without the normal status line at the end";
        const int summaries = Occurrences(report, "Output Summary for Load Case No. ");
        const int verdicts =
            Occurrences(report, "Output Verification: Computed forces and moments are within specified convergence") +
            Occurrences(report, "SOLUTION ERROR 5501") + Occurrences(report, "Solution Error 5501");
        if (verdicts < summaries) return "a load case without the equilibrium verdict";
        return "";
    }
    if (status == 221) return "an internal fault (runtime error 21)";
    if (status == 999) return "an internal failure of the soil look-up (999)";
    const bool beforeReport =
        (status >= 202 && status <= 208) || status == 217 || status == 218 || status == 219 || status == 233;
    if (report.empty() && beforeReport) return "";
    if (status == 228) return report.find("**** COMPUTATION ERROR 28 ****") != std::string::npos ? "" : "228 unnamed";
    if (status == 229) return report.find("**** Runtime Error No. 29 ****") != std::string::npos ? "" : "229 unnamed";
    if (status == 99) return report.find("not-a-number") != std::string::npos ? "" : "99 unnamed";
    char code[16];
    const bool input = status < 200;
    std::snprintf(code, sizeof code, "%s%05d", input ? "INP" : "RUN", status % 100);
    const std::string record = std::string("Drovi ended prematurely due to ") +
                               (input ? "input error number " : "runtime error number ") + code;
    if (report.find(record) == std::string::npos)
        return "status " + std::to_string(status) + " without \"" + record + "\"";
    const std::string line =
        input ? "\nThe analysis ended due to an input error. \n" : "\nThe analysis ended due to a runtime error. \n";
    if (report.find(line) == std::string::npos || log.find(line) == std::string::npos)
        return "status " + std::to_string(status) + " without its status line";
    return "";
}

}  // namespace drovi::testing
