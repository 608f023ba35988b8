// Stiff clay without free water (Welch and Reese 1972), plain and with an
// initial line k zeq y: the law against the independent oracle
// tests/oracles/soil_stiff_rock/stiff_clay_curves.py, and the two layer
// routines.
#include "soil/criteria/stiff_clay_no_free_water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/edit_format.h"
#include "soil/criteria/criteria_fixtures.h"
#include "soil/criteria/stiff_clay_no_free_water_curve.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

// Widens a float to double, so a constant can be held at its single-precision value: f(0.6f)
// differs from 0.6 by about 2.4e-8, enough to matter for the 1e-9 bracketing of the cyclic reach
// below.
constexpr double f(float v) { return static_cast<double>(v); }
// 120 pcf divided by 1728 in^3 per ft^3 gives 0.069444 lb/in^3, printed as 0.06944 in the reports.
const double kGamma = 120.0 / 1728.0;

// The oracle's base case: b = 24 in, c = 15 psi, gamma' = 120 pcf,
// eps50 = 0.005, at z = 12 in, where pct = pcd (235.6 in) and at 480 in.
struct NoFreeWaterCase {
    // withK picks the variant with the initial line kx y, where kx = k z (e.g. 1000 × 12 = 12000
    // in the es table); cyclic with N cycles moves the point where pu is reached.
    bool withK, cyclic;
    // In every case pu is the smaller of pct and pcd (3240): at z = 12 it is pct = 1190, at z =
    // 480 pct = 5480 is held to 3240; yend is the last printed deflection.
    double N, k, z, pct, pu, yend;
    const double* y;  // the printed points: kPrinted.staticY or kPrinted.cyclicY
    // p[i] is the oracle's resistance at y[i]; p[0] is 0 at y = 0, which is why p is compared with
    // a tolerance scaled by pu rather than by p.
    double p[17];
    // es[0] and es[1] agree in every case: without k both deflections lie below ymin and take
    // Emin; with k, zero takes kx and 1e-5 lies on the line kx y.
    double es[9];  // the secant modulus at kEsDeflections
};

// The printed deflections of the oracle's cases: up to 16 y50 (4.8 in)
// alike, then on to yend, static and cyclic (N = 100).
struct PrintedDeflections {
    // The first fifteen deflections are shared; the static list then ends at 6.0 in, the static
    // yend, and the cyclic one at 13.2 in.
    double staticY[17], cyclicY[17];
};
const PrintedDeflections kPrinted = {
    {0.0, 4.799999878741801e-05, 0.00023999999393709007, 0.00047999998787418013, 0.0024000001139938836,
     0.004800000227987767, 0.0239999994635582, 0.0479999989271164, 0.12000000178813935, 0.2400000035762787,
     0.3600000143051148, 0.4800000071525574, 1.2000000000000002, 2.4000000000000004, 4.800000000000001, 5.4,
     6.000000000000001},
    {0.0, 4.799999878741801e-05, 0.00023999999393709007, 0.00047999998787418013, 0.0024000001139938836,
     0.004800000227987767, 0.0239999994635582, 0.0479999989271164, 0.12000000178813935, 0.2400000035762787,
     0.3600000143051148, 0.4800000071525574, 1.2000000000000002, 2.4000000000000004, 4.800000000000001,
     9.00000014305115, 13.200000286102297}};

