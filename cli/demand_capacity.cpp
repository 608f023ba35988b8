/*
 * Reads the section moment-curvature tables of a plot file into limits and checks each load case's
 * node moments against them. LimitsOf scales each table to lb-in where needed and finds the first
 * cracking and yield points from the report's run messages. CheckLoadCases groups the limits by
 * section, maps each node to its section and interpolates the limits at the case's thrust with
 * AtThrust. It records the largest moment ratio and the depth ranges that crack or yield. A case
 * whose sections or thrust are not known gets an unassessed CaseCheck.
 */
#include "cli/demand_capacity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drovi::host {
namespace {

constexpr double kPoundsPerKip = 1000.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Infinity marks a flag the table never reaches, so every finite moment stays below it.
constexpr double kNever = std::numeric_limits<double>::infinity();
// The echo prints section lengths to three decimals of a foot or a metre:
// a node that close to a boundary is on it.
constexpr double kBoundaryTolerance = 0.002;

// The first report table with the same section, thrust level and row count, so its rows line up
// with the table's moments.
const SectionFlags* flagsOf(const PlotFile& plot, const SectionCurve& c) {
    for (const auto& f : plot.report.flags)
        if (f.section == c.section && f.thrustIndex == c.thrustIndex && f.rows.size() == c.moment.size()) return &f;
    return nullptr;
}

bool isSteelPipe(const PlotFile& plot, int section) {
    // Sections are numbered from 1 into the report's type list; a number outside it is not a steel
    // pipe.
    const auto& types = plot.report.sectionTypes;
    return section >= 1 && section <= static_cast<int>(types.size()) &&
           types[static_cast<std::size_t>(section - 1)].find("Steel Pipe") != std::string::npos;
}

// The moment of the first point whose run message holds `flag`.
double firstFlagged(const SectionFlags& f, const std::vector<double>& moment, char flag, std::size_t& at) {
    // at is left on the flagged row, or at rows.size() when no row has the flag, and callers read
    // it after the call.
    for (at = 0; at < f.rows.size(); ++at)
        if (f.rows[at].find(flag) != std::string::npos) return std::fabs(moment[at]);
    return kNever;
}

std::vector<DepthRange> rangesOf(const std::vector<NodeResult>& nodes, const std::vector<bool>& on) {
    std::vector<DepthRange> out;
    // Adjacent flagged nodes extend the last range, e.g. flags F,T,T,F,T at depths 0 to 4 give 1
    // to 2 and 4 to 4.
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (!on[k]) continue;
        if (k > 0 && on[k - 1])
            out.back().bottom = nodes[k].depth;
        else
            out.push_back({nodes[k].depth, nodes[k].depth});
    }
    return out;
}

// The plastic moment of an elastic-plastic section at a node as the engine
// sets it: the echo's top value at the head, linear in depth from the top
// value at the section's top to the bottom value at its bottom. NaN when the
// report does not give them.
double plasticMomentAt(const PlotFile& plot, int s, std::size_t k, double depth) {
    const auto& r = plot.report;
    // The lengths of section s and of every section above it are needed to place its top.
    if (static_cast<int>(r.sectionLengths.size()) < s) return kNaN;
    for (const auto& mp : r.plasticMoments) {
        if (mp.section != s || !std::isfinite(mp.top) || !std::isfinite(mp.bottom)) continue;
        // Node 0 takes the top value directly.
        if (k == 0) return mp.top;
        double top = 0.0;
        for (int j = 1; j < s; ++j) top += r.sectionLengths[static_cast<std::size_t>(j - 1)];
        const double length = r.sectionLengths[static_cast<std::size_t>(s - 1)];
        if (!(length > 0.0)) return mp.bottom;
        // At depth top this gives mp.top, and at top + length mp.bottom. E.g. lengths 10 and 20,
        // section 2, top 100, bottom 200, depth 20: 200 − 100·(30 − 20)/20 = 150. A zero or NaN
        // length takes the bottom value.
        return mp.bottom - (mp.bottom - mp.top) * (top + length - depth) / length;
    }
    return kNaN;
}

}  // namespace

