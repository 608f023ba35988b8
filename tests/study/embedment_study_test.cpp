// Pile-head deflection against embedment length: whole runs of an elastic
// pile in an elastic subgrade against the finite beam on an elastic
// foundation (Hetenyi 1946; tests/oracles/beam_on_elastic_foundation.py,
// engine_trials_V: a 24 x 0.5 in pipe, EI = 7.393115e10 lb-in^2, 40 ft long,
// k = 24000 lb/in^2, 10000 lbs at a free head, beta = 0.016878 1/in), a
// nonlinear pile in soft clay, and the report block of every head condition.
#include "study/embedment/embedment_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/cells.h"
#include "study/embedment/embedment_report.h"
#include "support/decks.h"
#include "support/test_run.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::Lines;
using testing::MakeDeck;
using testing::RunDeck;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// engine_trials_V: trial length (in), head deflection (in), largest moment
// (in-lbs) for L = (1 - 0.05 i) 480 in, the factor in single precision.
struct Point {
    double L, y, M;
};
const Point kFiniteBeam[20] = {
    {480.0, 0.014065331384217098, 191011.54024540674},
    {455.9999942779541, 0.014065338056936584, 191011.45552370863},
    {431.9999885559082, 0.01406534268124297, 191011.43579589544},
    {408.0000114440918, 0.014065343540194106, 191011.41638535663},
    {384.0000057220459, 0.014065368362994456, 191010.5869746965},
    {360.0, 0.014065543343831456, 191006.16055412608},
    {335.9999942779541, 0.014066190471905082, 190992.240692874},
    {311.9999885559082, 0.014067829651967657, 190961.5930010874},
    {288.0000114440918, 0.014070804018344929, 190914.7413330519},
    {263.9999771118164, 0.01407435543822215, 190874.48575738684},
    {240.0, 0.014076209523824445, 190874.39475889763},
    {215.9999942779541, 0.014077231238624475, 190825.4224796615},
    {191.9999885559082, 0.014100820167957844, 190111.43003108795},
    {167.9999828338623, 0.01423650911226039, 186955.03457934054},
    {144.0000057220459, 0.014700612899555418, 178338.37002946576},
    {120.0, 0.015888883809328236, 161571.89375446143},
    {95.9999942779541, 0.018449926711072866, 136434.8861839501},
    {71.9999885559082, 0.023621927781669116, 105232.87795792178},
    {47.999982833862305, 0.03486428129135442, 70919.15749463053},
    {24.0000057220459, 0.06946223270048557, 35549.543351182714},
};
constexpr double kBeta = 0.016878387259799028;

struct Record {
    double L, y, M, V;
};

std::vector<Record> line12(const std::string& plot) {
    std::vector<Record> out;
    for (const auto& line : Lines(plot)) {
        if (!has(line, "Line 12:")) continue;
        auto f = [&](int i) { return std::strtod(line.substr(15 * i, 15).c_str(), nullptr); };
        out.push_back({f(0), f(1), f(2), f(3)});
    }
    return out;
}

// The head deflection of the first load case in the summary's Line 13.
std::string line13Deflection(const std::string& plot) {
    const auto at = plot.find("Line 13:");
    return at == std::string::npos ? "" : plot.substr(plot.rfind('\n', at) + 1 + 15, 15);
}

std::string elasticDeck(int increments, const std::string& maxDeflection = "10.0") {
    return MakeDeck(testing::ElasticPipe("40.0") + "SOIL LAYERS\n1\n13 0.0 50.0\n60 1000.0\n60 1000.0\n" +
                        "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n0\n",
                    {{10, "MaxDeflection " + maxDeflection},
                     {11, "Tolerance 1.0E-9"},
                     {12, "Increments " + std::to_string(increments)}});
}

TEST(EmbedmentStudy, TrialLengthsInSinglePrecision) {
    for (int i = 0; i < kEmbedmentTrials; ++i) EXPECT_EQ(EmbedmentLengthFactor(i) * 480.0, kFiniteBeam[i].L) << i;
}

