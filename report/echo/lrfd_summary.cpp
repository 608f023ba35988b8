// The echo of an LRFD analysis: the unfactored load groups and their sums by
// load type, the factors of every combination, the factored head loads they
// give (turned for pile batter) and the thrust levels of the section tables.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"
#include "report/echo/input_echo.h"
#include "report/echo/lrfd_loads.h"

namespace drovi {
namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

// The three name tables are indexed by load type minus 1, so entry 0 names type 1. They share the
// order of the type numbers and of the factor columns in the combination echo.
constexpr const char* kGroupNames[kLrfdLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};
// These names are one character wider than kGroupNames, so each exactly fills the 17-column first
// field of the totals table.
constexpr const char* kTotalNames[kLrfdLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Loads (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
// These abbreviations are used in the factored-load formula. A combination with factors 1.25 on DL
// and 1.75 on LL prints " 1.25*DL + 1.75*LL".
constexpr const char* kAbbreviations[kLrfdLoadTypes] = {"DL", "LL", "EQ", "IM", "W",  "HW", "Ice",
                                                        "Hs", "Lr", "Rn", "Sn", "Tm", "Sp"};

// The text is printed as given between two 79-dash rules, with blank lines around them. Nothing
// centres it, so callers pad it with leading spaces.
void heading79(Run& run, const std::string& text) {
    const std::string rule(79, '-');
    run.report.blank();
    run.report.line(rule);
    run.report.line(text);
    run.report.line(rule);
    run.report.blank();
}

// The string is padded with spaces to at least width. A longer string is returned whole rather
// than cut, so it shifts the later columns of its row.
std::string padded(std::string s, std::size_t width) {
    s.resize(std::max(s.size(), width), ' ');
    return s;
}

// Moments of the LRFD tables are named "inch-lbs" in US customary units.
std::string lrfdMomentUnit(const Run& run) {
    return run.model->options.unitSystem == UnitSystem::USCS ? "inch-lbs" : UnitsOf(run).moment;
}

void loadGroups(Run& run) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    // Groups beyond kMaxLrfdLoads are not echoed, which is the same limit SumLrfdLoadsByType
    // applies.
    const int n = std::min(m.lrfdLoadCount, kMaxLrfdLoads);
    heading79(run, std::string(18, ' ') + "Unfactored Loading Groups for LRFD Analysis");
    r.line("Number of Loading Groups = " + edit::I0(n));
    r.blank();
    r.line(edit::A("Load", 9) + "   " + padded("Load Type", 16) + edit::A("Horiz. Force", 24) + edit::A("Moment", 24) +
           edit::A("Axial Force", 24) + edit::A("Number of", 14));
    r.line(edit::A("Group", 9) + "   " + padded("", 16) + edit::A(u.force, 24) + edit::A(lrfdMomentUnit(run), 24) +
           edit::A(u.force, 24) + edit::A("Distrib. Lds.", 14));
    r.line(edit::A("-----", 9) + "   " + std::string(16, '-') + edit::A("------------", 24) +
           edit::A("------------", 24) + edit::A("------------", 24) + edit::A("-------------", 14));
    for (int i = 1; i <= n; ++i) {
        const LrfdLoad& load = m.lrfdLoads[i];
        // A type outside 1..kLrfdLoadTypes prints a blank name instead of indexing past the table.
        const char* name = load.type >= 1 && load.type <= kLrfdLoadTypes ? kGroupNames[load.type - 1] : "";
        r.line(edit::I(i, 9) + "   " + padded(name, 16) + edit::F(load.shear, 24, 2) + edit::F(load.moment, 24, 2) +
               edit::F(load.axial, 24, 2) + edit::I(load.distributedPointCount, 14));
    }
    // Depths of distributed loads are distances below the pile head in the
    // length unit of the analysis, which compares them with the node depths.
    for (int i = 1; i <= n; ++i) {
        const LrfdLoad& load = m.lrfdLoads[i];
        // The point count is capped at kMaxLrfdDistributedPoints before the points are read. A
        // group with no points gets no sub-table.
        const int points = std::min(load.distributedPointCount, kMaxLrfdDistributedPoints);
        if (points <= 0) continue;
        r.blank();
        r.line("Number of Distributed Loading Points Input for Load Group " + edit::I0(i) + " = " + edit::I0(points));
        r.blank();
        r.line("Point" + edit::A("Depth", 20) + edit::A("Distributed Load", 21));
        r.line(edit::A("No.", 4) + edit::A(u.deflection, 21) + edit::A(u.forcePerLength, 21));
        r.line(edit::A("----", 4) + edit::A("------------", 21) + edit::A("----------------", 21));
        for (int k = 1; k <= points; ++k)
            r.line(edit::I(k, 4) + edit::F(load.distributed[k].depth, 21, 2) +
                   edit::F(load.distributed[k].value, 21, 2));
    }
}

void typeTotals(Run& run) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    r.blank();
    r.line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    r.blank();
    // This prints the input count as given, while loadGroups uses the capped count.
    r.line("Number of Defined Unfactored Load Cases = " + edit::I0(m.lrfdLoadCount));
    r.blank();
    r.line("The following table presents the sum of unfactored pile-head loads for each load type.");
    r.blank();
    r.line(padded("Load Type", 17) + edit::A("Horiz. Force", 24) + edit::A("Moment", 24) + edit::A("Axial Force", 24) +
           edit::A("Number", 12));
    r.line(padded("", 17) + edit::A(u.force, 24) + edit::A(lrfdMomentUnit(run), 24) + edit::A(u.force, 24) +
           edit::A("of Loads", 12));
    r.line(std::string(17, '-') + edit::A("------------", 24) + edit::A("------------", 24) +
           edit::A("------------", 24) + edit::A("--------", 12));
    // The rows come from the totals that SumLrfdLoadsByType stored in run.lrfd, so that step must
    // run first. Every type gets a row, including types with no loads.
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
        const LrfdTypeTotal& total = run.lrfd.totals[t];
        r.line(std::string(kTotalNames[t - 1]) + edit::F(total.shear, 24, 2) + edit::F(total.moment, 24, 2) +
               edit::F(total.axial, 24, 2) + edit::I(total.count, 12));
    }
}

