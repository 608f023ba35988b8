// Stiff clay with free water (Reese, Cox and Koop 1975): the law against
// the independent oracle tests/oracles/soil_stiff_rock/stiff_clay_curves.py,
// the defaults of both stiff clay families, and the layer routine.
#include "soil/criteria/stiff_clay_free_water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/cells.h"
#include "base/edit_format.h"
#include "soil/criteria/criteria_fixtures.h"
#include "soil/criteria/stiff_clay_defaults.h"
#include "soil/criteria/stiff_clay_free_water_curve.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

// Widens a float literal to double, so a constant written as 0.055f carries the value rounded to
// single precision; the expected step sizes below are built from these widened values.
constexpr double f(float v) { return static_cast<double>(v); }

// The oracle's base case: b = 24 in, c = 15 psi, ca = 12 psi,
// gamma' = 62.5 pcf, eps50 = 0.005, at z = 12 in, where pct = pcd
// (97.16 in) and at 360 in; k = 1000 pci static, 400 pci cyclic.
struct FreeWaterCase {
    // Selects the cyclic or the static branch of the curve, and with it the k of the row (400 or
    // 1000 pci).
    bool cyclic;
    // pc is the capacity the curve uses; at 12 in it equals pct, and at 360 in it stays at 3960,
    // the value pct reaches at 97.16 in. pr is the residual that the curve settles to beyond its
    // last boundary.
    double z, k, pct, pc, pr, As, Ac;
    // Indexed the same way as the ys that printedDeflections fills, so p[i] is the oracle's p at
    // ys[i].
    double p[17];  // at the 17 printed deflections
    // In these rows es[0] equals k times z; for example, the cyclic row at 97.16 in gives 400 ×
    // 97.163 = 38865.2, and the cyclic row at 360 in gives 144000.
    double es[9];  // secant p/y at kEsDeflections (kx at 0)
};

// From tests/oracles/soil_stiff_rock/stiff_clay_curves.py (cases "BW ...").
const FreeWaterCase kFreeWaterCases[] = {
    {false,
     12.0,
     1000.0,
     993.9366556803386,
     993.9366556803386,
     54.49266960403597,
     0.3636492950026877,
     0.2593748739454895,
     {0.0, 211.91177482724123, 299.68850598723793, 344.0575221517721, 369.15703388828, 383.10146682913694,
      389.05609981115316, 388.81709505741736, 383.5414696388058, 374.0336810369285, 360.88335944583247,
      344.5399072628405, 325.35638282274726, 235.2148516617781, 144.85376063290704, 54.492669604035996,
      54.49266960403594},
     {12000.0, 12000.0, 12000.0, 12000.0, 6317.337047859963, 3783.9736850474183, 1019.3832559463431, 54.49266960403594,
      18.16422320134531}},
    {false,
     97.16304958677586,
     1000.0,
     3960.0,
     3960.0,
     347.2258112386408,
     0.6000000238418579,
     0.30000001192092896,
     {0.0, 1084.4906854071223, 1533.701435570046, 1786.8193483354032, 1951.1813719944166, 2063.441912328682,
      2138.430193560397, 2184.6201540008415, 2207.480115736514, 2210.811538452227, 2197.397818260257,
      2169.3572435147485, 2128.3511209945973, 1535.2258584455194, 941.2258348420803, 347.2258112386405,
      347.22581123864074},
     {97163.04958677586, 97163.04958677586, 97163.04958677586, 57157.67664977296, 25561.69008496895, 17405.97748231576,
      7368.687512485478, 957.7259174541177, 115.74193707954691}},
    {false,
     360.0,
     1000.0,
     13114.099670410156,
     3960.0,
     347.2258112386408,
     0.6000000238418579,
     0.30000001192092896,
     {0.0, 1084.4906854071223, 1533.701435570046, 1786.8193483354032, 1951.1813719944166, 2063.441912328682,
      2138.430193560397, 2184.6201540008415, 2207.480115736514, 2210.811538452227, 2197.397818260257,
      2169.3572435147485, 2128.3511209945973, 1535.2258584455194, 941.2258348420803, 347.2258112386405,
      347.22581123864074},
     {360000.0, 360000.0, 180748.4439767048, 57157.67664977296, 25561.69008496895, 17405.97748231576, 7368.687512485478,
      957.7259174541177, 115.74193707954691}},
    {true,
     12.0,
     400.0,
     993.9366556803386,
     993.9366556803386,
     90.14682351453813,
     0.3636492950026877,
     0.2593748739454895,
     {0.0, 42.93970775512475, 85.8794155102495, 128.81912326537426, 171.758831020499, 214.69853877562377,
      241.26417846163827, 251.80075813897656, 256.74128095718396, 257.8021947768893, 256.7412796924754,
      251.80075456184053, 241.2641718900197, 190.91751089422183, 140.53216717852746, 90.14682487610392,
      90.14682487610392},
     {4800.0, 4800.0, 4800.0, 4800.0, 4700.174275942115, 2503.7103299542755, 352.2310954325476, 90.14682487610392,
      30.048941625367974}},
    {true,
     97.16304958677586,
     400.0,
     3960.0,
     3960.0,
     118.324824981881,
     0.6000000238418579,
     0.30000001192092896,
     {0.0, 303.01659900203435, 554.1956088307537, 756.8898496219103, 914.7028535768568, 1031.5556094970239,
      1111.7898187399346, 1160.344320632015, 1183.111160713949, 1188.0000472068787, 1183.1111548859387,
      1160.3443041479125, 1111.7897884567046, 780.7536425239566, 449.53923358297425, 118.3248339323053,
      118.3248339323053},
     {38865.21983471034, 22356.46241291032, 22231.653960602274, 21111.421936153172, 16463.334304471984,
      11519.004689148873, 2557.632186750411, 118.3248339323053, 39.44161131076843}},
    {true,
     360.0,
     400.0,
     13114.099670410156,
     3960.0,
     118.324824981881,
     0.6000000238418579,
     0.30000001192092896,
     {0.0, 303.01659900203435, 554.1956088307537, 756.8898496219103, 914.7028535768568, 1031.5556094970239,
      1111.7898187399346, 1160.344320632015, 1183.111160713949, 1188.0000472068787, 1183.1111548859387,
      1160.3443041479125, 1111.7897884567046, 780.7536425239566, 449.53923358297425, 118.3248339323053,
      118.3248339323053},
     {144000.0, 22356.46241291032, 22231.653960602274, 21111.421936153172, 16463.334304471984, 11519.004689148873,
      2557.632186750411, 118.3248339323053, 39.44161131076843}},
};
// The leading 0 pairs with es[0] only; secant checks start at index 1 so that nothing is divided
// by zero.
const double kEsDeflections[9] = {0.0, 1e-5, 0.001, 0.01, 0.05, 0.1, 0.3, 1.0, 3.0};

