// Whole runs of an elastic pile in each of the other soil criteria, from the
// input files in tests/soil/criteria/fixtures, against the independent dense
// solutions of tests/oracles/pile_in_other_soils.py; US customary against
// SI; user curves copying soft clay's printed curves against soft clay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/criteria/criteria_fixtures.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::kKilonewtonsPerPound;
using testing::kMetresPerInch;

struct Answer {
    int status = 0;
    double y1 = 0.0, mmax = 0.0;  // head deflection, largest moment (plot Line 13)
    std::string report;
};

Answer run(const std::string& input) {
    const testing::RunOutput out = testing::RunDeck(input);
    const auto [y1, mmax] = testing::HeadDeflectionAndMoment(out.plot);
    return {out.status, y1, mmax, out.report};
}

struct OracleCase {
    const char* name;
    double y1, mmax;  // in and in-lb, or m and kN-m
};

// pile_in_other_soils.py (dense finite-difference solution of the same
// curves, iterated to a fixed point).
constexpr OracleCase kOracle[] = {
    {"liquefied_sand_si", 0.056515550588639905, 195.45121594557395},
    {"liquefied_sand_uscs", 2.1804604652830593, 1733238.9694296813},
    {"piedmont_uscs", 0.42577919572837003, 7722901.413469946},
    {"piedmont_si", 0.010814791607016382, 872.5706967027968},
    {"cemented_silt_uscs", 0.25589218411735126, 1797246.5022177184},
    {"loess_uscs", 0.12293397291567516, 1086873.0329358552},
    {"user_py_uscs", 1.7855674386954248, 8648726.795550494},
    {"soft_clay_uscs", 1.739698853368338, 8704092.007275756},
};

TEST(OtherSoilsWholeRun, ElasticPileAgainstTheIndependentSolution) {
    for (const auto& c : kOracle) {
        const Answer a = run(testing::CriteriaFixture(c.name));
        // The liquefied sand reaches below 6 m: the input echo may warn (354).
        EXPECT_TRUE(a.status == 0 || a.status == -354) << c.name << ": " << a.status << "\n" << a.report;
        // Within the iteration's tolerance, far inside 0.2 %.
        EXPECT_NEAR(a.y1, c.y1, 1e-5 * c.y1) << c.name;
        EXPECT_NEAR(a.mmax, c.mmax, 1e-5 * c.mmax) << c.name;
    }
}

// One physical problem in both unit systems gives one answer; liquefied
// sand's published US customary depth term, 2.3 % above the SI one, makes its
// pile 2.0 % stiffer (pile_in_other_soils.py: ratios 0.97997, 1.00194).
TEST(OtherSoilsWholeRun, UsCustomaryAgainstSi) {
    const double momentUnit = kKilonewtonsPerPound * kMetresPerInch;  // in-lb in kN-m
    struct Case {
        const char* soil;
        double deflectionRatio, momentRatio;
    };
    for (const Case c : {Case{"liquefied_sand", 0.9799726843556981, 1.001936507161698}, Case{"piedmont", 1.0, 1.0}}) {
        const Answer us = run(testing::CriteriaFixture(std::string(c.soil) + "_uscs"));
        const Answer si = run(testing::CriteriaFixture(std::string(c.soil) + "_si"));
        EXPECT_NEAR(us.y1 * kMetresPerInch / si.y1, c.deflectionRatio, 1e-5) << c.soil;
        EXPECT_NEAR(us.mmax * momentUnit / si.mmax, c.momentRatio, 1e-5) << c.soil;
    }
}

// User curves copying soft clay's 17 printed points at the top and bottom
// of the layer: with c constant and Np below 9 soft clay's resistance at a
// given deflection is linear in depth, so only the straight lines between
// the printed deflections differ (2.6 % in head deflection, 0.6 % in moment).
TEST(OtherSoilsWholeRun, UserCurvesCopyingSoftClay) {
    const Answer user = run(testing::CriteriaFixture("user_py_uscs"));
    const Answer clay = run(testing::CriteriaFixture("soft_clay_uscs"));
    ASSERT_EQ(user.status, 0);
    ASSERT_EQ(clay.status, 0);
    EXPECT_NEAR(user.y1 / clay.y1, 1.0, 0.03);
    EXPECT_NEAR(user.mmax / clay.mmax, 1.0, 0.01);
}

// A node on the boundary of a Piedmont layer and the soft clay below it
// (10 ft, node 26 of 100 increments on 40 ft) takes the clay's strength;
// the run goes on.
TEST(OtherSoilsWholeRun, NodeOnTheBoundaryBelowPiedmont) {
    std::string input = testing::CriteriaFixture("piedmont_uscs");
    const std::string layers = "SOIL LAYERS\n1\n10 0.0 40.0\n120.0 1 15.0 0 0 0\n120.0 1 30.0 0 0 0\n";
    const auto at = input.find(layers);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, layers.size(),
                  "SOIL LAYERS\n2\n10 0.0 10.0\n120.0 1 15.0 0 0 0\n120.0 1 20.0 0 0 0\n1 10.0 40.0\n"
                  "60.0 800.0 0.01\n60.0 1200.0 0.01\n");
    const Answer a = run(input);
    EXPECT_EQ(a.status, 0) << a.report;
    EXPECT_GT(a.y1, 0.0);
    EXPECT_EQ(a.report.find("Runtime Error No. 30"), std::string::npos);
}

}  // namespace
}  // namespace drovi
