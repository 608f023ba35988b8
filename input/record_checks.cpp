/*
 * ReadCount reads a single-value record and rejects a count outside lo..hi through
 * countOutOfRange, which reports error 34 and terminates the run. CheckDistributedLoadCount tests
 * a count that has already been read: a count above the maximum is checked first and gives error
 * 34, while a negative count or a count of 1 gives error 75. For example, 60 gives 34, -3 and 1
 * give 75, and 0 and 2 pass.
 */
#include "input/record_checks.h"

#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"

namespace drovi {
namespace {

// Kept local because only the distributed-load check reports this error.
constexpr int kErrorDistributedLoadPoints = 75;

}  // namespace

bool ReadCount(RecordReader& in, int& count, const char* what, int lo, int hi) {
    if (!in.values({ValueItem::Int(count, what)})) return false;
    if (count < lo || count > hi) {
        in.countOutOfRange(what, count, lo, hi);
        return false;
    }
    return true;
}

bool CheckDistributedLoadCount(RecordReader& in, int points) {
    if (points > kMaxDistributedLoadPoints) {
        in.countOutOfRange("distributed lateral load points", points, 0, kMaxDistributedLoadPoints);
        return false;
    }
    // One point spans no depth and a negative count is no count: either
    // would leave a load the engineer gave out of the analysis unsaid.
    if (points < 0 || points == 1) {
        // Error 75 is written to the log and then the report, in the opposite order to the
        // reader's own errors.
        Run& run = in.run();
        WriteMessage(run, MessageTo::LogThenReport,
                     {"", "**** Input Data Error No. 75 ****", "",
                      "Problem:  The number of points of the distributed lateral load on line " +
                          edit::I0(in.lineNumber()) + " is " + edit::I0(points) + ".",
                      "          A distributed load needs 2 to 50 points (0: no distributed load).",
                      "Solution: Give the load intensity at two depths or more, or 0 points.", ""});
        run.terminate(ErrorCode::Input(kErrorDistributedLoadPoints));
        return false;
    }
    return true;
}

}  // namespace drovi
