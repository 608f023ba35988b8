// The echo of the input against layouts written out line by line from the
// description of each block (goldens/*.echo): labels, column positions,
// widths and decimals. The numbers in the goldens were formed by hand with
// the edit descriptors the blocks name, whose behaviour the gfortran tables
// of the formatter tests pin down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/decks.h"
#include "support/temp_dir.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::Lines;
using testing::RunDeck;

const std::string kSectionHeader = "    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness";

// The lines of the report between the date of the head and the section
// analysis that follows the echo (or the message that a computation the
// input asks for is not yet part of the engine).
std::vector<std::string> echoOf(const std::string& report) {
    const auto lines = Lines(report);
    std::size_t start = 0, end = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (start == 0 && lines[i].rfind("               Date:  ", 0) == 0) start = i + 1;
        if (lines[i] == kSectionHeader) {
            end = i - 3;  // two blank lines and a rule
            break;
        }
        if (lines[i] == "**** Runtime Error No. 12 ****") {
            end = i - 2;
            break;
        }
    }
    return {lines.begin() + static_cast<long>(start), lines.begin() + static_cast<long>(end)};
}

std::string golden(const std::string& name) {
    const auto dir = std::filesystem::path(__FILE__).parent_path() / "goldens";
    return testing::ReadFile((dir / name).string());
}

void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "first difference at echo line " << i + 1 << "\n  expected: [" << expected[i]
                          << "]\n  actual:   [" << actual[i] << "]";
            return;
        }
    EXPECT_EQ(actual.size(), expected.size()) << (actual.size() > n ? actual[n] : expected[n]);
}

std::string example(const std::string& name) {
    return testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/" + name + ".inp");
}

TEST(InputEcho, BundledExamplesMatchTheirLayouts) {
    for (const char* name : {"elastic_pile_in_soft_clay", "steel_pipe_pile_si", "drilled_shaft_layered_soil"}) {
        SCOPED_TRACE(name);
        const auto out = RunDeck(example(name));
        expectLines(echoOf(out.report), Lines(golden(std::string(name) + ".echo")));
    }
}

// The lines of the echo from the heading that begins with `heading` on.
std::vector<std::string> blockFrom(const std::vector<std::string>& echo, const std::string& heading) {
    for (std::size_t i = 2; i < echo.size(); ++i)
        if (echo[i].find(heading) != std::string::npos) return {echo.begin() + static_cast<long>(i - 2), echo.end()};
    return {};
}

// SI: an elastic-plastic H-pile, user-defined bending stiffness and a
// tapered rectangular elastic section; weak rock with default moduli,
// Piedmont (dilatometer), loess, elastic subgrade, user-input curves and a
// liquefied sand layer deeper than 6 m; soil movements in millimetres, a
// distributed load, cyclic loading and a tip-shear curve.
TEST(InputEcho, SiSectionsSoilsAndLoads) {
    const std::string body =
        "SECTIONS\n3\n1\n12\n5.0\n4\n2.0e8\n500\n310\n300\n15\n10\n11000\n2.0e8\n"
        "2\n13\n10.0\n600\n1\n0\n2\n100\n50000\n300\n40000\n"
        "3\n11\n15.0\n1\n3.0e7\n600\n500\n800\n700\n480000\n350000\n2.56e10\n1.4292e10\n"
        "SOIL LAYERS\n6\n8 0.0 3.0\n12 5000 0 50 0.0005\n12 6000 0 60 0.0005\n"
        "10 3.0 6.0\n18 3 0 0 8000 0\n18 3 0 0 9000 0\n12 6.0 9.0\n16 3000\n16 4000\n"
        "13 9.0 12.0\n17 20000\n17 30000\n14 12.0 15.0\n18 3\n0 0\n0.01 50\n0.05 100\n18 2\n0 0\n0.02 80\n"
        "7 15.0 31.0\n9\n9.5\n"
        "SOIL MOVEMENTS\n2\n1 0 25\n2 10 0\nLOADING\n1\n1 1 10 0 0 1\n2\n1 0 5\n2 5 0\n"
        "TIP SHEAR\n2\n1 0 0\n2 0.01 50\n";
    const auto out = RunDeck(testing::MakeDeck(body, {{1, "Units SI"},
                                                      {4, "UseTipShear YES"},
                                                      {5, "UseSoilMovement YES"},
                                                      {8, "Loading CYCLIC    10"},
                                                      {10, "MaxDeflection 0.25"},
                                                      {11, "Tolerance 2.54E-7"}}));
    expectLines(echoOf(out.report), Lines(golden("si_sections_soils_and_loads.echo")));
}

// A massive rock layer gives its strength and rock mass modulus.
TEST(InputEcho, MassiveRockLayer) {
    const auto out = RunDeck(testing::ReadFile(std::string(DROVI_CRITERIA_FIXTURES_DIR) + "/massive_rock.inp"));
    const auto echo = echoOf(out.report);
    const auto at = std::find(echo.begin(), echo.end(), "Layer 1 is massive rock");
    ASSERT_NE(at, echo.end()) << out.report;
    const std::vector<std::string> layer(at, at + 5);
    const std::vector<std::string> expected = {
        "Layer 1 is massive rock", "Distance from top of pile to top of layer              =        0.000 ft",
        "Distance from top of pile to bottom of layer           =       40.000 ft",
        "Rock mass modulus at top of layer                      =   1.0000E+06 psi",
        "Rock mass modulus at bottom of layer                   =   1.2000E+06 psi"};
    EXPECT_EQ(layer, expected);
    const std::string rows = "    1  " + std::string("Hard Rock").append(25, ' ') +
                             "      0.00   150.000    --        --      5000.000    --        --        --      "
                             "1000000.    --        --           --        --    \n"
                             "    1  " +
                             std::string("Hard Rock").append(25, ' ') +
                             "    40.000   150.000    --        --      6000.000    --        --        --      "
                             "1200000.    --        --           --        --    \n";
    EXPECT_NE(out.report.find(rows), std::string::npos) << out.report;
}

// Loads and combinations of the text's worked example (DL: V 10, M 100,
// P 500; LL: V 4, M 20, P 100; 1.25 DL + 1.75 LL), with a second dead load
// of zeros, a resistance factor of 0 or less (printed and used as 0.75),
// a repeated thrust and a pile batter of 10 degrees.
TEST(InputEcho, LrfdSummaryWithBatter) {
    const std::string zeros11 = " 0 0 0 0 0 0 0 0 0 0 0";
    const auto out = RunDeck(
        testing::MakeDeck(testing::ElasticPipe("60.0") + testing::SoftClay("70.0") +
                              "LRFD LOADS\n3\n1 1 10 100 500 2\n1 0.0 1.0\n2 720.0 2.0\n2 2 4 20 100 0\n3 1 0 0 0 0\n"
                              "LRFD FACTORS AND CASES\n3\n1 1.25 1.75" +
                              zeros11 + " 0.9 0.9\nStrength I\n2 0.9 0" + zeros11 + " -1 0\nStrength IV\n3 1.25 1.75" +
                              zeros11 + " 1 1\nSame thrust as I\nPILE BATTER AND SLOPE\n0\n10\n",
                          {{2, "UseLRFD YES"}}));
    expectLines(blockFrom(echoOf(out.report), "Unfactored Loading Groups for LRFD Analysis"),
                Lines(golden("lrfd_summary_with_batter.echo")));
}

}  // namespace
}  // namespace drovi
