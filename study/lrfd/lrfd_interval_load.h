// The force of one LRFD distributed load on the interval of one node.
//
// Law: the load is the piecewise-linear function q(z) through its points
// (z1, q1) ... (zn, qn), depths in order, two points at one depth forming a
// step; it is zero above z1 and below zn. The result is the trapezoidal
// integral of q over [a, b] clipped to [z1, zn]: exact for the linear pieces.
// At a step on the top of the interval the value below the step counts, at
// a step on its bottom the value above it (neither changes the integral).
// Units: depths in the length unit of the node depths (in, m), q in force
// per length (lb/in, kN/m); the result is a force (lb, kN).
// Invariants: additive over adjacent intervals; with the intervals of all
// nodes it sums to the integral of q over the pile; 0 when n < 2 or the
// interval misses the load.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

using LrfdLoadPoints = Table<DepthValue, kMaxLrfdDistributedPoints>;

double LrfdLoadOverInterval(const LrfdLoadPoints& points, int n, double a, double b);

}  // namespace drovi
