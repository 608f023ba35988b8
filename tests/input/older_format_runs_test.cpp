// Whole runs of files of the older formats: one problem written in the
// three layouts gives one answer; the older lists taken by depth give the
// answers of the same soil written otherwise; the bundled examples run to
// their normal end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/decks.h"
#include "support/older_decks.h"
#include "support/run_judge.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::EarlierDeck;
using testing::Lines;
using testing::MakeDeck;
using testing::OlderDeck;
using testing::OldestDeck;
using testing::RunDeck;
using testing::RunOutput;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The plot records of the load cases (Line 6 on), which do not depend on
// the analysis type.
std::string loadCaseRecords(const std::string& plot) {
    std::string kept;
    for (const auto& line : Lines(plot)) {
        const auto at = line.find("Line ");
        const int n = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 5);
        if (n >= 6) kept += line + "\n";
    }
    return kept;
}

// The lines of two reports that differ, "<line number>: a | b", but for the
// scratch folder each run has.
std::vector<std::string> differences(const std::string& a, const std::string& b) {
    const auto la = Lines(a), lb = Lines(b);
    std::vector<std::string> d;
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
        if (x != y && x.rfind("Path to file locations:", 0) != 0)
            d.push_back(std::to_string(i + 1) + ": " + x + " | " + y);
    }
    return d;
}

// The numbers of the plot records of the load-case summary (Line 13) alike
// to 1E-9 of their size: a list with one more point on a straight line
// rounds otherwise in the last digits.
void sameSummaries(const std::string& a, const std::string& b) {
    const auto la = Lines(a), lb = Lines(b);
    std::vector<std::string> ra, rb;
    for (const auto& l : la)
        if (l.find("Line 13:") != std::string::npos) ra.push_back(l);
    for (const auto& l : lb)
        if (l.find("Line 13:") != std::string::npos) rb.push_back(l);
    ASSERT_EQ(ra.size(), rb.size());
    ASSERT_FALSE(ra.empty());
    for (std::size_t i = 0; i < ra.size(); ++i) {
        std::istringstream x(ra[i]), y(rb[i]);
        for (int f = 0; f < 5; ++f) {
            double u = 0.0, v = 0.0;
            x >> u;
            y >> v;
            EXPECT_NEAR(u, v, 1e-9 * std::max(std::fabs(u), 1.0)) << ra[i] << "\n" << rb[i];
        }
    }
}

RunOutput answered(const std::string& deck) {
    RunOutput out = RunDeck(deck);
    EXPECT_EQ(testing::JudgeRun(out.status, out.report, out.plot, out.log), "") << out.report;
    EXPECT_LE(out.status, 0) << out.report;  // an answer, maybe with warnings
    return out;
}

// Two reports of the same run differ in the one line that tells the
// thrusts' origin: the older formats list them.
void onlyTheThrustLineDiffers(const std::string& current, const std::string& older) {
    const auto d = differences(current, older);
    ASSERT_EQ(d.size(), 1u) << (d.empty() ? "" : d[0]);
    EXPECT_TRUE(contains(d[0],
                         "Axial thrust force values were determined from pile-head loading conditions | "
                         "Axial thrust force values were determined from input values"))
        << d[0];
}

// The problem of the three layouts in the current format; `study` is the last field of
// every LOADING record (not 1: the embedment-length study of that case).
std::string currentThreeLayoutsDeck(const char* study) {
    const std::string s = study;
    return MakeDeck(testing::ElasticPipe("60.0") +
                        "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n"
                        "LOADING\n3\n1 1 10000.0 0.0 0.0 " +
                        s + "\n2 1 20000.0 1000000.0 50000.0 " + s + "\n3 2 20000.0 0.0 0.0 " + s +
                        "\n2\n1 0.0 10.0\n2 10.0 0.0\n",
                    {{14, "PrintIncrement 2"}}, "Elastic pile in soft clay, three layouts");
}

// The report from the section analysis on, which follows the echo, but for
// the line that tells where the thrusts come from (the older formats list
// them).
std::string afterEcho(const std::string& report) {
    const auto at = report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    if (at == std::string::npos) return {};
    std::string kept;
    for (const auto& line : Lines(report.substr(at)))
        if (line.rfind("Axial thrust force values were determined from", 0) != 0) kept += line + "\n";
    return kept;
}

