/*
 * Builds the loess p-y curve at each node of a layer and, depending on the pass, either prints the
 * curve or stores the secant modulus at the node's current deflection. Compute_PY_Loess checks the
 * cycle count once for the whole layer. For each node it gathers the depth, width, multipliers and
 * interpolated cone tip resistance, hands them to MakeLoessCurve and uses the curve's p and Ei.
 * printCurve only reads values that are already computed, so the report shows the same curve the
 * analysis uses.
 */
#include "soil/criteria/loess.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/criteria/loess_curve.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// A loess curve carries the Piedmont literal on plot Line 7, as the front end knows it.
constexpr const char* kLine7 = "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for Loess";
// These are multiples of the curve's yref. The last, 50 yref, lies where p = 50/51 pu, about 2 %
// below pu.
constexpr double kPrintedDeflections[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

// Reports the error and ends the run; the caller returns straight after, so no node of the layer
// is computed.
void inputError70(Run& run, int layer, double N) {
    WriteMessage(
        run, MessageTo::Report,
        {"", "", "**** Input Data Error No. 70 ****", "",
         "PROBLEM: Soil layer " + edit::I0(layer) +
             " is a loess and the input value for the number of cycles of loading = " + edit::F(N, 12, 1),
         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
         "loading. ",
         "SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.", ""});
    run.terminate(ErrorCode::Input(70));
}

void printCurve(Run& run, const PyLayerCall& call, int g, double s, double x, double z, double b, const LoessCurve& k,
                double pm, double ym) {
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force) + "/" + len;
    auto& r = run.report;
    r.blank(2);
    r.line("p-y Curve for Loess");
    r.blank();
    r.line(LabelAt56("Soil Layer Number") + edit::I(call.layer, 10));
    r.line(LabelAt56("Depth below pile head") + edit::F(x, 12, 3) + " " + len);
    r.line(LabelAt56("Depth below Ground Surface") + edit::F(z, 12, 3) + " " + len);
    r.line(LabelAt56("Shaft Diameter") + edit::F(b, 12, 3) + " " + len);
    // The adjusted label appears only where the depth factor is below 1, that is within two widths
    // of the ground surface.
    r.line(LabelAt56(LoessDepthFactor(z, b) < 1.0 ? "Depth Adj. Cone tip resistance" : "Cone tip resistance") +
           edit::F(k.qc, 12, 3) + " " + force + "**2");
    r.line(LabelAt56("Initial Modulus, Ei") + edit::F(k.Ei, 12, 3) + " " + force + "**2");
    r.line(LabelAt56("p_u0") + edit::F(k.pu0, 12, 3) + " " + force + "**2");
    r.line(LabelAt56("p_u") + edit::F(k.pu, 12, 3) + " " + force);
    r.line(LabelAt56("Number of Cycles of Loading") + edit::F(k.N, 12, 0) + " cycles");
    r.line(LabelAt56("p-multiplier") + edit::F(pm, 12, 5));
    r.line(LabelAt56("y-multiplier") + edit::F(ym, 12, 5));
    r.blank();
    WriteNarrowCurveHeading(run);
    WritePlotLine7(run, s, 17, kLine7, g);
    for (int i = 1; i <= 17; ++i) {
        // The deflections are points on the unscaled curve; the printed y and p carry the y- and
        // p-multipliers as the analysis applies them.
        const double y = kPrintedDeflections[i - 1] * k.yref;
        WriteCurvePoint(run, i, ym * y, pm * k.p(y), kLine8, 50, 0);
    }
}

}  // namespace

void Compute_PY_Loess(Run& run, const PyLayerCall& call) {
    const auto& m = *run.model;
    const double N = m.options.numberOfCycles;
    // Because of fabs, a large negative count fails too. Counts up to 10.1 (as a float) pass, and
    // the curve raises counts below 1 to 1.
    if (std::fabs(N) > kLoessMostCycles) return inputError70(run, call.layer, N);
    for (int g = call.first; g <= call.last; ++g) {
        const NodeDepths d = DepthsOfNode(run, call, g);
        const double z = d.x - m.groundSurfaceDepth;
        const double b = pilePropertiesAt(m, d.s).width;
        const double pm = pMultiplierAt(m, d.s);
        const double ym = yMultiplierAt(m, d.s);
        // qc is interpolated at the depth below the pile head, while the curve's depth reduction
        // uses z below the ground surface.
        const double qc = LayerInterpolation(m, call.layer, &StrengthPoint::coneTipResistance, d.x);
        const LoessCurve k = MakeLoessCurve(qc, z, b, N, m.options.unitSystem);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, d.s, d.x, z, b, k, pm, ym);
            continue;
        }
        // The deflection is taken relative to ysm and divided by the y-multiplier, so it is read
        // off the unscaled curve.
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / ym;
        // Below kTinyDeflection, Ei stands in for p/yr; this is the exact limit, since the curve's
        // slope at zero is Ei. Both branches apply pm and 1/ym alike.
        const double Es = yr < kTinyDeflection ? pm * k.Ei / ym : pm * (k.p(yr) / yr) / ym;
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