// Builds the oracle's base case at depth z; only the branch and k vary between calls.
StiffClayFreeWaterCurve baseCurve(bool cyclic, double z, double k) {
    // 62.5 / 1728 turns 62.5 pcf into lb/in³ (1728 in³ per ft³), and the c of 15 psi and ca of 12
    // psi are fixed here.
    return MakeStiffClayFreeWaterCurve({24.0, 15.0, 12.0, 62.5 / 1728.0, 0.005, k, z, 1.0, cyclic});
}

// The printed deflections as the criterion lists them.
void printedDeflections(const StiffClayFreeWaterCurve& k, double (&ys)[17]) {
    // The first printed point is always the origin.
    ys[0] = 0.0;
    // For the static case at 360 in, As = 0.6 and y50 = 0.12 in, so the step is 0.036 in and point
    // 13 falls at 12 × 0.036 = 0.432 in = 6 As y50, on the known step.
    const double step = k.cyclic ? 0.05 * k.yp : 0.5 * k.As * k.y50;
    // Twelve equal steps; in the cyclic case they end at 12 × 0.05 = 0.6 yp, which is the cyclic
    // step boundary checked below.
    for (int i = 1; i <= 12; ++i) ys[i] = i * step;
    const double staticTail[4] = {10, 14, 18, 200}, cyclicTail[4] = {1.0, 1.4, 1.8, 20.0};
    // The four tail points lie past the twelfth step, and the last one (200 As y50 or 20 yp) sits
    // deep on the residual, which is why the oracle's last two values agree.
    for (int i = 0; i < 4; ++i) ys[13 + i] = k.cyclic ? cyclicTail[i] * k.yp : staticTail[i] * k.As * k.y50;
}

