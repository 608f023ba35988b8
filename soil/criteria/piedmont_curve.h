// Piedmont residual soil p-y curve (Simpson and Brown 2003), published in
// US customary units (in, lb, psi):
//
//   Ei = 22 N60 (SPT), 0.118 qc (CPT), 0.076 ED (DMT), 0.235 EPMT (PMT)   psi
//   y1 = 0.001 b,  yw = 0.0375 b
//   p  = Ei b y / lambda                              y < y1
//   p  = Ei b y (1 - 0.23 ln(1000 y / b)) / lambda    y1 <= y < yw
//   p  = pult = 0.16647996820926636 Ei b yw / lambda  y >= yw
//
// Ei b y is a force: the published equation holds a reference length
// lambda of 1 in. SI is its exact conversion, with Ei in kPa (22 psi per
// blow), b and y in m, p in kN/m and lambda = 0.0254 m. General units and
// unknown test codes give Ei = 0.
// Invariants: p >= 0, p(0) = 0, continuous below yw; p peaks at y = 0.0284 b
// about 4 % above pult and falls towards it at yw (the published shape),
// where the published constant of pult steps 0.047 % above the curve.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

enum class PiedmontTest { Spt = 1, Cpt = 2, Dmt = 3, Pmt = 4 };

// Ei from the field-test code and its value (N60 in blows per foot; qc, ED
// and EPMT in psi or kPa); 0 for an unknown code or in general units.
double PiedmontInitialModulus(int fieldTest, double value, UnitSystem units);

struct PiedmontCurve {
    double Ei = 0.0;      // F/L^2
    double b = 0.0;       // L
    double lambda = 1.0;  // reference length of the published equation, L
    double y1 = 0.0, yw = 0.0;
    double pult = 0.0;

    double p(double y) const;
    // The slope of the initial straight line, Ei b / lambda.
    double initialModulus() const { return Ei * b / lambda; }
};
PiedmontCurve MakePiedmontCurve(double Ei, double b, UnitSystem units);

}  // namespace drovi
