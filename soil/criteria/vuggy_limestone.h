// The vuggy limestone model routine: the trilinear strong-rock curve at
// every node of a layer.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_VuggyLimestone(Run& run, const PyLayerCall& call);

inline constexpr int kWarningVuggyStrength = -308;

}  // namespace drovi
