/*
 * Builds the API sand p-y curve at each node of one layer and either prints it or turns it into a
 * secant modulus. For each node g from call.first to call.last, apiSandAt reads the node, checks
 * the friction and slope angles and finds the equivalent depth. It then calls ultimateResistance
 * for the wedge and flow resistances and builds an ApiSandCurve whose pu is the smaller of the
 * two. Compute_PY_APISand holds F, the sloping-ground factor, across the nodes of the loop, so
 * each node can inherit the direction found above it. Any input error ends the run and stops the
 * loop at that node.
 */
#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/criteria/sand.h"
#include "soil/criteria/sand_node.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// n.phi is compared with this in the units the trigonometry uses, not with n.phiDegrees.
constexpr double kNoFriction = 1e-10;
// The value is widened from a float, so it is the float nearest 0.4 rather than the double 0.4.
// The same value feeds MakeSandAngles, the equivalent depth, C1 and C3.
constexpr double kK0 = static_cast<double>(0.4f);

// The API curve of node g and what its header prints.
struct ApiSandNode : SandNode {
    // k is the layer's value at the node or the default; defaultK records which one was used, so
    // printCurve can add its note.
    double k = 0.0;
    bool defaultK = false;
    // z is the depth below the ground surface and zeq the equivalent depth. C1 to C3, pus and pud
    // are kept so the header can print them.
    double z = 0.0, zeq = 0.0, C1 = 0.0, C2 = 0.0, C3 = 0.0, pus = 0.0, pud = 0.0;
    ApiSandCurve curve;
};

// phi: the friction angle at the node, in degrees; a negative angle is
// named as such rather than as zero.
void inputError1(Run& run, int layer, double phi) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 1 ****", "", "An error was detected in the input data when computing a p-y.",
         "curve using the API sand criteria for layer " + edit::I0(layer) + ".", "",
         phi == 0.0 ? std::string("Problem:  Zero was input for the friction angle for sand.")
                    : "Problem:  A friction angle of " + edit::Decimal(phi, 3) + " degrees was input for sand.",
         "", "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""});
    // The run ends here, and apiSandAt then returns false so that the layer loop stops.
    run.terminate(ErrorCode::Input(1));
}

void inputError2(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 2 ****", "", "An error was detected in the input data when computing a p-y.",
         "curve using the API criteria for sand for layer " + edit::I0(layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater ", "than the internal friction angle of the sand.",
         "", "Solution:  Set the value for slope angle to be less than ", "the angle of friction."});
    // Reached only when SlopedKa reports the slope as too steep for the friction angle.
    run.terminate(ErrorCode::Input(2));
}

// pu = min((C1 z + C2 b) gamma z, C3 b gamma z), on sloping ground with the
// wedge of the sand criteria. F, the sloping-ground factor, keeps its value
// from the node above when the deflection is too small to give a direction.
void ultimateResistance(const Run& run, ApiSandNode& n, const SandAngles& flat, double slopedKa, double& F) {
    // The sign of theta is kept for the direction test below; t, its magnitude, decides between
    // flat and sloping ground.
    const double theta = run.model->slopeMinusBatter;
    const double t = std::fabs(theta);
    SandAngles a = flat;
    // On sloping ground only C2 and C3 see the sloped Ka, because C1 does not use Ka.
    if (t > 1e-10) a.Ka = slopedKa;
    const double tb = std::tan(a.beta);
    n.C1 = tb * (std::tan(a.alpha) * a.Kp +
                 (std::sin(a.beta) * (1.0 / std::cos(a.alpha) + 1.0) * std::tan(n.phi) - std::tan(a.alpha)) * kK0);
    n.C2 = a.Kp - a.Ka;
    n.C3 = a.Kp * a.Kp * (a.Kp + kK0 * std::tan(n.phi)) - a.Ka;
    // The wedge resistance uses the equivalent depth zeq, while the flow resistance below uses the
    // true depth z.
    n.pus = (n.C1 * n.zeq + n.C2 * n.b) * n.zeq * n.gamma;
    n.pud = n.C3 * n.b * n.gamma * n.z;
    // On flat ground the formulas above are final and F is left untouched.
    if (t <= 1e-10) return;
    const double y = n.y;
    // A deflection inside the tiny band gives no direction, so F keeps its value from the node
    // above. An exact zero counts as upward.
    if (y > kTinyDeflection || y == 0.0 || y < -kTinyDeflection) {
        const bool yUp = y > kTinyDeflection || y == 0.0;
        const bool thetaUp = theta > kTinyDeflection;
        const double tt = std::tan(t) * tb;
        // F is 1 + tan t tan beta when the deflection and the slope point the same way, otherwise
        // 1 - tan t tan beta. For example, with tan t tan beta = 0.35, F is 1.35 or 0.65.
        F = yUp == thetaUp ? 1.0 + tt : 1.0 - tt;
    }
    // A factor at or near zero leaves no wedge, so the wedge resistance takes the flow value.
    if (F <= 1e-10) {
        n.pus = n.pud;
    } else {
        const double u = std::tan(t) * tb / F;
        // G = 4u^3 - 3u^2 + 1; for u = 0.5 this gives (2 - 3) * 0.25 + 1 = 0.75.
        const double G = (4.0 * u - 3.0) * u * u + 1.0;
        n.pus = SandWedgeResistance(a, n.gamma, n.zeq, n.b, F, G);  // with the sloping-ground Ka
    }
    n.pud = SandFlowResistance(flat, n.gamma, n.z, n.b);
}

