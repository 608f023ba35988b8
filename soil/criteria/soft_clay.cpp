/*
 * Computes Matlock soft clay p-y curves for a layer. softClayAt looks up a node's strength, unit
 * weight, eps50 and multipliers, warns on strengths too high for soft clay, and keeps the node.
 * keptSoftClay reuses a kept node on later passes and rebuilds its curve only when the equivalent
 * depth or the slope factor has changed. Compute_PY_SoftClay walks the nodes top to bottom,
 * passing pu (static) or S and R (cyclic) of neighbouring nodes to the layer's resistance totals,
 * and then prints each curve or stores its secant modulus.
 */
#include "soil/criteria/soft_clay.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/soft_clay_curve.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;
// 1250 psf in psi and its SI counterpart in kPa: higher strengths are not soft.
constexpr double kSoftStrengthLimitUscs = f(8.6805553f);
constexpr double kSoftStrengthLimitSi = f(59.850323f);
// Cohesion below this counts as zero for input error 12.
constexpr double kZeroStrength = 1e-10;

// The log line gives the node's position along the pile, s. The report gives the depth x, the pile
// length and the layer's node range.
void inputError12(Run& run, const PyLayerCall& call, int g, double s, double x, double c) {
    const std::string head[] = {
        "**** Input Data Error No. 12 ****",
        "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the Matlock soft clay criteria.",
        "",
        "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
        "",
        "Solution:  Please compare the depth values for soil layering and soil shear ",
        "strength values and revise the input data.",
        "",
    };
    auto where = [&](double depth) {
        return "Layer no. = " + edit::I0(call.layer) + ", Node no. = " + edit::I0(g) +
               ", Top node in layer = " + edit::I0(call.first) + ", Elevation = " + edit::F(depth, 10, 3) +
               ", c(x) = " + edit::F(c, 10, 3);
    };
    for (const auto& l : head) run.log.line(l);
    run.log.line(where(s));
    for (const auto& l : head) run.report.line(l);
    run.report.line(where(x) + ", Pile length = " + edit::F(run.model->pileLength, 10, 3));
    run.report.line(", ITOP = " + edit::I0(call.first) + ", IBOT = " + edit::I0(call.last));
    run.terminate(ErrorCode::Input(12));
}

// "label = value unit" lines of the printed header.
void headerLine(Run& run, const std::string& label, const std::string& value, const std::string& unit = "") {
    // The unit is appended after a space only when one is given.
    run.report.line(label + value + (unit.empty() ? "" : " " + unit));
}

// The static or cyclic title follows the number of cycles, with N below 2 titled static.
void printHeader(Run& run, const PyLayerCall& call, double x, double z, double b, double c, double gamma, double eps50,
                 const SoftClayCurve& k, double pm, double ym) {
    const auto& m = *run.model;
    const double N = m.options.numberOfCycles;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    run.report.blank(2);
    run.report.line(N < 2 ? "p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions"
                          : "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading Conditions");
    run.report.blank();
    headerLine(run, "Soil Layer Number           = ", edit::I(call.layer, 12));
    headerLine(run, "Depth below pile head       = ", F(x, 3), len);
    headerLine(run, "Depth below ground surface  = ", F(z, 3), len);
    headerLine(run, "Ground Slope Angle          = ", F(m.groundSlope * kRadiansToDegrees, 3) + " degrees");
    headerLine(run, "Pile Batter                 = ", F(m.pileBatter * kRadiansToDegrees, 3) + " degrees");
    headerLine(run, "Effective Slope             = ", F(m.slopeMinusBatter * kRadiansToDegrees, 3) + " degrees");
    headerLine(run, "Equivalent Depth            = ", F(k.zeq, 3), len);
    headerLine(run, "Pile Diameter               = ", F(b, 3), len);
    headerLine(run, "Cohesion, c                 = ", F(c, 3), force + "/" + len + "**2");
    headerLine(run, "Avg Eff Unit Weight         = ", F(gamma, 5), force + "/" + len + "**3");
    headerLine(run, "Epsilon50 parameter         = ", F(eps50, 5));
    headerLine(run, "J                           = ", F(kMatlockJ, 3));
    headerLine(run, "Transition Depth Xr         = ", F(k.Xr, 3), len);
    // As printed: from zeq, without the slope factor.
    const double puStatic = (kMatlockJ * k.zeq / b + 3.0 + gamma * k.zeq / c) * b * c;
    headerLine(run, "pu_s                        = ", F(puStatic, 3), force + "/" + len);
    // pu_d = 9 c b; for example, c = 2 and b = 12 give 216.
    headerLine(run, "pu_d                        = ", F(9.0 * c * b, 3), force + "/" + len);
    headerLine(run, "Y50                         = ", F(k.y50, 5), len);
    headerLine(run, "p-multiplier                = ", F(pm, 5));
    headerLine(run, "y-multiplier                = ", F(ym, 5));
    // The cyclic block adds the cycle count and repeats Xr.
    if (N >= 2) {
        headerLine(run, "Number of cycles of loading = ", edit::F(N, 12, 0));
        headerLine(run, "Xr                          = ", F(k.Xr, 3), len);
    }
}

