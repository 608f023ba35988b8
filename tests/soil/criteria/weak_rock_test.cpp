// Weak rock (Reese 1997): the law against the independent oracle
// tests/oracles/soil_stiff_rock/rock_curves.py, and the layer routine with
// its errors and warnings.
#include "soil/criteria/weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/edit_format.h"
#include "soil/criteria/weak_rock_curve.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::TestRun;

// Widens a float to double so that expected values carry the rounding of a single-precision
// literal: f(1.333f) and f(1.0e-8f) are not exactly 1.333 and 1e-8.
constexpr double f(float v) { return static_cast<double>(v); }

// The oracle's rock: b = 36 in, qu = 500 psi, Eir = 30000 psi, krm = 0.0005.
struct WeakRockCase {
    // pu, Kir and yA are the values the report prints as Pu, K_ir and Y_A. At RQD 50 and 12 in, 1
    // + 1.4 × 12 / 36 = 1.467 gives pu = (2/3)(500)(36)(1.467) = 17600, and 100 + 400 × 12 / 108 =
    // 144.4 gives Kir = 144.4 × 30000 = 4.33e6.
    double rqd, depthInRock, pu, Kir, yA;
    // The last two y are 16 yrm = 16 × 0.0005 × 36 = 0.288 and 0.36, and both carry p = pu.
    double y[17], p[17];  // the printed points
    // Below yA the modulus is Kir, so the leading entries equal Kir. At y = 1, beyond 16 yrm, Es =
    // pu / 1 = pu.
    double es[6];         // the secant modulus at kEsDeflections
};

