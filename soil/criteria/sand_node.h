// What the Reese and API sand routines share: the properties they read at a
// node, their defaults of k, the sloping-ground active coefficient and the
// note on the depth a printed curve uses.
#pragma once

#include <string>

#include "soil/criteria/sand_curve.h"
#include "soil/py_framework.h"

namespace drovi {

inline constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;

// What both criteria read at a node.
struct SandNode {
    NodeDepths d;
    double y = 0.0;  // the deflection for the slope rule
    double b = 0.0, gamma = 0.0, phiDegrees = 0.0, phi = 0.0, pm = 1.0, ym = 1.0;
};

// False when a look-up ended the run.
bool ReadSandNode(Run& run, const PyLayerCall& call, int g, SandNode& n);

// A friction angle outside 20..48 degrees draws a warning.
bool UnusualFrictionAngle(double phi);

// k at x from the layer, or the default when the layer gives none (`k` 0
// counts as none when `zeroIsNone`); false after runtime error 13 (general
// units have no default).
bool SandLayerKOrDefault(Run& run, int layer, double x, const SandNode& n, bool zeroIsNone, double& k, bool& isDefault);

// The sloping-ground Ka, or false (with `steep`) when the slope is at least
// as steep as the friction angle.
double SlopedKa(const SandAngles& a, double theta, bool& steep);

// "F/L" with the power appended: "lbs/in**3".
std::string ForcePerLength(const Run& run, const char* power);

// The note under a printed curve's header on the depth it uses.
void WriteSandDepthNote(Run& run, const PyLayerCall& call);

}  // namespace drovi