// The 17 deflections of the printed curve, in units of y50.
constexpr double kPrintedDeflections[17] = {0.0, f(0.008f), 0.25, 0.5,  0.75, 1.0, 1.25, 1.5, 1.75,
                                            2.0, 2.25,      2.5,  2.75, 3.0,  8.0, 15.0, 20.0};

constexpr const char* kLine7 = "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for soft clay";

}  // namespace

double DefaultSoftClayE50(double c, UnitSystem units) {
    double t[4];
    if (units == UnitSystem::USCS) {
        const double uscs[4] = {f(3.4722223f), f(6.9444447f), f(13.888889f), f(27.777779f)};
        std::copy(uscs, uscs + 4, t);
    } else if (units == UnitSystem::SI) {
        const double si[4] = {f(23.940128f), f(47.880257f), f(95.760513f), f(191.52103f)};
        std::copy(si, si + 4, t);
    } else {
        return 0.0;
    }
    if (c < t[0]) return f(0.02f);
    if (c < t[1]) return f(0.01f);
    if (c < t[3]) return f(0.005f);
    return f(0.004f);
}

namespace {

// The curve of node g and what its header prints. All but the deflection,
// the equivalent depth and the slope factor depend on the node alone.
struct SoftClayNode {
    NodeDepths d;
    double z = 0.0, b = 0.0, c = 0.0, gamma = 0.0, eps50 = 0.0, pm = 1.0, ym = 1.0, y = 0.0;
    int warning = 0;  // recorded again at every pass
    // The slope factor the held curve was made with; it is compared with the new factor to decide
    // whether to remake the curve.
    double slopeFactor = 1.0;
    SoftClayCurve curve;
};

// The curve of node n at its deflection n.y, unless the one it holds was
// made for the same equivalent depth and slope factor.
void makeCurve(Run& run, const PyLayerCall& call, int g, SoftClayNode& n, bool remake) {
    const auto& m = *run.model;
    const bool cyclic = m.options.cyclic;
    const double zeq = EquivalentDepthAt(run, call, g, n.d.x, n.z,
                                         EquivalentDepthInput{n.b, n.c, n.gamma, 0.0, 0.0, 0.4, n.z, cyclic});
    // The factor depends on the deflection n.y, so the curve can change from one pass to the next.
    const double slopeFactor = ClaySlopeFactor(m.slopeMinusBatter, n.y, ZeroDeflection::NoReduction, kCos45Single);
    // Exact equality of zeq and the slope factor keeps the held curve. remake forces a new curve
    // for a freshly looked-up node.
    if (!remake && zeq == n.curve.zeq && slopeFactor == n.slopeFactor) return;
    n.slopeFactor = slopeFactor;
    n.curve = MakeSoftClayCurve(SoftClayInput{n.c, n.b, n.gamma, n.eps50, n.z, zeq, slopeFactor, cyclic});
}

// The node as an earlier pass kept it, at its deflection now; nullptr
// where the pass must look it up.
SoftClayNode* keptSoftClay(Run& run, const PyLayerCall& call, int g) {
    SoftClayNode* n = KeptNode<SoftClayNode>(run, call, g);
    if (n == nullptr) return nullptr;
    // The strength warning is recorded again on each pass that reuses the node, just as on the
    // first look-up.
    if (n->warning != 0) RecordWarning(run.warnings, n->warning);
    n->y = run.nodes.y[g];
    makeCurve(run, call, g, *n, false);
    return n;
}

// The node looked up and kept; false when the run ended.
bool softClayAt(Run& run, const PyLayerCall& call, int g, SoftClayNode& n) {
    const auto& m = *run.model;
    // Resets the reused node, so fields such as warning cannot carry over from the previous node
    // of the loop.
    n = SoftClayNode{};
    n.d = DepthsOfNode(run, call, g);
    const double x = n.d.x;
    n.z = x - m.groundSurfaceDepth;
    n.b = pilePropertiesAt(m, n.d.s).width;
    n.c = fn_c(run, x);
    if (run.failed()) return false;
    n.gamma = averageUnitWeight(run, x);
    if (run.failed()) return false;
    n.pm = pMultiplierAt(m, n.d.s);
    n.ym = yMultiplierAt(m, n.d.s);
    // Only the limit for the model's unit system applies, and general units draw neither warning.
    if (!AtInteriorStrengthPoint(m, x)) {
        if (m.options.unitSystem == UnitSystem::USCS && n.c > kSoftStrengthLimitUscs)
            n.warning = kWarningSoftClayStrengthUscs;
        if (m.options.unitSystem == UnitSystem::SI && n.c > kSoftStrengthLimitSi)
            n.warning = kWarningSoftClayStrengthSi;
        if (n.warning != 0) RecordWarning(run.warnings, n.warning);
    }
    // A zero or negative eps50 from the input means the default by strength is used.
    n.eps50 = e50AtDepth(run, x);
    if (n.eps50 <= 0.0) {
        n.eps50 = DefaultSoftClayE50(n.c, m.options.unitSystem);
        if (n.eps50 <= 0.0) {  // general units have no default
            // Sets status 99 with no message; the caller returns on false.
            run.status.set(99);
            return false;
        }
    }
    // The layer's top node may have zero strength; any other node with c below kZeroStrength ends
    // the run with error 12.
    if (g != call.first && n.c < kZeroStrength) {
        inputError12(run, call, g, n.d.s, x, n.c);
        return false;
    }
    n.y = run.nodes.y[g];
    makeCurve(run, call, g, n, true);
    // Kept so that later passes reach it through keptSoftClay.
    KeepNode(run, call, g, n);
    return true;
}

// The printed curve of node g.
void printSoftClay(Run& run, const PyLayerCall& call, int g, const SoftClayNode& n) {
    printHeader(run, call, n.d.x, n.z, n.b, n.c, n.gamma, n.eps50, n.curve, n.pm, n.ym);
    WritePlotLine7(run, n.d.s, 17, kLine7, g);
    WriteCurveHeading(run);
    for (int i = 1; i <= 17; ++i) {
        // Deflections are multiples of y50; for example, y50 = 0.5 gives 0, 0.004, 0.125 and so on
        // up to 10. They are printed scaled by ym, and p by pm.
        const double yi = kPrintedDeflections[i - 1] * n.curve.y50;
        WriteCurvePoint(run, i, n.ym * yi, n.pm * n.curve.p(yi), kLine8);
    }
}

}  // namespace

