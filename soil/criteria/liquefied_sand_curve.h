// Liquefied sand p-y curve (Rollins, Gerber, Lane and Ashford 2005), fitted
// in SI units with y in mm and p in kN/m:
//
//   p  = A (B y)^C Pd, at most pu
//   a  = 1 + 0.1 gamma' z        (gamma' in kN/m^3, z in m, at least 0.0001 m)
//   a  = 1 + 0.0254 gamma' z / 0.036   in US customary units (lb/in^3, in)
//   A  = 3e-7 a^6.05,  B = 2.8 a^0.11,  C = 2.85 a^-0.41
//   Pd = 3.81 ln b + 5.6         (b in m)
//   pu = min(15 kN/m, A Pd (150 B)^C)   (the published cap, not scaled by Pd)
//
// Units: SI (m, kN) or US customary (in, lb). US customary converts the width
// and the resistance exactly, but keeps the published depth term, whose
// rounded constants make a 2.3 % larger than the SI term's conversion (p up
// to 8.7 % larger at 6 m). General units have no length to fit: p = 0.
// Invariants: p >= 0, p(0) = 0; defined only where Pd > 0, that is for
// pile widths above 0.230 m (9.05 in).
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct LiquefiedSandCurve {
    double a = 0.0;  // depth term
    double A = 0.0, B = 0.0, C = 0.0;
    double Pd = 0.0;  // diameter factor
    double pu = 0.0;  // upper limit, F/L
    double K = 0.0;   // p = K y^C below the limit, y in the model's length unit

    // Resistance at a deflection y >= 0.
    double p(double y) const;
    // p(yr)/yr; at a zero deflection its limit: 0 for C > 1, K for C = 1
    // and, where the limit is infinite (C < 1), the secant at 1e-14.
    double secant(double yr) const;
};

// False, with the curve left empty, when the width lies outside the
// criterion's range (Pd <= 0) in US customary or SI units.
bool MakeLiquefiedSandCurve(double gamma, double z, double b, UnitSystem units, LiquefiedSandCurve& curve);

}  // namespace drovi
