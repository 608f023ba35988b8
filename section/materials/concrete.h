// Concrete of a pile section, compressive strains and stresses positive.
//
// Constants from f'c in ksi (Ec, fr and the stresses in ksi):
//   Ec   = 57 sqrt(1000 f'c)
//   fr   = -0.0075 sqrt(1000 f'c) with reinforcing bars, -0.004 sqrt(1000 f'c) prestressed
//   eps0 = 1.7 f'c / Ec                         strain at the peak stress
//   epsT = -(1 - sqrt(1 + fr/f'c)) eps0         where the tension parabola reaches fr
// Outer concrete (Hognestad parabola with a descending line):
//   0 < eps <= eps0          f'c (2u - u^2), u = eps/eps0
//   eps0 < eps <= 0.0038     f'c - 0.15 f'c (eps - eps0)/(0.0038 - eps0)
//   eps > 0.0038             0.001 in the stress unit, ksi or kPa (crushed)
//   eps <= 0, uncracked      -f'c (2u - u^2), u = |eps/eps0|, until it passes fr;
//                            then, and below that slice, 0 (cracked)
// Concrete inside a steel core: the parabola over the whole range up to
// 0.0038, never below zero beyond 2 eps0; the same tension branch.
// Units: the section stress unit; SI strengths are converted to ksi for the
// formulas and the constants back to kPa (6894.757 kPa per ksi), all but the
// crushed stress.
#pragma once

namespace drovi {

struct ConcreteLaw {
    double fc = 0.0;    // compressive strength
    double Ec = 0.0;    // modulus
    double fr = 0.0;    // modulus of rupture, negative
    double eps0 = 0.0;  // strain at the peak stress
    double epsT = 0.0;  // tensile strain at fracture, negative
    double crushedStress = 0.0;
};

// fc (> 0) in the stress unit; stressPerKsi 1 (ksi) or 6894.757 (kPa).
ConcreteLaw MakeConcreteLaw(double fc, double stressPerKsi, bool prestressed);

// The crack test of an evaluation: the bottom fibre strain beyond epsT.
bool CracksAtBottom(const ConcreteLaw& law, double bottomStrain);

// Stress of a slice at strain eps. Slices go from the top down; `cracked`
// carries the state of the evaluation from slice to slice (true from the
// start when the bottom fibre or the thrust has cracked the section).
double ConcreteStress(const ConcreteLaw& law, double eps, bool& cracked);
double CoreConcreteStress(const ConcreteLaw& law, double eps, bool& cracked);

// The compression branches alone (eps > 0).
double ConcreteCompressionStress(const ConcreteLaw& law, double eps);
double CoreConcreteCompressionStress(const ConcreteLaw& law, double eps);

}  // namespace drovi