// An elastic pile as a dimension profile of its stiffness, soft clay, three
// load cases and a distributed load: current format, "DROVIP5" (analysis
// type 3 with one elastic section, and type 1), untagged (type 1).
TEST(OlderFormatRuns, ThreeLayoutsOneAnswer) {
    const std::string current = currentThreeLayoutsDeck("1");
    OlderDeck typeOne = EarlierDeck();
    typeOne.run = "1 1 0 0 0\n";
    const RunOutput a = answered(current), b = answered(EarlierDeck().text()), c = answered(typeOne.text()),
                    d = answered(OldestDeck().text());
    EXPECT_EQ(a.plot, b.plot);
    onlyTheThrustLineDiffers(a.report, b.report);
    EXPECT_EQ(c.plot, d.plot);
    EXPECT_TRUE(differences(c.report, d.report).empty());
    // Analysis types 3 and 1 differ in the section analysis and the nodal
    // table, not in the response.
    EXPECT_NE(b.plot, c.plot);
    EXPECT_EQ(loadCaseRecords(b.plot), loadCaseRecords(c.plot));
    EXPECT_GT(Lines(loadCaseRecords(c.plot)).size(), 300u);
}

// In SI, with soil movements: the current format holds them in metres as
// read, the older ones in millimetres until the conversion.
TEST(OlderFormatRuns, ThreeLayoutsOneAnswerInSiWithSoilMovements) {
    const std::string current = MakeDeck(
        "SECTIONS\n1\n1\n11\n18.0\n2\n200000000.0\n610.0\n610.0\n23800.0\n23800.0\n1.06E9\n1.06E9\n"
        "SOIL LAYERS\n1\n1 0.0 20.0\n8.0 20.0 0.02\n8.0 60.0 0.01\n"
        "LOADING\n2\n1 1 50.0 0.0 0.0 1\n2 1 100.0 50.0 200.0 1\n2\n1 0.0 5.0\n2 5.0 0.0\n"
        "SOIL MOVEMENTS\n3\n1 0.0 25.0\n2 4.0 10.0\n3 8.0 0.0\n",
        {{1, "Units SI"}, {5, "UseSoilMovement YES"}, {10, "MaxDeflection 0.25"}, {11, "Tolerance 2.54E-7"}},
        "SI pile with soil movements");
    OlderDeck earlier = EarlierDeck();
    earlier.title = "SI pile with soil movements\n";
    earlier.run = "2 3 0 0 1\n";
    earlier.pile = "100 2 0.0 18.0 0.0\n";
    earlier.points = "0.0 0.61 1.06E-3 0.0238 200000000.0\n18.0 0.61 1.06E-3 0.0238 200000000.0\n";
    earlier.layers = "1 0.0 20.0 0.0 0.0\n";
    earlier.weights = "0.0 8.0\n20.0 8.0\n";
    earlier.strengths = "0.0 20.0 0.0 0.02 0.0\n20.0 60.0 0.0 0.01 0.0\n";
    earlier.distributed = "2 1 0.0\n0.0 5.0\n5.0 0.0\n";
    earlier.loads = "2\n1 50.0 0.0 0.0\n1 100.0 50.0 200.0\n";
    earlier.output = "5 1 0\n";
    earlier.control = "500 2.54E-7 0.25\n";
    earlier.movements = "3\n0.0 25.0\n4.0 10.0\n8.0 0.0\n";
    earlier.sections = "1\n2\n0.0\n200.0\n12\n0 0 0 0\n0 0 0 0 0\n0 0 0 0\n0 0 0\n";
    OlderDeck oldest = earlier;
    oldest.untagged = true;
    oldest.run = "2 1 0 0 1\n";
    oldest.layers = "1 0.0 20.0 0.0\n";
    oldest.strengths = "0.0 20.0 0.0 0.02\n20.0 60.0 0.0 0.01\n";
    oldest.movements = "3\n0.0 25.0 4.0 10.0 8.0 0.0\n";
    const RunOutput a = answered(current), b = answered(earlier.text()), d = answered(oldest.text());
    EXPECT_EQ(a.plot, b.plot);
    onlyTheThrustLineDiffers(a.report, b.report);
    EXPECT_EQ(loadCaseRecords(a.plot), loadCaseRecords(d.plot));
    EXPECT_TRUE(contains(d.report, "  2        4.00000       10.00000"));  // the echo in millimetres
}

