// The liquefied sand model routine: Rollins et al.'s power law at every
// node of a layer, at the depth below the ground surface.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_LiquefiedSand(Run& run, const PyLayerCall& call);

}  // namespace drovi
