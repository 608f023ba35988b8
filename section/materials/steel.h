// Reinforcing bars, casings, pipe walls and core walls: elastic-perfectly
// plastic steel, compressive strains and stresses positive,
//   sigma = Es eps, limited to +-fy.
// A strain whose elastic stress passes fy in magnitude has yielded (the
// report flag Y); at exactly fy it has not. No prestrain is added.
// Units: fy and Es in the section stress unit (ksi or kPa).
#pragma once

#include <cmath>

namespace drovi {

struct SteelLaw {
    double fy = 0.0;
    double Es = 0.0;

    double stress(double eps) const {
        const double s = Es * eps;
        return s > fy ? fy : s < -fy ? -fy : s;
    }
    bool yields(double eps) const { return std::fabs(Es * eps) > fy; }
};

}  // namespace drovi