std::vector<std::string> olderExamples() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(DROVI_EXAMPLES_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        if (entry.path().extension() == ".inp" && s.str().rfind("DROVIP6", 0) != 0) files.push_back(s.str());
    }
    return files;
}

TEST(OlderFormatRuns, BundledExamplesRunToTheirNormalEnd) {
    const auto files = olderExamples();
    ASSERT_GE(files.size(), 2u);
    bool earlier = false, untagged = false;
    for (const auto& f : files) {
        const RunOutput out = answered(f);
        EXPECT_TRUE(contains(out.report, "The analysis ended normally."));
        (f.rfind("DROVIP5", 0) == 0 ? earlier : untagged) = true;
    }
    EXPECT_TRUE(earlier && untagged);
}

// 80 layers, twice what the current format holds, over one free pair of
// strength points: every layer is echoed and the lowest one reaches the tip.
TEST(OlderFormatRuns, EightyLayers) {
    OlderDeck d = OldestDeck();
    d.counts = "80 2 2 0 0\n";
    d.layers.clear();
    for (int b = 1; b <= 80; ++b) {
        std::ostringstream l;
        l << "1 " << 0.75 * (b - 1) << " " << 0.75 * b << " 0\n";
        d.layers += l.str();
    }
    const RunOutput out = answered(d.text());
    EXPECT_TRUE(contains(out.report, "The soil profile is modelled using 80 layers"));
    EXPECT_TRUE(contains(out.report, "Layer 80 is soft clay, p-y criteria by Matlock, 1970"));
    EXPECT_TRUE(contains(out.report, "(Depth of lowest layer extends    0.00 ft below pile tip)"));
    EXPECT_TRUE(contains(out.report, "\n   80  Soft Clay    "));
}

// Analysis type 4 computes the response with the constant EI of the pile
// dimensions, like type 1, and prints the nodal table of types 3 to 5.
TEST(OlderFormatRuns, TypeFourKeepsTheConstantEI) {
    OlderDeck one = OldestDeck(), four = OldestDeck();
    four.run = "1 4 0 0 0\n";
    const RunOutput a = answered(one.text()), b = answered(four.text());
    EXPECT_EQ(loadCaseRecords(a.plot), loadCaseRecords(b.plot));
    EXPECT_TRUE(contains(b.report, "Note:  The input data gives no pile sections: no nominal moment capacity"));
    EXPECT_TRUE(contains(b.report, "  7.393E+10"));
    EXPECT_FALSE(contains(a.report, "  7.393E+10"));
}

// One user-input p-y layer with a free list of three curves by depth gives
// the answer of two layers with the curves at their tops and bottoms.
TEST(OlderFormatRuns, UserCurvesTakenByDepth) {
    const std::string top = "0 3\n0 0\n0.5 100\n2 200\n", middle = "0 3\n0 0\n0.5 300\n2 600\n",
                      bottom = "0 3\n0 0\n0.5 500\n2 1000\n";
    const std::string current =
        MakeDeck(testing::ElasticPipe("60.0") + "SOIL LAYERS\n2\n14 0.0 30.0\n" + top + middle + "14 30.0 60.0\n" +
                     middle + bottom + "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n0\n",
                 {{14, "PrintIncrement 2"}}, "Elastic pile in soft clay, three layouts");
    OlderDeck d = EarlierDeck();
    d.counts = "1 0 0 3 0\n";
    d.layers = "14 0.0 60.0 0.0 0.0\n";
    d.weights = d.strengths = "";
    d.curves = "0.0 3\n0 0\n0.5 100\n2 200\n30.0 3\n0 0\n0.5 300\n2 600\n60.0 3\n0 0\n0.5 500\n2 1000\n";
    d.distributed = "0 1 0\n";
    d.loads = "2\n1 10000.0 0.0 0.0\n1 20000.0 0.0 0.0\n";
    d.sections = "1\n1\n0.0\n12\n0 0 0 0\n0 0 0 0 0\n0 0 0 0\n0 0 0\n";
    EXPECT_EQ(answered(current).plot, answered(d.text()).plot);
}