void factors(Run& run) {
    const auto& m = *run.model;
    auto& r = run.report;
    const int n = std::min(m.lrfdCombinationCount, kMaxLrfdCombinations);
    heading79(run, "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    r.line("Number of Factored Load Combinations = " + edit::I0(n));
    r.blank();
    r.line("Summary of Load and Resistance Factors:");
    r.blank();
    // One column per load type in order; the thirteenth holds the Special loads (Sp).
    r.line(
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M RF   "
        "V RF   Name");
    // The resistance factors have already been replaced by their defaults, so the M RF and V RF
    // columns show the values that are used.
    for (int c = 1; c <= n; ++c) {
        const LrfdCombination& combo = m.lrfdCombinations[c];
        std::string line = edit::I(c, 3);
        for (int t = 1; t <= kLrfdLoadTypes; ++t)
            line += combo.factor[t] > 0.0 ? edit::F(combo.factor[t], 7, 2) : std::string("    -- ");
        line += edit::F(combo.flexureFactor, 7, 2) + edit::F(combo.shearFactor, 7, 2) + "   " + combo.name;
        r.line(line);
    }
}

std::string factoredLoadTerms(const LrfdCombination& combo) {
    std::string s;
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
        // Only positive factors enter the formula. The first term has no separator, and each later
        // term is preceded by " +".
        if (!(combo.factor[t] > 0.0)) continue;
        if (!s.empty()) s += " +";
        s += edit::F(combo.factor[t], 5, 2) + "*" + kAbbreviations[t - 1];
    }
    return s;
}

// Both the factored and the batter tables are printed by this function. It shows whatever
// run.lrfd.factored holds at the moment of the call.
void combinationTable(Run& run, const char* title) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    r.blank();
    r.line(title);
    r.blank();
    r.line(edit::A("Load", 9) + edit::A("Horizontal", 19) + edit::A("Moment", 19) + edit::A("Vertical", 19) +
           "   Name");
    r.line(edit::A("Comb.", 9) + edit::A(u.force, 19) + edit::A(lrfdMomentUnit(run), 19) + edit::A(u.force, 19));
    r.line(edit::A("-----", 9) + edit::A("----------", 19) + edit::A("----------", 19) + edit::A("----------", 19) +
           "   ----");
    for (int c = 1; c <= std::min(m.lrfdCombinationCount, kMaxLrfdCombinations); ++c) {
        const LrfdFactoredLoad& f = run.lrfd.factored[c];
        r.line(edit::I(c, 9) + edit::F(f.horizontal, 19, 2) + edit::F(f.moment, 19, 2) + edit::F(f.axial, 19, 2) +
               "   " + m.lrfdCombinations[c].name);
    }
}

// This must run after FactorLrfdCombinations and before TransformLrfdLoadsForBatter, because its
// closing table is meant to show the unrotated loads.
void factoredLoads(Run& run) {
    const auto& m = *run.model;
    const bool uscs = m.options.unitSystem == UnitSystem::USCS;
    // These unit labels are fixed strings, and every system other than USCS gets the kN labels.
    const std::string force = uscs ? " lbs" : " kN";
    const std::string moment = uscs ? " in-lbs" : " kN-m";
    auto& r = run.report;
    heading79(run, std::string(19, ' ') + "Computed Factored Loads for LRFD Analyses");
    for (int c = 1; c <= std::min(m.lrfdCombinationCount, kMaxLrfdCombinations); ++c) {
        const LrfdCombination& combo = m.lrfdCombinations[c];
        const LrfdFactoredLoad& f = run.lrfd.factored[c];
        r.blank();
        r.line("Factored Load Combination No. " + edit::I0(c));
        r.blank();
        r.line("Load Combination Name = " + combo.name);
        r.line("Structural Resistance Factor for Flexure =" + edit::F(combo.flexureFactor, 6, 3));
        r.line("Structural Resistance Factor for Shear   =" + edit::F(combo.shearFactor, 6, 3));
        r.line("Factored Load = " + factoredLoadTerms(combo));
        r.line("Factored Horizontal Force = " + edit::F(f.horizontal, 24, 2) + force);
        r.line("Factored Vertical Force   = " + edit::F(f.axial, 24, 2) + force);
        r.line("Factored Moment           = " + edit::F(f.moment, 24, 2) + moment);
    }
    combinationTable(run, "Totals of Factored Loads by Load Combination:");
}

