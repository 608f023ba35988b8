// The warnings of the input echo at their boundaries. They are recorded
// before the first load case and, as every warning the run records, reach
// the warning summary at the end of the report and the value returned.
#include <gtest/gtest.h>

#include <string>

#include "support/decks.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::MakeDeck;
using testing::RunDeck;

// True when part occurs anywhere in text; an empty part always matches.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A USCS load case appended after the soil.
const std::string kLoad = "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n0\n";
// A load case for the SI decks.
const std::string kLoadSi = "LOADING\n1\n1 1 100.0 50.0 0.0 1\n0\n";
// A one-section pile block for the SI decks.
const std::string kPileSi = "SECTIONS\n1\n1\n11\n18.0\n2\n200000000.0\n610.0\n610.0\n23700\n23700\n1e9\n1e9\n";
const std::map<int, std::string> kSi = {{1, "Units SI"}, {10, "MaxDeflection 0.25"}, {11, "Tolerance 2.54E-7"}};

// One layer from 0 to 70 with the unit weight at its top and bottom; a larger cBottom is used to
// raise a load-case warning as well.
std::string clayUscs(const std::string& gammaTop, const std::string& gammaBottom, const char* cBottom = "1200.0") {
    return "SOIL LAYERS\n1\n1 0.0 70.0\n" + gammaTop + " 600.0 0.01\n" + gammaBottom + " " + cBottom + " 0.01\n";
}

// The SI layer runs from 0 to 20, with the unit weights at its top and bottom.
std::string claySi(const std::string& gammaTop, const std::string& gammaBottom) {
    return "SOIL LAYERS\n1\n1 0.0 20.0\n" + gammaTop + " 30.0 0.01\n" + gammaBottom + " 60.0 0.01\n";
}

// The message in the summary follows its count line.
std::string summaryEntry(const std::string& firstLine) {
    // The count "1 times" requires that the warning was recorded once only.
    return "The following warning was reported 1 times\n\n\n" + firstLine;
}

// The limits themselves warn while the values just inside do not. USCS: 20 and 140 pcf give -351,
// while 21 and 139 do not. SI: 3.15 and 22 kN/m3 give -352, while 3.16 and 21.99 do not.
TEST(EchoWarnings, UnitWeightOutsideItsRange) {
    struct Case {
        const char* what;
        std::string deck;
        int status;
    };
    const std::string pile = testing::ElasticPipe("60.0");
    const Case cases[] = {
        {"20 pcf", MakeDeck(pile + clayUscs("20.0", "50.0") + kLoad), -351},
        {"21 pcf", MakeDeck(pile + clayUscs("21.0", "50.0") + kLoad), 0},
        {"139 pcf", MakeDeck(pile + clayUscs("50.0", "139.0") + kLoad), 0},
        {"140 pcf", MakeDeck(pile + clayUscs("50.0", "140.0") + kLoad), -351},
        {"3.15 kN/m3", MakeDeck(kPileSi + claySi("3.15", "8.0") + kLoadSi, kSi), -352},
        {"3.16 kN/m3", MakeDeck(kPileSi + claySi("3.16", "8.0") + kLoadSi, kSi), 0},
        {"21.99 kN/m3", MakeDeck(kPileSi + claySi("8.0", "21.99") + kLoadSi, kSi), 0},
        {"22 kN/m3", MakeDeck(kPileSi + claySi("8.0", "22.0") + kLoadSi, kSi), -352},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = RunDeck(c.deck);
        EXPECT_EQ(out.status, c.status) << out.report;
        // A nonzero expected status is the only sign that a case should warn.
        const bool warned = c.status != 0;
        const std::string header = "**** Warning - Possible Input Data Error ****\n\n";
        // The warning must appear in the log exactly when it is expected, so a spurious warning
        // fails too.
        EXPECT_EQ(has(out.log, header + "Values entered for effective unit weights of soil were outside"), warned);
        if (!warned) continue;
        if (c.status == -351) {
            const std::string lines =
                "Values entered for effective unit weights of soil were outside\n"
                "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)\n"
                "This data may be erroneous.  Please check your data.\n";
            EXPECT_TRUE(has(out.log, header + lines));
            // In the report the warning stands between blank lines.
            EXPECT_TRUE(has(out.report, "\n\n" + header + lines + "\n"));
        } else {
            // The SI wording differs between log and report: the report names the effective unit
            // weight in its last line, the log does not.
            EXPECT_TRUE(has(out.log,
                            "the limits of 3.15 kN/m3 or 22 kN/m3.\n"
                            "The input data may be erroneous. Please check your data.\n"));
            EXPECT_TRUE(has(out.report,
                            "the limits of 3.15 kN/m3 or 22 kN/m3.\n"
                            "The input data for effective unit weight may be erroneous. Please check your data.\n"));
        }
        // The warning summary at the end of the report names it.
        EXPECT_TRUE(has(out.report, summaryEntry(header))) << out.report;
        // A warning does not stop the run: the log notes the warnings and the report still ends
        // normally.
        EXPECT_TRUE(has(out.log, "The analysis ended with one or more warning messages."));
        EXPECT_TRUE(has(out.report, "The analysis ended normally. "));
    }
}