// Rock strengths in psi and clay strengths in psf over a free strength list:
// a point inside the rock, on the line between its neighbours, changes
// nothing (taken in pairs with the layers, the rock's bottom point would be
// the clay's and lose its psi), and the answer is that of the current
// format's two layers.
TEST(OlderFormatRuns, RockStrengthsConvertedByDepth) {
    const std::string current =
        MakeDeck(testing::ElasticPipe("60.0") +
                     "SOIL LAYERS\n2\n9 0.0 30.0\n60.0 100.0\n60.0 200.0\n1 30.0 60.0\n50.0 800.0 0.01\n50.0 "
                     "1200.0 0.01\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\n0\n",
                 {}, "Vuggy limestone over clay");
    OlderDeck four = OldestDeck();
    four.untagged = false;
    four.title = "Vuggy limestone over clay\n";
    four.counts = "2 4 4 0 0\n";
    four.layers = "9 0.0 30.0 0 0\n1 30.0 60.0 0 0\n";
    four.weights = "0 60\n30 60\n30 50\n60 50\n";
    four.strengths = "0 100 0 0 0\n30 200 0 0 0\n30 800 0 0.01 0\n60 1200 0 0.01 0\n";
    four.distributed = "0 1 0\n";
    four.loads = "1\n1 20000.0 0.0 0.0\n";
    four.output = "5 1 0\n";
    OlderDeck five = four;
    five.counts = "2 4 5 0 0\n";
    five.strengths = "0 100 0 0 0\n15 150 0 0 0\n30 200 0 0 0\n30 800 0 0.01 0\n60 1200 0 0.01 0\n";
    const RunOutput a = answered(current), b = answered(four.text()), c = answered(five.text());
    sameSummaries(b.plot, c.plot);
    EXPECT_EQ(loadCaseRecords(a.plot), loadCaseRecords(b.plot));
}

// A strength point inside a layer, not on a boundary, is a point of the
// line like any other (the interface rule would find no interface there).
TEST(OlderFormatRuns, StrengthPointInsideALayer) {
    OlderDeck two = OldestDeck(), three = OldestDeck();
    three.counts = "1 2 3 0 0\n";
    three.strengths = "0.0 400.0 0.0 0.02\n30.0 800.0 0.0 0.015\n60.0 1200.0 0.0 0.01\n";
    sameSummaries(answered(two.text()).plot, answered(three.text()).plot);
}

// The older formats' request of the embedment-length study for the whole
// run runs the study after every load case exactly as the current format's
// request of every load case does: the same report blocks and plot Lines 11
// and 12. Plot Line 1 tells the front end of the older request (KYL 1).
TEST(OlderFormatRuns, EmbedmentStudyAsInTheCurrentFormat) {
    OlderDeck earlier = EarlierDeck(), oldest = OldestDeck(), earlierTypeOne = EarlierDeck();
    earlier.run = "1 3 0 1 0\n";
    earlierTypeOne.run = oldest.run = "1 1 0 1 0\n";
    const RunOutput a = answered(currentThreeLayoutsDeck("0")), b = answered(earlier.text()),
                    c = answered(earlierTypeOne.text()), d = answered(oldest.text());
    for (const RunOutput* out : {&a, &b, &c, &d}) {
        EXPECT_FALSE(contains(out->report, "not run")) << out->report;
        for (const char* k : {"1", "2", "3"})
            EXPECT_TRUE(contains(out->log, std::string("Computing top deflection vs. pile embedment length for "
                                                       "load case ") +
                                               k + "."))
                << out->log;
    }
    // The study's plot records: 3 load cases of Line 11, each with its points.
    std::string lines11;
    for (const auto& line : Lines(a.plot))
        if (contains(line, "Line 11:")) lines11 += line.substr(0, 5) + ";";
    EXPECT_EQ(lines11.size(), 18u) << lines11;
    EXPECT_EQ(lines11.find("    0;"), std::string::npos) << lines11;  // every case gives points
    auto plotWithout1 = [](const std::string& plot) { return plot.substr(plot.find('\n')); };
    EXPECT_EQ(plotWithout1(a.plot), plotWithout1(b.plot));
    EXPECT_EQ(Lines(a.plot)[0].substr(0, 20), "    3    1    0    0");
    EXPECT_EQ(Lines(b.plot)[0].substr(0, 20), "    3    1    1    0");
    EXPECT_EQ(afterEcho(a.report), afterEcho(b.report));
    EXPECT_TRUE(contains(afterEcho(b.report), "Pile-head Deflection vs. Pile Length for Load Case 3"));
    EXPECT_TRUE(contains(b.report, "- Analysis includes automatic computation of pile-top deflection vs."));
    // Types 1 in both older layouts: one answer, whose study blocks are those
    // of type 3.
    EXPECT_EQ(c.plot, d.plot);
    EXPECT_TRUE(differences(c.report, d.report).empty());
    EXPECT_EQ(loadCaseRecords(b.plot), loadCaseRecords(c.plot));
    // Without the request nothing of the study runs.
    const RunOutput none = answered(currentThreeLayoutsDeck("1"));
    EXPECT_EQ(loadCaseRecords(none.plot).find("Line 12:"), std::string::npos);
}

