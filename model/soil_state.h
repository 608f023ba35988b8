// Per-layer working values of the p-y models that outlive one node.
#pragma once

#include <cstddef>

#include "model/analysis_model.h"
#include "model/pile_nodes.h"

namespace drovi {

// Equivalent depth not yet computed for a layer.
inline constexpr double kNoEquivalentDepth = -10000.0;
// J of the Matlock soft clay criteria.
inline constexpr double kMatlockJ = 0.5;

// What a criterion keeps of node k between the analysis passes of one
// load case: the look-ups that depend on the node alone and the curve made
// from them. Written by the layer `layer` for the nodes of generation
// `generation` (0: never written). The model does not change while the
// nodes stand: every load case and trial lays its own.
inline constexpr std::size_t kNodeRecordBytes = 192;
struct NodeRecord {
    int generation = 0;
    int layer = 0;
    alignas(double) std::byte bytes[kNodeRecordBytes];
};

struct SoilState {
    SoilState() { equivalentTopDepth.fill(kNoEquivalentDepth); }

    // Ultimate resistance of each layer integrated over depth, rebuilt in
    // every analysis pass; the equivalent depth of the layers below reads it.
    Table<double, kMaxLayerSlots> layerResistance;
    Table<double, kMaxLayerSlots> savedLayerResistance;
    Table<double, kMaxLayerSlots> equivalentTopDepth;
    // The layer lies below a blocking layer: no equivalent depth for it.
    Table<bool, kMaxLayerSlots> noEquivalentDepth;
    // Blocking layers passed so far in the current analysis pass.
    int blockingLayerCount = 0;
    Table<NodeRecord, kMaxNodes> nodeRecords;
};

}  // namespace drovi
