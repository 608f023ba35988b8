// Whole runs of micropiles: the bundled examples (a cased upper section over
// an uncased bond length) in USCS and in SI give the same answers, echo the
// micropile's data and take every node's stiffness from its section's table.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::PlotRecords;
using testing::RunDeck;
using testing::RunOutput;

std::string example(const std::string& name) { return testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/" + name); }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kEnding = "\nThe analysis ended normally. \n\n";
constexpr double kMetresPerInch = 0.0254;
constexpr double kKnPerLb = 0.0044482216152605;

// Line 13: load case, head deflection, largest moment, largest shear, ...
TEST(MicropileRuns, UscsAndSiExamplesAgree) {
    const RunOutput us = RunDeck(example("micropile_cased_over_bond_length.inp"));
    const RunOutput si = RunDeck(example("micropile_cased_over_bond_length_si.inp"));
    for (const RunOutput* out : {&us, &si}) {
        EXPECT_LE(out->status, 0) << out->report;
        ASSERT_GE(out->report.size(), kEnding.size());
        EXPECT_EQ(out->report.substr(out->report.size() - kEnding.size()), kEnding);
    }
    const auto a = PlotRecords(us.plot, "Line 13:", 4);
    const auto b = PlotRecords(si.plot, "Line 13:", 4);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t c = 0; c < a.size(); ++c) {
        EXPECT_NEAR(b[c][1], a[c][1] * kMetresPerInch, 1e-3 * std::fabs(a[c][1] * kMetresPerInch)) << c;
        const double M = a[c][2] * kKnPerLb * kMetresPerInch;
        EXPECT_NEAR(b[c][2], M, 1e-3 * std::fabs(M)) << c;
    }
    // Fixed head: the largest moment at the head, where the casing carries it.
    EXPECT_GT(std::fabs(a[1][2]), std::fabs(a[0][2]));
}

TEST(MicropileRuns, EchoAndSectionReports) {
    const RunOutput us = RunDeck(example("micropile_cased_over_bond_length.inp"));
    const RunOutput si = RunDeck(example("micropile_cased_over_bond_length_si.inp"));
    const std::string echo[] = {
        "   Section Type                                        = Micropile\n",
        "   Pile Width                                          =           7.625 in\n",
        "   Casing Wall Thickness                               =           0.500 in\n",
        "   Casing Yield Stress                                 =       80000.000 psi\n",
        "   Casing Elastic Modulus                              =       29000000. psi\n",
        "   Bar Outside Diameter                                =           2.500 in\n",
        "   Bar Wall Thickness                                  =           0.000 in\n",
        "   Grout Compressive Strength                          =        5000.000 psi\n",
        "   Pile Width                                          =          10.000 in\n",
    };
    for (const auto& line : echo) EXPECT_TRUE(has(us.report, line)) << line << us.report;
    EXPECT_TRUE(has(si.report, "   Pile Width                                          =         193.675 mm\n"))
        << si.report;
    EXPECT_TRUE(has(si.report, "   Bar Yield Stress                                    =      517106.775 kPa\n"));
    for (const RunOutput* out : {&us, &si}) {
        int blocks = 0;
        for (auto at = out->report.find("Dimensions and Properties of Micropile:"); at != std::string::npos;
             at = out->report.find("Dimensions and Properties of Micropile:", at + 1))
            ++blocks;
        EXPECT_EQ(blocks, 2);
        EXPECT_TRUE(has(out->report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 2"));
    }
}

// Every node's stiffness comes from its section's table: each section at
// the head of its table where the moment is small, the bond length's grout
// cracked in uplift below the casing (its bar alone at the centre holds
// little stiffness once the grout has cracked).
TEST(MicropileRuns, NodesTakeTheirSectionsStiffness) {
    const RunOutput out = RunDeck(example("micropile_cased_over_bond_length.inp"));
    ASSERT_LE(out.status, 0) << out.report;
    // The first point's EI (lb-in^2) of section s at thrust t (1: -20 kips, 2: 60 kips).
    const auto firstEI = [&](int s, int t) {
        const std::string label = "Sect#=" + std::to_string(s) + ", AxLd#=" + std::to_string(t) + ", CurvPnt#=1\n";
        const auto at = out.plot.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        const auto start = out.plot.rfind('\n', at) + 1;
        return std::strtod(out.plot.substr(start + 15, 15).c_str(), nullptr) * 1000.0;
    };
    const auto nodes = PlotRecords(out.plot, "Line 10(", 6);
    constexpr std::size_t kNodes = 151;
    ASSERT_EQ(nodes.size(), 3 * kNodes);
    // Load case 1, 60 kips: the head (no moment) and the tip of the bond length.
    EXPECT_NEAR(nodes[0][5], firstEI(1, 2), 0.005 * firstEI(1, 2));
    EXPECT_NEAR(nodes[kNodes - 1][5], firstEI(2, 2), 0.005 * firstEI(2, 2));
    EXPECT_GT(firstEI(1, 2), firstEI(2, 2));
    // Load case 3, uplift of 20 kips: the bond length cracks just below the casing.
    double least = 1e300;
    for (std::size_t k = 2 * kNodes; k < 3 * kNodes; ++k)
        if (nodes[k][0] > 120.0) least = std::min(least, nodes[k][5]);
    EXPECT_LT(least, 0.5 * firstEI(2, 1));
}

}  // namespace
}  // namespace drovi
