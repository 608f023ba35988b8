// The factored loads of the LRFD combinations.
//
// For combination c with factors f(c, t) over the load types t = 1..13 and
// the sums S(t) of the unfactored loads of each type:
//   H = sum f(c, t) S_shear(t),  M = sum f(c, t) S_moment(t),
//   P = sum f(c, t) S_axial(t)                   (force, moment, force)
// With a pile batter b the horizontal and vertical forces are turned into
// the shear across the pile and the thrust along it:
//   H' = cos b H + sin b P,   P' = -sin b H + cos b P
// (only for |b| > 1E-6 rad; M is unchanged). The thrusts P' of all
// combinations, sorted ascending without exact repeats, are the thrust
// levels of the section tables (kips in US customary units, the units of
// the input otherwise); each combination keeps the position of its thrust.
#pragma once

#include "model/analysis_model.h"
#include "model/lrfd_state.h"

namespace drovi {

inline constexpr double kLrfdBatterThreshold = 1.0E-6;

// Sums of shear, moment and axial force and the number of loads, per type.
void SumLrfdLoadsByType(const AnalysisModel& m, LrfdState& s);

// H, M and P of every combination from the sums by type.
void FactorLrfdCombinations(const AnalysisModel& m, LrfdState& s);

// The batter transformation; false (nothing changed) for a vertical pile.
bool TransformLrfdLoadsForBatter(const AnalysisModel& m, LrfdState& s);

// The sorted distinct thrusts (input units) into `sorted` with their count,
// the level of every combination, and the model's thrust list.
int BuildLrfdThrustList(AnalysisModel& m, const LrfdState& s, Table<double, kMaxAxialThrusts>& sorted,
                        Table<int, kMaxLrfdCombinations>& level);

// A resistance factor of 0 or less stands for the default 0.75.
double ResistanceFactorOrDefault(double factor);

}  // namespace drovi
