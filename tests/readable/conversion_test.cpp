// The pieces of the conversion: numbers that read back to the same double,
// what the loader leaves behind, the readable path of each written line, the
// micropile's records, and the conversions that must fail and say why.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/record_reader.h"
#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/record_lines.h"
#include "support/temp_dir.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::ReadFile;

// Reads a sample input from the examples folder under DROVI_SOURCE_DIR.
std::string example(const std::string& name) {
    return ReadFile((fs::path(DROVI_SOURCE_DIR) / "examples" / name).string());
}

// Replaces the first occurrence of from. When from is missing, the test is marked failed and the
// text comes back unchanged, so a stale pattern cannot pass silently.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CurrentFormatNumbers, ReadBackToTheSameDoubleThroughTheReadersScaling) {
    // A stored value, and the factor the reader divides the written one by
    // (SI lengths in mm, areas in mm2, moments of inertia in mm4).
    const struct {
        // The cases are a sum that is not exactly 0.3, negative zero, the smallest subnormal, the
        // largest finite double, and SI values whose scaling by 1000, 1e6 or 1e12 is not exact in
        // binary.
        double stored, factor;
    } cases[] = {{0.1 + 0.2, 1.0},
                 {-0.0, 1.0},
                 {5e-324, 1.0},
                 {1.7976931348623157e308, 1.0},
                 {0.762, 1000.0},
                 {0.0127, 1000.0},
                 {std::nextafter(0.9144, 1.0), 1000.0},
                 {0.1 / 3.0, 1000.0},
                 {5.067e-4, 1.0e6},
                 {6.3617e-3 / 7.0, 1.0e12}};
    for (const auto& c : cases) {
        RecordLines lines;
        // ScaledNumber writes the stored value times the factor, with enough digits that the
        // reader's division by the factor gives back the stored double.
        const std::string text = ScaledNumber(c.stored, c.factor, lines, "a value");
        double read = 0.0;
        ASSERT_TRUE(ParseReal(text, read)) << text;
        // Exact equality is required; a near match would not make the round trip lossless.
        EXPECT_EQ(read / c.factor, c.stored) << text;
        // Negative zero compares equal to zero, so its sign is checked on its own.
        EXPECT_EQ(std::signbit(read), std::signbit(c.stored)) << text;
        EXPECT_FALSE(lines.failed());
    }
    // The same constant the reader uses, so the written degrees must turn back into the identical
    // radians.
    constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;
    // Angles as the reader makes them from degrees.
    for (double degrees : {30.0, 0.1, -1e-9, 7.3, 89.99999}) {
        const double radians = degrees * kDegreesToRadians;
        RecordLines lines;
        double read = 0.0;
        ASSERT_TRUE(ParseReal(DegreesNumber(radians, lines, "a slope"), read));
        EXPECT_EQ(read * kDegreesToRadians, radians);
    }
}

TEST(ModelLoader, RefusedInputGivesTheEnginesStatusAndMessage) {
    // Units with no system named is refused with status 199, a null model and a message quoting
    // the line.
    const LoadedModel bad =
        LoadModelFromText(replaced(example("elastic_pile_in_soft_clay.inp"), "Units USCS", "Units"));
    EXPECT_EQ(bad.model, nullptr);
    EXPECT_EQ(bad.status, 199);
    EXPECT_NE(bad.message.find("The following line is unrecognized or is out-of-order"), std::string::npos)
        << bad.message;

    // Empty text gives status 125 with input data error 25.
    const LoadedModel empty = LoadModelFromText("");
    EXPECT_EQ(empty.status, 125);
    EXPECT_NE(empty.message.find("Input Data Error No. 25"), std::string::npos);

    // A missing file gives status 218, and the message names the path.
    const LoadedModel missing = LoadModel("/nonexistent/pile.inp");
    EXPECT_EQ(missing.status, 218);
    EXPECT_NE(missing.message.find("/nonexistent/pile.inp"), std::string::npos);
}

