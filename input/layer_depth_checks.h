// The depths of a soil layer as read, shared by the readers of every input
// format: a layer without thickness holds no node, and a gap or an overlap
// leaves depths that belong to no layer, or to two, in the soil property
// lists the p-y curves read.
#pragma once

#include <optional>

#include "model/analysis_model.h"
#include "model/run.h"

namespace drovi {

// Layer b (read on `line`) against the depth where it must start: the
// bottom of layer b-1, or for the first layer of a file that gives the
// ground surface apart, that depth; none for a first layer whose top is the
// ground surface. Input error 43 for a layer without thickness, 44 for a
// gap or an overlap; returns false once the run has ended.
bool CheckLayerDepths(Run& run, const SoilLayer& layer, int b, int line, std::optional<double> start);

}  // namespace drovi
