// Plot records of the bending-stiffness tables: Line 3 (thrust count of the
// first section), Line 4 (points, thrust, nominal moment capacity of a
// thrust) and Line 5 (moment, EI and curvature of a point).
#pragma once

#include "model/analysis_model.h"
#include "model/moment_curvature_table.h"

namespace drovi {

class OutputChannel;

// The text of Line 3 of a first section whose table is a nonlinear
// moment-curvature table (computed, or given by the user).
const char* TableLine3Text(const AnalysisOptions& options);

// I5, 75 blanks, the text.
void WriteTableLine3(OutputChannel& plot, int thrusts, const char* text);

// I5, 10 blanks, thrust and capacity in ES15.7, the text from column 81.
void WriteTableLine4(OutputChannel& plot, int points, double thrust, double capacity, const char* text);

// M, EI and curvature in ES15.7, from column 81 "Line 5 : <what>, EI,
// Curvature for Sect#=<s>, AxLd#=<t>, CurvPnt#=<k>".
void WriteTableLine5(OutputChannel& plot, const MomentCurvaturePoint& point, const char* what, int s, int t, int k);

}  // namespace drovi