TEST(ModelLoader, LeavesNoFileBesideTheInputOrInTheTemporaryFolder) {
    // Counts entries in the system temporary folder whose names begin with drovi-load-, before and
    // after loading.
    const auto scratchFolders = [] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            n += e.path().filename().string().rfind("drovi-load-", 0) == 0;
        return n;
    };
    const int before = scratchFolders();
    testing::TempDir dir;
    dir.write("pile.inp", example("lrfd_bridge_shaft.inp"));
    const LoadedModel loaded = LoadModel(dir.file("pile.inp"));
    ASSERT_TRUE(loaded.model) << loaded.message;
    EXPECT_EQ(loaded.model->lrfdCombinationCount, 3);
    // Values as the input gives them: pounds, not converted.
    EXPECT_EQ(loaded.model->lrfdLoads[1].shear, 20000.0);
    // unitsConverted stays false because the loader keeps the input's units.
    EXPECT_FALSE(loaded.model->unitsConverted);
    // The input's folder still holds only pile.inp.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(scratchFolders(), before);
}

TEST(CurrentFormatWriter, NamesTheReadablePathOfEveryLine) {
    const LoadedModel loaded = LoadModelFromText(example("lrfd_bridge_shaft.inp"));
    ASSERT_TRUE(loaded.model);
    const CurrentFormatText written = WriteCurrentFormat(*loaded.model);
    const auto lines = Lines(written.text);
    // lineOrigin holds one readable path per written line, in the same order.
    ASSERT_EQ(written.lineOrigin.size(), lines.size());
    // Returns the origin of the first line equal to the given one, or a marker when none matches.
    const auto originOf = [&](const std::string& line) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return written.lineOrigin[i];
        return std::string("(no such line)");
    };
    EXPECT_EQ(originOf("Units USCS"), "units");
    EXPECT_EQ(originOf("Increments 150"), "options");
    EXPECT_EQ(originOf("Strength III"), "lrfd.combinations[1]");
    EXPECT_EQ(originOf("3 5 25000 1500000 0 2"), "lrfd.loads[2]");
    // Two different lines can share one origin, because a load is written over more than one line.
    EXPECT_EQ(originOf("2 60 30"), "lrfd.loads[2]");
    EXPECT_EQ(originOf("5 15 40"), "soil.layers[1]");
    // Paths count entries from 0, so the model's first section, sections[1], is pile.sections[0].
    EXPECT_EQ(originOf("4000"), "pile.sections[0]");
    EXPECT_EQ(originOf("SOIL LAYERS"), "soil.layers");
}

// The reader joins a layer's top within rounding of the bottom above to it
// and keeps the depth as read in the layer's points: written as read, the
// file reads back to the same model.
TEST(CurrentFormatWriter, WritesALayerTopAsRead) {
    // The top of the second layer is 1e-12 off the bottom of the layer above. The model joins it
    // to 15.0, yet the writer keeps the digits as read.
    const std::string input =
        replaced(example("drilled_shaft_layered_soil.inp"), "5 15.0 40.0", "5 15.000000000001 40.0");
    const LoadedModel loaded = LoadModelFromText(input);
    ASSERT_TRUE(loaded.model) << loaded.message;
    EXPECT_EQ(loaded.model->layers[2].topDepth, 15.0);
    const CurrentFormatText written = WriteCurrentFormat(*loaded.model);
    EXPECT_NE(written.text.find("\n5 15.000000000001 40\n"), std::string::npos) << written.text;
    // Running the written text and running the input give the same plot output.
    EXPECT_EQ(testing::RunDeck(written.text).plot, testing::RunDeck(input).plot);
}