// From tests/oracles/soil_stiff_rock/stiff_clay_curves.py (cases "AW ..." and "AK ...").
const NoFreeWaterCase kCases[] = {
    {false,
     false,
     1.0,
     0.0,
     12.0,
     1190.0,
     1190.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 66.91861727502491, 100.06667278321783, 118.99999924845179, 177.94650707832656, 211.61525230742805,
      316.4386040999883, 376.31103945723527, 473.18608537915065, 562.716259453171, 622.7479141247475, 669.1861794694282,
      841.4570696119916, 1000.6667341519203, 1190.0, 1190.0, 1190.0},
     {247916.66666666663, 247916.66666666663, 142967.27914101788, 25423.576880575925, 7603.422940530641,
      4521.022329626975, 1983.333333333333, 803.9640921101853, 352.692082991053}},
    {false,
     false,
     1.0,
     0.0,
     235.63636363636365,
     3240.0,
     3240.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 182.19858821099223, 272.45043682153425, 323.9999979537679, 484.49301086872106, 576.1625356941738,
      861.5639304907245, 1024.5779561692793, 1288.3385854020573, 1532.1014122926672, 1695.548942658976,
      1821.9859004041575, 2291.0259710444143, 2724.504385422035, 3240.0, 3240.0, 3240.0},
     {674999.9999999999, 674999.9999999999, 389255.44908983016, 69220.49503618991, 20701.756577579225,
      12309.338107555799, 5399.999999999999, 2188.9442507873955, 960.2708814210183}},
    {false,
     false,
     1.0,
     0.0,
     480.0,
     5480.0,
     3240.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 182.19858821099223, 272.45043682153425, 323.9999979537679, 484.49301086872106, 576.1625356941738,
      861.5639304907245, 1024.5779561692793, 1288.3385854020573, 1532.1014122926672, 1695.548942658976,
      1821.9859004041575, 2291.0259710444143, 2724.504385422035, 3240.0, 3240.0, 3240.0},
     {674999.9999999999, 674999.9999999999, 389255.44908983016, 69220.49503618991, 20701.756577579225,
      12309.338107555799, 5399.999999999999, 2188.9442507873955, 960.2708814210183}},
    {false,
     true,
     100.0,
     0.0,
     12.0,
     1190.0,
     1190.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 54.94665843759669, 82.1644187268389, 97.71051135001963, 146.11129671750305, 173.75659363872836,
      259.8267059896519, 308.98776743061416, 388.53155174883244, 462.04448574275943, 511.33628164353826,
      549.4665898930627, 690.9176560515521, 821.6441924575086, 977.1051196711343, 1143.3826783018378, 1190.0},
     {247916.66666666663, 247916.66666666663, 117389.9667177653, 20875.21607593565, 6243.145783376, 3712.1966927949884,
      1628.5085327852237, 660.1322944811911, 289.59431929246597}},
    {false,
     true,
     100.0,
     0.0,
     235.63636363636365,
     3240.0,
     3240.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 149.60266667043132, 223.70816527307397, 266.0353418269442, 397.81563139891585, 473.08517931889065,
      707.4273339550186, 841.2776188867142, 1057.850611484216, 1258.003473787009, 1392.2097080042554, 1496.02668172565,
      1881.1539542916207, 2237.0816668590987, 2660.3534350709874, 3113.0755274772728, 3240.0},
     {674999.9999999999, 674999.9999999999, 319616.3799710585, 56836.72276137101, 16998.144821964906,
      10107.157382063666, 4433.922391784979, 1797.3349866546719, 788.4752895021762}},
    {false,
     true,
     100.0,
     0.0,
     480.0,
     5480.0,
     3240.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 149.60266667043132, 223.70816527307397, 266.0353418269442, 397.81563139891585, 473.08517931889065,
      707.4273339550186, 841.2776188867142, 1057.850611484216, 1258.003473787009, 1392.2097080042554, 1496.02668172565,
      1881.1539542916207, 2237.0816668590987, 2660.3534350709874, 3113.0755274772728, 3240.0},
     {674999.9999999999, 674999.9999999999, 319616.3799710585, 56836.72276137101, 16998.144821964906,
      10107.157382063666, 4433.922391784979, 1797.3349866546719, 788.4752895021762}},
    {true,
     false,
     1.0,
     1000.0,
     12.0,
     1190.0,
     1190.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 0.5759999854490161, 2.879999927245081, 5.759999854490162, 28.8000013679266, 57.6000027358532,
      287.9999935626984, 376.31103945723527, 473.18608537915065, 562.716259453171, 622.7479141247475, 669.1861794694282,
      841.4570696119916, 1000.6667341519203, 1190.0, 1190.0, 1190.0},
     {12000.0, 12000.0, 12000.0, 12000.0, 7603.422940530641, 4521.022329626975, 1983.333333333333, 803.9640921101853,
      352.692082991053}},
    {true,
     false,
     1.0,
     1000.0,
     235.63636363636365,
     3240.0,
     3240.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 11.310545168817045, 56.552725844085224, 113.10545168817045, 484.49301086872106, 576.1625356941738,
      861.5639304907245, 1024.5779561692793, 1288.3385854020573, 1532.1014122926672, 1695.548942658976,
      1821.9859004041575, 2291.0259710444143, 2724.504385422035, 3240.0, 3240.0, 3240.0},
     {235636.36363636365, 235636.36363636368, 235636.36363636365, 69220.49503618991, 20701.756577579225,
      12309.338107555799, 5399.999999999999, 2188.9442507873955, 960.2708814210183}},
    {true,
     false,
     1.0,
     1000.0,
     480.0,
     5480.0,
     3240.0,
     6.000000000000001,
     kPrinted.staticY,
     {0.0, 23.039999417960647, 115.19999708980323, 230.39999417960647, 484.49301086872106, 576.1625356941738,
      861.5639304907245, 1024.5779561692793, 1288.3385854020573, 1532.1014122926672, 1695.548942658976,
      1821.9859004041575, 2291.0259710444143, 2724.504385422035, 3240.0, 3240.0, 3240.0},
     {480000.0, 480000.00000000006, 389255.44908983016, 69220.49503618991, 20701.756577579225, 12309.338107555799,
      5399.999999999999, 2188.9442507873955, 960.2708814210183}},
    {true,
     true,
     100.0,
     400.0,
     12.0,
     1190.0,
     1190.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 0.23039999417960647, 1.1519999708980324, 2.303999941796065, 11.52000054717064, 23.04000109434128,
      115.19999742507936, 230.39999485015872, 388.53155174883244, 462.04448574275943, 511.33628164353826,
      549.4665898930627, 690.9176560515521, 821.6441924575086, 977.1051196711343, 1143.3826783018378, 1190.0},
     {4800.0, 4800.0, 4800.0, 4800.0, 4800.0, 3712.1966927949884, 1628.5085327852237, 660.1322944811911,
      289.59431929246597}},
    {true,
     true,
     100.0,
     400.0,
     235.63636363636365,
     3240.0,
     3240.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 4.524218067526818, 22.62109033763409, 45.24218067526818, 226.21091983535078, 452.42183967070156,
      707.4273339550186, 841.2776188867142, 1057.850611484216, 1258.003473787009, 1392.2097080042554, 1496.02668172565,
      1881.1539542916207, 2237.0816668590987, 2660.3534350709874, 3113.0755274772728, 3240.0},
     {94254.54545454546, 94254.54545454546, 94254.54545454546, 56836.72276137101, 16998.144821964906,
      10107.157382063666, 4433.922391784979, 1797.3349866546719, 788.4752895021762}},
    {true,
     true,
     100.0,
     400.0,
     480.0,
     5480.0,
     3240.0,
     13.200000286102297,
     kPrinted.cyclicY,
     {0.0, 9.215999767184258, 46.079998835921295, 92.15999767184259, 397.81563139891585, 473.08517931889065,
      707.4273339550186, 841.2776188867142, 1057.850611484216, 1258.003473787009, 1392.2097080042554, 1496.02668172565,
      1881.1539542916207, 2237.0816668590987, 2660.3534350709874, 3113.0755274772728, 3240.0},
     {192000.0, 192000.0, 192000.0, 56836.72276137101, 16998.144821964906, 10107.157382063666, 4433.922391784979,
      1797.3349866546719, 788.4752895021762}},
};
// 0 and 1e-5 test the small-deflection branch; 0.001 and 0.01 still lie on the line where it is
// below the base curve (z = 12, k = 1000 gives 12000 up to 0.01), and the larger ones give the
// same modulus as without k.
const double kEsDeflections[9] = {0.0, 1e-5, 0.001, 0.01, 0.05, 0.1, 0.3, 1.0, 3.0};

