// The moment-curvature curve of a section at one axial thrust P.
//
// At each curvature phi(k) the neutral axis c(k) is found (the previous
// point's depth the guess, D/2 at the first), then the moment M(k) about
// mid-depth; M(k) never falls below M(k-1) except for a steel pipe; EI =
// M/phi; the top strain is phi c and the bottom strain phi (c - D): the
// plane alone, the prestress already in it. Stops after the point that
//   - brings the top strain to 0.0038 (steel pipe: the larger extreme
//     strain to 5 Fy/E - P/(A E)),
//   - puts the neutral axis of a prestressed pile above 0.1 D (flag Z),
//   - has M <= 0,
//   - or is the 150th;
// and before a curvature at which no plane carries P (the section has failed).
// A thrust below a section's cracking load leaves no concrete in tension.
// Nominal moment capacity: M interpolated linearly in the top strain at
// 0.003 between the points around it, or the last moment when no point
// reaches it (steel pipe: the last moment, at its strain limit).
// Units: kips, inches, ksi or kN, metres, kPa.
#pragma once

#include <array>

#include "model/moment_curvature_table.h"
#include "section/moment_curvature/axial_thrust_force.h"

namespace drovi {

struct CurvePoint {
    double phi = 0.0;
    double M = 0.0;  // stored moment (never decreasing except for a pipe)
    double EI = 0.0;
    double c = 0.0;  // depth of the neutral axis below the compression face
    double epsTop = 0.0;
    double epsBottom = 0.0;
    PeakStresses peak;
    char cracked = ' ';     // run message C
    char steel = ' ';       // run message Z or Y
    double residual = 0.0;  // N(c) - P
};

enum class CurveEnd { StrainLimit, NeutralAxisHigh, MomentNotPositive, AllPoints, SectionFailed };

struct MomentCurvatureCurve {
    double P = 0.0;
    bool crackedByThrust = false;
    int count = 0;
    std::array<CurvePoint, kMaxCurvaturePoints + 1> points{};  // 1..count
    CurveEnd end = CurveEnd::AllPoints;
    double Mn = 0.0;
};

// Whether a thrust P leaves no concrete of the section in tension.
bool CrackedByThrust(const SectionState& state, double P);

// False when the neutral axis of a point could not be found (runtime error
// 16); the curve then holds the points before it.
bool Compute_Moment_Curvature(const SectionState& state, double P, MomentCurvatureCurve& curve, PlaneEvaluation& work);

double NominalMomentCapacity(const SectionState& state, const MomentCurvatureCurve& curve);

}  // namespace drovi
