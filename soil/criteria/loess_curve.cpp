/*
 * Computes the loess curve's parameters from qc, depth, width and cycles, and evaluates p as a
 * rational curve in y/yref whose slope at zero is Ei and whose limit is pu.
 */
#include "soil/criteria/loess_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

}  // namespace

double LoessDepthFactor(double z, double b) {
    z = std::max(z, 0.0);
    // Example: z = 0.5, b = 1 gives 0.625. With b = 0 the test fails for every z >= 0, so no
    // division by zero occurs.
    return z < 2.0 * b ? 0.5 + z / (4.0 * b) : 1.0;
}

double LoessCycles(double N) { return N >= 1.0 ? N : 1.0; }

LoessCurve MakeLoessCurve(double qc, double z, double b, double N, UnitSystem units) {
    LoessCurve k;
    k.N = LoessCycles(N);
    k.qc = qc * LoessDepthFactor(z, b);
    k.pu0 = f(0.409f) * k.qc;
    k.pu = b * k.pu0 / (1.0 + f(0.24f) * std::log(k.N));
    k.yref = units == UnitSystem::USCS ? f(0.117f) : f(0.0029718f);
    k.Ei = k.pu / k.yref;
    return k;
}

double LoessCurve::p(double y) const {
    const double r = y / yref;
    return Ei * y / (1.0 + r * (1.0 + f(0.1f) * std::exp(-r)));
}

}  // namespace drovi