// From tests/oracles/soil_stiff_rock/rock_curves.py (cases "weak rock ...").
const WeakRockCase kCases[] = {
    {50.0,
     12.0,
     17599.99969621263,
     4333333.334444444,
     0.0009829741527221218,
     {0.0, 0.0009829741527221218, 0.006723314541361071, 0.01246365493000002, 0.018203995318638966, 0.023944335707277917,
      0.029684677165138607, 0.0583863801775551, 0.08708808532841507, 0.11578978620238807, 0.14449148707636106,
      0.173193196504108, 0.20189488882430706, 0.230596598252054, 0.2592982905722531, 0.28800000000000003,
      0.36000000000000004},
     {0.0, 4254.025245889253, 6879.555771835604, 8027.418269394444, 8824.827342138604, 9450.72740381464,
      9972.352488166289, 11809.796824450816, 13051.313566254381, 14014.645003592466, 14812.38881878168,
      15498.770424083841, 16104.448966710974, 16648.6016639025, 17144.09054783786, 17599.99969621263,
      17599.99969621263},
     {4333333.334444444, 4333333.334444444, 4272327.5172813125, 759739.2056924067, 135102.8586482133,
      17599.99969621263}},
    {50.0,
     108.0,
     62399.9969556928,
     15000000.0,
     0.0010148665985072356,
     {0.0, 0.0010148665985072356, 0.00675456913824474, 0.012494271677982245, 0.01823397421771975, 0.023973676757457252,
      0.029713380366297688, 0.058411894134088135, 0.08711041004008445, 0.11580892166966904, 0.14450743329925364,
      0.17320595348166168, 0.20190445655842282, 0.23060297674083086, 0.259301479817592, 0.28800000000000003,
      0.36000000000000004},
     {0.0, 15203.328741203739, 24419.44894902533, 28478.30800756391, 31300.896798753394, 33517.38345056626,
      35365.06512475869, 41875.67002015562, 46275.80273189089, 49690.33801379031, 52518.098498270956, 54951.19616197368,
      57098.26643809302, 59027.266762296626, 60783.77874566983, 62399.9969556928, 62399.9969556928},
     {15000000.0, 15000000.0, 15000000.0, 2693620.735262193, 479001.0291970662, 62399.9969556928}},
    {50.0,
     240.0,
     62399.9969556928,
     15000000.0,
     0.0010148665985072356,
     {0.0, 0.0010148665985072356, 0.00675456913824474, 0.012494271677982245, 0.01823397421771975, 0.023973676757457252,
      0.029713380366297688, 0.058411894134088135, 0.08711041004008445, 0.11580892166966904, 0.14450743329925364,
      0.17320595348166168, 0.20190445655842282, 0.23060297674083086, 0.259301479817592, 0.28800000000000003,
      0.36000000000000004},
     {0.0, 15203.328741203739, 24419.44894902533, 28478.30800756391, 31300.896798753394, 33517.38345056626,
      35365.06512475869, 41875.67002015562, 46275.80273189089, 49690.33801379031, 52518.098498270956, 54951.19616197368,
      57098.26643809302, 59027.266762296626, 60783.77874566983, 62399.9969556928, 62399.9969556928},
     {15000000.0, 15000000.0, 15000000.0, 2693620.735262193, 479001.0291970662, 62399.9969556928}},
    {0.0,
     240.0,
     93599.99656677246,
     15000000.0,
     0.001742362858416338,
     {0.0, 0.001742362858416338, 0.007467515473280876, 0.013192668088145416, 0.018917820703009954, 0.024642973317874493,
      0.030368126999131828, 0.058993891139847314, 0.0876196574133484, 0.11624541942127829, 0.14487118142920818,
      0.17349695196828047, 0.20212270544506797, 0.23074847598414025, 0.25937422946092775, 0.28800000000000003,
      0.36000000000000004},
     {0.0, 26104.318644000305, 37559.66790447416, 43302.29057052176, 47385.50213616984, 50623.36239792302,
      53337.445561729015, 62969.387865607445, 69514.93140710413, 74605.6421946401, 78826.67562002898, 82461.39418961019,
      85670.53648542796, 88554.86416086902, 91182.06361288278, 93599.99656677246, 93599.99656677246},
     {15000000.0, 15000000.0, 15000000.0, 4040431.1518115713, 718501.5524946366, 93599.99656677246}},
    {100.0,
     240.0,
     31199.99734461313,
     15000000.0,
     0.00040284313823781476,
     {0.0, 0.00040284313823781476, 0.006154786146907111, 0.011906729155576409, 0.017658672164245704, 0.023410615172915,
      0.029162559252967197, 0.057922275367696584, 0.08668199362519176, 0.11544170759715534, 0.14420142156911894,
      0.17296114411214572, 0.2017208495130461, 0.2304805720560729, 0.25924027745697326, 0.28800000000000003,
      0.36000000000000004},
     {0.0, 6033.793290459633, 11929.154874950425, 14068.718948738113, 15525.51253091791, 16659.410959066423,
      17600.007126598703, 20893.819502734084, 23109.399366075013, 24825.449494195618, 26245.135575409327,
      27465.883427832687, 28542.639494427738, 29509.715050350344, 30390.094777489383, 31199.99734461313,
      31199.99734461313},
     {15000000.0, 15000000.0, 7573670.994050007, 1346810.3187128147, 239500.5058994958, 31199.99734461313}},
};
// The deflections straddle yA, about 0.001 in, and 16 yrm = 0.288 in. The RQD-100 case, with yA =
// 0.0004, is the one already past yA at 1e-3.
const double kEsDeflections[6] = {0.0, 1e-4, 1e-3, 0.01, 0.1, 1.0};

// Arguments go in the order b, qu, RQD, Eir, krm, depth in rock. The depth gets the same
// f(1.0e-8f) that the layer test adds to each node's depth, so these curves are built at the
// depths the layer routine is expected to use.
WeakRockCurve curveOf(double rqd, double depthInRock, double b = 36.0, double qu = 500.0, double Eir = 30000.0) {
    return MakeWeakRockCurve({b, qu, rqd, Eir, 0.0005, depthInRock + f(1.0e-8f)});
}

TEST(WeakRockCurve, MatchesTheOracle) {
    for (const auto& c : kCases) {
        SCOPED_TRACE("RQD " + std::to_string(c.rqd) + ", depth in rock " + std::to_string(c.depthInRock));
        const WeakRockCurve k = curveOf(c.rqd, c.depthInRock);
        EXPECT_NEAR(k.pu, c.pu, 1e-12 * c.pu);
        EXPECT_NEAR(k.Kir, c.Kir, 1e-12 * c.Kir);
        EXPECT_NEAR(k.yA, c.yA, 1e-12 * c.yA);
        for (int i = 0; i < 17; ++i) EXPECT_NEAR(k.p(c.y[i]), c.p[i], 1e-12 * c.pu) << "point " << i + 1;
        for (int i = 0; i < 6; ++i) {
            const double y = kEsDeflections[i];
            // This is the rule the layer test expects of the routine: Kir on the initial line, and
            // the secant p / y from yA on.
            const double Es = y >= k.yA ? k.p(y) / y : k.Kir;
            EXPECT_NEAR(Es, c.es[i], 1e-12 * c.es[i]) << y;
        }
    }
}

