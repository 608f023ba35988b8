#include "cli/answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "cli/demand_capacity.h"
#include "cli/host_call.h"
#include "cli/report_facts.h"
#include "support/temp_dir.h"

namespace drovi::host {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kFixtures = std::string(DROVI_CLI_FIXTURES_DIR);

// The limits of one section at one thrust, in kip-in as the report's
// moment-curvature table prints them: the moment of its first step marked
// "C", of its first step marked "Y", and the nominal capacity of its summary.
struct HandLimits {
    double Mcr, My, Mn;
};

// One load case worked by hand: each node's section from the echoed section
// lengths (a node on a boundary in the upper section), the limits of that
// section at the load case's thrust level, |M| against them.
struct HandCheck {
    double ratio = 0.0, depthOfRatio = 0.0;
    std::vector<DepthRange> cracked, yielded;
};

void extend(std::vector<DepthRange>& ranges, bool on, bool wasOn, double depth) {
    if (!on) return;
    if (wasOn)
        ranges.back().bottom = depth;
    else
        ranges.push_back({depth, depth});
}

HandCheck byHand(const std::vector<NodeResult>& nodes, double boundary, const HandLimits& upper,
                 const HandLimits& lower) {
    HandCheck h;
    bool cracked = false, yielded = false;
    for (const auto& n : nodes) {
        const HandLimits& l = n.depth <= boundary ? upper : lower;
        const double M = std::fabs(n.moment) / 1000.0;  // lb-in to kip-in
        if (M / l.Mn > h.ratio) {
            h.ratio = M / l.Mn;
            h.depthOfRatio = n.depth;
        }
        extend(h.cracked, M > l.Mcr, cracked, n.depth);
        extend(h.yielded, M >= l.My, yielded, n.depth);
        cracked = M > l.Mcr;
        yielded = M >= l.My;
    }
    return h;
}

void expectRanges(const std::vector<DepthRange>& found, const std::vector<DepthRange>& hand, const char* what) {
    ASSERT_EQ(found.size(), hand.size()) << what;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_DOUBLE_EQ(found[i].top, hand[i].top) << what << " " << i;
        EXPECT_DOUBLE_EQ(found[i].bottom, hand[i].bottom) << what << " " << i;
    }
}

// Runs an input into `work` and reads its plot file and report.
PlotFile runAndRead(testing::TempDir& work, const std::string& input, Outcome& r) {
    r = RunHost({"--work-dir", work.path().string(), input});
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
    return ReadPlotFile(work.file(std::filesystem::path(input).stem().string() + ".plt"));
}

const std::string kDrilledShaft = std::string(DROVI_EXAMPLES_DIR) + "/drilled_shaft_layered_soil.inp";

// The 48-in shaft over the 42-in shaft of the example; load case 1 at 400
// kips, load case 2 at 600 kips, each one of the tables' thrust levels.
TEST(DemandCapacity, DrilledShaftExampleAgainstTheReportsTables) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, kDrilledShaft, r);
    // Section 1 (48 in) and section 2 (42 in), from the report.
    const HandLimits upper400{7578.0078002, 29349.0, 37354.074}, upper600{9000.2902963, 31155.0, 39644.007};
    const HandLimits lower400{5597.2335466, 18017.0, 23068.866}, lower600{6786.6328093, 20272.0, 24948.861};
    const double boundary = 20.0 * 12.0;
    const RunAnswer answer = AnswerOf(plot);
    ASSERT_EQ(answer.cases.size(), 2u);
    const HandCheck hand[] = {byHand(plot.loadCases[0].nodes, boundary, upper400, lower400),
                              byHand(plot.loadCases[1].nodes, boundary, upper600, lower600)};
    for (std::size_t c = 0; c < 2; ++c) {
        const CaseCheck& k = answer.cases[c].check;
        ASSERT_TRUE(k.assessed && k.crackingKnown && k.yieldKnown) << c;
        EXPECT_FALSE(k.plastic);
        EXPECT_NEAR(k.ratio, hand[c].ratio, 1e-6 * hand[c].ratio) << c;
        EXPECT_DOUBLE_EQ(k.depthOfRatio, hand[c].depthOfRatio) << c;
        expectRanges(k.cracked, hand[c].cracked, "cracked");
        expectRanges(k.yielded, hand[c].yielded, "yielded");
    }
    // What the engineer reads: the 42-in section just below the change governs.
    EXPECT_GT(hand[0].depthOfRatio, boundary);
    EXPECT_NEAR(hand[0].ratio, 0.317, 5e-4);
    EXPECT_NEAR(hand[1].ratio, 0.747, 5e-4);
    EXPECT_TRUE(hand[0].yielded.empty() && hand[1].yielded.empty());
    EXPECT_EQ(hand[0].cracked.size(), 2u);  // cracked above and below the stiffer section's uncracked stretch
    // The report's summary of the load cases gives the loads.
    EXPECT_EQ(answer.cases[1].loads.type, 1);
    EXPECT_DOUBLE_EQ(answer.cases[1].loads.condition1, 120000.0);
    EXPECT_DOUBLE_EQ(answer.cases[1].loads.condition2, 3000000.0);
    EXPECT_DOUBLE_EQ(answer.cases[1].loads.axial, 600000.0);
    EXPECT_TRUE(has(r.out, "    2         V = 120.0 kip             M = 250.0 kip-ft          600.0")) << r.out;
    EXPECT_TRUE(has(r.out, "    2                  M/Mn 0.747      20.07                   4.200 to 29.40")) << r.out;
}

