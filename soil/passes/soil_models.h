// The table of soil models: for each model its code as the report prints it,
// the routine of its p-y criterion, whether it prints curves at the user's
// depths and its part in the equivalent-depth method of the layers below it.
// (Its class in the layer-interface rule belongs to the strength look-up.)
#pragma once

#include <string_view>

#include "model/analysis_model.h"
#include "soil/py_framework.h"

namespace drovi {

using PyRoutine = void (*)(Run&, const PyLayerCall&);

// How a layer's model takes part in the equivalent-depth method of the
// layers below it, applied after its routine has run.
enum class BlockingRole {
    None,                 // no routine: nothing changes
    UsesEquivalentDepth,  // marked when a blocking layer lies above
    Blocks,               // marked when a blocking layer lies above, then blocks
    BlocksItself,         // weak rock: blocks, then is marked
    Neutral,              // user-input curves: neither marked nor blocking
};

struct SoilModelEntry {
    SoilModel model;
    std::string_view code;  // 10 characters, blank-padded: "SoftClay  "
    PyRoutine routine;      // nullptr: not in this build, or (frozen soil) none by design
    bool reportsCurve;      // prints curves at the user's depths
    BlockingRole role;
};

const SoilModelEntry& SoilModelInfo(SoilModel model);

// The code without its padding, as messages name a model: "SoftClay".
std::string_view SoilModelName(SoilModel model);

// True when the model has a routine in this build or needs none.
bool PyModelAvailable(SoilModel model);

}  // namespace drovi
