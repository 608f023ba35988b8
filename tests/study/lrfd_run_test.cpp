// Whole LRFD runs: combinations as load cases with their factored head
// loads, thrusts and distributed loads, checked against the linearity of an
// elastic pile in an elastic subgrade, the closed form of a beam on an
// elastic foundation (tests/oracles/lrfd_combinations.py), the same loads
// as an ordinary load case, and the performance of the sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/decks.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::MakeDeck;
using testing::RunDeck;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Node {
    double X, y, M, V, p, EI;
};

// The Line 10 records of every load case, in order.
std::vector<std::vector<Node>> nodesOf(const std::string& plot) {
    std::vector<std::vector<Node>> cases;
    for (const auto& line : testing::Lines(plot)) {
        if (line.find("Line 10(") == std::string::npos) continue;
        if (line.find("Line 10(  1)") != std::string::npos) cases.emplace_back();
        auto field = [&](int i) { return std::strtod(line.substr(15 * i, 15).c_str(), nullptr); };
        cases.back().push_back({field(0), field(1), field(2), field(3), field(4), field(5)});
    }
    return cases;
}

const std::map<int, std::string> kLrfd = {{2, "UseLRFD YES"}, {11, "Tolerance 1.0E-9"}, {12, "Increments 500"}};

// 13 load factors, the flexure and shear factors, and the name.
std::string combination(int number, const std::string& factors, const std::string& name) {
    std::string line = std::to_string(number) + " " + factors;
    int given = 0;
    for (std::size_t i = 0; i < factors.size(); ++i)
        if (factors[i] != ' ' && (i == 0 || factors[i - 1] == ' ')) ++given;
    for (int i = given; i < 13; ++i) line += " 0";
    return line + " 0.9 0.9\n" + name + "\n";
}

// 50 pci under a 24 in pile: Es = 1200 lb/in^2, constant with depth.
const std::string kSubgrade = "SOIL LAYERS\n1\n13 0.0 60.0\n60 50.0\n60 50.0\n";
// A dead load of 10000 lb at the head and 10 lb/in over the 600 in pile.
const std::string kDeadLoad = "LRFD LOADS\n1\n1 1 10000 0 0 2\n1 0 10\n2 600 10\n";

