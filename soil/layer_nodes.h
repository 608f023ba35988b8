// Which nodes of the pile, or which depths of printed p-y curves, lie in
// which soil layer.
#pragma once

#include "base/channel.h"
#include "model/analysis_model.h"
#include "model/pile_nodes.h"

namespace drovi {

// Top of every layer: the ground surface for layer 1, the bottom of the
// layer above for the others; and the layers' bottoms.
void LayerBoundaries(const AnalysisModel& model, Table<double, kMaxLayerSlots>& top,
                     Table<double, kMaxLayerSlots>& bottom);

// First and last of the points 1..count (depths depth[0..count-1],
// ascending) in every layer. A point on a layer boundary belongs to the
// lower layer; the layer that reaches the last point ends there.
void MapDepthsToLayers(const AnalysisModel& model, const double* depth, int count, LayerNodes& ranges,
                       OutputChannel& report);

}  // namespace drovi
