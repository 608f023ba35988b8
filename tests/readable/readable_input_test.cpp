// The readable reader on a hand-written input: the same model as its
// current-format twin, and every kind of damage refused with a message that
// names the place, the field and what was expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"

namespace drovi {
namespace {

// Whole file in binary; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The YAML and the .inp file hold the same pile, which the twin test below relies on.
const std::string kYamlPath = std::string(DROVI_SOURCE_DIR) + "/tests/readable/inputs/drilled_shaft_layered_soil.yaml";
const std::string kInpPath = std::string(DROVI_SOURCE_DIR) + "/examples/drilled_shaft_layered_soil.inp";

// Every error, formatted as the user sees it, one per line, for failure messages.
std::string AllErrors(const ReadableParse& p) {
    std::string s;
    for (const ReadableError& e : p.errors) s += FormatReadableError(e) + "\n";
    return s;
}

TEST(ReadableInput, HandWrittenYamlFillsTheModelOfItsCurrentFormatTwin) {
    const ReadableParse yaml = ReadReadableFile(kYamlPath);
    ASSERT_TRUE(yaml.model) << AllErrors(yaml);
    const LoadedModel inp = LoadModel(kInpPath);
    ASSERT_TRUE(inp.model) << inp.message;
    // Equal text from both writers means every field the writers carry came out the same from both
    // readers.
    EXPECT_EQ(WriteCurrentFormat(*yaml.model).text, WriteCurrentFormat(*inp.model).text);
    EXPECT_EQ(WriteReadable(*yaml.model, ReadableSyntax::Json), WriteReadable(*inp.model, ReadableSyntax::Json));
    // What the engine derives: 20 bars of the first section, thrusts in kips.
    EXPECT_EQ(yaml.model->sections[1].barCount, 20);
    EXPECT_EQ(yaml.model->sections[1].barX[1], inp.model->sections[1].barX[1]);
    EXPECT_EQ(yaml.model->axialThrustCount, 2);
    // Thrusts are counted from 1 too: index 2 is the second thrust.
    EXPECT_EQ(yaml.model->axialThrustValues[2], 600.0);
}

TEST(ReadableInput, SiDimensionsInMillimetresAndAnglesInDegreesComeBackExactly) {
    // Values whose scaled model value does not multiply back exactly.
    const std::string text = Slurp(kYamlPath);
    // Each replace takes the exact length of the text it finds, e.g. 11 for "units: USCS"; if the
    // text is gone, find gives npos and replace throws, so the test stops when the good input
    // changes.
    std::string si = text;
    si.replace(si.find("units: USCS"), 11, "units: SI");
    si.replace(si.find("tolerance: 1.0e-5"), 17, "tolerance: 1.0e-5");
    // The 13 characters include the space after 48, so the rest of that line stays; in SI the
    // diameter is read in millimetres.
    si.replace(si.find("diameter: 48 "), 13, "diameter: 1219.3");
    si += "batter_and_slope: {ground_slope: 7.3, pile_batter: -3.1}\n";
    const ReadableParse p = ReadReadableText(si, "si.yaml");
    ASSERT_TRUE(p.model) << AllErrors(p);
    // The model holds metres: 1219.3 mm becomes 1219.3 / 1000.0, compared exactly.
    EXPECT_EQ(p.model->sections[1].diameter, 1219.3 / 1000.0);
    // Degrees become radians by multiplying by pi / 180.
    EXPECT_EQ(p.model->groundSlope, 7.3 * 3.141592653589793 / 180.0);
    // The writer must print the values as written, not the product of the stored value and the
    // scale, which need not be exact.
    const std::string written = WriteReadable(*p.model, ReadableSyntax::Yaml);
    EXPECT_NE(written.find("diameter: 1219.3\n"), std::string::npos) << written;
    EXPECT_NE(written.find("ground_slope: 7.3\n"), std::string::npos) << written;
    EXPECT_NE(written.find("pile_batter: -3.1\n"), std::string::npos) << written;
}

TEST(ReadableInput, EverySectionTypeAndOptionalBlockComesBackTheSame) {
    // The file holds 20 sections, and the model counts them from 1 to 20.
    const std::string path = std::string(DROVI_SOURCE_DIR) + "/tests/readable/inputs/every_section_type.yaml";
    const ReadableParse first = ReadReadableFile(path);
    ASSERT_TRUE(first.model) << AllErrors(first);
    const AnalysisModel& m = *first.model;
    ASSERT_EQ(m.sectionCount, 20);
    // What the names select and what the engine derives from them.
    EXPECT_EQ(m.sections[1].barCount, 4);
    // barCount counts bars, not positions: 8 positions of 2 bars each give 16.
    EXPECT_EQ(m.sections[2].barCount, 16);  // 8 positions of 2 bars
    EXPECT_EQ(m.sections[3].barCount, 18);  // 6 positions of 3 bars
    EXPECT_TRUE(m.sections[4].coreFilled);
    EXPECT_EQ(m.sections[5].sectionType, SectionType::DrilledShaftWithCasingAndCore);
    EXPECT_FALSE(m.sections[5].coreFilled);
    EXPECT_EQ(m.sections[8].barCount, 4);
    EXPECT_FALSE(m.sections[1].concrete.defaultTensileStrength);
    EXPECT_EQ(m.sections[1].concrete.curvePointCount, 4);
    EXPECT_EQ(m.sections[20].userEI.thrustCount, 2);
    EXPECT_EQ(m.layers[2].model, SoilModel::UserPy);
    EXPECT_EQ(m.userPyCurves[4].pointCount, 2);
    EXPECT_EQ(m.userPyCurves[4].depth, 40.0);
    EXPECT_EQ(m.strengthPoints[6].fieldTest, 2);
    EXPECT_EQ(m.pyModifierCount, 2);
    EXPECT_TRUE(m.options.computeInteraction);
    EXPECT_EQ(m.options.interactionCode, 2);
    EXPECT_EQ(m.loadCount, 3);
    // A derived angle, compared within a few units in the last place rather than exactly.
    EXPECT_DOUBLE_EQ(m.slopeMinusBatter, 15.0 * 3.141592653589793 / 180.0);
    // Written and read again: the same text, in both syntaxes.
    for (ReadableSyntax syntax : {ReadableSyntax::Yaml, ReadableSyntax::Json}) {
        // ReadReadableText takes no syntax, so the same call reads both the YAML and the JSON
        // text.
        const std::string text = WriteReadable(m, syntax);
        const ReadableParse again = ReadReadableText(text, "again");
        ASSERT_TRUE(again.model) << AllErrors(again) << text;
        // Writing what was read gives the same text, so a second round trip changes nothing.
        EXPECT_EQ(WriteReadable(*again.model, syntax), text);
        // The current-format text must also match the first model, so nothing drifts through the
        // readable form.
        EXPECT_EQ(WriteCurrentFormat(*again.model).text, WriteCurrentFormat(m).text);
    }
}

TEST(ReadableInput, APlasticMomentBelongsToAnElasticSectionWithMomentCapacityOnly) {
    const std::string path =
        std::string(DROVI_SOURCE_DIR) + "/tests/readable/inputs/refused/plastic_moment_of_plain_elastic.yaml";
    const ReadableParse p = ReadReadableFile(path);
    // Exactly one error: the stray field is refused alone, without further faults.
    ASSERT_EQ(p.errors.size(), 1u) << AllErrors(p);
    // Error paths count list entries from 0, unlike the model: sections[13] is the fourteenth
    // entry.
    EXPECT_EQ(p.errors[0].path, "pile.sections[13].elastic.plastic_moment");
    EXPECT_EQ(p.errors[0].message, "the field does not belong to the type of the enclosing section");
}

TEST(ReadableInput, MicropileFieldsFillTheSection) {
    // An uncased bond length with a solid bar: the casing and the bar wall
    // may be left out (0).
    const std::string yaml = R"(units: SI
options: {max_iterations: 100, max_deflection: 0.25, tolerance: 0.0000025, increments: 100, print_increment: 5}
pile:
  sections:
    - type: micropile
      length: 10
      diameter: 250
      bar_diameter: 63
      bar_yield: 520000
      bar_modulus: 200000000
      concrete: {compressive_strength: 30000, aggregate_size: 10}
)";
    // Dimensions in millimetres become metres: 250 gives 0.25 and 63 gives 0.063, while bar_yield
    // is kept unscaled as 520000.
    const ReadableParse p = ReadReadableText(yaml, "micropile.yaml");
    ASSERT_TRUE(p.errors.empty()) << AllErrors(p);
    const PileSection& s = p.model->sections[1];
    EXPECT_EQ(s.sectionType, SectionType::Micropile);
    EXPECT_DOUBLE_EQ(s.diameter, 0.25);
    // The casing and the bar wall left out come back as 0.
    EXPECT_DOUBLE_EQ(s.casingThickness, 0.0);
    EXPECT_DOUBLE_EQ(s.coreDiameter, 0.063);
    EXPECT_DOUBLE_EQ(s.coreThickness, 0.0);
    EXPECT_DOUBLE_EQ(s.coreYield, 520000.0);

