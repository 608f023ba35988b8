/*
 * Tests of the deck reader, section by section: each test builds a deck from section text with
 * Deck, where a map of line number to text replaces option lines, reads it with ReadDeck, and
 * checks the status, the report or log text and the model's fields. The cases cover soil layers
 * and their per-model records, pile-head loading, the axial thrust list, the LRFD loads and
 * combinations, soil movements and the remaining small sections. Model arrays are indexed from 1.
 */
#include <gtest/gtest.h>

#include "reader_fixture.h"

namespace drovi {
namespace {

using testing::Contains;
using testing::Deck;
using testing::ReadDeck;

// A one-section shaft block put ahead of the loading sections; without any section the thrust list
// stays empty, as ThrustListIsNotBuiltForInteractionOrLrfd shows.
const std::string kShaft =
    "SECTIONS\n1\n1\n1\n60\n36\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nNo rebar\n";

// The layer line gives the model code, top and bottom depth; one record follows for each end, unit
// weight, cohesion and e50. Point 1 takes 50, 400, 0.02 at depth 2 and point 2 takes 55, 1600,
// 0.01 at depth 30, and the first layer's top becomes the ground surface depth.
TEST(SoilLayersReader, SoftClayLayer) {
    const auto r = ReadDeck(Deck("SOIL LAYERS\n1\n1 2.0 30.0\n50 400 0.02\n55 1600 0.01\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    const auto& m = *r.model;
    EXPECT_EQ(m.layerCount, 1);
    EXPECT_EQ(m.profilePointCount, 2);
    EXPECT_EQ(m.strengthPointCount, 2);
    EXPECT_DOUBLE_EQ(m.groundSurfaceDepth, 2.0);
    EXPECT_DOUBLE_EQ(m.unitWeightPoints[1].profileDepth, 2.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[2].strengthDepth, 30.0);
    EXPECT_DOUBLE_EQ(m.unitWeightPoints[2].unitWeight, 55.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[2].cohesion, 1600.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[1].e50, 0.02);
}

// Each model reads its own records; the layer after it must still be read
// from the right line.
TEST(SoilLayersReader, EveryModelConsumesItsRecords) {
    // Layer i owns points 2i-1 (top) and 2i (bottom). Each model reads a different record shape:
    // sand three values, liquefied sand only the unit weight, frozen soil no record, user p-y a
    // unit weight and a point count followed by that many pairs, weak rock five values, Piedmont
    // six, elastic subgrade two, massive rock three.
    const std::string layers =
        "SOIL LAYERS\n8\n"
        "5 0 10\n60 30 25\n60 32 40\n"  // sand: gamma, phi, k
        "7 10 12\n55\n55\n"             // liquefied sand: gamma only
        "15 12 14\n"                    // frozen soil: nothing
        "14 14 20\n58 5\n0 0\n0.1 100\n0.2 150\n0.5 180\n1 200\n60 3\n0 0\n0.5 300\n2 400\n"  // user p-y
        "8 20 30\n140 500 20000 50 0.0005\n140 600 30000 60 0.0005\n"                         // weak rock
        "10 30 35\n120 1 12 0 0 0\n120 1 15 0 0 0\n"                                          // Piedmont, SPT
        "13 35 40\n60 500\n60 600\n"                                                          // elastic subgrade
        "16 40 50\n150 5000 1000000\n155 6000 1200000\n";                                     // massive rock
    const auto r = ReadDeck(Deck(layers));
    ASSERT_EQ(r.status, 0) << r.report;
    const auto& m = *r.model;
    EXPECT_EQ(m.layerCount, 8);
    // Sand's third value at the bottom end goes to the layer's kBottom.
    EXPECT_DOUBLE_EQ(m.layers[1].kBottom, 40.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[2].frictionAngle, 32.0);
    EXPECT_DOUBLE_EQ(m.unitWeightPoints[4].unitWeight, 55.0);
    // The user p-y curves are indexed by point number, so layer 4 has curves 7 and 8; their depths
    // come from the layer line, 14 and 20.
    const auto& top = m.userPyCurves[7];
    const auto& bottom = m.userPyCurves[8];
    EXPECT_DOUBLE_EQ(top.depth, 14.0);
    EXPECT_EQ(top.pointCount, 5);
    EXPECT_DOUBLE_EQ(top.points[5].p, 200.0);
    EXPECT_DOUBLE_EQ(bottom.depth, 20.0);
    EXPECT_EQ(bottom.pointCount, 3);
    // The 60 is the unit weight on the bottom curve's header line "60 3".
    EXPECT_DOUBLE_EQ(m.unitWeightPoints[8].unitWeight, 60.0);
    EXPECT_DOUBLE_EQ(m.layers[5].kTop, 20000.0);
    // Weak rock record: unit weight, strength, modulus (into kTop or kBottom), rqd, then the value
    // kept in e50.
    EXPECT_DOUBLE_EQ(m.strengthPoints[10].rqd, 60.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[9].e50, 0.0005);
    // Piedmont record: unit weight, field test code, then the blow count N60.
    EXPECT_EQ(m.strengthPoints[11].fieldTest, 1);
    EXPECT_DOUBLE_EQ(m.strengthPoints[12].blowCountN60, 15.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[14].subgradeModulus, 600.0);
    EXPECT_EQ(m.layers[8].model, SoilModel::MassiveRock);
    EXPECT_DOUBLE_EQ(m.strengthPoints[16].strengthDepth, 50.0);
    // Massive rock: unit weight, uniaxial compressive strength, rock mass modulus.
    EXPECT_DOUBLE_EQ(m.unitWeightPoints[16].unitWeight, 155.0);
    EXPECT_DOUBLE_EQ(m.strengthPoints[15].cohesion, 5000.0);
    EXPECT_DOUBLE_EQ(m.layers[8].kTop, 1000000.0);
    EXPECT_DOUBLE_EQ(m.layers[8].kBottom, 1200000.0);
}

// An unknown model code gives 135; a layer count above 40, or a user p-y point count of 31, gives
// 134.
TEST(SoilLayersReader, RejectsUnknownModelsAndTooManyLayers) {
    auto r = ReadDeck(Deck("SOIL LAYERS\n1\n17 0 10\n"));
    EXPECT_EQ(r.status, 135);
    EXPECT_TRUE(Contains(r.report, "Soil layer 1 on line 27 has the soil model code 17.")) << r.report;
    r = ReadDeck(Deck("SOIL LAYERS\n41\n"));
    EXPECT_EQ(r.status, 134);
    EXPECT_TRUE(Contains(r.report, "It must be between 0 and 40.")) << r.report;
    r = ReadDeck(Deck("SOIL LAYERS\n1\n14 0 10\n50 31\n"));
    EXPECT_EQ(r.status, 134);
}

// Each case line holds number, head type, two conditions, thrust in lb and a flag. Flag 1 turns
// computeLengthVsDeflection off, and 0 and 2 leave it on. The thrusts 100000, 50000 and 100000 lb
// become the list 50 and 100 kips.
TEST(LoadingReader, LoadCasesAndThrustList) {
    const auto r = ReadDeck(Deck(kShaft + "LOADING\n3\n1 1 10000 0 100000 1\n2 2 5000 0.0 50000 0\n"
                                          "3 3 1000 1e9 100000 2\n2\n1 0 10\n2 5 20\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    const auto& m = *r.model;
    EXPECT_EQ(m.loadCount, 3);
    EXPECT_FALSE(m.loads[1].computeLengthVsDeflection);
    EXPECT_TRUE(m.loads[2].computeLengthVsDeflection);
    EXPECT_TRUE(m.loads[3].computeLengthVsDeflection);
    EXPECT_EQ(m.loads[3].type, PileHeadType::ShearAndRotationalStiffness);
    EXPECT_DOUBLE_EQ(m.loads[3].condition2, 1e9);
    EXPECT_EQ(m.distributedLoadCount, 2);
    EXPECT_DOUBLE_EQ(m.distributedLoads[2].value, 20.0);
    // Thrusts in kips, ascending, each once.
    EXPECT_EQ(m.axialThrustCount, 2);
    EXPECT_DOUBLE_EQ(m.axialThrustValues[1], 50.0);
    EXPECT_DOUBLE_EQ(m.axialThrustValues[2], 100.0);
}

TEST(LoadingReader, AxialThrustLoadsAreSorted) {
    // Thrusts listed as 300, 100, 200 end up in ascending order in the load cases as well; the
    // "Units SI" line keeps them in kN, unscaled.
    auto r =
        ReadDeck(Deck(kShaft + "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\n", {{1, "Units SI"}, {11, "Tol 2.54E-7"}}));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.model->loadCount, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(r.model->loads[k].axialThrust, 100.0 * k);
    EXPECT_EQ(r.model->axialThrustCount, 3);
    EXPECT_DOUBLE_EQ(r.model->axialThrustValues[3], 300.0);  // SI: not scaled
    // A count of 0 still leaves one load case.
    r = ReadDeck(Deck("AXIAL THRUST LOADS\n0\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.model->loadCount, 1);
}

// With interaction on and the AASHTO code set, or with no pile sections, the thrust list is left
// empty.
TEST(LoadingReader, ThrustListIsNotBuiltForInteractionOrLrfd) {
    const std::string loading = "LOADING\n1\n1 1 100 0 5000 1\n0\n";
    auto r = ReadDeck(Deck(kShaft + loading, {{16, "ComputeInteraction YES\nCode AASHTO"}}));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.model->axialThrustCount, 0);
    r = ReadDeck(Deck(loading));  // no sections
    EXPECT_EQ(r.model->axialThrustCount, 0);
}

TEST(LoadingReader, LrfdSections) {
    // Load 2 is type 5 with two distributed points; the combination line has a number, then its
    // factors ending with the shear factor, and the name on its own line.
    const std::string loads = "LRFD LOADS\n2\n1 1 1000 0 5000 0\n2 5 500 100 0 2\n1 0 10\n2 20 0\n";
    const std::string combos = "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n";
    const auto r = ReadDeck(Deck(loads + combos, {{2, "UseLRFD YES"}}));
    ASSERT_EQ(r.status, 0) << r.report;
    const auto& m = *r.model;
    EXPECT_EQ(m.lrfdLoadCount, 2);
    EXPECT_EQ(m.lrfdLoads[2].type, 5);
    EXPECT_EQ(m.lrfdLoads[2].distributedPointCount, 2);
    EXPECT_DOUBLE_EQ(m.lrfdLoads[2].distributed[2].depth, 20.0);
    EXPECT_EQ(m.lrfdCombinationCount, 1);
    EXPECT_DOUBLE_EQ(m.lrfdCombinations[1].factor[2], 1.75);
    EXPECT_DOUBLE_EQ(m.lrfdCombinations[1].shearFactor, 0.75);
    EXPECT_EQ(m.lrfdCombinations[1].name, "Strength I");
}

// Each body must give the listed status and put the message in the report. Statuses 194 to 198
// belong to the LRFD checks; 134 marks counts over their limits.
TEST(LoadingReader, LrfdCountsAndOrder) {
    struct Case {
        std::string body;
        int status;
        const char* message;
    };
    // Sixty distributed points numbered 1 to 60 lie inside the 2 to 100 range and read without
    // error.
    std::string sixty = "LRFD LOADS\n1\n1 1 1000 0 5000 60\n";
    for (int k = 1; k <= 60; ++k) sixty += std::to_string(k) + " " + std::to_string(k) + " 1\n";
    const Case cases[] = {
        {"LRFD LOADS\n0\n", 198, "Number of LRFD loads specified is 0"},
        {"LRFD LOADS\n1\n2 1 1000 0 5000 0\n", 197, "Input load number is 2 and the expected load number is 1"},
        {"LRFD LOADS\n1\n1 1 1000 0 5000 1\n", 195,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100."},
        {"LRFD LOADS\n1\n1 1 1000 0 5000 101\n", 195, "The input number of distributed load points is 101"},
        {"LRFD LOADS\n1\n1 1 1000 0 5000 2\n1 0 1\n3 5 1\n", 196, " and the expected point number is 2"},
        {"LRFD LOADS\n1\n1 14 1000 0 5000 0\n", 195, "Unrecognized LRFD load type 14"},
        {"LRFD FACTORS AND CASES\n101\n", 194, "Number of LRFD load combinations input is 101"},
        {"LOADING\n1\n1 6 100 0 0 1\n0\n", 195, "Unrecognized pile-head loading type 6 for load case 1"},
        {"LOADING\n101\n", 134, "pile-head load cases"},
        {"LOADING\n1\n1 1 100 0 0 1\n51\n", 134, "distributed lateral load points"},
        {"TIP SHEAR\n51\n", 134, "tip shear points"},
        {"GROUPEFF\n81\n", 134, "p-y modifier points"},
        {sixty, 0, ""},
    };
    for (const auto& c : cases) {
        const auto r = ReadDeck(Deck(c.body));
        EXPECT_EQ(r.status, c.status) << c.body;
        EXPECT_TRUE(Contains(r.report, c.message)) << r.report;
    }
}

TEST(LoadingReader, SoilMovementCounts) {
    const std::map<int, std::string> on = {{5, "UseSoilMovement YES"}};
    for (int lines : {1, 101}) {
        const auto r = ReadDeck(Deck("SOIL MOVEMENTS\n" + std::to_string(lines) + "\n", on));
        EXPECT_EQ(r.status, 153);
        EXPECT_TRUE(Contains(r.log, "Number of lines specified for soil movement data = " + std::to_string(lines)));
    }
    const auto r = ReadDeck(Deck("SOIL MOVEMENTS\n2\n1 0 12\n2 10 0\n", on));
    ASSERT_EQ(r.status, 0);
    EXPECT_DOUBLE_EQ(r.model->soilMovements[1].value, 12.0);  // USCS: inches, kept
}

TEST(LoadingReader, OtherSections) {
    // Slope 10 and batter 5 degrees are stored in radians, 0.174533 and 0.087266, and their
    // difference is kept as slopeMinusBatter.
    const auto r =
        ReadDeck(Deck("PILE BATTER AND SLOPE\n10\n5\nTIP SHEAR\n2\n1 0 0\n2 0.5 1000\n"
                      "GROUP EFFECT FACTORS\n2\n1 0 0.8 1.0\n2 20 0.6 1.2\n"
                      "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\n",
                      {{15, "PrintPYCurves YES"}}));
    ASSERT_EQ(r.status, 0) << r.report;
    const auto& m = *r.model;
    EXPECT_NEAR(m.groundSlope, 0.174533, 1e-6);
    EXPECT_NEAR(m.pileBatter, 0.087266, 1e-6);
    EXPECT_NEAR(m.slopeMinusBatter, 0.087266, 1e-6);
    EXPECT_EQ(m.tipShearPointCount, 2);
    EXPECT_DOUBLE_EQ(m.tipShearCurve[2].shear, 1000.0);
    // The group effect record holds depth and two multipliers, the y multiplier last.
    EXPECT_EQ(m.pyModifierCount, 2);
    EXPECT_DOUBLE_EQ(m.pyModifiers[2].yMultiplier, 1.2);
    EXPECT_EQ(m.pyOutputDepthCount, 2);
    EXPECT_DOUBLE_EQ(m.pyOutputDepths[2], 10.0);
}

}  // namespace
}  // namespace drovi
