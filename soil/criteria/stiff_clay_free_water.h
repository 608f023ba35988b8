// The stiff clay with free water model routine: the Reese, Cox and Koop
// criteria at every node of a layer, static and cyclic.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_StiffClayFreeWater(Run& run, const PyLayerCall& call);

inline constexpr int kWarningFreeWaterWeakUscs = -3051;
inline constexpr int kWarningFreeWaterStrongUscs = -3052;
inline constexpr int kWarningFreeWaterWeakSi = -3053;
inline constexpr int kWarningFreeWaterStrongSi = -3054;

}  // namespace drovi