    std::string missing = yaml;
    // The 24 characters are the indentation, the field and its newline, so the whole bar_yield
    // line goes.
    missing.replace(missing.find("      bar_yield: 520000\n"), 24, "");
    const ReadableParse q = ReadReadableText(missing, "micropile.yaml");
    ASSERT_FALSE(q.errors.empty());
    // The first section of the list is sections[0] in the path.
    EXPECT_EQ(q.errors[0].path, "pile.sections[0].bar_yield");

}

// One refused edit of the good YAML: the text to find, what replaces it, part of the first message
// and where that message must point.
struct Damage {
    const char* name;
    const char* find;     // text of the good input to replace ("" : `replace` is the whole input)
    const char* replace;  // what takes its place
    const char* message;  // part of the first message
    int line;             // line of the first message, counted from the first line replaced (-1: not checked)
};

// 10u << 20 is 10,485,760 bytes of '#', well over the 4 MiB a readable input may hold.
const std::string kBig(10u << 20, '#');

// Each case is applied alone to the good input; a line of 1 means the message points one line
// below the first replaced line, e.g. the second increments key of the duplicate case.
const Damage kDamages[] = {
    {"misspelt key", "friction_angle: [32, 34]", "friction_angel: [32, 34]",
     "soil.layers[1].friction_angel: unknown field; did you mean friction_angle?", 0},
    {"misspelt name", "model: reese_sand", "model: rese_sand",
     "soil.layers[1].model: expected one of soft_clay, stiff_clay_with_free_water,", 0},
    {"quoted number", "friction_angle: [32, 34]", "friction_angle: \"35\"",
     "soil.layers[1].friction_angle: expected a number, found the quoted text \"35\" (write numbers without quotes)",
     0},
    {"thousands separator", "yield_stress: 60000", "yield_stress: 2,000",
     "pile.sections[0].rebar.yield_stress: expected a number, found \"2,000\" (write numbers without separators)", 0},
    {"out of range", "increments: 150", "increments: 600",
     "options.increments: expected a whole number from 40 to 500, found 600", 0},
    {"fraction for a whole number", "increments: 150", "increments: 150.5",
     "options.increments: expected a whole number, found \"150.5\"", 0},
    {"missing required field", "      diameter: 48         # in\n", "",
     "pile.sections[0].diameter: missing required field (outside diameter", -1},
    {"three values for top and bottom", "unit_weight: [48, 50]", "unit_weight: [48, 50, 52]",
     "soil.layers[0].unit_weight: expected one value or two [top, bottom], found a list of 3", 0},
    {"wrong count in a point", "printed_py_depths: [5, 20, 50]",
     "printed_py_depths: [5, 20, 50]\ndistributed_loads: [[0, 10], [5, 10, 3]]",
     "distributed_loads[1]: expected a point of 2 numbers [depth, intensity], found 3 numbers", 1},
    {"field of another model", "e50: [0.007, 0.005]", "e50: [0.007, 0.005]\n      py_curve_top: [[0, 0]]",
     "soil.layers[2].py_curve_top: the field does not belong to model", 1},
    {"duplicate key", "increments: 150\n", "increments: 150\n  increments: 100\n",
     "options.increments: the field is given twice; keep one", 1},
    {"field of another type", "      diameter: 48         # in\n", "      diameter: 48\n      casing_thickness: 1\n",
     "pile.sections[0].casing_thickness: the field does not belong to type drilled_shaft", 1},
    {"yes for true", "print_py_curves: true", "print_py_curves: yes",
     "options.print_py_curves: expected true or false, found \"yes\"", 0},
    {"depths without their option", "print_py_curves: true", "print_py_curves: false",
     "printed_py_depths: the depths need options.print_py_curves: true", -1},
    {"title line too long", "  - Service and extreme event pile-head loads\n",
     "  - Service and extreme event pile-head loads\n  - b\n  - c\n  - d\n", "title: expected 0 to 5 lines, found 6",
     -1},
    {"not YAML", "units: USCS", "units: [USCS", "not readable as YAML", -1},
    {"tab", "  max_iterations", "\tmax_iterations", "a tab in the indentation; indent with spaces", 0},
    {"byte-order mark", "# yaml-language-server", "\xEF\xBB\xBF# yaml-language-server",
     "the file begins with a byte-order mark; save it as UTF-8 without one", 0},
    {"empty file", "", "", "the file is empty", -1},
    {"only comments", "", "# nothing here\n", "the file holds no input, only comments", -1},
    {"a list at the top", "", "- units: USCS\n", "(top): expected a mapping of named fields, found a list", 0},
    {"deep flow nesting", "printed_py_depths: [5, 20, 50]",
     "printed_py_depths: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
     "the lists or mappings nest deeper than the input can (64 levels)", 0},
};

// The damaged input and the line of its first replaced line.
std::string Damaged(const std::string& good, const Damage& d, int& line) {
    line = 1;
    // An empty find means the replace text is the whole input, e.g. "" for the empty file.
    if (!*d.find) return d.replace;
    std::string s = good;
    const auto at = s.find(d.find);
    // A find text no longer in the good input is reported under the case name.
    if (at == std::string::npos) ADD_FAILURE() << d.name << ": \"" << d.find << "\" is not in the input";
    s.replace(at, std::string(d.find).size(), d.replace);
    line = 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(at), '\n'));
    return s;
}

