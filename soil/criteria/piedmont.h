// The Piedmont residual soil model routine: Simpson and Brown's curve from
// the initial modulus of one of four field tests.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_Piedmont(Run& run, const PyLayerCall& call);

}  // namespace drovi
