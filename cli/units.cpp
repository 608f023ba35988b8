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

}  // namespace drovi::host
