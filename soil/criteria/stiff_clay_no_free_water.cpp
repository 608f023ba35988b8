/*
 * Computes the stiff clay curve without free water at each node of a layer for two criteria that
 * share one routine: the plain criterion and the one that defines an initial modulus k. A Variant
 * carries what differs between them: the strength warnings, the plot literals and whether k is
 * read and used. noFreeWater loops over the layer's nodes in order. noFreeWaterAt builds each
 * node's curve and returns false once the run has ended. Each node then has its curve printed in
 * the CurveReport pass, or gets a secant modulus stored in any other pass. Apart from the
 * LayerResistance accumulator, each node is computed on its own.
 */
#include "soil/criteria/stiff_clay_no_free_water.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/criteria/stiff_clay_no_free_water_curve.h"
#include "soil/criteria/stiff_clay_node.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Widens a float to double so each constant keeps its single precision literal value.
constexpr double f(float v) { return static_cast<double>(v); }

// Converts the stored ground slope, batter and effective slope angles to degrees for the plain
// header.
constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

// What differs between the two criteria: the warnings on the strength
// (500 and 8000 psf in psi and in kPa) and the plot literals.
struct Variant {
    // When true, the node reads k, the k header is printed, and kx stands in at tiny deflections.
    // When false, ymin and Emin are used instead.
    bool withK;
    StrengthRange strength;
    const char* line7;
    const char* line8;
};

constexpr double kWeakUscs = f(3.4722223f);
constexpr double kStrongUscs = f(55.555557f);
constexpr double kWeakSi = f(23.940001f);
constexpr double kStrongSi = f(383.04001f);

constexpr Variant kPlain{false,
                         {kWeakUscs, kStrongUscs, kWeakSi, kStrongSi, kWarningNoFreeWaterWeakUscs,
                          kWarningNoFreeWaterStrongUscs, kWarningNoFreeWaterWeakSi, kWarningNoFreeWaterStrongSi},
                         "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. ",
                         "): y, p, for stiff clay w/o water"};
constexpr Variant kWithK{true,
                         {kWeakUscs, kStrongUscs, kWeakSi, kStrongSi, kWarningWithKWeakUscs, kWarningWithKStrongUscs,
                          kWarningWithKWeakSi, kWarningWithKStrongSi},
                         "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. ",
                         "): y, p, for stiff clay with k"};

// The with-k criterion splits the solution text over two lines. Both criteria log the message,
// then report it, and end the run with input error 13.
void inputError13(Run& run, bool withK) {
    std::vector<std::string> lines = {"**** Input Data Error No. 13 ****", "",
                                      "An error was detected in the input data.",
                                      "Problem:  Zero was input for cohesion of stiff clay without free water.", ""};
    if (withK) {
        lines.push_back("Solution:  Please check the values of soil shear strength and revise ");
        lines.push_back("the input data.");
    } else {
        lines.push_back("Solution:  Please check the values of soil shear strength and revise the input data.");
    }
    lines.push_back("");
    WriteMessage(run, MessageTo::LogThenReport, lines);
    run.terminate(ErrorCode::Input(13));
}

// The curve of node g and what its header prints.
struct NoFreeWaterNode : StiffClayNode {
    // Strength averaged from the ground surface; here it feeds only the layer resistance term.
    double caG = 0.0;
    StiffClayNoFreeWaterCurve curve;
};

