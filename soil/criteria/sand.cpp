/*
 * Computes Reese sand p-y curves node by node over a layer. reeseSandAt reads the node, resolves
 * k, checks the friction angle and the slope, and builds the curve from the wedge and flow
 * resistances and the table factors A and B. Compute_PY_Sand passes each node's pu to the layer's
 * resistance totals, then either prints the curve on the curve-report pass or stores the secant
 * soil modulus at the node's deflection. Input errors 8 and 9 terminate the run, and the loop
 * returns at the first node whose computation fails.
 */
#include "soil/criteria/sand.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/criteria/sand_node.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// A friction angle in radians below this counts as none and ends the run with input error 8.
constexpr double kNoFriction = 1e-10;
// At-rest earth pressure coefficient, given both to the angles and to the equivalent-depth input,
// so the two use the same value.
constexpr double kK0 = 0.4;

// The Reese curve of node g and what its header prints.
struct ReeseSandNode : SandNode {
    // Subgrade modulus per unit depth, from the layer or its default; defaultK records which, so
    // the printed curve can add a note about the default.
    double k = 0.0;
    bool defaultK = false;
    SandAngles a{};
    // z is the depth below the ground surface and is negative above it; zeq is the equivalent
    // depth used by the wedge and the curve; A and B are the table factors that turn ps into pu
    // and pM.
    double z = 0.0, zeq = 0.0, A = 0.0, B = 0.0;
    SandResistance sand;
    ReeseSandCurve curve;
};

// phi: the friction angle at the node, in degrees; a negative angle is
// named as such rather than as zero.
void inputError8(Run& run, double phi) {
    // phi is in degrees here. An exact zero gets its own wording, and any other value below the
    // limit, negatives included, is printed with three decimals.
    const std::string problem =
        phi == 0.0 ? std::string("Problem:  Zero was input for the friction angle for a sand when computing ")
                   : "Problem:  A friction angle of " + edit::Decimal(phi, 3) +
                         " degrees was input for a sand when computing ";
    // Written only to the log; the run is then terminated, so callers must return at once.
    for (const std::string& l :
         {std::string("**** Input Data Error No. 8 ****"), std::string(),
          std::string("An error was detected in the input data for friction angle."), problem,
          std::string("          a p-y curve using the Reese et al. criteria."), std::string(),
          std::string("Solution: Check values of soil strength values and revise the input data."), std::string()})
        run.log.line(l);
    run.terminate(ErrorCode::Input(8));
}

// The angle is still used and the run goes on; the warning code is recorded in run.warnings.
void warnFrictionAngle(Run& run) {
    for (const char* l :
         {"", "**** Warning ****", "", "An unreasonable value for friction angle was input for a Reese sand layer. ",
          "The input value is either smaller than 20 degrees or higher than 48 degrees.",
          "The input data should be checked for correctness.", "",
          "The input value for friction angle was used in computations.", ""})
        run.log.line(l);
    RecordWarning(run.warnings, kWarningReeseFrictionAngle);
}

// Unlike error 8, this message is written to both the log and the report.
void inputError9(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 9 ****", "",
         "An error was found in the input data when computing a p-y curve using ",
         "the Reese sand criteria for layer " + edit::I0(layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater than the ", "internal friction angle of the sand.",
         "", "Solution:  Set the value for slope angle to be less than the angle of friction."});
    run.terminate(ErrorCode::Input(9));
}

