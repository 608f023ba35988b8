/*
 * Lays the nodes of a pile of a given length and ties the input to them: the section and layer of
 * each node, the soil movement at each node, and the starting stiffness, load and soil modulus.
 * DiscretizePile must come first, because every other step reads its node count, spacing and
 * depths X and Z.
 */
#include "pile/discretization.h"

#include <cmath>
#include <string>

#include "model/pile_properties.h"
#include "soil/layer_nodes.h"

namespace drovi {

void DiscretizePile(const AnalysisModel& m, PileNodes& nodes) { DiscretizePile(m, nodes, m.pileLength); }

void DiscretizePile(const AnalysisModel& m, PileNodes& nodes, double length) {
    nodes.increments = m.options.pileIncrements;
    nodes.count = nodes.increments + 1;
    nodes.length = length;
    // For example, L = 600 with 100 increments gives h = 6 and 101 nodes.
    nodes.h = nodes.length / nodes.increments;
    // Raising the generation marks every NodeRecord written for an earlier set of nodes as stale.
    ++nodes.generation;
    const double c = std::cos(m.pileBatter);
    for (int k = 1; k <= nodes.count; ++k) nodes.X[k] = (k - 1) * nodes.h;
    // This pins the tip to the length exactly, whatever rounding (N-1)*h carried.
    nodes.X[nodes.count] = nodes.length;
    for (int k = 1; k <= nodes.count; ++k) nodes.Z[k] = nodes.X[k] * c;
    LayerBoundaries(m, nodes.layerTop, nodes.layerBottom);
}

void MapNodesToSections(const AnalysisModel& m, PileNodes& nodes) {
    if (m.sectionCount <= 1) {
        for (int k = 1; k <= nodes.count; ++k) nodes.sectionOfNode[k] = 1;
        return;
    }
    nodes.sectionOfNode[1] = 1;
    for (int k = 2; k <= nodes.count; ++k) {
        for (int j = 1; j <= m.sectionCount; ++j) {
            // The dimension profile holds two points per section: point 2j-1 at the top of section
            // j and point 2j at its bottom.
            const double top = m.dimensionProfile[2 * j - 1].depth;
            const double bottom = m.dimensionProfile[2 * j].depth;
            // The strict top < X cannot hold at X = 0, which is why node 1 is set to section 1
            // above.
            if (top < nodes.X[k] && nodes.X[k] <= bottom) nodes.sectionOfNode[k] = j;
        }
    }
}

void MapNodesToLayers(const AnalysisModel& m, PileNodes& nodes, OutputChannel& report) {
    // Layers are found from the vertical depths Z, not from the distances along the pile.
    MapDepthsToLayers(m, &nodes.Z[1], nodes.count, nodes.layers, report);
}

void MapSoilMovement(const AnalysisModel& m, PileNodes& nodes) {
    const int n = m.soilMovementCount;
    // Fewer than two points give no interpolation interval, so ysm is left untouched.
    if (n < 2) return;
    const auto& t = m.soilMovements;
    constexpr double kSameDepth = 1E-5;
    int i = 2;
    for (int k = 1; k <= nodes.count; ++k) {
        const double x = nodes.X[k];
        if (x < t[1].depth || x > t[n].depth) {
            nodes.ysm[k] = 0.0;
            continue;
        }
        while (i < n && t[i].depth < x) ++i;
        const auto& a = t[i - 1];
        const auto& b = t[i];
        // Two points at one depth form a step, and a node exactly on that step takes the mean of
        // the two values.
        if (std::fabs(b.depth - a.depth) < kSameDepth)
            nodes.ysm[k] = 0.5 * (a.value + b.value);
        else
            nodes.ysm[k] = a.value + (b.value - a.value) * (x - a.depth) / (b.depth - a.depth);
    }
}

void InitNodeState(const AnalysisModel& m, PileNodes& nodes) {
    for (int k = 1; k <= nodes.count; ++k) {
        nodes.R[k] = pilePropertiesAt(m, nodes.X[k]).stiffness;
        // Under LRFD the distributed load here is 0; the factored node loads are placed later, per
        // combination.
        nodes.distributedLoad[k] = m.options.useLRFD ? 0.0 : distributedLoadAverage(m, nodes.X[k], nodes.h);
        nodes.W[k] = nodes.distributedLoad[k];
        // Only nodes at or below the ground surface start with a soil modulus.
        nodes.Es[k] = m.groundSurfaceDepth <= nodes.Z[k] ? kInitialSoilModulus : 0.0;
    }
}

}  // namespace drovi
