// Trilinear p-y curve of strong vuggy limestone (Reese and Nyman 1978).
//
//   c  = qu / 2
//   y1 = 0.0004 b,  Ei = 2000 c            initial straight line to y1
//   pA = 0.8 b c at y1, then the slope 100 c up to
//   y2 = (b c - pA) / (100 c) + y1 = 0.0024 b, where p = b c
//   beyond y2 the rock has failed: p = 0.5 gamma' b z, the residual
//   resistance of the broken rock above the depth z
// 0.0004 and 0.8 are single precision.
// Units: any consistent set (L, F; qu in F/L^2, gamma' in F/L^3).
// Invariants: p(0) = 0; p rises to b c at y2 and drops beyond it.
#pragma once

namespace drovi {

struct VuggyLimestoneCurve {
    double c = 0.0;
    double y1 = 0.0, pA = 0.0, y2 = 0.0;
    double Ei = 0.0;        // initial slope, F/L^2
    double residual = 0.0;  // 0.5 gamma' b z

    // Resistance at a deflection y >= 0.
    double p(double y) const;
};

// qu, the width b, the average effective unit weight above the depth and
// the depth z below the ground surface.
VuggyLimestoneCurve MakeVuggyLimestoneCurve(double qu, double b, double gamma, double z);

}  // namespace drovi