// False when the run ended.
bool reeseSandAt(Run& run, const PyLayerCall& call, int g, ReeseSandNode& n) {
    const auto& m = *run.model;
    // A node kept by an earlier pass is reused, with only its deflection refreshed.
    if (!ReadSandNode(run, call, g, n)) return false;
    // Passing false for zeroIsNone means a layer k of exactly zero is used as given; only a
    // negative k falls back to the default, and general units end the run here. This comes before
    // the friction check, so error 13 can come before error 8.
    if (!SandLayerKOrDefault(run, call.layer, n.d.x, n, false, n.k, n.defaultK)) return false;
    if (n.phi < kNoFriction) {
        inputError8(run, n.phiDegrees);
        return false;
    }
    // Works in radians, like n.phi.
    if (UnusualFrictionAngle(n.phi)) warnFrictionAngle(run);
    n.a = MakeSandAngles(n.phi, kK0);
    // steep is set when cos^2 of the effective slope exceeds cos^2 phi by less than 1e-10, which
    // means the slope is at least as steep as the friction angle and no curve can be built.
    bool steep = false;
    const double sloped = SlopedKa(n.a, m.slopeMinusBatter, steep);
    if (steep) {
        inputError9(run, call.layer);
        return false;
    }
    const bool cyclic = m.options.cyclic;
    n.z = n.d.x - m.groundSurfaceDepth;
    // Only b, gamma, phi, K0 and the depth enter; the two strength terms that do not apply to sand
    // are zero.
    n.zeq = EquivalentDepthAt(run, call, g, n.d.x, n.z,
                              EquivalentDepthInput{n.b, 0.0, n.gamma, 0.0, n.phi, kK0, n.z, cyclic});
    // The wedge uses zeq and the flow uses the true depth z; the sign of n.y against the slope
    // picks F = 1 + or 1 - tan|theta| tan(beta).
    n.sand = ReeseSandResistance(n.a, sloped, m.slopeMinusBatter, n.y, n.gamma, n.zeq, n.z, n.b);
    // A and B are looked up at zeq and b, from the cyclic tables when the model is cyclic and from
    // the static tables otherwise.
    n.A = sandCoefficientAt(n.zeq, n.b, cyclic ? SandTable::CyclicA : SandTable::StaticA);
    n.B = sandCoefficientAt(n.zeq, n.b, cyclic ? SandTable::CyclicB : SandTable::StaticB);
    // pu = A ps and pM = B ps; k times zeq becomes the initial slope kx.
    n.curve = MakeReeseSandCurve(n.sand.ps, n.A, n.B, n.b, n.k, n.zeq);
    return true;
}

// Es at the node's deflection; the initial slope kx at zero deflection.
// False when it is not a number (the run ended).
bool storeModulus(Run& run, int g, const ReeseSandNode& n) {
    // The deflection relative to ysm is divided by the y-multiplier so the unscaled curve is read;
    // for example, y = 0.3, ysm = 0.1 and ym = 2 give yr = 0.1.
    const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
    // Secant p/y scaled back by the multipliers, pm p(yr)/(yr ym). Below kTinyDeflection the
    // initial slope kx is used instead, so no division by a near-zero y takes place.
    const double Es = yr >= kTinyDeflection ? n.pm * n.curve.p(yr) / (yr * n.ym) : n.curve.kx;
    if (!std::isnan(Es)) {
        StoreSecantModulus(run, g, Es);
        return true;
    }
    // The NaN is still stored in Es. Status 99 marks the secant case and 229 the zero-deflection
    // case; the caller then stops the layer.
    run.nodes.Es[g] = Es;
    if (yr >= kTinyDeflection) {
        run.report.line("The value of soil modulus computed in Reese Sand is not-a-number for node " + edit::I0(g));
        run.status.set(99);
    } else {
        run.report.line("The computed value of soil modulus is not-a-number for node ");
        run.status.set(229);
    }
    return false;
}