// Checks the curve's derived quantities and its p at the printed deflections and at fixed secant
// deflections, for the two families at three depths each.
TEST(StiffClayFreeWaterCurve, MatchesTheOracle) {
    for (const auto& c : kFreeWaterCases) {
        const StiffClayFreeWaterCurve k = baseCurve(c.cyclic, c.z, c.k);
        SCOPED_TRACE(std::string(c.cyclic ? "cyclic" : "static") + " z = " + std::to_string(c.z));
        // Tolerances are relative to the quantity's own size, so they scale from the 994 lb/in
        // capacity at 12 in to the 13114 lb/in pct at 360 in.
        EXPECT_NEAR(k.pct, c.pct, 1e-12 * c.pct);
        EXPECT_NEAR(k.pc, c.pc, 1e-12 * c.pc);
        // pr is compared on the scale of pc, because pr is small and a tolerance taken relative to
        // pr alone would be tighter than the rest of the curve.
        EXPECT_NEAR(k.pr, c.pr, 1e-12 * c.pc);
        // As and Ac are dimensionless factors near 0.3 to 0.6, so an absolute tolerance is used.
        EXPECT_NEAR(k.As, c.As, 1e-15);
        EXPECT_NEAR(k.Ac, c.Ac, 1e-15);
        double ys[17];
        printedDeflections(k, ys);
        for (int i = 0; i < 17; ++i) {
            // Static point 13 lies on 6 As y50, where the published fit steps
            // by (0.41122 - 0.411) pc: rounding picks the branch.
            const double tol = !c.cyclic && i == 12 ? 3e-4 * c.pc : 1e-12 * c.pc;
            // The point label is 1-based, so it reads like the printed curve.
            EXPECT_NEAR(k.p(ys[i]), c.p[i], tol) << "point " << i + 1;
        }
        // Secant p/y at each nonzero deflection, tying the curve to the Es the layer routine would
        // store.
        for (int i = 1; i < 9; ++i)
            EXPECT_NEAR(k.p(kEsDeflections[i]) / kEsDeflections[i], c.es[i], 1e-12 * c.es[i]) << kEsDeflections[i];
        // Exact equality, because kx is a product the oracle reproduces bit for bit.
        EXPECT_DOUBLE_EQ(k.kx, c.es[0]);  // the modulus at zero deflection
    }
}

// Every branch meets the next, except at the two known steps of the
// published fits, whose size the fits give.
TEST(StiffClayFreeWaterCurve, BranchesMeetExceptAtTheKnownSteps) {
    // Depths on both sides of the 97.16 in depth where pct and pcd meet, so both capacity forms
    // are covered.
    for (double z : {6.0, 24.0, 60.0, 150.0, 500.0}) {
        // A k of 1e12 makes the initial line steep enough that it never crosses the curve near a
        // boundary, so each jump reflects only the fitted branches.
        const StiffClayFreeWaterCurve s = baseCurve(false, z, 1e12);  // no cap near the boundaries
        const StiffClayFreeWaterCurve c = baseCurve(true, z, 1e12);
        // The difference in p across a boundary, sampled 1e-13 relative on either side; a
        // continuous branch gives about zero.
        auto jump = [](const StiffClayFreeWaterCurve& k, double y) {
            return k.p(y * (1 + 1e-13)) - k.p(y * (1 - 1e-13));
        };
        const double A = s.As, y50 = s.y50;
        EXPECT_NEAR(jump(s, A * y50), 0.0, 1e-9 * s.pc) << z;
        // At 6 As y50 the jump is the published fit's own discontinuity, pc (0.055 × 5^1.25 −
        // 0.411), formed from the same single-precision constants.
        EXPECT_NEAR(jump(s, 6 * A * y50), s.pc * (f(0.055f) * std::pow(5.0, 1.25) - f(0.411f)), 1e-9 * s.pc) << z;
        EXPECT_NEAR(jump(s, 18 * A * y50), 0.0, 1e-9 * s.pc) << z;
        const double a = std::fabs((f(0.6f) - f(0.45f)) / f(0.45f));
        // At 0.6 yp the cyclic fit steps by Ac pc times the gap between 0.936 and the curved
        // branch's value there, with a = |0.6 − 0.45| / 0.45.
        EXPECT_NEAR(jump(c, f(0.6f) * c.yp), c.Ac * c.pc * (f(0.936f) - (1 - std::sqrt(a) * a * a)), 1e-9 * c.pc) << z;
        // A looser tolerance here because the branches meet only to single precision.
        EXPECT_NEAR(jump(c, f(1.8f) * c.yp), 0.0, 1e-6 * c.pc) << z;
        // The residuals beyond the last boundary are pr.
        EXPECT_NEAR(s.p(100 * A * y50), s.pr, 1e-12 * s.pc);
        EXPECT_NEAR(c.p(10 * c.yp), c.pr, 1e-6 * c.pc);  // 0.102 * 4.1 against 0.4182, single precision
    }
}