// False when the run ended.
bool noFreeWaterAt(Run& run, const PyLayerCall& call, const Variant& v, int g, NoFreeWaterNode& n) {
    const auto& m = *run.model;
    if (!ReadStiffClayNode(run, call, g, n)) return false;
    const double x = n.d.x;
    // The layer's first node is exempt; any later node below kZeroStiffClayStrength ends the run.
    if (g != call.first && n.c < kZeroStiffClayStrength) {
        inputError13(run, v.withK);
        return false;
    }
    if (!AtInteriorStrengthPoint(m, x)) WarnOutsideRange(run, n.c, v.strength);
    // Unlike the free-water routine, the average strength is taken from the ground surface in
    // every layer and every pass.
    n.caG = averageStrength(run, x);
    if (run.failed()) return false;
    n.gamma = averageUnitWeight(run, x);
    if (run.failed()) return false;
    if (!StiffClayEps50(run, g, e50AtDepth(run, x), n.c, StiffClayFamily::NoFreeWater, n.eps50)) return false;
    // The plain criterion never calls StiffClayK.
    if (v.withK && !StiffClayK(run, m.layers[call.layer], x, n.c, StiffClayFamily::NoFreeWater, n.k)) return false;
    n.z = x - m.groundSurfaceDepth;
    const bool cyclic = m.options.cyclic;
    // The equivalent depth is computed at the layer's first node, where the
    // running average of the strength down the layer is the node's own.
    n.zeq =
        EquivalentDepthAt(run, call, g, x, n.z, EquivalentDepthInput{n.b, n.c, n.gamma, n.c, 0.0, 0.4, n.z, cyclic});
    // The analysis pass reads the node's current deflection, and the report pass takes the
    // deflection at depth x; the slope factor depends on it.
    n.y = call.pass == PyPass::Analysis ? run.nodes.y[g] : DeflectionAtDepth(run, x);
    const double F = ClaySlopeFactor(m.slopeMinusBatter, n.y, ZeroDeflection::CountsAsNegative, kCos45Single);
    n.curve = MakeStiffClayNoFreeWaterCurve(
        {n.b, n.c, n.gamma, n.eps50, n.zeq, F, cyclic, m.options.numberOfCycles, v.withK, n.k});
    return true;
}