// A 48-in shaft in a permanent casing: uncracked at 100 kips, cracked at 500
// kips, and with the steel yielding under the largest head moment.
TEST(DemandCapacity, CasedShaftAgainstTheReportsTables) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, kFixtures + "/cased_shaft_lateral.inp", r);
    const HandLimits at100{8582.6723687, 43599.0, 71435.637}, at500{11701.0, 48084.0, 75065.194};
    const double wholePile = 1e9;  // one section
    const RunAnswer answer = AnswerOf(plot);
    ASSERT_EQ(answer.cases.size(), 3u);
    const HandCheck hand[] = {byHand(plot.loadCases[0].nodes, wholePile, at100, at100),
                              byHand(plot.loadCases[1].nodes, wholePile, at500, at500),
                              byHand(plot.loadCases[2].nodes, wholePile, at500, at500)};
    for (std::size_t c = 0; c < 3; ++c) {
        const CaseCheck& k = answer.cases[c].check;
        ASSERT_TRUE(k.assessed) << c;
        // The report prints 11701. and 48084. to five digits; the plot file to eight.
        EXPECT_NEAR(k.ratio, hand[c].ratio, 1e-6 * hand[c].ratio) << c;
        EXPECT_DOUBLE_EQ(k.depthOfRatio, hand[c].depthOfRatio) << c;
        expectRanges(k.cracked, hand[c].cracked, "cracked");
        expectRanges(k.yielded, hand[c].yielded, "yielded");
    }
    EXPECT_TRUE(hand[0].cracked.empty());
    EXPECT_FALSE(hand[1].cracked.empty());
    EXPECT_TRUE(hand[1].yielded.empty());
    EXPECT_FALSE(hand[2].yielded.empty());
    EXPECT_TRUE(
        has(r.out, "    1                 M/Mn 0.0640      11.25                    no                         no"))
        << r.out;
}

// The second load case pushes the head 8 in, and the pile forms a hinge: its
// moment is the plastic moment of 32 000 000 in-lb, to the iteration's
// tolerance.
TEST(DemandCapacity, ElasticPlasticPileReachesItsPlasticMoment) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, kFixtures + "/plastic_hinge.inp", r);
    const RunAnswer answer = AnswerOf(plot);
    ASSERT_EQ(answer.cases.size(), 3u);
    const CaseCheck& hinge = answer.cases[1].check;
    ASSERT_TRUE(hinge.assessed);
    EXPECT_TRUE(hinge.plastic);
    EXPECT_NEAR(hinge.ratio, 1.0, 1e-3);
    EXPECT_NEAR(hinge.ratio, std::fabs(answer.cases[1].maxMoment) / 32000000.0, 1e-12);
    EXPECT_FALSE(hinge.crackingKnown || hinge.yieldKnown);  // no moment-curvature flags for a given Mp
    EXPECT_TRUE(has(r.out, "Load case 2: the moment reaches the plastic moment (M/Mp = 1.00 at 18.50 ft).")) << r.out;
    EXPECT_FALSE(has(r.out, "Load case 1: the moment"));
}

