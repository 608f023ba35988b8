/*
 * Applies the massive rock criterion to each node of a layer. It first checks the units and the
 * layer's strength and modulus. Then, for each node, it gathers depth, width, stiffness, unit
 * weight, strength and modulus, builds the curve with MakeMassiveRockCurve and records pu through
 * LayerResistance. On the report pass it prints the inputs, the derived rock mass parameters and
 * the curve points; otherwise it stores the secant modulus at the node's current deflection. A
 * lookup that ends the run stops the loop at once, leaving the later nodes untouched.
 */
#include "soil/criteria/massive_rock.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"
#include "soil/criteria/massive_rock_curve.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

// A depth of 0 below the ground surface, replaced: 0.0001 in, 0.00000254 m.
constexpr double kSurfaceUscs = f(0.0001f);
constexpr double kSurfaceSi = f(0.00000254f);
// 1 ft in the length unit, passed to the curve as the reference width in Ki.
constexpr double kFootUscs = 12.0;
constexpr double kFootSi = 0.3048;
constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

constexpr const char* kLine7 = "Line 7:  p-y curve depth in massive rock, no. p-y points on curve no. ";
constexpr const char* kLine8 = "): y, p, for Massive Rock";

void generalUnitsError(Run& run, int layer) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 79 ****", "",
         "Problem:  Layer " + edit::I0(layer) + " uses the criteria for massive rock, whose initial modulus",
         "          refers to a pile width of one foot, and general units give no length",
         "          unit to express it in.", "", "Solution: Select US customary or SI units for this analysis.", ""});
    // Ends the run; layerDataPresent then returns false, so Compute_PY_MassiveRock does nothing
    // more.
    run.terminate(ErrorCode::Input(kErrorMassiveRockGeneralUnits));
}

// The layer's strength and modulus at its top and bottom: the criterion
// has no default for either.
bool layerDataPresent(Run& run, int layer) {
    const auto& m = *run.model;
    if (m.options.unitSystem == UnitSystem::GENERAL) {
        generalUnitsError(run, layer);
        return false;
    }
    const auto& L = m.layers[layer];
    // The && chain stops at the first missing property, so the modulus is checked only once the
    // strength is present. The strength is read from the cohesion column.
    return RequireRockProperty(run, layer, "massive rock", "uniaxial compressive strength",
                               StrengthAtLayerEnd(m, layer, LayerEnd::Top).cohesion,
                               StrengthAtLayerEnd(m, layer, LayerEnd::Bottom).cohesion) &&
           RequireRockProperty(run, layer, "massive rock", "rock mass modulus", L.kTop, L.kBottom);
}

struct MassiveRockNode {
    NodeDepths d;
    // The multipliers default to 1; massiveRockAt sets every field before use.
    double z = 0.0, b = 0.0, qu = 0.0, gamma = 0.0, Em = 0.0, EI = 0.0, pm = 1.0, ym = 1.0;
    MassiveRockCurve curve;
};

// False when the run ended.
bool massiveRockAt(Run& run, const PyLayerCall& call, int g, MassiveRockNode& n) {
    const auto& m = *run.model;
    const bool uscs = m.options.unitSystem == UnitSystem::USCS;
    n.d = DepthsOfNode(run, call, g);
    const double x = n.d.x;
    n.z = x - m.groundSurfaceDepth;
    // Only an exact 0 is replaced, which keeps sigmaV above 0 for the envelope's tangent. Example
    // in SI units: z becomes 0.00000254 m.
    if (n.z == 0.0) n.z = uscs ? kSurfaceUscs : kSurfaceSi;
    const PileProperties pile = pilePropertiesAt(m, n.d.s);
    n.b = pile.width;
    n.EI = pile.stiffness;
    // Each lookup may end the run, so failure is checked before the next value is fetched.
    n.gamma = averageUnitWeight(run, x);
    if (run.failed()) return false;
    n.qu = fn_c(run, x);
    if (run.failed()) return false;
    n.Em = rockModulusAtDepth(run, call.layer, x);
    if (run.failed()) return false;
    n.pm = pMultiplierAt(m, n.d.s);
    n.ym = yMultiplierAt(m, n.d.s);
    // The node's own width and EI enter Ki. foot turns b into a ratio to 1 ft; for example, b = 24
    // in gives 2.
    n.curve = MakeMassiveRockCurve({n.b, n.qu, n.gamma, n.Em, n.EI, n.z, uscs ? kFootUscs : kFootSi});
    return true;
}

