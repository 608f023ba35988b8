// The pile-head stiffness matrix through whole runs, against the closed
// form of a beam on an elastic foundation (Hetenyi 1946) written out in
// tests/oracles/beam_on_elastic_foundation.py: an elastic 24 x 0.5 in pipe
// (EI = 7.393115e10 lb-in^2) in an elastic subgrade of 1000 pci, k = 24000
// lb/in^2, 60 ft long (beta L = 12.2, a long pile). The finite-difference
// terms differ from the continuum's by O((beta h)^2).
#include "study/head_stiffness/head_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/decks.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::Lines;
using testing::MakeDeck;
using testing::RunDeck;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Case uscs_kES1000_b24 (finite pile of 720 in), and with 1e6 lbs of
// thrust uscs_kES1000_b24_P1e6; si_kES_b the same pile in kN and m.
struct Terms {
    double K22, K23, K32, K33;
    // In the order of the plot record: K22, K23, K32, K33.
    double operator[](int i) const { return i == 0 ? K22 : i == 1 ? K23 : i == 2 ? K32 : K33; }
};
constexpr Terms kUscs{1421936.801545251, 42123005.58290823, 42123005.58290824, 2495677160.2550974};
constexpr Terms kUscsThrust{1413472.4148225263, 42123005.58104772, 42123005.58104771, 2480821101.540993};
constexpr Terms kSi{249019.29197511647, 187372.46393363085, 187372.4639336308, 281973.6572595497};
constexpr double kBeta = 0.016878387259799028;  // 1/in

// One Line 14 record: V, M, K22, K23, K32, K33, |y|, |theta|.
struct Record {
    double f[8];
};

std::vector<Record> line14(const std::string& plot) {
    std::vector<Record> out;
    for (const auto& line : Lines(plot)) {
        if (!has(line, "Line 14:")) continue;
        Record r{};
        for (int i = 0; i < 8; ++i) r.f[i] = std::strtod(line.substr(15 * i, 15).c_str(), nullptr);
        out.push_back(r);
    }
    return out;
}

std::map<int, std::string> options(int increments) {
    return {{3, "ComputeKmatrix YES"},
            {10, "MaxDeflection 100.0"},
            {11, "Tolerance 1.0E-9"},
            {12, "Increments " + std::to_string(increments)},
            {13, "PrintSummaryOnly YES"}};
}

const std::string kSubgrade = "SOIL LAYERS\n1\n13 0.0 72.0\n60 1000.0\n60 1000.0\n";

std::string uscsDeck(int increments, const std::string& loadCase) {
    return MakeDeck(testing::ElasticPipe("60.0") + kSubgrade + "LOADING\n1\n" + loadCase + "\n0\n",
                    options(increments));
}

double relative(double a, double b) { return std::fabs(a / b - 1.0); }

// The signed terms of all ten load levels are one matrix (the problem is
// linear), symmetric, and as close to the closed form as the increments
// allow; the error falls as (beta h)^2, and Richardson's extrapolation of
// 200 and 500 increments gives the continuum's terms.
TEST(HeadStiffness, LongElasticPileAgainstTheClosedForm) {
    const int counts[] = {100, 200, 500};
    Terms at[3];
    double error[3][3];  // K22, K23 (= K32), K33
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(counts[n]);
        const auto out = RunDeck(uscsDeck(counts[n], "1 1 10000.0 0.0 0.0 1"));
        ASSERT_EQ(out.status, 0) << out.report;
        const auto records = line14(out.plot);
        ASSERT_EQ(records.size(), 10u);
        const Record& first = records[0];
        for (const Record& r : records)
            for (int i = 2; i < 6; ++i) EXPECT_NEAR(r.f[i], first.f[i], 1e-7 * std::fabs(first.f[i])) << i;
        at[n] = {first.f[2], first.f[3], first.f[4], first.f[5]};
        EXPECT_NEAR(at[n].K23, at[n].K32, 1e-7 * at[n].K32);
        error[n][0] = relative(at[n].K22, kUscs.K22);
        error[n][1] = relative(at[n].K23, kUscs.K23);
        error[n][2] = relative(at[n].K33, kUscs.K33);
        const double bh = kBeta * 720.0 / counts[n];
        for (double e : error[n]) EXPECT_LT(e, 0.6 * bh * bh);
    }
    for (int t = 0; t < 3; ++t) {
        EXPECT_NEAR(error[0][t] / error[1][t], 4.0, 0.1) << t;   // (200/100)^2
        EXPECT_NEAR(error[1][t] / error[2][t], 6.25, 0.2) << t;  // (500/200)^2
    }
    auto extrapolated = [&](double a200, double a500) { return a500 + (a500 - a200) * 4.0 / 21.0; };
    EXPECT_LT(relative(extrapolated(at[1].K22, at[2].K22), kUscs.K22), 2e-6);
    EXPECT_LT(relative(extrapolated(at[1].K23, at[2].K23), kUscs.K23), 2e-6);
    EXPECT_LT(relative(extrapolated(at[1].K33, at[2].K33), kUscs.K33), 2e-6);
    // The long pile's 4 EI beta^3, 2 EI beta^2 and 2 EI beta.
    const double EI = 29e6 * 2549.35;
    EXPECT_LT(relative(extrapolated(at[1].K22, at[2].K22), 4.0 * EI * std::pow(kBeta, 3)), 2e-6);
    EXPECT_LT(relative(extrapolated(at[1].K32, at[2].K32), 2.0 * EI * kBeta * kBeta), 2e-6);
    EXPECT_LT(relative(extrapolated(at[1].K33, at[2].K33), 2.0 * EI * kBeta), 2e-6);
}

