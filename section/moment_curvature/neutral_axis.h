// The depth of the neutral axis at which a strain plane of given curvature
// carries the axial thrust P: the root of F(x) = N(x) - P.
//
// N(x) rises with x (a deeper neutral axis compresses more) except where the
// material laws soften (concrete beyond its peak strain) and at two kinds of
// downward jump: the concrete cracks when the bottom fibre passes the
// tensile strain at fracture, and crushes beyond 0.0038. A root where F
// crosses zero upwards is therefore a true equilibrium, never a jump.
//
// Newton's method from the guess, its slope by central differences (steps
// of 1e-7 in or 2.54e-9 m) at the start and by the secant of the last two
// iterates after; it has converged when the residual |F| is
// within 1e-9 of the squash load and the step within 1e-6 in (2.54e-8 m).
// When Newton stalls (a slope that is not positive or not finite, a step
// that does not reduce the residual, or 50 iterations) the search brackets
// an upward crossing of F nearest to the best point seen, widening by
// doubling up to the section's depth, or else the first one in a scan of
// the top strains from -0.05 to 0.05 beyond crushing, and bisects it to the
// same residual. No crossing at all: no plane of this curvature carries P.
#pragma once

#include "section/moment_curvature/axial_thrust_force.h"

namespace drovi {

enum class NeutralAxisOutcome {
    Found,          // |N - P| within the tolerance
    NoEquilibrium,  // no plane of this curvature carries P: the section has failed
    NotFound,       // an upward crossing was bracketed but not resolved (runtime error 16)
};

struct NeutralAxis {
    NeutralAxisOutcome outcome = NeutralAxisOutcome::NotFound;
    double x = 0.0;
    double residual = 0.0;  // N(x) - P
    int evaluations = 0;
};

// Relative to the squash load.
inline constexpr double kForceResidualTolerance = 1e-9;

// On Found, `plane` holds the evaluation at the returned depth.
NeutralAxis Find_Neutral_Axis(const SectionState& state, double phi, double P, bool crackedByThrust, double guess,
                              PlaneEvaluation& plane);

}  // namespace drovi
