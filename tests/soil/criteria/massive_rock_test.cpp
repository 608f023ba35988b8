// Massive rock (Liang, Yang and Nusairat 2009): the law against the
// independent oracle tests/oracles/soil_stiff_rock/rock_curves.py, and the
// layer routine with the data it requires.
#include "soil/criteria/massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/edit_format.h"
#include "soil/criteria/massive_rock_curve.h"
#include "soil/soil_lookups.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

constexpr double kPi = 3.141592653589793;
// The oracle's rock and shaft: b = 36 in, qu = 5000 psi, gamma' = 150 pcf,
// Em = 1e6 psi, EI of a 36 in shaft with E = 3.6e6 psi.
const double kGamma = 150.0 / 1728.0;
const double kEI = 3.6e6 * kPi * std::pow(36.0, 4) / 64.0;

struct MassiveCase {
    double z, phiDegrees, c, puWedge, puFlow, Ki;
    double y[17], p[17];  // the printed points
    double es[6];         // the secant modulus at kEsDeflections
};

// From tests/oracles/soil_stiff_rock/rock_curves.py (cases "massive rock ...":
// at the ground, 24 in, where the wedge meets the flow around, twice that).
const MassiveCase kCases[] = {
    {0.0,
     55.01996117940803,
     29.460019667919788,
     6731.53124767137,
     865534.7959656633,
     823969.2997814069,
     {0.0, 0.0008169638419122165, 0.001633927683824433, 0.0024508915257366493, 0.003267855367648866,
      0.004084819209561082, 0.006127228814341623, 0.008169638419122164, 0.012254457628683246, 0.016339276838244328,
      0.024508915257366492, 0.032678553676488656, 0.040848192095610816, 0.06127228814341623, 0.08169638419122163,
      0.12254457628683246, 0.16339276838244327},
     {0.0, 611.9573861519427, 1121.921874611895, 1553.4302879241623, 1923.29464219182, 2243.84374922379,
      2884.9419632877293, 3365.765623835685, 4038.9187486028213, 4487.68749844758, 5048.648435753527, 5385.224998137095,
      5609.609373059474, 5939.58639500415, 6119.573861519427, 6310.810544691909, 6410.982140639399},
     {823969.2997814069, 814005.5110639206, 734110.8711150028, 370482.39994621713, 62231.24479337608,
      6676.982713174009}},
    {24.0,
     53.693600012025705,
     30.77949312618269,
     31791.631189875003,
     814008.0587465838,
     823969.2997814069,
     {0.0, 0.003858351421382944, 0.007716702842765888, 0.01157505426414883, 0.015433405685531776, 0.01929175710691472,
      0.02893763566037208, 0.03858351421382944, 0.05787527132074416, 0.07716702842765888, 0.11575054264148832,
      0.15433405685531776, 0.1929175710691472, 0.2893763566037208, 0.3858351421382944, 0.5787527132074416,
      0.7716702842765888},
     {0.0, 2890.1482899886364, 5298.605198312501, 7336.530274586538, 9083.323197107144, 10597.210396625002,
      13624.984795660715, 15895.815594937501, 19074.978713925, 21194.420793250003, 23843.723392406253, 25433.3049519,
      26493.025991562503, 28051.43928518383, 28901.482899886367, 29804.654240507814, 30277.743990357143},
     {823969.2997814069, 821839.2727750011, 803153.3283815373, 654370.7614470059, 229404.13490180115,
      30610.567907906887}},
    {472.11353170637926,
     42.49381534213516,
     54.96787803962826,
     563090.7134999865,
     563090.7134999865,
     823969.2997814069,
     {0.0, 0.06833879777430668, 0.13667759554861336, 0.20501639332292004, 0.2733551910972267, 0.3416939888715334,
      0.5125409833073001, 0.6833879777430668, 1.0250819666146003, 1.3667759554861336, 2.0501639332292005,
      2.7335519109722672, 3.416939888715334, 5.125409833073001, 6.833879777430668, 10.250819666146002,
      13.667759554861336},
     {0.0, 51190.064863635125, 93848.45224999775, 129944.01080768918, 160883.06099999612, 187696.9044999955,
      241324.5914999942, 281545.3567499932, 337854.42809999187, 375393.808999991, 422318.03512498987,
      450472.57079998916, 469242.2612499887, 496844.74720587046, 511900.64863635134, 527897.5439062373,
      536276.8699999871},
     {823969.2997814069, 823848.7461906177, 822765.3492057427, 812086.0637543941, 718789.0668455818,
      334498.47625437315}},
    {944.2270634127585,
     37.57173585200721,
     76.46021917360414,
     1256370.9530708017,
     514800.279403097,
     823969.2997814069,
     {0.0, 0.06247808984384125, 0.1249561796876825, 0.18743426953152373, 0.249912359375365, 0.3123904492192062,
      0.46858567382880933, 0.6247808984384124, 0.9371713476576187, 1.249561796876825, 1.8743426953152373,
      2.49912359375365, 3.1239044921920622, 4.685856738288093, 6.2478089843841245, 9.371713476576186,
      12.495617968768249},
     {0.0, 46800.02540028154, 85800.04656718284, 118800.06447763777, 147085.79411517057, 171600.09313436568,
      220628.69117275585, 257400.1397015485, 308880.16764185816, 343200.18626873137, 386100.20955232275,
      411840.2235224776, 429000.2328359141, 454235.5406497915, 468000.25400281546, 482625.26194040343,
      490285.98038390186},
     {823969.2997814069, 823837.4395658297, 822652.5940432843, 810988.9265249273, 710284.0051555823,
      316842.89241575584}},
};
const double kEsDeflections[6] = {0.0, 1e-4, 1e-3, 0.01, 0.1, 1.0};