// The same physical problem in SI units gives the same terms, converted;
// and the axial thrust of load case 1 acts in every stiffness case.
TEST(HeadStiffness, SiUnitsAndAxialThrust) {
    const auto uscs = RunDeck(uscsDeck(500, "1 1 10000.0 0.0 0.0 1"));
    const auto thrust = RunDeck(uscsDeck(500, "1 1 10000.0 0.0 1000000.0 1"));
    // si_input: E in kPa, b in mm, I in mm^4, kES in kN/m^3, L in m.
    const std::string siPile =
        "SECTIONS\n1\n1\n11\n18.288\n2\n199947961.5018825\n609.6\n609.6\n23812.86\n23812.86\n"
        "1061119584.8533597\n1061119584.8533597\n";
    const std::string siSoil = "SOIL LAYERS\n1\n13 0.0 22.0\n10 271447.1375263135\n10 271447.1375263135\n";
    auto siOptions = options(500);
    siOptions[1] = "Units SI";
    siOptions[11] = "Tolerance 2.54E-11";
    const auto si = RunDeck(MakeDeck(siPile + siSoil + "LOADING\n1\n1 1 44.482216152605 0.0 0.0 1\n0\n", siOptions));
    for (const auto* out : {&uscs, &thrust, &si}) ASSERT_EQ(out->status, 0) << out->report;
    const Record a = line14(uscs.plot).at(9), b = line14(si.plot).at(9), c = line14(thrust.plot).at(9);
    const Terms exact[] = {kUscs, kSi, kUscsThrust};
    const Record* got[] = {&a, &b, &c};
    // The relative discretization error is the same in both unit systems.
    for (int i = 0; i < 4; ++i) {
        const double e[3] = {got[0]->f[2 + i] / exact[0][i], got[1]->f[2 + i] / exact[1][i],
                             got[2]->f[2 + i] / exact[2][i]};
        EXPECT_NEAR(e[1], e[0], 1e-6) << i;
        EXPECT_NEAR(e[2], 1.0, 3.5e-4) << i;
    }
}

