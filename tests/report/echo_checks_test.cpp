// The checks of the input echo, each at its boundary: the value just inside
// passes, the value just outside ends the run with the numbered message (or
// records the warning), in whole runs of small decks.
#include <gtest/gtest.h>

#include <string>

#include "report/echo/echo_blocks.h"
#include "support/decks.h"
#include "support/test_run.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::ElasticPipe;
using testing::MakeDeck;
using testing::RunDeck;
using testing::SoftClay;

// One load case on a LOADING block, appended after the pile and soil in most decks so that each
// deck carries loading to the checks that follow.
const std::string kOneLoad = "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n0\n";

// True when part occurs anywhere in text; an empty part always matches, which is why expectCases
// skips the search for an empty message.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One whole-run case: what labels the failure through SCOPED_TRACE, deck is the full input passed
// to RunDeck.
struct Case {
    const char* what;
    std::string deck;
    int status;           // the value returned
    std::string message;  // a line of the message ("" for none)
};

// Runs each deck whole and compares the returned status, then the message line if one is given.
// Any status from 101 to 199 is treated as a numbered input error, and the report is also checked
// for the end-of-run lines. The error number is status minus 100 appended to "INP000", so 117
// expects "INP00017" and 150 expects "INP00050".
void expectCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = RunDeck(c.deck);
        EXPECT_EQ(out.status, c.status) << out.report;
        if (!c.message.empty()) {
            EXPECT_TRUE(has(out.report, c.message)) << out.report;
        }
        // Bounds are exclusive, so a status of 0 or a negative warning code skips these
        // input-error checks.
        if (c.status > 100 && c.status < 200) {
            // An input error ends the run before the analysis.
            EXPECT_TRUE(has(out.report, "The analysis ended due to an input error. "));
            // The section-analysis heading must be absent, showing that the run stopped before any
            // computation.
            EXPECT_FALSE(has(out.report, "Computations of Nominal Moment Capacity"));
            EXPECT_TRUE(has(out.report, "Drovi ended prematurely due to input error number INP000" +
                                            std::to_string(c.status - 100)));
        }
    }
}

// Builds the loading option line from a six-character field, e.g. "  1.99" gives "Loading CYCLIC
// 1.99"; every case below passes exactly six characters so the number sits in the same columns.
std::string cyclic(const char* field) { return std::string("Loading CYCLIC") + field; }

// Cycles pass at 2 and 5000 and fail with 128 at 1.99 and 5000.5. Tip-shear displacements must
// start at 0 and rise strictly from point to point: a repeated 0.5 fails at point 3, 0.51 passes,
// and a first displacement of 0.1 fails at point 1.
TEST(EchoChecks, PileAndLoading) {
    const std::string pile = ElasticPipe("60.0"), clay = SoftClay("70.0");
    // A one-section block whose values include zeros; read as the pile dimensions, it must end the
    // run with 127.
    const std::string zeroWidth = "SECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n0.0\n0.0\n36.91\n36.91\n2549.35\n2549.35\n";
    // The header announces three tip-shear points but only two are given here, so each case
    // appends its own third point.
    const std::string tip = "TIP SHEAR\n3\n1 0 0\n2 0.5 10\n";
    expectCases({
        {"no section: no points of the pile dimensions", MakeDeck("SECTIONS\n0\n" + clay + kOneLoad), 117,
         "is 2 to 40, not the input value of          0"},
        {"a zero pile width", MakeDeck(zeroWidth + clay + kOneLoad), 127,
         "entered for one or more values of pile diameter."},
        {"1.99 cycles", MakeDeck(pile + clay + kOneLoad, {{8, cyclic("  1.99")}}), 128,
         "Number of cycles of loading = 1"},
        {"2 cycles", MakeDeck(pile + clay + kOneLoad, {{8, cyclic("     2")}}), 0, "Number of cycles of loading = 2"},
        {"5000 cycles", MakeDeck(pile + clay + kOneLoad, {{8, cyclic("  5000")}}), 0, ""},
        {"5000.5 cycles", MakeDeck(pile + clay + kOneLoad, {{8, cyclic("5000.5")}}), 128,
         "are outside the valid range of 2 to 5,000."},
        {"tip shear with a repeated displacement",
         MakeDeck(pile + clay + kOneLoad + tip + "3 0.5 12\n", {{4, "UseTipShear YES"}}), 150,
         "Problem:   The input data for shear resistance at the pile tip appears to be in error at point 3."},
        {"tip shear from a displacement other than 0",
         MakeDeck(pile + clay + kOneLoad + "TIP SHEAR\n2\n1 0.1 0\n2 0.5 10\n", {{4, "UseTipShear YES"}}), 150,
         "appears to be in error at point 1."},
        {"tip shear rising point by point",
         MakeDeck(pile + clay + kOneLoad + tip + "3 0.51 12\n", {{4, "UseTipShear YES"}}), 0,
         "Shear Resistance Curve at Pile Tip"},
    });
    // The count of the pile's dimension points is checked before its table is read.
    const auto out = RunDeck(MakeDeck("SECTIONS\n0\n" + clay + kOneLoad));
    // The missing-section case must stop with 117 before the table of pile dimensions is printed.
    EXPECT_FALSE(has(out.report, "Pile dimensions used for p-y curve computations")) << out.report;
}

