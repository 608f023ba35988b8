/*
 * Holds the piecewise fits of the free-water stiff clay curve and builds the curve's parameters
 * from one node's input. MakeStiffClayFreeWaterCurve fills As, Ac, kx, pc, y50, yp and pr.
 * StiffClayFreeWaterCurve::p then sends y to staticCurve or cyclicCurve according to cyclic and
 * caps the result by the initial line kx y.
 */
#include "soil/criteria/stiff_clay_free_water_curve.h"

#include <algorithm>
#include <cmath>

#include "soil/soil_coefficients.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kWedgeSide = f(2.83f);
constexpr double kStaticOffset = f(0.411f);
constexpr double kStaticHump = f(0.055f);
constexpr double kCyclicPeak = f(0.936f);
constexpr double kCyclicResidualAs = f(0.4182f);
constexpr double kYp = f(4.1f);
constexpr double kParabolaEnd = f(0.6f);
constexpr double kParabolaTop = f(0.45f);
constexpr double kLineEnd = f(1.8f);
constexpr double kLineSlope = f(0.085f);
constexpr double kResidualDrop = f(0.102f);

double staticCurve(const StiffClayFreeWaterCurve& k, double y) {
    const double A = k.As, y50 = k.y50, pc = k.pc;
    if (y <= A * y50) return 0.5 * pc * std::sqrt(y / y50);
    if (y <= 6.0 * A * y50) return pc * (0.5 * std::sqrt(y / y50) - kStaticHump * std::pow(y / (A * y50) - 1.0, 1.25));
    const double peak = 0.5 * std::sqrt(6.0 * A) * pc - kStaticOffset * pc;
    // 0.0625 × (18 − 6) A = 0.75 A, so this line reaches pr at 18 A y50 and the last branch
    // continues it without a step.
    if (y <= 18.0 * A * y50) return peak - 0.0625 * pc * (y - 6.0 * A * y50) / y50;
    return peak - 0.75 * A * pc;
}

double cyclicCurve(const StiffClayFreeWaterCurve& k, double y) {
    const double yp = k.yp, y50 = k.y50, pc = k.pc;
    if (y <= kParabolaEnd * yp) {
        // sqrt(a) a a is a^2.5. At y = 0, a = 1 and p = 0; at 0.45 yp, a = 0 and p = Ac pc; at 0.6
        // yp, a = 1/3 and p ≈ 0.936 Ac pc, where the falling line starts.
        const double a = std::fabs((y - kParabolaTop * yp) / (kParabolaTop * yp));
        return k.Ac * pc * (1.0 - std::sqrt(a) * a * a);
    }
    if (y <= kLineEnd * yp) return kCyclicPeak * k.Ac * pc - kLineSlope * pc * (y - kParabolaEnd * yp) / y50;
    // 0.102 × 4.1 = 0.4182, so this plateau equals the cyclic pr built below.
    return kCyclicPeak * k.Ac * pc - kResidualDrop * pc * yp / y50;
}

}  // namespace

double StiffClayFreeWaterCurve::p(double y) const {
    const double curve = cyclic ? cyclicCurve(*this, y) : staticCurve(*this, y);
    // The cap keeps p(0) = 0 and holds the early part of both curves under kx y.
    return std::min(curve, kx * y);
}

StiffClayFreeWaterCurve MakeStiffClayFreeWaterCurve(const StiffClayFreeWaterInput& in) {
    StiffClayFreeWaterCurve k;
    k.cyclic = in.cyclic;
    k.As = stiffClayAs(in.zeq / in.b);
    k.Ac = stiffClayAc(in.zeq / in.b);
    k.kx = in.k * in.zeq;
    k.pct = ((in.gamma * in.b + kWedgeSide * in.ca) * in.zeq + 2.0 * in.ca * in.b) * in.slopeFactor;
    k.pcd = 11.0 * in.c * in.b;
    // pc takes the smaller of pct, the wedge value, and pcd.
    k.pc = std::min(k.pct, k.pcd);
    k.y50 = in.eps50 * in.b;
    k.yp = kYp * k.As * k.y50;
    k.pr = in.cyclic ? k.pc * (kCyclicPeak * k.Ac - kCyclicResidualAs * k.As)
                     : k.pc * (0.5 * std::sqrt(6.0 * k.As) - kStaticOffset - 0.75 * k.As);
    return k;
}

}  // namespace drovi
