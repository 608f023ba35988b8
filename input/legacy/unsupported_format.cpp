// Input formats this build cannot read end the run with input error 24.
#include <string>

#include "base/messages.h"
#include "input/readers.h"
#include "model/run.h"

namespace drovi {
namespace {

// Writes error 24 to the log and then the report, and terminates the run, so the caller reads no
// further input.
void rejectFormat(Run& run, const std::string& problem) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"", "**** Input Data Error No. 24 ****", "", "Problem:  " + problem,
                  "Solution: Save the input data file in the current input format (tag DROVIP6).", ""});
    run.terminate(ErrorCode::Input(24));
}

}  // namespace

// The DROVIP5 reader only rejects the file; no record after the tag is read.
void ReadEarlierFormat(Run& run) {
    rejectFormat(run,
                 "The input data file is in the earlier input format (tag DROVIP5), which this engine cannot read.");
}

// Called after ReadInput rewinds the input, yet it rejects the file without reading a record.
void ReadOldestFormat(Run& run) {
    rejectFormat(run, "The input data file has no format tag on its first line; untagged input files cannot be read.");
}

}  // namespace drovi
