// The axial force and moment of a strain plane over the slices of a section.
//
// The plane: slice strain eps_i = phi (x - d_i), phi the curvature, x the
// depth of the neutral axis below the compression face, d_i the depth of
// slice i; compression positive. The strands carry their prestrain in their
// law, so the plane itself holds the precompression of a prestressed pile
// and nothing more is added to it, neither to the concrete strains nor to
// the crack test.
// Crack test: the evaluation starts cracked when the bottom fibre strain
// phi (x - D) is beyond the tensile strain at fracture, or when the thrust
// has already cracked the whole section; then (and below the first slice
// whose tension passes the modulus of rupture) no concrete carries tension.
// The concrete inside a core starts from the state the outer concrete left.
// N = sum of stress x area, M = sum of stress x area x (D/2 - d_i), about
// mid-depth; forces in kips or kN, moments in kip-in or kN-m.
#pragma once

#include "section/moment_curvature/section_state.h"

namespace drovi {

// One evaluation of a plane: its stresses slice by slice and its flags.
struct PlaneEvaluation {
    double phi = 0.0;
    double x = 0.0;
    double N = 0.0;
    bool cracked = false;  // run message C
    bool yielded = false;  // run message Y: a bar, the casing or the core wall at its yield stress
    SliceValues concrete;
    SliceValues coreConcrete;
    SliceValues bars;  // bars or strands
    SliceValues casing;
    SliceValues core;
};

// Total axial force of the plane (phi, x); `crackedByThrust` is the state of
// a thrust below the cracking load. The evaluation is left in `out`.
double Compute_Axial_Thrust_Force(const SectionState& state, double phi, double x, bool crackedByThrust,
                                  PlaneEvaluation& out);

// Bending moment of an evaluation about mid-depth.
double PlaneMoment(const SectionState& state, const PlaneEvaluation& plane);

// Peak slice stresses of an evaluation, over the slices that hold the
// component: the largest concrete stress, and the bar, casing and core-wall
// stresses of largest magnitude (sign kept; the first from the top on a tie).
struct PeakStresses {
    double concrete = 0.0;
    double steel = 0.0;
    double casing = 0.0;
    double core = 0.0;
};

PeakStresses PlanePeakStresses(const SectionState& state, const PlaneEvaluation& plane);

}  // namespace drovi
