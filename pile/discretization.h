// Nodes of the pile and the mappings that tie the input geometry to them.
#pragma once

#include "base/channel.h"
#include "model/analysis_model.h"
#include "model/pile_nodes.h"

namespace drovi {

// h = L/n, X(k) = (k - 1) h with X(N) = L exactly, Z(k) = X(k) cos(batter).
// Also copies the layer boundaries: the top of layer 1 is the ground
// surface, the top of layer j + 1 the bottom of layer j. L is the model's
// pile length, or the length a trial of the studies gives.
void DiscretizePile(const AnalysisModel& model, PileNodes& nodes);
void DiscretizePile(const AnalysisModel& model, PileNodes& nodes, double length);

// Section of every node: top(j) < X(k) <= bottom(j), the last match wins;
// node 1 belongs to section 1.
void MapNodesToSections(const AnalysisModel& model, PileNodes& nodes);

// First and last node of every layer from the vertical depths Z(1..N).
// A node on a layer boundary belongs to the lower layer.
void MapNodesToLayers(const AnalysisModel& model, PileNodes& nodes, OutputChannel& report);

// Soil movement at every node, interpolated in depth along the pile.
void MapSoilMovement(const AnalysisModel& model, PileNodes& nodes);

// Initial stiffness, load term and soil modulus of a load case.
inline constexpr double kInitialSoilModulus = 50000.0;
void InitNodeState(const AnalysisModel& model, PileNodes& nodes);

}  // namespace drovi
