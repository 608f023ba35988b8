// The readers of the older formats ("DROVIP5" files and untagged files):
// what they put in the model, and every check at its boundary.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "input/reader_fixture.h"
#include "support/older_decks.h"

namespace drovi {
namespace {

using testing::Contains;
using testing::EarlierDeck;
using testing::OlderDeck;
using testing::OldestDeck;
using testing::ReadDeck;

// The earlier deck is read with its pile and layer records replaced. Each assertion checks one
// field of the model, and the arrays are indexed from 1.
TEST(OlderFormatReader, EarlierFormatFillsTheModel) {
    OlderDeck d = EarlierDeck();
    // Pile record: 100 increments, 2 dimension points, ground surface at 1.5, pile length 60.0 and
    // a ground slope of 10.0 degrees. The assertions below trace each of these values.
    d.pile = "100 2 1.5 60.0 10.0\n";
    // Layer record: model code 1 from 1.5 to 60.0 with a top k of 50.0.
    d.layers = "1 1.5 60.0 50.0 0.0\n";  // a bottom k of 0 takes the top's
    const auto r = ReadDeck(d.text());
    ASSERT_EQ(r.status, 0) << r.report;
    const AnalysisModel& m = *r.model;
    EXPECT_TRUE(m.olderFormat);
    // Index 1 holds the deck's title line; the second title entry stays empty.
    EXPECT_EQ(m.title[1], "Elastic pile in soft clay, three layouts");
    EXPECT_EQ(m.title[2], "");
    EXPECT_EQ(m.options.unitSystem, UnitSystem::USCS);
    EXPECT_EQ(m.options.analysisType, AnalysisType::NonlinearEI);
    EXPECT_FALSE(m.options.computeKmatrix);
    EXPECT_EQ(m.options.pileIncrements, 100);
    EXPECT_DOUBLE_EQ(m.groundSurfaceDepth, 1.5);
    // The slope is read in degrees and stored in radians: 10 × π/180 ≈ 0.1745.
    EXPECT_DOUBLE_EQ(m.groundSlope, 10.0 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ(m.slopeMinusBatter, m.groundSlope);  // no batter in these formats
    EXPECT_EQ(m.dimensionPointCount, 2);
    // Point 2 is the pile tip at the 60.0 given in the pile record.
    EXPECT_DOUBLE_EQ(m.dimensionProfile[2].depth, 60.0);
    EXPECT_DOUBLE_EQ(m.dimensionProfile[2].modulus, 29000000.0);
    EXPECT_DOUBLE_EQ(m.layers[1].kTop, 50.0);
    EXPECT_DOUBLE_EQ(m.layers[1].kBottom, 50.0);
    EXPECT_EQ(m.profilePointCount, 2);
    EXPECT_DOUBLE_EQ(m.strengthPoints[2].cohesion, 1200.0);
    EXPECT_EQ(m.distributedLoadCount, 2);
    EXPECT_FALSE(m.options.cyclic);
    // Values not set in this test, such as the three load cases, are the ones EarlierDeck
    // supplies.
    EXPECT_EQ(m.loadCount, 3);
    EXPECT_EQ(m.loads[3].type, PileHeadType::ShearAndSlope);
    EXPECT_FALSE(m.loads[1].computeLengthVsDeflection);
    EXPECT_FALSE(m.options.printSummaryOnly);
    EXPECT_EQ(m.options.printIncrement, 2);
    // The elastic section spans the two dimension points and takes its
    // stiffness from them; the thrusts are in kips.
    ASSERT_EQ(m.sectionCount, 1);
    const PileSection& s = m.sections[1];
    EXPECT_EQ(s.sectionType, SectionType::Elastic);
    EXPECT_DOUBLE_EQ(s.length, 60.0);
    EXPECT_EQ(s.elastic.shape, ElasticShape::Circular);
    EXPECT_DOUBLE_EQ(s.elastic.elasticModulus, 29000000.0);
    // The section's inertia matches the inertia of the dimension points, 2549.35, which also
    // appears in the records of typeOneWithPoints.
    EXPECT_DOUBLE_EQ(s.elastic.bottomInertia, 2549.35);
    EXPECT_DOUBLE_EQ(s.elastic.topWidth, 24.0);
    ASSERT_EQ(m.axialThrustCount, 2);
    // Thrusts are held in kips. In SectionCapacitiesOnly, 100000 is stored as 100.0.
    EXPECT_DOUBLE_EQ(m.axialThrustValues[2], 50.0);
}

// The untagged deck is read with its run, layer, output, distributed and movement records
// replaced.
TEST(OlderFormatReader, OldestFormatFillsTheModel) {
    OlderDeck d = OldestDeck();
    // Run record: units 2, analysis type 4, embedment study 1 and soil movement 1. The field roles
    // follow the units, movements and embedment cases that vary them elsewhere.
    d.run = "2 4 0 1 1\n";
    // The untagged layer record has one k, which is used for both the top and the bottom of the
    // layer.
    d.layers = "1 0.0 60.0 35.0\n";
    d.output = "2 0 0\n";
    // The 100.0 becomes the number of cycles of a cyclic analysis.
    d.distributed = "0 0 100.0\n";
    // The three depth and value pairs are read as a stream of numbers regardless of line breaks:
    // (0, 25), (4, 10) and (10, 0) would be wrong. The pairs are (0.0, 25.0), (4.0, 10.0) and
    // (8.0, 0.0), so point 2 has depth 4 and value 10.
    d.movements = "3\n0.0 25.0 4.0\n10.0 8.0 0.0\n";  // one record over two lines
    const auto r = ReadDeck(d.text());
    ASSERT_EQ(r.status, 0) << r.report;
    const AnalysisModel& m = *r.model;
    EXPECT_EQ(m.options.analysisType, AnalysisType::CapacityAndConstantEI);
    EXPECT_EQ(m.options.embedmentLengthOption, 1);
    EXPECT_TRUE(m.options.cyclic);
    EXPECT_DOUBLE_EQ(m.options.numberOfCycles, 100.0);
    EXPECT_TRUE(m.options.printSummaryOnly);
    EXPECT_DOUBLE_EQ(m.layers[1].kTop, 35.0);
    EXPECT_DOUBLE_EQ(m.layers[1].kBottom, 35.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[1].rqd, 0.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[2].e50, 0.01);
    EXPECT_EQ(m.sectionCount, 0);
    EXPECT_TRUE(m.options.useSoilMovement);
    ASSERT_EQ(m.soilMovementCount, 3);
    EXPECT_DOUBLE_EQ(m.soilMovements[2].depth, 4.0);
    EXPECT_DOUBLE_EQ(m.soilMovements[2].value, 10.0);  // millimetres until the conversion
}

// A file of section capacities only has the title, the run record and the
// sections; USCS thrusts go to kips, sorted, repeats kept.
TEST(OlderFormatReader, SectionCapacitiesOnly) {
    OlderDeck d = EarlierDeck();
    d.run = "1 2 0 0 0\n";
    // The tagged text is written out in full. It gives four thrusts in pounds: 300000, 100000,
    // 200000 and 100000. These are divided by 1000 and sorted, which gives 100, 100, 200 and 300.
    // The last record gives the pipe's diameter 24.0 and casing 0.5.
    const std::string text =
        "DROVIP5\nSteel pipe\n1 2 0 0 0\n1\n4\n300000\n100000\n200000\n100000\n"
        "5\n0 0 36000 29000000\n0 24.0 0 0.5 0\n";
    const auto r = ReadDeck(text);
    ASSERT_EQ(r.status, 0) << r.report;
    const AnalysisModel& m = *r.model;
    ASSERT_EQ(m.axialThrustCount, 4);
    const double expected[] = {100.0, 100.0, 200.0, 300.0};
    // `expected` is 0-based while the model's thrusts start at 1.
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(m.axialThrustValues[k], expected[k - 1]);
    EXPECT_EQ(m.sections[1].sectionType, SectionType::SteelPipe);
    EXPECT_DOUBLE_EQ(m.sections[1].diameter, 24.0);
    EXPECT_DOUBLE_EQ(m.sections[1].casingThickness, 0.5);
    EXPECT_EQ(m.dimensionPointCount, 2);  // the section's width, for the checks before its analysis
    EXPECT_DOUBLE_EQ(m.dimensionProfile[2].width, 24.0);
    EXPECT_EQ(m.layerCount, 0);
}

// The untagged format doubles the strengths of model codes 6 and 9: every
// point of such a layer, its bottom point too, and no point of another.
TEST(OlderFormatReader, OldestDoublesEveryStrengthOfItsLayer) {
    OlderDeck d = OldestDeck();
    // Counts: 2 layers, 2 weight points and 5 strength points.
    d.counts = "2 2 5 0 0\n";
    // Code 9 covers 0–20 and code 1 covers 20–60.
    d.layers = "9 0.0 20.0 0.0\n1 20.0 60.0 0.0\n";
    // The three points from 0 to 20 belong to the code 9 layer and are doubled: 100, 110 and 120
    // become 200, 220 and 240. The second point at 20 and the point at 60 belong to the clay and
    // keep 500 and 900.
    d.strengths = "0.0 100.0 0 0\n10.0 110.0 0 0\n20.0 120.0 0 0\n20.0 500.0 0 0.02\n60.0 900.0 0 0.01\n";
    const auto r = ReadDeck(d.text());
    ASSERT_EQ(r.status, 0) << r.report;
    const double expected[] = {200.0, 220.0, 240.0, 500.0, 900.0};
    // `<< i` names the failing point.
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(r.model->strengthPoints[i].cohesion, expected[i - 1]) << i;
}

// One boundary case: an edit to the earlier deck and the outcome it must produce.
struct Boundary {
    const char* name;
    std::function<void(OlderDeck&)> change;
    // A nonzero status is 100 plus the number of the INP code that the report must contain.
    int status;
    const char* line;  // a line of the message (report and run log), or "" for status 0
};

class OlderFormatBoundary : public ::testing::TestWithParam<Boundary> {};

// Each case starts from a fresh earlier deck, so an edit never leaks into another case.
TEST_P(OlderFormatBoundary, EndsAtItsBoundary) {
    const Boundary& b = GetParam();
    OlderDeck d = EarlierDeck();
    b.change(d);
    const auto r = ReadDeck(d.text());
    EXPECT_EQ(r.status, b.status) << r.report;
    // A status 0 case checks only that the read succeeds; its line is empty.
    if (b.status == 0) return;
    EXPECT_TRUE(Contains(r.report, b.line)) << r.report;
    EXPECT_TRUE(Contains(r.log, b.line)) << r.log;
    char code[16];
    // For example, status 155 gives "INP00055".
    std::snprintf(code, sizeof code, "INP%05d", b.status - 100);
    EXPECT_TRUE(Contains(r.report, code)) << r.report;
}

// These helpers capture the `const char*`, not a copy of the text. Only arguments that outlive the
// parameter list, such as string literals, fit.
auto pile(const char* record) {
    return [record](OlderDeck& d) { d.pile = record; };
}
auto control(const char* record) {
    return [record](OlderDeck& d) { d.control = record; };
}
// Loads that the pile of width 24 in carries, with tolerance and units changed.
auto units(const char* run, const char* control) {
    return [run, control](OlderDeck& d) {
        d.run = run;
        d.control = control;
    };
}
// A layer of model code 10 over the pile whose width is `width`.
auto piedmontOver(const char* run, const char* points) {
    return [run, points](OlderDeck& d) {
        d.run = run;
        d.points = points;
        d.layers = "10 0.0 60.0 0.0 0.0\n";
        d.control = "500 1.0E-7 10.0\n";
    };
}
// Run record: analysis type 3 with soil movement on in its last field.
auto movements(const std::string& records) {
    return [records](OlderDeck& d) {
        d.run = "1 3 0 0 1\n";
        d.movements = records;
    };
}
// The fixed prefix stays the same, so the cases differ only in the records after it.
auto section(const char* records) {
    return [records](OlderDeck& d) { d.sections = std::string("1\n1\n0.0\n") + records; };
}

// Analysis type 1 (no sections) with n points along the 60 ft pile.
auto typeOneWithPoints(int n) {
    return [n](OlderDeck& d) {
        d.run = "1 1 0 0 0\n";
        d.pile = "100 " + std::to_string(n) + " 0.0 60.0 0.0\n";
        d.points.clear();
        // The points are evenly spaced down to 60. std::to_string prints six decimals: for n = 40,
        // point 2 is at "1.538462".
        for (int k = 0; k < n; ++k) d.points += std::to_string(60.0 * k / (n - 1)) + " 24.0 2549.35 36.91 29000000.0\n";
        // Type 1 takes no sections.
        d.sections.clear();
    };
}

// n lines of soil movement from the head down.
std::string movementLines(int n) {
    std::string s = std::to_string(n) + "\n";
    for (int k = 0; k < n; ++k) s += std::to_string(k) + " 1.0\n";
    return s;
}

std::string rows(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "1.0 2.0\n";
    return s;
}

// The deck declares 100 bars and gives 100 rows. These are read past, and the read then ends at
// status 151.
const std::string kBarRows100 = "2\n4000 60000 0 0\n0 36.0 0 0 0\n0 8 100 0\n" + rows(100);
// The deck declares 101 bars and gives no rows, because the count is rejected (status 126) before
// any row is read.
const std::string kBarRows101 = "2\n4000 60000 0 0\n0 36.0 0 0 0\n0 8 101 0\n";

INSTANTIATE_TEST_SUITE_P(
    TextChecks, OlderFormatBoundary,
    ::testing::Values(
        Boundary{"Increments39", pile("39 2 0.0 60.0 0.0\n"), 155, "The number of pile increments is less than 40."},
        Boundary{"Increments40", pile("40 2 0.0 60.0 0.0\n"), 0, ""},
        Boundary{"Increments300", pile("300 2 0.0 60.0 0.0\n"), 0, ""},
        Boundary{"Increments301", pile("301 2 0.0 60.0 0.0\n"), 156,
                 "Problem:  The number of pile increments is more than 300."},
        Boundary{"LengthZero", pile("100 2 0.0 0.0 0.0\n"), 157, "The input value for pile length is zero."},
        // 41 points end the run before any of them is read.
        Boundary{"Points41", pile("100 41 0.0 60.0 0.0\n"), 159, "The number of pile diameter values is more than 40."},
        Boundary{"Points40", typeOneWithPoints(40), 0, ""},
        Boundary{"LengthTiny", pile("100 2 0.0 0.001 0.0\n"), 158,
                 "Problem:  The last section ends at a depth of 60.000"},
        Boundary{"NoSoilData", [](OlderDeck& d) { d.counts = "1 0 2 0 0\n"; }, 107,
                 "Problem:  Number of points defining effective unit weight vs. depth is"},
        Boundary{"LayerWithoutThickness", [](OlderDeck& d) { d.layers = "1 60.0 60.0 0.0 0.0\n"; }, 147,
                 "Solution: Correct the data for top and bottom depths of soil layer 1"},
        Boundary{"TopLayerAbovePileHead", [](OlderDeck& d) { d.layers = "1 -5.0 0.0 0.0 0.0\n"; }, 161,
                 "Problem:  The depth of the bottom of the top soil layer is less than "},
        Boundary{"NoLayer",
                 [](OlderDeck& d) {
                     // The layer count is 0 and no layer record is given.
                     d.counts = "0 2 2 0 0\n";
                     d.layers.clear();
                 },
                 161, "          or equal to zero. This will cause the layering correction to "},
        Boundary{"Width11.80", piedmontOver("1 3 0 0 0\n", "0 11.81 1 1 1\n60 11.80 1 1 1\n"), 171,
                 "Problem:  A pile diameter of less than 0.3 meters (11.8 inches) was defined"},
        // A wide enough pile passes the check; the layout then has no field
        // for the Piedmont criteria's field test.
        Boundary{"Width11.81", piedmontOver("1 3 0 0 0\n", "0 11.81 1 1 1\n60 11.81 1 1 1\n"), 122,
                 "which need the field test and its values; the DROVIP5 input format has no field for them."},
        Boundary{"WidthSi0.2998", piedmontOver("2 3 0 0 0\n", "0 0.3 1 1 1\n60 0.2998 1 1 1\n"), 171,
                 "          meters (12 to 96 inches) in diameter."},
        Boundary{"WidthSi0.3", piedmontOver("2 3 0 0 0\n", "0 0.3 1 1 1\n60 0.3 1 1 1\n"), 122,
                 "uses the Piedmont residual soil criteria (soil model code 10),"},
        Boundary{"Iterations39", control("39 1.0E-5 10.0\n"), 164,
                 "Input value for iteration limit is outside the range of 40 to 1000."},
        Boundary{"Iterations40", control("40 1.0E-5 10.0\n"), 0, ""},
        Boundary{"Iterations1000", control("1000 1.0E-5 10.0\n"), 0, ""},
        Boundary{"Iterations1001", control("1001 1.0E-5 10.0\n"), 164,
                 "The number of iterations must be between 40 and 1000."},
        Boundary{"Tolerance0.001", control("500 0.001 10.0\n"), 0, ""},
        Boundary{"Tolerance0.0011", control("500 0.0011 10.0\n"), 166,
                 "Input value of convergence tolerance is too large (more than 0.001 inches). "},
        Boundary{"Tolerance1E-10", control("500 1E-10 10.0\n"), 0, ""},
        Boundary{"Tolerance1E-11", control("500 1E-11 10.0\n"), 165,
                 "Input value of convergence tolerance is too small (less than 1E-10 inches)."},
        Boundary{"ToleranceSi2.54E-5", units("2 3 0 0 0\n", "500 2.54E-5 10.0\n"), 0, ""},
        Boundary{"ToleranceSi2.6E-5", units("2 3 0 0 0\n", "500 2.6E-5 10.0\n"), 168,
                 "Input value of convergence tolerance too large (more than 2.54E-5 meters). "},
        Boundary{"ToleranceSi2.5E-12", units("2 3 0 0 0\n", "500 2.5E-12 10.0\n"), 0, ""},
        Boundary{"ToleranceSi1E-12", units("2 3 0 0 0\n", "500 1E-12 10.0\n"), 167,
                 "The recommended value for convergence tolerance is 2.54E-7 meters."},
        Boundary{"ToleranceGeneral", units("3 3 0 0 0\n", "500 1.0 10.0\n"), 0, ""},
        Boundary{"DeflectionLimit2.4", control("500 1.0E-5 2.4\n"), 0, ""},
        Boundary{"DeflectionLimit2.3", control("500 1.0E-5 2.3\n"), 169,
                 "Input value of excessive deflection limit is less than 10 percent of the pile diameter."},
        Boundary{"Movements1", movements("1\n0 1\n"), 153, "Number of lines of soil movement data = 1"},
        Boundary{"Movements2", movements("2\n0 1\n10 0\n"), 0, ""},
        Boundary{"Movements50", movements(movementLines(50)), 0, ""},
        Boundary{"Movements51", movements("51\n"), 153, "The number of lines of soil movement data cannot exceed 50"},
        Boundary{"CoreDiameter", section("4\n4000 60000 36000 29000000\n0 36.0 0.0 0.5 0.25\n0 0 0 0\n"), 170,
                 "Problem:  Diameter of inner core =   0.0000 for Section 1"},
        // 100 bar rows are read past; the layout keeps no bars.
        Boundary{"BarRows100", [](OlderDeck& d) { d.sections = "1\n1\n0.0\n" + kBarRows100; }, 151,
                 "does not carry its reinforcing bars (sizes and positions), so its bending stiffness cannot be "
                 "computed."},
        Boundary{"BarRows101", [](OlderDeck& d) { d.sections = "1\n1\n0.0\n" + kBarRows101; }, 126,
                 "Solution: The number of rebar bars cannot exceed 100 bars."}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores. "Width11.80" becomes
        // "Width11_80" and "Tolerance1E-10" becomes "Tolerance1E_10".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '.' || c == '-') c = '_';
        return n;
    });

// Error 26 words its problem line differently in the run log and the report.
TEST(OlderFormatReader, BarRowMessageOfLogAndReport) {
    // The status is not checked here; only the wording of the two problem lines is.
    OlderDeck d = EarlierDeck();
    d.sections = "1\n1\n0.0\n" + kBarRows101;
    const auto r = ReadDeck(d.text());
    // The log reads ", = 101)" where the report reads " (= 101)".
    EXPECT_TRUE(Contains(r.log, "Problem:  Number of rebar bars input is more than 100, = 101)"));
    EXPECT_TRUE(Contains(r.report, "Problem:  Number of rebar bars input is more than 100 (= 101)"));
}

// The untagged format's own messages of errors 7 and 6.
TEST(OlderFormatReader, OldestSoilDataMessages) {
    OlderDeck d = OldestDeck();
    // With no weight points, the run must end at 107. The log line is matched with its newlines
    // and trailing space.
    d.counts = "1 0 0 0 0\n";
    auto r = ReadDeck(d.text());
    EXPECT_EQ(r.status, 107);
    EXPECT_TRUE(Contains(r.log, "\nNumber of points defining effective unit weight vs. depth is zero \n"));
    // The same deck is reused with curve and multiplier counts of 1 and 2. The last two count
    // fields pair user p-y curves with multipliers, which ends the run at 106.
    d.counts = "1 0 0 1 2\n";
    r = ReadDeck(d.text());
    EXPECT_EQ(r.status, 106);
    EXPECT_TRUE(Contains(r.report, "p-y multipliers cannot be specified for use with user-specified p-y curves"));
}

}  // namespace
}  // namespace drovi
