// Liquefied sand against Rollins et al.'s equations written out in
// tests/oracles/liquefied_sand_curves.py (SI, b = 0.6 m, gamma' = 9 kN/m^3),
// and the published US customary depth term against the SI one.
#include "soil/criteria/liquefied_sand.h"

#include <gtest/gtest.h>

#include "soil/criteria/criteria_fixtures.h"
#include "soil/criteria/liquefied_sand_curve.h"
#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::kKilonewtonsPerPound;
using testing::kMetresPerInch;
using testing::Near;
using testing::OneLayer;
using testing::Strength;

// A 20 m pile in 20 increments, in liquefied sand from the ground surface
// at the head down to 25 m.
OneLayer liquefiedSand(UnitSystem units = UnitSystem::SI, double b = 0.6) {
    return OneLayer(units, SoilModel::LiquefiedSand, 20.0, b, 20, 0.0, 25.0, Strength(0), Strength(0), 9.0, 9.0);
}

struct SecantCase {
    double z, y, Es;
};

TEST(LiquefiedSand, SecantModulusFollowsThePublishedEquations) {
    // liquefied_sand_curves.py: Es(0.01) at 1, 3, 6 and 15 m (15 m: at the
    // 15 kN/m cap); at zero deflection the limit of p/y: 0 where C > 1 (at
    // the surface, and at 13 m where C = 1.0053), the secant at 1e-14 where
    // C < 1 (20 m).
    const SecantCase cases[] = {{1, 0.01, 9.195612934885874},
                                {3, 0.01, 98.57685702187332},
                                {6, 0.01, 916.3806078013847},
                                {15, 0.01, 1500.0},
                                {0, 0.0, 0.0},
                                {13, 0.0, 0.0},
                                {20, 0.0, 7994073.409300099}};
    for (const auto& c : cases) {
        OneLayer s = liquefiedSand();
        s.analyse(Compute_PY_LiquefiedSand, c.y);
        ASSERT_FALSE(s.t.run.failed());
        EXPECT_TRUE(Near(s.Es(c.z), c.Es, 1e-9)) << "z = " << c.z << ": " << s.Es(c.z);
    }
    // Multipliers pm = 0.8, ym = 1.25 at 2 m.
    OneLayer s = liquefiedSand();
    s.multipliers(0.8, 1.25);
    s.analyse(Compute_PY_LiquefiedSand, 0.05);
    EXPECT_TRUE(Near(s.Es(2.0), 74.18400885293569, 1e-9)) << s.Es(2.0);
}

// US customary keeps the published depth term 1 + 0.0254 gamma' z / 0.036,
// 2.3 % above the converted SI term: the same physical curve lies up to 8.7 %
// above the SI one (6 m, 0.4 in) until both reach the 15 kN/m cap.
TEST(LiquefiedSand, UsCustomaryKeepsItsPublishedDepthTerm) {
    const double pci = kKilonewtonsPerPound / (kMetresPerInch * kMetresPerInch * kMetresPerInch);
    struct Case {
        double z, yInches, pUs, ratio;  // liquefied_sand_curves.py: p in lb/in, p_US / p_SI
    };
    const Case cases[] = {{1.0, 0.4, 0.5632788211835738, 1.0360824889950808},
                          {1.0, 2.0, 18.835630470876854, 1.0197948556838405},
                          {3.0, 0.4, 6.168191589095112, 1.06719846155979},
                          {6.0, 0.4, 58.07468489592759, 1.0866391193253053},
                          {6.0, 2.0, 85.65221405029297, 1.000000078565439}};
    for (const auto& c : cases) {
        LiquefiedSandCurve si, us;
        ASSERT_TRUE(MakeLiquefiedSandCurve(9.0, c.z, 0.6, UnitSystem::SI, si));
        ASSERT_TRUE(
            MakeLiquefiedSandCurve(9.0 / pci, c.z / kMetresPerInch, 0.6 / kMetresPerInch, UnitSystem::USCS, us));
        EXPECT_TRUE(Near(us.p(c.yInches), c.pUs, 1e-9)) << c.z << " " << c.yInches << ": " << us.p(c.yInches);
        const double ratio = us.p(c.yInches) * kKilonewtonsPerPound / kMetresPerInch / si.p(c.yInches * kMetresPerInch);
        EXPECT_TRUE(Near(ratio, c.ratio, 1e-7)) << c.z << " " << c.yInches << ": " << ratio;
    }
}

