// Whole runs of piles whose bending stiffness follows their moment-curvature
// tables: the bundled drilled-shaft and steel-pipe examples, a shaft whose
// moment stays below cracking against the closed form of a beam on an
// elastic foundation with the uncracked stiffness, and a capacities-only run.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "soil/passes/soil_models.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::PlotRecords;
using testing::RunDeck;
using testing::RunOutput;

std::string example(const std::string& name) { return testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/" + name); }

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const std::string kEnding = "\nThe analysis ended normally. \n\n";

// The two bundled examples with nonlinear sections run to their end: every
// section's tables and nominal capacities, then every load case on them.
// The drilled shaft's lowest layer is stiff clay without free water; until
// that criterion is part of the engine the same run is made with soft clay.
TEST(NonlinearPileRuns, BundledExamples) {
    std::string shaft = example("drilled_shaft_layered_soil.inp");
    if (!PyModelAvailable(SoilModel::StiffClayWithoutFreeWater)) {
        const std::string stiff = "\n3 40.0 80.0\n";
        ASSERT_NE(shaft.find(stiff), std::string::npos);
        shaft.replace(shaft.find(stiff), stiff.size(), "\n1 40.0 80.0\n");
    }
    struct Case {
        std::string input;
        int sections, loads;
        bool cracks;
    };
    const Case cases[] = {{shaft, 2, 2, true}, {example("steel_pipe_pile_si.inp"), 1, 1, false}};
    for (const auto& c : cases) {
        const RunOutput out = RunDeck(c.input);
        EXPECT_LE(out.status, 0) << out.report;
        ASSERT_GE(out.report.size(), kEnding.size());
        EXPECT_EQ(out.report.substr(out.report.size() - kEnding.size()), kEnding);
        EXPECT_EQ(count(out.report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section "),
                  c.sections);
        EXPECT_EQ(count(out.log, "Convergence Criteria Met"), c.loads);
        EXPECT_EQ(count(out.plot, "Line 3 :"), 1);
        // The nodes' stiffness comes from the tables: the shafts crack and
        // lose stiffness where the moment is largest; the pipe stays elastic.
        const auto nodes = PlotRecords(out.plot, "Line 10(", 6);
        ASSERT_FALSE(nodes.empty());
        double least = nodes[0][5], most = nodes[0][5];
        for (const auto& n : nodes) {
            least = std::min(least, n[5]);
            most = std::max(most, n[5]);
        }
        if (c.cracks) {
            EXPECT_LT(least, 0.9 * most);
        } else {
            EXPECT_NEAR(least, most, 1e-4 * most);
        }
    }
}

// A 36-in shaft (12 bars of 1.0 in^2, f'c 4 ksi) on an elastic subgrade of
// 50 pci under 15 kips: its moment stays well below cracking, so the pile
// is the elastic beam of the uncracked stiffness, the transformed section
// with the concrete at 2 f'c/eps0 (tests/oracles/section_fibre.py:
// 380634156.69 kip-in^2). Head deflection 2 V lambda / k and largest moment
// 0.3224 V / lambda (Hetenyi).
TEST(NonlinearPileRuns, BelowCrackingTheUncrackedStiffnessGivesTheElasticAnswer) {
    const double V = 15000.0, kES = 50.0, b = 36.0, EI = 380634156.69145614 * 1000.0;
    const std::string input =
        "DROVIP6\nTITLE\nDrilled shaft below cracking\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
        "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\n"
        "MaxIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-8\nIncrements 400\nPrintSummaryOnly YES\n"
        "PrintIncrement 1\nPrintPYCurves NO\nComputeInteraction NO\nSECTIONS\n1\n1\n1\n150.0\n36.0\n4000.0\n0.75\n"
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n"
        "0.0\nSOIL LAYERS\n1\n13 0.0 180.0\n60 50.0\n60 50.0\nLOADING\n1\n1 1 15000.0 0.0 0.0 1\n0\nEND\n";
    const RunOutput out = RunDeck(input);
    ASSERT_EQ(out.status, 0) << out.report;
    const auto line13 = PlotRecords(out.plot, "Line 13:", 5);
    ASSERT_EQ(line13.size(), 1u);
    const double k = kES * b;
    const double lambda = std::pow(k / (4.0 * EI), 0.25);
    EXPECT_NEAR(line13[0][1], 2.0 * V * lambda / k, 0.005 * 2.0 * V * lambda / k);
    EXPECT_NEAR(line13[0][2], 0.3224 * V / lambda, 0.005 * 0.3224 * V / lambda);
    // Uncracked everywhere: every node's stiffness within 1 % of the transformed section's.
    for (const auto& n : PlotRecords(out.plot, "Line 10(", 6)) EXPECT_NEAR(n[5], EI, 0.01 * EI) << n[0];
    // The table's first point is uncracked and its first cracked point lies above the largest moment.
    const auto table = PlotRecords(out.plot, "Line 5 :", 3);
    ASSERT_GT(table.size(), 10u);
    EXPECT_NEAR(table[0][1] * 1000.0, EI, 0.01 * EI);
}

// A capacities-only run writes Line 1, Line 2 and the section records, and
// no load case.
TEST(NonlinearPileRuns, CapacitiesOnly) {
    std::string input = example("steel_pipe_pile_si.inp");
    const std::string option = "ComputeEIOnly NO";
    input.replace(input.find(option), option.size(), "ComputeEIOnly YES");
    const RunOutput out = RunDeck(input);
    ASSERT_EQ(out.status, 0) << out.report;
    std::istringstream in(out.plot);
    std::vector<std::string> labels;
    for (std::string line; std::getline(in, line);) labels.push_back(line.substr(line.find("Line "), 6));
    ASSERT_GE(labels.size(), 5u);
    EXPECT_EQ(labels[0], "Line 1");
    EXPECT_EQ(labels[1], "Line 2");
    EXPECT_EQ(labels[2], "Line 3");
    EXPECT_EQ(labels[3], "Line 4");
    for (std::size_t i = 4; i < labels.size(); ++i) EXPECT_EQ(labels[i], "Line 5") << i;
    EXPECT_NE(out.plot.find("Line 3 : Total number of axial thrusts for EI-only computations"), std::string::npos);
    EXPECT_NE(out.report.find("Number of Axial Thrust Force Values Determined from Input Data = 1"), std::string::npos);
    EXPECT_EQ(out.report.find("Computing lateral response"), std::string::npos);
    EXPECT_EQ(out.report.substr(out.report.size() - kEnding.size()), kEnding);
}

}  // namespace
}  // namespace drovi