// A warning of the echo and one of the load case are two codes of one run.
TEST(EchoWarnings, CountedWithTheWarningsOfTheLoadCases) {
    // A bottom strength of 1500 adds a soft-clay load-case warning to the unit-weight one, and the
    // run then returns -300 rather than -351.
    const auto out = RunDeck(MakeDeck(testing::ElasticPipe("60.0") + clayUscs("50.0", "140.0", "1500.0") + kLoad));
    EXPECT_EQ(out.status, -300) << out.report;
    EXPECT_TRUE(has(out.report, summaryEntry("**** Warning - Possible Input Data Error ****")));
    EXPECT_TRUE(has(out.report, "defined using the soft clay criteria.  The input value is greater than 8.68"));
}

// General units: the unit weights cannot be checked, and a tolerance of 0
// is replaced by 2.54E-8 (single precision).
TEST(EchoWarnings, GeneralUnits) {
    // A deck in general units with soil type 13 and no unit weights.
    const std::string body =
        "SECTIONS\n1\n1\n11\n10.0\n2\n1000.0\n1.0\n1.0\n1.0\n1.0\n1.0\n1.0\n"
        "SOIL LAYERS\n1\n13 0.0 12.0\n0.01 5.0\n0.01 5.0\n"
        "LOADING\n1\n1 1 1.0 0.0 0.0 1\n0\n";
    // A tolerance of 0 and a maximum deflection of 100 go with the general units.
    const auto out = RunDeck(MakeDeck(body, {{1, "Units GENERAL"}, {11, "Tolerance 0"}, {10, "MaxDeflection 100"}}));
    EXPECT_EQ(out.status, -353) << out.report;
    const std::string message =
        "**** Warning ****\n\nValues of effective unit weight cannot be checked because \n"
        "general units have been selected.\n";
    EXPECT_TRUE(has(out.log, message));
    EXPECT_TRUE(has(out.report, summaryEntry(message)));
    EXPECT_TRUE(has(out.report,
                    "- Deflection tolerance for convergence                 =   2.5400E-08 L\n"
                    "(Specified convergence tolerance of 0 reset by program to 2.5400E-08 meters)\n"));
    // The iteration output in the log shows that the analysis went ahead despite the warning.
    EXPECT_TRUE(has(out.log, "dYmax =")) << "the analysis ran";
}

// Liquefied sand deeper than 6 m below the ground surface: the depths are
// compared in the units they were entered in (ft: 6 m is 19.685 ft).
TEST(EchoWarnings, LiquefiedSandDeeperThanSixMetres) {
    struct Case {
        const char* what;
        std::string units, ground, bottom;
        bool warned;
    };
    // The 6 m limit is measured from the ground surface, the top of the layer: a bottom of 7.0
    // below a ground at 1.0 passes. In feet the limit is 19.685, so 19.68 passes and 19.69 warns.
    const Case cases[] = {
        {"SI, 6 m", "SI", "0.0", "6.0", false},
        {"SI, 6.01 m", "SI", "0.0", "6.01", true},
        {"SI, 6 m below a ground 1 m down", "SI", "1.0", "7.0", false},
        {"SI, 6.01 m below a ground 1 m down", "SI", "1.0", "7.01", true},
        {"USCS, 19.68 ft", "USCS", "0.0", "19.68", false},
        {"USCS, 19.69 ft", "USCS", "0.0", "19.69", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool si = c.units == "SI";
        // Each unit system gets its own pile block, load and options.
        const std::string pile = si ? "SECTIONS\n1\n1\n11\n5.0\n2\n200000000.0\n610.0\n610.0\n23700\n23700\n1e9\n1e9\n"
                                    : testing::ElasticPipe("15.0");
        const std::string gamma = si ? "9.0" : "60.0";
        // A liquefied sand layer of type 7, given only its unit weights at top and bottom.
        const std::string deck = MakeDeck(pile + "SOIL LAYERS\n1\n7 " + c.ground + " " + c.bottom + "\n" + gamma +
                                              "\n" + gamma + "\n" + (si ? kLoadSi : kLoad),
                                          si ? kSi : std::map<int, std::string>{});
        const auto out = RunDeck(deck);
        EXPECT_EQ(has(out.report,
                      "Warning : The depth of this layer is deeper than the recommended depth limit \n"
                      "for using the p-y criteria for liquefied sand.\n"),
                  c.warned)
            << out.report;
        // A warned case must also show the modelling-error heading in the warning summary.
        EXPECT_EQ(has(out.report, summaryEntry("**** Warning - Possible Modelling Error ****")), c.warned);
    }
}

}  // namespace
}  // namespace drovi