void printHeader(Run& run, const PyLayerCall& call, const MassiveRockNode& n) {
    const MassiveRockCurve& k = n.curve;
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    const std::string stress = force + "/" + len + "**2";
    auto line = [&run](const char* label, const std::string& value, const std::string& unit = "") {
        run.report.line(std::string(label) + value + (unit.empty() ? "" : " " + unit));
    };
    auto F = [](double v, int d) { return edit::F(v, 12, d); };
    auto E = [](double v) { return edit::ES(v, 12, 5); };
    run.report.blank(2);
    run.report.line("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    run.report.blank();
    line("Soil Layer Number             = ", edit::I(call.layer, 10));
    line("Depth below pile head         = ", F(n.d.x, 3), len);
    // Printed from x itself, so a node at the surface shows 0 rather than the replaced z.
    line("Depth below ground surface    = ", F(n.d.x - run.model->groundSurfaceDepth, 3), len);
    line("Pile Diameter                 = ", F(n.b, 3), len);
    line("Uniaxial compressive strength = ", F(n.qu, 3), stress);
    line("Avg. Eff. Unit Weight         = ", F(n.gamma, 5), force + "/" + len + "**3");
    // These are the fixed constants of the criterion, not values from the layer's input.
    line("m sub i                       = ", F(kMassiveRockMi, 3));
    line("Geological Strength Index GSI = ", F(kMassiveRockGsi, 3));
    line("Poisson's Ratio               = ", F(kMassiveRockPoisson, 3));
    line("Rock Mass Modulus Em          = ", E(n.Em), stress);
    line("Pile Bending Stiffness EI     = ", E(n.EI), force + "-" + len + "**2");
    line("Vertical Eff. Stress          = ", F(k.sigmaV, 3), stress);
    // The curve holds phi in radians; it is converted only for printing.
    line("Friction Angle of Rock Mass   = ", F(k.phi * kRadiansToDegrees, 3), "degrees");
    line("Cohesion of Rock Mass         = ", F(k.c, 3), stress);
    line("pu, Wedge                     = ", F(k.puWedge, 3), force + "/" + len);
    line("pu, Flow Around               = ", F(k.puFlow, 3), force + "/" + len);
    line("pu                            = ", F(k.pu, 3), force + "/" + len);
    line("Ki                            = ", E(k.Ki), stress);
    line("p-multiplier                  = ", F(n.pm, 5));
    line("y-multiplier                  = ", F(n.ym, 5));
    run.report.blank();
    run.report.line("        y, " + len + "            p, " + force + "/" + len);
    run.report.line("----------------    -----------------");
}

// The printed deflections in units of pu/Ki, where the hyperbola reaches
// half its asymptote; the last one reaches 95 % of it.
constexpr double kPrinted[17] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5,  0.75, 1.0, 1.5,
                                 2.0, 3.0, 4.0, 5.0, 7.5, 10.0, 15.0, 20.0};

void printCurve(Run& run, const PyLayerCall& call, int g, const MassiveRockNode& n) {
    printHeader(run, call, n);
    WritePlotLine7(run, n.d.s, 17, kLine7, g);
    // With yref = pu/Ki, p(0.5 yref) = pu/3, p(yref) = pu/2 and p(20 yref) = 20 pu/21.
    const double yref = n.curve.pu / n.curve.Ki;
    for (int i = 1; i <= 17; ++i) {
        const double y = kPrinted[i - 1] * yref;
        WriteCurvePoint(run, i, n.ym * y, n.pm * n.curve.p(y), kLine8);
    }
}

}  // namespace

void Compute_PY_MassiveRock(Run& run, const PyLayerCall& call) {
    // The data check runs only when the layer has nodes, so an empty layer raises no error.
    if (call.first <= call.last && !layerDataPresent(run, call.layer)) return;
    LayerResistance resistance(run, call);  // of pu
    for (int g = call.first; g <= call.last; ++g) {
        MassiveRockNode n;
        if (!massiveRockAt(run, call, g, n)) return;
        const MassiveRockCurve& k = n.curve;
        // pu is recorded on both passes, before the report pass skips the modulus.
        resistance.atNode(g, k.pu, n.d.s);
        if (call.pass == PyPass::CurveReport) {
            printCurve(run, call, g, n);
            continue;
        }
        // At zero deflection the curve's initial slope Ki (b Ki would be a
        // force per length, not a modulus).
        const double yr = std::fabs(run.nodes.y[g] - run.nodes.ysm[g]) / n.ym;
        // Above the threshold, Es is p/yr of the unscaled curve with pm and 1/ym applied; the
        // zero-deflection branch applies 1/ym but not pm.
        const double Es = yr < kTinyDeflection ? k.Ki / n.ym : n.pm * k.p(yr) / (yr * n.ym);
        StoreSecantModulus(run, g, Es);
    }
}

}  // namespace drovi
