// Vuggy limestone: the trilinear curve against the independent oracle
// tests/oracles/soil_stiff_rock/rock_curves.py, and the layer routine.
#include "soil/criteria/vuggy_limestone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/edit_format.h"
#include "soil/criteria/vuggy_limestone_curve.h"
#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::OneLayer;
using testing::Strength;

// The oracle's rock: b = 36 in, qu = 3000 psi, gamma' = 80 pcf. Up to the
// failure deflection the curve is the same at every depth.
struct VuggyCase {
    double z;
    double es[6];  // the secant modulus at kEsDeflections
};

// From tests/oracles/soil_stiff_rock/rock_curves.py (cases "vuggy limestone ..."):
// the printed points and the secant moduli at three depths.
struct PrintedPoints {
    double y[17], p[17];
};
const PrintedPoints kPrinted = {
    {0.0, 0.014399999636225402, 0.019199999350123106, 0.02399999906402081, 0.028799998777918518, 0.03359999849181622,
     0.03839999820571393, 0.043199997919611634, 0.04799999763350934, 0.05279999734740704, 0.057599997061304746,
     0.06239999677520246, 0.06719999648910016, 0.07199999620299787, 0.07679999591689557, 0.08159999563079327,
     0.08639999534469098},
    {0.0, 43200.00064373016, 43920.00060081482, 44640.000557899475, 45360.00051498413, 46080.00047206879,
     46800.00042915344, 47520.0003862381, 48240.000343322754, 48960.00030040741, 49680.000257492065, 50400.00021457672,
     51120.00017166138, 51840.00012874603, 52560.00008583069, 53280.000042915344, 54000.0}};
const VuggyCase kCases[] = {
    {0.0, {3000000.0, 3000000.0, 3000000.0484928023, 970800.0139659271, 0.0, 0.0}},
    {60.0, {3000000.0, 3000000.0, 3000000.0484928023, 970800.0139659271, 578.7037037037036, 499.9999999999999}},
    {240.0, {3000000.0, 3000000.0, 3000000.0484928023, 970800.0139659271, 2314.8148148148143, 1999.9999999999995}},
};
const double kEsDeflections[6] = {0.0, 0.005, 0.0144, 0.05, 0.0864, 0.1};

TEST(VuggyLimestoneCurve, MatchesTheOracle) {
    for (const auto& c : kCases) {
        const VuggyLimestoneCurve k = MakeVuggyLimestoneCurve(3000.0, 36.0, 80.0 / 1728.0, c.z);
        EXPECT_NEAR(k.y2, 0.0024 * 36.0, 1e-8);  // where p = b c (constants in single precision)
        EXPECT_NEAR(k.p(k.y2), 36.0 * 1500.0, 1e-7 * 54000.0);
        for (int i = 0; i < 17; ++i)
            EXPECT_NEAR(k.p(kPrinted.y[i]), kPrinted.p[i], 1e-12 * 54000.0) << c.z << " point " << i + 1;
        for (int i = 0; i < 6; ++i) {
            const double y = kEsDeflections[i];
            EXPECT_NEAR(y < 1e-14 ? k.Ei : k.p(y) / y, c.es[i], 1e-12 * k.Ei) << c.z << " " << y;
        }
        // Beyond the failure deflection the residual 0.5 gamma' b z, 0 at the ground.
        EXPECT_DOUBLE_EQ(k.p(1.0), 0.5 * 80.0 / 1728.0 * 36.0 * c.z);
    }
}

// A 600 in shaft, 36 in wide, in vuggy limestone from 0 to 700 in, qu from
// 1200 to 1600 psi; 50 increments of 12 in.
struct VuggyPile : OneLayer {
    explicit VuggyPile(UnitSystem units = UnitSystem::USCS, double quTop = 1200.0, double quBottom = 1600.0)
        : OneLayer(units, SoilModel::VuggyLimestone, 600.0, 36.0, 50, 0.0, 700.0, Strength(quTop), Strength(quBottom),
                   80.0 / 1728.0, 80.0 / 1728.0) {}
    void analyse(double y) { OneLayer::analyse(Compute_PY_VuggyLimestone, y); }
};