TEST(CurrentFormatWriter, WritesAMicropileInTheLayoutOfItsRecords) {
    const auto model = std::make_unique<AnalysisModel>();
    AnalysisModel& m = *model;
    // An SI micropile built by hand, without going through any reader.
    m.options.unitSystem = UnitSystem::SI;
    m.options.analysisType = AnalysisType::NonlinearEI;
    m.sectionCount = 1;
    PileSection& s = m.sections[1];
    s.sectionType = SectionType::Micropile;
    s.length = 12.0;
    s.diameter = 0.2;
    s.casingThickness = 0.0127;
    s.steelYield = 550000.0;
    s.steelModulus = 2.0e8;
    s.coreDiameter = 0.063;
    s.coreThickness = 0.0;
    s.coreYield = 520000.0;
    s.coreModulus = 2.0e8;
    s.concrete.compressiveStrength = 30000.0;
    s.concrete.aggregateSize = 0.0095;
    s.concrete.defaultTensileStrength = true;
    const CurrentFormatText written = WriteCurrentFormat(m);
    ASSERT_TRUE(written.ok()) << written.error;
    std::vector<std::string> section;
    const auto lines = Lines(written.text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (written.lineOrigin[i] == "pile.sections[0]") section.push_back(lines[i]);
    // SI lengths are written in millimetres (0.2 becomes 200, 0.0127 becomes 12.7, 0.063 becomes
    // 63, 0.0095 becomes 9.5), while the strengths and moduli keep their values; the two closing
    // lines come from the concrete settings.
    const std::vector<std::string> expected = {"1",
                                               "14",
                                               "12",
                                               "200",
                                               "12.7",
                                               "550000",
                                               "2e+08",
                                               "63",
                                               "0",
                                               "520000",
                                               "2e+08",
                                               "30000",
                                               "9.5",
                                               "Use default concrete tensile strength",
                                               "Use internal stress-strain curve for concrete"};
    EXPECT_EQ(section, expected);
}

TEST(CurrentFormatWriter, ModelsTheFormatCannotCarryFailNamingWhat) {
    const std::string untagged = example("older_untagged_elastic_pile_si.inp");
    const std::string earlier = example("older_drovip5_steel_pipe_layered_soil.inp");
    // Each case alters one value of an older file so that it still loads but holds something the
    // current format cannot express. These are limits outside the ranges in the messages, a user
    // curve or a strength inside a layer off the layer's interpolation, differing moduli within
    // one section, separate section thrusts, or a number too wide for its columns.
    const struct {
        std::string input, expected;
    } cases[] = {
        {replaced(untagged, "500 2.54E-7 0.3", "20 2.54E-7 0.3"), "an iteration limit of 20 (it takes 30 to 1000)"},
        {replaced(untagged, "100 2 0.0 15.0 0.0", "30 2 0.0 15.0 0.0"), "30 pile increments (it takes 40 to 500)"},
        {replaced(untagged, "7.5 4\n0.0 0.0\n0.005 50.0", "7.5 4\n0.0 0.0\n0.005 55.0"),
         "the user-input p-y curve at a depth of 7.5 inside soil layer 2, which is not the interpolation of the "
         "curves at the layer's top and bottom"},
        {replaced(untagged, "15.0 0.6 0.0063617 0.28274 25000000.0", "15.0 0.6 0.0063617 0.28274 26000000.0"),
         "pile dimension points 1 and 2 with different elastic moduli (a section has one)"},
        {replaced(earlier, "60.0 2600.0", "60.0 2700.0"),
         "the shear strength at a depth of 60 inside soil layer 3, off the line between the layer's top and bottom"},
        {replaced(earlier, "2\n0.0\n100000.0", "2\n0.0\n50000.0"),
         "a list of axial thrusts for the sections other than the thrusts of the load cases"},
        {replaced(untagged, "0 0 100.0", "0 0 1000.125"),
         "the number of cycles 1000.125 needs more than the 6 columns"},
    };
    for (const auto& c : cases) {
        const LoadedModel loaded = LoadModelFromText(c.input);
        ASSERT_TRUE(loaded.model) << loaded.message;
        const CurrentFormatText written = WriteCurrentFormat(*loaded.model);
        // A refusal leaves the text empty, and the error opens with a fixed sentence followed by
        // the named cause.
        EXPECT_TRUE(written.text.empty()) << c.expected;
        EXPECT_NE(written.error.find(c.expected), std::string::npos) << written.error;
        EXPECT_EQ(written.error.rfind("The current input format cannot carry ", 0), 0u) << written.error;
    }
}

// Whatever the readers accept, damaged or not: a written text reads back,
// and writes again to itself. Each line of two files dropped in turn, or
// given a stray value, or replaced by -1.
TEST(CurrentFormatWriter, EveryModelTheReadersAcceptReadsBackToItself) {
    // Counts the variants that both loaded and were written; only those test the round trip.
    int written = 0;
    for (const char* name : {"lrfd_bridge_shaft.inp", "older_untagged_elastic_pile_si.inp"}) {
        const auto lines = Lines(example(name));
        for (std::size_t at = 0; at < lines.size(); ++at)
            for (const char* change : {"drop", "stray", "-1"}) {
                std::string text;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (i != at)
                        text += lines[i] + "\n";
                    else if (change == std::string("stray"))
                        text += lines[i] + " 7\n";
                    else if (change == std::string("-1"))
                        text += "-1\n";
                }
                const LoadedModel loaded = LoadModelFromText(text);
                // Variants that the loader or the writer refuses are skipped; every accepted one
                // must reload and write the same text again.
                if (!loaded.model) continue;
                const CurrentFormatText first = WriteCurrentFormat(*loaded.model);
                if (!first.ok()) continue;
                ++written;
                const LoadedModel again = LoadModelFromText(first.text);
                ASSERT_TRUE(again.model) << name << " line " << at + 1 << " " << change << ": " << again.message;
                EXPECT_EQ(WriteCurrentFormat(*again.model).text, first.text) << name << " line " << at + 1;
            }
    }
    // More than 100 exercised variants show that the skips did not empty the test.
    EXPECT_GT(written, 100);
}

