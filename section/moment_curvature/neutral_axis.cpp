#include "section/moment_curvature/neutral_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

constexpr int kNewtonIterations = 50;
constexpr double kScanStrain = 0.05;
constexpr int kScanSteps = 400;
constexpr int kBisections = 200;
// A crossing that bisection narrows to the width of a double without
// meeting the residual is a jump of a material law (the strand laws step by
// up to 0.1 ksi at their elastic limit): accepted when the residual is that small.
constexpr double kJumpTolerance = 1e-4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class Search {
public:
    Search(const SectionState& st, double phi, double P, bool crackedByThrust, PlaneEvaluation& plane)
        : st_(st), phi_(phi), P_(P), crackedByThrust_(crackedByThrust), plane_(plane) {
        const double squash = st.capacities.squash > 0.0 ? st.capacities.squash : 1.0;
        tolerance_ = kForceResidualTolerance * squash;
        jumpTolerance_ = kJumpTolerance * squash;
        depth_ = st.slices.grid.depth;
    }

    NeutralAxis run(double guess);

private:
    double F(double x) {
        ++evaluations_;
        const double F = Compute_Axial_Thrust_Force(st_, phi_, x, crackedByThrust_, plane_) - P_;
        if (!std::isfinite(bestF_) || std::fabs(F) < std::fabs(bestF_)) {
            bestF_ = F;
            bestX_ = x;
        }
        return F;
    }
    NeutralAxis found(double x, double F) {
        if (plane_.x != x) F = this->F(x);  // the evaluation left must be that of the depth returned
        return {NeutralAxisOutcome::Found, x, F, evaluations_};
    }
    NeutralAxis failed(NeutralAxisOutcome outcome) { return {outcome, bestX_, bestF_, evaluations_}; }
    bool converged(double F) const { return std::fabs(F) <= tolerance_; }
    // Depths farther than this from mid-depth strain the whole section by
    // more than 0.05: every material has long reached the end of its law.
    double reach() const { return depth_ + kScanStrain / phi_; }
    bool chooseCrackState(NeutralAxis& done);
    double inside(double x, double from) const;
    NeutralAxis newton(double x);
    NeutralAxis bracket(double width);
    NeutralAxis scan();
    NeutralAxis bisect(double a, double Fa, double b, double Fb);

    const SectionState& st_;
    double phi_;
    double P_;
    bool crackedByThrust_;
    PlaneEvaluation& plane_;
    double tolerance_ = 0.0;
    double jumpTolerance_ = 0.0;
    double depth_ = 0.0;
    // The depths searched: one crack state, so that no jump lies inside.
    double lo_ = -kInfinity;
    double hi_ = kInfinity;
    double bestX_ = 0.0;
    double bestF_ = NAN;
    int evaluations_ = 0;
};

// Planes with x >= xc keep the bottom fibre above the tensile strain at
// fracture: uncracked; those below it are cracked, and N jumps down at xc.
// An uncracked equilibrium is taken when there is one (the concrete has not
// cracked yet under a rising curvature), else the cracked one, which then
// exists because N just below xc is larger still.
bool Search::chooseCrackState(NeutralAxis& done) {
    if (crackedByThrust_ || st_.materials.outerConcrete != ConcreteModel::Standard) return false;
    const ConcreteLaw& law = st_.materials.concrete;
    double xc = depth_ + law.epsT / phi_;
    if (!std::isfinite(xc)) return false;
    for (int ulp = 0; ulp < 64 && CracksAtBottom(law, phi_ * (xc - depth_)); ++ulp) xc = std::nextafter(xc, kInfinity);
    const double Fc = F(xc);
    if (converged(Fc)) {
        done = found(xc, Fc);
        return true;
    }
    if (Fc < 0.0) {
        lo_ = xc;
    } else {
        hi_ = std::nextafter(xc, -kInfinity);
    }
    bestF_ = NAN;  // the best point must lie in the depths searched
    return false;
}

// A Newton step that would leave the depths searched goes halfway to their edge.
double Search::inside(double x, double from) const {
    if (x < lo_) return 0.5 * (from + lo_);
    if (x > hi_) return 0.5 * (from + hi_);
    return x;
}

NeutralAxis Search::run(double guess) {
    NeutralAxis done;
    if (chooseCrackState(done)) return done;
    // A guess where the whole section sits on the plateaus of its laws
    // says nothing: start from mid-depth.
    if (!std::isfinite(guess) || std::fabs(guess - depth_ / 2.0) > reach()) guess = depth_ / 2.0;
    return newton(std::clamp(guess, lo_, hi_));
}

