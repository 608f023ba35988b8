/*
 * Builds a Piedmont residual soil curve at each node of a layer from an initial modulus derived
 * from one field test, then prints it on the report pass or stores the secant modulus otherwise.
 * Compute_PY_Piedmont reads the test code once per layer. fieldTestValue interpolates that test's
 * column at each node's depth below the pile head, and PiedmontInitialModulus and
 * MakePiedmontCurve turn the value into the curve.
 */
#include "soil/criteria/piedmont.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/piedmont_curve.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr const char* kLine7 = "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for Piedmont residual soil";
// Deflections below this use the initial slope instead of p/yr, which would divide by zero at yr =
// 0.
constexpr double kZeroDeflection = static_cast<double>(1e-14f);

// The field-test value at x of the column the layer's test code selects.
double fieldTestValue(const AnalysisModel& m, int layer, int test, double x) {
    switch (static_cast<PiedmontTest>(test)) {
        case PiedmontTest::Spt:
            return LayerInterpolation(m, layer, &StrengthPoint::blowCountN60, x);
        case PiedmontTest::Cpt:
            return LayerInterpolation(m, layer, &StrengthPoint::coneTipResistance, x);
        case PiedmontTest::Dmt:
            return LayerInterpolation(m, layer, &StrengthPoint::dilatometerModulus, x);
        case PiedmontTest::Pmt:
            return LayerInterpolation(m, layer, &StrengthPoint::pressuremeterModulus, x);
    }
    // Reached only for a code outside the four tests, and the value is then 0.
    return 0.0;
}

void printCurve(Run& run, const PyLayerCall& call, int g, double s, double x, const PiedmontCurve& k, double pm,
                double ym) {
    const auto& m = *run.model;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force) + "/" + len;
    auto& r = run.report;
    r.blank(2);
    r.line("p-y Curve for Piedmont Residual Soil Criteria");
    r.blank();
    r.line(LabelAt56("Soil Layer Number") + edit::I(call.layer, 10));
    r.line(LabelAt56("Depth below pile head") + edit::F(x, 12, 3) + " " + len);
    r.line(LabelAt56("Depth below Ground Surface") + edit::F(x - m.groundSurfaceDepth, 12, 3) + " " + len);
    r.line(LabelAt56("Shaft Diameter") + edit::F(k.b, 12, 3) + " " + len);
    r.line(LabelAt56("Initial Modulus from Field Tests") + edit::F(k.Ei, 12, 3) + " " + force + "**2");
    r.line(LabelAt56("p-multiplier") + edit::F(pm, 12, 5));
    r.line(LabelAt56("y-multiplier") + edit::F(ym, 12, 5));
    r.blank();
    WriteNarrowCurveHeading(run);
    WritePlotLine7(run, s, 17, kLine7, g);
    for (int i = 1; i <= 17; ++i) {
        // Example with yw = 1.5: point 2 is 0.1, point 15 is 1.4, point 16 is 1.5, and point 17
        // adds the width b.
        const double y = i == 1 ? 0.0 : i <= 15 ? (i - 1) * k.yw / 15.0 : i == 16 ? k.yw : k.b + k.yw;
        WriteCurvePoint(run, i, ym * y, pm * k.p(y), kLine8, 50, 0);
    }
}

}  // namespace

void Compute_PY_Piedmont(Run& run, const PyLayerCall& call) {
    const auto& m = *run.model;
    // The code from the strength point at index 2 layer - 1 applies to every node of the layer.
    const int test = m.strengthPoints[2 * call.layer - 1].fieldTest;
    for (int g = call.first; g <= call.last; ++g) {
        const NodeDepths d = DepthsOfNode(run, call, g);
        // Ei varies from node to node with the interpolated test value; the width enters only in
        // the curve.
        const double Ei = PiedmontInitialModulus(test, fieldTestValue(m, call.layer, test, d.x), m.options.unitSystem);
        const double pm = pMultiplierAt(m, d.s);
        const double ym = yMultiplierAt(m, d.s);
        const PiedmontCurve k = MakePiedmontCurve(Ei, pilePropertiesAt(m, d.s).width, m.options.unitSystem);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, d.s, d.x, k, pm, ym);
            continue;
        }
        // The deflection is taken relative to ysm and divided by the y-multiplier, so it is read
        // off the unscaled curve.
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / ym;
        // At zero deflection the initial slope without the p-multiplier, as
        // published.
        const double Es = yr < kZeroDeflection ? k.initialModulus() / ym : pm * k.p(yr) / (yr * ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