// Every curve here shares b = 24 in, c = 15 psi, kGamma and eps50 = 0.005; only depth, loading,
// cycles and the optional k vary.
StiffClayNoFreeWaterCurve curveOf(bool withK, bool cyclic, double N, double k, double z) {
    return MakeStiffClayNoFreeWaterCurve({24.0, 15.0, kGamma, 0.005, z, 1.0, cyclic, N, withK, k});
}

// The secant modulus of the analysis pass.
double secant(const StiffClayNoFreeWaterCurve& k, double y) {
    // With k, only a zero deflection (below 1e-14) takes kx, the slope of the initial line, which
    // avoids 0/0; any other deflection divides p by y.
    if (k.withK) return y < 1e-14 ? k.kx : k.p(y) / y;
    // Without k, deflections below ymin take Emin, which equals p(ymin)/ymin, so the modulus stays
    // continuous at ymin and finite as y goes to zero.
    return y < k.ymin ? k.Emin : k.p(y) / y;
}

// Each oracle case is checked three ways: the scalars pct, pu and yend to a relative 1e-12, the
// seventeen printed points, and the secant modulus at kEsDeflections.
TEST(StiffClayNoFreeWaterCurve, MatchesTheOracle) {
    for (const auto& c : kCases) {
        // The trace names the case as the oracle does (AW or AK, loading, depth), so a failure
        // points to its row in stiff_clay_curves.py.
        SCOPED_TRACE(std::string(c.withK ? "AK " : "AW ") + (c.cyclic ? "cyclic" : "static") +
                     " z = " + std::to_string(c.z));
        const StiffClayNoFreeWaterCurve k = curveOf(c.withK, c.cyclic, c.N, c.k, c.z);
        EXPECT_NEAR(k.pct, c.pct, 1e-12 * c.pct);
        EXPECT_NEAR(k.pu, c.pu, 1e-12 * c.pu);
        EXPECT_NEAR(k.yend, c.yend, 1e-12 * c.yend);
        // Absolute tolerance 1e-12 pu, because p[0] is zero and a relative bound there would
        // demand exact equality.
        for (int i = 0; i < 17; ++i) EXPECT_NEAR(k.p(c.y[i]), c.p[i], 1e-12 * c.pu) << "point " << i + 1;
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(secant(k, kEsDeflections[i]), c.es[i], 1e-12 * c.es[i]) << kEsDeflections[i];
    }
}

