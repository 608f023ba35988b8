// Every current-format input of the repository, read by the engine, written
// as YAML and as JSON and read back, gives the same model: the readable
// fields through the table, and what the engine derives from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"

namespace drovi {
namespace {

namespace fs = std::filesystem;

// Keeps only .inp files whose first 7 bytes are the DROVIP6 tag; a shorter file leaves null bytes
// in the tag and is skipped.
std::vector<std::string> CurrentFormatInputs() {
    std::vector<std::string> files;
    for (const char* dir : {"examples", "tests/fuzz/seeds", "tests/soil/criteria/fixtures", "bench"}) {
        for (const auto& e : fs::directory_iterator(fs::path(DROVI_SOURCE_DIR) / dir)) {
            if (e.path().extension() != ".inp") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::string tag(7, '\0');
            in.read(tag.data(), 7);
            if (tag == "DROVIP6") files.push_back(e.path().string());
        }
    }
    // Directory order is unspecified, so sorting gives the same file order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// What the engine's reader derives: equal only if the inputs were.
void ExpectSameDerived(const AnalysisModel& a, const AnalysisModel& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.pileLength, b.pileLength);
    ASSERT_EQ(a.sectionCount, b.sectionCount);
    // The dimension profile holds two entries per section, counted from 1: 3 sections give entries
    // 1 to 6.
    for (int k = 1; k <= 2 * a.sectionCount; ++k) {
        EXPECT_EQ(a.dimensionProfile[k].depth, b.dimensionProfile[k].depth);
        EXPECT_EQ(a.dimensionProfile[k].width, b.dimensionProfile[k].width);
        EXPECT_EQ(a.dimensionProfile[k].inertia, b.dimensionProfile[k].inertia);
        EXPECT_EQ(a.dimensionProfile[k].area, b.dimensionProfile[k].area);
        EXPECT_EQ(a.dimensionProfile[k].modulus, b.dimensionProfile[k].modulus);
    }
    for (int i = 1; i <= a.sectionCount; ++i) {
        const PileSection& s = a.sections[i];
        const PileSection& t = b.sections[i];
        // Asserted before the loop, so a section with fewer bars is never read past its count.
        ASSERT_EQ(s.barCount, t.barCount) << "section " << i;
        for (int k = 1; k <= s.barCount; ++k) {
            EXPECT_EQ(s.barX[k], t.barX[k]);
            EXPECT_EQ(s.barY[k], t.barY[k]);
            EXPECT_EQ(s.barDiameter[k], t.barDiameter[k]);
            EXPECT_EQ(s.barArea[k], t.barArea[k]);
        }
        EXPECT_EQ(s.strands.ultimateStrength, t.strands.ultimateStrength);
        EXPECT_EQ(s.strands.strandModulus, t.strands.strandModulus);
    }
    ASSERT_EQ(a.axialThrustCount, b.axialThrustCount);
    for (int k = 1; k <= a.axialThrustCount; ++k) EXPECT_EQ(a.axialThrustValues[k], b.axialThrustValues[k]);
    EXPECT_EQ(a.groundSurfaceDepth, b.groundSurfaceDepth);
    EXPECT_EQ(a.slopeMinusBatter, b.slopeMinusBatter);
}

TEST(ReadableRoundTrip, EveryCurrentFormatInputComesBackTheSameInYamlAndJson) {
    const auto files = CurrentFormatInputs();
    // More than 20 DROVIP6 inputs must be found, so an empty or moved folder fails the test
    // instead of passing with nothing checked.
    ASSERT_GT(files.size(), 20u);
    int converted = 0;
    for (const std::string& file : files) {
        const LoadedModel loaded = LoadModel(file);
        // Inputs the engine refuses, and the one without OPTIONS (no unit
        // system), have no readable twin.
        if (!loaded.model || loaded.model->options.unitSystem == UnitSystem{}) continue;
        const CurrentFormatText current = WriteCurrentFormat(*loaded.model);
        // A model the current writer cannot carry has no readable twin either and is skipped.
        if (!current.ok()) continue;
        ++converted;
        for (ReadableSyntax syntax : {ReadableSyntax::Yaml, ReadableSyntax::Json}) {
            const std::string where = file + (syntax == ReadableSyntax::Yaml ? " as YAML" : " as JSON");
            const std::string text = WriteReadable(*loaded.model, syntax);
            const ReadableParse back = ReadReadableText(text, "converted");
            // The message is built only on failure, when errors is not empty, so errors[0] is
            // never read on an empty list.
            ASSERT_TRUE(back.errors.empty()) << where << ": " << FormatReadableError(back.errors[0]) << "\n" << text;
            ASSERT_TRUE(back.model);
            EXPECT_EQ(WriteReadable(*back.model, syntax), text) << where;
            // The readable round trip must leave the current-format text of the loaded model
            // unchanged.
            EXPECT_EQ(WriteCurrentFormat(*back.model).text, current.text) << where;
            // The values the engine derives must match as well, not only the fields that are
            // written out.
            ExpectSameDerived(*loaded.model, *back.model, where);
        }
    }
    // At least 21 files must get through all the skips, so the checks above are not passed on an
    // empty set.
    EXPECT_GT(converted, 20);
}

}  // namespace
}  // namespace drovi
