/*
 * Builds the trilinear strong-rock curve from qu, b, gamma and z, and evaluates it in three
 * pieces.
 */
#include "soil/criteria/vuggy_limestone_curve.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kY1 = f(0.0004f);
constexpr double kPA = f(0.8f);

}  // namespace

double VuggyLimestoneCurve::p(double y) const {
    // At y1 the first two parts nearly meet: 2000 c times 0.0004 b is 0.8 b c, which is pA.
    if (y < y1) return Ei * y;
    if (y <= y2) return pA + 100.0 * c * (y - y1);
    return residual;
}

VuggyLimestoneCurve MakeVuggyLimestoneCurve(double qu, double b, double gamma, double z) {
    VuggyLimestoneCurve k;
    k.c = qu / 2.0;
    k.y1 = kY1 * b;
    k.pA = kPA * b * k.c;
    k.y2 = (b * k.c - k.pA) / (100.0 * k.c) + k.y1;
    k.Ei = 2000.0 * k.c;
    k.residual = 0.5 * gamma * b * z;
    return k;
}

}  // namespace drovi