// With a small k the line kx y still lies below pu at the end of the curve:
// the curve keeps to it there (the cap holds beyond 16 y50 too); fewer
// than one cycle count as one. From stiff_clay_curves.py ("AK static k=10",
// "AK cyclic N=0.5").
TEST(StiffClayNoFreeWaterCurve, CapBeyond16Y50AndAtLeastOneCycle) {
    // The static deflections serve both curves here, the cyclic one too, so both stop at 6 in.
    const double* y = kPrinted.staticY;
    // Each value is kx y with kx = 10 × 12 = 120: at y = 6 in it is 720 lb/in, still below pu =
    // 1190, so the line stays the smaller up to yend.
    const double pCap[17] = {0.0,
                             0.005759999854490162,
                             0.028799999272450808,
                             0.057599998544901616,
                             0.28800001367926603,
                             0.5760000273585321,
                             2.879999935626984,
                             5.759999871253968,
                             14.400000214576723,
                             28.800000429153446,
                             43.20000171661378,
                             57.60000085830689,
                             144.00000000000003,
                             288.00000000000006,
                             576.0000000000001,
                             648.0,
                             720.0000000000001};
    const StiffClayNoFreeWaterCurve capped = curveOf(true, false, 1.0, 10.0, 12.0);
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(capped.p(y[i]), pCap[i], 1e-12 * 1190.0) << i + 1;
    EXPECT_LT(capped.p(capped.yend), capped.pu);  // 720 lb/in, not the 1190 of pu
    // The line with kx = 400 × 120 = 48000 gives 2.304 at y = 4.8e-5; by y = 0.024 the base curve
    // lies below the line, and from 4.8 in the curve stays at pu = 2180.
    const double pHalf[17] = {0.0,
                              2.3039999417960644,
                              11.519999708980324,
                              23.039999417960647,
                              115.2000054717064,
                              230.4000109434128,
                              579.6942495277096,
                              689.376526064515,
                              866.8450975853349,
                              1030.8583576537083,
                              1140.8323132705457,
                              1225.9040934818097,
                              1541.4927829866738,
                              1833.1541852530977,
                              2180.0,
                              2180.0,
                              2180.0};
    const StiffClayNoFreeWaterCurve half = curveOf(true, true, 0.5, 400.0, 120.0);
    // A stretch of exactly 1.0 means half a cycle moves nothing, as one cycle would: the curve
    // reaches pu at 16 y50 like the static one.
    EXPECT_EQ(half.stretch, 1.0);
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(half.p(y[i]), pHalf[i], 1e-12 * 2180.0) << i + 1;
    // Zero and half a cycle both give 0 and 100 cycles gives 2: a base-10 logarithm of the cycle
    // count taken no lower than one.
    EXPECT_EQ(LogCycles(0.0), 0.0);
    EXPECT_EQ(LogCycles(0.5), 0.0);
    EXPECT_NEAR(LogCycles(100.0), 2.0, 1e-15);
}

