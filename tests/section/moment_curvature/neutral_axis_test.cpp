// The neutral-axis search where the force-depth function is hard (flat,
// jumping, without a root), the curvature steps, the nominal-capacity rule
// and the prestress counted once, on sections of the fibre oracle.
#include "section/moment_curvature/neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "section/moment_curvature/curvature_steps.h"
#include "section/moment_curvature/moment_curvature.h"
#include "section/oracle_sections.h"

namespace drovi {
namespace {

using namespace drovi::testing;

// Far above or below the section every slice sits on a plateau of its law
// (bars at +-fy, concrete crushed or cracked): the slope is zero there. A
// search that converges on the step alone stops at once, 720 kips out of
// equilibrium; this one falls back to bracketing and finds the same plane
// as from mid-depth.
TEST(NeutralAxis, AFlatStartFallsBackToBracketing) {
    Built b(oracleSection("shaft36_us"));
    const SectionState& st = *b.state;
    auto plane = std::make_unique<PlaneEvaluation>();
    const double tolerance = kForceResidualTolerance * st.capacities.squash;
    for (double P : {0.0, 0.3 * st.capacities.compression, -0.5 * 720.0}) {
        const double phi = 2e-5;
        const NeutralAxis reference = Find_Neutral_Axis(st, phi, P, false, 18.0, *plane);
        ASSERT_EQ(reference.outcome, NeutralAxisOutcome::Found);
        for (double guess : {-1e4, 1e4, -1e7, std::nan("")}) {
            const NeutralAxis found = Find_Neutral_Axis(st, phi, P, false, guess, *plane);
            ASSERT_EQ(found.outcome, NeutralAxisOutcome::Found) << P << " from " << guess;
            EXPECT_LE(std::fabs(found.residual), tolerance) << P << " from " << guess;
            EXPECT_NEAR(plane->N, P, tolerance);
            EXPECT_NEAR(found.x, reference.x, 1e-6) << P << " from " << guess;
        }
    }
}

// A thrust beyond what any plane of the curvature carries has no neutral
// axis: said so, not reported as found.
TEST(NeutralAxis, NoPlaneCarriesMoreThanTheSection) {
    Built b(oracleSection("shaft36_us"));
    const SectionState& st = *b.state;
    auto plane = std::make_unique<PlaneEvaluation>();
    const NeutralAxis axis = Find_Neutral_Axis(st, 6.25e-7, 1.05 * st.capacities.squash, false, 18.0, *plane);
    EXPECT_EQ(axis.outcome, NeutralAxisOutcome::NoEquilibrium);
    auto curve = std::make_unique<MomentCurvatureCurve>();
    EXPECT_FALSE(Compute_Moment_Curvature(st, 1.05 * st.capacities.squash, *curve, *plane));
}

// Near the squash load the section soon cannot carry its thrust at a larger
// curvature: the curve ends at the last plane in equilibrium (the
// rectangle at 0.99 and 0.999 of its capacity, just short of the crushing
// strain) instead of failing the run; every point is in equilibrium.
TEST(NeutralAxis, HighThrustEndsTheCurveWhereTheSectionFails) {
    int failed = 0;
    for (const char* name : {"shaft36_us", "rect24x36_us"}) {
        Built b(oracleSection(name));
        const SectionState& st = *b.state;
        auto plane = std::make_unique<PlaneEvaluation>();
        auto curve = std::make_unique<MomentCurvatureCurve>();
        const double tolerance = kForceResidualTolerance * st.capacities.squash;
        for (double fraction : {0.95, 0.99, 0.999}) {
            const double P = fraction * st.capacities.compression;
            ASSERT_TRUE(Compute_Moment_Curvature(st, P, *curve, *plane)) << name << " " << fraction;
            ASSERT_GT(curve->count, 1) << name << " " << fraction;
            for (int k = 1; k <= curve->count; ++k) {
                const CurvePoint& p = curve->points[static_cast<std::size_t>(k)];
                EXPECT_LE(std::fabs(p.residual), tolerance) << name << " " << fraction << " " << k;
                if (k > 1) {
                    EXPECT_GE(p.M, curve->points[static_cast<std::size_t>(k - 1)].M);
                }
            }
            if (curve->end == CurveEnd::SectionFailed) {
                ++failed;
                EXPECT_LT(curve->points[static_cast<std::size_t>(curve->count)].epsTop, static_cast<double>(0.0038f));
            } else {
                EXPECT_EQ(curve->end, CurveEnd::StrainLimit) << name << " " << fraction;
            }
            EXPECT_GT(curve->Mn, 0.0);
        }
    }
    EXPECT_GE(failed, 2);
}

TEST(CurvatureSteps, FirstIncrementBySize) {
    Built us(oracleSection("shaft36_us"));
    SectionState st = *us.state;
    const struct {
        double D, d0;
    } sizes[] = {{24.0, 1.25e-6}, {36.0, 6.25e-7}, {12.0, 1.25e-6}, {60.0, 1.25e-6 / 3}, {84.0, 1.25e-6 / 4}};
    for (const auto& c : sizes) {
        st.geometry.diameter = c.D;
        EXPECT_DOUBLE_EQ(FirstCurvatureIncrement(st, 0.0), c.d0) << c.D;
    }
    Built si(oracleSection("shaft36_si"));
    EXPECT_DOUBLE_EQ(FirstCurvatureIncrement(*si.state, 0.0), 4.921259901994065e-5 / 2);
    // The pipe's own rule, by its yield strain and thrust.
    Built pipe(oracleSection("pipe24_us"));
    const double A = 3.141592653589793 / 4 * (24.0 * 24.0 - 23.0 * 23.0);
    for (double P : {0.0, 400.0, -600.0})
        EXPECT_NEAR(FirstCurvatureIncrement(*pipe.state, P),
                    (static_cast<double>(1.7f) * 36.0 / 29000.0 - P / (A * 29000.0)) / 12.0 / 80.0, 1e-18)
            << P;
    const double d0 = 1.0;
    double phi = d0;
    for (int k = 2; k <= 150; ++k) {
        phi += CurvatureIncrement(d0, k);
        const double expected = k == 39 ? 39.0 : k == 40 ? 41.0 : k == 80 ? 127.0 : k == 120 ? 487.0 : phi;
        EXPECT_EQ(phi, expected) << k;
    }
    EXPECT_EQ(phi, 1927.0);
}

MomentCurvatureCurve synthetic(std::initializer_list<std::pair<double, double>> points) {
    MomentCurvatureCurve c;
    for (const auto& [eps, M] : points) {
        CurvePoint& p = c.points[static_cast<std::size_t>(++c.count)];
        p.epsTop = eps;
        p.M = M;
    }
    return c;
}

TEST(NominalMomentCapacity, InterpolatedAtTheNominalStrain) {
    Built b(oracleSection("shaft36_us"));
    const SectionState& st = *b.state;
    EXPECT_DOUBLE_EQ(NominalMomentCapacity(st, synthetic({{0.001, 10}, {0.002, 20}, {0.0025, 30}, {0.0035, 40}})),
                     30.0 + 10.0 * (static_cast<double>(0.003f) - 0.0025) / 0.001);
    // No point reaches 0.003: the largest developed moment, the last.
    EXPECT_EQ(NominalMomentCapacity(st, synthetic({{0.001, 10}, {0.002, 25}, {0.0025, 25}})), 25.0);
    Built pipe(oracleSection("pipe24_us"));
    EXPECT_EQ(NominalMomentCapacity(*pipe.state, synthetic({{0.001, 10}, {0.004, 30}, {0.006, 29}})), 29.0);
}

// The strands' prestrain puts the plane in precompression by itself: at the
// first curvature the top strain is the uniform strain of equilibrium
// (1.824e-4 for this pile) plus phi D/2, not that plus the prestress
// block's concrete strain again; the crushing stop and Mn read the plane.
TEST(Prestress, CountedOnceInTheTopStrain) {
    for (const auto& z : kOracleZeroThrust) {
        Built b(oracleSection(z.name));
        const SectionState& st = *b.state;
        auto plane = std::make_unique<PlaneEvaluation>();
        auto curve = std::make_unique<MomentCurvatureCurve>();
        ASSERT_TRUE(Compute_Moment_Curvature(st, 0.0, *curve, *plane));
        const CurvePoint& first = curve->points[1];
        EXPECT_NEAR(first.epsTop, z.strain + first.phi * st.slices.grid.depth / 2.0, 0.01 * z.strain) << z.name;
        EXPECT_EQ(first.epsTop, first.phi * first.c);
        const CurvePoint& last = curve->points[static_cast<std::size_t>(curve->count)];
        const CurvePoint& before = curve->points[static_cast<std::size_t>(curve->count - 1)];
        EXPECT_TRUE(last.epsTop >= static_cast<double>(0.0038f) || last.steel == 'Z') << z.name;
        EXPECT_LT(before.epsTop, static_cast<double>(0.0038f)) << z.name;
    }
}

}  // namespace
}  // namespace drovi
