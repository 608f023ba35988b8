// What the three stiff clay routines share at a node: what they read there,
// the defaults of eps50 and k (and their absence in general units), the
// running average of the strength down a layer, and the property lines of
// their printed headers.
#pragma once

#include <string>

#include "soil/criteria/stiff_clay_defaults.h"
#include "soil/py_framework.h"

namespace drovi {

// Strengths below this count as zero.
inline constexpr double kZeroStiffClayStrength = 1e-10;

// What the stiff clay routines read at a node and print in a curve's header.
struct StiffClayNode {
    NodeDepths d;
    double z = 0.0, zeq = 0.0, b = 0.0, c = 0.0, gamma = 0.0, eps50 = 0.0, k = 0.0;
    double pm = 1.0, ym = 1.0, y = 0.0;
};

// The node's depths, multipliers, width and strength c. False when the
// look-up of c ended the run.
bool ReadStiffClayNode(Run& run, const PyLayerCall& call, int g, StiffClayNode& n);

// eps50 at the node: the layer's value, or the default of the strength's
// class when it gives none. General units have no default: y50 would be 0
// and the modulus not a number, so the run stops there (status 99, the
// not-a-number line with the node number). False when the run ended.
bool StiffClayEps50(Run& run, int g, double given, double c, StiffClayFamily family, double& eps50);

// k at vertical depth x: kTop, or linear from kTop to kBottom (a kBottom
// of 0 or less means kTop); the default of the strength's class when kTop
// is 0 or less. General units have no default: runtime error 13. False
// when the run ended.
bool StiffClayK(Run& run, const SoilLayer& layer, double x, double c, StiffClayFamily family, double& k);

// The running average of the strength from the layer's first node down to
// vertical depth x, as the analysis pass builds it node by node. Used for
// printed depths, which are not nodes: the trapezoids of the analysis nodes
// above x, and the last one from the node above to x itself.
double LayerAverageStrengthAt(Run& run, int layer, double x, double c);

// "label value unit" with the unit after one blank, when there is one.
void WriteHeaderLine(Run& run, const std::string& label, const std::string& value, const std::string& unit = "");

// The layer and the depths and width of the node, the first lines of the
// headers with "=" at column 29.
void WriteStiffClayDepthLines(Run& run, const PyLayerCall& call, const StiffClayNode& n);

}  // namespace drovi
