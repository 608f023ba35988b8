/*
 * Forms Reese's weak rock p-y curve at each node of one layer, then either prints it or turns it
 * into a secant modulus. Compute_PY_WeakRock walks the nodes from call.first to call.last. For
 * each node, weakRockAt gathers the depths, multipliers, width and rock properties, checks them
 * and builds the curve. Any failure there writes a message, terminates the run and stops the walk.
 * In the curve report pass printCurve writes a header and 17 points; in the analysis pass the
 * node's deflection gives the stored secant modulus.
 */
#include "soil/criteria/weak_rock.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/weak_rock_curve.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Widens a float literal, so each constant built with it keeps its single-precision value.
constexpr double f(float v) { return static_cast<double>(v); }

// qu from 100 to 1000 psi, 689.5 to 6895 kPa.
constexpr StrengthRange kStrengthRange{100.0,
                                       1000.0,
                                       689.5,
                                       6895.0,
                                       kWarningWeakRockLowUscs,
                                       kWarningWeakRockHighUscs,
                                       kWarningWeakRockLowSi,
                                       kWarningWeakRockHighSi};
// A krm outside kKrmLow to kKrmHigh only records a warning; only krm <= 0 ends the run.
constexpr double kKrmLow = f(0.00005f);
constexpr double kKrmHigh = f(0.0005f);
constexpr double kZeroStrength = 1e-10;
// Added to every xr, so a node exactly at the top of the uppermost rock layer gets a small
// positive depth in rock instead of zero.
constexpr double kDepthOffset = f(1.0e-8f);

constexpr const char* kLine7 = "Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for weak rock";

// This writer and the three below each log and report their message and then terminate the run;
// callers return false right after.
void inputError62(Run& run, int layer) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 62 ****", "",
                  "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                  "Solution:  Check the input values for layer " + edit::I0(layer)});
    run.terminate(ErrorCode::Input(62));
}

void inputError16(Run& run) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 16 ****", "", "An error was detected when computing the p-y curve for weak rock.",
         "Problem:   The input value for the compressive strength of a weak rock was ",
         "           input as negative or zero (0).", "",
         "Solution:  Check the depth values for soil layering and soil shear strength ",
         "           values and correct the input data.", ""});
    run.terminate(ErrorCode::Input(16));
}

void inputError63(Run& run, int layer) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 63 ****", "",
                  "Problem:  The input value for k_rm for weak rock is less than or equal to zero.", "",
                  "Solution: Check the input values for layer " + edit::I0(layer), ""});
    run.terminate(ErrorCode::Input(63));
}

void runtimeError22(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Runtime Error No. 22 ****", "", "An error was detected when computing the p-y curve for weak rock.     ",
         "Problem:  The input value for k_rm is less than or equal to 0. ", "",
         "Solution:  Check the input values for the week rock properties in the soil layer " + edit::I0(layer), ""});
    run.terminate(ErrorCode::Runtime(22));
}

// The curve has no initial line to end (pu not above 0) or the deflection
// scale is zero: a library must not wait for an answer, so the run ends.
void weakRockCurveError(Run& run, int layer, double x, const std::string& why) {
    const auto& m = *run.model;
    const std::string len = Trimmed(run.labels.length);
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Runtime Error No. 34 ****", "",
         "Problem:  The p-y curve of weak rock cannot be computed for layer " + edit::I0(layer) + " at the depth " +
             edit::F(x - m.groundSurfaceDepth, 0, 3) + " " + len + " below the ground surface:",
         "          " + why, "",
         "Solution: Check the compressive strength, RQD, rock mass modulus and k_rm of layer " + edit::I0(layer) + ",",
         "          and the p-y multipliers at that depth.", ""});
    run.terminate(ErrorCode::Runtime(kErrorWeakRockCurve));
}

