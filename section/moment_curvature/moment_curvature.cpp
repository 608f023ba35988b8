/*
 * Builds the moment-curvature curve at one thrust. For each curvature step it finds the neutral
 * axis, which leaves that plane's evaluation in work. It reads the moment and peak stresses from
 * work before the next step overwrites it. Each point is checked against the stop rules, and the
 * next neutral-axis guess is extrapolated from the last two points. After the loop the nominal
 * capacity is computed from the stored points.
 */
#include "section/moment_curvature/moment_curvature.h"

#include <algorithm>
#include <cmath>

#include "section/moment_curvature/curvature_steps.h"
#include "section/moment_curvature/neutral_axis.h"

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

constexpr double kCrushingStrain = sp(0.0038f);
constexpr double kNominalStrain = sp(0.003f);
constexpr double kShallowNeutralAxis = sp(0.1f);

bool isPipe(const SectionState& st) { return st.geometry.kind == SectionKind::SteelPipePile; }

// The point's stop rule, or none.
bool ends(const SectionState& st, const MomentCurvatureCurve& curve, const CurvePoint& p, CurveEnd& end) {
    if (isPipe(st)) {
        // The pipe limit applies to the larger extreme strain in magnitude, tension or
        // compression.
        if (std::max(std::fabs(p.epsTop), std::fabs(p.epsBottom)) >= PipeStrainLimit(st, curve.P)) {
            end = CurveEnd::StrainLimit;
            return true;
        }
    } else if (p.epsTop >= kCrushingStrain) {
        end = CurveEnd::StrainLimit;
        return true;
    } else if (p.steel == 'Z') {
        end = CurveEnd::NeutralAxisHigh;
        return true;
    }
    // Checked after the strain rules, so a point meeting both reports its strain end.
    if (p.M <= 0.0) {
        end = CurveEnd::MomentNotPositive;
        return true;
    }
    return false;
}

// The top strain extrapolated from the last two points, as a depth at the
// next curvature; the last depth while there is one point.
double nextGuess(const MomentCurvatureCurve& curve, int k, double phiNext) {
    const CurvePoint& a = curve.points[static_cast<std::size_t>(k)];
    if (k < 2) return a.c;
    const CurvePoint& b = curve.points[static_cast<std::size_t>(k - 1)];
    // e.g. top strains 0.0008 at phi 8e-6 and 0.001 at 1e-5, next phi 1.2e-5: strain 0.0012, depth
    // 100.
    const double eps = a.epsTop + (a.epsTop - b.epsTop) * (phiNext - a.phi) / (a.phi - b.phi);
    return eps / phiNext;
}

}  // namespace

bool CrackedByThrust(const SectionState& st, double P) {
    return !isPipe(st) && st.capacities.hasCrackingLoad && P < 0.0 && P < st.capacities.cracking;
}

bool Compute_Moment_Curvature(const SectionState& st, double P, MomentCurvatureCurve& curve, PlaneEvaluation& work) {
    const double D = st.slices.grid.depth;
    const bool pipe = isPipe(st);
    const bool prestressed = IsPrestressing(st.materials.reinforcement);
    curve.P = P;
    // Decided once for the whole curve and passed into every neutral-axis search.
    curve.crackedByThrust = CrackedByThrust(st, P);
    curve.count = 0;
    curve.end = CurveEnd::AllPoints;
    curve.Mn = 0.0;
    const double d0 = FirstCurvatureIncrement(st, P);
    double phi = 0.0;
    double guess = D / 2.0;
    for (int k = 1; k <= kMaxCurvaturePoints; ++k) {
        phi += k == 1 ? d0 : CurvatureIncrement(d0, k);
        const NeutralAxis axis = Find_Neutral_Axis(st, phi, P, curve.crackedByThrust, guess, work);
        // A failed search returns false at once; the points already stored stay, but Mn is not
        // recomputed.
        if (axis.outcome == NeutralAxisOutcome::NotFound) return false;
        if (axis.outcome == NeutralAxisOutcome::NoEquilibrium) {
            // No equilibrium at the first curvature leaves no point at all; later it ends the
            // curve after the last good point.
            if (k == 1) return false;
            curve.end = CurveEnd::SectionFailed;
            break;
        }
        CurvePoint& p = curve.points[static_cast<std::size_t>(k)];
        p.phi = phi;
        p.c = axis.x;
        p.residual = axis.residual;
        p.M = PlaneMoment(st, work);
        // Running maximum: a moment that falls is stored as the previous one, and EI below uses
        // the stored value.
        if (!pipe && k > 1) p.M = std::max(p.M, curve.points[static_cast<std::size_t>(k - 1)].M);
        p.EI = p.M / phi;
        p.epsTop = phi * p.c;
        p.epsBottom = phi * (p.c - D);
        p.peak = PlanePeakStresses(st, work);
        p.cracked = !pipe && work.cracked ? 'C' : ' ';
        // Z takes precedence over Y on the same point.
        p.steel = prestressed && p.c < kShallowNeutralAxis * D ? 'Z' : work.yielded ? 'Y' : ' ';
        curve.count = k;
        if (ends(st, curve, p, curve.end)) break;
        // Extrapolates to the curvature the next iteration will actually use, with the increment
        // of point k + 1.
        guess = nextGuess(curve, k, phi + CurvatureIncrement(d0, k + 1));
    }
    curve.Mn = NominalMomentCapacity(st, curve);
    return true;
}

double NominalMomentCapacity(const SectionState& st, const MomentCurvatureCurve& curve) {
    const int n = curve.count;
    if (n < 1) return 0.0;
    const auto& pts = curve.points;
    if (!isPipe(st)) {
        // Finds the first pair whose later point reaches the nominal top strain; e.g. strains
        // 0.0025 and 0.0035 with moments 100 and 120 give 110.
        for (int l = 1; l + 1 <= n; ++l) {
            const CurvePoint& a = pts[static_cast<std::size_t>(l)];
            const CurvePoint& b = pts[static_cast<std::size_t>(l + 1)];
            if (b.epsTop < kNominalStrain) continue;
            if (b.M > 0.0) return a.M + (b.M - a.M) * (kNominalStrain - a.epsTop) / (b.epsTop - a.epsTop);
            // A non-positive moment at that point stops the search and falls back to the last
            // stored moment.
            break;
        }
    }
    return pts[static_cast<std::size_t>(n)].M;
}

}  // namespace drovi
