// The stiff clay without free water model routines: the Welch and Reese
// criteria ("StfClyAW") and the same with an initial straight line of
// slope k zeq ("StfClyAK"), static and cyclic.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_StiffClayNoFreeWater(Run& run, const PyLayerCall& call);
void Compute_PY_StiffClayWithK(Run& run, const PyLayerCall& call);

inline constexpr int kWarningNoFreeWaterWeakUscs = -3061;
inline constexpr int kWarningNoFreeWaterStrongUscs = -3062;
inline constexpr int kWarningNoFreeWaterWeakSi = -3063;
inline constexpr int kWarningNoFreeWaterStrongSi = -3064;
inline constexpr int kWarningWithKWeakUscs = -3261;
inline constexpr int kWarningWithKStrongUscs = -3262;
inline constexpr int kWarningWithKWeakSi = -3263;
inline constexpr int kWarningWithKStrongSi = -3264;

}  // namespace drovi