// The report block and the plot records, from the description of the
// block: the tables print absolute values of the signed terms.
TEST(HeadStiffness, ReportBlock) {
    const auto out = RunDeck(uscsDeck(200, "1 1 10000.0 0.0 0.0 1"));
    ASSERT_EQ(out.status, 0) << out.report;
    const std::string dashes(80, '-');
    const std::string rule = "  ------------  --------------  --------------  --------------  --------------";
    const std::string head = "\n\n" + dashes + "\n                  Computed Pile-head Stiffness Matrix Values\n" +
                             "                    K22, K23, K32, K33 for Pile  Head\n" + dashes + "\n\n" +
                             "    Pile-Top       Pile-Top        Pile-Top                                   \n" +
                             "   Deflection   Shear Reaction   Moment React.       K22              K32     \n" +
                             "     inches          lbs            in-lbs          lb/in.         in-lb/in.  \n" + rule +
                             "\n";
    const auto at = out.report.find(head);
    ASSERT_NE(at, std::string::npos) << out.report;
    const auto lines = Lines(out.report.substr(at + head.size()));
    ASSERT_GE(lines.size(), 28u);
    // Level 1: shear 0.1 x 10000 lbs (0.1 in single precision), level 10
    // the whole shear; moment levels of the default 100 in-lbs.
    const double V[] = {1000.0000149011612, 10000.0};
    for (int row : {0, 9}) {
        const std::string& line = lines[static_cast<std::size_t>(row)];
        const double y = std::strtod(line.substr(0, 14).c_str(), nullptr);
        const double shear = std::strtod(line.substr(14, 16).c_str(), nullptr);
        const double K22 = std::strtod(line.substr(46, 16).c_str(), nullptr);
        EXPECT_NEAR(shear, V[row ? 1 : 0], 1e-6 * V[row ? 1 : 0]) << line;
        EXPECT_NEAR(y, shear / K22, 1e-4 * y) << line;
        EXPECT_NEAR(K22, kUscs.K22, 1.5e-3 * kUscs.K22) << line;
    }
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "    Pile-Top       Pile-Top        Pile-Top                                  ");
    EXPECT_EQ(lines[12], "    Rotation     Shear React.    Moment React.       K23              K33    ");
    EXPECT_EQ(lines[13], "     radians          lbs            in-lbs         lb/rad         in-lb/rad ");
    EXPECT_EQ(lines[14], rule);
    EXPECT_NEAR(std::strtod(lines[15].substr(30, 16).c_str(), nullptr), 10.000000149011612, 1e-6);
    EXPECT_NEAR(std::strtod(lines[24].substr(30, 16).c_str(), nullptr), 100.0, 1e-6);
    const std::vector<std::string> legend = {"",
                                             "  K22 = abs(Shear Reaction/Top y)",
                                             "  K23 = abs(Shear Reaction/Top Rotation)",
                                             "  K32 = abs(Moment Reaction/Top y)",
                                             "  K33 = abs(Moment Reaction/Top Rotation)",
                                             "",
                                             ""};
    for (std::size_t i = 0; i < legend.size(); ++i) EXPECT_EQ(lines[25 + i], legend[i]) << i;
    // Ten Line 14 records after the summary's Line 13, the label right
    // after the eight numbers; the same signed terms, all positive.
    const auto records = line14(out.plot);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_LT(out.plot.find("Line 13:"), out.plot.find("Line 14:"));
    EXPECT_TRUE(has(out.plot, "  Line 14: V, M, K22, K23, K32, K33, ytop, theta\n"));
    for (const Record& r : records)
        for (double v : r.f) EXPECT_GT(v, 0.0);
    EXPECT_TRUE(has(out.log, "Computing pile-head stiffness matrix components.\n\nAnalysis Case 1,   Iteration 1,"));
    EXPECT_TRUE(has(out.log, "Analysis Case 20,  Iteration 6,"));
}