TEST(ReadableInput, DamagedInputsEndWithTheirMessage) {
    const std::string good = Slurp(kYamlPath);
    // The good input must read cleanly, so each refusal below comes from its damage alone.
    ASSERT_TRUE(ReadReadableText(good, "pile.yaml").model);
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        int line = 0;
        const ReadableParse p = ReadReadableText(Damaged(good, d, line), "pile.yaml");
        EXPECT_FALSE(p.model);
        ASSERT_FALSE(p.errors.empty());
        // Only part of the first message is matched, so the case can leave out the tail of long
        // lists.
        EXPECT_NE(FormatReadableError(p.errors[0]).find(d.message), std::string::npos) << AllErrors(p);
        EXPECT_EQ(p.errors[0].file, "pile.yaml");
        if (d.line >= 0) {
            // The expected line is the first replaced line plus the case's offset.
            EXPECT_EQ(p.errors[0].line, line + d.line) << AllErrors(p);
        }
    }
}

TEST(ReadableInput, ErrorsGiveFileLineColumnPathAndTheFormatOfTheInterface) {
    const std::string good = Slurp(kYamlPath);
    std::string s = good;
    // "friction_angle: [32, 34]" is 24 characters, replaced by a quoted number.
    s.replace(s.find("friction_angle: [32, 34]"), 24, "friction_angle: \"35\"");
    const ReadableParse p = ReadReadableText(s, "pile.yaml");
    ASSERT_EQ(p.errors.size(), 1u) << AllErrors(p);
    // The column is counted from 1: column 23 follows 22 characters, 16 of them "friction_angle:
    // ", so the key is indented 6.
    EXPECT_EQ(FormatReadableError(p.errors[0]),
              "pile.yaml:50:23: soil.layers[1].friction_angle: expected a number, found the quoted text \"35\" "
              "(write numbers without quotes)");
}

