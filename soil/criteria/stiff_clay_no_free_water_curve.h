// Welch and Reese (1972) stiff clay above the water table, static and
// cyclic, and its variant with an initial straight line k zeq y.
//
//   pct = ((gamma' b + 0.5 c) zeq + 3 b c) F   (F the slope factor)
//   pcd = 9 c b,  pu = min(pct, pcd),  y50 = 2.5 eps50 b
//   static:  p = 0.5 pu (y/y50)^0.25 up to 16 y50, pu beyond
//   cyclic:  Welch and Reese stretch the static deflection by the number of
//            cycles N: yc = ys + 9.6 (p/pu)^4 y50 log10 N = ys (1 + 0.6 log10 N)
//            on the quarter-power curve, so
//            p = min(pu, 0.5 pu (y / ((1 + 0.6 log10 N) y50))^0.25)
//   the printed curve ends at yend = 20 y50 (static) or
//            18.75 (9.6 log10 N + 16) y50 / 15 (cyclic), 20 (1 + 0.6 log10 N) y50
//   without k, deflections below ymin = 0.00002 b take the secant of the
//            static curve at ymin, Emin = 0.5 pu (y50/ymin)^0.75 / y50
//   with k:  p = min(the curve, kx y), kx = k zeq, pu included.
// log10 N is taken of max(1, N): fewer than one cycle is one. The constants
// 0.6 and 9.6 are single precision.
// Units: any consistent set (L, F; c in F/L^2, gamma' and k in F/L^3).
// Invariants: p(0) = 0; p rises monotonically to pu; p(16 y50) = pu for
// static loading and one cycle; with k, p <= kx y.
#pragma once

namespace drovi {

struct StiffClayNoFreeWaterInput {
    double b = 0.0;
    double c = 0.0;  // undrained shear strength at the depth
    double gamma = 0.0;
    double eps50 = 0.0;
    double zeq = 0.0;
    double slopeFactor = 1.0;
    bool cyclic = false;
    double N = 1.0;      // number of cycles
    bool withK = false;  // the variant with the initial line k zeq y
    double k = 0.0;      // F/L^3
};

struct StiffClayNoFreeWaterCurve {
    double pct = 0.0, pcd = 0.0, pu = 0.0;
    double y50 = 0.0;
    double stretch = 1.0;  // 1 + 0.6 log10 N for cyclic loading, else 1
    double yend = 0.0;     // end of the printed curve
    double ymin = 0.0, Emin = 0.0;
    bool cyclic = false;
    bool withK = false;
    double kx = 0.0;

    // Resistance at a deflection y >= 0.
    double p(double y) const;
};

StiffClayNoFreeWaterCurve MakeStiffClayNoFreeWaterCurve(const StiffClayNoFreeWaterInput& in);

// log10 of the number of cycles, fewer than one counting as one.
double LogCycles(double N);

}  // namespace drovi
