/*
 * Gives, for each unit system, the names of the engine's internal units and the units shown to
 * readers with their scales; general units fall through to the code after each switch.
 */
#include "cli/units.h"

namespace drovi::host {

UnitNames UnitNamesOf(Units units) {
    switch (units) {
        case Units::USCS:
            return {"US customary", "in",     "lb",     "in-lb",    "lb/in",
                    "lb-in^2",      "rad/in", "lb/rad", "in-lb/in", "in-lb/rad"};
        case Units::SI:
            return {"SI", "m", "kN", "kN-m", "kN/m", "kN-m^2", "rad/m", "kN/rad", "kN-m/m", "kN-m/rad"};
        case Units::General:
            break;
    }
    return {"general", "L", "F", "F-L", "F/L", "F-L^2", "rad/L", "F/rad", "F-L/L", "F-L/rad"};
}

ReadableUnits ReadableUnitsOf(Units units) {
    switch (units) {
        case Units::USCS:
            // Internal values are in inches and pounds: 12 in times 1/12 is 1 ft, and 12000 in-lb
            // times 1/12000 is 1 kip-ft.
            return {"depths in ft, deflections in in, forces in kip, moments in kip-ft",
                    {"ft", 1.0 / 12.0},
                    {"in", 1.0},
                    {"kip-ft", 1.0 / 12000.0},
                    {"kip", 1.0 / 1000.0}};
        case Units::SI:
            return {"depths in m, deflections in mm, forces in kN, moments in kN-m",
                    {"m", 1.0},
                    {"mm", 1000.0},
                    {"kN-m", 1.0},
                    {"kN", 1.0}};
        case Units::General:
            break;
    }
    // General units keep the input's own names at scale 1, with an empty convention.
    const UnitNames u = UnitNamesOf(units);
    return {"", {u.length, 1.0}, {u.length, 1.0}, {u.moment, 1.0}, {u.force, 1.0}};
}

}  // namespace drovi::host
