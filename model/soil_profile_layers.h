// The soil lists and the layers: which layer a point of the strength list
// serves, and the values of the lists at a layer's top and bottom.
//
// The current format gives both lists two points per layer, point 2b-1 at
// the top of layer b and point 2b at its bottom. The older formats give free
// lists by depth, independent of the layers; a point then serves the layer
// that holds its depth. Layer b runs from the bottom of layer b-1 to its own
// bottom (the readers hold every layer's top to that). Where a list gives
// two points at one depth (a step), the first serves the layer above that
// depth and the second the layer below; a single point on a boundary serves
// the layer below, as a node there does. Points above the first layer serve
// it, points below the last layer serve the last.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

// The layer that point i of the strength list serves (0 without layers).
int LayerOfStrengthPoint(const AnalysisModel& model, int point);

// For a free strength list: the layer above the inner layer boundary on
// which point i lies given once (no second point at its depth), or 0 when
// the point is no such point. Both layers read that one value.
int LayerAboveSinglePointBoundary(const AnalysisModel& model, int point);

// The layer holding depth d, seen from above (d in (bottom b-1, bottom b])
// or from below (d in [bottom b-1, bottom b)); the last layer for depths
// below them all, 0 without layers.
int LayerHolding(const AnalysisModel& model, double depth, bool fromAbove);

enum class LayerEnd { Top, Bottom };

// The values of the strength list (every column) and of the unit-weight list
// at the top of layer b, taken from inside the layer (below the depth), or at
// its bottom (from above). Linear between points; the first or the last
// point's values beyond the list; zeros for an empty list.
StrengthPoint StrengthAtLayerEnd(const AnalysisModel& model, int layer, LayerEnd end);
double UnitWeightAtLayerEnd(const AnalysisModel& model, int layer, LayerEnd end);

}  // namespace drovi
