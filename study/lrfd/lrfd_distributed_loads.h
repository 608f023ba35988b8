// The distributed lateral loads of an LRFD run at the nodes: per load type
// the loads averaged over the interval of every node, their report block,
// and the factored sum of the types for one combination.
#pragma once

#include <string_view>

namespace drovi {

struct Run;

// The thirteen load type names, 30 characters each, in load-type order.
std::string_view LrfdLoadTypeNames(int type);

// Fills the distributed table of the run from its LRFD loads and the current
// node geometry (N, h, X) and writes the table of every load type that
// loads the pile to the report.
void BuildLrfdDistributedTables(Run& run);

// The sum over the load types of the combination's factor times the table
// entry of node k.
double FactoredDistributedLoad(const Run& run, int k, int c);

// What a load case of combination c needs before its first solution: the
// tables and the factored load of every node. The run driver hands it to
// the load-case iteration.
void PrepareLrfdLoadCase(Run& run, int c);

}  // namespace drovi
