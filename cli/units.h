// Names of the units of the numbers in a plot file, by its unit system: the
// engine writes them in its internal units (inches and pounds in US customary
// units, metres and kilonewtons in SI, the input's own in general units).
#pragma once

#include "cli/plot_file.h"

namespace drovi::host {

struct UnitNames {
    const char* system;          // "US customary", "SI", "general"
    const char* length;          // depth, deflection, pile length
    const char* force;           // shear
    const char* moment;          // bending moment
    const char* forcePerLength;  // soil reaction, K22
    const char* stiffness;       // bending stiffness EI ("^2" for the square)
    const char* curvature;
    const char* forcePerRotation;   // K23
    const char* momentPerLength;    // K32
    const char* momentPerRotation;  // K33
};

UnitNames UnitNamesOf(Units units);

}  // namespace drovi::host
