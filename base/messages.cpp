/*
 * Writes one block of lines to the run-message log, the report, or both, in the order MessageTo
 * names.
 */
#include "base/messages.h"

#include "base/channel.h"

namespace drovi {

void WriteMessage(Channels& out, MessageTo to, std::initializer_list<std::string> lines) {
    WriteMessage(out, to, std::vector<std::string>(lines));
}

void WriteMessage(Channels& out, MessageTo to, const std::vector<std::string>& lines) {
    auto write = [&lines](OutputChannel& channel) {
        for (const auto& l : lines) channel.line(l);
    };
    // Log and LogThenReport go to the log first; ReportThenLog adds it after the report.
    if (to == MessageTo::Log || to == MessageTo::LogThenReport) write(out.log);
    if (to != MessageTo::Log) write(out.report);
    if (to == MessageTo::ReportThenLog) write(out.log);
}

}  // namespace drovi
