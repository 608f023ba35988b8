// Axial capacities of a section with a slice model, in the force unit of
// the section analysis (kips or kN). Closed forms on the gross dimensions;
// As the sum of the bar areas, Di = D - 2t, Acas = pi/4 (D^2 - Di^2), Dc and
// tc the core, Dci = Dc - 2tc, Acore = pi/4 (Dc^2 - Dci^2), 0.85 single precision:
//   rectangle W x D       Pn = 0.85 f'c (D W - As) + fy As          Nt = -fy As
//   drilled shaft         Pn = 0.85 f'c (pi D^2/4 - As) + fy As     Nt = -fy As
//   permanent casing      Pn = fy,cas Acas + 0.85 f'c (pi Di^2/4 - As) + fy As
//                         Nt = -(fy,cas Acas + fy As)
//   casing and core       Pn = fy,cas Acas + fy,core Acore + 0.85 f'c Ac + fy As,
//                         Ac = pi Di^2/4 - pi Dc^2/4 - As (+ pi Dci^2/4 when the core is filled)
//                         Nt = -(fy,cas Acas + fy,core Acore + fy As)
//   micropile             Pn = fy,cas Acas + fy,bar Abar + 0.85 f'c Ag,  Ag = pi Di^2/4 - Abar
//                         (the grout inside the casing and in the bar's bore)
//                         Nt = -(fy,cas Acas + fy,bar Abar)
//   steel pipe            Pn = fy Acas                              Nt = -fy Acas
//   prestressed piles     the PCI estimates of the prestress computation
// Tensile cracking load of the sections with bars or a casing (negative):
//   Pcr = (sum of E A of the steel + Ec Ac) epsT, with Ac the concrete
//   actually present (the core's inside only when it is filled).
// Squash load: f'c on all concrete, fy on all steel (fpu on strands), from the slices.
#pragma once

#include "section/moment_curvature/section_state.h"

namespace drovi {

// The capacities of a section whose slices, laws and prestress are set.
AxialCapacities ComputeAxialCapacities(const SectionState& state);

// Closed-form areas the capacities and the property block share.
struct SectionAreas {
    double gross = 0.0;       // inside the outer face (pi D^2/4, D W)
    double bars = 0.0;        // sum of the bar areas
    double casing = 0.0;      // casing or pipe wall
    double core = 0.0;        // core wall; a micropile's bar
    double coreInside = 0.0;  // inside of the core wall (pi Dci^2/4); a micropile's grouted bore
    double concrete = 0.0;    // concrete actually present
};

SectionAreas ClosedFormAreas(const SectionGeometry& geometry);

}  // namespace drovi
