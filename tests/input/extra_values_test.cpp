// A value record with more values than its reader takes: the rest is ignored,
// as stored files expect, with a warning of its own that names the line, the
// record as read and the values ignored, in all three input formats, written
// when the record is read so that it stands when the run ends in an error.
#include <gtest/gtest.h>

#include <string>

#include "input/record_reader.h"
#include "support/decks.h"
#include "support/older_decks.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::ElasticPipe;
using testing::MakeDeck;
using testing::OlderDeck;
using testing::RunDeck;
using testing::RunOutput;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int lineOf(const std::string& text, const std::string& line) {
    int n = 1;
    for (std::size_t at = 0; at < text.size(); ++n) {
        const auto end = text.find('\n', at);
        if (text.compare(at, end - at, line) == 0) return n;
        at = end + 1;
    }
    return 0;
}

std::string currentDeck(const std::string& bottomStrength, const std::string& loading) {
    return MakeDeck(ElasticPipe("60.0") + "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 600.0 0.01\n" + bottomStrength + "\n" +
                    loading);
}

const std::string kShear = "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n0\n";

struct Case {
    const char* name;
    std::string input;
    std::string record;   // the line that holds the values ignored
    std::string ignored;  // as the warning names them
};

Case currentCase() { return {"current", currentDeck("50.0 2,000 0.005", kShear), "50.0 2,000 0.005", "0.005"}; }

// The older formats read every strength point as a record of its own.
Case earlierCase() {
    OlderDeck d = testing::EarlierDeck();
    d.strengths = "0.0 400.0 0.0 0.02 0.0\n60.0 2,000 0.0 0.01 0.0\n";
    return {"DROVIP5", d.text(), "60.0 2,000 0.0 0.01 0.0", "0.0"};
}

Case oldestCase() {
    OlderDeck d = testing::OldestDeck();
    d.strengths = "0.0 400.0 0.0 0.02\n60.0 2,000 0.0 0.01\n";
    return {"untagged", d.text(), "60.0 2,000 0.0 0.01", "0.01"};
}

TEST(ExtraValues, WarningNamesLineRecordAndValuesInEveryFormat) {
    for (const Case& c : {currentCase(), earlierCase(), oldestCase()}) {
        const RunOutput out = RunDeck(c.input);
        const int line = lineOf(c.input, c.record);
        ASSERT_GT(line, 0) << c.name;
        for (const std::string* file : {&out.report, &out.log}) {
            EXPECT_TRUE(contains(*file, "Line " + std::to_string(line) + " of the input data file")) << c.name << *file;
            EXPECT_TRUE(contains(*file, "holds more values than are read from it:\n          " + c.record + "\n" +
                                            "Values ignored: " + c.ignored + "\n"))
                << c.name << *file;
        }
        // The summary and the status carry it: alone, its own code.
        EXPECT_TRUE(contains(out.report, "A value record of the input data file held more values")) << c.name;
        EXPECT_EQ(out.status, kWarningExtraValues) << c.name << out.report;
    }
}

// The clay: "2,000" read as c = 2 psf and E50 = 0, with the default
// E50 of the strength used; the report says which.
TEST(ExtraValues, ClayStrengthWithThousandsSeparator) {
    const RunOutput out = RunDeck(currentCase().input);
    EXPECT_TRUE(contains(out.report, "Values ignored: 0.005\n")) << out.report;
    EXPECT_TRUE(contains(out.report,
                         "NOTE:  E50 of zero or less was input for soil layer 1; the default E50 of its shear strength "
                         "is used:\n       E50 = 0.01000 at the top of the layer and 0.02000 at its bottom\n"))
        << out.report;
}

// A strength typed "1,200.0" reads as c = 1 psf and E50 = 200: the pile
// passes the deflection limit, and the warning still names the line.
TEST(ExtraValues, WarningStandsWhenTheRunEndsInAnError) {
    const std::string input = currentDeck("50.0 1,200.0 0.01", "LOADING\n1\n1 1 60000.0 0.0 0.0 1\n0\n");
    const RunOutput out = RunDeck(input);
    EXPECT_EQ(out.status, 209) << out.report;
    const std::string named = "Line " + std::to_string(lineOf(input, "50.0 1,200.0 0.01")) + " of the input data file";
    EXPECT_TRUE(contains(out.report, named)) << out.report;
    EXPECT_TRUE(contains(out.log, named)) << out.log;
    EXPECT_TRUE(contains(out.report, "Values ignored: 0.01\n"));
    EXPECT_TRUE(contains(out.report, "Summary of Warning Messages"));
}

// A record of the older formats continues over lines while values are due;
// what its last line holds beyond them is ignored. Its lines are all shown.
TEST(ExtraValues, RecordOverTwoLinesNamesBoth) {
    OlderDeck d = testing::OldestDeck();
    d.strengths = "0.0 400.0\n0.0 0.02\n60.0 1200.0 0.0 0.01 7 8\n";
    const RunOutput out = RunDeck(d.text());
    const int first = lineOf(d.text(), "0.0 400.0");
    EXPECT_TRUE(contains(out.report, "Line " + std::to_string(first + 2) + " of the input data file")) << out.report;
    EXPECT_TRUE(contains(out.report, "Values ignored: 7 8\n")) << out.report;
    // A record that ends where its line ends ignores nothing.
    EXPECT_FALSE(contains(out.report, "The record on lines")) << out.report;
    d.strengths = "0.0 400.0\n0.0 0.02 9\n60.0 1200.0 0.0 0.01\n";
    const RunOutput split = RunDeck(d.text());
    EXPECT_TRUE(contains(split.report, "The record on lines " + std::to_string(first) + " to " +
                                           std::to_string(first + 1) +
                                           " of the input data file, in the shear strengths"))
        << split.report;
    EXPECT_TRUE(contains(split.report, "          0.0 400.0\n          0.0 0.02 9\nValues ignored: 9\n"))
        << split.report;
}

// A clean file warns of nothing; nulls and what follows "/" are no values.
TEST(ExtraValues, NullsAndSlashAreNotValues) {
    const RunOutput clean = RunDeck(currentDeck("50.0 1200.0 0.01", kShear));
    EXPECT_EQ(clean.status, 0) << clean.report;
    const RunOutput nulls = RunDeck(currentDeck("50.0 1200.0 0.01,, / 7 8", kShear));
    EXPECT_EQ(nulls.status, 0) << nulls.report;
    EXPECT_FALSE(contains(nulls.report, "Values ignored"));
}

// With a warning of another kind the run returns the code of several.
TEST(ExtraValues, WithAnotherWarningTheStatusIsSeveral) {
    // 2000 psf is above the soft-clay limit of 1250 psf: warning -3041.
    const RunOutput out = RunDeck(currentDeck("50.0 2000.0 0.005 1", kShear));
    EXPECT_EQ(out.status, -300) << out.report;
    EXPECT_TRUE(contains(out.report, "Values ignored: 1\n"));
}

}  // namespace
}  // namespace drovi
