// The factored loads the echo forms for the LRFD combinations: the worked
// example of the loads and combinations, the turn for pile batter and the
// thrust levels of the section tables.
#include "report/echo/lrfd_loads.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drovi {
namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;

// DL: V 10, M 100, P 500; LL: V 4, M 20, P 100; combinations 1.25 DL +
// 1.75 LL, 0.9 DL, and the first again.
AnalysisModel example() {
    AnalysisModel m;
    m.options.unitSystem = UnitSystem::USCS;
    m.lrfdLoadCount = 2;
    m.lrfdLoads[1] = {1, 10.0, 100.0, 500.0, 0, {}};
    m.lrfdLoads[2] = {2, 4.0, 20.0, 100.0, 0, {}};
    m.lrfdCombinationCount = 3;
    m.lrfdCombinations[1].factor[1] = 1.25;
    m.lrfdCombinations[1].factor[2] = 1.75;
    m.lrfdCombinations[2].factor[1] = 0.9;
    m.lrfdCombinations[3] = m.lrfdCombinations[1];
    return m;
}

TEST(LrfdLoads, FactoredHeadLoadsOfTheWorkedExample) {
    AnalysisModel m = example();
    LrfdState s;
    SumLrfdLoadsByType(m, s);
    EXPECT_EQ(s.totals[1].count, 1);
    FactorLrfdCombinations(m, s);
    EXPECT_DOUBLE_EQ(s.factored[1].horizontal, 19.5);
    EXPECT_DOUBLE_EQ(s.factored[1].moment, 160.0);
    EXPECT_DOUBLE_EQ(s.factored[1].axial, 800.0);
    EXPECT_FALSE(TransformLrfdLoadsForBatter(m, s));  // a vertical pile
    m.pileBatter = 10.0 * kDegree;
    EXPECT_TRUE(TransformLrfdLoadsForBatter(m, s));
    EXPECT_NEAR(s.factored[1].horizontal, 19.5 * std::cos(10.0 * kDegree) + 800.0 * std::sin(10.0 * kDegree), 1e-12);
    EXPECT_NEAR(s.factored[1].axial, -19.5 * std::sin(10.0 * kDegree) + 800.0 * std::cos(10.0 * kDegree), 1e-12);
    EXPECT_DOUBLE_EQ(s.factored[1].moment, 160.0);
}

TEST(LrfdLoads, ThrustLevels) {
    for (const UnitSystem units : {UnitSystem::USCS, UnitSystem::SI}) {
        AnalysisModel m = example();
        m.options.unitSystem = units;
        LrfdState s;
        SumLrfdLoadsByType(m, s);
        FactorLrfdCombinations(m, s);
        Table<double, kMaxAxialThrusts> sorted;
        Table<int, kMaxLrfdCombinations> level;
        EXPECT_EQ(BuildLrfdThrustList(m, s, sorted, level), 2);
        EXPECT_EQ(sorted[1], 450.0);
        EXPECT_EQ(sorted[2], 800.0);
        EXPECT_EQ(level[1], 2);
        EXPECT_EQ(level[2], 1);
        EXPECT_EQ(level[3], 2);
        EXPECT_EQ(m.axialThrustCount, 2);
        const double scale = units == UnitSystem::USCS ? 1000.0 : 1.0;  // kips in US customary units
        EXPECT_DOUBLE_EQ(m.axialThrustValues[2], 800.0 / scale);
    }
}

TEST(LrfdLoads, ResistanceFactorOfZeroOrLessIsTheDefault) {
    EXPECT_EQ(ResistanceFactorOrDefault(0.0), 0.75);
    EXPECT_EQ(ResistanceFactorOrDefault(-0.5), 0.75);
    EXPECT_EQ(ResistanceFactorOrDefault(0.9), 0.9);
}

}  // namespace
}  // namespace drovi
