// The plot-file reader: a small file with every record, and damaged copies of
// it, each rejected with the number of the line at fault.
#include "cli/plot_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace drovi::host {
namespace {

// Records laid out as the engine writes them: integers in 5 columns, reals
// as ES15.7, the label at its column.
std::string I(int v) {
    // Writes an integer right-aligned in five columns, as the records' integer fields are.
    char b[16];
    std::snprintf(b, sizeof b, "%5d", v);
    return b;
}
// Writes a real as 15 characters, so field k of a record occupies columns 15*k to 15*k+14,
// counting from zero.
std::string E(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%15.7E", v);
    return b;
}
std::string at(std::string fields, std::size_t column, const std::string& label) {
    fields.resize(column - 1, ' ');
    return fields + label + "\n";
}

struct Fixture {
    std::vector<std::string> lines;
    std::string text() const {
        std::string t;
        for (const auto& l : lines) t += l;
        return t;
    }
    // The 1-based number of the first line whose label contains `what`.
    int lineOf(const std::string& what) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(what) != std::string::npos) return static_cast<int>(i) + 1;
        return 0;
    }
};

// One section with one thrust of two points, one p-y curve of two points, two
// load cases of three nodes (the second with a pile-length study of two
// lengths), the summary and the ten stiffness records.
Fixture goodFile() {
    Fixture f;
    auto& L = f.lines;
    // ICOM 3 and IUNITS 1 are what ReadsEveryRecord expects back as the analysis type and
    // Units::USCS.
    L.push_back(at(I(3) + I(1) + I(0) + I(1), 81, "Line 1 : ICOM, IUNITS, KYL, KXX"));
    L.push_back(at(I(1), 81, "Line 2 : Total number of sections"));
    L.push_back(at(I(1), 81, "Line 3 : Total number of axial thrusts"));
    // The section index and thrust index are left as ten blank columns. Only the point count,
    // thrust and capacity are written.
    L.push_back(at(I(2) + std::string(10, ' ') + E(5000.0) + E(3.2e7), 81,
                   "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap."));
    for (int k = 1; k <= 2; ++k)
        L.push_back(at(E(1.0e4 * k) + E(2.0e7) + E(5.0e-4 * k), 81,
                       "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=" + std::to_string(k)));
    L.push_back(at(I(1), 81, "Line 6 : number of output p-y curves"));
    L.push_back(at(E(48.0) + I(2), 81, "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1"));
    L.push_back(at(E(0.0) + E(0.0), 81, "Line 8( 1): y, p, for soft clay"));
    L.push_back(at(E(0.5) + E(120.0), 81, "Line 8( 2): y, p, for soft clay"));
    L.push_back(at(I(2) + I(3) + I(1), 81, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"));
    for (int c = 1; c <= 2; ++c) {
        for (int k = 1; k <= 3; ++k) {
            char label[64];
            std::snprintf(label, sizeof label, "Line 10(%3d): nodal depth, y, M, V, p, EI", k);
            L.push_back(
                at(E(100.0 * (k - 1)) + E(0.1 * c / k) + E(-1000.0 * c * k) + E(500.0 * c) + E(-10.0 * k) + E(7.39e10),
                   92, label));
        }
        L.push_back(at(I(c == 2 ? 2 : 0), 81,
                       "Line 11: Num. points on Ytop vs. Length curve for load case " + std::to_string(c)));
    }
    L.push_back(at(E(200.0) + E(0.3) + E(-4000.0) + E(1000.0), 81, "Line 12: pile length, Ytop, Mmax, Vmax"));
    L.push_back(at(E(190.0) + E(0.35) + E(-4100.0) + E(1000.0), 81, "Line 12: pile length, Ytop, Mmax, Vmax"));
    for (int c = 1; c <= 2; ++c)
        L.push_back(at(E(500.0 * c) + E(0.1 * c) + E(-3000.0 * c) + E(500.0 * c) + E(-1.0e-3 * c), 81,
                       "Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)"));
    for (int i = 1; i <= 10; ++i) {
        std::string r;
        // Field j of stiffness record i is i*(j+1), so the eighth field of record 10 is 80. This
        // is the rotation ReadsEveryRecord checks.
        for (int j = 0; j < 8; ++j) r += E(i * (j + 1.0));
        // Eight reals fill 120 columns, so this label follows two spaces instead of a fixed
        // column.
        L.push_back(r + "  Line 14: V, M, K22, K23, K32, K33, ytop, theta\n");
    }
    return f;
}

PlotFile parse(const std::string& text) {
    std::istringstream in(text);
    return ParsePlotFile(in);
}

TEST(PlotFile, ReadsEveryRecord) {
    const PlotFile p = parse(goodFile().text());
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.analysisType, 3);
    EXPECT_EQ(p.units, Units::USCS);
    ASSERT_EQ(p.sectionCurves.size(), 1u);
    const auto& s = p.sectionCurves[0];
    EXPECT_EQ(s.section, 1);
    EXPECT_EQ(s.kind, "Moment");
    EXPECT_DOUBLE_EQ(s.thrust, 5000.0);
    EXPECT_DOUBLE_EQ(s.capacity, 3.2e7);
    EXPECT_EQ(s.moment, (std::vector<double>{1.0e4, 2.0e4}));
    ASSERT_EQ(p.pyCurves.size(), 1u);
    EXPECT_EQ(p.pyCurves[0].soil, "soft clay");
    EXPECT_EQ(p.pyCurves[0].p, (std::vector<double>{0.0, 120.0}));
    ASSERT_EQ(p.loadCases.size(), 2u);
    EXPECT_EQ(p.loadCases[1].nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(p.loadCases[1].nodes[2].moment, -6000.0);
    EXPECT_FALSE(p.loadCases[0].lengthStudyRun);
    ASSERT_EQ(p.loadCases[1].lengthStudy.size(), 2u);
    EXPECT_DOUBLE_EQ(p.loadCases[1].lengthStudy[1].length, 190.0);
    ASSERT_EQ(p.summary.size(), 2u);
    EXPECT_DOUBLE_EQ(p.summary[1].rotation, -2.0e-3);
    ASSERT_EQ(p.stiffness.size(), 10u);
    EXPECT_DOUBLE_EQ(p.stiffness[9].rotation, 80.0);
}

TEST(PlotFile, AcceptsWhatTheEngineMayWrite) {
    Fixture f = goodFile();
    // Line ends of another system, the exponent form without the letter and
    // values that are not numbers.
    std::string text;
    // Built from the undamaged lines before the replacements below, so the CRLF copy tests the
    // line ends alone.
    for (auto& l : f.lines) text += l.substr(0, l.size() - 1) + "\r\n";
    // The first match is node 2 of load case 1, hence loadCases[0].nodes[1] below.
    const int line = f.lineOf("Line 10(  2)") - 1;
    // Columns 15, 30 and 45 start the second, third and fourth reals: deflection, moment and
    // shear.
    f.lines[line].replace(15, 15, "  1.0000000+100");
    f.lines[line].replace(30, 15, "            NaN");
    f.lines[line].replace(45, 15, "      -Infinity");
    const PlotFile crlf = parse(text);
    EXPECT_EQ(crlf.loadCases.size(), 2u);
    const PlotFile odd = parse(f.text());
    const auto& n = odd.loadCases[0].nodes[1];
    EXPECT_DOUBLE_EQ(n.deflection, 1e100);
    EXPECT_TRUE(std::isnan(n.moment));
    EXPECT_TRUE(std::isinf(n.shear) && n.shear < 0);
}

// The expected value comes from strtod on the same digits with the letter restored. Under that
// rule an exponent of +999 gives infinity and -999 gives zero.
TEST(PlotFile, ReadsEveryNumberAsTheCLibraryDoes) {
    // Field as written, the same number in the C library's form: rounding,
    // a leading '+', and exponents beyond the range of a double.
    const char* const cases[][2] = {
        {" 1.2345678E-01", "1.2345678E-01"},
        {"-9.8765432E+05", "-9.8765432E+05"},
        {"+3.3333333E-01", "+3.3333333E-01"},
        {"  1.0000000+999", "1.0000000E+999"},
        {" -1.0000000+999", "-1.0000000E+999"},
        {"  1.0000000-999", "1.0000000E-999"},
        {"  4.9406565-324", "4.9406565E-324"},
        {"  2.2250739-308", "2.2250739E-308"},
        {" 0.1", "0.1"},
        {"   7.", "7."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Fixture f = goodFile();
        const int line = f.lineOf("Line 10(  2)") - 1;
        // Right-aligns the case in the 15-column deflection field, padding it with leading spaces.
        f.lines[line].replace(15, 15, std::string(15 - std::strlen(c[0]), ' ') + c[0]);
        const double read = parse(f.text()).loadCases[0].nodes[1].deflection;
        const double expected = std::strtod(c[1], nullptr);
        // Comparing bytes makes a difference in the last bit, or in the sign of a zero, count as a
        // failure.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " against " << expected;
    }
}

TEST(PlotFile, AFileThatStopsAtARecordBoundaryIsIncomplete) {
    // A run that ended with an error in load case 2 leaves load case 1 alone.
    Fixture f = goodFile();
    f.lines.resize(f.lineOf("Line 11: Num. points on Ytop vs. Length curve for load case 1"));
    const PlotFile p = parse(f.text());
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(p.loadCases.size(), 1u);
    EXPECT_TRUE(p.summary.empty());
}

// Lines of the good file: 1-3 head, 4-6 section table, 7 Line 6, 8-10 p-y
// curve, 11 Line 9, 12-15 load case 1, 16-21 load case 2 with its study,
// 22-23 summary, 24-33 stiffness.
struct Damage {
    const char* what;
    void (*apply)(Fixture&);
    // 0 for faults of the whole file, such as an empty one, where no line can be named.
    int line;  // expected in the message
    const char* message;
};

const Damage kDamages[] = {
    {"empty file", [](Fixture& f) { f.lines.clear(); }, 0, "the file is empty"},
    {"a number garbled", [](Fixture& f) { f.lines[12].replace(30, 15, "    1.2.3E+00  "); }, 13,
     "the 3rd number \"1.2.3E+00\" is not a number"},
    {"a line without label", [](Fixture& f) { f.lines[6] = "    1\n"; }, 7, "no record label"},
    {"an unknown record", [](Fixture& f) { f.lines[6].replace(80, 6, "Line 16"); }, 7, "no such record"},
    {"the head record missing", [](Fixture& f) { f.lines.erase(f.lines.begin()); }, 1, "must begin with Line 1"},
    {"cut inside the nodes", [](Fixture& f) { f.lines.resize(13); }, 13,
     "the file ends after line 13: 1 more Line 10 records"},
    {"a moment-curvature point missing", [](Fixture& f) { f.lines.erase(f.lines.begin() + 5); }, 6,
     "1 more Line 5 records were announced"},
    {"a node skipped", [](Fixture& f) { f.lines.erase(f.lines.begin() + 12); }, 13, "node 3 where node 2 belongs"},
    {"unit systems that differ", [](Fixture& f) { f.lines[10].replace(10, 5, "    2"); }, 11,
     "unit system 2 differs from the 1 of Line 1"},
    {"the summary after one of two load cases",
     [](Fixture& f) { f.lines.erase(f.lines.begin() + 15, f.lines.begin() + 21); }, 16,
     "the summary begins after 1 of the 2 load cases"},
    {"stiffness records cut short", [](Fixture& f) { f.lines.resize(26); }, 26, "only 3 of the ten stiffness records"},
    {"a record cut into its numbers", [](Fixture& f) { f.lines[21].erase(40, 40); }, 22, "too short for its numbers"},
    {"text between numbers and label", [](Fixture& f) { f.lines[1].replace(20, 3, "abc"); }, 2,
     "unexpected text between the numbers and the label"},
    {"a load case without its Line 11", [](Fixture& f) { f.lines.erase(f.lines.begin() + 14); }, 15,
     "Line 11 must follow the last node of a load case"},
    {"a summary record missing", [](Fixture& f) { f.lines.resize(22); }, 22, "the summary holds 1 of 2 load cases"},
    {"a p-y point out of order", [](Fixture& f) { f.lines[9].replace(88, 1, "3"); }, 10,
     "point 3 where point 2 belongs"},
};

TEST(PlotFile, RejectsDamageNamingTheLine) {
    // These guard the hard-coded indices. If goodFile changed its layout, damages aimed at
    // lines[21] and lines[9] would otherwise hit other records.
    ASSERT_NE(goodFile().lines[21].find("Line 13:"), std::string::npos);
    ASSERT_NE(goodFile().lines[9].find("Line 8( 2)"), std::string::npos);
    for (const auto& d : kDamages) {
        Fixture f = goodFile();
        d.apply(f);
        try {
            parse(f.text());
            ADD_FAILURE() << d.what << ": accepted";
        } catch (const PlotFileError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.line(), d.line) << d.what << ": " << what;
            EXPECT_NE(what.find(d.message), std::string::npos) << d.what << ": " << what;
            // When a line is named, the message text must carry it too, not only
            // PlotFileError::line().
            if (d.line > 0) {
                EXPECT_NE(what.find("line " + std::to_string(d.line)), std::string::npos) << what;
            }
        }
    }
}

TEST(PlotFile, NamesAFileThatCannotBeRead) {
    try {
        ReadPlotFile("/nonexistent/pile.plt");
        ADD_FAILURE() << "accepted";
    } catch (const PlotFileError& e) {
        EXPECT_EQ(e.line(), 0);
    }
}

}  // namespace
}  // namespace drovi::host
