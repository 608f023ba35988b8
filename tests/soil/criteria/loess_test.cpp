// Loess against Johnson et al.'s equations written out in
// tests/oracles/loess_curves.py (b = 24 in, qc = 300 psi), one physical
// curve in US customary and SI units, and the number of cycles.
#include "soil/criteria/loess.h"

#include <gtest/gtest.h>

#include "soil/criteria/criteria_fixtures.h"
#include "soil/criteria/loess_curve.h"
#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::kKilonewtonsPerPound;
using testing::kKilopascalsPerPsi;
using testing::kMetresPerInch;
using testing::Near;
using testing::OneLayer;

StrengthPoint Cone(double qc) {
    StrengthPoint p;
    p.coneTipResistance = qc;
    return p;
}

// A 600 in pile of width 24 in (50 increments) in loess of constant qc from
// the ground surface, `ground` below the head, to 700 in; or the same in metres.
struct Loess : OneLayer {
    explicit Loess(double N, double ground = 0.0, UnitSystem units = UnitSystem::USCS, double qc = 300.0)
        : OneLayer(units, SoilModel::Loess, 600.0 * scale(units), 24.0 * scale(units), 50, ground * scale(units),
                   700.0 * scale(units), Cone(qc), Cone(qc), 0.05, 0.05) {
        model().options.numberOfCycles = N;
    }
    static double scale(UnitSystem units) { return units == UnitSystem::SI ? kMetresPerInch : 1.0; }
};

struct LoessCase {
    double N, z, y, Es;
};

TEST(Loess, SecantModulusFollowsThePublishedEquations) {
    // loess_curves.py: Es(0.5) at 0, 12, 48 and 120 in with no cycles given
    // (one) and five; Es(0) = Ei. qc is halved at the ground surface and
    // whole from 2b = 48 in down.
    const LoessCase cases[] = {{0, 0, 0.5, 2383.6944101961026}, {0, 12, 0.5, 2979.618012745128},
                               {0, 48, 0.5, 4767.388820392205}, {0, 120, 0.5, 4767.388820392205},
                               {5, 0, 0.5, 1719.508358674342},  {5, 12, 0.5, 2149.3854483429272},
                               {5, 48, 0.5, 3439.016717348684}, {0, 12, 0.0, 15730.76976470302},
                               {1, 12, 0.0, 15730.76976470302}, {5, 120, 0.0, 18156.146179199648}};
    for (const auto& c : cases) {
        Loess s(c.N);
        s.analyse(Compute_PY_Loess, c.y);
        ASSERT_FALSE(s.t.run.failed());
        EXPECT_TRUE(Near(s.Es(c.z), c.Es, 1e-9)) << "N = " << c.N << ", z = " << c.z << ": " << s.Es(c.z);
    }
    // Multipliers pm = 0.9, ym = 1.1 at 60 in, N = 2.
    for (double y : {0.0, 0.3}) {
        Loess s(2.0);
        s.multipliers(0.9, 1.1);
        s.analyse(Compute_PY_Loess, y);
        EXPECT_TRUE(Near(s.Es(60.0), y == 0.0 ? 17655.861250543898 : 5264.655615041517, 1e-9)) << y;
    }
}

// The reduction near the surface goes with the depth below the ground
// surface and is continuous at 2b. (Measured from the pile head as
// s/(2b) + 0.5, it reached 1.5 just above 2b and dropped to 1 below.)
TEST(Loess, TipResistanceReductionFollowsTheGroundSurface) {
    Loess s(0.0, 24.0);  // the ground 24 in below the head
    s.analyse(Compute_PY_Loess, 0.5);
    EXPECT_TRUE(Near(s.Es(24.0), 2383.6944101961026, 1e-9));        // z = 0: half of qc
    EXPECT_TRUE(Near(s.Es(48.0), 1.5 * 2383.6944101961026, 1e-9));  // z = 24 in: three quarters
    EXPECT_TRUE(Near(s.Es(72.0), 4767.388820392205, 1e-9));         // z = 2b
    const double b = 24.0;
    for (double z : {0.0, 24.0, 47.0, 60.0}) {
        EXPECT_DOUBLE_EQ(LoessDepthFactor(z, b), z < 2 * b ? 0.5 + z / (4 * b) : 1.0);
    }
    EXPECT_NEAR(LoessDepthFactor(2 * b * (1 - 1e-12), b), 1.0, 1e-11);
}