// The same physical case in US customary units and in SI.
TEST(StiffClayFreeWaterCurve, SameInUsCustomaryAndSi) {
    // Inch to metre, pound-force to kilonewton via the kilogram and standard gravity, then kPa and
    // kN/m³ as kN over m² and m³.
    const double m = 0.0254, kN = 0.45359237 * 9.80665 / 1000.0, kPa = kN / (m * m), kNm3 = kN / (m * m * m);
    for (bool cyclic : {false, true}) {
        // The same k values as the oracle's base case for each branch.
        const double k = cyclic ? 400.0 : 1000.0;
        const StiffClayFreeWaterCurve u =
            MakeStiffClayFreeWaterCurve({24.0, 15.0, 12.0, 62.5 / 1728.0, 0.005, k, 60.0, 1.0, cyclic});
        const StiffClayFreeWaterCurve s = MakeStiffClayFreeWaterCurve(
            {24.0 * m, 15.0 * kPa, 12.0 * kPa, 62.5 / 1728.0 * kNm3, 0.005, k * kNm3, 60.0 * m, 1.0, cyclic});
        double yu[17], ysi[17];
        printedDeflections(u, yu);
        printedDeflections(s, ysi);
        // The loop starts at 1, because ys[0] is zero and a relative tolerance on it would be
        // zero.
        for (int i = 1; i < 17; ++i) {
            // Every printed deflection scales by exactly the metres per inch.
            EXPECT_NEAR(ysi[i], yu[i] * m, 1e-12 * ysi[i]);
            // On the known step, tiny rounding can choose the other branch, so this point is not
            // compared.
            if (!cyclic && i == 12) continue;  // on the known step
            // p in lb/in becomes kN/m by multiplying by kN and dividing by m.
            EXPECT_NEAR(s.p(ysi[i]), u.p(yu[i]) * kN / m, 1e-12 * s.pc) << i;
        }
    }
}

// From tests/oracles/soil_stiff_rock/stiff_clay_curves.py (show_defaults):
// c just below and at every class limit; family true = with free water.
struct DefaultCase {
    // true selects the free-water family; false selects the family without free water.
    bool freeWater;
    const char* units;
    // The expected defaults for the class that c falls into: eps50 and k for static and cyclic
    // loading.
    double c, eps50, kStatic, kCyclic;
};
// Rows come in pairs: the first c lies one step below a limit, and the next lies on it; for
// example, at 6.94444465637207 psi the free-water eps50 drops from 0.011 to 0.007 and the static k
// rises from 250 to 500.
const DefaultCase kDefaults[] = {
    {true, "USCS", 6.944444656372069, 0.010999999940395355, 250.0, 100.0},
    {true, "USCS", 6.94444465637207, 0.007000000216066837, 500.0, 200.0},
    {true, "USCS", 13.888889312744139, 0.007000000216066837, 500.0, 200.0},
    {true, "USCS", 13.88888931274414, 0.004999999888241291, 1000.0, 400.0},
    {true, "USCS", 27.777778625488278, 0.004999999888241291, 1000.0, 400.0},
    {true, "USCS", 27.77777862548828, 0.004000000189989805, 2000.0, 800.0},
    {true, "SI", 47.88026046752929, 0.010999999940395355, 67861.796875, 27144.7109375},
    {true, "SI", 47.8802604675293, 0.007000000216066837, 135723.59375, 54289.3984375},
    {true, "SI", 95.76052093505858, 0.007000000216066837, 135723.59375, 54289.3984375},
    {true, "SI", 95.7605209350586, 0.004999999888241291, 271447.1875, 108578.8984375},
    {true, "SI", 191.52104187011716, 0.004999999888241291, 271447.1875, 108578.8984375},
    {true, "SI", 191.5210418701172, 0.004000000189989805, 542894.375, 217157.703125},
    {false, "USCS", 6.940000057220458, 0.010999999940395355, 250.0, 100.0},
    {false, "USCS", 6.940000057220459, 0.007000000216066837, 500.0, 200.0},
    {false, "USCS", 13.880000114440916, 0.007000000216066837, 500.0, 200.0},
    {false, "USCS", 13.880000114440918, 0.004999999888241291, 1000.0, 400.0},
    {false, "USCS", 27.780000686645504, 0.004999999888241291, 1000.0, 400.0},
    {false, "USCS", 27.780000686645508, 0.004000000189989805, 2000.0, 800.0},
    {false, "SI", 47.89270019531249, 0.010999999940395355, 67861.796875, 27144.7109375},
    {false, "SI", 47.8927001953125, 0.007000000216066837, 135723.59375, 54289.3984375},
    {false, "SI", 95.78540039062499, 0.007000000216066837, 135723.59375, 54289.3984375},
    {false, "SI", 95.785400390625, 0.004999999888241291, 271447.1875, 108578.8984375},
    {false, "SI", 191.57080078124997, 0.004999999888241291, 271447.1875, 108578.8984375},
    {false, "SI", 191.57080078125, 0.004000000189989805, 542894.375, 217157.703125},
};

