// The passes of the p-y criteria over the soil layers: the analysis pass
// that sets the secant modulus of every node for its deflection, once per
// iteration, and the report of whole curves at the user's depths.
#pragma once

namespace drovi {

struct Run;

// One analysis pass over every layer that holds nodes, from the top.
void RunPyAnalysisPass(Run& run);

// Before the first solution of a load case, with the deflections cleared:
// the nodes of vuggy limestone layers start from the initial slope of their
// curve, not from the common starting modulus far below a strong rock's
// (a first solution on that soft start would break the rock beyond its
// failure deflection, where the curve keeps only a residual resistance).
void SetStartingModuliOfVuggyLimestone(Run& run);

// The curves at the user's depths of printed p-y curves, after the first
// load case has converged (its deflections are the nodes' deflections).
void OutputPyCurvesAtDepths(Run& run);

}  // namespace drovi
