// Piedmont residual soil against Simpson and Brown's equations written out
// in tests/oracles/piedmont_curves.py (b = 36 in), and one physical curve in
// US customary and SI units.
#include "soil/criteria/piedmont.h"

#include <gtest/gtest.h>

#include "soil/criteria/criteria_fixtures.h"
#include "soil/criteria/piedmont_curve.h"
#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::kKilonewtonsPerPound;
using testing::kKilopascalsPerPsi;
using testing::kMetresPerInch;
using testing::Near;
using testing::OneLayer;

// A field-test value at the top and bottom of a layer of test `code`.
StrengthPoint FieldTest(int code, double value) {
    StrengthPoint p;
    p.fieldTest = code;
    p.blowCountN60 = code == 1 ? value : 0.0;
    p.coneTipResistance = code == 2 ? value : 0.0;
    p.dilatometerModulus = code == 3 ? value : 0.0;
    p.pressuremeterModulus = code == 4 ? value : 0.0;
    return p;
}

// A 600 in pile of width 36 in (50 increments), or the same in metres.
OneLayer piedmont(int code, double value, UnitSystem units = UnitSystem::USCS) {
    const double scale = units == UnitSystem::SI ? kMetresPerInch : 1.0;
    return OneLayer(units, SoilModel::Piedmont, 600.0 * scale, 36.0 * scale, 50, 0.0, 700.0 * scale,
                    FieldTest(code, value), FieldTest(code, value), 0.05, 0.05);
}

struct TestCase {
    int code;
    double value;   // N60, or qc, ED, EPMT in psi
    double EsHalf;  // Es at y = 0.5 in
    double EsZero;  // the limit at y = 0, Ei b
};

// piedmont_curves.py: SPT N60 = 20, CPT qc = 1500 psi, DMT ED = 4000 psi,
// PMT EPMT = 1200 psi.
constexpr TestCase kTests[] = {{1, 20.0, 6254.41579852386, 15840.0},
                               {2, 1500.0, 2515.9809160204168, 6372.00003862381},
                               {3, 4000.0, 4321.232594575744, 10943.999648094177},
                               {4, 1200.0, 4008.511933432322, 10151.999974250793}};

TEST(Piedmont, SecantModulusOfTheFourFieldTests) {
    for (const auto& c : kTests) {
        for (double y : {0.5, -0.5, 0.0}) {
            OneLayer s = piedmont(c.code, c.value);
            s.analyse(Compute_PY_Piedmont, y);
            ASSERT_FALSE(s.t.run.failed());
            const double expected = y == 0.0 ? c.EsZero : c.EsHalf;
            EXPECT_TRUE(Near(s.Es(120.0), expected, 1e-9)) << c.code << " " << y << ": " << s.Es(120.0);
        }
    }
    OneLayer s = piedmont(1, 20.0);
    s.analyse(Compute_PY_Piedmont, 2.0);  // beyond yw = 1.35 in
    EXPECT_TRUE(Near(s.Es(240.0) * 2.0, 3560.007781648945, 1e-9));
    // Multipliers pm = 0.7, ym = 1.2; at zero deflection Ei b / ym alone.
    for (double y : {0.0, 0.3}) {
        OneLayer m = piedmont(1, 20.0);
        m.multipliers(0.7, 1.2);
        m.analyse(Compute_PY_Piedmont, y);
        EXPECT_TRUE(Near(m.Es(60.0), y == 0.0 ? 13200.0 : 5121.485630653988, 1e-9)) << y;
    }
}

// p = Ei b y is a force in the published US customary equation: it holds a
// reference length of 1 in, and SI is its exact conversion. (Read as kN/m
// without it, SI would give 39.37 times the US customary resistance.)
TEST(Piedmont, UsCustomaryIsTheSameCurveAsSi) {
    for (const auto& c : kTests) {
        for (double y : {0.02, 0.5, 1.0, 2.0}) {
            OneLayer us = piedmont(c.code, c.value);
            OneLayer si = piedmont(c.code, c.code == 1 ? c.value : c.value * kKilopascalsPerPsi, UnitSystem::SI);
            us.analyse(Compute_PY_Piedmont, y);
            si.analyse(Compute_PY_Piedmont, y * kMetresPerInch);
            const double pUs = us.Es(120.0) * y * kKilonewtonsPerPound / kMetresPerInch;
            const double pSi = si.Es(120.0 * kMetresPerInch) * y * kMetresPerInch;
            EXPECT_TRUE(Near(pUs, pSi, 1e-8)) << c.code << " " << y << ": " << pUs << " " << pSi;
        }
    }
}

