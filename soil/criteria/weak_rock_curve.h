// Reese (1997) weak rock p-y curve.
//
//   alpha_r = 1 - RQD/150                  (RQD in percent)
//   xr <= 3 b:  pu = alpha_r qu b (1 + 1.4 xr/b),  Kir = Eir (100 + 400 xr/(3 b))
//   xr >  3 b:  pu = 5.2 alpha_r qu b,             Kir = 500 Eir
//   yrm = krm b
//   yA  = (pu / (2 yrm^0.25 Kir))^1.333    (where the two parts would meet)
//   y < yA:  p = Kir y
//   y >= yA: p = min(pu, 0.5 pu (y/yrm)^0.25)
// xr is the depth below the top of the rock; qu the uniaxial compressive
// strength of the intact rock; Eir the initial modulus of the rock mass.
// The exponent of yA is the published 1.333 (single precision), not 4/3:
// the two parts step by about 0.1 % at yA, and yA carries a unit exponent
// of 0.99975 (the same rock gives a yA 0.09 % larger in SI than in US
// customary units). 1.4, 5.2 and 1/150 are single precision.
// Units: any consistent set (L, F; qu and Eir in F/L^2; p in F/L).
// Invariants: p(0) = 0; p <= pu; p = pu from 16 yrm on.
#pragma once

namespace drovi {

struct WeakRockCurve {
    double alphaR = 0.0;
    double pu = 0.0;
    double Kir = 0.0;  // initial slope, F/L^2
    double yrm = 0.0;
    double yA = 0.0;

    // Resistance at a deflection y >= 0.
    double p(double y) const;
};

struct WeakRockInput {
    double b = 0.0;
    double qu = 0.0;
    double rqd = 0.0;  // percent
    double Eir = 0.0;
    double krm = 0.0;
    double xr = 0.0;  // depth below the top of the rock, L
};

WeakRockCurve MakeWeakRockCurve(const WeakRockInput& in);

}  // namespace drovi
