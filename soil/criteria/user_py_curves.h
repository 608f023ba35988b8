// The user-input p-y curves model routine: the layer's curves at its top
// and bottom, interpolated in depth at every node.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_UserInput(Run& run, const PyLayerCall& call);

}  // namespace drovi