TEST(ReadableInput, SeveralFaultsAreAllReported) {
    std::string s = Slurp(kYamlPath);
    // Three faults at once; the reader goes on after each and reports them all.
    s.replace(s.find("increments: 150"), 15, "increments: 600");
    s.replace(s.find("model: reese_sand"), 17, "model: reese_snad");
    s.replace(s.find("diameter: 42"), 12, "diametre: 42");
    const ReadableParse p = ReadReadableText(s, "pile.yaml");
    const std::string all = AllErrors(p);
    EXPECT_NE(all.find("options.increments: expected a whole number from 40 to 500"), std::string::npos) << all;
    EXPECT_NE(all.find("did you mean reese_sand?"), std::string::npos) << all;
    // "diameter: 42" is in the second section, so the path reads sections[1].
    EXPECT_NE(all.find("pile.sections[1].diametre: unknown field; did you mean diameter?"), std::string::npos) << all;
    // A misspelt key does not stand in for the required one, so its absence is a second error.
    EXPECT_NE(all.find("pile.sections[1].diameter: missing required field"), std::string::npos) << all;
}

TEST(ReadableInput, OversizedAndDeeplyNestedFilesEndInAnErrorNotACrash) {
    const std::string good = Slurp(kYamlPath);
    // The oversized text is a good input followed by kBig, so only its size is at fault.
    const ReadableParse big = ReadReadableText(good + kBig, "big.yaml");
    ASSERT_FALSE(big.errors.empty());
    EXPECT_NE(big.errors[0].message.find("a readable input is at most 4 MiB"), std::string::npos);
    // Block nesting that no bracket shows: indentation and dashes thousands deep.
    std::string deep;
    // Line k is indented k spaces, so each key nests one level below the last, 2500 levels deep.
    for (int k = 0; k < 2500; ++k) deep += std::string(static_cast<std::size_t>(k), ' ') + "a:\n";
    std::string dashes = "units:\n";
    // 3000 dashes on one line nest block lists 3000 deep without any bracket.
    for (int k = 0; k < 3000; ++k) dashes += "- ";
    for (const std::string& text : {deep, dashes + "x\n"}) {
        const ReadableParse nested = ReadReadableText(text, "deep.yaml");
        ASSERT_FALSE(nested.errors.empty());
        // Both texts must fail on depth with this message, apart from the 64-level limit for
        // brackets.
        EXPECT_NE(nested.errors[0].message.find("indented or nested deeper than an input can be"), std::string::npos)
            << nested.errors[0].message;
    }
}

