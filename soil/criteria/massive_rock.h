// The massive rock model routine: the criteria of Liang, Yang and Nusairat
// (2009) at every node of a layer, with the rock mass parameters fixed at
// GSI = 42, mi = 6 and Poisson's ratio 0.4.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_MassiveRock(Run& run, const PyLayerCall& call);

// The criterion's reference width of one foot has no value in general units.
inline constexpr int kErrorMassiveRockGeneralUnits = 79;

}  // namespace drovi
