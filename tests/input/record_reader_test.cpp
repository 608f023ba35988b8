/*
 * Exercises the free-format number parsers and RecordReader, which reads typed values from the
 * run's input and writes problems to the run's report. values() fills a list of ValueItems from
 * one record that may run over several lines, and it honours nulls, repeats, quotes and a slash.
 * The next call always starts on a fresh line. On failure the reader sets the run's status, and
 * the report names the line, the section set with setSection and the item's own description.
 */
#include "input/record_reader.h"

#include <gtest/gtest.h>

#include "base/environment.h"
#include "model/run.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

// Reals accept a sign, a point at either end and an E or d exponent. They refuse trailing text, an
// empty or lone-point string, a bare exponent, nan, inf and overflow. Integers refuse a point, an
// exponent and values past the int range.
TEST(ParseNumbers, FreeFormatSyntax) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case reals[] = {
        {"12", true, 12.0},     {"-1.5", true, -1.5},   {"+.5", true, 0.5},    {"5.", true, 5.0},
        {"1.0E-5", true, 1e-5}, {"2.5d3", true, 2500.}, {"1e+2", true, 100.0}, {"abc", false, 0},
        {"1.5x", false, 0},     {"", false, 0},         {".", false, 0},       {"1e", false, 0},
        {"nan", false, 0},      {"inf", false, 0},      {"1e999", false, 0},   {"--1", false, 0},
    };
    for (const auto& c : reals) {
        double v = 0.0;
        EXPECT_EQ(ParseReal(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    const std::pair<const char*, bool> ints[] = {{"40", true},   {"-3", true}, {"+7", true},   {"40.0", false},
                                                 {"4e1", false}, {"x", false}, {"+-1", false}, {"99999999999", false}};
    for (const auto& [text, ok] : ints) {
        int v = 0;
        EXPECT_EQ(ParseInteger(text, v), ok) << text;
    }
}

// Members are built in declaration order, and each needs the one above it: env uses dir's path,
// run uses env, and the reader uses run.
class ValueRecordTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    FixedEnvironment env{dir.path().string(), LocalTime{}};
    drovi::Run run{env};
    RecordReader in{run};
    void SetUp() override { run.report.open(dir.file("report")); }
};

TEST_F(ValueRecordTest, ContinuesOnNextLineAndIgnoresTheRest) {
    run.input.assign("1, 2.5\n3 extra words\n7\n");
    int a = 0, c = 0;
    double b = 0.0;
    ASSERT_TRUE(in.values({ValueItem::Int(a, "a"), ValueItem::Real(b, "b"), ValueItem::Int(c, "c")}));
    EXPECT_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_EQ(c, 3);
    ASSERT_TRUE(in.values({ValueItem::Int(a, "a")}));  // a new record, not "extra"
    EXPECT_EQ(a, 7);
    EXPECT_EQ(run.warnings.count[-kWarningExtraValues], 1);
    run.report.close();
    const std::string report = dir.read("report");
    EXPECT_NE(report.find("The record on lines 1 to 2 of the input data file holds more values than are read from "
                          "it:\n          1, 2.5\n          3 extra words\nValues ignored: extra words\n"),
              std::string::npos)
        << report;
}

// Two commas give a null that leaves b as it was, and "/" ends the record early. "3*2.5" fills
// three items with 2.5, summing to 7.5. A quoted text keeps its inner blank and is cut to the
// width of 5.
TEST_F(ValueRecordTest, NullsSlashRepeatsAndQuotes) {
    run.input.assign("5,,6\n1 / 9\n3*2.5\n'two words', x\n");
    int a = -1, b = -1, c = -1;
    ASSERT_TRUE(in.values({ValueItem::Int(a, "a"), ValueItem::Int(b, "b"), ValueItem::Int(c, "c")}));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -1);  // null value leaves it
    EXPECT_EQ(c, 6);
    a = b = -1;
    ASSERT_TRUE(in.values({ValueItem::Int(a, "a"), ValueItem::Int(b, "b")}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);  // "/" ends the list
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(in.values({ValueItem::Real(x, "x"), ValueItem::Real(y, "y"), ValueItem::Real(z, "z")}));
    EXPECT_DOUBLE_EQ(x + y + z, 7.5);
    std::string s;
    ASSERT_TRUE(in.values({ValueItem::Text(s, 5, "text")}));
    EXPECT_EQ(s, "two w");
}

// The second record holds letters where a real is due, so the read fails. The report gives the
// line number, the section name, the item's description and the text found.
TEST_F(ValueRecordTest, LetterWhereNumberIsDueNamesLineAndValue) {
    run.input.assign("10\nabc\n");
    in.setSection("SECTIONS");
    int n = 0;
    ASSERT_TRUE(in.values({ValueItem::Int(n, "n")}));
    double length = 0.0;
    EXPECT_FALSE(in.values({ValueItem::Real(length, "section length")}));
    EXPECT_EQ(run.status.value(), 132);
    run.report.close();
    const std::string report = dir.read("report");
    EXPECT_NE(report.find("Line 2 of the input data file, in section SECTIONS"), std::string::npos) << report;
    EXPECT_NE(report.find("the section length (a number), but \"abc\" was found"), std::string::npos) << report;
}

// The input ends after two of the three values. The status is 133, and the report names the
// missing item by its description.
TEST_F(ValueRecordTest, EndOfFileIsAnInputError) {
    run.input.assign("1 2\n");
    int a = 0, b = 0, c = 0;
    EXPECT_FALSE(in.values({ValueItem::Int(a, "a"), ValueItem::Int(b, "b"), ValueItem::Int(c, "count of things")}));
    EXPECT_EQ(run.status.value(), 133);
    run.report.close();
    EXPECT_NE(dir.read("report").find("where count of things (a whole number) was expected"), std::string::npos);
}

// A 300-character line comes back as its first 256 characters.
TEST_F(ValueRecordTest, TextRecordsAreCutAt256) {
    run.input.assign(std::string(300, 'x') + "\n");
    std::string line;
    ASSERT_TRUE(in.text(line, "a title"));
    EXPECT_EQ(line.size(), 256u);
}

}  // namespace
}  // namespace drovi