// The same pile in SI units (plastic_hinge_si.inp, every value converted):
// the same ratios at the same depths, and the tables in mm and m against in
// and ft. The engine's soil laws differ slightly between the two systems
// (the head deflections of load case 1 by 1.6 %), hence the tolerance.
TEST(DemandCapacity, SameAnswerInUsCustomaryAndSiUnits) {
    testing::TempDir work;
    Outcome r;
    const RunAnswer uscs = AnswerOf(runAndRead(work, kFixtures + "/plastic_hinge.inp", r));
    const RunAnswer si = AnswerOf(runAndRead(work, kFixtures + "/plastic_hinge_si.inp", r));
    ASSERT_EQ(uscs.cases.size(), 3u);
    ASSERT_EQ(si.cases.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        const CaseCheck &a = uscs.cases[c].check, &b = si.cases[c].check;
        ASSERT_TRUE(a.assessed && b.assessed) << c;
        EXPECT_NEAR(b.ratio, a.ratio, 0.02 * a.ratio) << c;
        EXPECT_NEAR(b.depthOfRatio, a.depthOfRatio * 0.0254, 0.16) << c;  // one node: 0.5 ft
        EXPECT_NEAR(si.cases[c].loads.condition1 / (c == 0 ? 4.4482216 : 0.0254),
                    uscs.cases[c].loads.condition1 / (c == 0 ? 1000.0 : 1.0), 1e-5 * uscs.cases[c].loads.condition1)
            << c;
    }
    EXPECT_NEAR(si.cases[1].check.ratio, 1.0, 1e-3);
    // Head deflections: mm in SI, in in US customary units.
    const AnswerTable ts = TabulateAnswer(si), tu = TabulateAnswer(uscs);
    const auto column = std::find(ts.titles.begin(), ts.titles.end(), "Head deflection") - ts.titles.begin();
    EXPECT_EQ(ts.units[static_cast<std::size_t>(column)], "mm");
    EXPECT_EQ(tu.units[static_cast<std::size_t>(column)], "in");
    EXPECT_EQ(ts.rows[1][static_cast<std::size_t>(column)], "203.2");
    EXPECT_EQ(tu.rows[1][static_cast<std::size_t>(column)], "8.000");
}

// The plastic moment falls from 32 000 000 in-lb at the head to 16 000 000
// at the tip 70 ft down, linear in depth as the engine sets it at the nodes;
// the hinge forms where the moment meets it, not where Line 4's top value is.
TEST(DemandCapacity, TaperedElasticPlasticPileAgainstItsPlasticMomentAtDepth) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, kFixtures + "/tapered_plastic.inp", r);
    const RunAnswer answer = AnswerOf(plot);
    ASSERT_EQ(answer.cases.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        double ratio = 0.0;
        for (const auto& n : plot.loadCases[c].nodes)
            ratio = std::max(ratio, std::fabs(n.moment) / (32e6 - 16e6 * n.depth / 840.0));
        EXPECT_NEAR(answer.cases[c].check.ratio, ratio, 1e-9 * ratio) << c;
    }
    EXPECT_NEAR(answer.cases[1].check.ratio, 1.0, 1e-3);
    EXPECT_LT(std::fabs(answer.cases[1].maxMoment), 0.9 * 32e6);  // below the head's plastic moment
}

// Ratios said in a sentence from the one that prints as 1.00 up; the word
// changes past it.
TEST(DemandCapacity, SaysPlainlyWhenTheMomentReachesOrExceedsTheCapacity) {
    RunAnswer answer;
    answer.units = Units::SI;
    struct Case {
        double ratio;
        bool plastic;
    };
    for (const Case& c : {Case{0.9994, false}, Case{0.9995, false}, Case{1.0005, true}, Case{1.12, false}}) {
        LoadCaseAnswer a;
        a.check.assessed = true;
        a.check.ratio = c.ratio;
        a.check.plastic = c.plastic;
        a.check.depthOfRatio = 17.5;
        answer.cases.push_back(a);
    }
    EXPECT_EQ(CapacityWarnings(answer),
              (std::vector<std::string>{
                  "Load case 2: the moment reaches the nominal moment capacity (M/Mn = 1.00 at 17.50 m).",
                  "Load case 3: the moment reaches the plastic moment (M/Mp = 1.00 at 17.50 m).",
                  "Load case 4: the moment exceeds the nominal moment capacity (M/Mn = 1.12 at 17.50 m)."}));
}