TEST(WeakRockCurve, EdgesOfTheCriterion) {
    // alphaR runs from 1 at RQD 0 to 1/3 at RQD 100; RQD 50 gives the 0.667 printed in the report
    // below.
    EXPECT_DOUBLE_EQ(curveOf(0.0, 240.0).alphaR, 1.0);
    EXPECT_NEAR(curveOf(100.0, 240.0).alphaR, 1.0 / 3.0, 1e-7);
    // At 3 b the shallow and deep forms meet: 1 + 1.4 * 3 = 5.2, 100 + 400 = 500.
    const WeakRockCurve above = MakeWeakRockCurve({36.0, 500.0, 50.0, 30000.0, 0.0005, 108.0 - 1e-9});
    const WeakRockCurve below = MakeWeakRockCurve({36.0, 500.0, 50.0, 30000.0, 0.0005, 108.0 + 1e-9});
    EXPECT_NEAR(above.pu, below.pu, 1e-6 * below.pu);
    EXPECT_NEAR(above.Kir, below.Kir, 1e-6 * below.Kir);
    // pu from 16 yrm on; the initial line steps at yA by the published
    // exponent 1.333 (for 4/3).
    const WeakRockCurve k = curveOf(50.0, 240.0);
    // EXPECT_EQ, not a tolerance: from 16 yrm on, p is pu exactly.
    EXPECT_EQ(k.p(16.0 * k.yrm), k.pu);
    EXPECT_EQ(k.p(100.0 * k.yrm), k.pu);
    // The step is p(yA) / (Kir yA) − 1, and the two bounds require it to be neither zero nor above
    // 0.2 %.
    const double step = k.p(k.yA) / (k.Kir * k.yA) - 1.0;
    EXPECT_LT(std::fabs(step), 2e-3);
    EXPECT_GT(std::fabs(step), 1e-4);
}

// The exponent 1.333 gives yA the unit length^0.99975: the same rock in SI
// has a yA larger by 0.0254^(0.75 1.333 - 1) than in US customary units
// converted; everything else agrees.
TEST(WeakRockCurve, UsCustomaryAndSi) {
    // m is the inch in metres, kN the pound-force in kilonewtons, and kPa the pound per square
    // inch in kilopascals.
    const double m = 0.0254, kN = 0.45359237 * 9.80665 / 1000.0, kPa = kN / (m * m);
    const WeakRockCurve u = MakeWeakRockCurve({36.0, 500.0, 50.0, 30000.0, 0.0005, 240.0});
    // RQD and krm have no unit and stay as they are.
    const WeakRockCurve s = MakeWeakRockCurve({36.0 * m, 500.0 * kPa, 50.0, 30000.0 * kPa, 0.0005, 240.0 * m});
    EXPECT_NEAR(s.pu, u.pu * kN / m, 1e-12 * s.pu);
    EXPECT_NEAR(s.Kir, u.Kir * kPa, 1e-12 * s.Kir);
    // 0.75 × 1.333 − 1 is about −0.00025, so the ratio is about 1.0009.
    EXPECT_NEAR(s.yA / (u.yA * m), std::pow(m, 0.75 * f(1.333f) - 1.0), 1e-12);
    // At 0.1 in, past yA and below 16 yrm, p agrees to 1e-12 even though yA does not.
    EXPECT_NEAR(s.p(0.1 * m), u.p(0.1) * kN / m, 1e-12 * s.pu);
}

