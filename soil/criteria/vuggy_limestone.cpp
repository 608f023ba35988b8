/*
 * Runs the vuggy limestone criterion over a layer's nodes. A strength at the layer's ends is
 * required once, at the first node. Each node then reads its strength and the average unit weight,
 * builds the curve, and warns when c lies outside the criterion's range. It then either stores Es
 * from the node's own deflection or prints a 17-point curve.
 */
#include "soil/criteria/vuggy_limestone.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"
#include "soil/criteria/vuggy_limestone_curve.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Limits of c = qu/2 as the criterion tests them: 500 to 2500 psi, and in
// SI 6895 to 17237.5 kPa (the message quotes qu from 1000 to 2500 psi).
constexpr StrengthRange kStrengthRange{500.0,
                                       2500.0,
                                       6895.0,
                                       17237.5,
                                       kWarningVuggyStrength,
                                       kWarningVuggyStrength,
                                       kWarningVuggyStrength,
                                       kWarningVuggyStrength};

constexpr const char* kLine7 = "Line 7:  p-y curve depth in vuggy limestone, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for vuggy limestone rock";

void printHeader(Run& run, const PyLayerCall& call, const NodeDepths& d, double z, double b, double qu, double pm,
                 double ym) {
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    auto& r = run.report;
    // Every value is printed 12 wide with the given number of decimals.
    auto F = [](double v, int dec) { return edit::F(v, 12, dec); };
    r.blank(2);
    r.line("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    r.blank();
    r.line("Soil Layer Number             = " + edit::I(call.layer, 12));
    r.line("Depth below pile head         = " + F(d.x, 3) + " " + len);
    r.line("Depth below Ground Surface    = " + F(z, 3) + " " + len);
    r.line("Shaft Diameter                = " + F(b, 3) + " " + len);
    r.line("Uniaxial Compressive Strength = " + F(qu, 3) + " " + force + "/" + len + "**2");
    r.line("p-multiplier                  = " + F(pm, 5));
    r.line("y-multiplier                  = " + F(ym, 5));
    WriteNarrowCurveHeading(run);
}

}  // namespace

void Compute_PY_VuggyLimestone(Run& run, const PyLayerCall& call) {
    const auto& m = *run.model;
    const int layer = call.layer;
    for (int g = call.first; g <= call.last; ++g) {
        // Without a strength the curve has no second line (y2 = 0/0).
        if (g == call.first && !RequireRockProperty(run, layer, "vuggy limestone", "uniaxial compressive strength",
                                                    StrengthAtLayerEnd(m, layer, LayerEnd::Top).cohesion,
                                                    StrengthAtLayerEnd(m, layer, LayerEnd::Bottom).cohesion))
            return;
        const NodeDepths d = DepthsOfNode(run, call, g);
        // Depth below the ground surface, used by the curve and printed in the header.
        const double z = d.x - m.groundSurfaceDepth;
        const double pm = pMultiplierAt(m, d.s);
        const double ym = yMultiplierAt(m, d.s);
        const double b = pilePropertiesAt(m, d.s).width;
        const double qu = fn_c(run, d.x);
        // A failed look-up returns at once, leaving later nodes unset.
        if (run.failed()) return;
        const double gamma = averageUnitWeight(run, d.x);
        if (run.failed()) return;
        const VuggyLimestoneCurve k = MakeVuggyLimestoneCurve(qu, b, gamma, z);
        // The range warning is skipped at the depth of the layer's top.
        if (d.x > m.layers[layer].topDepth) WarnOutsideRange(run, k.c, kStrengthRange);
        if (call.pass == PyPass::Analysis) {
            // The node's own deflection: the criterion takes no soil movement.
            const double yr = std::fabs(run.nodes.y[g]) / ym;
            // Below kTinyDeflection the initial modulus Ei replaces the secant p/y.
            run.nodes.Es[g] = yr < kTinyDeflection ? k.Ei / ym : pm * k.p(yr) / (yr * ym);
            continue;
        }
        // The header prints 2c, the uniaxial strength, from the curve's c.
        printHeader(run, call, d, z, b, 2.0 * k.c, pm, ym);
        WritePlotLine7(run, d.s, 17, kLine7, g);
        // Builds 0, y1, fourteen even steps of (y2 - y1) / 15 past y1, and y2. With y1 = 0.1 and
        // y2 = 1.6 the steps are 0.1 apart.
        double ys[17] = {0.0, k.y1};
        for (int j = 1; j <= 14; ++j) ys[1 + j] = k.y1 + j * (k.y2 - k.y1) / 15.0;
        ys[16] = k.y2;
        // Printed deflections are scaled by ym and resistances by pm; the curve itself is
        // evaluated unscaled.
        for (int i = 1; i <= 17; ++i) WriteCurvePoint(run, i, ym * ys[i - 1], pm * k.p(ys[i - 1]), kLine8);
    }
}

}  // namespace drovi