NeutralAxis Search::newton(double x) {
    const bool si = st_.units.si;
    const double dy = si ? sp(2.54e-9f) : sp(1e-7f);
    const double tolStep = si ? sp(2.54e-8f) : sp(1e-6f);
    // The slope by central differences at the start, then by the secant of
    // the last two iterates: one evaluation per further iteration.
    const double Fm = F(inside(x - dy, x));
    const double Fp = F(inside(x + dy, x));
    double Fx = F(x);
    double slope = (Fp - Fm) * 0.5 / dy;
    double step = 0.0;
    for (int i = 1; i <= kNewtonIterations; ++i) {
        if (!(slope > 0.0) || !std::isfinite(slope) || !std::isfinite(Fx)) break;
        step = -Fx / slope;
        if (converged(Fx) && std::fabs(step) <= tolStep) return found(x, Fx);
        const double next = inside(x + step, x);
        if (next == x) break;
        const double Fn = F(next);
        // A step that does not reduce the residual meets a kink or a jump.
        const bool progress = std::fabs(Fn) < std::fabs(Fx);
        slope = (Fn - Fx) / (next - x);
        x = next;
        Fx = Fn;
        if (!progress) break;
    }
    return bracket(std::max(2.0 * std::fabs(step), tolStep));
}

// Widens around the best point, from `width` by doubling up to the depth
// of the section, until an upward crossing of F lies between two
// neighbouring samples, on either side (the nearer side wins); failing
// that, scans the top strains of the depths searched from the smallest up
// and takes the first upward crossing.
NeutralAxis Search::bracket(double width) {
    const double xb = bestX_;
    const double Fb = bestF_;
    if (!std::isfinite(Fb)) return failed(NeutralAxisOutcome::NotFound);
    if (converged(Fb)) return found(xb, Fb);
    double xr = xb, Fr = Fb, xl = xb, Fl = Fb;
    for (double delta = std::min(width, depth_); delta <= depth_; delta *= 2.0) {
        if (xr < hi_) {
            const double x = std::min(xb + delta, hi_);
            const double Fx = F(x);
            if (Fr < 0.0 && Fx >= 0.0) return bisect(xr, Fr, x, Fx);
            xr = x;
            Fr = Fx;
        }
        if (xl > lo_) {
            const double x = std::max(xb - delta, lo_);
            const double Fx = F(x);
            if (Fx <= 0.0 && Fl > 0.0) return bisect(x, Fx, xl, Fl);
            xl = x;
            Fl = Fx;
        }
    }
    return scan();
}

// Top strains from -0.05 to 0.05 beyond the crushing of the whole section
// cover every change of every law; 400 steps of them resolve a window of
// equilibrium 0.00025 wide.
NeutralAxis Search::scan() {
    const double first = std::max(-kScanStrain / phi_, lo_);
    const double last = std::min((kScanStrain + phi_ * depth_) / phi_, hi_);
    if (!(first < last)) return failed(NeutralAxisOutcome::NoEquilibrium);
    double xa = first;
    double Fa = F(xa);
    for (int i = 1; i <= kScanSteps; ++i) {
        const double x = i == kScanSteps ? last : first + (last - first) * i / kScanSteps;
        const double Fx = F(x);
        if (Fa <= 0.0 && Fx > 0.0) return bisect(xa, Fa, x, Fx);
        xa = x;
        Fa = Fx;
    }
    return failed(NeutralAxisOutcome::NoEquilibrium);
}

// F(a) <= 0 <= F(b), a < b.
NeutralAxis Search::bisect(double a, double Fa, double b, double Fb) {
    if (converged(Fa)) return found(a, Fa);
    if (converged(Fb)) return found(b, Fb);
    for (int i = 0; i < kBisections; ++i) {
        const double m = 0.5 * (a + b);
        if (!(m > a && m < b)) break;  // the width of a double
        const double Fm = F(m);
        if (converged(Fm)) return found(m, Fm);
        if (Fm < 0.0) {
            a = m;
            Fa = Fm;
        } else {
            b = m;
            Fb = Fm;
        }
    }
    const bool left = std::fabs(Fa) <= std::fabs(Fb);
    const double x = left ? a : b;
    const double Fx = left ? Fa : Fb;
    if (std::fabs(Fx) <= jumpTolerance_) return found(x, Fx);
    return failed(NeutralAxisOutcome::NotFound);
}

}  // namespace

NeutralAxis Find_Neutral_Axis(const SectionState& st, double phi, double P, bool crackedByThrust, double guess,
                              PlaneEvaluation& plane) {
    return Search(st, phi, P, crackedByThrust, plane).run(guess);
}

}  // namespace drovi
