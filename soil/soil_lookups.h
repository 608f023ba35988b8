// Soil properties by vertical depth x below the pile head, from the two
// point lists of the soil profile, and the p-y multipliers along the pile.
// A look-up that fails writes its message, ends the run and returns 0.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct Run;

// Strength at x (cohesion, or uniaxial compressive strength of rock) with
// the rule for a depth on a layer interface.
double fn_c(Run& run, double x);

// True when x lies within 1e-6 of an interior point of the strength list:
// on a layer boundary in the current format.
bool AtInteriorStrengthPoint(const AnalysisModel& model, double x);

// A column of the strength list at x: the first point k >= 2 with x <= its
// depth (no tolerance), linear between points; on a layer interface the
// mean of the two layers' values, or the one that is not below 1e-20, and
// the upper layer's value at the pile tip when `tipRule`. False below the
// profile.
bool ProfileValueAt(const AnalysisModel& model, double x, double StrengthPoint::*column, bool tipRule, double& value);

// e50 (krm for weak rock) at x; 0 below the profile.
double e50AtDepth(const Run& run, double x);
// Friction angle at x in degrees; input error 4 below the profile.
double frictionAngleAtDepth(Run& run, double x);

// Average strength and effective unit weight from the ground surface down to x.
double averageStrength(Run& run, double x);
double averageUnitWeight(Run& run, double x);

// p- and y-multipliers at distance s along the pile; 1 outside the table.
double pMultiplierAt(const AnalysisModel& model, double s);
double yMultiplierAt(const AnalysisModel& model, double s);

// How a model's strength combines with its neighbour's on a layer interface.
enum class InterfaceClass { None = 0, Cohesive = 1, Cohesionless = 2, Rock = 3, UserInput = 4, Elastic = 5 };

// The class of a layer's model at an interface, where its strength on its
// side of the interface is `strength` (cemented silt is cohesive when it
// has one, cohesionless when not).
InterfaceClass ClassifyForInterface(SoilModel model, double strength);

// A column of the strength list interpolated at x between the top (point
// 2L-1) and the bottom (point 2L) of layer L.
double LayerInterpolation(const AnalysisModel& model, int layer, double StrengthPoint::*column, double x);

}  // namespace drovi
