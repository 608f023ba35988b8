// Cemented silt against the c-phi curve written out in
// tests/oracles/cemented_silt_curves.py (b = 24 in, c = 1000 psf, phi = 30
// deg, gamma' = 0.04 pci, k = 200 pci), against the engine's Reese sand as
// the cohesion vanishes, and its errors.
#include "soil/criteria/cemented_silt.h"

#include <gtest/gtest.h>

#include "soil/criteria/cemented_silt_curve.h"
#include "soil/criteria/sand.h"
#include "soil/criteria/sand_node.h"
#include "soil/criteria/soft_clay.h"
#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::Near;
using testing::OneLayer;
using testing::Strength;

constexpr double kCohesion = 1000.0 / 144.0;

// A 600 in pile of width 24 in in 50 increments, in cemented silt from the
// head down to 700 in with c at its top and bottom.
struct Silt : OneLayer {
    explicit Silt(double cTop = kCohesion, double cBottom = kCohesion, double phi = 30.0, bool cyclic = false,
                  double slopeDegrees = 0.0)
        : OneLayer(UnitSystem::USCS, SoilModel::CementedSilt, 600.0, 24.0, 50, 0.0, 700.0, Strength(cTop, 0.0, phi),
                   Strength(cBottom, 0.0, phi), 0.04, 0.04) {
        model().layers[1].kTop = model().layers[1].kBottom = 200.0;
        model().options.cyclic = cyclic;
        model().slopeMinusBatter = slopeDegrees * kDegreesToRadians;
    }
};

struct SiltCase {
    bool cyclic;
    double z, y, Es;
};

TEST(CementedSilt, SecantModulusFollowsTheCurve) {
    // cemented_silt_curves.py: Es(0.2) at 12, 48, 120, 240 in, static and
    // cyclic; Es(0) = k z; at yu = 0.9 in p = pu.
    const SiltCase cases[] = {
        {false, 12, 0.2, 1989.6881959326372},
        {false, 48, 0.2, 3265.8144462042014},
        {false, 120, 0.2, 4233.386406773722},
        {false, 240, 0.2, 11028.336457812175},
        {true, 12, 0.2, 1949.3896952896996},
        {true, 48, 0.2, 3525.371457386309},
        {true, 120, 0.2, 5088.765674675722},
        {true, 240, 0.2, 13256.6731743392},
        {false, 48, 0.0, 9600.0},
        {false, 48, 0.9, 1155.3594565563615 / 0.9},
        {false, 0, 0.2, 0.0},  // no resistance at the ground surface
    };
    for (const auto& c : cases) {
        Silt s(kCohesion, kCohesion, 30.0, c.cyclic);
        s.analyse(Compute_PY_CementedSilt, c.y);
        ASSERT_FALSE(s.t.run.failed());
        EXPECT_TRUE(Near(s.Es(c.z), c.Es, 1e-9)) << c.cyclic << " z = " << c.z << ": " << s.Es(c.z);
    }
    // Multipliers pm = 0.8, ym = 1.2 at 48 in.
    for (double y : {0.0, 0.2}) {
        Silt s;
        s.multipliers(0.8, 1.2);
        s.analyse(Compute_PY_CementedSilt, y);
        EXPECT_TRUE(Near(s.Es(48.0), y == 0.0 ? 6400.0 : 2461.162012103455, 1e-9)) << y;
    }
    // Sloping ground, 10 degrees: p at yM = 0.4 in moving down or up the slope.
    for (double y : {0.4, -0.4}) {
        Silt s(kCohesion, kCohesion, 30.0, false, 10.0);
        s.analyse(Compute_PY_CementedSilt, y);
        EXPECT_TRUE(Near(s.Es(48.0) * 0.4, y > 0 ? 647.7950159162928 : 1123.4358693597387, 1e-9)) << y;
    }
}