// pult keeps the published 0.16647996820926636 Ei b yw, 0.047 % above the
// curve's own value at yw; in SI over the same reference length.
TEST(Piedmont, UltimateResistanceIsThePublishedConstant) {
    const PiedmontCurve k = MakePiedmontCurve(440.0, 36.0, UnitSystem::USCS);
    EXPECT_TRUE(Near(k.p(k.yw * (1.0 - 1e-12)), 3558.3311251166097, 1e-10));
    EXPECT_TRUE(Near(k.pult, 3560.007781648945, 1e-12));
    EXPECT_TRUE(Near(k.pult / k.p(k.yw * (1.0 - 1e-12)) - 1.0, 0.00047119182374588675, 1e-6));
    const PiedmontCurve si = MakePiedmontCurve(3033.693199157715, 36.0 * kMetresPerInch, UnitSystem::SI);
    EXPECT_TRUE(Near(si.pult, 623.4528942315422, 1e-12));
}

TEST(Piedmont, GeneralUnitsOrUnknownTestGiveNoResistance) {
    OneLayer general = piedmont(1, 20.0, UnitSystem::GENERAL);
    general.analyse(Compute_PY_Piedmont, 0.5);
    OneLayer unknown = piedmont(5, 20.0);
    unknown.model().strengthPoints[1].blowCountN60 = unknown.model().strengthPoints[2].blowCountN60 = 20.0;
    unknown.analyse(Compute_PY_Piedmont, 0.5);
    for (int g = 1; g <= general.t.run.nodes.count; ++g) {
        EXPECT_EQ(general.t.run.nodes.Es[g], 0.0);
        EXPECT_EQ(unknown.t.run.nodes.Es[g], 0.0);
    }
}

// With soil movements the node's load follows its modulus, as in every criterion.
TEST(Piedmont, SoilMovementLoad) {
    OneLayer s = piedmont(1, 20.0);
    s.model().soilMovementCount = 2;
    for (int g = 1; g <= s.t.run.nodes.count; ++g) s.t.run.nodes.ysm[g] = 0.1;
    s.analyse(Compute_PY_Piedmont, 0.6);  // relative deflection 0.5
    const int g = s.node(120.0);
    EXPECT_TRUE(Near(s.t.run.nodes.Es[g], 6254.41579852386, 1e-9));
    EXPECT_DOUBLE_EQ(s.t.run.nodes.W[g], 0.1 * s.t.run.nodes.Es[g]);
}

TEST(Piedmont, PrintedCurve) {
    OneLayer s = piedmont(1, 20.0);
    const std::string report = s.printAt(Compute_PY_Piedmont, 120.0);
    // piedmont_curves.py, SPT N60 = 20: 0, j yw/15, yw, b + yw.
    const double expected[17] = {0.0,
                                 1125.1592907378015,
                                 1795.7692696887868,
                                 2294.812451347336,
                                 2682.439915803942,
                                 2987.2194098151986,
                                 3225.976967334223,
                                 3409.8306679954594,
                                 3546.6825844606187,
                                 3642.441091443801,
                                 3701.692260696316,
                                 3728.0997602775765,
                                 3724.65806394755,
                                 3693.860652858804,
                                 3637.8161534832057,
                                 3560.007781648945,
                                 3560.007781648945};
    const auto points = s.plotted();
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(Near(points[i].second, expected[i], 1e-6)) << i;
    EXPECT_TRUE(Near(points[16].first, 37.35, 1e-6));
    EXPECT_NE(report.find("\n\np-y Curve for Piedmont Residual Soil Criteria\n\n"
                          "Soil Layer Number                                      =          1\n"
                          "Depth below pile head                                  =      120.000 in\n"
                          "Depth below Ground Surface                             =      120.000 in\n"
                          "Shaft Diameter                                         =       36.000 in\n"
                          "Initial Modulus from Field Tests                       =      440.000 lbs/in**2\n"
                          "p-multiplier                                           =      1.00000\n"
                          "y-multiplier                                           =      1.00000\n\n"
                          "        y, in        p, lbs/in\n"
                          "---------------   ---------------\n"),
              std::string::npos)
        << report;
    const std::string plot = s.t.plot();
    EXPECT_NE(plot.find("Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(plot.find(std::string(50, ' ') + "Line 8(17): y, p, for Piedmont residual soil\n"), std::string::npos);
    EXPECT_NE(plot.find(std::string(50, ' ') + "Line 8(1): y, p, for Piedmont residual soil\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
