// Default eps50 and initial modulus k of the stiff clay criteria, by the
// class of the undrained strength c, for layers that give none.
//
// Classes 2 to 4 follow Reese, Cox and Koop (1975): c of 1000-2000,
// 2000-4000 and 4000-8000 psf (0.5-1, 1-2, 2-4 tsf); class 1 extends the
// table below 1000 psf. The criterion with free water puts its limits at
// exactly 1000, 2000 and 4000 psf (6.9444447 psi; 47.880260 kPa); the
// criteria without free water at 6.94, 13.88, 27.78 psi or 47.8927,
// 95.7854, 191.5708 kPa. Each family keeps its own limits. A value on a
// limit belongs to the upper class. General units have no defaults.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

enum class StiffClayFamily { FreeWater, NoFreeWater };

// 1 (lowest) to 4; 0 in general units.
int StiffClayStrengthClass(double c, UnitSystem units, StiffClayFamily family);

// eps50 of a class: 0.011, 0.007, 0.005, 0.004 (single precision).
double DefaultStiffClayE50(int strengthClass);

// k of a class, lb/in^3 or kN/m^3: static 250, 500, 1000, 2000 pci, cyclic
// 100, 200, 400, 800 pci; the SI values are those converted, in single
// precision.
double DefaultStiffClayK(int strengthClass, UnitSystem units, bool cyclic);

}  // namespace drovi