// A model made elsewhere (the readable format) may hold what no reader
// stores: it is refused by name, never written as a broken file.
TEST(CurrentFormatWriter, RefusesAModelNoReaderCouldHoldNamingWhat) {
    const struct {
        // Captureless lambdas convert to plain function pointers, one change per case.
        void (*change)(AnalysisModel&);
        const char* expected;
    } cases[] = {
        {[](AnalysisModel& m) { m.title[2] = "two\nlines"; }, "a title line that holds a line break"},
        {[](AnalysisModel& m) { m.lrfdCombinations[1].name = std::string(257, 'x'); },
         "a name of a load combination longer than 256 characters"},
        {[](AnalysisModel& m) { m.loads[1].condition1 = std::nan(""); },
         "a value that is not a finite number (nan) in loads[0]"},
        {[](AnalysisModel& m) { m.sections[2].length = HUGE_VAL; }, "not a finite number (inf) in pile.sections[1]"},
        {[](AnalysisModel& m) { m.sectionCount = 21; }, "21 pile sections (it takes 0 to 20)"},
        {[](AnalysisModel& m) { m.layerCount = 41; }, "41 soil layers (it takes 0 to 40)"},
        {[](AnalysisModel& m) { m.sections[1].barCount = -1; }, "-1 bars or strands of pile section 1"},
    };
    for (const auto& c : cases) {
        LoadedModel loaded = LoadModelFromText(example("lrfd_bridge_shaft.inp"));
        ASSERT_TRUE(loaded.model);
        // Each case starts from the LRFD example turned into a single shear-and-moment load case,
        // then applies its one change.
        loaded.model->options.useLRFD = false;
        loaded.model->loadCount = 1;
        loaded.model->loads[1].type = PileHeadType::ShearAndMoment;
        c.change(*loaded.model);
        const CurrentFormatText written = WriteCurrentFormat(*loaded.model);
        // Messages name model entries from 0 (loads[1] is loads[0], sections[2] is
        // pile.sections[1]) but number sections from 1 in prose; the accepted ranges are 0 to 20
        // sections and 0 to 40 layers.
        EXPECT_TRUE(written.text.empty()) << c.expected;
        EXPECT_NE(written.error.find(c.expected), std::string::npos) << written.error;
    }
}

}  // namespace
}  // namespace drovi
