/*
 * Gathers the helpers that every p-y criterion calls node by node: the depths of a node in either
 * pass, per-node byte records reused across analysis passes, the equivalent depth, the layer's
 * integrated resistance, the stored secant modulus, strength-range warnings and the report and
 * plot lines. A kept record is valid only while run.nodes.generation and the layer match the stamp
 * that NodeBytesToKeep wrote. LayerResistance sums into run.soil.layerResistance in an analysis
 * pass and into a private scratch value otherwise.
 */
#include "soil/py_framework.h"

#include <cmath>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/warnings.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "model/soil_state.h"

namespace drovi {

NodeDepths DepthsOfNode(const Run& run, const PyLayerCall& call, int g) {
    // In the curve-report pass g indexes the printed depths rather than nodes, and the printed
    // depth serves as both s and x.
    if (call.pass == PyPass::CurveReport) {
        const double d = run.model->pyOutputDepths[g];
        return {d, d};
    }
    return {run.nodes.X[g], run.nodes.Z[g]};
}

std::byte* KeptNodeBytes(Run& run, const PyLayerCall& call, int g) {
    // Nodes that were never laid (set by hand) keep nothing.
    if (call.pass != PyPass::Analysis || run.nodes.generation == 0) return nullptr;
    // A record counts only if it was stamped in the current node generation for this same layer;
    // otherwise the criterion gets nullptr and recomputes.
    NodeRecord& r = run.soil.nodeRecords[g];
    if (r.generation != run.nodes.generation || r.layer != call.layer) return nullptr;
    return r.bytes;
}

std::byte* NodeBytesToKeep(Run& run, const PyLayerCall& call, int g) {
    if (call.pass != PyPass::Analysis || run.nodes.generation == 0) return nullptr;
    NodeRecord& r = run.soil.nodeRecords[g];
    // This stamp is what makes KeptNodeBytes accept the record on a later pass; the caller fills
    // the bytes after this returns.
    r.generation = run.nodes.generation;
    r.layer = call.layer;
    return r.bytes;
}

double EquivalentDepthAt(Run& run, const PyLayerCall& call, int g, double x, double z,
                         const EquivalentDepthInput& firstNode) {
    const int k = call.layer;
    if (k == 1) return z;
    double zeq = z;
    if (!call.belowBlockingLayer) {
        // The equivalent top depth is computed once, at the layer's first node in an analysis
        // pass; later nodes and the curve-report pass read the stored value.
        if (call.pass == PyPass::Analysis && g == call.first) Compute_Equivalent_Depth(run, k, firstNode);
        // Example: x = 12, a layer top of 10 and an equivalent top of 4 give zeq = 6.
        zeq = x - run.model->layers[k].topDepth + run.soil.equivalentTopDepth[k];
    }
    // A layer that ends above the pile head.
    const auto& layers = run.model->layers;
    // When layer 1 or layer 2 ends above depth zero by more than 1e-8, the depth below the top of
    // layer 1 replaces every other result, including the plain z.
    if (layers[1].bottomDepth < -1e-8 || layers[2].bottomDepth < -1e-8) zeq = x - layers[1].topDepth;
    return zeq;
}

namespace {

// -0.00001 is rounded through float, so the test compares against the single-precision value.
constexpr double kGroundAboveHead = static_cast<double>(-0.00001f);

}  // namespace

LayerResistance::LayerResistance(Run& run, const PyLayerCall& call)
    : total_(call.pass == PyPass::Analysis ? run.soil.layerResistance[call.layer] : scratch_),
      h_(run.nodes.h),
      first_(call.first),
      last_(call.last),
      bottom_(run.model->layers[call.layer].bottomDepth) {
    const auto& m = *run.model;
    // Writing through the reference restarts the layer's sum each time a routine builds this
    // object.
    total_ = 0.0;
    applies_ = call.layer == 1 && m.groundSurfaceDepth < kGroundAboveHead;
    thickness_ = m.layers[1].bottomDepth - m.layers[1].topDepth;
}

void LayerResistance::atNode(int g, double q, double s) {
    // The call's first node has no node above it in this call, so it adds no trapezoid.
    if (g != first_) between(above_, q);
    // Example: a last node at s = 18 in a layer whose bottom is 20 adds q × 2.
    if (g == last_) belowLastNode(q, bottom_ - s);
    above_ = q;
}

bool StoreSecantModulus(Run& run, int g, double Es, bool checkNumber, bool nodeInMessage) {
    // The modulus is stored before the check, so a NaN stays in Es even though the run ends.
    run.nodes.Es[g] = Es;
    if (checkNumber && std::isnan(Es)) {
        std::string line = "The computed value of soil modulus is not-a-number for node ";
        if (nodeInMessage) line += edit::I0(g);
        run.report.line(line);
        run.status.set(99);
        return false;
    }
    // The node's distributed load (factored in an LRFD run) stays beside the
    // soil-movement term.
    if (run.model->soilMovementCount > 0) run.nodes.W[g] = run.nodes.ysm[g] * Es + run.nodes.distributedLoad[g];
    return true;
}

void WarnOutsideRange(Run& run, double strength, const StrengthRange& r) {
    const UnitSystem units = run.model->options.unitSystem;
    // Only USCS and SI are checked; any other unit system draws no warning.
    if (units == UnitSystem::USCS) {
        if (strength < r.lowUscs) RecordWarning(run.warnings, r.belowUscs);
        if (strength > r.highUscs) RecordWarning(run.warnings, r.aboveUscs);
    } else if (units == UnitSystem::SI) {
        if (strength < r.lowSi) RecordWarning(run.warnings, r.belowSi);
        if (strength > r.highSi) RecordWarning(run.warnings, r.aboveSi);
    }
}

void WritePlotLine7(Run& run, double s, int points, std::string_view literal, int curveNumber) {
    edit::Record r;
    // s goes in a 15-column E field with 7 digits, the point count in 5 columns, then 60 blanks,
    // the literal and the curve number at minimal width.
    r.put(edit::ES(s, 15, 7)).put(edit::I(points, 5)).skip(60).put(literal).put(edit::I0(curveNumber));
    run.plot.line(r.str());
}

void WriteCurveHeading(Run& run) {
    const std::string len = Trimmed(run.labels.length);
    const std::string force = Trimmed(run.labels.force);
    run.report.blank();
    edit::Record r;
    r.tab(6).put("y, " + len).tab(25).put("p, " + force + "/" + len);
    run.report.line(r.str());
    run.report.line("----------------    -----------------");
}

void WriteNarrowCurveHeading(Run& run) {
    const std::string len = Trimmed(run.labels.length);
    edit::Record r;
    r.put("        y, " + len).tab(22).put("p, " + Trimmed(run.labels.force) + "/" + len);
    run.report.line(r.str());
    run.report.line("---------------   ---------------");
}

void WriteCurvePoint(Run& run, int i, double y, double p, std::string_view closing, int skip, int numberWidth,
                     std::string_view marker) {
    WriteBlanks(run.report, 3);
    WriteRealCell(run.report, y, 12);
    WriteBlanks(run.report, 5);
    WriteRealCell(run.report, p, 12);
    run.report.write(marker);
    EndLine(run.report);
    WriteCurvePlotPoint(run, i, y, p, closing, skip, numberWidth);
}

}  // namespace drovi

