// The distributed loads of the LRFD load types at the nodes: the force of a
// piecewise-linear load on a node's interval, the tables of the load types,
// their factored sum and their report block.
#include "study/lrfd/lrfd_distributed_loads.h"

#include <gtest/gtest.h>

#include <string>

#include "model/run.h"
#include "pile/discretization.h"
#include "study/lrfd/lrfd_interval_load.h"
#include "support/test_run.h"

namespace drovi {
namespace {

constexpr double kL = 120.0;
constexpr int kIncrements = 20;
constexpr double kH = kL / kIncrements;  // 6

struct Point {
    double z, q;
};

class LrfdTables : public ::testing::Test {
protected:
    LrfdTables() {
        t.pile(kL, 24.0);
        t.model().options.useLRFD = true;
        t.model().options.pileIncrements = kIncrements;
        DiscretizePile(t.model(), t.run.nodes);
        t.model().lrfdCombinationCount = 1;
    }
    // Adds a load of `type` with the points given.
    void load(int type, std::initializer_list<Point> points) {
        auto& m = t.model();
        LrfdLoad& l = m.lrfdLoads[++m.lrfdLoadCount];
        l.type = type;
        for (const Point& p : points) l.distributed[++l.distributedPointCount] = {p.z, p.q};
    }
    double entry(int type, int k) const { return t.run.lrfd.distributed[type][k]; }