MassiveRockCurve curveAt(double z) {
    return MakeMassiveRockCurve({36.0, 5000.0, kGamma, 1.0e6, kEI, z == 0.0 ? 0.0001f : z, 12.0});
}

TEST(MassiveRockCurve, MatchesTheOracle) {
    for (const auto& c : kCases) {
        SCOPED_TRACE("z = " + std::to_string(c.z));
        const MassiveRockCurve k = curveAt(c.z);
        EXPECT_NEAR(k.phi * 180.0 / kPi, c.phiDegrees, 1e-12 * c.phiDegrees);
        EXPECT_NEAR(k.c, c.c, 1e-12 * c.c);
        EXPECT_NEAR(k.puWedge, c.puWedge, 1e-12 * c.puWedge);
        EXPECT_NEAR(k.puFlow, c.puFlow, 1e-12 * c.puFlow);
        EXPECT_NEAR(k.Ki, c.Ki, 1e-12 * c.Ki);
        for (int i = 0; i < 17; ++i) EXPECT_NEAR(k.p(c.y[i]), c.p[i], 1e-12 * k.pu) << "point " << i + 1;
        for (int i = 1; i < 6; ++i)
            EXPECT_NEAR(k.p(kEsDeflections[i]) / kEsDeflections[i], c.es[i], 1e-12 * c.es[i]) << kEsDeflections[i];
        EXPECT_DOUBLE_EQ(c.es[0], k.Ki);  // the initial slope at zero deflection
    }
}

// Closed forms: at the surface the resistance is the rock mass's uniaxial
// strength qu s^a over the width; the hyperbola is at half its asymptote at
// pu/Ki; the Hoek-Brown constants of GSI 42 and mi 6.
TEST(MassiveRockCurve, ClosedForms) {
    const double mb = 6.0 * std::exp((42.0 - 100.0) / 28.0), s = std::exp((42.0 - 100.0) / 9.0);
    const double a = 0.5 + (std::exp(-42.0 / 15.0) - std::exp(-20.0 / 3.0)) / 6.0;
    const MassiveRockCurve top = MakeMassiveRockCurve({36.0, 5000.0, kGamma, 1.0e6, kEI, 1e-9, 12.0});
    EXPECT_NEAR(top.pu, 5000.0 * std::pow(s, a) * 36.0, 1e-6 * top.pu);
    const MassiveRockCurve k = curveAt(300.0);
    EXPECT_NEAR(k.p(k.pu / k.Ki), 0.5 * k.pu, 1e-12 * k.pu);
    // The friction angle of the tangent to s1 = s3 + qu (mb s3/qu + s)^a at s3 = gamma' z.
    const double s3 = kGamma * 300.0, u = mb * s3 / 5000.0 + s;
    const double slope = 1.0 + a * mb * std::pow(u, a - 1.0);
    EXPECT_NEAR(std::sin(k.phi), (slope - 1.0) / (slope + 1.0), 1e-9);
    EXPECT_NEAR(k.c, (s3 + 5000.0 * std::pow(u, a) - slope * s3) / (2.0 * std::sqrt(slope)), 1e-7 * k.c);
}