// False when the run ended.
bool apiSandAt(Run& run, const PyLayerCall& call, int g, double& F, ApiSandNode& n) {
    const auto& m = *run.model;
    if (!ReadSandNode(run, call, g, n)) return false;
    if (UnusualFrictionAngle(n.phi)) RecordWarning(run.warnings, kWarningApiFrictionAngle);
    if (!SandLayerKOrDefault(run, call.layer, n.d.x, n, true, n.k, n.defaultK)) return false;
    // A zero friction angle is let through only at the layer's first node.
    if (g != call.first && n.phi < kNoFriction) {
        inputError1(run, call.layer, n.phiDegrees);
        return false;
    }
    const SandAngles flat = MakeSandAngles(n.phi, kK0);
    double sloped = flat.Ka;
    // The slope check runs only on sloping ground; a flat ground surface keeps the flat Ka.
    if (std::fabs(m.slopeMinusBatter) > 1e-10) {
        bool steep = false;
        sloped = SlopedKa(flat, m.slopeMinusBatter, steep);
        if (steep) {
            inputError2(run, call.layer);
            return false;
        }
    }
    const bool cyclic = m.options.cyclic;
    n.z = n.d.x - m.groundSurfaceDepth;
    n.zeq = EquivalentDepthAt(run, call, g, n.d.x, n.z,
                              EquivalentDepthInput{n.b, 0.0, n.gamma, 0.0, n.phi, kK0, n.z, cyclic});
    ultimateResistance(run, n, flat, sloped, F);
    // The curve's pu is the smaller of the wedge and flow resistances, and its A depends on cyclic
    // loading, zeq and b.
    n.curve = ApiSandCurve{ApiSandFactorA(cyclic, n.zeq, n.b), std::min(n.pus, n.pud), n.k, n.zeq};
    return true;
}

