/*
 * Provides the depth look-ups of the rock criteria. rqdAtDepth interpolates the rqd column through
 * ProfileValueAt, and krmAtDepth walks the strength points' e50 column on its own.
 * rockModulusAtDepth runs linearly from the layer's kTop to kBottom, and RequireRockProperty
 * checks that a property is positive at both ends of the layer. On failure each function writes
 * its message, calls run.terminate and returns 0 or false, so callers tell a failure by the run's
 * state or the bool.
 */
#include "soil/rock_lookups.h"

#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/soil_lookups.h"

namespace drovi {

double rqdAtDepth(Run& run, double x) {
    double rqd = 0.0;
    // With tipRule false, the pile tip gets no special value on an interface; the call fails only
    // when no point from the second one on lies at or below x.
    if (!ProfileValueAt(*run.model, x, &StrengthPoint::rqd, false, rqd)) {
        WriteMessage(
            run, MessageTo::ReportThenLog,
            {"**** Input Data Error No. 31 ****", "", "An error was detected that is related to an incompatibility",
             "between the input data defining the embedment of the pile and",
             "the maximum depth of the soil shear strength data.", "",
             "Problem:  The value for a pile station depth is " + edit::ES(x, 12, 4),
             "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
             "Solution:  Revise the input data by either extending the ",
             "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
        run.terminate(ErrorCode::Input(31));
        // A return of 0 is also a possible RQD, so a caller tells failure by the run's state.
        return 0.0;
    }
    // The check applies to the interpolated value at x, so an input point outside 0..100 draws
    // error 49 only where it pulls that value outside the range.
    if (rqd < 0.0 || rqd > 100.0) {
        WriteMessage(run, MessageTo::ReportThenLog,
                     {"**** Input Data Error No. 49 ****", "",
                      "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                      "was found to be invalid because it was either less than zero or more than ", "100 percent.", "",
                      "Solution:  Check your input data and revise in the data for RQD.", "",
                      "The interpolated value of RQD = " + edit::ES(rqd, 12, 4) + " %", ""});
        run.terminate(ErrorCode::Input(49));
        return 0.0;
    }
    return rqd;
}

double krmAtDepth(const AnalysisModel& m, double x) {
    // The count is capped at the array's capacity, and the points are indexed from 1.
    const int n = std::min(m.strengthPointCount, kMaxProfilePoints);
    const auto& pts = m.strengthPoints;
    // Exactly at the deepest point, that point's value is returned before any segment is searched.
    if (n >= 1 && x == pts[n].strengthDepth) return pts[n].e50;
    for (int i = 1; i < n; ++i) {
        const double x0 = pts[i].strengthDepth;
        const double x1 = pts[i + 1].strengthDepth;
        if (x < x0 || x > x1) continue;
        // On an interface the lower layer's value, except at the pile tip.
        if (x == x1 && i + 2 <= n && pts[i + 2].strengthDepth == x1 && x != m.pileLength) return pts[i + 2].e50;
        // A zero-thickness segment that holds x returns its upper value instead of dividing by
        // zero.
        if (x1 == x0) return pts[i].e50;
        return pts[i].e50 + (x - x0) * (pts[i + 1].e50 - pts[i].e50) / (x1 - x0);
    }
    // Reached when x lies above the first point or below the last, or when there are fewer than
    // two points.
    return 0.0;
}

double rockModulusAtDepth(Run& run, int layer, double x) {
    const SoilLayer& L = run.model->layers[layer];
    // A layer without thickness would divide by zero in the interpolation below, so runtime error
    // 20 is raised and 0 is returned.
    if (L.topDepth == L.bottomDepth) {
        run.terminate(ErrorCode::Runtime(20));
        // Only a massive rock layer gets the massive rock text, which also prints the layer and
        // its elevation; every other layer gets the weak rock text.
        if (L.model == SoilModel::MassiveRock) {
            WriteMessage(run, MessageTo::Report,
                         {"**** Runtime Error No. 20 ****", "",
                          "Problem:  The top and bottom elevations for massive rock layer are equal.",
                          "          The top and bottom elevations for layer " + edit::I0(layer) + " = " +
                              edit::ES(L.topDepth, 12, 4),
                          "", "Solution: Correct the input data for elevations defining the massive rock layer.", ""});
        } else {
            WriteMessage(run, MessageTo::Report,
                         {"**** Runtime Error No. 20 ****", "",
                          "Problem:  The top and bottom elevations for weak rock layer are equal.",
                          "Solution: Correct the input data for elevations defining weak rock layer.", ""});
        }
        return 0.0;
    }
    // Example: kTop 1000 and kBottom 3000 over a layer from 5 to 15, at x = 10, give 2000.
    return L.kTop + (x - L.topDepth) * (L.kBottom - L.kTop) / (L.bottomDepth - L.topDepth);
}

bool RequireRockProperty(Run& run, int layer, const char* criterion, const char* property, double top, double bottom) {
    // Both ends must be strictly positive; a zero at either end draws error 78.
    if (top > 0.0 && bottom > 0.0) return true;
    const std::string where = edit::I0(layer);
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 78 ****", "",
                  "Problem:  The " + std::string(property) + " of layer " + where + " (" + criterion + ")",
                  "          is zero or negative at the top or the bottom of the layer:",
                  "          top = " + edit::ES(top, 12, 4) + ", bottom = " + edit::ES(bottom, 12, 4) + ".",
                  "          The " + std::string(criterion) + " criteria have no default for it.", "",
                  "Solution: Enter a value above zero at the top and the bottom of layer " + where + ".", ""});
    run.terminate(ErrorCode::Input(kErrorRockPropertyMissing));
    return false;
}

}  // namespace drovi
