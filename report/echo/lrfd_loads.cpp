/*
 * Turns the unfactored LRFD load groups into factored loads in four steps that are called in
 * order. The loads are first summed per type into the state's totals, and each combination's
 * factors then combine those sums into the state's factored loads. For a battered pile those loads
 * are rotated, and finally the sorted distinct axial thrusts are written back into the model. Each
 * step reads what the one before stored in the shared LrfdState, and every table is indexed from
 * 1.
 */
#include "report/echo/lrfd_loads.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double kPoundsPerKip = 1000.0;
constexpr double kDefaultResistanceFactor = 0.75;

}  // namespace

void SumLrfdLoadsByType(const AnalysisModel& m, LrfdState& s) {
    // The totals are reset first, so a second call does not add the loads twice. A load whose type
    // lies outside 1..kLrfdLoadTypes is skipped and counted nowhere.
    s.totals.fill(LrfdTypeTotal{});
    for (int i = 1; i <= std::min(m.lrfdLoadCount, kMaxLrfdLoads); ++i) {
        const LrfdLoad& load = m.lrfdLoads[i];
        if (load.type < 1 || load.type > kLrfdLoadTypes) continue;
        LrfdTypeTotal& t = s.totals[load.type];
        t.shear += load.shear;
        t.moment += load.moment;
        t.axial += load.axial;
        ++t.count;
    }
}

void FactorLrfdCombinations(const AnalysisModel& m, LrfdState& s) {
    for (int c = 1; c <= std::min(m.lrfdCombinationCount, kMaxLrfdCombinations); ++c) {
        LrfdFactoredLoad f;
        for (int t = 1; t <= kLrfdLoadTypes; ++t) {
            const double factor = m.lrfdCombinations[c].factor[t];
            f.horizontal += factor * s.totals[t].shear;
            f.axial += factor * s.totals[t].axial;
            f.moment += factor * s.totals[t].moment;
        }
        s.factored[c] = f;
    }
}

bool TransformLrfdLoadsForBatter(const AnalysisModel& m, LrfdState& s) {
    const double b = m.pileBatter;
    // The negated comparison also treats a NaN batter as vertical, so the loads are left
    // unrotated.
    if (!(std::fabs(b) > kLrfdBatterThreshold)) return false;
    for (int c = 1; c <= std::min(m.lrfdCombinationCount, kMaxLrfdCombinations); ++c) {
        LrfdFactoredLoad& f = s.factored[c];
        const double H = f.horizontal;
        const double P = f.axial;
        f.horizontal = std::cos(b) * H + std::sin(b) * P;
        f.axial = -std::sin(b) * H + std::cos(b) * P;
    }
    return true;
}

int BuildLrfdThrustList(AnalysisModel& m, const LrfdState& s, Table<double, kMaxAxialThrusts>& sorted,
                        Table<int, kMaxLrfdCombinations>& level) {
    const int n = std::min(m.lrfdCombinationCount, std::min(kMaxLrfdCombinations, kMaxAxialThrusts));
    double thrusts[kMaxAxialThrusts];
    for (int c = 1; c <= n; ++c) thrusts[c - 1] = s.factored[c].axial;
    std::sort(thrusts, thrusts + n);
    sorted.fill(0.0);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (count == 0 || thrusts[i] != sorted[count]) sorted[++count] = thrusts[i];
    for (int c = 1; c <= n; ++c) {
        level[c] = 1;
        for (int t = 1; t <= count; ++t)
            if (sorted[t] == s.factored[c].axial) level[c] = t;
    }
    const bool uscs = m.options.unitSystem == UnitSystem::USCS;
    m.axialThrustValues.fill(0.0);
    // In USCS the model's list holds kips, so 25000 becomes 25. The sorted table stays in input
    // units.
    for (int t = 1; t <= count; ++t) m.axialThrustValues[t] = uscs ? sorted[t] / kPoundsPerKip : sorted[t];
    m.axialThrustCount = count;
    return count;
}

double ResistanceFactorOrDefault(double factor) { return factor > 0.0 ? factor : kDefaultResistanceFactor; }

}  // namespace drovi
