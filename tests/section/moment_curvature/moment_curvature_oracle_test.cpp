// Whole moment-curvature curves against the independent fibre oracle
// tests/oracles/section_fibre.py (2000 strips, bisection on the top strain),
// printed by tests/oracles/section_curves.py: the shafts in both unit
// systems at zero, high and tensile thrust, a cased shaft, cased shafts with
// a filled and a void core, a pipe, a rectangle and five prestressed piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "section/moment_curvature/moment_curvature.h"
#include "section/moment_curvature/neutral_axis.h"
#include "section/oracle_sections.h"

namespace drovi {
namespace {

using namespace drovi::testing;

struct OracleCurvePoint {
    int k;
    double phi, M, c, epsTop;
    const char* flags;
};

struct OracleCurve {
    const char* name;
    const char* label;
    double P, Mn, MnDirect, FyZ;
    std::vector<OracleCurvePoint> points;
};

struct OracleElastic {
    const char* name;
    double transformedEI, uncrackedEI, whitneyMn;
};

#include "section/moment_curvature/oracle_curves.inc"

const OracleSection& caseSection(const std::string& name) {
    return name == kHeavyPrestress.name ? kHeavyPrestress : oracleSection(name);
}

struct Curve : SectionCurve {
    Curve(const OracleSection& o, double P) : SectionCurve(modelSection(o), o.units, P) {}
};

// Points next to first cracking may differ more: there the crack state
// switches within one step, at a slightly different curvature in 100 slices
// than in 2000 strips; the stored moment, which holds the pre-crack peak,
// still agrees within 0.5 %.
TEST(MomentCurvatureOracle, EveryStoredPointAndTheNominalCapacity) {
    for (const auto& o : kOracleCurves) {
        const std::string what = std::string(o.name) + " at " + o.label;
        Curve e(caseSection(o.name), o.P);
        ASSERT_TRUE(e.ok) << what;
        const int n = e.curve->count;
        const double tolerance = kForceResidualTolerance * e.built.state->capacities.squash;
        const int no = static_cast<int>(o.points.size());
        EXPECT_LE(std::abs(n - no), 1) << what << ": " << n << " points against " << no;
        for (int k = 1; k <= std::min(n, no); ++k) {
            const OracleCurvePoint& p = o.points[static_cast<std::size_t>(k - 1)];
            EXPECT_NEAR(e.at(k).phi, p.phi, 1e-7 * p.phi) << what << " k " << k;
            EXPECT_NEAR(e.at(k).M, p.M, 0.005 * std::fabs(p.M)) << what << " k " << k;
        }
        // Every stored point is an equilibrium of the thrust.
        for (int k = 1; k <= n; ++k) {
            EXPECT_LE(std::fabs(e.at(k).residual), tolerance) << what << " k " << k;
            Compute_Axial_Thrust_Force(*e.built.state, e.at(k).phi, e.at(k).c, e.curve->crackedByThrust, *e.work);
            EXPECT_NEAR(e.work->N, o.P, tolerance) << what << " k " << k;
        }
        EXPECT_NEAR(e.curve->Mn, o.Mn, 0.005 * std::fabs(o.Mn)) << what;
        EXPECT_NEAR(e.curve->Mn, o.MnDirect, 0.005 * std::fabs(o.MnDirect)) << what;
    }
}

// A pipe at zero thrust: EI = E I and the neutral axis at mid-depth while
// it is elastic; the moment at its strain limit (the nominal capacity)
// between 0.98 and 1.0 of Fy Z, Z = (D^3 - (D - 2t)^3)/6 (the oracle's
// exact solution at the limit is 0.993 Fy Z).
TEST(MomentCurvatureClosedForms, SteelPipe) {
    const OracleSection& o = oracleSection("pipe24_us");
    Curve e(o, 0.0);
    ASSERT_TRUE(e.ok);
    const double D = o.D;
    const double Di = o.D - 2.0 * o.t;
    const double E = o.steelE / 1000.0;
    const double Fy = o.steelFy / 1000.0;
    const double I = 3.141592653589793 / 64.0 * (std::pow(D, 4) - std::pow(Di, 4));
    const double Z = (D * D * D - Di * Di * Di) / 6.0;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(e.at(k).EI, E * I, 2e-4 * E * I) << k;
        EXPECT_NEAR(e.at(k).c, D / 2.0, 1e-9 * D) << k;
        EXPECT_EQ(e.at(k).steel, ' ') << k;
    }
    EXPECT_GE(e.curve->Mn, 0.98 * Fy * Z);
    EXPECT_LE(e.curve->Mn, 1.0 * Fy * Z);
    EXPECT_EQ(e.curve->Mn, e.at(e.curve->count).M);
    EXPECT_EQ(e.at(e.curve->count).steel, 'Y');
}

// The uncracked stiffness of reinforced-concrete sections against the
// transformed section whose concrete has the parabola's initial tangent
// 2 f'c/eps0 (not Ec, 15 % less): at a vanishing curvature within 2e-4
// (slices against the exact integral), and the table's first point, at
// the first curvature step, within 1 %. Whitney's rectangular block gives a
// slightly lower nominal moment than the parabola.
TEST(MomentCurvatureClosedForms, UncrackedStiffnessAndWhitneyBound) {
    for (const auto& o : kOracleElastic) {
        Curve e(oracleSection(o.name), 0.0);
        ASSERT_TRUE(e.ok) << o.name;
        const SectionState& st = *e.built.state;
        const double phi = 1e-6 * st.materials.concrete.eps0 / st.slices.grid.depth;
        const NeutralAxis axis = Find_Neutral_Axis(st, phi, 0.0, false, st.slices.grid.depth / 2.0, *e.work);
        ASSERT_EQ(axis.outcome, NeutralAxisOutcome::Found) << o.name;
        EXPECT_FALSE(e.work->cracked) << o.name;
        EXPECT_NEAR(PlaneMoment(st, *e.work) / phi, o.transformedEI, 2e-4 * o.transformedEI) << o.name;
        EXPECT_NEAR(e.at(1).EI, o.transformedEI, 0.01 * o.transformedEI) << o.name;
        EXPECT_GT(
            std::fabs(st.materials.concrete.Ec / (2.0 * st.materials.concrete.fc / st.materials.concrete.eps0) - 1),
            0.1);
        if (o.whitneyMn == 0.0) continue;
        EXPECT_GE(e.curve->Mn, o.whitneyMn) << o.name;
        EXPECT_LE(e.curve->Mn, 1.05 * o.whitneyMn) << o.name;
    }
}

// The same physical shaft in both unit systems gives the same curve: the
// SI curvature step differs from 1.25e-6/0.0254 by 1.2e-8 only.
TEST(MomentCurvatureClosedForms, SameShaftInSiAndUsCustomary) {
    constexpr double kKnMPerKipIn = 4.4482216152605 * 0.0254;
    for (double fraction : {0.0, 0.3}) {
        const double P = fraction * Built(oracleSection("shaft36_us")).state->capacities.compression;
        Curve us(oracleSection("shaft36_us"), P);
        Curve si(oracleSection("shaft36_si"), P * 4.4482216152605);
        ASSERT_TRUE(us.ok && si.ok);
        ASSERT_EQ(si.curve->count, us.curve->count) << fraction;
        for (int k = 1; k <= us.curve->count; ++k) {
            EXPECT_NEAR(si.at(k).M, us.at(k).M * kKnMPerKipIn, 1e-6 * us.at(k).M * kKnMPerKipIn)
                << fraction << " " << k;
            EXPECT_NEAR(si.at(k).epsTop, us.at(k).epsTop, 1e-6 * us.at(k).epsTop) << fraction << " " << k;
            EXPECT_EQ(si.at(k).cracked, us.at(k).cracked) << fraction << " " << k;
            EXPECT_EQ(si.at(k).steel, us.at(k).steel) << fraction << " " << k;
        }
        EXPECT_NEAR(si.curve->Mn, us.curve->Mn * kKnMPerKipIn, 1e-6 * us.curve->Mn * kKnMPerKipIn) << fraction;
    }
}

}  // namespace
}  // namespace drovi
