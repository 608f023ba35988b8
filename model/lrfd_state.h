// What an LRFD run derives from its unfactored loads and combinations: the
// factored pile-head loads of every combination, formed by the input echo,
// and the distributed lateral loads of the load types at the nodes, built
// for every load case.
#pragma once

#include "model/analysis_model.h"
#include "model/pile_nodes.h"

namespace drovi {

struct Run;

// Head loads of one combination, after the transformation for pile batter:
// shear across the pile, moment, and axial thrust (compression positive).
struct LrfdFactoredLoad {
    double horizontal = 0.0;
    double moment = 0.0;
    double axial = 0.0;
};

// Sums of the unfactored loads of one load type, and how many loads it has.
struct LrfdTypeTotal {
    double shear = 0.0;
    double moment = 0.0;
    double axial = 0.0;
    int count = 0;
};

// Entries per load type: nodes 1..N of the pile and 4 beyond the largest N.
inline constexpr int kLrfdTableEntries = kMaxNodes + 4;

struct LrfdState {
    Table<LrfdTypeTotal, kLrfdLoadTypes> totals;
    Table<LrfdFactoredLoad, kMaxLrfdCombinations> factored;
    // Distributed load of each load type averaged over the interval of each
    // node, force per length (the LRFD distributed table).
    Table<Table<double, kLrfdTableEntries>, kLrfdLoadTypes> distributed;
    // The factored sum of the load types at every node for the combination
    // being solved: the load term the iteration starts from.
    NodeArray factoredNodeLoad;
    // Set by the run driver: builds the distributed tables (and their report
    // block) and the factored node loads of combination c, at the point of
    // a load case where its nodes are mapped. The pile solution knows no
    // more of LRFD than this call and the tables above.
    void (*prepareLoadCase)(Run& run, int c) = nullptr;
};

}  // namespace drovi
