/*
 * Prepares and reports the buckling check of a load case. Before iterating, it clears the unstable
 * flag and records the head-system sign of a stable pile when the head thrust is compressive.
 * Buckled reads that flag after the solutions, and BucklingError reports runtime error 31 to the
 * report and the log and ends the run.
 */
#include "pile/buckling.h"

#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "pile/solver.h"

namespace drovi {

void PrepareStabilityCheck(Run& run) {
    auto& lc = run.loadCase;
    lc.unstable = false;
    // Without positive thrust there is no buckling to watch for, so the sign is 0.
    lc.stableHeadSign = lc.head.P > 0.0 ? StableHeadSign(run) : 0;
}

bool Buckled(const Run& run) { return run.loadCase.unstable; }

void BucklingError(Run& run) {
    const auto& lc = run.loadCase;
    std::string thrust = edit::ES(lc.head.P, 12, 4);
    // The fixed-width scientific field is left-trimmed so the thrust reads inline in the sentence.
    thrust.erase(0, thrust.find_first_not_of(' '));
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "**** Runtime Error No. 31 ****", "",
                  "Problem:  The pile buckles under the axial thrust of load case " + edit::I0(lc.number) + ", " +
                      thrust + " " + Trimmed(run.labels.force) + ":",
                  "          the pile and the soil around it are not stable under this thrust (iteration " +
                      edit::I0(lc.iteration) + "),",
                  "          and deflections computed beyond the buckling load are not an answer.",
                  "Solution: Reduce the axial thrust, or make the pile stiffer, or check the soil data.", ""});
    run.terminate(ErrorCode::Runtime(kErrorBuckling));
}

}  // namespace drovi