// Fixed-column header: LabelAt56 pads the labels and the values take 12-wide fields. The angles
// are stored in radians and printed in degrees.
void printHeader(Run& run, const PyLayerCall& call, const ReeseSandNode& n) {
    const auto& m = *run.model;
    const bool cyclic = m.options.cyclic;
    const ReeseSandCurve& c = n.curve;
    auto& r = run.report;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = ForcePerLength(run, "");
    auto F12 = [](double v, int dec) { return edit::F(v, 12, dec); };
    r.blank(2);
    r.line(cyclic ? "p-y Curve in Sand Computed Using Reese Criteria for Cyclic Loading Conditions"
                  : "p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions");
    r.blank();
    r.line(LabelAt56("Soil Layer Number          ") + edit::I(call.layer, 12));
    r.line(LabelAt56("Depth below pile head      ") + F12(n.d.x, 3) + " " + len);
    r.line(LabelAt56("Depth below ground surface ") + F12(n.z, 3) + " " + len);
    r.line(LabelAt56("Ground Slope Angle         ") + F12(m.groundSlope / kDegreesToRadians, 3) + " degrees");
    r.line(LabelAt56("Pile Batter                ") + F12(m.pileBatter / kDegreesToRadians, 3) + " degrees");
    r.line(LabelAt56("Effective Slope            ") + F12(m.slopeMinusBatter / kDegreesToRadians, 3) + " degrees");
    r.line(LabelAt56("Equivalent Depth (see note)") + F12(n.zeq, 3) + " " + len);
    r.line(LabelAt56("Pile Diameter, b           ") + F12(n.b, 3) + " " + len);
    r.line(LabelAt56("Angle of Friction          ") + F12(n.phiDegrees, 3) + " degrees");
    r.line(LabelAt56("Avg. Eff. Unit Weight      ") + F12(n.gamma, 5) + " " + ForcePerLength(run, "**3"));
    r.line(LabelAt56("kpy                        ") + F12(n.k, 3) + " " + ForcePerLength(run, "**3"));
    r.line(LabelAt56("K active                   ") + F12(n.a.Ka, 3));
    r.line(LabelAt56("K passive                  ") + F12(n.a.Kp, 3));
    r.line(LabelAt56("K0                         ") + F12(n.a.K0, 3));
    r.line(LabelAt56("Pst                        ") + F12(n.sand.pst, 3) + " " + force);
    r.line(LabelAt56("Psd                        ") + F12(n.sand.psd, 3) + " " + force);
    // The label names the smaller resistance, which gives ps; equal values are labelled as deep
    // controlling.
    r.line(LabelAt56(n.sand.psd > n.sand.pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ") +
           F12(n.sand.ps, 3) + " " + force);
    r.line(LabelAt56(cyclic ? "A (cyclic)       " : "A (static)       ") + F12(n.A, 4));
    r.line(LabelAt56(cyclic ? "B (cyclic)       " : "B (static)       ") + F12(n.B, 4));
    r.line(LabelAt56("C = pm/(ym^(1/n))      ") + F12(c.C, 4));
    r.line(LabelAt56("n = pm/(m ym)          ") + F12(c.n, 4));
    r.line(LabelAt56("m = (pu-pm)/(yu-ym)    ") + F12(c.m, 4));
    r.line(LabelAt56("yk = [c/(kx)]^(n/(n-1))") + F12(c.yk, 4) + " " + len);
    r.line(LabelAt56("pk                     ") + F12(c.pk, 3) + " " + force);
    r.line(LabelAt56("ym = b/60              ") + F12(c.yM, 4) + " " + len);
    r.line(LabelAt56("pm = B ps              ") + F12(c.pM, 3) + " " + force);
    r.line(LabelAt56("yu = 3b/80             ") + F12(c.yu, 4) + " " + len);
    r.line(LabelAt56("pu = A Ps              ") + F12(c.pu, 3) + " " + force);
    r.line(LabelAt56("Es,lim                 ") + F12(c.kx, 3) + " " + ForcePerLength(run, "**2"));
    r.line(LabelAt56("p-multiplier           ") + F12(n.pm, 5));
    r.line(LabelAt56("y-multiplier           ") + F12(n.ym, 5));
    r.blank();
    // The note says whether zeq or the true depth gave the curve, and the column heading follows
    // it at tabs 10 and 26.
    WriteSandDepthNote(run, call);
    edit::Record heading;
    heading.tab(10).put("y, " + len).tab(26).put("p, " + force);
    r.line(heading.str());
    r.line("----------------    -----------------");
}

// The 17 deflections of the printed curve, by the curve's case.
void printedDeflections(const ReeseSandCurve& c, double b, double (&ys)[17]) {
    // ys[0] stays zero; points 1 to 14 follow the curve up to yu, or up to pu/kx in case 3; points
    // 15 and 16 lie half a width and a full width beyond.
    const double yu = c.yu;
    for (double& y : ys) y = 0.0;
    // Case 1 (yk < yM): yk, ten even steps towards yM, yM, 13b/480 and yu. For example, b = 48
    // gives yM = 0.8, 1.3 and yu = 1.8.
    if (c.curveCase == 1) {
        ys[1] = c.yk;
        for (int j = 1; j <= 10; ++j) ys[1 + j] = c.yk + j * (c.yM - c.yk) / 11.0;
        ys[12] = c.yM;
        ys[13] = 13.0 * b / 480.0;
        ys[14] = yu;
    } else if (c.curveCase == 2) {
        // Where kx y meets the straight line through (yu, pu) with slope m: kx y = pu + m (y -
        // yu), so y = (pu - m yu)/(kx - m).
        const double yint = (c.pu - c.m * yu) / (c.kx - c.m);
        ys[1] = yint;
        for (int j = 1; j <= 11; ++j) ys[1 + j] = yint + j * (yu - yint) / 11.0;
        ys[13] = yu;  // the list leaves point 14 open: it repeats yu
        ys[14] = yu;
    } else {
        // Case 3, and case 0 with the same evenly spaced list.
        const double top = c.curveCase == 3 ? c.pu / c.kx : yu;
        for (int j = 1; j <= 14; ++j) ys[j] = j * top / 14.0;
    }
    const double last = c.curveCase == 3 ? c.pu / c.kx : yu;
    ys[15] = last + 0.5 * b;
    ys[16] = last + 1.0 * b;
}

void printCurve(Run& run, const PyLayerCall& call, int g, const ReeseSandNode& n) {
    printHeader(run, call, n);
    // Announces 17 points for the plot output of node g.
    WritePlotLine7(run, n.d.s, 17, "Line 7:  p-y curve depth in sand, no. p-y points on curve no. ", g);
    const ReeseSandCurve& c = n.curve;
    double ys[17];
    printedDeflections(c, n.b, ys);
    bool footnote = false;
    for (int i = 1; i <= 17; ++i) {
        double yi = ys[i - 1];
        // Starts from the unlimited curve; a point above the line kx y is cut to it and marked
        // with an asterisk.
        double p = c.beforeLimit(yi);
        std::string marker;
        if (p > c.kx * yi) {
            // The curve is cut to the initial straight line kx y.
            footnote = true;
            // The cut points 16 and 17 are moved onto the plateau instead, at y = pu/kx and pu/kx
            // + b with p = pu, and are not marked.
            if (i == 16 || i == 17) {
                yi = (i == 16 ? 0.0 : n.b) + c.pu / c.kx;
                p = c.pu;
            } else {
                p = c.kx * yi;
                marker = "   *";
            }
        }
        // Printed values are scaled by the y- and p-multipliers; the curve itself stays unscaled.
        WriteCurvePoint(run, i, n.ym * yi, n.pm * p, "): y, p, for sand", 50, 2, marker);
    }
    auto& r = run.report;
    if (footnote) {
        r.blank();
        r.line("* p value(s) computed using p = k * Eff x * y ");
    }
    r.blank();
    if (n.defaultK) {
        r.line("The above p-y curve was computed using internal default values of k.");
        r.blank();
    }
}

}  // namespace

// A layer's nodes are handled in order from call.first to call.last; a false return from a node
// ends the whole layer.
void Compute_PY_Sand(Run& run, const PyLayerCall& call) {
    LayerResistance resistance(run, call);  // of pu
    for (int g = call.first; g <= call.last; ++g) {
        ReeseSandNode n;
        if (!reeseSandAt(run, call, g, n)) return;
        const double pu = n.curve.pu;
        // pu at the node's position along the pile feeds the layer's totals, and half of pu is
        // given for the part of the layer above the pile head, before the pass decides whether to
        // print or to store.
        resistance.atNode(g, pu, n.d.s);
        resistance.wholeLayerAboveHead(pu * 0.5);
        // The curve-report pass stores no modulus; on the other passes a NaN modulus stops the
        // layer.
        if (call.pass == PyPass::CurveReport)
            printCurve(run, call, g, n);
        else if (!storeModulus(run, g, n))
            return;
    }
}

}  // namespace drovi
