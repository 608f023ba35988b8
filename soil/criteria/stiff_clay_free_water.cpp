/*
 * Computes the Reese, Cox and Koop free-water stiff clay curve at each node of a layer, then
 * either prints it or turns it into a secant modulus. Compute_PY_StiffClayFreeWater walks the
 * nodes from call.first to call.last in order. For each node, freeWaterAt gathers strength, unit
 * weight, average strength, k, eps50, equivalent depth and deflection into a FreeWaterNode and
 * builds its curve; it returns false once the run has ended. A RunningAverage shared across the
 * loop carries the strength integral from node to node, so in passes that use it nodes must be
 * visited top to bottom without skipping. The CurveReport pass prints each curve, and every other
 * pass stores a modulus.
 */
#include "soil/criteria/stiff_clay_free_water.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/criteria/stiff_clay_free_water_curve.h"
#include "soil/criteria/stiff_clay_node.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Widens a float to double so each constant keeps its single precision literal value.
constexpr double f(float v) { return static_cast<double>(v); }

// 500 and 8000 psf in psi, and 500 psf and 8000 psf in kPa.
constexpr StrengthRange kStrengthRange{f(3.4722223f),
                                       f(55.555557f),
                                       f(23.940128f),
                                       f(383.04205f),
                                       kWarningFreeWaterWeakUscs,
                                       kWarningFreeWaterStrongUscs,
                                       kWarningFreeWaterWeakSi,
                                       kWarningFreeWaterStrongSi};

constexpr const char* kLine7 = "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. ";
constexpr const char* kLine8Static = "): y, p, for static stiff clay with free water";
constexpr const char* kLine8Cyclic = "): y, p, for cyclic stiff clay w/water";

// Writes the message to the log, then the report, and ends the run with input error 14; the caller
// returns false right after.
void inputError14(Run& run) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 14 ****", "",
                  "An error was detected in the input data used to compute p-y curves in ",
                  "stiff clay with free water.", "", "Problem:  Zero was input for the cohesion of a stiff clay. ", "",
                  "Solution:  Check and compare the values of shear strength and revise the ",
                  "input so that the strength values are correct for the soil types specified.", ""});
    run.terminate(ErrorCode::Input(14));
}

// The curve of node g and what its header prints.
struct FreeWaterNode : StiffClayNode {
    // Strength averaged above the node; it is printed as the average c and feeds the curve's wedge
    // term.
    double ca = 0.0;
    StiffClayFreeWaterCurve curve;
};

// The running average of the strength down the layer in an analysis pass.
struct RunningAverage {
    // State kept between calls: the trapezoid integral of c over depth since the layer's first
    // node, that node's depth, and the previous node's depth and strength.
    double integral = 0.0, xFirst = 0.0, xPrev = 0.0, cPrev = 0.0;

    // The first call resets the integral and returns c itself; each later call adds one trapezoid
    // and returns the mean. Example: x = 0, c = 10, then x = 2, c = 20 adds 2 × 15 = 30 and
    // returns 30 / 2 = 15.
    double next(bool first, double x, double c) {
        if (first) {
            integral = 0.0;
            xFirst = x;
        } else {
            integral += (x - xPrev) * 0.5 * (cPrev + c);
        }
        xPrev = x;
        cPrev = c;
        return first ? c : integral / (x - xFirst);
    }
};

// The strength averaged above the node: from the ground surface in layer 1
// (over the vertical depth), else from the layer's first node.
double averageAbove(Run& run, const PyLayerCall& call, int g, double x, double c, RunningAverage& running) {
    // Layer 1 never touches the running state.
    if (call.layer == 1) return averageStrength(run, x);
    if (call.pass == PyPass::CurveReport) return LayerAverageStrengthAt(run, call.layer, x, c);
    // Reached only below layer 1 in passes other than CurveReport; the state resets whenever g is
    // the layer's first node.
    return running.next(g == call.first, x, c);
}

