/*
 * Gathers what the stiff clay routines need at a node and supplies the defaults they fall back on.
 * ReadStiffClayNode keeps each node's reading per call, so a second request for the same node
 * skips the look-ups. StiffClayEps50 and StiffClayK replace missing values with strength-class
 * defaults, and they end the run when the unit system offers no class. LayerAverageStrengthAt
 * rebuilds the layer's running strength average at a depth that need not be a node, and the header
 * writers print the shared first lines.
 */
#include "soil/criteria/stiff_clay_node.h"

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Writes to the report, then the log, and ends the run; StiffClayK returns false right after.
void runtimeError13(Run& run) {
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "**** Runtime Error No. 13 ****", "",
                  "Problem:  General units have been selected for use in computations in      ",
                  "combination with default values of k for a layer classified as stiff clay  ",
                  "criteria. This combination of data cannot be used because Drovi cannot     ",
                  "compute default values of subgrade modulus in general units.               ", "",
                  "Solution:  You must select either US customary or SI units for the units   ",
                  "of computation to use a default value of k for the stiff clay criteria,    ",
                  "or enter a non-zero value for k."});
    run.terminate(ErrorCode::Runtime(13));
}

}  // namespace

bool ReadStiffClayNode(Run& run, const PyLayerCall& call, int g, StiffClayNode& n) {
    // A node already kept for this call and index is copied as stored, and none of the look-ups
    // run again.
    if (const StiffClayNode* kept = KeptNode<StiffClayNode>(run, call, g)) {
        n = *kept;
        return true;
    }
    const auto& m = *run.model;
    n.d = DepthsOfNode(run, call, g);
    n.pm = pMultiplierAt(m, n.d.s);
    n.ym = yMultiplierAt(m, n.d.s);
    n.b = pilePropertiesAt(m, n.d.s).width;
    n.c = fn_c(run, n.d.x);
    // A failed look-up of c returns before KeepNode, so a failed node is never kept.
    if (run.failed()) return false;
    KeepNode(run, call, g, n);
    return true;
}

bool StiffClayEps50(Run& run, int g, double given, double c, StiffClayFamily family, double& eps50) {
    eps50 = given;
    // Only a positive given value is used as is; zero or negative falls through to the default.
    if (eps50 > 0.0) return true;
    const int strengthClass = StiffClayStrengthClass(c, run.model->options.unitSystem, family);
    // A class of zero or less means the strength has no default class in this unit system.
    if (strengthClass > 0) {
        eps50 = DefaultStiffClayE50(strengthClass);
        return true;
    }
    run.report.line("The computed value of soil modulus is not-a-number for node " + edit::I0(g));
    run.report.line("(general units have no default of Epsilon50 for stiff clay: enter a value above 0)");
    // Status 99 marks the not-a-number stop announced by the two report lines.
    run.status.set(99);
    return false;
}

bool StiffClayK(Run& run, const SoilLayer& layer, double x, double c, StiffClayFamily family, double& k) {
    const double top = layer.kTop;
    const double bottom = layer.kBottom > 0.0 ? layer.kBottom : top;
    // Linear in depth between the layer's ends: kTop 100, kBottom 200, layer from 10 to 20, x = 15
    // gives k = 150. Equal ends skip the division.
    k = top == bottom ? top : top + (bottom - top) * (x - layer.topDepth) / (layer.bottomDepth - layer.topDepth);
    // The default is decided by kTop alone: when kTop is zero or less, the interpolated value is
    // replaced even if kBottom is positive.
    if (top > 0.0) return true;
    const UnitSystem units = run.model->options.unitSystem;
    const int strengthClass = StiffClayStrengthClass(c, units, family);
    if (strengthClass > 0) {
        // The default also depends on whether loading is cyclic.
        k = DefaultStiffClayK(strengthClass, units, run.model->options.cyclic);
        return true;
    }
    runtimeError13(run);
    return false;
}

double LayerAverageStrengthAt(Run& run, int layer, double x, double c) {
    const auto& n = run.nodes;
    const int first = n.layers.i_TopNodeInLayer[layer];
    const int last = n.layers.i_BottomNodeInLayer[layer];
    // A layer without nodes, or a depth at or above its first node, gives the caller's own c.
    if (first == 0 || x <= n.Z[first]) return c;
    double integral = 0.0;
    double xPrev = n.Z[first];
    double cPrev = fn_c(run, xPrev);
    // Adds trapezoids only between nodes strictly above x, and stops early if a strength look-up
    // ends the run.
    for (int g = first + 1; g <= last && n.Z[g] < x && !run.failed(); ++g) {
        const double cg = fn_c(run, n.Z[g]);
        integral += (n.Z[g] - xPrev) * 0.5 * (cPrev + cg);
        xPrev = n.Z[g];
        cPrev = cg;
    }
    // The last trapezoid runs from the node above to x, using the caller's c at x. Nodes at 0, 1
    // and 2 with c = 10, 20, 30, and x = 1.5 with c = 25, give (15 + 11.25) / 1.5 = 17.5.
    integral += (x - xPrev) * 0.5 * (cPrev + c);
    return integral / (x - n.Z[first]);
}

void WriteHeaderLine(Run& run, const std::string& label, const std::string& value, const std::string& unit) {
    run.report.line(label + value + (unit.empty() ? "" : " " + unit));
}

// n.z and n.zeq must be set by the caller, since ReadStiffClayNode does not fill them.
void WriteStiffClayDepthLines(Run& run, const PyLayerCall& call, const StiffClayNode& n) {
    const std::string len = Trimmed(run.labels.length);
    WriteHeaderLine(run, "Soil Layer Number           = ", edit::I(call.layer, 12));
    WriteHeaderLine(run, "Depth below pile head       = ", edit::F(n.d.x, 12, 3), len);
    WriteHeaderLine(run, "Depth below ground surface  = ", edit::F(n.z, 12, 3), len);
    WriteHeaderLine(run, "Equivalent Depth            = ", edit::F(n.zeq, 12, 3), len);
    WriteHeaderLine(run, "Diameter                    = ", edit::F(n.b, 12, 3), len);
}

}  // namespace drovi