TEST(StiffClayNoFreeWaterCurve, UltimateResistanceReached) {
    // Static at z = 480 in, where pu is pcd = 3240.
    const StiffClayNoFreeWaterCurve s = curveOf(false, false, 1.0, 0.0, 480.0);
    // Exact equality holds because 0.5 × 16^0.25 is 0.5 × 2 = 1, so the shape meets pu without
    // rounding.
    EXPECT_EQ(s.p(16.0 * s.y50), s.pu);  // 0.5 pu 16^0.25
    // Beyond 16 y50 the curve stays flat at pu.
    EXPECT_EQ(s.p(40.0 * s.y50), s.pu);
    // 100 cycles: pu at (1 + 0.6 log 100) 16 y50 = 35.2 y50.
    const StiffClayNoFreeWaterCurve c = curveOf(false, true, 100.0, 0.0, 480.0);
    // With log10 100 = 2 the reach is 16 (1 + 1.2) y50; using the float 0.6 lets the brackets, a
    // relative 1e-9 on either side, straddle the point where the curve reaches pu.
    const double reach = 16.0 * (1.0 + f(0.6f) * 2.0) * c.y50;
    // Only to 1e-6 of y50, since 0.6f and 0.6 differ in the eighth digit.
    EXPECT_NEAR(reach, 35.2 * c.y50, 1e-6 * c.y50);
    EXPECT_LT(c.p(reach * (1 - 1e-9)), c.pu);
    EXPECT_EQ(c.p(reach * (1 + 1e-9)), c.pu);
    // One cycle: the static shape below pu.
    const StiffClayNoFreeWaterCurve one = curveOf(false, true, 1.0, 0.0, 480.0);
    // With one cycle the log term is zero, and each deflection here lies below 16 y50 = 4.8 in, so
    // cyclic and static agree.
    for (double y : {0.001, 0.1, 1.0, 4.0}) EXPECT_DOUBLE_EQ(one.p(y), s.p(y));
}

// The same physical case in US customary units and in SI (eps50 and k given).
TEST(StiffClayNoFreeWaterCurve, SameInUsCustomaryAndSi) {
    // Factors from US customary to SI: metres per inch, kN per pound-force, kPa per psi and kN/m^3
    // per lb/in^3; a force per length converts by kN/m.
    const double m = 0.0254, kN = 0.45359237 * 9.80665 / 1000.0, kPa = kN / (m * m), kNm3 = kN / (m * m * m);
    for (bool withK : {false, true}) {
        // Cyclic with 100 cycles at 60 in, with and without k = 1000 pci.
        const StiffClayNoFreeWaterCurve u = curveOf(withK, true, 100.0, 1000.0, 60.0);
        const StiffClayNoFreeWaterCurve s = MakeStiffClayNoFreeWaterCurve(
            {24.0 * m, 15.0 * kPa, kGamma * kNm3, 0.005, 60.0 * m, 1.0, true, 100.0, withK, 1000.0 * kNm3});
        // yend is a length and Emin a modulus with the units of pressure; eps50 needs no
        // conversion.
        EXPECT_NEAR(s.yend, u.yend * m, 1e-12 * s.yend);
        EXPECT_NEAR(s.Emin, u.Emin * kPa, 1e-12 * s.Emin);
        // Deflections from 1e-4 to 20 in run past the cyclic reach of pu (35.2 × 0.3 = 10.56 in);
        // the tolerance is scaled by the SI pu.
        for (double y : {1e-4, 0.01, 0.3, 3.0, 20.0}) EXPECT_NEAR(s.p(y * m), u.p(y) * kN / m, 1e-12 * s.pu);
    }
}

// A 600 in pile, 24 in wide, in one layer from 0 to 700 in of c = 15 psi,
// gamma' = 120 pcf, eps50 = 0.005; 50 increments of 12 in.
struct NoFreeWaterPile {
    TestRun t;
    // Chooses the routine call dispatches to; any model other than StiffClayWithoutFreeWater goes
    // to Compute_PY_StiffClayWithK.
    SoilModel model = SoilModel::StiffClayWithoutFreeWater;
    // Options go into the model before pile, layer and mesh are built; k sets kTop and kBottom
    // alike, and 0 leaves k to the routine's default.
    void build(SoilModel m, double c = 15.0, double k = 0.0, bool cyclic = false, double N = 0.0) {
        model = m;
        t.model().options.cyclic = cyclic;
        t.model().options.numberOfCycles = N;
        t.pile(600.0, 24.0);
        t.layer(m, 0.0, 700.0, Strength(c, 0.005), Strength(c, 0.005), kGamma, kGamma);
        t.model().layers[1].kTop = t.model().layers[1].kBottom = k;
        // 50 increments of 12 in put node 11 at 120 in and node 31 at 360 in, the depths the tests
        // check.
        t.discretize(50);
    }
    void call(PyPass pass, int first, int last) {
        // Layer 1 over nodes first to last, in the given pass.
        const PyLayerCall c{1, first, last, pass};
        if (model == SoilModel::StiffClayWithoutFreeWater)
            Compute_PY_StiffClayNoFreeWater(t.run, c);
        else
            Compute_PY_StiffClayWithK(t.run, c);
    }
    void analyse(double y) {
        // Every node gets the same deflection, so each Es is the secant of its own curve at that
        // y.
        for (int k = 1; k <= t.run.nodes.count; ++k) t.run.nodes.y[k] = y;
        call(PyPass::Analysis, 1, t.run.nodes.count);
    }
    void printAt(double depth) {
        // One output depth, entry 1 of pyOutputDepths; the report pass then writes that curve to
        // the report and to the plot.
        t.model().pyOutputDepthCount = 1;
        t.model().pyOutputDepths[1] = depth;
        call(PyPass::CurveReport, 1, 1);
    }
};

