// The curvatures at which a section's moment-curvature table is computed.
//
// First increment d0 by the section's size D (diameter, or depth in the
// direction of bending):
//   US customary  1.25e-6 / max(1, n) rad/in,         n = D/24 in
//   SI            4.921259901994065e-5 / max(1, n) rad/m, n = D/0.0254/24 (0.0254 single precision)
//   n rounded half away from zero;
//   steel pipe at thrust P: (1.7 Fy/E - P/(A E)) / (D/2) / 80, A the pipe's area.
// Steps: phi(1) = d0, phi(k) = phi(k-1) + increment, the increment d0 for
// k < 40, 2 d0 for 40..79, 8 d0 for 80..119, 48 d0 from 120 (at most 150 points):
// phi(39) = 39 d0, phi(40) = 41 d0, phi(80) = 127 d0, phi(120) = 487 d0, phi(150) = 1927 d0.
#pragma once

#include "section/moment_curvature/section_state.h"

namespace drovi {

double FirstCurvatureIncrement(const SectionState& state, double P);

// The increment from point k - 1 to point k (k >= 2).
double CurvatureIncrement(double d0, int k);

// The largest strain a steel pipe may reach at thrust P: 5 Fy/E - P/(A E).
double PipeStrainLimit(const SectionState& state, double P);

}  // namespace drovi