// The title is the input's own text, whatever words it holds; the judge of
// whole runs reads the report without it (a finding of the fuzzer).
// Messages that point to the data: the current format names its section,
// the older formats, which have no headings, the input data file.
struct WhereToCorrect {
    const char* name;
    std::string deck;
    int status;
    const char* solution;
};

OlderDeck earlierWith(void (*change)(OlderDeck&)) {
    OlderDeck d = EarlierDeck();
    change(d);
    return d;
}

TEST(OlderFormatRuns, MessagesNameTheInputDataFile) {
    const WhereToCorrect cases[] = {
        {"older, no thrust",
         earlierWith([](OlderDeck& d) { d.sections = "1\n0\n5\n0 0 36000.0 29000000.0\n0 24.0 0 0.5 0\n"; }).text(),
         183,
         "Solution: Give axial thrusts in the input data file (its list of axial thrusts, or the\n"
         "          thrusts of the load cases) that lie within the axial capacities of the section."},
        {"older, modulus 0", earlierWith([](OlderDeck& d) {
                                 d.points = "0.0 24.0 2549.35 36.91 0.0\n60.0 24.0 2549.35 36.91 29000000.0\n";
                             }).text(),
         173, "Solution: Correct the data of this section in the input data file."},
        {"current, modulus 0",
         MakeDeck("SECTIONS\n1\n1\n11\n60.0\n2\n0.0\n24.0\n24.0\n36.91\n36.91\n2549.35\n2549.35\n" +
                  testing::SoftClay("60.0") + "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n0\n"),
         173, "Solution: Correct the data of this section in the SECTIONS section."}};
    for (const auto& c : cases) {
        const RunOutput out = RunDeck(c.deck);
        EXPECT_EQ(out.status, c.status) << c.name << "\n" << out.report;
        EXPECT_TRUE(contains(out.report, c.solution)) << c.name << "\n" << out.report;
    }
}

TEST(OlderFormatRuns, TitleHoldingTheReportsWords) {
    OlderDeck d = EarlierDeck();
    d.title = "NaN pile, Output Summary for Load Case No. 1:\n";
    answered(d.text());
}

}  // namespace
}  // namespace drovi

namespace drovi {
namespace {

// The oldest format runs on fewer increments than the current format allows,
// with a warning that names the count and the range.
TEST(OldestFormatIncrements, FewerThan40AreWarned) {
    struct Case {
        const char* increments;
        int status;
    };
    for (const Case c : {Case{"2", -507}, Case{"39", -507}, Case{"40", 0}}) {
        OlderDeck d = OldestDeck();
        d.pile = std::string(c.increments) + " 2 0.0 60.0 0.0\n";
        const RunOutput out = RunDeck(d.text());
        EXPECT_EQ(out.status, c.status) << c.increments << out.report;
        const std::string text = "The input data file asks for " + std::string(c.increments) +
                                 " pile increments; the current input format allows 40 to 500.";
        EXPECT_EQ(contains(out.report, text), c.status != 0) << out.report;
        EXPECT_EQ(contains(out.log, text), c.status != 0) << out.log;
    }
}

}  // namespace
}  // namespace drovi
