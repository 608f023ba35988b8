// What a run ended with, for programs rather than people: the status, its
// meaning, the report's error message and its warnings, written as JSON
// (STEM_outcome.json with --csv) so that a caller need not read the prose.
#pragma once

#include <string>
#include <vector>

namespace drovi::host {

struct RunOutcome {
    int status = 0;
    std::string meaning;                // DescribeStatus
    std::string message;                // the report's numbered error message; empty for a normal run
    std::vector<std::string> warnings;  // the report's warning summary, one text per warning
    std::vector<std::pair<std::string, std::string>> files;  // role -> path of what the run wrote
};

// The outcome of a run that returned `status` and wrote `report` (the text
// of STEM.out, empty when none); `engineMessages` is what the engine wrote to
// standard error, the message when the report holds none.
RunOutcome OutcomeOf(int status, const std::string& report, const std::string& engineMessages);

std::string OutcomeJson(const RunOutcome& outcome);

}  // namespace drovi::host
