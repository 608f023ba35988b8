// The loess model routine: the curve of Johnson et al. from the cone tip
// resistance and the number of load cycles.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_Loess(Run& run, const PyLayerCall& call);

}  // namespace drovi
