#include "soil/criteria/liquefied_sand_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kMetresPerInch = 0.0254;
constexpr double kKilonewtonsPerPound = 4.4482216152605e-3;
// lb/in^3 in kN/m^3, so that gamma' z of US customary gives kPa.
constexpr double kKnPerCubicMetrePerPci = kKilonewtonsPerPound / (kMetresPerInch * kMetresPerInch * kMetresPerInch);
// kN/m in lb/in, and the 15 kN/m cap in lb/in.
constexpr double kPoundsPerInchPerKnPerMetre = 5.710147380828857;
constexpr double kCapSi = 15.0;
constexpr double kCapUscs = 85.65221405029297;
constexpr double kSmallestDepth = f(0.0001f);  // m
constexpr double kSurface = 1e-7;
constexpr double kZeroDeflection = 1e-14;

}  // namespace

bool MakeLiquefiedSandCurve(double gamma, double z, double b, UnitSystem units, LiquefiedSandCurve& k) {
    k = LiquefiedSandCurve{};
    const bool uscs = units == UnitSystem::USCS;
    // The fit is in kN/m^3 and m.
    const double gammaSi = uscs ? gamma * kKnPerCubicMetrePerPci : gamma;
    const double zSi = uscs ? z * kMetresPerInch : z;
    const double bSi = uscs ? b * kMetresPerInch : b;
    const double zz = zSi > kSurface ? zSi : kSmallestDepth;
    k.a = 1.0 + f(0.1f) * gammaSi * zz;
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
