/*
 * Turns the LRFD distributed loads into per-node tables, one row for each load type. For each
 * node, each load's force over the interval X ± h/2 is summed, then divided by h to give a load
 * per unit length. Each type that loads any node gets a report block. PrepareLrfdLoadCase rebuilds
 * these tables and then forms one combination's factored load at each node from them. Both the
 * tables and the factored loads live in run.lrfd, so the node geometry must be current before the
 * build.
 */
#include "study/lrfd/lrfd_distributed_loads.h"

#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "model/run.h"
#include "model/unit_labels.h"
#include "study/lrfd/lrfd_interval_load.h"

namespace drovi {
namespace {

// Only nodes with a nonzero entry get a row, so a type loading part of the pile lists only that
// stretch.
void writeTypeBlock(Run& run, int t) {
    const auto& n = run.nodes;
    const auto& row = run.lrfd.distributed[t];
    auto& r = run.report;
    r.blank(2);
    r.line("Distributed Lateral Loads for LRFD:");
    r.line("-----------------------------------");
    r.blank();
    r.blank();
    r.line("Sums of Distributed Lateral Load Per Unit Length due to " + std::string(LrfdLoadTypeNames(t)));
    r.blank();
    r.line("   Depth     Distributed Load");
    edit::Record units;
    units.tab(5).put(run.labels.length).tab(19).put(Trimmed(run.labels.force) + "/" + Trimmed(run.labels.length));
    r.line(units.str());
    r.line("----------   ----------------");
    for (int k = 1; k <= n.count; ++k)
        if (row[k] != 0.0) r.line(edit::F(n.X[k], 10, 2) + "   " + edit::F(row[k], 10, 2));
    r.blank(2);
}

}  // namespace

std::string_view LrfdLoadTypeNames(int type) {
    static constexpr std::string_view kNames[kLrfdLoadTypes] = {
        "Dead Loads                    ", "Live Loads                    ", "Earthquake Loads              ",
        "Impact Loads                  ", "Wind Loads                    ", "Water Loads                   ",
        "Ice Loads                     ", "Horizontal Soil Pressures     ", "Live Roof Loads               ",
        "Rain Loads                    ", "Snow Loads                    ", "Temperature Loads             ",
        "Special Loads                 ",
    };
    // A type outside 1..13 gets an empty name instead of an index into the array.
    return type >= 1 && type <= kLrfdLoadTypes ? kNames[type - 1] : std::string_view();
}

void BuildLrfdDistributedTables(Run& run) {
    const auto& m = *run.model;
    const auto& n = run.nodes;
    auto& table = run.lrfd.distributed;
    // Clearing first means an early return below still leaves zero tables, and no report block is
    // written.
    for (auto& row : table) row.fill(0.0);
    // Nodes beyond the table's capacity get no entry.
    const int N = std::min(n.count, kLrfdTableEntries);
    const double h = n.h;
    if (h <= 0.0) return;
    // Example: for a node at X = 24 with h = 12, the interval is [18, 30], and a force of 60 on it
    // becomes 60 / 12 = 5 per unit length.
    for (int t = 1; t <= kLrfdLoadTypes; ++t)
        for (int i = 1; i <= std::min(m.lrfdLoadCount, kMaxLrfdLoads); ++i) {
            const LrfdLoad& load = m.lrfdLoads[i];
            const int points = std::min(load.distributedPointCount, kMaxLrfdDistributedPoints);
            // A load of another type, or one without points, adds nothing to this row.
            if (load.type != t || points < 1) continue;
            for (int k = 1; k <= N; ++k)
                table[t][k] +=
                    LrfdLoadOverInterval(load.distributed, points, std::max(0.0, n.X[k] - h / 2.0), n.X[k] + h / 2.0);
        }
    // The first and the last node, whose intervals are shorter, are divided
    // by the whole increment as well.
    for (auto& row : table)
        for (int k = 1; k <= N; ++k) row[k] /= h;
    // The check runs after the division, so it looks at the same values the block prints.
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
        bool loaded = false;
        for (int k = 1; k <= N; ++k) loaded = loaded || table[t][k] != 0.0;
        if (loaded) writeTypeBlock(run, t);
    }
}

double FactoredDistributedLoad(const Run& run, int k, int c) {
    const auto& combo = run.model->lrfdCombinations[c];
    double w = 0.0;
    // The type rows are indexed 1..13, so combo.factor must be indexed the same way.
    for (int t = 1; t <= kLrfdLoadTypes; ++t) w += combo.factor[t] * run.lrfd.distributed[t][k];
    return w;
}

void PrepareLrfdLoadCase(Run& run, int c) {
    // The tables are rebuilt on every call, so each call writes the report blocks of the loaded
    // types again.
    BuildLrfdDistributedTables(run);
    auto& w = run.lrfd.factoredNodeLoad;
    w.fill(0.0);
    for (int k = 1; k <= std::min(run.nodes.count, kLrfdTableEntries); ++k) w[k] = FactoredDistributedLoad(run, k, c);
}

}  // namespace drovi