// A 600 in shaft, 36 in wide, in weak rock from 0 to 700 in: qu from 500 to
// 700 psi, Eir from 30000 to 50000 psi, RQD from 50 to 60 %, krm 0.0005;
// 50 increments of 12 in.
struct WeakRockPile {
    // t carries the model being built and the run's nodes, warnings, report, log and plot.
    TestRun t;
    explicit WeakRockPile(UnitSystem units = UnitSystem::USCS, double b = 36.0) : t(units) {
        t.pile(600.0, b);
        add(SoilModel::WeakRock, 0.0, 700.0, 500.0, 700.0);
    }
    // A strength point carries qu in cohesion and krm in e50, as the error cases below show by
    // zeroing them.
    StrengthPoint rock(double qu, double rqd) {
        StrengthPoint p;
        p.cohesion = qu;
        p.rqd = rqd;
        p.e50 = 0.0005;
        return p;
    }
    // RQD runs from 50 at the top to 60 at the bottom, and the unit weights from 140 to 145 pcf,
    // given in lb/in³. The layer's kTop and kBottom carry Eir of 30000 and 50000 psi. j is the
    // layer just appended, so each call adds one layer.
    void add(SoilModel m, double top, double bottom, double quTop, double quBottom) {
        t.layer(m, top, bottom, rock(quTop, 50.0), rock(quBottom, 60.0), 140.0 / 1728.0, 145.0 / 1728.0);
        const int j = t.model().layerCount;
        t.model().layers[j].kTop = 30000.0;
        t.model().layers[j].kBottom = 50000.0;
    }
    // Each call discretizes anew, sets every node's deflection to y, and runs the routine once
    // over the layer's own nodes in the analysis pass.
    void analyse(double y, int layer = 1) {
        t.discretize(50);
        for (int k = 1; k <= t.run.nodes.count; ++k) t.run.nodes.y[k] = y;
        const auto& n = t.run.nodes.layers;
        Compute_PY_WeakRock(
            t.run, PyLayerCall{layer, n.i_TopNodeInLayer[layer], n.i_BottomNodeInLayer[layer], PyPass::Analysis});
    }
    // Asks for a single curve at the given depth and runs the routine in its report pass; t then
    // holds the report text and the plot lines.
    void printAt(double depth, int layer = 1) {
        t.discretize(50);
        t.model().pyOutputDepthCount = 1;
        t.model().pyOutputDepths[1] = depth;
        Compute_PY_WeakRock(t.run, PyLayerCall{layer, 1, 1, PyPass::CurveReport});
    }
};

TEST(WeakRockLayer, SecantModuliFromThePropertiesAtTheNode) {
    WeakRockPile r;
    r.analyse(0.01);
    ASSERT_FALSE(r.t.run.failed());
    // Nodes 2, 4, 11 and 40 lie at 12, 36, 120 and 468 in, on both sides of 3 b = 108 in. u is the
    // fraction of the 700 in layer by which qu, RQD and Eir are interpolated.
    for (int g : {2, 4, 11, 40}) {
        const double x = r.t.run.nodes.Z[g], u = x / 700.0;
        const WeakRockCurve k = MakeWeakRockCurve(
            {36.0, 500.0 + 200.0 * u, 50.0 + 10.0 * u, 30000.0 + 20000.0 * u, 0.0005, x + f(1.0e-8f)});
        const double expected = 0.01 >= k.yA ? k.p(0.01) / 0.01 : k.Kir;
        EXPECT_NEAR(r.t.run.nodes.Es[g], expected, 1e-12 * expected) << g;
    }
    r.analyse(0.0);
    // At 120 in, Eir = 30000 + 20000 × 120 / 700 = 33428.6 psi, so Kir = 500 × 33428.6 ≈ 1.671e7.
    const double Kir = 500.0 * (30000.0 + 20000.0 * 120.0 / 700.0);  // 120 in lies below 3 b
    EXPECT_NEAR(r.t.run.nodes.Es[11], Kir, 1e-12 * Kir);
    // qu from 500 to 700 psi and krm 0.0005 raise none of these warnings.
    EXPECT_EQ(r.t.run.warnings.count[3071] + r.t.run.warnings.count[3072] + r.t.run.warnings.count[316] +
                  r.t.run.warnings.count[317],
              0);
}