void printHeader(Run& run, const PyLayerCall& call, const ApiSandNode& n) {
    const auto& m = *run.model;
    auto& r = run.report;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = ForcePerLength(run, "");
    auto F12 = [](double v, int dec) { return edit::F(v, 12, dec); };
    r.blank(2);
    r.line(m.options.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                            : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    r.blank();
    r.line("Soil Layer Number           = " + edit::I(call.layer, 12));
    r.line("Depth below pile head       = " + F12(n.d.x, 3) + " " + len);
    r.line("Depth below ground surface  = " + F12(n.z, 3) + " " + len);
    // The angles are stored in radians and printed in degrees by dividing by kDegreesToRadians.
    r.line("Ground Slope Angle          = " + F12(m.groundSlope / kDegreesToRadians, 3) + " degrees");
    r.line("Pile Batter                 = " + F12(m.pileBatter / kDegreesToRadians, 3) + " degrees");
    r.line("Effective Slope             = " + F12(m.slopeMinusBatter / kDegreesToRadians, 3) + " degrees");
    r.line("Equivalent Depth (see note) = " + F12(n.zeq, 3) + " " + len);
    r.line("Diameter                    = " + F12(n.b, 3) + " " + len);
    r.line("Friction Angle phi          = " + F12(n.phiDegrees, 3) + " deg.");
    r.line("Avg. Eff. Unit Wt.          = " + F12(n.gamma, 5) + " " + ForcePerLength(run, "**3"));
    r.line("k                           = " + F12(n.k, 3) + " " + Trimmed(run.labels.unitWeight));
    r.line("C1                          = " + F12(n.C1, 5));
    r.line("C2                          = " + F12(n.C2, 5));
    r.line("C3                          = " + F12(n.C3, 5));
    r.line("A                           = " + F12(n.curve.A, 5));
    r.line("Pus                         = " + F12(n.pus, 3) + " " + force);
    r.line("Pud                         = " + F12(n.pud, 3) + " " + force);
    r.line("Pu                          = " + F12(n.curve.pu, 3) + " " + force);
    r.line("p-multiplier                = " + F12(n.pm, 5));
    r.line("y-multiplier                = " + F12(n.ym, 5));
    r.blank();
    WriteSandDepthNote(run, call);
    r.line("        y, " + len + "             p, " + force);
    r.line("----------------    -----------------");
}

void printCurve(Run& run, const PyLayerCall& call, int g, const ApiSandNode& n) {
    printHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, "Line 7:  p-y curve depth in API sand, no. p-y points on curve no. ", g);
    // The 17 deflections are 0, then j b/720 for j = 1 to 12 (up to b/60), then yu = 3b/80, then
    // yu plus b, 2b and 3b. For b = 36 they run 0, 0.05, up to 0.6, then 1.35, 37.35, 73.35 and
    // 109.35.
    double ys[17] = {0.0};
    for (int j = 1; j <= 12; ++j) ys[j] = j * n.b / 720.0;
    ys[13] = 3.0 * n.b / 80.0;
    for (int j = 1; j <= 3; ++j) ys[13 + j] = 3.0 * n.b / 80.0 + j * n.b;
    auto& r = run.report;
    for (int i = 1; i <= 17; ++i) {
        const double yi = ys[i - 1];
        const double p = n.curve.p(yi);
        // The printed y and p are the curve's values scaled by the node's y- and p-multipliers.
        r.line(edit::F(n.ym * yi, 15, 4) + edit::F(n.pm * p, 17, 3));
        WriteCurvePlotPoint(run, i, n.ym * yi, n.pm * p, "): y, p, for API sand");
    }
    if (n.defaultK) {
        r.blank();
        r.line("The above p-y curve was computed using the internal default value of k.");
        r.blank();
    }
}

}  // namespace

// For each node, records p at yu in the layer resistance. It then either prints the curve
// (curve-report pass) or stores the secant modulus at the node's deflection relative to ysm.
void Compute_PY_APISand(Run& run, const PyLayerCall& call) {
    LayerResistance resistance(run, call);  // of p at yu = 3b/80
    // F starts at 1 for a flat direction. It then carries from node to node when a node's
    // deflection is too small to set it.
    double F = 1.0;
    for (int g = call.first; g <= call.last; ++g) {
        ApiSandNode n;
        if (!apiSandAt(run, call, g, F, n)) return;
        // The resistance recorded for the layer is the curve's p at yu = 3b/80.
        const double pr = n.curve.p(3.0 * n.b / 80.0);
        resistance.atNode(g, pr, n.d.s);
        resistance.wholeLayerAboveHead(pr * 0.5);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, n);
            continue;
        }
        // The deflection relative to ysm is divided by the y-multiplier, so the curve is read in
        // its own unscaled deflection.
        const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
        // Below the tiny deflection the initial slope k zeq is used, which avoids dividing by a
        // near-zero yr. Otherwise the modulus is the secant pm p(yr) / (yr ym).
        const double Es = yr < kTinyDeflection ? n.k * n.zeq : n.pm * n.curve.p(yr) / (yr * n.ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
