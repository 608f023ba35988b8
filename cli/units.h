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

// The units the answer table and the page show, where the files' own read
// badly (3.07 mm as 0.003070 m, 19 590 000 in-lb): a value of the file times
// the scale is a value in the unit.
struct ReadableUnit {
    const char* name;
    double scale;
};
struct ReadableUnits {
    const char* convention;  // for the header; empty when the files' units stand
    ReadableUnit depth, deflection, moment, force;
};

ReadableUnits ReadableUnitsOf(Units units);

}  // namespace drovi::host