// The linear problem answers gamma times the load with gamma times the
// response, node by node; the closed form of the continuous pile agrees to
// the discretization error (500 increments, beta h = 0.0096).
TEST(LrfdRun, FactoredLoadsOfALinearProblem) {
    const auto out =
        RunDeck(MakeDeck(testing::ElasticPipe("50.0") + kSubgrade + kDeadLoad + "LRFD FACTORS AND CASES\n2\n" +
                             combination(1, "1.0", "Unfactored") + combination(2, "1.6", "Factored"),
                         kLrfd));
    ASSERT_EQ(out.status, 0) << out.report;
    const auto cases = nodesOf(out.plot);
    ASSERT_EQ(cases.size(), 2u);
    double yScale = 0.0, mScale = 0.0;
    for (const Node& n : cases[0]) yScale = std::max(yScale, std::fabs(n.y)), mScale = std::max(mScale, std::fabs(n.M));
    for (std::size_t k = 0; k < cases[0].size(); ++k) {
        EXPECT_NEAR(cases[1][k].y, 1.6 * cases[0][k].y, 1e-6 * yScale) << k;
        EXPECT_NEAR(cases[1][k].M, 1.6 * cases[0][k].M, 1e-6 * mScale) << k;
    }
    // tests/oracles/lrfd_combinations.py
    const double y0[] = {0.1414128384434999, 0.22626054150959982};
    const double Mmax[] = {403717.025064067, 645947.2401025069};
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(cases[c][0].y, y0[c], 1e-3 * y0[c]) << c;
        double m = 0.0;
        for (const Node& n : cases[c]) m = std::max(m, std::fabs(n.M));
        EXPECT_NEAR(m, Mmax[c], 1e-3 * Mmax[c]) << c;
    }
    // The factored distributed load is the load term of the nodes.
    EXPECT_TRUE(has(out.report, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"));
    EXPECT_TRUE(has(out.report, "All LRFD load combinations have passed for all pile sections."));
}

// One combination of factor 1 is the ordinary load case with the same head
// loads and distributed load (depths in inches in both), in soft clay.
TEST(LrfdRun, OneCombinationIsAnOrdinaryLoadCase) {
    const std::string pile = testing::ElasticPipe("50.0") + testing::SoftClay("60.0");
    const std::map<int, std::string> options = {{11, "Tolerance 1.0E-6"}};
    const auto lrfd = RunDeck(MakeDeck(pile + "LRFD LOADS\n1\n1 1 15000 200000 40000 2\n1 0 8.0\n2 360 2.0\n" +
                                           "LRFD FACTORS AND CASES\n1\n" + combination(1, "1.0", "Only one"),
                                       {{2, "UseLRFD YES"}, {11, "Tolerance 1.0E-6"}}));
    const auto plain =
        RunDeck(MakeDeck(pile + "LOADING\n1\n1 1 15000 200000 40000 1\n2\n1 0 8.0\n2 360 2.0\n", options));
    ASSERT_EQ(lrfd.status, 0) << lrfd.report;
    ASSERT_EQ(plain.status, 0) << plain.report;
    const auto a = nodesOf(lrfd.plot), b = nodesOf(plain.plot);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    for (std::size_t k = 0; k < a[0].size(); ++k) {
        EXPECT_NEAR(a[0][k].y, b[0][k].y, 1e-9 * std::fabs(b[0][0].y)) << k;
        EXPECT_NEAR(a[0][k].M, b[0][k].M, 1e-9 * 1e6) << k;
    }
    EXPECT_TRUE(has(lrfd.report, "Axial thrust load on pile head                         =       40000.000 lbs"));
    EXPECT_TRUE(has(lrfd.report, "Load Case No. 1:  Only one"));
}

// Each combination takes the section table of its thrust: user-defined
// bending stiffness at 0 and 100 kips (EI 8e10 and 6e10 lb-in^2, largest
// moments 5e6 and 1e7 in-lb), factored thrusts of 0 and 100000 lb.
TEST(LrfdRun, CombinationsTakeTheTablesOfTheirThrusts) {
    const std::string section =
        "SECTIONS\n1\n1\n13\n50.0\n24\n2\n0\n2\n1e6\n8e10\n5e6\n8e10\n100\n2\n1e6\n6e10\n1e7\n6e10\n";
    const auto out = RunDeck(MakeDeck(section + kSubgrade + "LRFD LOADS\n2\n1 1 5000 0 0 0\n2 2 0 0 100000 0\n" +
                                          "LRFD FACTORS AND CASES\n2\n" + combination(1, "1.0", "Lateral only") +
                                          combination(2, "1.0 1.0", "With thrust"),
                                      kLrfd));
    ASSERT_EQ(out.status, 0) << out.report;
    const auto cases = nodesOf(out.plot);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_DOUBLE_EQ(cases[0][10].EI, 8e10);
    EXPECT_DOUBLE_EQ(cases[1][10].EI, 6e10);
    // Factored capacities 0.9 * 5e6 and 0.9 * 1e7 in the performance table.
    EXPECT_TRUE(has(out.report, "  1       1        0.900  4500000."));
    EXPECT_TRUE(has(out.report, "  2       1        0.900  9000000."));
    EXPECT_TRUE(has(out.report, "Axial thrust load on pile head                         =      100000.000 lbs"));
}

// Soil movements keep the factored distributed load beside their own term:
// in the linear problem the response to both is the sum of the responses.
TEST(LrfdRun, SoilMovementAddsToTheFactoredDistributedLoad) {
    const std::string movement = "SOIL MOVEMENTS\n2\n1 0 1.0\n2 20 0.0\n";
    const std::string base = testing::ElasticPipe("50.0") + kSubgrade;
    auto run = [&](bool withMovement, bool withLoad) {
        const std::string loads =
            withLoad ? "LRFD LOADS\n1\n1 1 0 0 0 2\n1 0 10\n2 600 10\n" : "LRFD LOADS\n1\n1 1 0 0 0 0\n";
        auto options = kLrfd;
        if (withMovement) options[5] = "UseSoilMovement YES";
        const auto out = RunDeck(MakeDeck(base + loads + "LRFD FACTORS AND CASES\n1\n" + combination(1, "1.5", "Case") +
                                              (withMovement ? movement : ""),
                                          options));
        EXPECT_EQ(out.status, 0) << out.report;
        return nodesOf(out.plot).at(0);
    };
    const auto movementOnly = run(true, false), loadOnly = run(false, true), both = run(true, true);
    double scale = 0.0;
    for (const Node& n : both) scale = std::max(scale, std::fabs(n.y));
    for (std::size_t k = 0; k < both.size(); ++k)
        EXPECT_NEAR(both[k].y, movementOnly[k].y + loadOnly[k].y, 1e-6 * scale) << k;
}

// An elastic section with a plastic moment of 4e6 in-lb: a flexure factor
// of 0 stands for 0.75 (factored capacity 3e6). About 20000 lb of shear
// pass, 80000 lb develop 3.2e6 in-lb and fail.
TEST(LrfdRun, PerformanceWithTheDefaultResistanceFactor) {
    const std::string section =
        "SECTIONS\n1\n1\n12\n50.0\n2\n29000000.0\n4e6\n4e6\n24.0\n24.0\n36.91\n36.91\n2549.35\n2549.35\n";
    auto combo = [](int n, const char* factor, const char* name) {
        return std::to_string(n) + " " + factor + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9\n" + name + "\n";
    };
    const auto out =
        RunDeck(MakeDeck(section + kSubgrade + "LRFD LOADS\n1\n1 1 10000 0 0 0\n" + "LRFD FACTORS AND CASES\n2\n" +
                             combo(1, "2.0", "Service") + combo(2, "8.0", "Extreme"),
                         kLrfd));
    EXPECT_EQ(out.status, -400) << out.report;
    EXPECT_TRUE(has(out.report, "Structural Resistance Factor for Flexure = 0.750"));
    EXPECT_TRUE(has(out.report, "  1       1        0.750  3000000."));
    EXPECT_TRUE(has(out.report, "    Pass     "));
    EXPECT_TRUE(has(out.report, "  > FAIL <   "));
    EXPECT_TRUE(has(out.report, "1 LRFD load combinations have failed."));
    EXPECT_TRUE(has(out.report, "**** Warning - Failure for One or More LRFD Load Cases ****"));
}

// A reinforced-concrete drilled shaft: its capacities come from the
// moment-curvature tables at each combination's thrust level.
TEST(LrfdRun, DrilledShaftEndsWithThePerformanceTable) {
    const std::string shaft =
        "SECTIONS\n1\n1\n1\n50.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n";
    const auto out = RunDeck(MakeDeck(shaft + testing::SoftClay("60.0") +
                                          "LRFD LOADS\n2\n1 1 30000 500000 200000 0\n2 2 20000 300000 100000 0\n" +
                                          "LRFD FACTORS AND CASES\n2\n" + combination(1, "1.25 1.75", "Strength I") +
                                          combination(2, "0.9", "Strength low"),
                                      {{2, "UseLRFD YES"}}));
    EXPECT_TRUE(out.status == 0 || out.status == -400) << out.report;
    EXPECT_TRUE(has(out.report, "LRFD Performance by Load Case Combination"));
    EXPECT_FALSE(has(out.report, " Infinite "));
}

}  // namespace
}  // namespace drovi