TEST(ReadableInput, JsonIsReadAsTheSameModelWithTheSameStrictTypes) {
    const LoadedModel inp = LoadModel(kInpPath);
    ASSERT_TRUE(inp.model);
    // JSON written from the .inp model must read back cleanly before it is damaged.
    std::string json = WriteReadable(*inp.model, ReadableSyntax::Json);
    const ReadableParse good = ReadReadableText(json, "pile.json");
    ASSERT_TRUE(good.model) << AllErrors(good);
    // "\"cover\": 4.0" is 12 characters; a JSON string where a number belongs is refused just as a
    // quoted YAML number is.
    json.replace(json.find("\"cover\": 4.0"), 12, "\"cover\": \"4\"");
    const ReadableParse bad = ReadReadableText(json, "pile.json");
    ASSERT_EQ(bad.errors.size(), 1u) << AllErrors(bad);
    // The rebar cover of the first section, with list entries counted from 0.
    EXPECT_EQ(bad.errors[0].path, "pile.sections[0].rebar.cover");
    EXPECT_NE(bad.errors[0].message.find("found the quoted text \"4\""), std::string::npos);
}

TEST(ReadableInput, WhatTheEngineRefusesAfterTheChecksIsAnErrorWithTheFieldItCameFrom) {
    struct Case {
        const char* find;
        const char* replace;
        const char* message;
        const char* path;
    };
    // Edits the reader's own checks let through but the engine refuses; an empty path means the
    // error is tied to no field.
    const Case cases[] = {
        // Bars that cannot be placed: the cover leaves no room in the shaft.
        {"cover: 4.0\n", "cover: 30\n", "Input Data Error No. 37", ""},
        // A layer whose bottom is above its top: the engine names the line.
        {"top: 15\n      bottom: 40", "top: 15\n      bottom: 12", "Input Data Error No. 43", "soil.layers[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string s = Slurp(kYamlPath);
        s.replace(s.find(c.find), std::string(c.find).size(), c.replace);
        const ReadableParse p = ReadReadableText(s, "pile.yaml");
        EXPECT_FALSE(p.model);
        // The engine's refusal stops the read with a single error, so the test checks no error
        // follows it.
        ASSERT_EQ(p.errors.size(), 1u) << AllErrors(p);
        EXPECT_NE(p.errors[0].message.find(c.message), std::string::npos) << AllErrors(p);
        EXPECT_EQ(p.errors[0].path, c.path);
    }
}

}  // namespace
}  // namespace drovi
