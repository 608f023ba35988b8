/*
 * Builds the liquefied sand p-y curve at each node of one layer from the average unit weight, the
 * depth below the ground surface, the pile width and the unit system. A width the curve cannot
 * take ends the run with input data error 80. Each node's pu goes to the layer resistance, and the
 * node then either prints its curve or stores its secant modulus. After an analysis pass the
 * layer's resistance is copied into the saved record.
 */
#include "soil/criteria/liquefied_sand.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/liquefied_sand_curve.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr const char* kLine7 = "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for liquefied sand";

// The printed deflections, m and in.
constexpr double kPrintedSi[17] = {f(0.00025f), f(0.0025f), f(0.005f), f(0.01f),   f(0.015f), f(0.02f),
                                   f(0.025f),   f(0.0375f), f(0.05f),  f(0.0625f), f(0.075f), f(0.0875f),
                                   f(0.1f),     f(0.1125f), f(0.125f), f(0.1375f), f(0.15f)};
constexpr double kPrintedUscs[17] = {f(0.01f), f(0.1f), f(0.2f), f(0.4f), f(0.6f), f(0.8f), 1.0, 1.5, 2.0,
                                     2.5,      3.0,     3.5,     4.0,     4.5,     5.0,     5.5, 6.0};

// Below about 0.23 m the diameter factor of the criterion turns negative,
// and so would the soil resistance.
void widthOutOfRange(Run& run, int layer, double x, double b) {
    const std::string len = Trimmed(run.labels.length);
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 80 ****", "",
         "An error was detected in the input data when computing a p-y curve using ",
         "the criteria for liquefied sand for layer " + edit::I0(layer) + ".", "",
         "Problem:  The pile width of " + edit::F(b, 10, 3) + " " + len + " at a depth of " + edit::F(x, 10, 3) + " " +
             len,
         "lies outside the range of the liquefied sand criteria, which hold for ",
         "pile widths above 0.230 m (9.05 in).", "",
         "Solution:  Describe this layer with another p-y criterion, for example ", "with user-input p-y curves.", ""});
    run.terminate(ErrorCode::Input(80));
}

void printCurve(Run& run, int g, double s, double z, double b, double gamma, const LiquefiedSandCurve& k, double pm,
                double ym) {
    // The force label is per length, and the unit weight line adds "**3" to it.
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force) + "/" + len;
    auto& r = run.report;
    r.blank(2);
    r.line("p-y Curve Computed Using Liquefied Sand Criteria");
    r.blank(2);
    r.line(LabelAt56("Depth below ground surface") + edit::F(z, 12, 3) + " " + len);
    r.line(LabelAt56("Diameter") + edit::F(b, 12, 3) + " " + len);
    r.line(LabelAt56("Gamma Avg") + edit::F(gamma, 12, 5) + " " + force + "**3");
    r.line(LabelAt56("Upper limit Pu") + edit::F(k.pu, 12, 3) + " " + force);
    r.line(LabelAt56("p-multiplier") + edit::F(pm, 12, 5));
    r.line(LabelAt56("y-multiplier") + edit::F(ym, 12, 5));
    r.blank();
    r.line("        y, " + len + "            p, " + force);
    r.line("----------------    -----------------");
    WritePlotLine7(run, s, 17, kLine7, g);
    const UnitSystem units = run.model->options.unitSystem;
    for (int i = 1; i <= 17; ++i) {
        const double y = units == UnitSystem::SI     ? kPrintedSi[i - 1]
                         : units == UnitSystem::USCS ? kPrintedUscs[i - 1]
                                                     : 0.0;
        // The curve's deflections and pressures are scaled by the y- and p-multipliers before
        // printing.
        WriteCurvePoint(run, i, ym * y, pm * k.p(y), kLine8, 20, 2);
    }
    r.blank();
}

}  // namespace

void Compute_PY_LiquefiedSand(Run& run, const PyLayerCall& call) {
    auto& m = *run.model;
    // A static run gives no number of cycles: one.
    if (m.options.numberOfCycles <= 0.0) m.options.numberOfCycles = 1.0;
    LayerResistance resistance(run, call);  // of pu
    for (int g = call.first; g <= call.last; ++g) {
        const NodeDepths d = DepthsOfNode(run, call, g);
        const double z = d.x - m.groundSurfaceDepth;
        const double pm = pMultiplierAt(m, d.s);
        const double ym = yMultiplierAt(m, d.s);
        const double b = pilePropertiesAt(m, d.s).width;
        const double gamma = averageUnitWeight(run, d.x);
        // averageUnitWeight can end the run, so failed() is checked before the unit weight is
        // used.
        if (run.failed()) return;
        LiquefiedSandCurve k;
        // A width the curve cannot take ends the run through widthOutOfRange and leaves the
        // remaining nodes without curves.
        if (!MakeLiquefiedSandCurve(gamma, z, b, m.options.unitSystem, k))
            return widthOutOfRange(run, call.layer, d.x, b);
        resistance.atNode(g, k.pu, d.s);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, g, d.s, z, b, gamma, k, pm, ym);
            continue;
        }
        // The deflection relative to ysm is divided by ym, so the curve is read in its own
        // unscaled deflection.
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / ym;
        StoreSecantModulus(run, g, pm * k.secant(yr) / ym);
    }
    // The equivalent depth of the layers below reads this copy when a pass
    // leaves the layer's sum empty.
    if (call.pass == PyPass::Analysis) run.soil.savedLayerResistance[call.layer] = run.soil.layerResistance[call.layer];
}

}  // namespace drovi