// The class index from StiffClayStrengthClass is the only link to the default tables, so each row
// checks the class and the three defaults together.
TEST(StiffClayDefaults, ClassLimitsOfBothFamilies) {
    for (const auto& d : kDefaults) {
        const UnitSystem units = std::string(d.units) == "SI" ? UnitSystem::SI : UnitSystem::USCS;
        const StiffClayFamily family = d.freeWater ? StiffClayFamily::FreeWater : StiffClayFamily::NoFreeWater;
        // The class depends on the unit system, because the SI limits are separate numbers rather
        // than a conversion done at run time.
        const int k = StiffClayStrengthClass(d.c, units, family);
        EXPECT_EQ(DefaultStiffClayE50(k), d.eps50) << d.c;
        // false asks for the static k, and true for the cyclic k.
        EXPECT_EQ(DefaultStiffClayK(k, units, false), d.kStatic) << d.c;
        EXPECT_EQ(DefaultStiffClayK(k, units, true), d.kCyclic) << d.c;
    }
    // Strength below the lowest limit still falls in class 1.
    EXPECT_EQ(StiffClayStrengthClass(2.0, UnitSystem::USCS, StiffClayFamily::FreeWater), 1);
    // Strength above the highest limit stays in class 4.
    EXPECT_EQ(StiffClayStrengthClass(100.0, UnitSystem::USCS, StiffClayFamily::NoFreeWater), 4);
    // General units map to class 0, which has no defaults.
    EXPECT_EQ(StiffClayStrengthClass(10.0, UnitSystem::GENERAL, StiffClayFamily::FreeWater), 0);
    // 1000 psf exactly (6.9444444 psi) lies below the free-water limit
    // (6.9444447 in single precision) but above the other family's 6.94.
    EXPECT_EQ(StiffClayStrengthClass(1000.0 / 144.0, UnitSystem::USCS, StiffClayFamily::FreeWater), 1);
    EXPECT_EQ(StiffClayStrengthClass(1000.0 / 144.0, UnitSystem::USCS, StiffClayFamily::NoFreeWater), 2);
}

// A 600 in pile, 24 in wide, in one stiff clay layer from 0 to 700 in whose
// strength rises linearly from c0 to c1; 50 increments of 12 in.
class FreeWaterLayer : public ::testing::Test {
protected:
    // Holds the model and the run state that build, analyse and printAt share; build must come
    // first.
    TestRun t;
    // Effective unit weight of 62.5 pcf in lb/in³, used at the top and the bottom of the layer.
    const double gamma = 62.5 / 1728.0;
    void build(double c0, double c1, double e50, double kTop, double kBottom, bool cyclic = false,
               UnitSystem units = UnitSystem::USCS) {
        // Labels are remade from the unit system, so printed units follow any change of units made
        // in build.
        t.model().options.unitSystem = units;
        t.run.labels = MakeUnitLabels(static_cast<int>(units));
        t.model().options.cyclic = cyclic;
        t.pile(600.0, 24.0);
        t.layer(SoilModel::StiffClayWithFreeWater, 0.0, 700.0, Strength(c0, e50), Strength(c1, e50), gamma, gamma);
        // Setting these to 0 asks the routine for the default k of the strength class.
        t.model().layers[1].kTop = kTop;
        t.model().layers[1].kBottom = kBottom;
        // 50 increments over 600 in place nodes 1 to 51 at depths 12 (g − 1) in, so node 11 is at
        // 120 in and node 41 at 480 in.
        t.discretize(50);
    }
    void analyse(double y) {
        // Every node gets the same deflection, so each node's Es is the secant of its own curve at
        // y.
        for (int k = 1; k <= t.run.nodes.count; ++k) t.run.nodes.y[k] = y;
        // Covers the whole node range of layer 1 with the analysis pass, which writes Es and
        // layerResistance.
        Compute_PY_StiffClayFreeWater(t.run, PyLayerCall{1, 1, t.run.nodes.count, PyPass::Analysis});
    }
    // Asks for one printed curve at the given depth; the report pass writes the report and plot
    // text instead of node moduli.
    void printAt(double depth) {
        t.model().pyOutputDepthCount = 1;
        t.model().pyOutputDepths[1] = depth;
        Compute_PY_StiffClayFreeWater(t.run, PyLayerCall{1, 1, 1, PyPass::CurveReport});
    }
};