// False when the run ended.
bool freeWaterAt(Run& run, const PyLayerCall& call, int g, RunningAverage& running, FreeWaterNode& n) {
    const auto& m = *run.model;
    if (!ReadStiffClayNode(run, call, g, n)) return false;
    const double x = n.d.x;
    // The layer's first node is exempt from the zero strength check; any later node below
    // kZeroStiffClayStrength ends the run.
    if (g != call.first && n.c < kZeroStiffClayStrength) {
        inputError14(run);
        return false;
    }
    if (!AtInteriorStrengthPoint(m, x)) WarnOutsideRange(run, n.c, kStrengthRange);
    n.gamma = averageUnitWeight(run, x);
    // averageUnitWeight and averageAbove can end the run, so the check comes before either result
    // is used.
    if (run.failed()) return false;
    n.ca = averageAbove(run, call, g, x, n.c, running);
    if (run.failed()) return false;
    // StiffClayK and StiffClayEps50 signal an ended run by returning false.
    if (!StiffClayK(run, m.layers[call.layer], x, n.c, StiffClayFamily::FreeWater, n.k)) return false;
    // x is measured from the pile head; z is the depth below the ground surface, which the curve
    // and the equivalent depth need.
    n.z = x - m.groundSurfaceDepth;
    if (!StiffClayEps50(run, g, e50AtDepth(run, x), n.c, StiffClayFamily::FreeWater, n.eps50)) return false;
    const bool cyclic = m.options.cyclic;
    n.zeq =
        EquivalentDepthAt(run, call, g, x, n.z, EquivalentDepthInput{n.b, n.c, n.gamma, n.ca, 0.0, 0.4, n.z, cyclic});
    // The analysis pass reads the node's current deflection, and the report pass takes the
    // deflection at depth x. The slope factor on the next line depends on this value.
    n.y = call.pass == PyPass::Analysis ? run.nodes.y[g] : DeflectionAtDepth(run, x);
    const double F = ClaySlopeFactor(m.slopeMinusBatter, n.y, ZeroDeflection::CountsAsNegative, kCos45Double);
    n.curve = MakeStiffClayFreeWaterCurve({n.b, n.c, n.ca, n.gamma, n.eps50, n.k, n.zeq, F, cyclic});
    return true;
}

void printHeader(Run& run, const PyLayerCall& call, const FreeWaterNode& n) {
    const bool cyclic = run.model->options.cyclic;
    const StiffClayFreeWaterCurve& k = n.curve;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    const std::string flen = Trimmed(run.labels.forcePerLength);
    // Every header number is 12 columns wide with d decimals.
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    run.report.blank(2);
    run.report.line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                           : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    run.report.blank();
    WriteStiffClayDepthLines(run, call, n);
    WriteHeaderLine(run, "c (at curve depth)          = ", F(n.c, 3), force + "/" + len + "**2");
    WriteHeaderLine(run, "Avergage c                  = ", F(n.ca, 3), force + "/" + len + "**2");
    WriteHeaderLine(run, "Average Eff. Unit Weight    = ", F(n.gamma, 5), force + "/" + len + "**3");
    WriteHeaderLine(run, "k                           = ", F(n.k, 3), force + "/" + len + "**3");
    WriteHeaderLine(run, "Epsilon50                   = ", F(n.eps50, 5));
    WriteHeaderLine(run, "y50                         = ", F(k.y50, 3), len);
    WriteHeaderLine(run, "As                          = ", F(k.As, 3));
    // The Ac line prints in both modes, marked not used in static mode because only the cyclic
    // curve reads Ac.
    WriteHeaderLine(run, cyclic ? "Ac                          = " : "Ac (not used)               = ", F(k.Ac, 5));
    WriteHeaderLine(run, "pct                         = ", F(k.pct, 3), flen);
    WriteHeaderLine(run, "pcd                         = ", F(k.pcd, 3), flen);
    WriteHeaderLine(run, "pc                          = ", F(k.pc, 3), flen);
    // The line labelled pu prints pr, the curve's residual resistance.
    WriteHeaderLine(run, "pu                          = ", F(k.pr, 3), flen);
    WriteHeaderLine(run, "p-multiplier                = ", F(n.pm, 5));
    WriteHeaderLine(run, "y-multiplier                = ", F(n.ym, 5));
    if (cyclic)
        WriteHeaderLine(run, "Number of Cycles of Loading = ", edit::F(run.model->options.numberOfCycles, 12, 0));
    run.report.blank();
    run.report.line("        y, " + len + "             p, " + force + "/" + len);
    run.report.line("----------------    -----------------");
}