// Depth below the top of the rock: from the top of the layer, and through
// the weak rock and vuggy limestone layers directly above it.
double depthInRock(const AnalysisModel& m, int layer, double x) {
    double xr = x - m.layers[layer].topDepth + kDepthOffset;
    // Adds the full thickness of each layer above while it is weak rock or vuggy limestone,
    // stopping at the first other model. Example: a node 2 below the top of layer 3, with layer 2
    // weak rock 5 thick and layer 1 sand, gets xr = 7 plus the offset.
    for (int j = layer - 1; j >= 1; --j) {
        const SoilModel above = m.layers[j].model;
        if (above != SoilModel::WeakRock && above != SoilModel::VuggyLimestone) break;
        xr += m.layers[j].bottomDepth - m.layers[j].topDepth;
    }
    return xr;
}

// One node's depths, properties, p- and y-multipliers and curve, filled by weakRockAt; the
// multipliers start at 1.
struct WeakRockNode {
    NodeDepths d;
    double z = 0.0, b = 0.0, qu = 0.0, gamma = 0.0, rqd = 0.0, Eir = 0.0, krm = 0.0, xr = 0.0;
    double pm = 1.0, ym = 1.0;
    WeakRockCurve curve;
};

// False when the run ended.
bool weakRockAt(Run& run, const PyLayerCall& call, int g, WeakRockNode& n) {
    const auto& m = *run.model;
    const int layer = call.layer;
    n.d = DepthsOfNode(run, call, g);
    const double x = n.d.x;
    n.z = x - m.groundSurfaceDepth;
    n.pm = pMultiplierAt(m, n.d.s);
    n.ym = yMultiplierAt(m, n.d.s);
    n.b = pilePropertiesAt(m, n.d.s).width;
    n.qu = fn_c(run, x);
    // Each lookup that can fail is followed by a run.failed() check, so a terminated run stops
    // before later values are used.
    if (run.failed()) return false;
    // Where AtInteriorStrengthPoint holds, the range warning and error 62 are skipped.
    const bool onInterface = AtInteriorStrengthPoint(m, x);
    if (!onInterface) WarnOutsideRange(run, n.qu, kStrengthRange);
    if (!onInterface && n.qu <= 0.0) {
        inputError62(run, layer);
        return false;
    }
    // No default stands behind a modulus of 0: it would silently resist nothing.
    const SoilLayer& L = m.layers[layer];
    if (g == call.first &&
        !RequireRockProperty(run, layer, "weak rock", "initial rock mass modulus Eir", L.kTop, L.kBottom))
        return false;
    n.rqd = rqdAtDepth(run, x);
    if (run.failed()) return false;
    n.Eir = rockModulusAtDepth(run, layer, x);
    if (run.failed()) return false;
    // Applies only to nodes after the first, and also catches strengths between 0 and
    // kZeroStrength, which the qu <= 0 test lets through.
    if (g != call.first && n.qu < kZeroStrength) {
        inputError16(run);
        return false;
    }
    n.gamma = averageUnitWeight(run, x);
    if (run.failed()) return false;
    n.krm = krmAtDepth(m, x);
    if (n.krm <= 0.0) {
        inputError63(run, layer);
        return false;
    }
    if (n.krm < kKrmLow) RecordWarning(run.warnings, kWarningKrmLow);
    if (n.krm > kKrmHigh) RecordWarning(run.warnings, kWarningKrmHigh);
    n.xr = depthInRock(m, layer, x);
    n.curve = MakeWeakRockCurve({n.b, n.qu, n.rqd, n.Eir, n.krm, n.xr});
    const WeakRockCurve& k = n.curve;
    // krm is already positive here, so yrm = krm b is not above zero only when the width is not.
    if (k.yrm <= 0.0) {
        runtimeError22(run, layer);
        return false;
    }
    // Written as a negation so that a NaN pu or Kir also fails; with either not positive, yA gives
    // the straight part no usable end.
    if (!(k.pu > 0.0 && k.Kir > 0.0)) {
        weakRockCurveError(run, layer, x,
                           "its ultimate resistance pu = " + edit::ES(k.pu, 12, 4) +
                               " is not above zero, so its initial straight part has no end.");
        return false;
    }
    // The y-multiplier later divides the node's deflection, so a zero, negative or NaN value ends
    // the run here.
    if (!(n.ym > 0.0)) {
        weakRockCurveError(run, layer, x, "the y-multiplier is not above zero.");
        return false;
    }
    return true;
}