// Soil must reach the pile tip (60.0 passes, 59.99 gives 118). Printed p-y depths must lie from
// the ground surface, which is the top of the clay layer, down to the tip inclusive. P-multiplier
// depths may not start above the ground surface.
TEST(EchoChecks, SoilProfileAndPrintedDepths) {
    const std::string pile = ElasticPipe("60.0");
    // One layer of soil type 1 between top and bottom with fixed strength rows; its top depth is
    // where the ground surface lies.
    auto clayFrom = [](const char* top, const char* bottom) {
        return std::string("SOIL LAYERS\n1\n1 ") + top + " " + bottom + "\n50.0 600.0 0.01\n50.0 1200.0 0.01\n";
    };
    auto depths = [&](const char* top, const char* depth) {
        return MakeDeck(pile + clayFrom(top, "70.0") + kOneLoad + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + depth + "\n",
                        {{15, "PrintPYCurves YES"}});
    };
    auto modifiers = [&](const char* depth) {
        return MakeDeck(pile + clayFrom("2.0", "70.0") + kOneLoad + "GROUP EFFECT FACTORS\n2\n1 " + depth +
                            " 1.0 1.0\n2 70.0 1.0 1.0\n",
                        {{6, "UsePYModifiers YES"}});
    };
    expectCases({
        {"soil to the pile tip", MakeDeck(pile + clayFrom("0.0", "60.0") + kOneLoad), 0, ""},
        {"soil ending above the pile tip", MakeDeck(pile + clayFrom("0.0", "59.99") + kOneLoad), 118,
         "Problem: The depth at the bottom of the lowermost soil layer is   5.9990E+01"},
        {"a printed depth at the ground surface", depths("2.0", "2.0"), 0,
         "Lateral load-transfer (p-y) curves are computed and output at 1 depths."},
        {"a printed depth above the ground surface", depths("2.0", "1.99"), 129,
         "Problem:  A depth above the ground surface was specified for the printing"},
        {"a printed depth above the pile head", depths("0.0", "-0.01"), 129, "of a p-y curve."},
        {"a printed depth at the pile tip", depths("0.0", "60.0"), 0, ""},
        {"a printed depth below the pile tip", depths("0.0", "60.01"), 130,
         "Input Point 1 at   60.01 ft was not printed because it is below the pile tip."},
        {"p-multipliers from the ground surface", modifiers("2.0"), 0, ""},
        {"p-multipliers from above the ground surface", modifiers("1.99"), 121,
         "          located at   1.9900E+00 below the top of the pile.'          The ground surface is located at "
         "  2.0000E+00."},
    });
}

// The profile points of the older formats have their own depths; the
// current format cannot give them apart from the ground surface.
TEST(EchoChecks, FirstProfilePointAtTheGroundSurface) {
    // ground is the ground-surface depth, firstPoint the depth of the first unit-weight profile
    // point; status and line are the expected result.
    struct Profile {
        double ground, firstPoint;
        int status;
        const char* line;
    };
    // Both depths at 0 pass; a first point below the pile top gives 119; a ground surface below
    // the pile top gives 120.
    for (const Profile& p :
         {Profile{0.0, 0.0, 0, ""}, Profile{0.0, 0.01, 119, "is located at       0.0100 below the top of the pile."},
          Profile{0.01, 0.0, 120, "          The ground surface is elevation is       0.0100."}}) {
        testing::TestRun t;
        t.pile(60.0, 24.0);
        t.layer(SoilModel::SoftClay, 0.0, 70.0, testing::Strength(600.0), testing::Strength(1200.0), 50.0, 50.0);
        t.model().groundSurfaceDepth = p.ground;
        // The profile point's depth is set on the model directly, since no current-format deck can
        // give it separately from the ground surface.
        t.model().unitWeightPoints[1].profileDepth = p.firstPoint;
        // The check runs on its own, outside a whole run, and leaves its result in run.status.
        CheckSoilProfile(t.run);
        EXPECT_EQ(t.run.status.value(), p.status);
        if (p.status != 0) {
            EXPECT_TRUE(has(t.report(), p.line)) << t.report();
        }
    }
}