// The 17 printed deflections: static in steps of As y50 / 2 to 6 As y50,
// then 10, 14, 18 and 200 As y50; cyclic in steps of yp / 20 to 0.6 yp,
// then 1, 1.4, 1.8 and 20 yp.
void printedDeflections(const StiffClayFreeWaterCurve& k, double (&ys)[17]) {
    // Example, static with As = 0.5 and y50 = 0.1: steps of 0.025 reach 0.3 = 6 As y50 at ys[12],
    // then come 0.5, 0.7, 0.9 and 10.
    ys[0] = 0.0;
    if (!k.cyclic) {
        const double step = 0.5 * k.As * k.y50;
        for (int i = 1; i <= 12; ++i) ys[i] = i * step;
        const double tail[4] = {10.0, 14.0, 18.0, 200.0};
        for (int i = 0; i < 4; ++i) ys[13 + i] = tail[i] * k.As * k.y50;
    } else {
        // Cyclic steps of yp / 20 reach 0.6 yp, the end of the rising part, at ys[12].
        const double step = 0.05 * k.yp;
        for (int i = 1; i <= 12; ++i) ys[i] = i * step;
        const double tail[4] = {1.0, 1.4, 1.8, 20.0};
        for (int i = 0; i < 4; ++i) ys[13 + i] = tail[i] * k.yp;
    }
}

void printCurve(Run& run, const PyLayerCall& call, int g, const FreeWaterNode& n) {
    printHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, kLine7, g);
    double ys[17];
    printedDeflections(n.curve, ys);
    for (int i = 1; i <= 17; ++i) {
        // The curve is read at the unscaled deflection; the y-multiplier scales only the printed
        // y, and the p-multiplier only the printed p.
        const double y = n.ym * ys[i - 1];
        const double p = n.pm * n.curve.p(ys[i - 1]);
        // Static points go through WriteCurvePoint. Cyclic points write their report line here and
        // then the plot point.
        if (!n.curve.cyclic) {
            WriteCurvePoint(run, i, y, p, kLine8Static);
            continue;
        }
        // y takes 15 columns with 4 decimals; p takes 17 columns with 3 decimals.
        run.report.line(edit::F(y, 15, 4) + edit::F(p, 17, 3));
        WriteCurvePlotPoint(run, i, y, p, kLine8Cyclic);
    }
}

}  // namespace

void Compute_PY_StiffClayFreeWater(Run& run, const PyLayerCall& call) {
    // Built before the loop so that it gathers every node of the layer.
    LayerResistance resistance(run, call);  // of the residual resistance
    RunningAverage running;
    for (int g = call.first; g <= call.last; ++g) {
        FreeWaterNode n;
        // A false return means the run ended, so the rest of the layer is abandoned.
        if (!freeWaterAt(run, call, g, running, n)) return;
        const StiffClayFreeWaterCurve& k = n.curve;
        resistance.atNode(g, k.pr, n.d.s);
        resistance.wholeLayerAboveHead(0.5 * (2.0 * n.ca * n.b + k.pc));
        // The report pass prints the curve and stores no modulus.
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, n);
            continue;
        }
        // Deflection relative to ysm at the node, divided by the y-multiplier so the curve is read
        // in its own unscaled deflection.
        const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
        // Secant modulus of the curve at yr, rescaled by pm and ym; below kTinyDeflection the
        // initial slope kx is used instead. Example: pm = ym = 1, yr = 0.5 and p = 50 give Es =
        // 100.
        const double Es = yr < kTinyDeflection ? k.kx : n.pm * k.p(yr) / (yr * n.ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