// The depth in rock runs from the top of the uppermost of the weak rock and
// vuggy limestone layers directly above; another soil above starts it anew.
TEST(WeakRockLayer, DepthInRockThroughRockLayersAbove) {
    struct Case {
        SoilModel above;
        const char* xr;
    };
    for (const Case& c : {Case{SoilModel::VuggyLimestone, "240.000"}, Case{SoilModel::WeakRock, "240.000"},
                          Case{SoilModel::SoftClay, "120.000"}}) {
        WeakRockPile r;
        auto& m = r.t.model();
        // Clears the default layer, so the two calls below make layers 1 and 2.
        m.layerCount = 0;
        r.add(c.above, 0.0, 120.0, 600.0, 600.0);
        r.add(SoilModel::WeakRock, 120.0, 700.0, 600.0, 600.0);
        // 240 in lies 120 in inside layer 2. Xr is 240 when the rock runs from the ground, and 120
        // when it starts at layer 2's top.
        r.printAt(240.0, 2);
        ASSERT_FALSE(r.t.run.failed()) << r.t.report();
        EXPECT_NE(r.t.report().find(std::string("Xr                               =      ") + c.xr + " in\n"),
                  std::string::npos)
            << static_cast<int>(c.above);
    }
}

TEST(WeakRockLayer, ErrorsEndTheRun) {
    struct Case {
        const char* what;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {"qu", 162,
         "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
         "Solution:  Check the input values for layer 1\n"},
        {"krm", 163,
         "Problem:  The input value for k_rm for weak rock is less than or equal to zero.\n\n"
         "Solution: Check the input values for layer 1\n"},
        {"Eir", 178, "Problem:  The initial rock mass modulus Eir of layer 1 (weak rock)\n"},
        {"b", 222, "Solution:  Check the input values for the week rock properties in the soil layer 1\n"},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        // Only the b case builds a pile of zero width. Each other case zeroes one property of an
        // otherwise valid layer, and Eir only at the bottom.
        WeakRockPile r(UnitSystem::USCS, what == "b" ? 0.0 : 36.0);
        auto& m = r.t.model();
        if (what == "qu") m.strengthPoints[1].cohesion = m.strengthPoints[2].cohesion = 0.0;
        if (what == "krm") m.strengthPoints[1].e50 = m.strengthPoints[2].e50 = 0.0;
        if (what == "Eir") m.layers[1].kBottom = 0.0;
        r.analyse(0.01);
        EXPECT_EQ(r.t.run.status.value(), c.status) << what;
        EXPECT_NE(r.t.report().find(c.text), std::string::npos) << r.t.report();
        // The text must appear in both the report and the log.
        EXPECT_NE(r.t.log().find(c.text), std::string::npos) << what;
    }
}

// A first node on an interface takes the strength the interface rule gives;
// with none the curve has no initial line to end: runtime error 34, never a
// wait for an answer.
TEST(WeakRockLayer, NoUltimateResistanceOnAnInterfaceIsRuntimeError19) {
    WeakRockPile r;
    auto& m = r.t.model();
    m.layerCount = 0;
    // Zero strength both in the layer above and at the rock's top leaves the first node, at 120
    // in, without any strength.
    r.add(SoilModel::UserPy, 0.0, 120.0, 0.0, 0.0);
    r.add(SoilModel::WeakRock, 120.0, 700.0, 0.0, 600.0);
    r.analyse(0.01, 2);
    EXPECT_EQ(r.t.run.status.value(), 234);
    EXPECT_NE(r.t.report().find("**** Runtime Error No. 34 ****\n\nProblem:  The p-y curve of weak rock cannot be "
                                "computed for layer 2 at the depth 120.000 in below the ground surface:\n"),
              std::string::npos)
        << r.t.report();
    // A y-multiplier of 0 leaves no deflection scale.
    WeakRockPile flat;
    // Each modifier is a depth, a p-multiplier and a y-multiplier; the two rows make ym 0 over the
    // whole 700 in layer.
    flat.t.model().pyModifierCount = 2;
    flat.t.model().pyModifiers[1] = {0.0, 1.0, 0.0};
    flat.t.model().pyModifiers[2] = {700.0, 1.0, 0.0};
    flat.analyse(0.01);
    EXPECT_EQ(flat.t.run.status.value(), 234);
    EXPECT_NE(flat.t.log().find("          the y-multiplier is not above zero.\n"), std::string::npos) << flat.t.log();
}

