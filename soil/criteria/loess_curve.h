// Loess p-y curve (Johnson, Parsons, Dapp and Brown 2006), from the cone tip
// resistance qc and the number of load cycles N:
//
//   qc' = qc (0.5 + z/(4 b)) for z < 2 b, qc below   (z below the ground surface)
//   pu0 = 0.409 qc',  pu = b pu0 / (1 + 0.24 ln N),  Ei = pu / yref
//   p   = Ei y / (1 + (y/yref) (1 + 0.1 exp(-y/yref)))
//   yref = 0.117 in (0.0029718 m; general units take the metre value)
//
// The published reduction near the surface runs from half the tip
// resistance at the ground surface to all of it two widths below. N counts
// as at least one cycle (a static run gives none).
// Units: any consistent set (qc F/L^2, b and y L, p F/L).
// Invariants: p >= 0, p(0) = 0, p rises monotonically towards pu;
// qc' is continuous in depth.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

// The reduction of qc at the depth z below the ground surface.
double LoessDepthFactor(double z, double b);
// The number of cycles the curve uses: N, at least 1.
double LoessCycles(double N);
// N above this is outside the criterion's range.
inline constexpr double kLoessMostCycles = static_cast<double>(10.1f);

struct LoessCurve {
    double qc = 0.0;  // after the reduction near the surface
    double pu0 = 0.0, pu = 0.0, Ei = 0.0;
    double yref = 0.0;
    double N = 1.0;

    double p(double y) const;
};
LoessCurve MakeLoessCurve(double qc, double z, double b, double N, UnitSystem units);

}  // namespace drovi