// This is called only after a rotation has been applied, so its table holds the transformed shear
// and axial loads. The printed matrix uses the same cos and sin terms as that rotation.
void batter(Run& run) {
    const double b = run.model->pileBatter;
    auto& r = run.report;
    r.blank();
    r.line("Factored Loads Transformed for Pile Batter by Load Combination:");
    r.blank();
    r.line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    r.line("using the following:");
    r.blank();
    // The batter is held in radians. For example, 0.174533 rad prints as 10.000 degrees.
    r.line("Pile PileBatter = " + edit::F(b * kRadiansToDegrees, 7, 3) + " degrees");
    r.blank();
    r.line("Transformation Matrix and Equations:");
    r.line("   T(1,1) =  Cos(PileBatter) = " + edit::F(std::cos(b), 8, 4) +
           "   T(1,2) = Sin(PileBatter) = " + edit::F(std::sin(b), 8, 4));
    r.line("   T(2,1) = -Sin(PileBatter) = " + edit::F(-std::sin(b), 8, 4) +
           "   T(2,2) = Cos(PileBatter) = " + edit::F(std::cos(b), 8, 4));
    r.line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    r.line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    combinationTable(run, "Transformed Loads by Load Combination:");
}

// The thrusts are printed in input units, before any kip conversion, to three decimals. The count
// comes from BuildLrfdThrustList.
void thrusts(Run& run, const Table<double, kMaxAxialThrusts>& sorted, int count) {
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    r.blank();
    r.line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    r.blank();
    r.line("Number of Unique Axial Thrust Values = " + edit::I0(count));
    r.blank();
    r.line(edit::A("", 4) + edit::A("Factored Axial", 16));
    r.line(edit::A("No.", 4) + edit::A("Thrust, " + u.force, 16));
    r.line(edit::A("---", 4) + edit::A("--------------", 16));
    for (int t = 1; t <= count; ++t) r.line(edit::I(t, 4) + edit::F(sorted[t], 16, 3));
}

// Resistance factors of 0 or less stand for 0.75, in the echo and in the
// performance of the combinations alike.
void defaultResistanceFactors(AnalysisModel& m) {
    // The defaults are written back into the model, so later steps see them as well. A second call
    // changes nothing, because 0.75 is already positive.
    for (int c = 1; c <= std::min(m.lrfdCombinationCount, kMaxLrfdCombinations); ++c) {
        auto& combo = m.lrfdCombinations[c];
        combo.flexureFactor = ResistanceFactorOrDefault(combo.flexureFactor);
        combo.shearFactor = ResistanceFactorOrDefault(combo.shearFactor);
    }
}

// An LRFD input without loads or without combinations analyses nothing.
bool loadsAndCombinationsGiven(Run& run) {
    const auto& m = *run.model;
    // Only the first missing quantity is reported. Because the result rests on run.failed(), it is
    // also false when an earlier step has already failed the run.
    if (m.lrfdLoadCount < 1)
        LrfdLoadCountError(run, m.lrfdLoadCount);
    else if (m.lrfdCombinationCount < 1)
        LrfdCombinationCountError(run, m.lrfdCombinationCount);
    return !run.failed();
}

}  // namespace

// This runs the same steps as EchoLrfdSummary but writes no report. It leaves run.lrfd,
// run.lrfdThrustLevel and the model's thrust list filled, while the local sorted table is
// discarded.
void FormLrfdLoads(Run& run) {
    auto& m = *run.model;
    if (!loadsAndCombinationsGiven(run)) return;
    defaultResistanceFactors(m);
    SumLrfdLoadsByType(m, run.lrfd);
    FactorLrfdCombinations(m, run.lrfd);
    TransformLrfdLoadsForBatter(m, run.lrfd);
    Table<double, kMaxAxialThrusts> sorted;
    BuildLrfdThrustList(m, run.lrfd, sorted, run.lrfdThrustLevel);
}

// The computation is interleaved with the echo so that each table prints as soon as its data is
// ready. This order is what makes factoredLoads show unrotated loads and batter show rotated ones.
void EchoLrfdSummary(Run& run) {
    auto& m = *run.model;
    if (!loadsAndCombinationsGiven(run)) return;
    defaultResistanceFactors(m);
    SumLrfdLoadsByType(m, run.lrfd);
    loadGroups(run);
    typeTotals(run);
    factors(run);
    FactorLrfdCombinations(m, run.lrfd);
    factoredLoads(run);
    // For a vertical pile nothing is rotated and the batter block is left out.
    if (TransformLrfdLoadsForBatter(m, run.lrfd)) batter(run);
    Table<double, kMaxAxialThrusts> sorted;
    const int count = BuildLrfdThrustList(m, run.lrfd, sorted, run.lrfdThrustLevel);
    thrusts(run, sorted, count);
}

}  // namespace drovi
