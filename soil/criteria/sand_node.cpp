/*
 * Reads a node and provides shared helpers for the Reese and API sand routines. ReadSandNode
 * gathers depth, deflection, width, unit weight, friction angle and multipliers, and keeps the
 * result so that later passes of the same call reuse it with only the deflection refreshed.
 * SandLayerKOrDefault supplies k, and ends the run when no default exists. SlopedKa gives the
 * sloping-ground Ka or flags a slope that is too steep. The rest format unit labels and the depth
 * note.
 */
#include "soil/criteria/sand_node.h"

#include <cmath>

#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "soil/soil_lookups.h"

namespace drovi {
namespace {

// Written to the report, then the log, and then the run is terminated.
void runtimeError13(Run& run) {
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "**** Runtime Error No. 13 ****", "",
                  "Problem:  General units have been selected for use in computations in      ",
                  "combination with default values of k for a layer classified as API sand    ",
                  "criteria. This combination of data cannot be used because Drovi cannot     ",
                  "compute default values of subgrade modulus in general units.               ", "",
                  "Solution:  You must select either US customary for SI units for the        ",
                  "units of computation to use a default value for subgrade subgrade modulus  ",
                  "for the API sand criteria or enter an appropriate proper value by entering ", "a non-zero for k."});
    run.terminate(ErrorCode::Runtime(13));
}

}  // namespace

bool ReadSandNode(Run& run, const PyLayerCall& call, int g, SandNode& n) {
    // A kept node keeps every property except y, which changes between passes.
    if (const SandNode* kept = KeptNode<SandNode>(run, call, g)) {
        n = *kept;
        n.y = run.nodes.y[g];
        return true;
    }
    const auto& m = *run.model;
    n.d = DepthsOfNode(run, call, g);
    // The analysis pass reads the node's current deflection; the other passes take the deflection
    // at the node's depth.
    n.y = call.pass == PyPass::Analysis ? run.nodes.y[g] : DeflectionAtDepth(run, n.d.x);
    n.b = pilePropertiesAt(m, n.d.s).width;
    n.gamma = averageUnitWeight(run, n.d.x);
    // Each look-up can end the run, so each one is checked before its value is used or kept.
    if (run.failed()) return false;
    n.phiDegrees = frictionAngleAtDepth(run, n.d.x);
    if (run.failed()) return false;
    n.phi = n.phiDegrees * kDegreesToRadians;
    n.pm = pMultiplierAt(m, n.d.s);
    n.ym = yMultiplierAt(m, n.d.s);
    // The cast makes the kept entry a SandNode, the type that KeptNode<SandNode> reads back.
    KeepNode(run, call, g, static_cast<const SandNode&>(n));
    return true;
}

bool UnusualFrictionAngle(double phi) { return phi < 20.0 * kDegreesToRadians || phi > 48.0 * kDegreesToRadians; }

bool SandLayerKOrDefault(Run& run, int layer, double x, const SandNode& n, bool zeroIsNone, double& k,
                         bool& isDefault) {
    k = SandLayerK(run.model->layers[layer], x);
    // A negative k always means none; zero means none only when the caller asks for it.
    isDefault = k < 0.0 || (zeroIsNone && k == 0.0);
    if (!isDefault) return true;
    if (defaultSandK(n.phiDegrees, n.gamma, run.model->options.unitSystem, k)) return true;
    runtimeError13(run);
    return false;
}

double SlopedKa(const SandAngles& a, double theta, bool& steep) {
    const double t = std::fabs(theta);
    // d = cos^2 theta - cos^2 phi, which is no longer positive once |theta| reaches phi. theta = 0
    // gives Ka = (1 - sin phi)/(1 + sin phi), the flat value.
    const double d = std::cos(t) * std::cos(t) - std::cos(a.phi) * std::cos(a.phi);
    steep = d < 1e-10;
    // When the slope is too steep the flat Ka is returned, so the caller still has a value while
    // it reports the error.
    if (steep) return a.Ka;
    return std::cos(t) * (std::cos(t) - std::sqrt(d)) / (std::cos(t) + std::sqrt(d));
}

std::string ForcePerLength(const Run& run, const char* power) {
    return Trimmed(run.labels.force) + "/" + Trimmed(run.labels.length) + power;
}

void WriteSandDepthNote(Run& run, const PyLayerCall& call) {
    if (call.belowBlockingLayer) {
        run.report.line("This layer is below one or more layers of rock.  In this case, the ");
        run.report.line("layering correction is not used and the true depth below the ground ");
        run.report.line("surface is used when computing the p-y curve.  ");
    } else {
        run.report.line("This p-y curve is computed using the equivalent depth.");
    }
    run.report.blank();
}

}  // namespace drovi