// The routines take log N of at least one cycle themselves and leave the
// number of cycles of the run as it was, for any layer order.
TEST(NoFreeWaterLayer, FewerThanOneCycleCountsAsOneAndIsNotWrittenBack) {
    // Both routines, with no cycles and with half a cycle, at k = 1000 and y = 0.2.
    for (SoilModel m : {SoilModel::StiffClayWithoutFreeWater, SoilModel::StiffClayWithoutFreeWaterK}) {
        for (double N : {0.0, 0.5}) {
            NoFreeWaterPile l;
            l.build(m, 15.0, 1000.0, true, N);
            l.analyse(0.2);
            ASSERT_FALSE(l.t.run.failed());
            // The run's option keeps the input value, not the one cycle the routine used.
            EXPECT_EQ(l.t.model().options.numberOfCycles, N);
            const StiffClayNoFreeWaterCurve one =
                curveOf(m == SoilModel::StiffClayWithoutFreeWaterK, true, 1.0, 1000.0, 120.0);
            // Node 11 at 120 in must match the one-cycle curve at that depth.
            EXPECT_NEAR(l.t.run.nodes.Es[11], one.p(0.2) / 0.2, 1e-12 * l.t.run.nodes.Es[11]) << N;
        }
    }
}

TEST(NoFreeWaterLayer, SmallDeflectionModuli) {
    NoFreeWaterPile l;
    l.build(SoilModel::StiffClayWithoutFreeWater);
    // The curve of node 11 (z = 120 in) built outside the pass, for its ymin and Emin.
    const StiffClayNoFreeWaterCurve k = curveOf(false, false, 1.0, 0.0, 120.0);
    l.analyse(0.0);
    // Zero deflection lies below ymin and takes Emin.
    EXPECT_DOUBLE_EQ(l.t.run.nodes.Es[11], k.Emin);
    EXPECT_NEAR(k.Emin, k.p(k.ymin) / k.ymin, 1e-12 * k.Emin);  // the secant at ymin
    // 1.5 ymin lies above the threshold, so the pass uses the plain secant.
    l.analyse(k.ymin * 1.5);
    EXPECT_NEAR(l.t.run.nodes.Es[11], k.p(1.5 * k.ymin) / (1.5 * k.ymin), 1e-12 * k.Emin);
    // With k: kx at zero deflection; kTop = 0 takes the default of the
    // class, c = 20 psi cyclic: 400 pci.
    NoFreeWaterPile other;
    other.build(SoilModel::StiffClayWithoutFreeWaterK, 20.0, 0.0, true, 10.0);
    other.analyse(0.0);
    // kx = 400 pci × 120 in = 48000 at node 11.
    EXPECT_DOUBLE_EQ(other.t.run.nodes.Es[11], 400.0 * 120.0);
}

// eps50 of the variant with k at the node's vertical depth on a battered pile.
TEST(NoFreeWaterLayer, Eps50AtTheVerticalDepth) {
    NoFreeWaterPile l;
    // 25 degrees in radians, set before build so the mesh is laid along the battered pile.
    l.t.model().pileBatter = 25.0 * 3.141592653589793 / 180.0;
    l.build(SoilModel::StiffClayWithoutFreeWaterK, 15.0, 1000.0);
    // Set after build, these still reach the routine; the expected eps50 runs linearly from 0.004
    // at 0 to 0.018 at 700 in.
    l.t.model().strengthPoints[1].e50 = 0.004;
    l.t.model().strengthPoints[2].e50 = 0.018;
    l.analyse(0.2);
    ASSERT_FALSE(l.t.run.failed());
    const int g = 31;
    // Z[g] serves as both the curve depth and the eps50 depth of the expected value.
    const double x = l.t.run.nodes.Z[g];
    // Rebuilds the curve at depth x with eps50 interpolated at the given depth, so only eps50
    // changes between calls.
    auto Es = [&](double depth) {
        const StiffClayNoFreeWaterCurve k = MakeStiffClayNoFreeWaterCurve(
            {24.0, 15.0, kGamma, 0.004 + 0.014 * depth / 700.0, x, 1.0, false, 0.0, true, 1000.0});
        return k.p(0.2) / 0.2;
    };
    // The pass matches eps50 taken at Z[g].
    EXPECT_NEAR(l.t.run.nodes.Es[g], Es(x), 1e-12 * Es(x));
    // eps50 taken at X[g] changes Es by over 0.1 %, so the test tells the two depths apart on this
    // pile.
    EXPECT_GT(std::fabs(Es(l.t.run.nodes.X[g]) / Es(x) - 1.0), 1e-3);
}