TEST(Loess, UsCustomaryIsTheSameCurveAsSi) {
    for (double y : {0.05, 0.5, 3.0}) {
        Loess us(5.0);
        Loess si(5.0, 0.0, UnitSystem::SI, 300.0 * kKilopascalsPerPsi);
        us.analyse(Compute_PY_Loess, y);
        si.analyse(Compute_PY_Loess, y * kMetresPerInch);
        for (double z : {0.0, 12.0, 48.0, 120.0}) {
            const double pUs = us.Es(z) * y * kKilonewtonsPerPound / kMetresPerInch;
            const double pSi = si.Es(z * kMetresPerInch) * y * kMetresPerInch;
            EXPECT_TRUE(Near(pUs, pSi, 1e-7)) << y << " " << z;
        }
    }
}

// One to 10 cycles (10.1 in single precision still runs): above that the
// criterion does not hold and the run ends with input error 70.
TEST(Loess, NumberOfCycles) {
    EXPECT_TRUE(Near(MakeLoessCurve(300.0, 60.0, 24.0, 10.1, UnitSystem::USCS).pu, 1893.7517622425448, 1e-12));
    EXPECT_EQ(MakeLoessCurve(300.0, 60.0, 24.0, 1.0, UnitSystem::USCS).pu, 24.0 * static_cast<double>(0.409f) * 300.0);
    Loess runs(10.1);
    runs.analyse(Compute_PY_Loess, 0.5);
    EXPECT_EQ(runs.t.run.status.value(), 0);
    for (double N : {11.0, -11.0}) {
        Loess s(N);
        s.analyse(Compute_PY_Loess, 0.5);
        EXPECT_EQ(s.t.run.status.value(), 170);
        const std::string report = s.t.report();
        EXPECT_NE(report.find("\n\n**** Input Data Error No. 70 ****\n\nPROBLEM: Soil layer 1 is a loess and the input "
                              "value for the number of cycles of loading = "),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("This value is greater than 10. The soil model for loess is valid only for 1 to 10 "
                              "cycles of loading. \n"),
                  std::string::npos);
        EXPECT_EQ(s.t.log().find("Input Data Error No. 70"), std::string::npos);  // the report only
    }
}

TEST(Loess, SoilMovementLoad) {
    Loess s(0.0);
    s.model().soilMovementCount = 2;
    for (int g = 1; g <= s.t.run.nodes.count; ++g) s.t.run.nodes.ysm[g] = -0.2;
    s.analyse(Compute_PY_Loess, 0.3);  // relative deflection 0.5
    const int g = s.node(48.0);
    EXPECT_TRUE(Near(s.t.run.nodes.Es[g], 4767.388820392205, 1e-9));
    EXPECT_DOUBLE_EQ(s.t.run.nodes.W[g], -0.2 * s.t.run.nodes.Es[g]);
}

TEST(Loess, PrintedCurve) {
    Loess s(5.0);
    const std::string report = s.printAt(Compute_PY_Loess, 12.0);
    // loess_curves.py, z = 12 in, N = 5: yref times 0, 0.25, ... 50.
    const double expected[17] = {0.0,
                                 261.4611124516834,
                                 433.78590956387154,
                                 557.7102040414863,
                                 651.8440851691151,
                                 786.07705458281,
                                 877.1977293211554,
                                 992.046798167853,
                                 1060.580522766532,
                                 1137.759558918284,
                                 1180.1142987101118,
                                 1225.5391582860536,
                                 1249.5700333287475,
                                 1272.3486671915964,
                                 1284.8401688456524,
                                 1295.2860238769294,
                                 1301.635465170444};
    const auto points = s.plotted();
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(Near(points[i].second, expected[i], 1e-6)) << i;
    EXPECT_TRUE(Near(points[16].first, 50 * static_cast<double>(0.117f), 1e-6));
    EXPECT_NE(report.find("\n\np-y Curve for Loess\n\n"
                          "Soil Layer Number                                      =          1\n"
                          "Depth below pile head                                  =       12.000 in\n"
                          "Depth below Ground Surface                             =       12.000 in\n"
                          "Shaft Diameter                                         =       24.000 in\n"
                          "Depth Adj. Cone tip resistance                         =      187.500 lbs/in**2\n"
                          "Initial Modulus, Ei                                    =    11347.591 lbs/in**2\n"
                          "p_u0                                                   =       76.688 lbs/in**2\n"
                          "p_u                                                    =     1327.668 lbs/in\n"
                          "Number of Cycles of Loading                            =           5. cycles\n"),
              std::string::npos)
        << report;
    EXPECT_NE(s.printAt(Compute_PY_Loess, 60.0).find("\nCone tip resistance          "), std::string::npos);
    const std::string plot = s.t.plot();
    EXPECT_NE(plot.find("Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(plot.find(std::string(50, ' ') + "Line 8(17): y, p, for Loess\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
