// Cemented silt (c-phi soil) p-y curve after Ismael (1990): the Reese sand
// curve whose ultimate resistance gains the clay bearing term of the
// cohesion c.
//
//   ps = min(pst, psd)   the Reese sand wedge (at zeq) and flow (at z) resistances
//   pc = b c Np,  Np = (3 + gamma' zeq / c + J zeq / b) F, at most 9 b c
//                 (F: the clay slope factor on sloping ground)
//   pu = A ps + pc       at yu = 3 b / 80
//   pM = (B / A) pu      at yM = b / 60
//   and through these the Reese sand curve: the initial line kx y
//   (kx = k zeq), the parabola C y^(1/n), the straight line to pu, pu.
//
// A and B are the sand coefficients at zeq/b. B/A lies between 0.57 and
// 0.80 in all four tables, so pM < pu, n >= 1.6 and the curve rises to pu
// without overshoot; with c = 0 it is the Reese sand curve.
// Units: any consistent set (c F/L^2, gamma' and k F/L^3, lengths L).
// Invariants: 0 <= p <= pu, p <= kx y, p rises monotonically.
#pragma once

#include "model/analysis_model.h"
#include "soil/criteria/sand_curve.h"

namespace drovi {

// pc; a silt without cohesion has none.
double CementedSiltBearing(double c, double gamma, double zeq, double b, double slopeFactor);

ReeseSandCurve MakeCementedSiltCurve(double ps, double pc, double A, double B, double b, double k, double zeq);

// The defaults when the layer gives none, by the cohesion c (psi or kPa),
// the friction angle in degrees and gamma' (pci or kN/m^3): k = kc + kphi,
// and eps50 (only printed). General units have neither: 0.
double DefaultCementedSiltK(double c, double phiDegrees, double gamma, bool cyclic, UnitSystem units);
double DefaultCementedSiltE50(double c, UnitSystem units);

}  // namespace drovi
