// What a value returned by DGO means.
#pragma once

#include <string>

namespace drovi::host {

// A sentence for a person: "The analysis ended due to input data error 25."
std::string DescribeStatus(int status);

// A few words for a summary line: "input data error 25", "warning 3041".
std::string BriefStatus(int status);

// Process exit code for a value returned by DGO: 0 for a normal run or one
// with warnings, 1 when an error ended the run.
int ExitCodeFor(int status);

}  // namespace drovi::host