TEST(MassiveRockCurve, SameInUsCustomaryAndSi) {
    const double m = 0.0254, kN = 0.45359237 * 9.80665 / 1000.0, kPa = kN / (m * m), kNm3 = kN / (m * m * m);
    for (double z : {60.0, 600.0}) {
        const MassiveRockCurve u = curveAt(z);
        const MassiveRockCurve s =
            MakeMassiveRockCurve({36.0 * m, 5000.0 * kPa, kGamma * kNm3, 1.0e6 * kPa, kEI * kN * m * m, z * m, 0.3048});
        EXPECT_NEAR(s.pu, u.pu * kN / m, 1e-12 * s.pu);
        EXPECT_NEAR(s.Ki, u.Ki * kPa, 1e-12 * s.Ki);
        EXPECT_NEAR(s.p(0.01 * m), u.p(0.01) * kN / m, 1e-12 * s.pu);
    }
}

// A 600 in shaft, 36 in wide, EI of kEI, in massive rock from 0 to 700 in:
// qu 5000 psi, Em 1e6 psi, gamma' 150 pcf; 50 increments of 12 in.
struct MassivePile {
    TestRun t;
    explicit MassivePile(UnitSystem units = UnitSystem::USCS) : t(units) {
        t.pile(600.0, 36.0, kEI);
        t.layer(SoilModel::MassiveRock, 0.0, 700.0, Strength(5000.0), Strength(5000.0), kGamma, kGamma);
        t.model().layers[1].kTop = t.model().layers[1].kBottom = 1.0e6;
    }
    void run(PyPass pass, double y = 0.0) {
        t.discretize(50);
        for (int k = 1; k <= t.run.nodes.count; ++k) t.run.nodes.y[k] = y;
        if (pass == PyPass::CurveReport) {
            t.model().pyOutputDepthCount = 1;
            t.model().pyOutputDepths[1] = 0.0;
            Compute_PY_MassiveRock(t.run, PyLayerCall{1, 1, 1, pass});
        } else {
            Compute_PY_MassiveRock(t.run, PyLayerCall{1, 1, t.run.nodes.count, pass});
        }
    }
};

// The curve's initial slope at zero deflection (divided by ym, as the other
// rock criteria), the secant elsewhere; the layer's resistance sums pu.
TEST(MassiveRockLayer, SecantModuliAndLayerResistance) {
    MassivePile r;
    r.run(PyPass::Analysis, 0.0);
    ASSERT_FALSE(r.t.run.failed());
    const MassiveRockCurve at24 = curveAt(24.0);
    EXPECT_DOUBLE_EQ(r.t.run.nodes.Es[3], at24.Ki);
    r.run(PyPass::Analysis, 0.01);
    EXPECT_NEAR(r.t.run.nodes.Es[3], at24.p(0.01) / 0.01, 1e-12 * at24.Ki);
    EXPECT_NEAR(r.t.run.nodes.Es[1], curveAt(0.0).p(0.01) / 0.01, 1e-12 * at24.Ki);  // z = 0 taken as 0.0001 in
    double expected = 0.0;
    for (int g = 2; g <= 51; ++g) expected += (curveAt(12.0 * (g - 2)).pu + curveAt(12.0 * (g - 1)).pu) * 6.0;
    expected += curveAt(600.0).pu * 100.0;
    EXPECT_NEAR(r.t.run.soil.layerResistance[1], expected, 1e-12 * expected);
}

// Never a run on zeros: without a strength or a modulus the layer would
// resist nothing; in general units the reference width of one foot has no
// value.
TEST(MassiveRockLayer, MissingDataEndsTheRun) {
    struct Case {
        const char* what;
        UnitSystem units;
        int status;
        const char* text;
    };
    for (const Case& c :
         {Case{"qu", UnitSystem::USCS, 178, "Problem:  The uniaxial compressive strength of layer 1 (massive rock)\n"},
          Case{"Em", UnitSystem::SI, 178, "Problem:  The rock mass modulus of layer 1 (massive rock)\n"},
          Case{"units", UnitSystem::GENERAL, 179,
               "Problem:  Layer 1 uses the criteria for massive rock, whose initial modulus\n"}}) {
        MassivePile r(c.units);
        const std::string what = c.what;
        if (what == "qu") r.t.model().strengthPoints[2].cohesion = 0.0;
        if (what == "Em") r.t.model().layers[1].kTop = 0.0;
        r.run(PyPass::Analysis, 0.01);
        EXPECT_EQ(r.t.run.status.value(), c.status) << what;
        EXPECT_NE(r.t.report().find(c.text), std::string::npos) << r.t.report();
    }
}

