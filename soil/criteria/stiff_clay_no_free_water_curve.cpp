/*
 * Builds the Welch and Reese stiff clay curve once and then evaluates it.
 * MakeStiffClayNoFreeWaterCurve derives every field p reads: the ultimate resistance, y50, the
 * cyclic stretch, the end of the printed curve, the small-deflection secant and the k line. p uses
 * only those stored fields and the two flags, so a curve must come from the maker.
 */
#include "soil/criteria/stiff_clay_no_free_water_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

// Widens a float literal, so 0.6 and 9.6 keep their single-precision values as doubles.
constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kStretch = f(0.6f);
constexpr double kCyclicEnd = f(9.6f);
constexpr double kSmallDeflection = 0.00002;  // times b

}  // namespace

double LogCycles(double N) { return std::log10(std::max(1.0, N)); }

double StiffClayNoFreeWaterCurve::p(double y) const {
    double v = 0.0;
    if (!cyclic)
        v = y > 16.0 * y50 ? pu : 0.5 * pu * std::pow(y / y50, 0.25);
    else
        v = std::min(pu, 0.5 * pu * std::pow(y / (stretch * y50), 0.25));
    // With k the straight line kx y caps the curve everywhere, pu included.
    return withK ? std::min(v, kx * y) : v;
}

StiffClayNoFreeWaterCurve MakeStiffClayNoFreeWaterCurve(const StiffClayNoFreeWaterInput& in) {
    StiffClayNoFreeWaterCurve k;
    k.cyclic = in.cyclic;
    k.withK = in.withK;
    k.pct = ((in.gamma * in.b + 0.5 * in.c) * in.zeq + 3.0 * in.b * in.c) * in.slopeFactor;
    k.pcd = 9.0 * in.c * in.b;
    // The smaller of the wedge and flow resistances governs.
    k.pu = std::min(k.pct, k.pcd);
    k.y50 = 2.5 * in.eps50 * in.b;
    const double logN = LogCycles(in.N);
    if (in.cyclic) {
        k.stretch = 1.0 + kStretch * logN;
        // For N = 10, logN = 1, stretch = 1.6 and yend = 18.75 * 25.6 / 15 y50 = 32 y50, which is
        // 20 times the stretch times y50.
        k.yend = 18.75 * (kCyclicEnd * logN + 16.0) * k.y50 / 15.0;
    } else {
        k.yend = 20.0 * k.y50;
    }
    k.ymin = kSmallDeflection * in.b;
    // The secant of the static quarter-power curve at ymin, i.e. p(ymin)/ymin.
    k.Emin = 0.5 * k.pu * std::pow(k.y50 / k.ymin, 0.75) / k.y50;
    k.kx = in.k * in.zeq;
    return k;
}

}  // namespace drovi