TEST(WeakRockLayer, Warnings) {
    struct Case {
        UnitSystem units;
        double qu, krm;
        int warning;
    };
    // Each case moves one property out of range and must raise exactly its own warning, in either
    // unit system.
    for (const Case& c : {Case{UnitSystem::USCS, 50.0, 0.0005, 3071}, Case{UnitSystem::USCS, 1500.0, 0.0005, 3072},
                          Case{UnitSystem::SI, 500.0, 0.0005, 3073}, Case{UnitSystem::SI, 7000.0, 0.0005, 3074},
                          Case{UnitSystem::USCS, 500.0, 0.00001, 316}, Case{UnitSystem::USCS, 500.0, 0.001, 317}}) {
        WeakRockPile r(c.units);
        auto& m = r.t.model();
        m.strengthPoints[1].cohesion = m.strengthPoints[2].cohesion = c.qu;
        m.strengthPoints[1].e50 = m.strengthPoints[2].e50 = c.krm;
        r.analyse(0.01);
        EXPECT_FALSE(r.t.run.failed());
        // All six warnings are checked, so the other five must stay at zero.
        for (int w : {3071, 3072, 3073, 3074, 316, 317})
            EXPECT_EQ(r.t.run.warnings.count[w] > 0, w == c.warning) << c.qu << " " << w;
    }
}

// The printed curve at 240 in of constant properties against the oracle's
// case "weak rock deep".
TEST(WeakRockLayer, PrintedCurveMatchesTheOracle) {
    WeakRockPile r;
    auto& m = r.t.model();
    // Constant qu 500, RQD 50, unit weight 140 pcf and Eir 30000 (kTop already is) make the layer
    // the oracle's rock. So at 240 in, below 3 b, the curve is kCases[2].
    m.strengthPoints[1].cohesion = m.strengthPoints[2].cohesion = 500.0;
    m.strengthPoints[1].rqd = m.strengthPoints[2].rqd = 50.0;
    m.unitWeightPoints[1].unitWeight = m.unitWeightPoints[2].unitWeight = 140.0 / 1728.0;
    m.layers[1].kBottom = 30000.0;
    r.printAt(240.0);
    ASSERT_FALSE(r.t.run.failed());
    const std::string head =
        "\n\np-y Curve Computed Using Weak Rock Criteria\n\n"
        "Soil Layer Number                =            1\n"
        "Depth below ground surface       =      240.000 in\n"
        "Diameter                         =       36.000 in\n"
        "Unconfined Compressive Strength  =      500.000 lbs/in**2\n"
        "Gamma Avg                        =      0.08102 lbs/in**3\n"
        "Xr                               =      240.000 in\n"
        "RQD                              =       50.000 %\n"
        "Eir                              =       30000. lbs/in**2\n"
        "Pu                               =    62399.997 lbs/in\n"
        "k_rm                             =      0.00050\n"
        "K_ir                             =  1.50000E+07 lbs/in\n"
        "Alpha_r                          =        0.667\n"
        "Yu                               =      1.35000 in\n"
        "Yrm                              =      0.01800 in\n"
        "Y_A                              =  1.01487E-03 in\n"
        "p-multiplier                     =      1.00000\n"
        "y-multiplier                     =      1.00000\n"
        "        y, in            p, lbs/in\n"
        "----------------    -----------------\n";
    const std::string report = r.t.report();
    ASSERT_EQ(report.substr(0, head.size()), head);
    const WeakRockCase& c = kCases[2];
    std::istringstream plot(r.t.plot());
    int i = 0;
    for (std::string line; std::getline(plot, line);) {
        if (line.find("Line 8(") == std::string::npos) continue;
        // Each plot line holds y in its first 15 characters and p in the next 15. The first
        // point's y tolerance is 0 because y is 0 there, so it must read as exactly 0.
        EXPECT_NEAR(std::strtod(line.substr(0, 15).c_str(), nullptr), c.y[i], 1e-7 * c.y[i]) << i + 1;
        EXPECT_NEAR(std::strtod(line.substr(15, 15).c_str(), nullptr), c.p[i], 1e-7 * c.pu) << i + 1;
        ++i;
    }
    EXPECT_EQ(i, 17);
    EXPECT_NE(r.t.plot().find("Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 2), "\n\n");  // an empty line ends the block
}

}  // namespace
}  // namespace drovi