TEST(EchoChecks, PileDimensionProfile) {
    // A count of 2 to 40 points passes; 1 and 41 fail with 117.
    for (const auto& [points, status] : {std::pair{1, 117}, {2, 0}, {40, 0}, {41, 117}}) {
        testing::TestRun t;
        t.model().dimensionPointCount = points;
        CheckDimensionPointCount(t.run);
        EXPECT_EQ(t.run.status.value(), status) << points;
    }
    // The width must be strictly positive: -1e-9 and 0 fail with 127, while 1e-9 passes.
    for (const auto& [width, status] : {std::pair{-1e-9, 127}, {0.0, 127}, {1e-9, 0}}) {
        testing::TestRun t;
        t.pile(60.0, 24.0);
        // Only the second dimension point's width is changed.
        t.model().dimensionProfile[2].width = width;
        CheckPileWidths(t.run);
        EXPECT_EQ(t.run.status.value(), status) << width;
    }
}

// The section analysis of a run that computes section properties only is
// guarded by the same checks of the pile's dimensions.
TEST(EchoChecks, SectionPropertiesOnlyRuns) {
    const std::string zeroWidth = "SECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n0.0\n0.0\n36.91\n36.91\n2549.35\n2549.35\n";
    const std::map<int, std::string> eiOnly = {{7, "ComputeEIOnly YES"}};
    expectCases({
        {"no section", MakeDeck("SECTIONS\n0\n" + SoftClay("70.0") + kOneLoad, eiOnly), 117, ""},
        {"a zero pile width", MakeDeck(zeroWidth + SoftClay("70.0") + kOneLoad, eiOnly), 127, ""},
    });
    // Without soil layers: the soil is not analysed.
    const auto out = RunDeck(MakeDeck(ElasticPipe("60.0") + kOneLoad, eiOnly));
    // With no soil layers, a section-only run still ends normally and prints no computation
    // options.
    EXPECT_EQ(out.status, 0) << out.report;
    EXPECT_TRUE(has(out.report, "This analysis computes nominal moment capacity and nonlinear bending stiffness only"));
    EXPECT_FALSE(has(out.report, "Computation Options:"));
}

// LRFD input needs at least one load (198) and one combination (194), even for a section-only run.
// The depths of a load's distributed points may repeat (a step) but may not decrease (195).
TEST(EchoChecks, LrfdLoadsAndCombinations) {
    auto deck = [](const char* points) {
        return MakeDeck(ElasticPipe("60.0") + SoftClay("70.0") + "LRFD LOADS\n1\n1 1 1000 0 0 3\n" + points +
                            "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nOne\n",
                        {{2, "UseLRFD YES"}});
    };
    const std::string pile = ElasticPipe("60.0") + SoftClay("70.0");
    // One LRFD load with no distributed points and no combinations block.
    const std::string loads = "LRFD LOADS\n1\n1 1 1000 0 0 0\n";
    expectCases({
        {"no LRFD loads", MakeDeck(pile + kOneLoad, {{2, "UseLRFD YES"}}), 198, "Number of LRFD loads specified is 0"},
        {"no LRFD combinations", MakeDeck(pile + loads, {{2, "UseLRFD YES"}}), 194,
         "Number of LRFD load combinations input is 0"},
        {"no LRFD combinations for the section tables",
         MakeDeck(pile + loads, {{2, "UseLRFD YES"}, {7, "ComputeEIOnly YES"}}), 194, ""},
        {"a step", deck("1 0 1\n2 120 1\n3 120 2\n"), 0, ""},
        {"a point above the one before", deck("1 0 1\n2 120 1\n3 119.99 2\n"), 195,
         "Point 3 at depth 119.990 lies above point 2 at depth 120.000."},
    });
}

}  // namespace
}  // namespace drovi
