// The weak rock model routine: Reese's criteria at every node of a layer.
#pragma once

#include "soil/py_framework.h"

namespace drovi {

void Compute_PY_WeakRock(Run& run, const PyLayerCall& call);

inline constexpr int kWarningWeakRockLowUscs = -3071;
inline constexpr int kWarningWeakRockHighUscs = -3072;
inline constexpr int kWarningWeakRockLowSi = -3073;
inline constexpr int kWarningWeakRockHighSi = -3074;
inline constexpr int kWarningKrmLow = -316;
inline constexpr int kWarningKrmHigh = -317;

// The p-y curve of weak rock cannot be formed at a node.
inline constexpr int kErrorWeakRockCurve = 34;

}  // namespace drovi