TEST(NoFreeWaterLayer, ZeroStrengthIsInputError13) {
    NoFreeWaterPile l;
    // Cohesion 0 for the routine without k.
    l.build(SoilModel::StiffClayWithoutFreeWater, 0.0);
    l.analyse(0.1);
    // The run ends with status 113 and the log opens with input data error No. 13.
    EXPECT_EQ(l.t.run.status.value(), 113);
    // rfind from position 0 can match only at the start, a starts-with test on the log.
    EXPECT_EQ(
        l.t.log().rfind("**** Input Data Error No. 13 ****\n\nAn error was detected in the input data.\n"
                        "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
                        "Solution:  Please check the values of soil shear strength and revise the input data.\n\n",
                        0),
        0u)
        << l.t.log();
    NoFreeWaterPile other;
    // The same for the variant with k; its report wraps the solution line after "revise".
    other.build(SoilModel::StiffClayWithoutFreeWaterK, 0.0, 1000.0);
    other.analyse(0.1);
    EXPECT_EQ(other.t.run.status.value(), 113);
    EXPECT_NE(other.t.report().find("Solution:  Please check the values of soil shear strength and revise \n"
                                    "the input data.\n\n"),
              std::string::npos);
}

TEST(NoFreeWaterLayer, StrengthWarnings) {
    NoFreeWaterPile l;
    // A row: the variant, the unit system, a cohesion in that system's units, and the one warning
    // it should raise.
    struct Case {
        SoilModel model;
        UnitSystem units;
        double c;
        int warning;
    };
    const SoilModel aw = SoilModel::StiffClayWithoutFreeWater, ak = SoilModel::StiffClayWithoutFreeWaterK;
    // A low and a high cohesion per unit system for each variant: 3 and 60 in psi, 20 and 400 in
    // SI.
    for (const Case& c : {Case{aw, UnitSystem::USCS, 3.0, 3061}, Case{aw, UnitSystem::USCS, 60.0, 3062},
                          Case{aw, UnitSystem::SI, 20.0, 3063}, Case{aw, UnitSystem::SI, 400.0, 3064},
                          Case{ak, UnitSystem::USCS, 3.0, 3261}, Case{ak, UnitSystem::USCS, 60.0, 3262},
                          Case{ak, UnitSystem::SI, 20.0, 3263}, Case{ak, UnitSystem::SI, 400.0, 3264}}) {
        // A fresh run per row, in the row's units.
        TestRun r(c.units);
        r.pile(600.0, 24.0);
        r.layer(c.model, 0.0, 700.0, Strength(c.c, 0.005), Strength(c.c, 0.005), kGamma, kGamma);
        r.model().layers[1].kTop = 1000.0;
        r.discretize(50);
        const PyLayerCall call{1, 1, r.run.nodes.count, PyPass::Analysis};
        // Calls the routine directly rather than through the analysis pass.
        c.model == aw ? Compute_PY_StiffClayNoFreeWater(r.run, call) : Compute_PY_StiffClayWithK(r.run, call);
        // The warnings do not fail the run.
        EXPECT_FALSE(r.run.failed());
        // Only the row's warning appears, none of the other seven.
        for (int w : {3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264})
            EXPECT_EQ(r.run.warnings.count[w] > 0, w == c.warning) << c.c << " " << w;
    }
}