// Without the report beside the plot file the host still answers from the
// plot file: no loads, no cracking or yield, and no ratio where the sections'
// depths are unknown; the page says why.
TEST(DemandCapacity, WithoutTheReportTheAnswerKeepsToThePlotFile) {
    testing::TempDir work;
    Outcome r;
    runAndRead(work, kDrilledShaft, r);
    std::filesystem::remove(work.file("drilled_shaft_layered_soil.out"));
    const PlotFile plot = ReadPlotFile(work.file("drilled_shaft_layered_soil.plt"));
    EXPECT_FALSE(plot.report.read);
    const RunAnswer answer = AnswerOf(plot);
    ASSERT_EQ(answer.cases.size(), 2u);
    EXPECT_FALSE(answer.cases[0].loadsKnown);
    EXPECT_FALSE(answer.cases[0].check.assessed);  // two sections, depths unknown
    EXPECT_EQ(TabulateAnswer(answer).titles.front(), "Case");
    EXPECT_EQ(TabulateAnswer(answer).titles[1], "Head deflection");
    EXPECT_TRUE(TabulateChecks(answer).rows.empty());
    r = RunHost({"view", work.file("drilled_shaft_layered_soil.plt")});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(work.read("drilled_shaft_layered_soil.html"), "No report beside the plot file"));
}

// The limits between two thrust levels, as the engine interpolates the
// bending stiffness: linear between the levels, held outside them.
TEST(DemandCapacity, InterpolatesBetweenThrustLevels) {
    SectionLimits low, high;
    low.thrust = 100.0;
    low.capacity = 10.0;
    low.yield = INFINITY;
    high.thrust = 500.0;
    high.capacity = 30.0;
    high.yield = 20.0;
    const std::vector<const SectionLimits*> levels = {&low, &high};
    struct Case {
        double P, capacity;
    };
    for (const Case& c : {Case{0.0, 10.0}, Case{100.0, 10.0}, Case{200.0, 15.0}, Case{400.0, 25.0}, Case{500.0, 30.0},
                          Case{900.0, 30.0}})
        EXPECT_DOUBLE_EQ(AtThrust(levels, c.P, &SectionLimits::capacity), c.capacity) << c.P;
    // A level whose table never reaches yield: the other level's yield stands.
    EXPECT_DOUBLE_EQ(AtThrust(levels, 300.0, &SectionLimits::yield), 20.0);
    EXPECT_TRUE(std::isinf(AtThrust(levels, 50.0, &SectionLimits::yield)));
}

// Node 1 is in section 1; a node on a boundary belongs to the section above.
TEST(DemandCapacity, NodesTakeTheEnginesSections) {
    PlotFile plot;
    plot.units = Units::USCS;
    plot.sectionCount = 2;
    plot.report.sectionLengths = {120.0, 120.0};
    std::vector<NodeResult> nodes;
    for (double d : {0.0, 60.0, 120.0, 120.5, 240.0}) nodes.push_back({d, 0, 0, 0, 0, 0});
    EXPECT_EQ(SectionOfNodes(plot, nodes), (std::vector<int>{1, 1, 1, 2, 2}));
    plot.report.sectionLengths = {120.0};  // a report of another run
    EXPECT_TRUE(SectionOfNodes(plot, nodes).empty());
    plot.sectionCount = 0;  // the oldest layout: no section tables
    EXPECT_TRUE(SectionOfNodes(plot, nodes).empty());
}

// The engine's own LRFD performance table gives, per combination and
// section, the moment over the factored capacity phi Mn at the combination's
// thrust level: times phi, the largest of the sections is the ratio.
TEST(DemandCapacity, AgreesWithTheEnginesLrfdPerformanceTable) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, std::string(DROVI_EXAMPLES_DIR) + "/lrfd_bridge_shaft.inp", r);
    const RunAnswer answer = AnswerOf(plot);
    std::istringstream report(work.read("lrfd_bridge_shaft.out"));
    std::vector<double> largest(answer.cases.size(), 0.0);
    bool inTable = false;
    int rows = 0;
    for (std::string line; std::getline(report, line);) {
        if (line.find("LRFD Performance by Load Case Combination") != std::string::npos) inTable = true;
        std::istringstream row(line);
        int c = 0, section = 0;
        double phi, capacity, moment, fraction;
        if (!inTable || !(row >> c >> section >> phi >> capacity >> moment >> fraction)) continue;
        ASSERT_GE(c, 1);
        ASSERT_LE(c, static_cast<int>(largest.size()));
        largest[static_cast<std::size_t>(c - 1)] = std::max(largest[static_cast<std::size_t>(c - 1)], fraction * phi);
        ++rows;
    }
    EXPECT_EQ(rows, 6);  // three combinations, two sections
    for (std::size_t c = 0; c < largest.size(); ++c) {
        ASSERT_TRUE(answer.cases[c].check.assessed);
        EXPECT_NEAR(answer.cases[c].check.ratio, largest[c], 0.5e-4 * 0.75) << "combination " << c + 1;
    }
}