// Es at a node is the secant of the curve built from the strength at the
// node and its average above it, over the vertical depth; the layer's
// resistance is the trapezoidal sum of pr.
TEST_F(FreeWaterLayer, SecantModuliAndLayerResistance) {
    // c rises from 10 to 24 psi and k from 500 to 1000 pci over the 700 in layer.
    build(10.0, 24.0, 0.005, 500.0, 1000.0);
    analyse(0.05);
    ASSERT_FALSE(t.run.failed());
    auto curveAt = [&](double x) {
        // ca is the mean of the linear c from the surface to x, 10 + 7x/700; at 120 in that is
        // 11.2 psi, against c = 12.4 psi.
        const double c = 10.0 + 14.0 * x / 700.0, ca = 10.0 + 7.0 * x / 700.0, k = 500.0 + 500.0 * x / 700.0;
        return MakeStiffClayFreeWaterCurve({24.0, c, ca, gamma, 0.005, k, x, 1.0, false});
    };
    for (int g : {2, 6, 11, 30, 51}) {
        const double x = t.run.nodes.Z[g];
        EXPECT_NEAR(t.run.nodes.Es[g], curveAt(x).p(0.05) / 0.05, 1e-9 * t.run.nodes.Es[g]) << g;
    }
    double expected = 0.0;
    // Trapezoids over each 12 in segment between nodes g−1 and g, at depths 12 (g − 2) and 12 (g −
    // 1); (pr_a + pr_b) × 6 equals their mean times 12.
    for (int g = 2; g <= 51; ++g) expected += (curveAt(12.0 * (g - 2)).pr + curveAt(12.0 * (g - 1)).pr) * 6.0;
    // The last node is at 600 in, and the layer runs on to 700 in, so 100 in of constant pr is
    // added.
    expected += curveAt(600.0).pr * 100.0;  // from the last node to the layer's bottom
    EXPECT_NEAR(t.run.soil.layerResistance[1], expected, 1e-9 * expected);
    // At zero deflection the initial slope kx, without the multipliers.
    t.model().pyModifierCount = 2;
    // Each modifier row is a depth with its p-multiplier 0.5 and y-multiplier 2.0, giving the same
    // multipliers at 0 and 700 in.
    t.model().pyModifiers[1] = {0.0, 0.5, 2.0};
    t.model().pyModifiers[2] = {700.0, 0.5, 2.0};
    t.discretize(50);  // new nodes for the changed model, as every load case lays its own
    analyse(0.0);
    // At zero deflection Es is k z alone: 120 × (500 + 500 × 120/700) ≈ 70286, with no multiplier
    // applied.
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[11], 120.0 * (500.0 + 500.0 * 120.0 / 700.0));
    analyse(0.1);  // the scaled curve: points (2 y, p/2)
    // At y = 0.1 the scaled curve reads the base curve at 0.1/2 = 0.05 and halves p, so Es = 0.5
    // p(0.05) / 0.1.
    EXPECT_NEAR(t.run.nodes.Es[11], 0.5 * curveAt(120.0).p(0.05) / 0.1, 1e-9 * t.run.nodes.Es[11]);
}

// On a battered pile the average strength of layer 1 is taken over the
// vertical depth of the node, not its distance along the pile.
TEST_F(FreeWaterLayer, AverageStrengthOverTheVerticalDepthOfABatteredPile) {
    // A 20° batter in radians, so node depth and distance along the pile differ.
    t.model().pileBatter = 20.0 * 3.141592653589793 / 180.0;
    build(10.0, 80.0, 0.005, 1000.0, 1000.0);
    analyse(0.05);
    ASSERT_FALSE(t.run.failed());
    // At a shallow node pct is the smaller capacity, and pct depends on ca, so the choice of depth
    // for the average shows in Es.
    const int g = 4;  // shallow: pct governs
    const double x = t.run.nodes.Z[g], s = t.run.nodes.X[g];
    // The vertical depth Z is the distance X along the pile times cos(batter).
    ASSERT_NEAR(x, s * std::cos(t.model().pileBatter), 1e-9);
    auto Es = [&](double caDepth) {
        const StiffClayFreeWaterCurve k = MakeStiffClayFreeWaterCurve(
            {24.0, 10.0 + 70.0 * x / 700.0, 10.0 + 35.0 * caDepth / 700.0, gamma, 0.005, 1000.0, x, 1.0, false});
        return k.p(0.05) / 0.05;
    };
    EXPECT_NEAR(t.run.nodes.Es[g], Es(x), 1e-9 * Es(x));
    // Averaging up to the distance along the pile would move Es by more than 0.1 %, so the test
    // can tell the two depths apart.
    EXPECT_GT(std::fabs(Es(s) / Es(x) - 1.0), 1e-3);  // the distance would show
}

TEST_F(FreeWaterLayer, DefaultsOfKAndEps50) {
    // c = 10 psi: class 2, k = 500 pci static, 200 cyclic.
    build(10.0, 10.0, 0.005, 0.0, 0.0);
    analyse(0.0);
    // At zero deflection Es is k z, with node 11 at 120 in.
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[11], 500.0 * 120.0);
    t.model().options.cyclic = true;
    // Only the cyclic option changed, so the new Es shows the cyclic default of 200 pci.
    analyse(0.0);
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[11], 200.0 * 120.0);
    // kBottom 0 with kTop given: k constant over the layer.
    t.model().layers[1].kTop = 800.0;
    analyse(0.0);
    // With kTop = 800 and kBottom still 0, k is 800 at node 11 (120 in) and also at node 41 (480
    // in), so it does not vary over the layer.
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[11], 800.0 * 120.0);
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[41], 800.0 * 480.0);
}