void Compute_PY_SoftClay(Run& run, const PyLayerCall& call) {
    const bool cyclic = run.model->options.cyclic;
    // Static: pu; cyclic: the plateau S and, above Xr, the residual R.
    LayerResistance resistance(run, call);
    // Holds the previous node's curve, so each interval between neighbours gets the resistances at
    // both of its ends.
    SoftClayCurve above;
    // Reused for every node that no earlier pass kept.
    SoftClayNode lookedUp;
    for (int g = call.first; g <= call.last; ++g) {
        const SoftClayNode* kept = keptSoftClay(run, call, g);
        if (kept == nullptr && !softClayAt(run, call, g, lookedUp)) return;
        const SoftClayNode& n = kept != nullptr ? *kept : lookedUp;
        const SoftClayCurve& k = n.curve;
        // The first node has no node above it, so the intervals start from the second node.
        if (g != call.first) {
            if (!cyclic) {
                resistance.between(above.pu, k.pu);
            } else {
                resistance.between(above.S, k.S);
                // The residual R joins only while Xr exceeds zeq, that is, while the node lies
                // above the transition depth.
                if (k.Xr > k.zeq) resistance.between(above.R, k.R);
            }
        }
        if (g == call.last) resistance.belowLastNode(k.pu, run.nodes.h);
        // The part above the pile head takes the mean of 3 c b and pu.
        resistance.wholeLayerAboveHead((3.0 * n.c * n.b + k.pu) * 0.5);
        above = k;

        // The curve-report pass prints the curve and stores no modulus.
        if (call.pass == PyPass::CurveReport) {
            printSoftClay(run, call, g, n);
            continue;
        }
        const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
        // Below linearLimit the initial slope Eslim stands in for the secant, so p/y is never
        // taken at a tiny deflection.
        const bool linear = yr < k.linearLimit();
        const double Es = linear ? k.Eslim() : n.pm * k.p(yr) / (n.ym * yr);
        // A false return stops the layer.
        if (!StoreSecantModulus(run, g, Es, true, !linear)) return;
    }
}

}  // namespace drovi
