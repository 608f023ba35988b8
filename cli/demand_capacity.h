// Demand against capacity per load case: the largest ratio of the moment to
// the nominal moment capacity (or the plastic moment of an elastic-plastic
// section) along the pile, and the depths where the moment passes the
// cracking moment and the yield moment of the section's table. The tables
// are interpolated at the load case's thrust as the engine interpolates the
// bending stiffness: linearly between the two thrust levels around it, held
// at the first and the last level outside them.
#pragma once

#include <vector>

#include "cli/plot_file.h"

namespace drovi::host {

// One moment-curvature table read as an engineer reads it, moments in the
// plot file's unit (lb-in in US customary units, as Line 4's capacity).
struct SectionLimits {
    int section = 0;
    double thrust = 0.0;  // as Line 4 holds it: kips in US customary units
    double capacity = 0.0;
    double cracking = 0.0;  // NaN: no cracking flag in the report; infinite: never cracks in the table
    double yield = 0.0;     // likewise for the yield flag
    double uncrackedStiffness = 0.0;
    double crackedStiffness = 0.0;  // secant EI at first yield; NaN without a yield point
    bool elastic = false;           // "Elastic Moment": no capacity to check
    bool elasticPlastic = false;    // the capacity is the plastic moment
};

// The limits of every table of the plot file, in its order.
std::vector<SectionLimits> LimitsOf(const PlotFile& plot);

// In US customary units the section tables hold kip-in, except those of
// user-defined EI, which keep the input's lb-in; the capacity of Line 4 is in
// lb-in for all. The ratio of the capacity to the largest moment of the table
// tells which. The factor turns the table's moments into lb-in.
double TableMomentScale(const PlotFile& plot, const SectionCurve& curve);

struct DepthRange {
    double top = 0.0, bottom = 0.0;
};

struct CaseCheck {
    bool assessed = false;  // a section with a capacity carries moment and its thrust is known
    bool plastic = false;   // the ratio is to the plastic moment
    double ratio = 0.0;     // the largest |M| / capacity along the pile
    double depthOfRatio = 0.0;
    bool crackingKnown = false;
    std::vector<DepthRange> cracked;
    bool yieldKnown = false;
    std::vector<DepthRange> yielded;
};

// The section of every node: the engine's rule (node 1 in section 1, a node
// on a boundary in the upper section); empty without section tables, or when
// the sections' lengths are not known and there is more than one section.
std::vector<int> SectionOfNodes(const PlotFile& plot, const std::vector<NodeResult>& nodes);

// The load case's thrust in the tables' force unit; NaN when not known.
double TableThrustOf(const PlotFile& plot, std::size_t loadCase);

// A table quantity of section s at thrust P, interpolated between levels.
double AtThrust(const std::vector<const SectionLimits*>& levels, double P, double SectionLimits::*field);

std::vector<CaseCheck> CheckLoadCases(const PlotFile& plot);

}  // namespace drovi::host