double TableMomentScale(const PlotFile& plot, const SectionCurve& c) {
    // Only US customary tables mix units; other systems use the moments as given.
    if (plot.units != Units::USCS) return 1.0;
    double largest = 0.0;
    for (double m : c.moment)
        if (std::isfinite(m)) largest = std::max(largest, std::fabs(m));
    // The threshold is √1000 ≈ 31.6 times the largest moment. E.g. capacity 2,500,000 against a
    // largest moment of 2600 gives 2,500,000 > 82,200, so the factor is 1000. An empty or all-zero
    // table keeps 1.
    return largest > 0.0 && std::fabs(c.capacity) > std::sqrt(kPoundsPerKip) * largest ? kPoundsPerKip : 1.0;
}

std::vector<SectionLimits> LimitsOf(const PlotFile& plot) {
    std::vector<SectionLimits> out;
    for (const auto& c : plot.sectionCurves) {
        SectionLimits l;
        l.section = c.section;
        l.thrust = c.thrust;
        l.capacity = std::fabs(c.capacity);
        l.elastic = c.kind == "Elastic Moment";
        l.elasticPlastic = c.kind == "Elas-Plas Moment";
        const double k = TableMomentScale(plot, c);
        std::vector<double> moment(c.moment.size());
        for (std::size_t i = 0; i < moment.size(); ++i) moment[i] = c.moment[i] * k;
        l.uncrackedStiffness = c.stiffness.empty() ? kNaN : c.stiffness.front() * k;
        // Without matching run messages all three stay NaN, meaning not known.
        l.cracking = l.yield = l.crackedStiffness = kNaN;
        if (const SectionFlags* f = flagsOf(plot, c)) {
            std::size_t at = 0;
            // A steel pipe keeps cracking at NaN, so its table adds nothing to crackingKnown.
            if (!isSteelPipe(plot, c.section)) l.cracking = firstFlagged(*f, moment, 'C', at);
            // Yield must be the last search. at then holds the first yield row, and the cracked
            // stiffness is the secant moment over curvature there; with no yield row at equals the
            // table length and the stiffness stays NaN.
            l.yield = firstFlagged(*f, moment, 'Y', at);
            if (at < moment.size() && c.curvature[at] != 0.0) l.crackedStiffness = moment[at] / c.curvature[at];
        }
        out.push_back(l);
    }
    return out;
}

double AtThrust(const std::vector<const SectionLimits*>& levels, double P, double SectionLimits::*field) {
    if (levels.empty()) return kNaN;
    const std::size_t n = levels.size();
    // Levels are read in the plot file's order as ascending thrust. Below the first level, or with
    // only one level, the first value holds; at or above the last level, the last value holds.
    if (P <= levels.front()->thrust || n == 1) return levels.front()->*field;
    if (P >= levels.back()->thrust) return levels.back()->*field;
    std::size_t t = 0;
    while (t + 1 < n && levels[t + 1]->thrust <= P) ++t;
    const double v0 = levels[t]->*field, v1 = levels[t + 1]->*field;
    if (std::isinf(v0) || std::isinf(v1)) return std::min(v0, v1);  // the level that reaches it
    const double P0 = levels[t]->thrust, P1 = levels[t + 1]->thrust;
    // E.g. P0 0, P1 100, v0 10, v1 20 and P 25 give 20 − 10·75/100 = 12.5.
    return v1 - (v1 - v0) * (P1 - P) / (P1 - P0);
}

std::vector<int> SectionOfNodes(const PlotFile& plot, const std::vector<NodeResult>& nodes) {
    if (plot.sectionCount < 1) return {};  // the oldest layout gives no section tables
    if (plot.sectionCount == 1) return std::vector<int>(nodes.size(), 1);
    const auto& lengths = plot.report.sectionLengths;
    // With several sections each needs its length, or no node can be placed.
    if (static_cast<int>(lengths.size()) != plot.sectionCount) return {};
    // The factor 12 turns 0.002 ft into 0.024 in for US customary depths.
    const double tolerance = kBoundaryTolerance * (plot.units == Units::USCS ? 12.0 : 1.0);
    std::vector<int> section(nodes.size(), 1);
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        double top = 0.0;
        for (std::size_t j = 0; j < lengths.size(); ++j) {
            const double bottom = top + lengths[j];
            // Each section holds depths in (top + tol, bottom + tol], so a node on a boundary
            // stays in the upper section. E.g. with lengths 10 and 20 in metres, depth 10.001 lies
            // in section 1 and 10.003 in section 2. Node 0, and any node below every section,
            // keeps section 1.
            if (top + tolerance < nodes[k].depth && nodes[k].depth <= bottom + tolerance)
                section[k] = static_cast<int>(j + 1);
            top = bottom;
        }
    }
    return section;
}