void printPlainHeader(Run& run, const PyLayerCall& call, const NoFreeWaterNode& n) {
    const auto& m = *run.model;
    const StiffClayNoFreeWaterCurve& k = n.curve;
    const std::string len = Trimmed(run.labels.length);
    // The first two characters of the length label follow each depth and length line.
    const std::string len2 = run.labels.length.substr(0, 2);  // after a depth, in two columns
    const std::string force = Trimmed(run.labels.force);
    // Each label goes through LabelAt56 before it is written.
    auto line = [&run](const char* label, const std::string& value, const std::string& unit = "") {
        WriteHeaderLine(run, LabelAt56(label), value, unit);
    };
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    run.report.blank(2);
    run.report.line(m.options.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                     : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    run.report.blank();
    line("Soil Layer Number         ", edit::I(call.layer, 12));
    line("Depth below pile head     ", F(n.d.x, 3), len2);
    line("Depth below ground surface", F(n.z, 3), len2);
    line("Ground Slope Angle        ", F(m.groundSlope * kRadiansToDegrees, 3) + " degrees");
    line("Pile Batter Angle         ", F(m.pileBatter * kRadiansToDegrees, 3) + " degrees");
    line("Effective Slope           ", F(m.slopeMinusBatter * kRadiansToDegrees, 3) + " degrees");
    line("Equivalent Depth          ", F(n.zeq, 3), len2);
    line("Diameter                  ", F(n.b, 3), len);
    line("Undrained cohesion, c     ", F(n.c, 5), force + "/" + len + "**2");
    line("Average Eff. Unit Weight  ", F(n.gamma, 5), force + "/" + len + "**3");
    line("Epsilon-50                ", F(n.eps50, 5));
    line("Pct                       ", F(k.pct, 3), force + "/" + len);
    line("Pcd                       ", F(k.pcd, 3), force + "/" + len);
    line("Pu                        ", F(k.pu, 3), force + "/" + len);
    line("y50                       ", F(k.y50, 3), len);
    line("p-multiplier              ", F(n.pm, 5));
    line("y-multiplier              ", F(n.ym, 5));
    // The cycle count prints as at least 1.
    if (m.options.cyclic) line("Number of cycles of loading ", edit::F(std::max(1.0, m.options.numberOfCycles), 12, 0));
    run.report.blank(2);
    run.report.line("        y, " + len + "            p, " + force + "/" + len);
    run.report.line("----------------    -----------------");
}

void printWithKHeader(Run& run, const PyLayerCall& call, const NoFreeWaterNode& n) {
    const auto& m = *run.model;
    const StiffClayNoFreeWaterCurve& k = n.curve;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    run.report.blank(2);
    run.report.line(m.options.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                     : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    run.report.line("With Option of Defining Initial k");
    run.report.blank();
    WriteStiffClayDepthLines(run, call, n);
    WriteHeaderLine(run, "Undrained cohesion, c       = ", F(n.c, 5), force + "/" + len + "**2");
    WriteHeaderLine(run, "Average Eff. Unit Weight    = ", F(n.gamma, 5), force + "/" + len + "**3");
    // k prints with no decimals, followed by the unit-weight label.
    WriteHeaderLine(run, "k                           = ", edit::F(n.k, 12, 0), run.labels.unitWeight);
    WriteHeaderLine(run, "Epsilon-50                  = ", F(n.eps50, 5));
    WriteHeaderLine(run, "Pct                         = ", F(k.pct, 3), force + "/" + len);
    WriteHeaderLine(run, "Pcd                         = ", F(k.pcd, 3), force + "/" + len);
    WriteHeaderLine(run, "Pu                          = ", F(k.pu, 3), force + "/" + len);
    WriteHeaderLine(run, "y50                         = ", F(k.y50, 3), len);
    WriteHeaderLine(run, "p-multiplier                = ", F(n.pm, 5));
    WriteHeaderLine(run, "y-multiplier                = ", F(n.ym, 5));
    if (m.options.cyclic) {
        WriteHeaderLine(run, "Number of Cycles of Loading = ", edit::F(std::max(1.0, m.options.numberOfCycles), 12, 0));
        // The blank line after the cycle count appears only in cyclic mode.
        run.report.blank();
    }
    run.report.line("        y, " + len + "            p, " + force + "/" + len);
    run.report.line("----------------    -----------------");
}

// The printed deflections as fractions of 16 y50, then 16 y50, the middle
// of 16 y50 and yend, and yend.
constexpr double kFractions[13] = {f(0.00001f), f(0.00005f), f(0.0001f), f(0.0005f), f(0.001f), f(0.005f), f(0.01f),
                                   f(0.025f),   f(0.05f),    f(0.075f),  f(0.1f),    f(0.25f),  f(0.5f)};

void printCurve(Run& run, const PyLayerCall& call, const Variant& v, int g, const NoFreeWaterNode& n) {
    if (v.withK)
        printWithKHeader(run, call, n);
    else
        printPlainHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, v.line7, g);
    const StiffClayNoFreeWaterCurve& k = n.curve;
    // Example: y50 = 0.1 gives y16 = 1.6, so ys[1] = 1.6e-5 up to ys[13] = 0.8. After that come
    // 1.6, the mean of 1.6 and yend, and yend; ys[0] stays 0.
    const double y16 = 16.0 * k.y50;
    double ys[17] = {0.0};
    for (int i = 0; i < 13; ++i) ys[1 + i] = y16 * kFractions[i];
    ys[14] = y16;
    ys[15] = (y16 + k.yend) / 2.0;
    ys[16] = k.yend;
    // Each point reads the curve at the unscaled deflection and prints y and p scaled by ym and
    // pm.
    for (int i = 1; i <= 17; ++i) WriteCurvePoint(run, i, n.ym * ys[i - 1], n.pm * k.p(ys[i - 1]), v.line8);
}

void noFreeWater(Run& run, const PyLayerCall& call, const Variant& v) {
    // Built before the loop so it gathers pu from every node of the layer.
    LayerResistance resistance(run, call);  // of pu
    for (int g = call.first; g <= call.last; ++g) {
        NoFreeWaterNode n;
        // A false return means the run ended, so the rest of the layer is abandoned.
        if (!noFreeWaterAt(run, call, v, g, n)) return;
        const StiffClayNoFreeWaterCurve& k = n.curve;
        resistance.atNode(g, k.pu, n.d.s);
        resistance.wholeLayerAboveHead((3.0 * n.caG * n.b + k.pu) * 0.5);
        // The report pass prints the curve and stores no modulus.
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, v, g, n);
            continue;
        }
        // Deflection relative to ysm, divided by ym so the curve is read unscaled.
        const double yr = std::fabs(n.y - run.nodes.ysm[g]) / n.ym;
        double Es = 0.0;
        // With k, kx stands in below kTinyDeflection; without k, Emin stands in below the curve's
        // own ymin. Above these the secant is pm p(yr) / (yr ym); for example, p = 40 at yr = 0.2
        // with pm = ym = 1 gives 200.
        if (v.withK)
            Es = yr < kTinyDeflection ? k.kx : n.pm * k.p(yr) / (yr * n.ym);
        else
            Es = yr < k.ymin ? k.Emin : n.pm * k.p(yr) / (yr * n.ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace

// Entry point for the plain criterion: kPlain's warnings and plot literals, with no k.
void Compute_PY_StiffClayNoFreeWater(Run& run, const PyLayerCall& call) { noFreeWater(run, call, kPlain); }

// Entry point for the criterion that defines k: kWithK's warnings and literals, k read at each
// node.
void Compute_PY_StiffClayWithK(Run& run, const PyLayerCall& call) { noFreeWater(run, call, kWithK); }

}  // namespace drovi
