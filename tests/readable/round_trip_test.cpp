// Every input file of the repository that the engine reads: loaded into the
// model, written in the current format, and both files run whole. The
// written file must give the same analysis (plot file byte for byte, report
// outside the lines that name the files or the format) and, read and written
// again, the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "support/temp_dir.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::ReadFile;
using testing::RunDeck;

std::vector<std::string> inputFiles() {
    std::vector<std::string> files;
    for (const char* dir : {"examples", "tests/fuzz/seeds", "tests/soil/criteria/fixtures", "bench"})
        for (const auto& e : fs::directory_iterator(fs::path(DROVI_SOURCE_DIR) / dir))
            if (e.path().extension() == ".inp") files.push_back(fs::relative(e.path(), DROVI_SOURCE_DIR).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The report without the path of the scratch folder the run was made in.
std::vector<std::string> reportBody(const std::string& report) {
    std::vector<std::string> lines;
    for (const auto& l : Lines(report))
        if (l.rfind("Path to file locations:", 0) != 0) lines.push_back(l);
    return lines;
}

// The plot records from the first of Line `from` on; Line 1 (analysis type,
// units, the run-wide embedment request) and the section tables differ
// between an older file of analysis type 1 or 4 and its conversion.
std::string plotFrom(const std::string& plot, int from) {
    std::string out;
    for (const auto& l : Lines(plot)) {
        const auto at = l.find("Line ");
        if (at != std::string::npos && std::atoi(l.c_str() + at + 5) < from) continue;
        out += l + "\n";
    }
    return out;
}

// The first line where two texts differ, for a message of one line.
std::string firstDifference(const std::string& a, const std::string& b) {
    const auto la = Lines(a), lb = Lines(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "(none)", y = i < lb.size() ? lb[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + ":\n  " + x + "\n  " + y;
    }
    return "";
}

std::string name(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, WrittenFileGivesTheSameAnalysis) {
    const std::string path = (fs::path(DROVI_SOURCE_DIR) / GetParam()).string();
    const LoadedModel loaded = LoadModel(path);
    if (!loaded.model) {
        // Refused by the engine's reader: the whole run says the same.
        EXPECT_GE(loaded.status, 100);
        EXPECT_NE(loaded.message.find("Error"), std::string::npos) << loaded.message;
        EXPECT_EQ(RunDeck(ReadFile(path)).status, loaded.status);
        GTEST_SKIP() << "refused by the reader: status " << loaded.status;
    }
    const CurrentFormatText written = WriteCurrentFormat(*loaded.model);
    // The one file whose model the current format cannot carry: a DROVIP5
    // file of section capacities alone gives no section lengths, which every
    // section of the current format has.
    if (GetParam() == "tests/fuzz/seeds/older_drovip5_capacities_only.inp") {
        EXPECT_EQ(written.error,
                  "The current input format cannot carry the sections of a file of section capacities alone, "
                  "which give no section lengths.");
        return;
    }
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(written.lineOrigin.size(), Lines(written.text).size());

    const auto original = RunDeck(ReadFile(path));
    const auto converted = RunDeck(written.text);
    EXPECT_EQ(converted.status, original.status);
    if (loaded.format == InputFormat::Current || loaded.model->options.analysisType == AnalysisType::NonlinearEI) {
        EXPECT_EQ(firstDifference(converted.plot, original.plot), "") << "plot file";
    } else {
        // Analysis types 1 and 4 of the older formats take the pile's EI from
        // its dimension points; the current format gives it as elastic
        // sections, whose tables (Lines 2 to 5) the older run never computes.
        EXPECT_EQ(firstDifference(plotFrom(converted.plot, 6), plotFrom(original.plot, 6)), "") << "plot file";
    }
    if (loaded.format == InputFormat::Current) {
        EXPECT_TRUE(reportBody(converted.report) == reportBody(original.report))
            << "report, " << firstDifference(converted.report, original.report);
        EXPECT_EQ(firstDifference(converted.log, original.log), "") << "run-message file";
    }

    const LoadedModel again = LoadModelFromText(written.text);
    ASSERT_TRUE(again.model) << again.message;
    EXPECT_EQ(WriteCurrentFormat(*again.model).text, written.text);
}

INSTANTIATE_TEST_SUITE_P(InputFiles, RoundTrip, ::testing::ValuesIn(inputFiles()), name);

}  // namespace
}  // namespace drovi