// Flat beyond about 4 / beta, rising for the short piles, each length as
// close to the finite beam as its increments allow; the error falls with
// the increment. The trial at the full length is the load case itself.
TEST(EmbedmentStudy, ElasticPileAgainstTheFiniteBeam) {
    double coarseError[20] = {};  // the error falls as h^2 where it is the discretization's
    for (int n : {100, 500}) {
        SCOPED_TRACE(n);
        const auto out = RunDeck(elasticDeck(n));
        ASSERT_EQ(out.status, 0) << out.report;
        EXPECT_TRUE(has(out.plot, "   20" + std::string(75, ' ') +
                                      "Line 11: Num. points on Ytop vs. pile length curve for load case 1\n"));
        const auto points = line12(out.plot);
        ASSERT_EQ(points.size(), 20u);
        EXPECT_EQ(out.plot.substr(out.plot.find("Line 12:") - 20 - 45, 15), line13Deflection(out.plot));
        for (int i = 0; i < 20; ++i) {
            const Point& exact = kFiniteBeam[i];
            const Record& p = points[static_cast<std::size_t>(i)];
            const double error = std::fabs(p.y / exact.y - 1.0);
            // The discretization's error: (beta h)^2 / 4 in the long piles,
            // 1.5 (h / L)^2 in the nearly rigid short ones; and the rounding
            // of the short piles' systems, whose bending terms (EI / h^4)
            // dwarf their springs.
            const double bh = kBeta * exact.L / n;
            EXPECT_LT(error, 0.3 * bh * bh + 2.0 / (n * n) + 2.5e-5) << i;
            EXPECT_NEAR(p.M, exact.M, (bh * bh + 2.0 / (n * n) + 6e-5) * exact.M) << i;
            EXPECT_NEAR(p.V, 10000.0, 0.1) << i;
            EXPECT_NEAR(p.L, exact.L, 1e-7 * exact.L) << i;
            if (n == 100) coarseError[i] = error;
            if (n == 500 && i <= 12) {
                EXPECT_LT(error, coarseError[i] / 10.0) << i;
            }
            if (i == 0) continue;
            EXPECT_GE(p.y, points[static_cast<std::size_t>(i - 1)].y) << i;
            if (n == 500 && kBeta * exact.L >= 4.0) {
                EXPECT_LT(p.y / points[0].y - 1.0, 1e-3) << i;
            }
        }
        EXPECT_NEAR(points[19].y / points[0].y, 4.94, 0.01);  // nearly rigid: 4 V / (k L)
    }
}

