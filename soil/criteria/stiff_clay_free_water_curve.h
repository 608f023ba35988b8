// Reese, Cox and Koop (1975) stiff clay below free water, static and cyclic.
//
//   As, Ac = stiffClayAs(zeq/b), stiffClayAc(zeq/b)      (fits of the published figures)
//   pct = ((gamma' b + 2.83 ca) zeq + 2 ca b) F            (wedge; F the slope factor)
//   pcd = 11 c b,  pc = min(pct, pcd),  y50 = eps50 b,  kx = k zeq
//   static (A = As):
//     y <= A y50:          p = 0.5 pc (y/y50)^0.5
//     y <= 6 A y50:        p = pc (0.5 (y/y50)^0.5 - 0.055 (y/(A y50) - 1)^1.25)
//     y <= 18 A y50:       p = 0.5 sqrt(6A) pc - 0.411 pc - 0.0625 pc (y - 6 A y50)/y50
//     beyond:              p = pr = pc (0.5 sqrt(6A) - 0.411 - 0.75 A)
//   cyclic, yp = 4.1 As y50:
//     y <= 0.6 yp:         p = Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
//     y <= 1.8 yp:         p = 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
//     beyond:              p = pr = 0.936 Ac pc - 0.102 pc yp/y50
//   and everywhere p = min(p, kx y).
// The published fits step slightly where their branches meet: 0.411 for
// 0.41122 at 6 A y50 (static) and 0.936 for 0.93585 at 0.6 yp (cyclic);
// they are kept. The cyclic residual of the layer's resistance is
// pc (0.936 Ac - 0.4182 As). Constants other than integers are single
// precision.
// Units: any consistent set (lengths L, forces F; c in F/L^2, gamma' and k
// in F/L^3; p in F/L).
// Invariants: p(0) = 0; p <= kx y; the static curve rises to its peak and
// then falls to pr, constant beyond 18 A y50 (cyclic: beyond 1.8 yp).
#pragma once

namespace drovi {

struct StiffClayFreeWaterInput {
    double b = 0.0;      // pile width
    double c = 0.0;      // undrained shear strength at the depth
    double ca = 0.0;     // average strength above the depth
    double gamma = 0.0;  // average effective unit weight above the depth
    double eps50 = 0.0;
    double k = 0.0;    // initial modulus, F/L^3
    double zeq = 0.0;  // equivalent depth
    double slopeFactor = 1.0;
    bool cyclic = false;
};

struct StiffClayFreeWaterCurve {
    double As = 0.0, Ac = 0.0;
    double kx = 0.0;  // initial slope k zeq, F/L^2
    double pct = 0.0, pcd = 0.0, pc = 0.0;
    double y50 = 0.0;
    double yp = 0.0;  // cyclic: 4.1 As y50
    double pr = 0.0;  // residual resistance
    bool cyclic = false;

    // Resistance at a deflection y >= 0.
    double p(double y) const;
};

StiffClayFreeWaterCurve MakeStiffClayFreeWaterCurve(const StiffClayFreeWaterInput& in);

}  // namespace drovi