// The slope of every node against the report's nodal tables, which print it
// to four significant digits at every third node.
TEST(NodalSlopes, AgreeWithTheReportsSlopeColumn) {
    testing::TempDir work;
    Outcome r;
    const PlotFile plot = runAndRead(work, kDrilledShaft, r);
    std::istringstream report(work.read("drilled_shaft_layered_soil.out"));
    std::size_t c = 0, compared = 0;
    std::vector<double> slopes;
    bool inTable = false;
    for (std::string line; std::getline(report, line);) {
        if (line.rfind("   inches    inches     in-lbs", 0) == 0) {
            slopes = NodalSlopes(plot, c++);
            std::getline(report, line);  // the rule
            inTable = true;
            continue;
        }
        std::istringstream row(line);
        double X, y, M, V;
        std::string S;
        if (!inTable || !(row >> X >> y >> M >> V >> S)) {
            inTable = false;
            continue;
        }
        const auto& nodes = plot.loadCases[c - 1].nodes;
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (std::fabs(nodes[k].depth - X) < 1e-3) {
                // Half a unit of the last printed digit.
                const auto point = S.find('.');
                const bool fixed = S.find('E') == std::string::npos && point != std::string::npos;
                const double value = std::stod(S);
                const double half =
                    fixed ? 0.5 * std::pow(10.0, -static_cast<double>(S.size() - point - 1)) : 5e-4 * std::fabs(value);
                EXPECT_NEAR(slopes[k], value, half * 1.0001) << "load case " << c << ", depth " << X;
                ++compared;
            }
    }
    EXPECT_EQ(c, 2u);
    EXPECT_GT(compared, 100u);
}

TEST(ReportFacts, ReadsLoadsLengthsAndRunMessages) {
    std::istringstream report(
        "Pile Section No. 1:\n"
        "   Section Type                                        = Drilled Shaft (Bored Pile)\n"
        "   Section Length                                      =          20.000 ft\n"
        "Pile Section No. 2:\n"
        "   Section Type = Steel Pipe Pile            \n"
        "   Section Length                                      =          18.000 m\n"
        "Pile Section No. 1:\n"
        "Axial Thrust Force =    400.000 kips   \n"
        "\n"
        "    Bending       Bending       Run\n"
        " ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
        "-------------  ---  \n"
        "   0.000000625   763.6046146   1221767383.   100.6558887     0.0000629     0.0000329     0.2617476     "
        "1.7504380    \n"
        "     0.0000794        29349.    369749845.    16.2275086     0.0012881    -0.0025219     3.5716571   "
        "-60.0000000  CY\n"
        "\n"
        "----  ----  --------------  --------------  -------------  -------------  -------------  -------------  "
        "-------------\n"
        "  1     1   V =     60000.  M =   1200000.        400000.     0.60943771       8143245.         60000.    "
        "-0.00297345\n"
        "  2     5   y =     1.0000  S =     -0.004    ***********     1.00000000       5419792.         68097.    "
        "-0.00400000\n"
        "\n");
    const ReportFacts f = ParseReportFacts(report);
    ASSERT_TRUE(f.read);
    EXPECT_EQ(f.sectionLengths, (std::vector<double>{240.0, 18.0}));
    EXPECT_EQ(f.sectionTypes, (std::vector<std::string>{"Drilled Shaft (Bored Pile)", "Steel Pipe Pile"}));
    ASSERT_EQ(f.flags.size(), 1u);
    EXPECT_EQ(f.flags[0].section, 1);
    EXPECT_EQ(f.flags[0].thrustIndex, 1);
    EXPECT_EQ(f.flags[0].rows, (std::vector<std::string>{"", "CY"}));
    ASSERT_EQ(f.loads.size(), 2u);
    EXPECT_EQ(f.loads[1].type, 5);
    EXPECT_DOUBLE_EQ(f.loads[1].condition2, -0.004);
    EXPECT_TRUE(std::isnan(f.loads[1].axial));  // a field too narrow for its number
}

}  // namespace
}  // namespace drovi::host