// Its printed curve at the ground surface: the oracle's case "massive rock
// at the ground".
TEST(MassiveRockLayer, PrintedCurveMatchesTheOracle) {
    MassivePile r;
    r.run(PyPass::CurveReport);
    ASSERT_FALSE(r.t.run.failed());
    const std::string head =
        "\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"
        "Soil Layer Number             =          1\n"
        "Depth below pile head         =        0.000 in\n"
        "Depth below ground surface    =        0.000 in\n"
        "Pile Diameter                 =       36.000 in\n"
        "Uniaxial compressive strength =     5000.000 lbs/in**2\n"
        "Avg. Eff. Unit Weight         =      0.08681 lbs/in**3\n"
        "m sub i                       =        6.000\n"
        "Geological Strength Index GSI =       42.000\n"
        "Poisson's Ratio               =        0.400\n"
        "Rock Mass Modulus Em          =  1.00000E+06 lbs/in**2\n"
        "Pile Bending Stiffness EI     =  2.96813E+11 lbs-in**2\n"
        "Vertical Eff. Stress          =        0.000 lbs/in**2\n"
        "Friction Angle of Rock Mass   =       55.020 degrees\n"
        "Cohesion of Rock Mass         =       29.460 lbs/in**2\n"
        "pu, Wedge                     =     6731.531 lbs/in\n"
        "pu, Flow Around               =   865534.796 lbs/in\n"
        "pu                            =     6731.531 lbs/in\n"
        "Ki                            =  8.23969E+05 lbs/in**2\n"
        "p-multiplier                  =      1.00000\n"
        "y-multiplier                  =      1.00000\n\n"
        "        y, in            p, lbs/in\n"
        "----------------    -----------------\n";
    const std::string report = r.t.report();
    ASSERT_EQ(report.substr(0, head.size()), head);
    const MassiveCase& c = kCases[0];
    std::istringstream plot(r.t.plot());
    int i = 0;
    for (std::string line; std::getline(plot, line);) {
        if (line.find("Line 8(") == std::string::npos) continue;
        EXPECT_NEAR(std::strtod(line.substr(0, 15).c_str(), nullptr), c.y[i], 1e-7 * c.y[16]) << i + 1;
        EXPECT_NEAR(std::strtod(line.substr(15, 15).c_str(), nullptr), c.p[i], 1e-7 * c.p[16]) << i + 1;
        EXPECT_NE(line.find("): y, p, for Massive Rock"), std::string::npos);
        ++i;
    }
    EXPECT_EQ(i, 17);
    EXPECT_NE(r.t.plot().find("Line 7:  p-y curve depth in massive rock, no. p-y points on curve no. 1\n"),
              std::string::npos);
}

// Massive rock has no class in the layer-interface rule: a node on its
// boundary with a clay above takes the rock's own strength (the node belongs
// to the lower layer), and the run goes on.
TEST(MassiveRockLayer, NodeOnTheInterfaceWithClayAbove) {
    TestRun t;
    t.pile(600.0, 36.0, kEI);
    t.layer(SoilModel::SoftClay, 0.0, 120.0, Strength(10.0, 0.01), Strength(12.0, 0.01), kGamma, kGamma);
    t.layer(SoilModel::MassiveRock, 120.0, 700.0, Strength(5000.0), Strength(5000.0), kGamma, kGamma);
    t.model().layers[2].kTop = t.model().layers[2].kBottom = 1.0e6;
    EXPECT_DOUBLE_EQ(fn_c(t.run, 120.0), 5000.0);
    EXPECT_FALSE(t.run.failed());
    t.discretize(50);
    const auto& n = t.run.nodes.layers;
    Compute_PY_MassiveRock(t.run, PyLayerCall{2, n.i_TopNodeInLayer[2], n.i_BottomNodeInLayer[2], PyPass::Analysis});
    EXPECT_FALSE(t.run.failed()) << t.report();
}

}  // namespace
}  // namespace drovi