// With pM = 1.5 (ps + pc), pM lay above pu at almost every depth (at 48 in
// static: ps = 299.06, pc = 712.75, pu = 1155.36, 1.5 (ps + pc) = 1517.7),
// n turned negative and p peaked at 1.4 to 2.0 pu. With pM = (B/A) pu the
// curve rises to pu and stays there.
TEST(CementedSilt, CurveRisesToPuWithoutOvershoot) {
    const double depths[] = {12.0, 48.0, 120.0, 240.0};
    for (bool cyclic : {false, true}) {
        Silt s(kCohesion, kCohesion, 30.0, cyclic);
        double last[4] = {}, pu[4] = {};
        for (int i = 1; i <= 400; ++i) {
            const double y = i * 0.005;  // to 2 yu
            s.analyse(Compute_PY_CementedSilt, y);
            for (int d = 0; d < 4; ++d) {
                const double p = s.Es(depths[d]) * y;
                EXPECT_GE(p, last[d] - 1e-9) << depths[d] << " " << y;
                if (i == 180) pu[d] = p;  // yu = 0.9 in
                last[d] = p;
            }
        }
        for (int d = 0; d < 4; ++d) EXPECT_NEAR(last[d], pu[d], 1e-9 * pu[d]) << depths[d];
    }
}

TEST(CementedSilt, UsCustomaryIsTheSameCurveAsSi) {
    constexpr double m = 0.0254, kN = 4.4482216152605e-3;  // per in, per lb
    const double kPa = kN / (m * m), kNm3 = kN / (m * m * m);
    for (bool cyclic : {false, true}) {
        for (double y : {0.05, 0.2, 0.65, 2.0}) {
            Silt us(kCohesion, kCohesion, 30.0, cyclic);
            OneLayer si(UnitSystem::SI, SoilModel::CementedSilt, 600.0 * m, 24.0 * m, 50, 0.0, 700.0 * m,
                        Strength(kCohesion * kPa, 0.0, 30.0), Strength(kCohesion * kPa, 0.0, 30.0), 0.04 * kNm3,
                        0.04 * kNm3);
            si.model().layers[1].kTop = si.model().layers[1].kBottom = 200.0 * kNm3;
            si.model().options.cyclic = cyclic;
            us.analyse(Compute_PY_CementedSilt, y);
            si.analyse(Compute_PY_CementedSilt, y * m);
            for (double z : {12.0, 48.0, 240.0})
                EXPECT_TRUE(Near(us.Es(z) * y * kN / m, si.Es(z * m) * y * m, 1e-9)) << cyclic << " " << y << " " << z;
        }
    }
}

// As the cohesion vanishes the curve is the engine's Reese sand curve (K0 is
// the single-precision 0.4 here and the double one there: 3e-9).
TEST(CementedSilt, WithoutCohesionIsReeseSand) {
    for (bool cyclic : {false, true}) {
        for (double y : {0.2, 0.4, 0.65, 0.9, 1.8}) {
            OneLayer s(UnitSystem::USCS, SoilModel::CementedSilt, 600.0, 24.0, 50, 0.0, 700.0,
                       Strength(1e-9, 0.0, 35.0), Strength(1e-9, 0.0, 35.0), 60.0 / 1728.0, 60.0 / 1728.0);
            OneLayer r(UnitSystem::USCS, SoilModel::Sand, 600.0, 24.0, 50, 0.0, 700.0, Strength(0.0, 0.0, 35.0),
                       Strength(0.0, 0.0, 35.0), 60.0 / 1728.0, 60.0 / 1728.0);
            for (OneLayer* l : {&s, &r}) {
                l->model().layers[1].kTop = l->model().layers[1].kBottom = 100.0;
                l->model().options.cyclic = cyclic;
            }
            s.analyse(Compute_PY_CementedSilt, y);
            r.analyse(Compute_PY_Sand, y);
            ASSERT_FALSE(s.t.run.failed() || r.t.run.failed());
            for (double z : {24.0, 120.0, 360.0})
                EXPECT_TRUE(Near(s.Es(z), r.Es(z), 1e-8)) << cyclic << " y = " << y << " z = " << z;
        }
    }
}

