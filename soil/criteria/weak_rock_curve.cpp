/*
 * Builds Reese's weak rock curve from width, strength, RQD, modulus, krm and depth in rock, and
 * evaluates it: straight to yA, then a quarter-power rise capped at pu.
 */
#include "soil/criteria/weak_rock_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kPerRqd = f(0.0066666668f);  // 1/150
constexpr double kDeep = f(5.2f);
constexpr double kShallow = f(1.4f);
constexpr double kYaExponent = f(1.333f);

}  // namespace

double WeakRockCurve::p(double y) const {
    if (y < yA) return Kir * y;
    return std::min(pu, 0.5 * pu * std::pow(y / yrm, 0.25));
}

WeakRockCurve MakeWeakRockCurve(const WeakRockInput& in) {
    WeakRockCurve k;
    k.alphaR = 1.0 - kPerRqd * in.rqd;
    // At xr = 3 b the shallow forms give 5.2 alpha_r qu b and 500 Eir, so the two branches meet
    // there.
    if (in.xr > 3.0 * in.b) {
        k.pu = kDeep * k.alphaR * in.qu * in.b;
        k.Kir = 500.0 * in.Eir;
    } else {
        k.pu = k.alphaR * in.qu * in.b * (1.0 + kShallow * in.xr / in.b);
        k.Kir = in.Eir * (100.0 + 400.0 * in.xr / (3.0 * in.b));
    }
    k.yrm = in.krm * in.b;
    k.yA = std::pow(k.pu / (2.0 * std::pow(k.yrm, 0.25) * k.Kir), kYaExponent);
    return k;
}

}  // namespace drovi