// Yu is computed here as 3 b / 80 for the header only; the curve does not use it.
void printHeader(Run& run, const PyLayerCall& call, const WeakRockNode& n) {
    const WeakRockCurve& k = n.curve;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    auto line = [&run](const char* label, const std::string& value, const std::string& unit = "") {
        run.report.line(std::string(label) + value + (unit.empty() ? "" : " " + unit));
    };
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    run.report.blank(2);
    run.report.line("p-y Curve Computed Using Weak Rock Criteria");
    run.report.blank();
    line("Soil Layer Number                = ", edit::I(call.layer, 12));
    line("Depth below ground surface       = ", F(n.z, 3), len);
    line("Diameter                         = ", F(n.b, 3), len);
    line("Unconfined Compressive Strength  = ", F(n.qu, 3), force + "/" + len + "**2");
    line("Gamma Avg                        = ", F(n.gamma, 5), force + "/" + len + "**3");
    line("Xr                               = ", F(n.xr, 3), len);
    line("RQD                              = ", F(n.rqd, 3), "%");
    line("Eir                              = ", F(n.Eir, 0), force + "/" + len + "**2");
    line("Pu                               = ", F(k.pu, 3), force + "/" + len);
    line("k_rm                             = ", F(n.krm, 5));
    line("K_ir                             = ", edit::ES(k.Kir, 12, 5), force + "/" + len);
    line("Alpha_r                          = ", F(k.alphaR, 3));
    line("Yu                               = ", F(3.0 * n.b / 80.0, 5), len);
    line("Yrm                              = ", F(k.yrm, 5), len);
    line("Y_A                              = ", edit::ES(k.yA, 12, 5), len);
    line("p-multiplier                     = ", F(n.pm, 5));
    line("y-multiplier                     = ", F(n.ym, 5));
    run.report.line("        y, " + len + "            p, " + force + "/" + len);
    run.report.line("----------------    -----------------");
}

// Thirteen fractions that place report points between yA and 16 yrm, spaced more closely near yA.
constexpr double kFractions[13] = {f(0.02f), f(0.04f), f(0.06f), f(0.08f), f(0.1f), f(0.2f), f(0.3f),
                                   f(0.4f),  f(0.5f),  f(0.6f),  f(0.7f),  f(0.8f), f(0.9f)};

void printCurve(Run& run, const PyLayerCall& call, int g, const WeakRockNode& n) {
    printHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, kLine7, g);
    const WeakRockCurve& k = n.curve;
    // Point layout: 0, yA, thirteen points from yA toward 16 yrm, then 16 yrm, where 0.5 pu
    // 16^0.25 first equals pu, and 20 yrm on the plateau. Example: b = 36 and krm = 0.0005 give
    // yrm = 0.018, so the last two points are 0.288 and 0.36.
    double ys[17] = {0.0, k.yA};
    for (int i = 0; i < 13; ++i) ys[2 + i] = k.yA + kFractions[i] * (16.0 * k.yrm - k.yA);
    ys[15] = 16.0 * k.yrm;
    ys[16] = 20.0 * k.yrm;
    // The curve is evaluated at the unscaled y; ym then scales the printed deflection and pm the
    // printed resistance.
    for (int i = 1; i <= 17; ++i) WriteCurvePoint(run, i, n.ym * ys[i - 1], n.pm * k.p(ys[i - 1]), kLine8);
    run.report.blank();
}

}  // namespace

// The walk ends at the first node whose checks fail; the report pass prints each curve and stores
// no modulus.
void Compute_PY_WeakRock(Run& run, const PyLayerCall& call) {
    for (int g = call.first; g <= call.last; ++g) {
        WeakRockNode n;
        if (!weakRockAt(run, call, g, n)) return;
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, n);
            continue;
        }
        const WeakRockCurve& k = n.curve;
        // yr is the deflection relative to ysm, brought back to the curve's unscaled y by dividing
        // by ym. Es is then the scaled p over the scaled deflection, pm p(yr) / (ym yr).
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / n.ym;
        // Below yA, including a zero deflection where the ratio is undefined, Kir is stored as it
        // stands, without the multipliers.
        const double Es = yr >= k.yA ? n.pm * k.p(yr) / (yr * n.ym) : k.Kir;
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