// Below a soft clay the silt starts at its equivalent depth: its initial
// modulus at the top of the layer is k zeq0.
TEST(CementedSilt, BelowClayStartsAtTheEquivalentDepth) {
    testing::TestRun t;
    t.pile(600.0, 24.0);
    t.layer(SoilModel::SoftClay, 0.0, 120.0, Strength(kCohesion, 0.01), Strength(kCohesion, 0.01), 0.04, 0.04);
    t.layer(SoilModel::CementedSilt, 120.0, 700.0, Strength(kCohesion, 0.0, 30.0), Strength(kCohesion, 0.0, 30.0), 0.04,
            0.04);
    t.model().layers[2].kTop = t.model().layers[2].kBottom = 200.0;
    t.discretize(50);
    for (int i = -1; i <= t.run.nodes.count + 1; ++i) t.run.nodes.y[i] = 0.0;
    Compute_PY_SoftClay(t.run, PyLayerCall{1, 1, 10, PyPass::Analysis});
    Compute_PY_CementedSilt(t.run, PyLayerCall{2, 11, 51, PyPass::Analysis});
    ASSERT_FALSE(t.run.failed());
    const double zeq0 = t.run.soil.equivalentTopDepth[2];
    EXPECT_GT(zeq0, 0.0);
    EXPECT_NE(zeq0, 120.0);
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[11], 200.0 * zeq0);
    EXPECT_DOUBLE_EQ(t.run.nodes.Es[21], 200.0 * (zeq0 + 120.0));
}

TEST(CementedSilt, DefaultK) {
    // cemented_silt_curves.py, default_k: k = kc + kphi, static and cyclic.
    EXPECT_EQ(DefaultCementedSiltK(5.0, 28.0, 0.05, false, UnitSystem::USCS), 275.0);
    EXPECT_EQ(DefaultCementedSiltK(5.0, 28.0, 0.05, true, UnitSystem::USCS), 125.0);
    EXPECT_EQ(DefaultCementedSiltK(20.0, 34.0, 0.04, false, UnitSystem::USCS), 1060.0);
    EXPECT_EQ(DefaultCementedSiltK(20.0, 34.0, 0.04, true, UnitSystem::USCS), 460.0);
    EXPECT_EQ(DefaultCementedSiltK(100.0, 40.0, 13.0, false, UnitSystem::SI), 332522.7890625);
    EXPECT_EQ(DefaultCementedSiltK(100.0, 40.0, 13.0, true, UnitSystem::SI), 169654.5);
    EXPECT_EQ(DefaultCementedSiltK(30.0, 30.0, 11.0, false, UnitSystem::SI), 73290.73681640625);
    EXPECT_EQ(DefaultCementedSiltK(30.0, 30.0, 11.0, true, UnitSystem::SI), 32573.65087890625);
    EXPECT_EQ(DefaultCementedSiltK(30.0, 30.0, 11.0, false, UnitSystem::GENERAL), 0.0);
    // A layer without k takes it; in general units k = 0 and so is p.
    Silt s;
    s.model().layers[1].kTop = 0.0;
    s.analyse(Compute_PY_CementedSilt, 0.0);
    EXPECT_DOUBLE_EQ(s.Es(120.0), (500.0 + 20.0) * 120.0);  // c at or above 6.94 psi, gamma' below 0.045, phi 30
    Silt g;
    g.model().options.unitSystem = UnitSystem::GENERAL;
    g.model().layers[1].kTop = 0.0;
    g.analyse(Compute_PY_CementedSilt, 0.2);
    EXPECT_EQ(g.Es(120.0), 0.0);
    // A kBottom of 0 keeps kTop through the layer.
    Silt b;
    b.model().layers[1].kBottom = 0.0;
    b.analyse(Compute_PY_CementedSilt, 0.0);
    EXPECT_DOUBLE_EQ(b.Es(480.0), 200.0 * 480.0);
}