// Below 0.230 m (9.05 in) the diameter factor 3.81 ln b + 5.6 turns
// negative and so would p: the run ends with an input error instead.
TEST(LiquefiedSand, PileWidthOutsideTheCriterionEndsTheRun) {
    struct Case {
        UnitSystem units;
        double b;
        bool runs;
    };
    const Case cases[] = {{UnitSystem::SI, 0.2, false},
                          {UnitSystem::SI, 0.23, true},
                          {UnitSystem::USCS, 9.0, false},
                          {UnitSystem::USCS, 9.1, true}};
    for (const auto& c : cases) {
        OneLayer s = liquefiedSand(c.units, c.b);
        s.analyse(Compute_PY_LiquefiedSand, 0.01);
        if (c.runs) {
            EXPECT_EQ(s.t.run.status.value(), 0) << c.b;
            for (int g = 1; g <= s.t.run.nodes.count; ++g) EXPECT_GE(s.t.run.nodes.Es[g], 0.0);
            continue;
        }
        EXPECT_EQ(s.t.run.status.value(), 180) << c.b;
        const std::string report = s.t.report();
        EXPECT_NE(report.find("**** Input Data Error No. 80 ****"), std::string::npos);
        EXPECT_NE(report.find("the criteria for liquefied sand for layer 1."), std::string::npos);
        EXPECT_NE(report.find("pile widths above 0.230 m (9.05 in)."), std::string::npos);
        EXPECT_NE(s.t.log().find("**** Input Data Error No. 80 ****"), std::string::npos);
    }
}

TEST(LiquefiedSand, GeneralUnitsGiveNoResistance) {
    OneLayer s = liquefiedSand(UnitSystem::GENERAL, 0.2);
    s.analyse(Compute_PY_LiquefiedSand, 0.01);
    EXPECT_EQ(s.t.run.status.value(), 0);
    for (int g = 1; g <= s.t.run.nodes.count; ++g) EXPECT_EQ(s.t.run.nodes.Es[g], 0.0);
}

// pu is the 15 kN/m cap at every depth here: the layer carries 15 kN/m over
// its 25 m, and keeps a copy for the equivalent depth of the layers below.
TEST(LiquefiedSand, LayerResistanceAndNumberOfCycles) {
    OneLayer s = liquefiedSand();
    s.model().options.numberOfCycles = 0.0;
    s.analyse(Compute_PY_LiquefiedSand, 0.01);
    EXPECT_NEAR(s.t.run.soil.layerResistance[1], 15.0 * 25.0, 1e-9);
    EXPECT_NEAR(s.t.run.soil.savedLayerResistance[1], 15.0 * 25.0, 1e-9);
    EXPECT_EQ(s.model().options.numberOfCycles, 1.0);  // a static run counts one cycle
    s.model().options.numberOfCycles = 5.0;
    s.analyse(Compute_PY_LiquefiedSand, 0.01);
    EXPECT_EQ(s.model().options.numberOfCycles, 5.0);
}

TEST(LiquefiedSand, PrintedCurve) {
    OneLayer s = liquefiedSand();
    const std::string report = s.printAt(Compute_PY_LiquefiedSand, 3.0);
    // liquefied_sand_curves.py, z = 3 m: the 17 printed deflections of SI.
    const double expected[17][2] = {{0.00025, 0.002106055091813869},
                                    {0.0025, 0.09778325366610786},
                                    {0.005, 0.3104700542188082},
                                    {0.01, 0.9857685334931691},
                                    {0.015, 1.9376839731231352},
                                    {0.02, 3.129897999568184},
                                    {0.025, 4.540036222983812},
                                    {0.0375, 8.924159670284345},
                                    {0.05, 14.414996836965473},
                                    {0.0625, 15.0},
                                    {0.075, 15.0},
                                    {0.0875, 15.0},
                                    {0.1, 15.0},
                                    {0.1125, 15.0},
                                    {0.125, 15.0},
                                    {0.1375, 15.0},
                                    {0.15, 15.0}};
    const auto points = s.plotted();
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_TRUE(Near(points[i].first, expected[i][0], 1e-6)) << i;
        EXPECT_TRUE(Near(points[i].second, expected[i][1], 1e-6)) << i << ": " << points[i].second;
    }
    EXPECT_NE(report.find("\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n"
                          "Depth below ground surface                             =        3.000 m\n"
                          "Diameter                                               =        0.600 m\n"
                          "Gamma Avg                                              =      9.00000 kN/m**3\n"
                          "Upper limit Pu                                         =       15.000 kN/m\n"
                          "p-multiplier                                           =      1.00000\n"
                          "y-multiplier                                           =      1.00000\n\n"
                          "        y, m            p, kN/m\n"
                          "----------------    -----------------\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.substr(report.size() - 2), "\n\n");  // a blank line after the points
    const std::string plot = s.t.plot();
    EXPECT_NE(plot.find("  3.0000000E+00   17" + std::string(60, ' ') +
                        "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(plot.find(std::string(20, ' ') + "Line 8(17): y, p, for liquefied sand\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