// The base shear and moment are those load case 1 put on the pile head:
// the applied ones where the case prescribes a force, the head reactions
// where it prescribes a deflection or slope (never a deflection or a slope
// read as a force). Zero takes the default of the unit system.
TEST(HeadStiffness, BaseLoadsOfEveryHeadCondition) {
    struct Case {
        PileHeadType type;
        double c1, c2, headShear, headMoment;
        UnitSystem units;
        double V0, M0;
    };
    using T = PileHeadType;
    const UnitSystem us = UnitSystem::USCS, si = UnitSystem::SI;
    const Case cases[] = {
        {T::ShearAndMoment, 5000.0, 2e5, 4999.9, 2.1e5, us, 5000.0, 2e5},
        {T::ShearAndSlope, 20000.0, 0.0, 19999.0, -1.6e6, us, 20000.0, -1.6e6},
        {T::ShearAndRotationalStiffness, 20000.0, 5e9, 20000.1, -1.5e6, us, 20000.0, -1.5e6},
        {T::DeflectionAndMoment, 0.5, 0.0, 17125.1, 0.0, us, 17125.1, 100.0},
        {T::DeflectionAndSlope, 0.5, -0.001, 30000.0, -2e6, us, 30000.0, -2e6},
        {T::ShearAndMoment, 0.0, 0.0, 0.0, 0.0, us, 10.0, 100.0},
        {T::ShearAndMoment, 0.0, 0.0, 0.0, 0.0, si, 0.04448220133781433, 0.011298480443656445},
        // The zero test is 1E-7 in single precision.
        {T::ShearAndMoment, 1.0e-7, -1.1e-7, 0.0, 0.0, us, 10.0, -1.1e-7},
    };
    for (const Case& c : cases) {
        LoadCaseResult first;
        first.type = c.type;
        first.condition1 = c.c1;
        first.condition2 = c.c2;
        first.axialThrust = 7.0;
        first.headShear = c.headShear;
        first.headMoment = c.headMoment;
        const StiffnessBase b = StiffnessBaseLoads(first, c.units);
        EXPECT_EQ(b.V0, c.V0) << static_cast<int>(c.type);
        EXPECT_EQ(b.M0, c.M0) << static_cast<int>(c.type);
        EXPECT_EQ(b.P0, 7.0);
    }
    // Load levels: 0.1 in single precision, then log10(i).
    LoadCaseResult none;
    none.type = T::ShearAndMoment;
    const StiffnessBase uscs = StiffnessBaseLoads(none, us), siBase = StiffnessBaseLoads(none, si);
    EXPECT_EQ(StiffnessCaseLoad(uscs, 1), 1.0000000149011612);
    EXPECT_EQ(StiffnessCaseLoad(uscs, 11), 10.000000149011612);
    EXPECT_EQ(StiffnessCaseLoad(uscs, 2), 10.0 * std::log10(2.0));
    EXPECT_EQ(StiffnessCaseLoad(uscs, 20), 100.0);
    EXPECT_EQ(StiffnessCaseLoad(siBase, 1), 0.004448220200065078);
    EXPECT_EQ(StiffnessCaseLoad(siBase, 11), 0.0011298480612016923);
    EXPECT_EQ(StiffnessCaseLoad(siBase, 13), std::log10(3.0) * 0.011298480443656445);
    const StiffnessBase general = StiffnessBaseLoads(none, UnitSystem::GENERAL);
    EXPECT_TRUE(general.shearZero);
    EXPECT_TRUE(general.momentZero);
}

// Soft clay: where both families of cases leave every p-y curve on its
// initial straight line the terms are one symmetric matrix, K23 = K32, at
// every level; beyond, each term is the secant of its own trial and falls
// as the clay softens (K23 and K32 then come from different soil states).
TEST(HeadStiffness, SoftClay) {
    const std::string pile = testing::ElasticPipe("60.0") + testing::SoftClay("60.0");
    const std::map<int, std::string> o = {{3, "ComputeKmatrix YES"}, {13, "PrintSummaryOnly YES"}};
    const auto small = RunDeck(MakeDeck(pile + "LOADING\n1\n1 1 1.0 10.0 0.0 1\n0\n", o));
    const auto large = RunDeck(MakeDeck(pile + "LOADING\n1\n1 1 10000.0 1000000.0 0.0 1\n0\n", o));
    ASSERT_EQ(small.status, 0) << small.report;
    ASSERT_EQ(large.status, 0) << large.report;
    const auto initial = line14(small.plot), secant = line14(large.plot);
    ASSERT_EQ(initial.size(), 10u);
    ASSERT_EQ(secant.size(), 10u);
    for (const Record& r : initial) {
        EXPECT_NEAR(r.f[3], r.f[4], 1e-7 * r.f[4]);
        for (int i = 2; i < 6; ++i) EXPECT_NEAR(r.f[i], initial[0].f[i], 1e-7 * initial[0].f[i]) << i;
    }
    for (std::size_t l = 0; l < 10; ++l)
        for (int i = 2; i < 6; ++i) {
            EXPECT_LT(secant[l].f[i], initial[0].f[i]) << l << " " << i;
            if (l > 0) {
                EXPECT_LT(secant[l].f[i], secant[l - 1].f[i]) << l << " " << i;
            }
        }
}

// A load case 1 with an imposed head deflection: the stiffness cases take
// the head shear it produced as their base, and the terms stay those of the
// pile.
TEST(HeadStiffness, ImposedDeflectionGivesTheBaseShearOfItsReaction) {
    const auto out = RunDeck(uscsDeck(500, "1 4 0.05 0.0 0.0 1"));
    ASSERT_EQ(out.status, 0) << out.report;
    const auto at = out.plot.find("Line 13:");
    ASSERT_NE(at, std::string::npos);
    const std::string line13 = out.plot.substr(out.plot.rfind('\n', at) + 1, 15);
    const double headShear = std::strtod(line13.c_str(), nullptr);
    EXPECT_GT(headShear, 30000.0);  // k y0 / (2 beta), about 35500 lbs
    const auto records = line14(out.plot);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[9].f[0], headShear);
    EXPECT_NEAR(records[9].f[2], kUscs.K22, 2e-4 * kUscs.K22);
}