// The printed curves at 12 in against the oracle's cases "AW static" and
// "AK cyclic N=100 k=400".
TEST(NoFreeWaterLayer, PrintedCurveWithoutK) {
    NoFreeWaterPile l;
    l.build(SoilModel::StiffClayWithoutFreeWater);
    // The curve at 12 in, the depth of kCases[0].
    l.printAt(12.0);
    ASSERT_FALSE(l.t.run.failed());
    // Pct 1190 lies below Pcd 3240, so Pu takes 1190; y50 = 0.300 in equals 2.5 × 0.005 × 24.
    const std::string head =
        "\n\np-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n\n"
        "Soil Layer Number                                      =            1\n"
        "Depth below pile head                                  =       12.000 in\n"
        "Depth below ground surface                             =       12.000 in\n"
        "Ground Slope Angle                                     =        0.000 degrees\n"
        "Pile Batter Angle                                      =        0.000 degrees\n"
        "Effective Slope                                        =        0.000 degrees\n"
        "Equivalent Depth                                       =       12.000 in\n"
        "Diameter                                               =       24.000 in\n"
        "Undrained cohesion, c                                  =     15.00000 lbs/in**2\n"
        "Average Eff. Unit Weight                               =      0.06944 lbs/in**3\n"
        "Epsilon-50                                             =      0.00500\n"
        "Pct                                                    =     1190.000 lbs/in\n"
        "Pcd                                                    =     3240.000 lbs/in\n"
        "Pu                                                     =     1190.000 lbs/in\n"
        "y50                                                    =        0.300 in\n"
        "p-multiplier                                           =      1.00000\n"
        "y-multiplier                                           =      1.00000\n"
        "\n\n        y, in            p, lbs/in\n"
        "----------------    -----------------\n";
    const std::string report = l.t.report();
    // Only the header is compared as text; the points are checked through the plot.
    ASSERT_EQ(report.substr(0, head.size()), head);
    const NoFreeWaterCase& c = kCases[0];
    // Seventeen points, the same set the oracle prints.
    const auto points = testing::PlottedPoints(l.t.plot());
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        // The plot values are parsed from text, hence 1e-7 rather than the 1e-12 of the curve
        // checks.
        EXPECT_NEAR(points[i].first, c.y[i], 1e-7 * c.y[i]) << i + 1;
        EXPECT_NEAR(points[i].second, c.p[i], 1e-7 * c.pu) << i + 1;
    }
    // The plot also carries the label lines for the depth and for the points of this variant.
    EXPECT_NE(l.t.plot().find("Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1\n"),
              std::string::npos);
    EXPECT_NE(l.t.plot().find("Line 8(17): y, p, for stiff clay w/o water\n"), std::string::npos);
}

TEST(NoFreeWaterLayer, PrintedCurveWithK) {
    NoFreeWaterPile l;
    // Cyclic with 100 cycles and k = 400, the oracle's "AK cyclic N=100 k=400".
    l.build(SoilModel::StiffClayWithoutFreeWaterK, 15.0, 400.0, true, 100.0);
    l.printAt(12.0);
    ASSERT_FALSE(l.t.run.failed());
    // The header of the variant with k has a narrower label column, no slope or batter lines, and
    // prints k and the cycle count.
    const std::string head =
        "\n\np-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n"
        "With Option of Defining Initial k\n\n"
        "Soil Layer Number           =            1\n"
        "Depth below pile head       =       12.000 in\n"
        "Depth below ground surface  =       12.000 in\n"
        "Equivalent Depth            =       12.000 in\n"
        "Diameter                    =       24.000 in\n"
        "Undrained cohesion, c       =     15.00000 lbs/in**2\n"
        "Average Eff. Unit Weight    =      0.06944 lbs/in**3\n"
        "k                           =         400. pcf  \n"
        "Epsilon-50                  =      0.00500\n"
        "Pct                         =     1190.000 lbs/in\n"
        "Pcd                         =     3240.000 lbs/in\n"
        "Pu                          =     1190.000 lbs/in\n"
        "y50                         =        0.300 in\n"
        "p-multiplier                =      1.00000\n"
        "y-multiplier                =      1.00000\n"
        "Number of Cycles of Loading =         100.\n\n"
        "        y, in            p, lbs/in\n"
        "----------------    -----------------\n";
    const std::string report = l.t.report();
    ASSERT_EQ(report.substr(0, head.size()), head);
    const NoFreeWaterCase& c = kCases[9];  // AK cyclic N = 100, k = 400, z = 12
    // Guards the index, so a reordered kCases fails here rather than comparing the wrong curve.
    ASSERT_TRUE(c.withK && c.cyclic && c.z == 12.0);
    const auto points = testing::PlottedPoints(l.t.plot());
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_NEAR(points[i].first, c.y[i], 1e-7 * c.y[i]) << i + 1;
        EXPECT_NEAR(points[i].second, c.p[i], 1e-7 * c.pu) << i + 1;
    }
    // The points of this variant carry their own label in the plot.
    EXPECT_NE(l.t.plot().find("Line 8(17): y, p, for stiff clay with k\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