TEST_F(FreeWaterLayer, DefaultEps50OnThePrintedCurve) {
    // c = 5 psi is class 1, and eps50 = 0 asks for its default.
    build(5.0, 5.0, 0.0, 1000.0, 1000.0);
    printAt(120.0);
    ASSERT_FALSE(t.run.failed());
    // The printed header shows the default 0.011 taken for class 1.
    EXPECT_NE(t.report().find("Epsilon50                   =      0.01100\n"), std::string::npos) << t.report();
}

// General units have no default eps50: y50 would be 0 and the modulus
// not a number, so the run stops as with any not-a-number modulus; and no
// default k: runtime error 13.
TEST_F(FreeWaterLayer, GeneralUnitsWithoutEps50OrK) {
    // General units with eps50 = 0, while k is given.
    build(10.0, 10.0, 0.0, 1000.0, 1000.0, false, UnitSystem::GENERAL);
    analyse(0.1);
    // Status 99 is the stop for a not-a-number modulus, reported against node 1.
    EXPECT_EQ(t.run.status.value(), 99);
    EXPECT_NE(t.report().find("The computed value of soil modulus is not-a-number for node 1\n"), std::string::npos);
    // A second run in general units, with eps50 given but kTop and kBottom never set.
    TestRun other(UnitSystem::GENERAL);
    other.pile(600.0, 24.0);
    other.layer(SoilModel::StiffClayWithFreeWater, 0.0, 700.0, Strength(10.0, 0.005), Strength(10.0, 0.005), gamma,
                gamma);
    other.discretize(50);
    Compute_PY_StiffClayFreeWater(other.run, PyLayerCall{1, 1, other.run.nodes.count, PyPass::Analysis});
    // Status 213 corresponds to the runtime error 13 named in the comment above the test.
    EXPECT_EQ(other.run.status.value(), 213);
    EXPECT_NE(other.report().find("default values of k for a layer classified as stiff clay"), std::string::npos);
}

TEST_F(FreeWaterLayer, ZeroStrengthIsInputError14) {
    // c = 0 at the top and the bottom of the layer.
    build(0.0, 0.0, 0.005, 1000.0, 1000.0);
    analyse(0.1);
    // Status 114 corresponds to input error 14.
    EXPECT_EQ(t.run.status.value(), 114);
    const std::string expected =
        "**** Input Data Error No. 14 ****\n\nAn error was detected in the input data used to compute p-y curves in \n"
        "stiff clay with free water.\n\nProblem:  Zero was input for the cohesion of a stiff clay. \n\n"
        "Solution:  Check and compare the values of shear strength and revise the \n"
        "input so that the strength values are correct for the soil types specified.\n\n";
    // The message opens the log and also appears in the report.
    EXPECT_EQ(t.log().substr(0, expected.size()), expected);
    EXPECT_NE(t.report().find(expected), std::string::npos);
}

// The four strength warnings cover a low and a high c in each of US customary and SI.
TEST_F(FreeWaterLayer, StrengthWarnings) {
    struct Case {
        UnitSystem units;
        double c;
        int warning;
    };
    // 3 psi and 60 psi in US customary, 20 kPa and 400 kPa in SI, each expected to raise just its
    // own warning code.
    for (const Case& c : {Case{UnitSystem::USCS, 3.0, 3051}, Case{UnitSystem::USCS, 60.0, 3052},
                          Case{UnitSystem::SI, 20.0, 3053}, Case{UnitSystem::SI, 400.0, 3054}}) {
        TestRun r(c.units);
        r.pile(600.0, 24.0);
        r.layer(SoilModel::StiffClayWithFreeWater, 0.0, 700.0, Strength(c.c, 0.005), Strength(c.c, 0.005), gamma,
                gamma);
        r.model().layers[1].kTop = 1000.0;
        r.discretize(50);
        Compute_PY_StiffClayFreeWater(r.run, PyLayerCall{1, 1, r.run.nodes.count, PyPass::Analysis});
        // A warning never fails the run.
        EXPECT_FALSE(r.run.failed());
        for (int w : {3051, 3052, 3053, 3054})
            EXPECT_EQ(r.run.warnings.count[w] > 0, w == c.warning) << c.c << " " << w;
    }
}