namespace drovi {

double SandLayerK(const SoilLayer& layer, double x) {
    // A kTop that is not positive means the layer gives no k, and -1 tells the caller to use its
    // default.
    if (layer.kTop <= 0.0) return -1.0;
    if (layer.kBottom == layer.kTop) return layer.kTop;
    // Example: kTop 20 and kBottom 60 over a layer from 10 to 30, at x = 15, give 20 + 40 × 5/20 =
    // 30.
    return layer.kTop + (layer.kBottom - layer.kTop) * (x - layer.topDepth) / (layer.bottomDepth - layer.topDepth);
}

double DeflectionAtDepth(const Run& run, double x) {
    const auto& n = run.nodes;
    int below = 1;
    while (below < n.count && n.Z[below] < x) ++below;
    // At or above the second node, or between two nodes at the same depth, the node's own
    // deflection is taken without interpolation.
    if (below == 1 || n.Z[below] == n.Z[below - 1]) return n.y[below];
    const double f = (x - n.Z[below - 1]) / (n.Z[below] - n.Z[below - 1]);
    // Example: nodes at Z 4 and 6 with y 0.02 and 0.01 and x = 5 give f = 0.5 and y = 0.015.
    return n.y[below - 1] + (n.y[below] - n.y[below - 1]) * f;
}

void WriteCurvePlotPoint(Run& run, int i, double y, double p, std::string_view closing, int skip, int numberWidth) {
    edit::Record r;
    r.put(edit::ES(y, 15, 7))
        .put(edit::ES(p, 15, 7))
        .skip(skip)
        .put("Line 8(")
        .put(numberWidth > 0 ? edit::I(i, numberWidth) : edit::I0(i))
        .put(closing);
    run.plot.line(r.str());
}

}  // namespace drovi
