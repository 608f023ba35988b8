/*
 * Builds the cemented silt p-y curve at each node of one layer and either prints it or stores its
 * secant modulus. siltAt reads the cohesion and the node, checks the cohesion, friction and slope,
 * and finds the sloped Ka and the equivalent depth. It then combines the Reese sand resistance
 * with the clay bearing term through the A and B coefficients, using MakeCementedSiltCurve.
 * Compute_PY_CementedSilt records each node's pu in the layer resistance and then prints the curve
 * or stores the modulus. An input or runtime error ends the run and stops the loop at that node.
 */
#include "soil/criteria/cemented_silt.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/criteria/cemented_silt_curve.h"
#include "soil/criteria/sand_node.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr double kK0 = static_cast<double>(0.4f);
// Cohesion below this counts as none; it is allowed only at the top of the layer.
constexpr double kNoCohesion = 1e-10;
constexpr double kNoFriction = 1e-10;

// The curve of node g and what its header prints.
struct SiltNode : SandNode {
    // eps50 appears only in the printed header here; the curve itself does not use it.
    double c = 0.0, eps50 = 0.0, k = 0.0, z = 0.0, zeq = 0.0;
    // sand holds the Reese sand resistances, and its ps enters the curve. pc is the clay bearing
    // term, and A and B are the sand coefficients at zeq/b.
    SandResistance sand;
    double pc = 0.0, A = 0.0, B = 0.0;
    ReeseSandCurve curve;
};

void inputError48(Run& run, int layer, double x, double c) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 48 ****", "",
                  "Problem: A negative or zero value of cohesion was input for ", "a soil defined as a silt.", "",
                  "Layer = " + edit::I0(layer) + ", Depth = " + edit::F(x, 13, 8) + ", c = " + edit::ES(c, 10, 3), "",
                  "Solution:  Please revise and correct the input data.  ",
                  "Both cohesion and friction angle should be non-zero for silt soils."});
    run.terminate(ErrorCode::Input(48));
}

void inputError10(Run& run) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 10 ****", "",
                  "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                  "Solution:  Please revise and correct the input data.  ",
                  "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    run.terminate(ErrorCode::Input(10));
}

void runtimeError23(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Runtime Error No. 23 ****", "", "A runtime error occurred due to the ground slope angle being",
         "greater than the friction angle for silt for layer " + edit::I0(layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater ", "than the internal friction angle of silt.", "",
         "Solution:  Set the value for slope angle to be less than ",
         "the angle of friction or convert the layer into an equivalent", "strength clay layer.", ""});
    run.terminate(ErrorCode::Runtime(23));
}