// Soft clay: the trials get shorter until one gives no answer (here the
// deflection limit of 10 in at 10 % of the length); the study reports the
// lengths before it, and the run ends normally.
TEST(EmbedmentStudy, NonlinearPileStopsAtTheFirstLengthWithoutAnswer) {
    std::string input = testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/elastic_pile_in_soft_clay.inp");
    const std::string from = "1 1 10000.0 0.0 0.0 1", to = "1 1 10000.0 0.0 0.0 0";
    input.replace(input.find(from), from.size(), to);
    const auto out = RunDeck(input);
    ASSERT_EQ(out.status, 0) << out.report;
    const auto points = line12(out.plot);
    ASSERT_EQ(points.size(), 18u);
    EXPECT_NEAR(points.back().L, 108.0, 1e-4);
    EXPECT_EQ(out.plot.substr(out.plot.find("Line 12:") - 20 - 45, 15), line13Deflection(out.plot));
    EXPECT_TRUE(has(out.log,
                    "Convergence Criteria Met\n"
                    "Computing top deflection vs. pile embedment length for load case 1.\n"
                    "Analysis Case 1,   Iteration 1,"));
    // The other load cases keep the record of a study that did not run.
    EXPECT_TRUE(has(out.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2\n"));
    EXPECT_TRUE(has(out.report,
                    "  inches        inches        ln-lbs          lbs \n"
                    "-----------  ------------  ------------  ------------\n"
                    "   720.000     0.1906540"));
}

// A length whose head deflection is beyond the limit is skipped and the
// shorter ones still run; with none left the block says so and shows the
// last two solutions.
TEST(EmbedmentStudy, LengthsBeyondTheDeflectionLimitAreSkipped) {
    const auto some = RunDeck(elasticDeck(500, "0.0141"));
    ASSERT_EQ(some.status, 0) << some.report;
    EXPECT_EQ(line12(some.plot).size(), 12u);  // y(216 in) = 0.014077, y(192 in) = 0.014101
    EXPECT_EQ(count(some.log, "Analysis Case 1,   Iteration 1,"), 21u);

    const auto none = RunDeck(elasticDeck(500, "0.014"));
    ASSERT_EQ(none.status, 0) << none.report;
    EXPECT_TRUE(line12(none.plot).empty());
    EXPECT_TRUE(has(none.plot, "    0" + std::string(75, ' ') +
                                   "Line 11: Num. points on Ytop vs. pile length curve for load case 1\n"));
    const auto lines = Lines(none.report);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "Axial Load =              0. lbs") ++at;
    ASSERT_LT(at + 9, lines.size()) << none.report;
    EXPECT_EQ(lines[at + 1], "");
    EXPECT_EQ(lines[at + 2], "");
    EXPECT_EQ(lines[at + 3], "No computations for top deflection vs. pile length were successful for this load case.");
    EXPECT_EQ(lines[at + 4], "");
    EXPECT_EQ(lines[at + 5], "Results of last two iterations:");
    EXPECT_EQ(lines[at + 6], "");
    EXPECT_EQ(lines[at + 7].rfind("Iteration 5,    Y(top) =   6.9", 0), 0u) << lines[at + 7];
    EXPECT_EQ(lines[at + 8].rfind("Iteration 6,    Y(top) =   6.9", 0), 0u) << lines[at + 8];
}

// The loading of the load case at the head of the block, by head
// condition, and a row of the table.
TEST(EmbedmentStudy, ReportBlockOfEveryHeadCondition) {
    struct Case {
        UnitSystem units;
        PileHeadLoad load;
        std::vector<std::string> lines;
    };
    using T = PileHeadType;
    const std::vector<Case> cases = {
        {UnitSystem::USCS,
         {T::ShearAndMoment, 10000.0, 500000.0, 40000.0, true},
         {"Boundary Condition Type 1, Shear and Moment", "", "Shear      =          10000. lbs",
          "Moment     =         500000. in-lbs", "Axial Load =          40000. lbs"}},
        {UnitSystem::USCS,
         {T::ShearAndSlope, 20000.0, -0.0015, 0.0, true},
         {"Boundary Condition Type 2, Shear and Slope", "", "Shear      =          20000. lbs",
          "Slope      =        -0.00150", "Axial Load =              0. lbs"}},
        {UnitSystem::USCS,
         {T::ShearAndRotationalStiffness, 20000.0, 5.0e9, 0.0, true},
         {"Boundary Condition Type 3, Shear and Rotational Restraint", "", "Shear      =          20000. lbs",
          "Rot. Rest. =   5.0000000E+09 in-lbs/Radian", "Axial Load =              0. lbs"}},
        {UnitSystem::SI,
         {T::DeflectionAndMoment, 0.0125, 300.0, 150.0, true},
         {"Boundary Condition Type 4, Deflection and Moment", "", "Deflection =         0.01250 m",
          "Moment     =            300. m-kN", "Axial Load =            150. kN"}},
        {UnitSystem::SI,
         {T::DeflectionAndSlope, 0.0125, 0.0, 150.0, true},
         {"Boundary Condition Type 5, Deflection and Slope", "", "Deflection =         0.01250 m",
          "Slope      =         0.00000", "Axial Load =            150. kN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        testing::TestRun t(c.units);
        t.model().loadCount = 3;
        t.model().loads[3] = c.load;
        EmbedmentResults res;
        res.count = 1;
        res.points[1] = {720.0, 0.1906540, 0.0, 671939.0, 10000.0};
        WriteEmbedmentStudy(t.run, 3, res);
        const auto lines = Lines(t.report());
        std::vector<std::string> expected = {"",
                                             "",
                                             std::string(80, '-'),
                                             "            Pile-head Deflection vs. Pile Length for Load Case 3",
                                             std::string(80, '-'),
                                             ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        const bool si = c.units == UnitSystem::SI;
        expected.insert(expected.end(), {"", "", "   Pile       Pile Head       Maximum      Maximum",
                                         "  Length      Deflection      Moment        Shear ",
                                         si ? "  meters        meters         kN-m           kN  "
                                            : "  inches        inches        ln-lbs          lbs ",
                                         "-----------  ------------  ------------  ------------",
                                         RealCell(720.0, 10) + RealCell(0.1906540, 14) + RealCell(671939.0, 14) +
                                             RealCell(10000.0, 14)});
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(t.plot(), "    1" + std::string(75, ' ') +
                                "Line 11: Num. points on Ytop vs. pile length curve for load case 3\n" +
                                "  7.2000000E+02  1.9065400E-01  6.7193900E+05  1.0000000E+04" + std::string(20, ' ') +
                                "Line 12: pile length, Ytop, Mmax, Vmax\n");
    }
}

// The request: the load case's own, or the older formats' request for the
// whole run; never with LRFD.
TEST(EmbedmentStudy, Requested) {
    struct Case {
        bool perLoadCase;
        int wholeRun;
        bool lrfd;
        bool expected;
    };
    for (const Case& c : {Case{true, 0, false, true}, Case{false, 1, false, true}, Case{false, 0, false, false},
                          Case{true, 1, true, false}}) {
        AnalysisModel m;
        m.loadCount = 2;
        m.loads[2].computeLengthVsDeflection = c.perLoadCase;
        m.options.embedmentLengthOption = c.wholeRun;
        m.options.useLRFD = c.lrfd;
        EXPECT_EQ(EmbedmentStudyRequested(m, 2), c.expected);
        EXPECT_FALSE(EmbedmentStudyRequested(m, 3));
    }
}

}  // namespace
}  // namespace drovi