// Every stiffness case carries its own loads: in an LRFD run neither the
// factored loads of a combination nor its distributed loads (whose report
// block comes once per combination only) act in them. Their base is
// combination 1, the run's load case 1.
TEST(HeadStiffness, LrfdRunUsesTheCasesOwnLoads) {
    auto o = options(500);
    o[2] = "UseLRFD YES";
    const std::string loads = "LRFD LOADS\n1\n1 1 10000 0 0 2\n1 0 10\n2 720 10\n";
    const std::string combos =
        "LRFD FACTORS AND CASES\n2\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
        "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength II\n";
    const auto out = RunDeck(MakeDeck(testing::ElasticPipe("60.0") + kSubgrade + loads + combos, o));
    ASSERT_EQ(out.status, 0) << out.report;
    const auto records = line14(out.plot);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_NEAR(records[9].f[0], 12500.0, 1e-6);  // 1.25 x 10000 lbs
    for (const Record& r : records) {
        EXPECT_NEAR(r.f[2], kUscs.K22, 2e-4 * kUscs.K22);
        EXPECT_NEAR(r.f[4], kUscs.K32, 4e-4 * kUscs.K32);
    }
    std::size_t blocks = 0;
    for (auto p = out.report.find("Distributed Lateral Loads for LRFD:"); p != std::string::npos;
         p = out.report.find("Distributed Lateral Loads for LRFD:", p + 1))
        ++blocks;
    EXPECT_EQ(blocks, 2u);
}

// A stiffness case without an answer is said: runtime error 35 in the
// report and the run-message file, no terms, and the status of the run. The
// load case it takes its loads from was analysed and reported.
TEST(HeadStiffness, FailedCaseIsRuntimeError35) {
    const std::string clay = "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n";
    // The moment holds the free head back; held against rotation the head
    // moves beyond the limit of 1 in under the larger shears.
    const auto out = RunDeck(MakeDeck(testing::ElasticPipe("60.0") + clay + "LOADING\n1\n1 1 60000.0 -1.0E7 0.0 1\n0\n",
                                      {{3, "ComputeKmatrix YES"}, {10, "MaxDeflection 1.0"}}));
    EXPECT_EQ(out.status, 235) << out.report;
    const std::string message =
        "\n\n**** Runtime Error No. 35 ****\n\n"
        "Problem:  Case 9 of the pile-head stiffness matrix, a pile-head shear of 5.7255E+04 lbs with zero rotation,\n"
        "          gave no answer: the computed pile-head deflection exceeds the specified excess deflection limit.\n"
        "          No pile-head stiffness matrix was computed.\n"
        "Solution: The stiffness cases take their loads from load case 1: reduce its pile-head loads,\n"
        "          or raise the excess deflection limit or the number of iterations.\n";
    EXPECT_TRUE(has(out.report, message)) << out.report;
    EXPECT_TRUE(has(out.log, message)) << out.log;
    EXPECT_TRUE(has(out.report, "Output Summary for Load Case No. 1:"));
    EXPECT_FALSE(has(out.report, "Computed Pile-head Stiffness Matrix Values"));
    EXPECT_FALSE(has(out.plot, "Line 14"));
    EXPECT_TRUE(has(out.report, "The analysis ended due to a runtime error. "));
}

// General units have no default load: a zero base ends the run with input
// error 84 rather than dividing by zero.
TEST(HeadStiffness, ZeroBaseInGeneralUnitsIsInputError84) {
    auto o = options(100);
    o[1] = "Units GENERAL";
    const auto out =
        RunDeck(MakeDeck(testing::ElasticPipe("720.0") + "SOIL LAYERS\n1\n13 0.0 800.0\n0.01 1000.0\n0.01 1000.0\n" +
                             "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\n",
                         o));
    EXPECT_EQ(out.status, 184) << out.report;
    EXPECT_TRUE(has(out.report,
                    "\n\n**** Input Data Error No. 84 ****\n\n"
                    "Problem:  The pile-head stiffness matrix takes its loads from load case 1, whose pile-head "
                    "moment is zero.\n"
                    "          In general units no default load can be chosen, and zero loads give no stiffness.\n"))
        << out.report;
    EXPECT_FALSE(has(out.plot, "Line 14"));
    EXPECT_FALSE(has(out.report, "Not-a-Number"));
}

}  // namespace
}  // namespace drovi
