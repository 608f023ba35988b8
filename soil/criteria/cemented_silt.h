// The cemented silt model routine: the sand's wedge and flow resistance
// with a clay bearing term, static and cyclic, on flat and sloping ground.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_CementedSilt(Run& run, const PyLayerCall& call);

}  // namespace drovi