double TableThrustOf(const PlotFile& plot, std::size_t c) {
    const auto& loads = plot.report.loads;
    // The report's loads must line up with the summary's cases; in US customary units pounds
    // become kips, e.g. 50000 gives 50.
    if (loads.size() != plot.summary.size() || c >= loads.size()) return kNaN;
    return plot.units == Units::USCS ? loads[c].axial / kPoundsPerKip : loads[c].axial;
}

std::vector<CaseCheck> CheckLoadCases(const PlotFile& plot) {
    const std::vector<SectionLimits> limits = LimitsOf(plot);
    // Index 0 stays empty so that a section number indexes directly; the pointers stay valid
    // because limits is not changed afterwards.
    std::vector<std::vector<const SectionLimits*>> bySection(static_cast<std::size_t>(plot.sectionCount) + 1);
    for (const auto& l : limits)
        if (l.section >= 1 && l.section <= plot.sectionCount)
            bySection[static_cast<std::size_t>(l.section)].push_back(&l);
    std::vector<CaseCheck> out;
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        CaseCheck check;
        const auto& nodes = plot.loadCases[c].nodes;
        const auto section = SectionOfNodes(plot, nodes);
        double P = TableThrustOf(plot, c);
        // Every table of a section without thrust tables of its own is the same.
        if (std::isnan(P)) {
            // When every section has at most one table, the thrust cannot change any value, so 0
            // is used for it.
            bool single = true;
            for (const auto& levels : bySection) single = single && levels.size() <= 1;
            if (single) P = 0.0;
        }
        // Without a node-to-section map or a thrust the case stays unassessed.
        if (section.empty() || std::isnan(P)) {
            out.push_back(check);
            continue;
        }
        std::vector<bool> cracked(nodes.size(), false), yielded(nodes.size(), false);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            if (section[k] < 1 || section[k] > plot.sectionCount) continue;
            const auto& levels = bySection[static_cast<std::size_t>(section[k])];
            // Elastic sections have no capacity to check and are skipped, as are sections without
            // tables.
            if (levels.empty() || levels.front()->elastic) continue;
            const double M = std::fabs(nodes[k].moment);
            double capacity = AtThrust(levels, P, &SectionLimits::capacity);
            if (levels.front()->elasticPlastic) {
                const double Mp = plasticMomentAt(plot, section[k], k, nodes[k].depth);
                // An elastic-plastic section uses the plastic moment at the node when the report
                // gives it, and the interpolated capacity otherwise.
                if (std::isfinite(Mp)) capacity = Mp;
            }
            const double ratio = M / capacity;
            // The first assessed node sets the ratio; a later node replaces it only when strictly
            // larger, so a tie keeps the earlier node's depth.
            if (ratio > check.ratio || !check.assessed) {
                check.ratio = ratio;
                check.depthOfRatio = nodes[k].depth;
            }
            check.assessed = true;
            // plastic follows the section of the last assessed node.
            check.plastic = levels.front()->elasticPlastic;
            const double Mcr = AtThrust(levels, P, &SectionLimits::cracking);
            const double My = AtThrust(levels, P, &SectionLimits::yield);
            // A section whose table carries no such flag (a steel pipe does
            // not crack) leaves its nodes out.
            check.crackingKnown = check.crackingKnown || !std::isnan(Mcr);
            check.yieldKnown = check.yieldKnown || !std::isnan(My);
            // Cracking is strict and yield inclusive: a moment equal to My yields, one equal to
            // Mcr does not. A limit that is infinite or NaN flags nothing.
            cracked[k] = M > Mcr;
            yielded[k] = M >= My;
        }
        if (check.crackingKnown) check.cracked = rangesOf(nodes, cracked);
        if (check.yieldKnown) check.yielded = rangesOf(nodes, yielded);
        out.push_back(check);
    }
    return out;
}

}  // namespace drovi::host
