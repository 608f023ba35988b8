// The report of a section's moment-curvature analysis: its concrete, its
// thrusts, the table of every thrust with the run messages, and the summary
// of nominal moment capacities.
#pragma once

#include "section/moment_curvature/moment_curvature.h"
#include "section/moment_curvature/thrust_list.h"

namespace drovi {

struct Run;
class OutputChannel;

void WriteConcreteProperties(OutputChannel& report, const SectionState& state, double aggregateSize);

// A table of section capacities only: the thrusts kept, and whether some were dropped.
void WriteThrustsInValidRange(OutputChannel& report, int count, bool dropped);
// A lateral analysis: the count of the thrusts of the load cases.
void WriteThrustsOfLoadCases(OutputChannel& report, int count);

// Runtime error 24 or 25 (26 or 27 with LRFD): thrust P of `loadCase`
// beyond the section's capacity in compression or in tension.
void ReportThrustBeyondCapacity(Run& run, const SectionState& state, double P, int loadCase, bool compression,
                                bool lrfd);

void WriteThrustTable(OutputChannel& report, const ThrustList& thrusts, const SectionState& state);
void WriteRunMessageLegend(OutputChannel& report, const SectionState& state);

// The heading, the rows and the closing notes of one thrust's table; the
// 150-point warning is also recorded with the run's warnings.
void WriteMomentCurvatureTable(Run& run, const SectionState& state, const MomentCurvatureCurve& curve);

// Nominal moment capacity Mn(t) at every thrust P(t), t = 1..count.
void WriteNominalCapacitySummary(OutputChannel& report, const SectionState& state, const ThrustList& thrusts,
                                 const double* Mn);

}  // namespace drovi