void inputError11(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 11 ****", "", "An error was detected in the input data when computing a p-y.",
         "curve using the criteria for silt for layer " + edit::I0(layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater ",
         "than the internal friction angle of cohesionless silt.", "",
         "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    run.terminate(ErrorCode::Input(11));
}

// k at x: the layer's, linear from kTop to kBottom (a kBottom of 0 meaning
// kTop), or the default when kTop is not positive.
double layerK(const Run& run, int layer, const SiltNode& n) {
    const auto& m = *run.model;
    const SoilLayer& l = m.layers[layer];
    // A non-positive kTop selects the default, which depends on the cohesion, the friction angle,
    // the unit weight, cyclic loading and the unit system.
    if (l.kTop <= 0.0) return DefaultCementedSiltK(n.c, n.phiDegrees, n.gamma, m.options.cyclic, m.options.unitSystem);
    const double kb = l.kBottom == 0.0 ? l.kTop : l.kBottom;
    // A uniform layer skips the interpolation, so a layer of zero thickness is never divided by.
    if (kb == l.kTop) return l.kTop;
    return l.kTop + (kb - l.kTop) * (n.d.x - l.topDepth) / (l.bottomDepth - l.topDepth);
}

// False when the run ended.
bool siltAt(Run& run, const PyLayerCall& call, int g, SiltNode& n) {
    const auto& m = *run.model;
    const NodeDepths d = DepthsOfNode(run, call, g);
    // fn_c can end the run, so failed() is checked before its value is used.
    n.c = fn_c(run, d.x);
    if (run.failed()) return false;
    // A silt may start without cohesion at the top of its layer, nowhere else.
    if (n.c < kNoCohesion && d.x > m.layers[call.layer].topDepth) {
        inputError48(run, call.layer, d.x, n.c);
        return false;
    }
    if (!ReadSandNode(run, call, g, n)) return false;
    n.eps50 = e50AtDepth(run, d.x);
    // Only USCS and SI have a default; in General units a non-positive input eps50 is kept as it
    // is.
    if (n.eps50 <= 0.0 && m.options.unitSystem != UnitSystem::GENERAL)
        n.eps50 = DefaultCementedSiltE50(n.c, m.options.unitSystem);
    if (n.phi < kNoFriction) {
        inputError10(run);
        return false;
    }
    n.k = layerK(run, call.layer, n);

    const SandAngles a = MakeSandAngles(n.phi, kK0);
    const double thetaS = m.slopeMinusBatter;
    const double theta = std::fabs(thetaS);
    // The slope is checked against the friction angle before sqrt(d2) is taken.
    if (theta > n.phi) {
        runtimeError23(run, call.layer);
        return false;
    }
    // Zero when the slope is as steep as the friction angle: Ka = 1.
    const double d2 = std::max(std::cos(theta) * std::cos(theta) - std::cos(n.phi) * std::cos(n.phi), 0.0);
    // A slope as steep as the friction angle is allowed only when the cohesion is positive.
    if (d2 < 1e-10 && n.c <= 0.0) {
        inputError11(run, call.layer);
        return false;
    }
    // On flat ground d2 = sin^2 phi and this reduces to (1 - sin phi) / (1 + sin phi); for phi =
    // 30 degrees that is 0.5 / 1.5 = 0.333.
    const double slopedKa = std::cos(theta) * (std::cos(theta) - std::sqrt(d2)) / (std::cos(theta) + std::sqrt(d2));

    const bool cyclic = m.options.cyclic;
    n.z = d.x - m.groundSurfaceDepth;
    n.zeq = EquivalentDepthAt(run, call, g, d.x, n.z,
                              EquivalentDepthInput{n.b, n.c, n.gamma, 0.0, n.phi, kK0, n.z, cyclic});
    // The signed slope and the node deflection decide the direction of the sloping-ground wedge.
    n.sand = ReeseSandResistance(a, slopedKa, thetaS, n.y, n.gamma, n.zeq, n.z, n.b);
    // For this slope factor an exactly zero deflection counts as negative, unlike the API sand
    // direction test.
    const double slope = ClaySlopeFactor(thetaS, n.y, ZeroDeflection::CountsAsNegative, kCos45Single);
    n.pc = CementedSiltBearing(n.c, n.gamma, n.zeq, n.b, slope);
    // A and B come from the cyclic or the static tables, each read at zeq/b.
    n.A = sandCoefficientAt(n.zeq, n.b, cyclic ? SandTable::CyclicA : SandTable::StaticA);
    n.B = sandCoefficientAt(n.zeq, n.b, cyclic ? SandTable::CyclicB : SandTable::StaticB);
    n.curve = MakeCementedSiltCurve(n.sand.ps, n.pc, n.A, n.B, n.b, n.k, n.zeq);
    return true;
}

void printHeader(Run& run, const PyLayerCall& call, const SiltNode& n) {
    // k names the curve here, not the subgrade modulus.
    const ReeseSandCurve& k = n.curve;
    auto& r = run.report;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = ForcePerLength(run, "");
    auto F = [](double v, int dec) { return edit::F(v, 12, dec); };
    r.blank(2);
    r.line(run.model->options.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                     : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    r.blank();
    r.line("Soil Layer Number           = " + edit::I(call.layer, 12));
    r.line("Depth below pile head       = " + F(n.d.x, 3) + " " + len);
    r.line("Depth below ground surface  = " + F(n.z, 3) + " " + len);
    r.line("Equivalent Depth, x         = " + F(n.zeq, 3) + " " + len);
    r.line("Pile Diameter, B            = " + F(n.b, 3) + " " + len);
    r.line("Cohesion, c                 = " + F(n.c, 3) + " " + ForcePerLength(run, "**2"));
    r.line("Angle of Friction, phi      = " + F(n.phiDegrees, 3) + " deg.");
    r.line("Avg. Eff. Unit Weight       = " + F(n.gamma, 5) + " " + ForcePerLength(run, "**3"));
    r.line("k (interp. from input)      = " + F(n.k, 3) + " " + ForcePerLength(run, "**3"));
    r.line("Epsilon50 (interp.)         = " + F(n.eps50, 5));
    r.line("x/B ratio                   = " + F(n.zeq / n.b, 3));
    r.line("A parameter = fn(x/B)       = " + F(n.A, 5));
    r.line("B parameter = fn(x/B)       = " + F(n.B, 5));
    r.line("m                           = " + F(k.m, 5));
    r.line("n                           = " + F(k.n, 5));
    r.line("Cbar                        = " + F(k.C, 5));
    r.line("yk                          = " + F(k.yk, 5) + " " + len);
    r.line("Pu                          = " + F(k.pu, 3) + " " + force);
    r.line("Pc                          = " + F(n.pc, 3) + " " + force);
    r.line("ym = b/60                   = " + F(k.yM, 5) + " " + len);
    r.line("pm                          = " + F(k.pM, 3) + " " + force);
    r.line("yu = 3b/80                  = " + F(k.yu, 5) + " " + len);
    r.line("Pu,c                        = " + F(n.pc, 3) + " " + force);
    r.line("Pu,phi                      = " + F(n.sand.ps, 3) + " " + force);
    r.line("p-multiplier                = " + F(n.pm, 5));
    r.line("y-multiplier                = " + F(n.ym, 5));
    r.blank();
    r.line("        y, " + len + "             p, " + force);
    r.line("----------------    -----------------");
}

void printCurve(Run& run, const PyLayerCall& call, int g, const SiltNode& n) {
    printHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, "Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. ", g);
    const double b = n.b, yu = n.curve.yu;
    for (int i = 1; i <= 17; ++i) {
        // Points 1 to 13 are 0 to b/60 in steps of b/720, and points 14 to 17 are yu, yu + b, yu +
        // 2b and yu + 3b. For b = 0.6 they run 0 to 0.01, then 0.0225, 0.6225, 1.2225 and 1.8225.
        const double y = i <= 13 ? (i - 1) * b / 720.0 : yu + (i - 14) * b;
        WriteCurvePoint(run, i, n.ym * y, n.pm * n.curve.p(y), "): y, p, for cemented c-phi", 50, 2);
    }
}

}  // namespace

void Compute_PY_CementedSilt(Run& run, const PyLayerCall& call) {
    LayerResistance resistance(run, call);  // of pu
    for (int g = call.first; g <= call.last; ++g) {
        SiltNode n;
        if (!siltAt(run, call, g, n)) return;
        const double pu = n.curve.pu;
        resistance.atNode(g, pu, n.d.s);
        // The layer total is given half of 3 c b + pu, while the node itself records pu alone.
        resistance.wholeLayerAboveHead((3.0 * n.c * n.b + pu) * 0.5);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, n);
            continue;
        }
        const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
        // Below the tiny deflection the initial slope kx is used, scaled like the secant by pm /
        // ym.
        const double Es = yr < kTinyDeflection ? n.pm * n.curve.kx / n.ym : n.pm * n.curve.p(yr) / (yr * n.ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