// The node's own deflection, no soil movement and no load term; at zero
// deflection Ei / ym.
TEST(VuggyLimestoneLayer, SecantModuli) {
    VuggyPile v;
    auto& m = v.t.model();
    m.soilMovementCount = 2;
    for (int k = 1; k <= v.t.run.nodes.count; ++k) {
        v.t.run.nodes.ysm[k] = 0.01;
        v.t.run.nodes.W[k] = 7.0;
    }
    v.analyse(0.02);
    ASSERT_FALSE(v.t.run.failed());
    const double qu = 1200.0 + 400.0 * 240.0 / 700.0;
    const VuggyLimestoneCurve k = MakeVuggyLimestoneCurve(qu, 36.0, 80.0 / 1728.0, 240.0);
    EXPECT_NEAR(v.t.run.nodes.Es[21], k.p(0.02) / 0.02, 1e-12 * k.Ei);
    EXPECT_EQ(v.t.run.nodes.W[21], 7.0);
    m.pyModifierCount = 2;
    m.pyModifiers[1] = {0.0, 0.5, 2.0};
    m.pyModifiers[2] = {700.0, 0.5, 2.0};
    v.analyse(0.0);
    EXPECT_NEAR(v.t.run.nodes.Es[21], k.Ei / 2.0, 1e-12 * k.Ei);  // 2000 c / ym
}

// Warning 308 tests c = qu/2 against 500 and 2500 psi (6895 and 17237.5
// kPa), below the top of the layer only.
TEST(VuggyLimestoneLayer, StrengthWarning) {
    struct Case {
        UnitSystem units;
        double quTop, quBottom;
        bool warned;
    };
    for (const Case& c : {Case{UnitSystem::USCS, 1200.0, 1600.0, false}, Case{UnitSystem::USCS, 900.0, 1600.0, true},
                          Case{UnitSystem::USCS, 4000.0, 6000.0, true}, Case{UnitSystem::SI, 20000.0, 30000.0, false},
                          Case{UnitSystem::SI, 10000.0, 30000.0, true}}) {
        VuggyPile v(c.units, c.quTop, c.quBottom);
        v.analyse(0.001);
        EXPECT_FALSE(v.t.run.failed());
        EXPECT_EQ(v.t.run.warnings.count[308] > 0, c.warned) << c.quTop;
    }
    // The top node alone (x = top of the layer) is not tested.
    VuggyPile top(UnitSystem::USCS, 100.0, 1600.0);
    Compute_PY_VuggyLimestone(top.t.run, PyLayerCall{1, 1, 1, PyPass::Analysis});
    EXPECT_EQ(top.t.run.warnings.count[308], 0);
}

TEST(VuggyLimestoneLayer, NoStrengthIsInputError72) {
    VuggyPile v(UnitSystem::USCS, 1200.0, 0.0);
    v.analyse(0.001);
    EXPECT_EQ(v.t.run.status.value(), 178);
    EXPECT_NE(v.t.report().find("Problem:  The uniaxial compressive strength of layer 1 (vuggy limestone)\n"),
              std::string::npos)
        << v.t.report();
}

// The printed curve at 60 in against the oracle's case "vuggy limestone shallow".
TEST(VuggyLimestoneLayer, PrintedCurveMatchesTheOracle) {
    VuggyPile v(UnitSystem::USCS, 3000.0, 3000.0);
    const std::string report = v.printAt(Compute_PY_VuggyLimestone, 60.0);
    ASSERT_FALSE(v.t.run.failed());
    const std::string head =
        "\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n"
        "Soil Layer Number             =            1\n"
        "Depth below pile head         =       60.000 in\n"
        "Depth below Ground Surface    =       60.000 in\n"
        "Shaft Diameter                =       36.000 in\n"
        "Uniaxial Compressive Strength =     3000.000 lbs/in**2\n"
        "p-multiplier                  =      1.00000\n"
        "y-multiplier                  =      1.00000\n"
        "        y, in        p, lbs/in\n"
        "---------------   ---------------\n";
    ASSERT_EQ(report.substr(0, head.size()), head);
    std::istringstream plot(v.t.plot());
    int i = 0;
    for (std::string line; std::getline(plot, line);) {
        if (line.find("Line 8(") == std::string::npos) continue;
        EXPECT_NEAR(std::strtod(line.substr(0, 15).c_str(), nullptr), kPrinted.y[i], 1e-7 * kPrinted.y[16]) << i + 1;
        EXPECT_NEAR(std::strtod(line.substr(15, 15).c_str(), nullptr), kPrinted.p[i], 1e-7 * 54000.0) << i + 1;
        EXPECT_NE(line.find("): y, p, for vuggy limestone rock"), std::string::npos);
        ++i;
    }
    EXPECT_EQ(i, 17);
}

}  // namespace
}  // namespace drovi