// The printed curves at 360 in (static) and 12 in (cyclic) of the oracle's
// base case: a strength rising from 9 psi so that c = 15 psi and its
// average above the depth ca = 12 psi there.
TEST_F(FreeWaterLayer, PrintedCurvesMatchTheOracle) {
    // c = 9 + (6 × 700/360) z/700 reaches 15 psi at 360 in, and its mean over 0 to 360 in is (9 +
    // 15)/2 = 12 psi, matching the oracle's c and ca.
    build(9.0, 9.0 + 6.0 * 700.0 / 360.0, 0.005, 1000.0, 1000.0);
    printAt(360.0);
    ASSERT_FALSE(t.run.failed());
    const std::string report = t.report();
    const std::string head =
        "\n\np-y Curve Computed Using Static Criteria for Stiff Clay with Free Water\n\n"
        "Soil Layer Number           =            1\n"
        "Depth below pile head       =      360.000 in\n"
        "Depth below ground surface  =      360.000 in\n"
        "Equivalent Depth            =      360.000 in\n"
        "Diameter                    =       24.000 in\n"
        "c (at curve depth)          =       15.000 lbs/in**2\n"
        "Avergage c                  =       12.000 lbs/in**2\n"
        "Average Eff. Unit Weight    =      0.03617 lbs/in**3\n"
        "k                           =     1000.000 lbs/in**3\n"
        "Epsilon50                   =      0.00500\n"
        "y50                         =        0.120 in\n"
        "As                          =        0.600\n"
        "Ac (not used)               =      0.30000\n"
        "pct                         =    13114.100 lb/in\n"
        "pcd                         =     3960.000 lb/in\n"
        "pc                          =     3960.000 lb/in\n"
        "pu                          =      347.226 lb/in\n"
        "p-multiplier                =      1.00000\n"
        "y-multiplier                =      1.00000\n"
        "\n        y, in             p, lbs/in\n"
        "----------------    -----------------\n";
    // The header is compared byte for byte, including its spacing and wording.
    ASSERT_EQ(report.substr(0, head.size()), head);
    // Index 2 is the oracle's static case at 360 in.
    const FreeWaterCase& deep = kFreeWaterCases[2];
    auto points = testing::PlottedPoints(t.plot());
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        // Index 12 is the point on the 6 As y50 step; the other points agree to the plotted
        // precision.
        const double tol = i == 12 ? 3e-4 * deep.pc : 1e-7 * deep.pc;
        EXPECT_NEAR(points[i].second, deep.p[i], tol) << i + 1;
    }
    EXPECT_NE(t.plot().find("Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(t.plot().find("Line 8(17): y, p, for static stiff clay with free water\n"), std::string::npos);
}

TEST_F(FreeWaterLayer, PrintedCyclicCurveMatchesTheOracle) {
    // The same construction at 12 in: the slope is 6/12 psi per in, so c = 15 psi and ca = 12 psi
    // there.
    build(9.0, 9.0 + 6.0 * 700.0 / 12.0, 0.005, 400.0, 400.0, true);
    // The number of cycles only appears in the cyclic report, on the line after the y-multiplier.
    t.model().options.numberOfCycles = 100.0;
    printAt(12.0);
    ASSERT_FALSE(t.run.failed());
    const std::string report = t.report();
    EXPECT_NE(report.find("p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water\n"),
              std::string::npos);
    EXPECT_NE(report.find("Ac                          =      0.25937\n"), std::string::npos);
    EXPECT_NE(report.find("y-multiplier                =      1.00000\nNumber of Cycles of Loading =         100.\n\n"),
              std::string::npos);
    // Index 3 is the oracle's cyclic case at 12 in.
    const FreeWaterCase& shallow = kFreeWaterCases[3];
    // Rebuilds the same curve so that the expected printed deflections come from
    // printedDeflections, not from the report.
    const StiffClayFreeWaterCurve k = baseCurve(true, 12.0, 400.0);
    double ys[17];
    printedDeflections(k, ys);
    // The cyclic points in fixed notation: y in F15.4, p in F17.3.
    std::string lines;
    // edit::F gives fixed notation with a field width of 15 or 17 and 4 or 3 decimals.
    for (int i = 0; i < 17; ++i) lines += edit::F(ys[i], 15, 4) + edit::F(shallow.p[i], 17, 3) + "\n";
    // The report must hold the dashed rule followed at once by exactly these 17 lines.
    EXPECT_NE(report.find("----------------    -----------------\n" + lines), std::string::npos) << report;
    const auto points = testing::PlottedPoints(t.plot());
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(points[i].second, shallow.p[i], 1e-7 * shallow.pc) << i + 1;
    // The cyclic plot label wording differs from the static one.
    EXPECT_NE(t.plot().find("Line 8(17): y, p, for cyclic stiff clay w/water\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
