// The section driver for sections with a slice model: the report blocks,
// the thrusts each section keeps, the errors that end the run, the table
// the pile solution reads and plot records Lines 3 to 5.
#include "section/section_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/cells.h"
#include "base/edit_format.h"
#include "section/section_fixtures.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::EveryKind;
using testing::TestRun;

constexpr double kPi = 3.141592653589793;
const double k085 = static_cast<double>(0.85f);

// Sections 1.. of a run (US customary model units) at the given thrusts (kips).
struct Sections {
    explicit Sections(std::vector<PileSection> sections, std::vector<double> thrusts,
                      AnalysisType type = AnalysisType::NonlinearEI) {
        auto& m = t.model();
        m.options.analysisType = type;
        m.sectionCount = static_cast<int>(sections.size());
        for (int s = 1; s <= m.sectionCount; ++s) m.sections[s] = sections[static_cast<std::size_t>(s - 1)];
        m.axialThrustCount = static_cast<int>(thrusts.size());
        for (int i = 1; i <= m.axialThrustCount; ++i) m.axialThrustValues[i] = thrusts[static_cast<std::size_t>(i - 1)];
    }
    void analyse() {
        for (int s = 1; s <= t.model().sectionCount && !t.run.failed(); ++s) Analyze_Pile_Section(t.run, s);
    }
    const MomentCurvatureTable::Thrust& table(int s, int th) { return t.run.mcTable->at(s, th); }
    TestRun t;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The 36-in shaft of 12 bars of 1.0 in^2: its property block with the text's
// figures, the axial capacities by their closed forms, the table's header,
// one row per stored point, and the summary.
TEST(SectionDriver, DrilledShaftReport) {
    PileSection shaft = EveryKind()[1].section;
    shaft.rebar.cover = 3.0;
    shaft.rebar.barsPerBundle = 1;
    Sections run({shaft}, {0.0, 500.0});
    run.analyse();
    ASSERT_FALSE(run.t.run.failed()) << run.t.report();
    const std::string r = run.t.report();
    const double gross = kPi * 36.0 * 36.0 / 4.0;
    EXPECT_TRUE(has(r, LabelAt56("Gross Area of Shaft") + RealCell(gross, 15) + " sq. in.\n")) << r;
    EXPECT_TRUE(has(r, "   1017.876"));
    EXPECT_TRUE(has(r, LabelAt56("Total Area of Reinforcing Steel") + RealCell(12.0, 15)));
    EXPECT_TRUE(has(r, LabelAt56("Area Ratio of Steel Reinforcement ") + "           1.18 percent\n"));
    EXPECT_TRUE(has(r, LabelAt56("Number of Reinforcing Bars") + "             12 bars    \n"));
    // 12 bars on a circle of radius 14.436: chord 2 R sin(15 deg) less the bar.
    const double gap = 2.0 * 14.436 * std::sin(kPi / 12.0) - 1.128;
    EXPECT_TRUE(has(r, LabelAt56("Edge-to-Edge Bar Spacing") + RealCell(gap, 15)));
    const double Ec = 57.0 * std::sqrt(4000.0);
    const double fr = -static_cast<double>(0.0075f) * std::sqrt(4000.0);
    const double eps0 = static_cast<double>(1.7f) * 4.0 / Ec;
    const double epsT = -(1.0 - std::sqrt(fr / 4.0 + 1.0)) * eps0;
    const double Pn = k085 * 4.0 * (gross - 12.0) + 60.0 * 12.0;
    const double Pcr = (29000.0 * 12.0 + Ec * (gross - 12.0)) * epsT;
    EXPECT_TRUE(
        has(r, LabelAt56("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As") + edit::F(Pn, 15, 3) + " kips"));
    EXPECT_TRUE(has(r, LabelAt56("Tensile Load for Cracking of Concrete") + edit::F(Pcr, 15, 3) + " kips"));
    EXPECT_TRUE(has(r, LabelAt56("Nominal Axial Tensile Capacity  ") + edit::F(-720.0, 15, 3) + " kips"));
    EXPECT_TRUE(has(r, "      1      1.12800      1.00000     14.43600      0.00000\n")) << r;
    EXPECT_TRUE(has(r, LabelAt56("Tensile Strain at Fracture of Concrete") + RealCell(epsT, 14) + "\n"));
    EXPECT_TRUE(has(r, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2\n"));
    EXPECT_TRUE(has(r, "      2" + std::string(14, ' ') + "500.000\n"));

    const auto all = lines(r);
    const std::string header =
        "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
        "Steel    Run";
    int tables = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != header) continue;
        ++tables;
        EXPECT_EQ(all[i - 2],
                  tables == 1 ? "Axial Thrust Force =      0.000 kips   " : "Axial Thrust Force =    500.000 kips   ");
        EXPECT_EQ(all[i + 3],
                  " ------------- ------------- ------------- ------------- ------------- ------------- "
                  "------------- -------------  ---  ");
        const auto& table = run.table(1, tables);
        for (int k = 1; k <= table.pointCount; ++k) {
            const auto& p = table.points[k];
            EXPECT_EQ(all[i + 3 + static_cast<std::size_t>(k)].substr(0, 42),
                      RealCell(p.curvature, 14) + RealCell(p.moment, 14) + RealCell(p.stiffness, 14))
                << k;
        }
        EXPECT_EQ(all[i + 4 + static_cast<std::size_t>(table.pointCount)], "");
    }
    EXPECT_EQ(tables, 2);
    for (int th = 1; th <= 2; ++th) {
        const double Mn = run.table(1, th).momentCapacity / 1000.0;
        EXPECT_TRUE(has(
            r, edit::I(th, 4) + edit::F(th == 1 ? 0.0 : 500.0, 22, 3) + edit::F(Mn, 22, 3) + "           0.00300000\n"))
            << th;
    }
    EXPECT_TRUE(has(r, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1\n"));
    EXPECT_TRUE(has(r, "  No.               kips                 in-kip              Strain\n"));
}

// Line 3 with the section's thrust count, then per thrust a Line 4 with its
// points, thrust and capacity in lb-in, and a Line 5 per point with the
// table's moment, EI and curvature.
TEST(SectionDriver, PlotRecordsOfTheTable) {
    Sections run({EveryKind()[1].section}, {0.0, 500.0});
    run.analyse();
    ASSERT_FALSE(run.t.run.failed());
    const auto plot = lines(run.t.plot());
    std::size_t i = 0;
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot[i++], "    2" + std::string(75, ' ') + "Line 3 : Total number of axial thrusts");
    for (int th = 1; th <= 2; ++th) {
        const auto& table = run.table(1, th);
        ASSERT_GT(table.pointCount, 50);
        EXPECT_EQ(plot[i++], edit::I(table.pointCount, 5) + std::string(10, ' ') +
                                 edit::ES(th == 1 ? 0.0 : 500.0, 15, 7) + edit::ES(table.momentCapacity, 15, 7) +
                                 std::string(35, ' ') +
                                 "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.");
        for (int k = 1; k <= table.pointCount; ++k) {
            const auto& p = table.points[k];
            EXPECT_EQ(plot[i++], edit::ES(p.moment, 15, 7) + edit::ES(p.stiffness, 15, 7) +
                                     edit::ES(p.curvature, 15, 7) + std::string(35, ' ') +
                                     "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=" + edit::I0(th) +
                                     ", CurvPnt#=" + edit::I0(k));
            EXPECT_NEAR(p.stiffness, p.moment / p.curvature, 1e-12 * p.stiffness);
        }
    }
    EXPECT_EQ(i, plot.size());
}

// Cased shafts add their casing's stress (and the core's) to the table; the
// core's concrete, its note, its axial capacity and its cracking load follow
// whether the core is filled.
TEST(SectionDriver, CasedShaftsAndTheirCore) {
    {
        Sections run({EveryKind()[2].section}, {0.0});
        run.analyse();
        const std::string r = run.t.report();
        EXPECT_TRUE(has(r, "   Max Steel    Max Casing    Run\n")) << r;
        EXPECT_TRUE(has(r, "Dimensions and Properties of Drilled Shaft with Permanent Casing:\n"));
    }
    for (bool filled : {true, false}) {
        PileSection s = EveryKind()[3].section;
        s.coreFilled = filled;
        Sections run({s}, {0.0});
        run.analyse();
        ASSERT_FALSE(run.t.run.failed());
        const std::string r = run.t.report();
        EXPECT_TRUE(has(r, "   Max Steel    Max Casing     Max Core     Run\n")) << r;
        EXPECT_EQ(has(r, "Note that the core is assumed to be void of concrete\n"), !filled);
        EXPECT_EQ(has(r, "Note that the core is filled with concrete\n"), filled);
        // 48 x 0.5 casing, 20 x 0.75 core, 16 bars of 1.27 in^2, f'c 4 ksi.
        const double Di = 47.0, Dc = 20.0, Dci = 18.5, As = 16 * 1.27;
        const double Acas = kPi / 4 * (48.0 * 48.0 - Di * Di), Acore = kPi / 4 * (Dc * Dc - Dci * Dci);
        const double concrete = kPi / 4 * (Di * Di - Dc * Dc) - As + (filled ? kPi / 4 * Dci * Dci : 0.0);
        const double Pn = 36.0 * Acas + 50.0 * Acore + k085 * 4.0 * concrete + 60.0 * As;
        const double Ec = 57.0 * std::sqrt(4000.0);
        const double fr = -static_cast<double>(0.0075f) * std::sqrt(4000.0);
        const double eps0 = static_cast<double>(1.7f) * 4.0 / Ec;
        const double epsT = -(1.0 - std::sqrt(fr / 4.0 + 1.0)) * eps0;
        const double Pcr = (29000.0 * (Acas + Acore + As) + Ec * concrete) * epsT;
        EXPECT_TRUE(has(r, edit::F(Pn, 15, 3) + " kips")) << filled << "\n" << r;
        EXPECT_TRUE(has(r, LabelAt56("Tensile Load for Cracking of Concrete") + edit::F(Pcr, 15, 3))) << filled;
        EXPECT_EQ(has(r, "Area of Concrete Inside Core"), filled);
    }
}

// The pipe's property block keeps Fy Z as its plastic moment; its nominal
// capacity is the moment at its strain limit, a little below.
TEST(SectionDriver, SteelPipeKeepsFyZBesideItsCapacity) {
    Sections run({EveryKind()[4].section}, {0.0});
    run.analyse();
    ASSERT_FALSE(run.t.run.failed());
    const std::string r = run.t.report();
    const double Z = (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
    EXPECT_TRUE(has(r, LabelAt56("Plastic Modulus, Z") + RealCell(Z, 15) + " in^3\n")) << r;
    EXPECT_TRUE(has(r, LabelAt56("Plastic Moment Capacity = Fy Z") + RealCell(36.0 * Z, 15) + " in-kip \n"));
    const double Mn = run.table(1, 1).momentCapacity / 1000.0;
    EXPECT_GT(Mn, 0.98 * 36.0 * Z);
    EXPECT_LT(Mn, 36.0 * Z);
    EXPECT_TRUE(has(r, "   1                 0.000" + edit::F(Mn, 22, 1) + "\n"));
    EXPECT_TRUE(has(r, "   Y = part of pipe section has yielded\n"));
    EXPECT_TRUE(has(r, "    Bending       Bending       Bending       Depth to     Max Total    Run\n"));
}

// A capacities-only run keeps, section by section, the thrusts strictly
// inside that section's capacities. The weak 24-in shaft first drops the
// 3000-kip thrust; the strong 36-in shaft after it still gets all three,
// and its tables stand for the thrusts it printed.
TEST(SectionDriver, EachSectionKeepsItsOwnThrusts) {
    PileSection weak = EveryKind()[1].section;
    weak.diameter = 24.0;
    testing::BarCircle(weak, 24.0, 8, 1.0, 0.79, 2.5);
    Sections run({weak, EveryKind()[1].section}, {-100.0, 1000.0, 3000.0}, AnalysisType::SectionCapacityOnly);
    run.analyse();
    ASSERT_FALSE(run.t.run.failed()) << run.t.report();
    const std::string r = run.t.report();
    const auto second = r.find("Dimensions and Properties of Drilled Shaft:", r.find("Summary of Results"));
    const auto dropped =
        r.find("The following computations were performed only for the axial thrust values in the valid range.");
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(dropped, second);
    EXPECT_EQ(r.find("The following computations were performed only", second), std::string::npos);
    EXPECT_EQ(r.find("Number of Axial Thrust Force Values Determined from Input Data = 2\n"),
              r.rfind("Number of Axial Thrust Force Values Determined from Input Data = 2\n"));
    EXPECT_TRUE(has(r, "Number of Axial Thrust Force Values Determined from Input Data = 3\n"));
    EXPECT_EQ(run.t.model().axialThrustCount, 3);
    EXPECT_GT(run.table(2, 3).pointCount, 0);
    EXPECT_EQ(run.table(1, 3).pointCount, 0);
    const std::string plot = run.t.plot();
    EXPECT_TRUE(has(
        plot, "    2" + std::string(75, ' ') + "Line 3 : Total number of axial thrusts for EI-only computations\n"));
    EXPECT_TRUE(has(plot, edit::ES(3000.0, 15, 7)));
}

// A thrust beyond the section's capacity stops a lateral analysis, naming
// the load case whose thrust it is (the list is sorted: thrust 2 here is
// load case 1's); compression is tested before tension, thrust by thrust.
TEST(SectionDriver, ThrustBeyondCapacityEndsTheRun) {
    struct Case {
        std::vector<double> loads;  // thrusts of the load cases, lb
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{5.0e6, 1.0e5},
         224,
         "PROBLEM:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression.\n"
         "          Axial thrust load                  =        5000.000 kips   \n"},
        {{1.0e5, -8.0e5},
         225,
         "PROBLEM:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension.\n"
         "          Axial thrust load              =        -800.000 kips   \n"
         "          Nominal axial tensile capacity =        -720.000 kips   \n"},
        {{-8.0e5, 5.0e6}, 225, "for load case no. 1 exceeds the axial structural capacity in tension."},
    };
    for (const auto& c : cases) {
        std::vector<double> sorted;
        for (double P : c.loads) sorted.push_back(P / 1000.0);
        std::sort(sorted.begin(), sorted.end());
        Sections run({EveryKind()[1].section}, sorted);
        run.t.model().loadCount = static_cast<int>(c.loads.size());
        for (int i = 1; i <= run.t.model().loadCount; ++i)
            run.t.model().loads[i].axialThrust = c.loads[static_cast<std::size_t>(i - 1)];
        run.analyse();
        EXPECT_EQ(run.t.run.status.value(), c.status);
        EXPECT_TRUE(has(run.t.report(), c.message)) << run.t.report();
        EXPECT_TRUE(has(run.t.log(), c.message));
        EXPECT_FALSE(has(run.t.report(), "Axial Thrust Force ="));
    }
}

// Sections that cannot get a table end in order: general units have no
// curvature steps, and a run without thrusts (the interaction option) or
// whose thrusts all lie beyond a section's capacities has nothing to compute.
TEST(SectionDriver, NoTableWithoutUnitsOrThrusts) {
    {
        Sections run({EveryKind()[1].section}, {0.0});
        run.t.model().options.unitSystem = UnitSystem::GENERAL;
        run.analyse();
        EXPECT_EQ(run.t.run.status.value(), 182);
        EXPECT_TRUE(has(run.t.report(), "**** Input Data Error No. 82 ****")) << run.t.report();
        EXPECT_TRUE(has(run.t.log(), "needs US customary or SI units"));
    }
    {
        Sections run({EveryKind()[1].section}, {});
        run.t.model().options.computeInteraction = true;
        run.analyse();
        EXPECT_EQ(run.t.run.status.value(), 183);
        EXPECT_TRUE(has(run.t.report(), "with the interaction option the thrusts of the load cases are not used"))
            << run.t.report();
        EXPECT_FALSE(has(run.t.report(), "Dimensions and Properties"));
    }
    {
        Sections run({EveryKind()[1].section}, {-5000.0, 9000.0}, AnalysisType::SectionCapacityOnly);
        run.analyse();
        EXPECT_EQ(run.t.run.status.value(), 183);
        EXPECT_TRUE(has(run.t.report(), "none of its 2 thrusts lies between its axial capacities")) << run.t.report();
    }
}

// Tension beyond the cracking load leaves no concrete in tension from the
// first curvature on; a little less tension leaves the section uncracked
// until the moment cracks it.
TEST(SectionDriver, TensionBeyondTheCrackingLoad) {
    PileSection shaft = EveryKind()[1].section;
    Sections probe({shaft}, {0.0});
    probe.analyse();
    const std::string r = probe.t.report();
    const auto at = r.find("Tensile Load for Cracking of Concrete");
    const double Pcr = std::strtod(r.substr(at + 57, 15).c_str(), nullptr);
    ASSERT_LT(Pcr, -400.0);
    Sections run({shaft}, {1.05 * Pcr, 0.95 * Pcr});
    run.analyse();
    ASSERT_FALSE(run.t.run.failed());
    const auto rows = lines(run.t.report());
    std::vector<std::string> firstRows;
    for (std::size_t i = 0; i + 4 < rows.size(); ++i)
        if (rows[i].rfind(" -------------", 0) == 0 && rows[i].size() > 100) firstRows.push_back(rows[i + 1]);
    ASSERT_EQ(firstRows.size(), 2u);
    EXPECT_EQ(firstRows[0].substr(firstRows[0].size() - 4), "  C ") << firstRows[0];
    EXPECT_NE(firstRows[1].substr(firstRows[1].size() - 4, 3), "  C") << firstRows[1];
    EXPECT_GT(run.table(1, 2).points[1].stiffness, 5.0 * run.table(1, 1).points[1].stiffness);
}

// A shaft pulled almost to its tensile capacity bends on its yielded bars
// through all 150 curvature steps: the table ends with the warning, which
// the run records (-305).
TEST(SectionDriver, AllCurvatureStepsUsedIsWarned) {
    Sections run({EveryKind()[1].section}, {-700.0});
    run.analyse();
    ASSERT_FALSE(run.t.run.failed());
    EXPECT_EQ(run.table(1, 1).pointCount, 150);
    EXPECT_TRUE(has(run.t.report(),
                    "\nWarning: 150 values were calculated for moment-curvature.\nThis usually indicates that the pile "
                    "is too weak or is under-reinforced, where all reinforcing steel has yielded.\n\nThe input data "
                    "should be examined and the amount of steel reinforcement should be increased if necessary.\n\n"));
    EXPECT_EQ(run.t.run.warnings.count[305], 1);
}

}  // namespace
}  // namespace drovi