TEST(CementedSilt, Errors) {
    struct Case {
        const char* name;
        double cTop, cBottom, phi, slope;
        int status;
        const char* text;
    };
    const double phi = 30.0;
    const Case cases[] = {
        {"no cohesion below the top", kCohesion, -kCohesion, phi, 0.0, 148, "Layer = 1, Depth = "},
        {"no cohesion at the top only", 0.0, kCohesion, phi, 0.0, 0, ""},
        {"no friction", kCohesion, kCohesion, 0.0, 0.0, 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt."},
        {"slope steeper than phi", kCohesion, kCohesion, phi, 35.0, 223,
         "greater than the friction angle for silt for layer 1."},
        {"slope of phi without cohesion", 0.0, 0.0, phi, phi, 111,
         "than the internal friction angle of cohesionless silt."},
        {"slope of phi with cohesion", kCohesion, kCohesion, phi, phi, 0, ""},
    };
    for (const auto& c : cases) {
        Silt s(c.cTop, c.cBottom, c.phi, false, c.slope);
        s.analyse(Compute_PY_CementedSilt, 0.2);
        EXPECT_EQ(s.t.run.status.value(), c.status) << c.name;
        if (c.status == 0) continue;
        EXPECT_NE(s.t.log().find(c.text), std::string::npos) << c.name;
        EXPECT_NE(s.t.report().find(c.text), std::string::npos) << c.name;
    }
    // c falls below 0 at 350 in: the node at 360 in.
    Silt s(kCohesion, -kCohesion);
    s.analyse(Compute_PY_CementedSilt, 0.2);
    EXPECT_NE(
        s.t.report().find("**** Input Data Error No. 48 ****\n\nProblem: A negative or zero value of cohesion was "
                          "input for \na soil defined as a silt.\n\nLayer = 1, Depth =  360.00000000, c = "
                          "-1.984E-01\n\nSolution:  Please revise and correct the input data.  \n"),
        std::string::npos)
        << s.t.report();
}

TEST(CementedSilt, PrintedCurve) {
    Silt s;
    const std::string report = s.printAt(Compute_PY_CementedSilt, 48.0);
    // cemented_silt_curves.py, static, z = 48 in: 0, j b/720, yu, yu + b, yu + 2b, yu + 3b.
    const double expected[17] = {0.0,
                                 320.0,
                                 455.72983269149023,
                                 520.4731392117935,
                                 571.9138833654408,
                                 615.2905030258636,
                                 653.1628892408403,
                                 686.996539268055,
                                 717.7179691186949,
                                 745.9545436648193,
                                 772.1530515243094,
                                 796.6442519600929,
                                 819.6806477420135,
                                 1155.3594565563615,
                                 1155.3594565563615,
                                 1155.3594565563615,
                                 1155.3594565563615};
    const auto points = s.plotted();
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(Near(points[i].second, expected[i], 1e-6)) << i;
    EXPECT_TRUE(Near(points[16].first, 72.9, 1e-6));
    for (const char* line :
         {"\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\nSoil Layer Number           =         "
          "   1\n",
          "Equivalent Depth, x         =       48.000 in\n", "Cohesion, c                 =        6.944 lbs/in**2\n",
          "Angle of Friction, phi      =       30.000 deg.\n", "k (interp. from input)      =      200.000 lbs/in**3\n",
          "Epsilon50 (interp.)         =      0.00500\n", "x/B ratio                   =        2.000\n",
          "A parameter = fn(x/B)       =      1.48000\n", "Pu                          =     1155.359 lbs/in\n",
          "Pc                          =      712.747 lbs/in\n", "pm                          =      819.681 lbs/in\n",
          "Pu,phi                      =      299.063 lbs/in\n",
          "y-multiplier                =      1.00000\n\n        y, in             p, lbs/in\n"
          "----------------    -----------------\n",
          "\n        0.40000        819.68065\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    const std::string plot = s.t.plot();
    EXPECT_NE(plot.find("Line 7:  p-y curve depth in cemented silt, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(plot.find(std::string(50, ' ') + "Line 8(13): y, p, for cemented c-phi\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