    testing::TestRun t;
    const int N = kIncrements + 1;
};

TEST_F(LrfdTables, UniformLoadOverThePile) {
    load(1, {{0.0, 10.0}, {kL, 10.0}});
    BuildLrfdDistributedTables(t.run);
    EXPECT_DOUBLE_EQ(entry(1, 1), 5.0);  // [0, h/2] divided by h
    for (int k = 2; k < N; ++k) EXPECT_DOUBLE_EQ(entry(1, k), 10.0) << k;
    EXPECT_DOUBLE_EQ(entry(1, N), 5.0);  // cut at the last point
    EXPECT_EQ(entry(1, N + 1), 0.0);
}

TEST_F(LrfdTables, LoadBeyondTheTipLoadsTheWholeLastInterval) {
    load(1, {{0.0, 10.0}, {kL + kH / 2.0, 10.0}});
    BuildLrfdDistributedTables(t.run);
    EXPECT_DOUBLE_EQ(entry(1, N), 10.0);
}

TEST_F(LrfdTables, LoadStartingInsideThePile) {
    // Node 3 spans [1.5 h, 2.5 h], node 4 [2.5 h, 3.5 h].
    load(1, {{2.5 * kH, 10.0}, {kL, 10.0}});
    load(2, {{2.7 * kH, 10.0}, {kL, 10.0}});
    BuildLrfdDistributedTables(t.run);
    EXPECT_EQ(entry(1, 3), 0.0);  // ends at the first point
    EXPECT_DOUBLE_EQ(entry(1, 4), 10.0);
    EXPECT_EQ(entry(2, 3), 0.0);
    EXPECT_NEAR(entry(2, 4), 10.0 * 0.8, 1e-12);  // from 2.7 h on
}

TEST_F(LrfdTables, StepsAtTheEndsOfAnInterval) {
    // A step from 1 to 5 at 2.5 h: the bottom of node 3's interval, the top of node 4's.
    load(1, {{0.0, 1.0}, {2.5 * kH, 1.0}, {2.5 * kH, 5.0}, {kL, 5.0}});
    BuildLrfdDistributedTables(t.run);
    EXPECT_DOUBLE_EQ(entry(1, 3), 1.0);
    EXPECT_DOUBLE_EQ(entry(1, 4), 5.0);
    // A step inside node 5's interval [3.5 h, 4.5 h] at 4 h: half of each.
    load(2, {{0.0, 1.0}, {4.0 * kH, 1.0}, {4.0 * kH, 5.0}, {kL, 5.0}});
    BuildLrfdDistributedTables(t.run);
    EXPECT_DOUBLE_EQ(entry(2, 5), 3.0);
}

TEST_F(LrfdTables, LoadsOfOneTypeAddAndCombinationsFactorTheTypes) {
    load(1, {{0.0, 1.5}, {kL, 1.5}});
    load(1, {{0.0, 0.5}, {kL, 0.5}});
    load(2, {{0.0, 1.0}, {kL, 1.0}});
    load(3, {{0.0, 7.0}, {kL, 7.0}});
    auto& f = t.model().lrfdCombinations[1].factor;
    f[1] = 1.25;
    f[2] = 1.75;
    f[3] = 0.0;  // removes the type
    BuildLrfdDistributedTables(t.run);
    EXPECT_DOUBLE_EQ(entry(1, 10), 2.0);
    EXPECT_DOUBLE_EQ(FactoredDistributedLoad(t.run, 10, 1), 1.25 * 2.0 + 1.75 * 1.0);
}

// The factored sum of the entries times h is the integral of the factored
// loads over the pile, worked out by hand: the dead load rises from 0 at
// 13 to 6 at 40, steps to 2, rises to 8 at 95.5 and falls to 1 at the tip,
// 81 + 277.5 + 110.25 = 468.75; the live load is 3 over the pile, 360.
TEST_F(LrfdTables, FactoredTableIntegratesTheLoads) {
    load(1, {{13.0, 0.0}, {40.0, 6.0}, {40.0, 2.0}, {95.5, 8.0}, {kL, 1.0}});
    load(2, {{0.0, 3.0}, {kL, 3.0}});
    auto& f = t.model().lrfdCombinations[1].factor;
    f[1] = 1.4;
    f[2] = 0.5;
    PrepareLrfdLoadCase(t.run, 1);
    double sum = 0.0;
    for (int k = 1; k <= N; ++k) {
        sum += t.run.lrfd.factoredNodeLoad[k] * kH;
        EXPECT_DOUBLE_EQ(t.run.lrfd.factoredNodeLoad[k], FactoredDistributedLoad(t.run, k, 1));
    }
    EXPECT_NEAR(sum, 1.4 * 468.75 + 0.5 * 360.0, 1e-9);
}

TEST_F(LrfdTables, ReportBlockOfEveryLoadedType) {
    load(1, {{0.0, 10.0}, {kL, 10.0}});
    load(2, {});  // no points: nothing
    load(13, {{0.0, 0.0}, {2.0 * kH, 0.0}});
    BuildLrfdDistributedTables(t.run);
    const std::string r = t.report();
    EXPECT_NE(r.find("\n\nDistributed Lateral Loads for LRFD:\n-----------------------------------\n\n\n"
                     "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    \n\n"
                     "   Depth     Distributed Load\n"
                     "    in            lbs/in\n"
                     "----------   ----------------\n"
                     "      0.00         5.00\n"
                     "      6.00        10.00\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("    114.00        10.00\n    120.00         5.00\n\n\n"), std::string::npos);
    EXPECT_EQ(r.find("Live Loads"), std::string::npos);
    EXPECT_EQ(r.find("Special Loads"), std::string::npos);  // all entries 0
}

TEST(LrfdTypeNames, ThirtyCharactersEach) {
    EXPECT_EQ(LrfdLoadTypeNames(8), "Horizontal Soil Pressures     ");
    for (int t = 1; t <= kLrfdLoadTypes; ++t) EXPECT_EQ(LrfdLoadTypeNames(t).size(), 30u) << t;
}

TEST(LrfdIntervalLoad, OutsideTheLoad) {
    LrfdLoadPoints p;
    p[1] = {10.0, 4.0};
    p[2] = {20.0, 4.0};
    EXPECT_EQ(LrfdLoadOverInterval(p, 2, 0.0, 10.0), 0.0);   // ends at the first point
    EXPECT_EQ(LrfdLoadOverInterval(p, 2, 20.0, 30.0), 0.0);  // starts at the last
    EXPECT_EQ(LrfdLoadOverInterval(p, 2, 21.0, 30.0), 0.0);  // below it
    EXPECT_DOUBLE_EQ(LrfdLoadOverInterval(p, 2, 5.0, 25.0), 40.0);
    EXPECT_EQ(LrfdLoadOverInterval(p, 0, 5.0, 25.0), 0.0);
}

}  // namespace
}  // namespace drovi
