/*
 * Runs the user-input p-y criterion over a layer's nodes. Every curve it may read is checked
 * first, and any fault ends the run with input error 81. At each node it builds the depth-blended
 * curve, either from the layer's own pair or from the free list of older formats. It adds that
 * curve's ultimate resistance to the layer's running total. It then prints a 17-point curve in the
 * report pass, or stores a secant modulus otherwise.
 */
#include "soil/criteria/user_py_curves.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/user_py_curve.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

// Plot-file labels passed to WritePlotLine7 and WriteCurvePlotPoint.
constexpr const char* kLine7 = "Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for user-input p-y curve";
// The printed deflections after 0 and 0.001, in pile widths, and the last.
constexpr double kPrintedWidths[14] = {f(0.00625f), f(0.0125f),  f(0.01875f), f(0.025f),   f(0.03125f),
                                       f(0.0375f),  f(0.04375f), f(0.05f),    f(0.05625f), f(0.0625f),
                                       f(0.06875f), f(0.075f),   f(0.2f),     f(0.375f)};

// An empty text is returned for None, which checkCurve never passes.
std::string faultText(UserCurveFault fault, const UserPyCurve& c, int point) {
    switch (fault) {
        case UserCurveFault::TooFewPoints:
            return "The curve has " + edit::I0(c.pointCount) + " point(s); a p-y curve needs at least two.";
        case UserCurveFault::DeflectionsNotRising:
            return "The deflection of point " + edit::I0(point) + " is not larger than that of the point before.";
        case UserCurveFault::Negative:
            return "Point " + edit::I0(point) + " has a negative deflection or soil resistance.";
        case UserCurveFault::ResistanceAtZeroDeflection:
            return "The curve starts at zero deflection with a soil resistance that is not zero.";
        case UserCurveFault::None:
            break;
    }
    return "";
}

// A curve the criterion cannot read ends the run before any value is read
// outside it; `which` names it ("the user-input p-y curve at the top of
// soil layer 2").
bool checkCurve(Run& run, const UserPyCurve& c, const std::string& which) {
    int point = 0;
    const UserCurveFault fault = CheckUserPyCurve(c, point);
    if (fault == UserCurveFault::None) return true;
    // Sent to the log first, then the report, before the run ends.
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 81 ****", "", "An error was found in " + which + ".", "",
                  "Problem:  " + faultText(fault, c, point), "",
                  "Solution:  Enter at least two points whose deflections rise from zero or ",
                  "above, with soil resistances that are not negative; a curve that starts at ",
                  "zero deflection starts at zero soil resistance.", ""});
    run.terminate(ErrorCode::Input(81));
    return false;
}

// Prints 17 points. Deflections are fixed multiples of the width b, and the printed y and p are
// scaled by ym and pm, while k.p is evaluated at the unscaled y.
void printCurve(Run& run, const PyLayerCall& call, int g, double s, double x, double b, const UserPyLayerCurve& k,
                double pm, double ym) {
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force) + "/" + len;
    auto& r = run.report;
    r.blank(2);
    r.line("p-y Curve Computed by Interpolation Between User-input Curves");
    r.blank();
    r.line("Soil Layer Number           = " + edit::I(call.layer, 12));
    r.line("Depth below pile head       = " + edit::F(s, 12, 3) + " " + len);
    r.line("Depth below ground surface  = " + edit::F(x - run.model->groundSurfaceDepth, 12, 3) + " " + len);
    r.line("Pile diameter               = " + edit::F(b, 12, 3) + " " + len);
    r.line("p-multiplier                = " + edit::F(pm, 12, 3));
    r.line("y-multiplier                = " + edit::F(ym, 12, 3));
    r.blank();
    r.line("        y, " + edit::A(run.labels.length, 2) + "        p, " + force);
    r.line("----------------    ----------------");
    WritePlotLine7(run, s, 17, kLine7, g);
    for (int i = 1; i <= 17; ++i) {
        // Point 1 is 0 and point 2 is the fixed 0.001. Points 3 to 16 take kPrintedWidths[0..13]
        // times b, and point 17 is 0.5 b. With b = 2, point 3 is 0.0125.
        const double y = i == 1 ? 0.0 : i == 2 ? f(0.001f) : i == 17 ? 0.5 * b : kPrintedWidths[i - 3] * b;
        const double p = k.p(y);
        r.line(edit::F(ym * y, 15, 4) + edit::F(pm * p, 17, 3));
        WriteCurvePlotPoint(run, i, ym * y, pm * p, kLine8, 20, 2);
    }
}

// The two curves of the layer (current format), or every curve of the free
// list of an older format.
bool checkCurves(Run& run, int layer) {
    // In the current format layer L owns the curves 2L - 1 (top) and 2L (bottom).
    const auto& m = *run.model;
    if (!m.olderFormat) {
        const std::string of = " of soil layer " + edit::I0(layer);
        return checkCurve(run, m.userPyCurves[2 * layer - 1], "the user-input p-y curve at the top" + of) &&
               checkCurve(run, m.userPyCurves[2 * layer], "the user-input p-y curve at the bottom" + of);
    }
    // The count is capped at the table size, matching what Compute_PY_UserInput reads.
    for (int i = 1; i <= std::min(m.userPyCurveCount, kMaxUserPyCurves); ++i)
        if (!checkCurve(run, m.userPyCurves[i], "user-input p-y curve no. " + edit::I0(i))) return false;
    return true;
}

}  // namespace

void Compute_PY_UserInput(Run& run, const PyLayerCall& call) {
    const auto& m = *run.model;
    // Nothing below reads a curve unless every curve passed.
    if (!checkCurves(run, call.layer)) return;
    const UserPyCurve& top = m.userPyCurves[2 * call.layer - 1];
    const UserPyCurve& bottom = m.userPyCurves[2 * call.layer];
    const int listed = std::min(m.userPyCurveCount, kMaxUserPyCurves);
    LayerResistance resistance(run, call);  // of the resistance beyond the curves' last points
    for (int g = call.first; g <= call.last; ++g) {
        const NodeDepths d = DepthsOfNode(run, call, g);
        const double b = pilePropertiesAt(m, d.s).width;
        const double pm = pMultiplierAt(m, d.s);
        const double ym = yMultiplierAt(m, d.s);
        const UserPyLayerCurve k =
            m.olderFormat ? MakeUserPyListCurve(m.userPyCurves, listed, d.x) : MakeUserPyLayerCurve(top, bottom, d.x);
        // Runs for every node, in both passes, before the report branch continues.
        resistance.belowLastNode(k.ultimate(), run.nodes.h);  // the node's increment
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, d.s, d.x, b, k, pm, ym);
            continue;
        }
        // The deflection relative to soil movement, unscaled by the y-multiplier.
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / ym;
        // Near zero deflection the initial slope replaces p/y, which avoids dividing by a
        // vanishing yr. Otherwise Es = pm p(yr) / (ym yr).
        const double Es = yr < kTinyDeflection ? pm * k.initialSlope() / ym : pm * k.p(yr) / (ym * yr);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
