// What the older layouts cannot carry, what they carry that cannot work, and
// the checks the formats never made: each ends the run with its numbered
// input error, in both layouts where both have the record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/reader_fixture.h"
#include "support/older_decks.h"

namespace drovi {
namespace {

using testing::Contains;
using testing::EarlierDeck;
using testing::OlderDeck;
using testing::OldestDeck;
using testing::ReadDeck;

// One row of the tables below. untagged chooses OldestDeck over EarlierDeck (the DROVIP5 layout),
// change rewrites records of that deck, status is the error expected, and line is a piece of its
// message.
struct Limit {
    const char* name;
    bool untagged;
    std::function<void(OlderDeck&)> change;
    int status;
    const char* line;
};

// Holds no state of its own; the three INSTANTIATE_TEST_SUITE_P tables below each run
// EndsWithItsError once per row.
class OlderFormatLimit : public ::testing::TestWithParam<Limit> {};

// Each row picks a deck, applies its change and reads it with ReadDeck; the status must match the
// row's. The row's line text is then looked for in both the report and the log, so a message
// written to only one of them fails the row.
TEST_P(OlderFormatLimit, EndsWithItsError) {
    const Limit& l = GetParam();
    OlderDeck d = l.untagged ? OldestDeck() : EarlierDeck();
    l.change(d);
    const auto r = ReadDeck(d.text());
    EXPECT_EQ(r.status, l.status) << r.report;
    // Rows that expect status 0 mark the bounds a limit must still let through, such as
    // OldestIncrements2 and 500 against 1 and 501. Their line is empty and would be found in any
    // text, so the search is skipped.
    if (l.status == 0) return;
    EXPECT_TRUE(Contains(r.report, l.line)) << r.report;
    EXPECT_TRUE(Contains(r.log, l.line)) << r.log;
}

// Names each instance after its row, as in
// NotCarried/OlderFormatLimit.EndsWithItsError/PiedmontEarlier. GoogleTest needs these names
// unique within a table and made of letters, digits and underscores only.
std::string tableName(const ::testing::TestParamInfo<Limit>& info) { return info.param.name; }

// Each helper returns a lambda that swaps one whole record of the deck and leaves the others as
// the deck gives them. The captured pointer is to a string literal, which lives for the whole
// program.
auto runRecord(const char* record) {
    return [record](OlderDeck& d) { d.run = record; };
}
auto pile(const char* record) {
    return [record](OlderDeck& d) { d.pile = record; };
}
auto counts(const char* record) {
    return [record](OlderDeck& d) { d.counts = record; };
}
// Takes the full text of every layer record, each ending in "\n"; the layer count in the counts
// record stays as the deck has it unless the row sets it too.
auto layers(const char* records) {
    return [records](OlderDeck& d) { d.layers = records; };
}
// The sections string starts with the section count, so sections("0\n") and sections("21\n") test
// that count alone.
auto sections(const char* records) {
    return [records](OlderDeck& d) { d.sections = records; };
}

// A "DROVIP5" file of analysis type 1 or 4 (no sections) with these points.
auto constantEI(const char* points, int type = 1) {
    // Any type other than 1 builds the run record of type 4, so constantEI(points, 4) gives "1 4 0
    // 0 0\n". The sections are emptied because these analysis types read none, and the points
    // alone carry the pile.
    return [points, type](OlderDeck& d) {
        d.run = type == 1 ? "1 1 0 0 0\n" : "1 4 0 0 0\n";
        d.points = points;
        d.sections = "";
    };
}

// The untagged format reads everything up to the pile's sections.
INSTANTIATE_TEST_SUITE_P(
    NotCarried, OlderFormatLimit,
    ::testing::Values(
        Limit{"PiedmontEarlier", false, layers("10 0.0 60.0 0.0 0.0\n"), 122,
              "uses the Piedmont residual soil criteria"},
        Limit{"LoessOldest", true, layers("12 0.0 60.0 0.0\n"), 122,
              "which need the cone tip resistance; the untagged input format has no field for them."},
        Limit{"SubgradeEarlier", false, layers("13 0.0 60.0 0.0 0.0\n"), 122,
              "which need the elastic subgrade modulus; the DROVIP5 input format has no field for them."},
        Limit{"DrilledShaft", false, sections("1\n1\n0\n2\n4000 60000 0 0\n0 36 0 0 0\n0 8 0 0\n"), 151,
              "Problem:  Pile section 1 is a drilled shaft (section code 2); the DROVIP5 input format"},
        Limit{"Prestressed", false, sections("1\n1\n0\n6\n6000 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n"), 151,
              "does not carry its prestressing strands (sizes and positions)"},
        Limit{"ElasticPlastic", false, sections("1\n1\n0\n13\n0 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n"), 151,
              "does not carry its plastic moment capacity"},
        Limit{"UserEISection", false, sections("1\n1\n0\n14\n0 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n"), 151,
              "does not carry its table of moments and bending stiffnesses"},
        Limit{"ElasticInCapacityRun", false,
              [](OlderDeck& d) {
                  // In a type 2 file the section data follows the run record directly, so it is
                  // put in the pile field. The chain below empties every other record that
                  // follows, leaving section code 12 with no dimension points to take its EI from.
                  d.run = "1 2 0 0 0\n";
                  d.pile = "1\n1\n0\n12\n0 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n";  // the sections follow the run record
                  d.points = d.counts = d.layers = d.weights = d.strengths = d.distributed = d.loads = d.tip =
                      d.output = d.control = d.sections = "";
              },
              151, "an elastic section takes from the pile dimension points; a file of analysis type 2 has none"},
        Limit{"OldestSectionsType3", true, runRecord("1 3 0 0 0\n"), 152,
              "the untagged input format carries no cross-section data the engine can read."},
        Limit{"OldestSectionsType2", true, runRecord("1 2 0 0 0\n"), 152, "Problem:  The analysis type is 2,"},
        Limit{"UserStiffnessEarlier", false, runRecord("1 5 0 0 0\n"), 154,
              "but the DROVIP5 input format has no place for the moments and bending stiffnesses of that curve."},
        Limit{"UserStiffnessOldest", true, runRecord("1 5 0 0 0\n"), 154,
              "Problem:  The analysis type is 5 (pile response with user-specified nonlinear bending stiffness),"}),
    tableName);

// Records the formats can carry but the model cannot use: points and layers out of order, gaps and
// overlaps, and strength points that cannot serve the layers beside them. Rows of status 0 show
// the nearest layouts that do read.
INSTANTIATE_TEST_SUITE_P(
    DoNotWork, OlderFormatLimit,
    ::testing::Values(
        Limit{"PointsUpward", true,
              [](OlderDeck& d) { d.points = "0 24 2549.35 36.91 29e6\n-1 24 2549.35 36.91 29e6\n"; }, 158,
              "Problem:  Pile dimension point 2 (line 5) lies at a depth of -1.000, above point 1 at 0.000."},
        Limit{"TwoSectionsTwoPoints", false,
              sections("2\n1\n0\n12\n0 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n12\n0 0 0 0\n0 24 0 0 0\n0 0 0 0\n0 0 0\n"),
              158, "Problem:  The input data gives 2 pile sections and 2 pile dimension points."},
        Limit{"SectionShortOfTip", false, [](OlderDeck& d) { d.points = "0 24 1 1 1\n50 24 1 1 1\n"; }, 158,
              "Problem:  The last section ends at a depth of 50.000, but the pile is 60.000 long."},
        Limit{"SectionBelowHead", false, [](OlderDeck& d) { d.points = "5 24 1 1 1\n60 24 1 1 1\n"; }, 158,
              "Problem:  Section 1 spans the depths 5.000 to 60.000, not from the pile head."},
        // Analyses of the points' own EI (types 1 and 4) interpolate along them.
        Limit{"PointsBelowHeadUntagged", true, [](OlderDeck& d) { d.points = "5 24 1 1 1\n60 24 1 1 1\n"; }, 158,
              "Problem:  Pile dimension point 1 lies at a depth of 5.000, not at the pile head."},
        Limit{"PointsBelowHeadType4", false, constantEI("0.5 24 1 1 1\n60 24 1 1 1\n", 4), 158,
              "Solution: Give the first pile dimension point at the pile head and the last at the pile tip."},
        Limit{"PointsShortOfTipType1", false, constantEI("0 24 1 1 1\n59.5 24 1 1 1\n"), 158,
              "Problem:  The last pile dimension point lies at a depth of 59.500, above the pile tip at 60.000."},
        Limit{"PointsBeyondTipUntagged", true, [](OlderDeck& d) { d.points = "0 24 1 1 1\n70 24 1 1 1\n"; }, 0, ""},
        // The layers follow each other from the ground surface down, as in the current format.
        Limit{"LayersOverlap", false,
              [](OlderDeck& d) {
                  // The counts record gives, in order, the numbers of layers, unit weight points,
                  // strength points, p-y curves and modifier points, as the Unchecked rows show.
                  // Layer 1 spans 0 to 60 and layer 2 starts at 10, so they overlap by 60 - 10 =
                  // 50 ft.
                  d.counts = "2 2 2 0 0\n";
                  d.layers = "1 0.0 60.0 0 0\n1 10.0 30.0 0 0\n";
              },
              144, "          the two layers overlap by 50 ft."},
        Limit{"LayersWithGap", true,
              [](OlderDeck& d) {
                  d.counts = "2 2 2 0 0\n";
                  // Untagged layer records have four fields against DROVIP5's five. Layer 1 ends
                  // at 15 and layer 2 starts at 20, leaving the 5 ft gap the message names.
                  d.layers = "1 0.0 15.0 0\n3 20.0 60.0 0\n";
              },
              144, "Problem:  Soil layer 2 (line 8) starts at a depth of 20 ft, but the layer above it ends at 15 ft:"},
        Limit{"LayerBelowGround", false, layers("1 5.0 60.0 0 0\n"), 144,
              "Problem:  Soil layer 1 (line 8) starts at a depth of 5 ft, but the ground surface lies at 0 ft:"},
        Limit{"LayerAboveGround", true,
              [](OlderDeck& d) {
                  // The third field of the pile record is 5.0 here, against 0.0 in the other rows.
                  // The expected message shows that this puts the ground surface 5 ft below a
                  // layer that starts at depth 0.
                  d.pile = "100 2 5.0 60.0 0.0\n";
                  d.layers = "1 0 60 0\n";
              },
              144, "          the layer starts 5 ft above the ground surface."},
        Limit{"StrengthsUpward", false, [](OlderDeck& d) { d.strengths = "0 400 0 0.02 0\n-2 1200 0 0.01 0\n"; }, 189,
              "Problem:  Point 2 of the shear strength list lies at a depth of -2.000, above point 1 at 0.000."},
        Limit{"UnitWeightsUpward", true, [](OlderDeck& d) { d.weights = "10 50\n0 50\n"; }, 189,
              "Point 2 of the effective unit weight list"},
        // One strength at the boundary of clay and rock: psf or psi?
        Limit{"ClayOverRockOnePoint", false,
              [](OlderDeck& d) {
                  // Three strength points, with the one at 20 lying on the boundary of layer code
                  // 1 and layer code 9. The message shows the first layer reads that point as a
                  // cohesion and the second as a rock strength.
                  d.counts = "2 2 3 0 0\n";
                  d.layers = "1 0 20 0 0\n9 20 60 0 0\n";
                  d.strengths = "0 400 0 0.02 0\n20 800 0 0.01 0\n60 1000 0 0 0\n";
              },
              188, "which read it as a cohesion and as a rock strength: one value cannot serve both."},
        // Two rocks, of which the untagged format doubles one.
        Limit{"DoubledAndNotOnePoint", true,
              [](OlderDeck& d) {
                  // Both layers take rock strengths, one of them doubled by the untagged format,
                  // so the single point at 20 cannot serve both. The solution asks for two points
                  // at that depth.
                  d.counts = "2 2 3 0 0\n";
                  d.layers = "8 0 20 0\n9 20 60 0\n";
                  d.strengths = "0 400 0 0\n20 800 0 0\n60 1000 0 0\n";
              },
              188, "Solution: Give two points at this depth, the first for layer 1 and the second for layer 2."},
        // No point on such a boundary: one layer's values would come from the other's points.
        Limit{"ClayOverRockStraddled", false,
              [](OlderDeck& d) {
                  // The boundary lies at 15 and the nearest points lie at 10 and 20, so each layer
                  // would draw values from the other's points. That is why points 2 and 3 are
                  // named.
                  d.counts = "2 2 4 0 0\n";
                  d.layers = "1 0 15 0 0\n8 15 60 50000 0\n";
                  d.strengths = "0 500 0 0.01 0\n10 800 0 0.01 0\n20 1000 0 0.0005 50\n60 1500 0 0.0005 50\n";
              },
              188,
              "Problem:  Points 2 and 3 of the shear strength list, at depths of 10.000 and 20.000, lie on both "
              "sides of the boundary of soil layers 1 and 2 at a depth of 15.000,"},
        Limit{"DoubledBelowListEnd", true,
              [](OlderDeck& d) {
                  // The strength list ends at 10 while layer 2 runs from 20 to 60, below the last
                  // point.
                  d.counts = "2 2 2 0 0\n";
                  d.layers = "8 0 20 0\n9 20 60 0\n";
                  d.strengths = "0 400 0 0\n10 800 0 0\n";
              },
              188, "          where the layers read it as a rock strength and as a rock strength to be doubled:"},
        Limit{"ClayOverClayStraddled", false,
              [](OlderDeck& d) {
                  // Two layers of codes 1 and 3, meeting at 15 with the deck's own strengths, read
                  // without error; the failure of the rows above needs rock on one side.
                  d.counts = "2 2 2 0 0\n";
                  d.layers = "1 0 15 0 0\n3 15 60 0 0\n";
              },
              0, ""},
        Limit{"ClayOverRockStepped", false,
              [](OlderDeck& d) {
                  // Two points at depth 15, the first for layer 1 and the second for layer 2, as
                  // the DoubledAndNotOnePoint solution asks; with them the clay over rock reads.
                  d.counts = "2 2 4 0 0\n";
                  d.layers = "1 0 15 0 0\n8 15 60 50000 0\n";
                  d.strengths = "0 500 0 0.01 0\n15 800 0 0.01 0\n15 1000 0 0.0005 50\n60 1500 0 0.0005 50\n";
              },
              0, ""},
        Limit{"CurvesUpward", false,
              [](OlderDeck& d) {
                  // Each curve starts with a record of depth and point count, then its points.
                  // Curve 1 lies at 60 and curve 2 at 0, so the second lies above the first.
                  d.counts = "1 2 2 2 0\n";
                  d.layers = "14 0 60 0 0\n";
                  d.curves = "60 2\n0 0\n1 10\n0 2\n0 0\n1 5\n";
              },
              187, "Problem:  User-input p-y curve 2 lies at a depth of 0.000, above curve 1 at 60.000."},
        Limit{"LayerWithoutCurves", true,
              [](OlderDeck& d) {
                  // Layer 2 (code 14) spans 30 to 60, but the one curve lies at 30, so the curves
                  // cover a single depth.
                  d.counts = "2 2 2 1 0\n";
                  d.layers = "1 0 30 0\n14 30 60 0\n";
                  d.curves = "30 2\n0 0\n1 10\n";
              },
              187, "          but the curves are given from 30.000 to 30.000 only."},
        Limit{"CurvesUnused", false,
              [](OlderDeck& d) {
                  // One curve is given, while the layers stay the deck's own; the message expected
                  // shows that none of them uses curves.
                  d.counts = "1 2 2 1 0\n";
                  d.curves = "0 2\n0 0\n1 10\n";
              },
              187, "Problem:  The input data gives 1 user-input p-y curves, but no soil layer is modelled with them"}),
    tableName);

// Codes outside their sets are bad values (32); counts below 0 or beyond the
// model's tables end with error 34.
INSTANTIATE_TEST_SUITE_P(
    Unchecked, OlderFormatLimit,
    ::testing::Values(
        Limit{"UnitCode", true, runRecord("4 1 0 0 0\n"), 132, "the unit system code (1 US customary, 2 SI, 3 general"},
        Limit{"AnalysisType", false, runRecord("1 6 0 0 0\n"), 132, "the analysis type (1 to 5), but \"6\" was found"},
        Limit{"SoilModelCode", true, layers("17 0 60 0\n"), 132, "the soil model code (1 to 16), but \"17\" was found"},
        Limit{"LoadingType", false, [](OlderDeck& d) { d.loads = "1\n6 1 0 0\n"; }, 132,
              "the pile-head loading type (1 to 5), but \"6\" was found"},
        Limit{"SectionCode", false, sections("1\n1\n0\n16\n"), 132, "the section code (1 to 15), but \"16\" was found"},
        Limit{"OldestIncrements0", true, pile("0 2 0.0 60.0 0.0\n"), 134,
              "Problem:  The number of pile increments on line 3 (the pile record of the untagged format) is 0."},
        Limit{"OldestIncrements1", true, pile("1 2 0.0 60.0 0.0\n"), 134, "It must be between 2 and 500."},
        Limit{"OldestIncrements2", true, pile("2 2 0.0 60.0 0.0\n"), 0, ""},
        Limit{"OldestIncrements500", true, pile("500 2 0.0 60.0 0.0\n"), 0, ""},
        Limit{"OldestIncrements501", true, pile("501 2 0.0 60.0 0.0\n"), 134, "is 501."},
        Limit{"OldestLengthZero", true, pile("100 2 0.0 0.0 0.0\n"), 157, "The input value for pile length is zero."},
        Limit{"OldestPoints41", true, pile("100 41 0.0 60.0 0.0\n"), 159, "more than 40."},
        Limit{"NegativePoints", true, pile("100 -1 0.0 60.0 0.0\n"), 134, "The number of pile dimension points"},
        Limit{"NegativeLayers", false, counts("-1 2 2 0 0\n"), 134, "The number of soil layers"},
        Limit{"OldestNoLayer", true, counts("0 2 2 0 0\n"), 134, "It must be between 1 and 80."},
        Limit{"Layers81", true, counts("81 2 2 0 0\n"), 134, "is 81."},
        Limit{"Weights81", false, counts("1 81 2 0 0\n"), 134, "effective unit weight points"},
        Limit{"Strengths81", true, counts("1 2 81 0 0\n"), 134, "shear strength points"},
        Limit{"Curves81", false, counts("1 2 2 81 0\n"), 134, "user-input p-y curves"},
        Limit{"Modifiers81", true, counts("1 2 2 0 81\n"), 134, "p-y modifier points"},
        Limit{"CurvePoints31", false,
              [](OlderDeck& d) {
                  // The curve record asks for 31 points, one beyond what the message treats as the
                  // curve table's limit.
                  d.counts = "1 2 2 1 0\n";
                  d.layers = "14 0 60 0 0\n";
                  d.curves = "0 31\n";
              },
              134, "points of the user-input p-y curve"},
        Limit{"Distributed51", true, [](OlderDeck& d) { d.distributed = "51 1 0\n"; }, 134,
              "distributed lateral load points"},
        Limit{"DistributedOnePoint", false, [](OlderDeck& d) { d.distributed = "1 1 0\n0 5\n"; }, 175,
              "A distributed load needs 2 to 50 points (0: no distributed load)."},
        Limit{"Loads101", true, [](OlderDeck& d) { d.loads = "101\n"; }, 134, "pile-head load cases"},
        Limit{"NegativeLoads", false, [](OlderDeck& d) { d.loads = "-3\n"; }, 134, "is -3."},
        // No limit would let a run that cannot converge iterate for hours.
        Limit{"OldestIterations0", true, [](OlderDeck& d) { d.control = "0 0.0 10.0\n"; }, 134,
              "Problem:  The number of iterations allowed on line 21 (the solution control of the untagged format) "
              "is 0."},
        Limit{"OldestIterations1", true, [](OlderDeck& d) { d.control = "1 1.0E-5 10.0\n"; }, 0, ""},
        Limit{"OldestIterations1000", true, [](OlderDeck& d) { d.control = "1000 1.0E-5 10.0\n"; }, 0, ""},
        Limit{"OldestIterations1001", true, [](OlderDeck& d) { d.control = "1001 0.0 10.0\n"; }, 134,
              "It must be between 1 and 1000."},
        Limit{"TipShear51", true, [](OlderDeck& d) { d.tip = "51\n"; }, 134, "tip shear points"},
        Limit{"Depths101", false, [](OlderDeck& d) { d.output = "2 1 1\n101\n"; }, 134, "depths of printed p-y curves"},
        Limit{"OldestMovements101", true,
              [](OlderDeck& d) {
                  // The fifth field of the run record is set to 1 so that the movements record is
                  // read; it then counts 101 lines.
                  d.run = "1 1 0 0 1\n";
                  d.movements = "101\n";
              },
              134, "lines of soil movement data"},
        Limit{"NoSections", false, sections("0\n"), 134, "The number of pile sections"},
        Limit{"Sections21", false, sections("21\n"), 134, "It must be between 1 and 20."},
        Limit{"Thrusts101", false, sections("1\n101\n"), 134, "axial thrusts"},
        Limit{"NegativeBarRows", false, sections("1\n0\n2\n0 0 0 0\n0 36 0 0 0\n0 8 -1 0\n"), 134, "bar rows"}),
    tableName);

}  // namespace
}  // namespace drovi
