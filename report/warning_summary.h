// The end-of-run summary of every warning the run recorded.
#pragma once

namespace drovi {

struct Run;

// Counts the codes still recorded (the registry's `latest` becomes that
// number) and writes the summary to the report.
void WriteWarningSummary(Run& run);

}  // namespace drovi
