#include "soil/criteria/liquefied_sand_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kMetresPerInch = 0.0254;
// kN/m in lb/in, and the 15 kN/m cap in lb/in.
constexpr double kPoundsPerInchPerKnPerMetre = 5.710147380828857;
constexpr double kCapSi = 15.0;
constexpr double kCapUscs = 85.65221405029297;
constexpr double kSmallestDepth = f(0.0001f);  // m, or in in US customary units
constexpr double kSurface = 1e-7;
constexpr double kZeroDeflection = 1e-14;

}  // namespace

bool MakeLiquefiedSandCurve(double gamma, double z, double b, UnitSystem units, LiquefiedSandCurve& k) {
    k = LiquefiedSandCurve{};
    const bool uscs = units == UnitSystem::USCS;
    // The fit is in kN/m^3 and m.
    const double bSi = uscs ? b * kMetresPerInch : b;
    if (uscs) {
        // The published US customary depth term, with its rounded constants
        // (2.3 % above the SI term's conversion); stored results rely on it.
        const double zz = z > kSurface ? z : kSmallestDepth;
        k.a = 1.0 + f(0.0254f) * gamma * zz / f(0.036f);
    } else {
        const double zz = z > kSurface ? z : kSmallestDepth;
        k.a = 1.0 + f(0.1f) * gamma * zz;
    }
    k.A = 3e-7 * std::pow(k.a, f(6.05f));
    k.B = f(2.8f) * std::pow(k.a, f(0.11f));
    k.C = f(2.85f) * std::pow(k.a, f(-0.41f));
    k.Pd = f(3.81f) * std::log(bSi) + f(5.6f);
    if (units == UnitSystem::GENERAL) return true;  // no curve: p = 0
    if (!(k.Pd > 0.0)) return false;
    const double at150mm = k.A * k.Pd * std::pow(150.0 * k.B, k.C);
    if (uscs) {
        k.pu = std::min(kCapUscs, kPoundsPerInchPerKnPerMetre * at150mm);
        k.K = kPoundsPerInchPerKnPerMetre * k.A * k.Pd * std::pow(f(25.4f) * k.B, k.C);
    } else {
        k.pu = std::min(kCapSi, at150mm);
        k.K = k.A * k.Pd * std::pow(1000.0 * k.B, k.C);
    }
    return true;
}

double LiquefiedSandCurve::p(double y) const {
    if (K == 0.0) return 0.0;
    return std::min(pu, K * std::pow(y, C));
}

double LiquefiedSandCurve::secant(double yr) const {
    if (K == 0.0) return 0.0;
    if (yr < kZeroDeflection) {
        if (C > 1.0) return 0.0;
        if (C == 1.0) return K;
        yr = kZeroDeflection;
    }
    return p(yr) / yr;
}

}  // namespace drovi
