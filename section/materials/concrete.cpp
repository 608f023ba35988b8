#include "section/materials/concrete.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

constexpr double kModulusFactor = 57.0;
constexpr double kRuptureWithBars = sp(-0.0075f);
constexpr double kRupturePrestressed = sp(-0.004f);
constexpr double kPeakStrainFactor = sp(1.7f);
constexpr double kCrushingStrain = sp(0.0038f);
constexpr double kDescent = sp(0.15f);  // the line falls to 0.85 f'c at crushing
// 0.001 in the section's stress unit, ksi or kPa, as published: a crushed
// slice keeps a token stress in either system.
constexpr double kCrushedStress = sp(0.001f);

// The uncracked tension branch, or 0 with the evaluation cracked from here on.
double tension(const ConcreteLaw& law, double eps, bool& cracked) {
    if (cracked) return 0.0;
    const double u = std::fabs(eps / law.eps0);
    const double s = -law.fc * (2.0 * u - u * u);
    // Beyond the parabola's trough the branch means nothing: a concrete too
    // weak to reach fr there cracks at its tensile peak.
    if (s < law.fr || u > 1.0) {
        cracked = true;
        return 0.0;
    }
    return s;
}

}  // namespace

ConcreteLaw MakeConcreteLaw(double fc, double stressPerKsi, bool prestressed) {
    const double fcKsi = fc / stressPerKsi;
    const double root = std::sqrt(1000.0 * fcKsi);
    const double EcKsi = kModulusFactor * root;
    const double frKsi = (prestressed ? kRupturePrestressed : kRuptureWithBars) * root;
    ConcreteLaw law;
    law.fc = fc;
    law.Ec = EcKsi * stressPerKsi;
    law.fr = frKsi * stressPerKsi;
    law.eps0 = kPeakStrainFactor * fcKsi / EcKsi;
    const double reach = frKsi / fcKsi + 1.0;  // below 0 only for f'c under about 56 psi
    law.epsT = reach >= 0.0 ? -(1.0 - std::sqrt(reach)) * law.eps0 : -law.eps0;
    law.crushedStress = kCrushedStress;
    return law;
}

bool CracksAtBottom(const ConcreteLaw& law, double bottomStrain) { return bottomStrain < law.epsT; }

double ConcreteCompressionStress(const ConcreteLaw& law, double eps) {
    if (eps > kCrushingStrain) return law.crushedStress;
    const double u = eps / law.eps0;
    if (u < 1.0) return law.fc * (2.0 * u - u * u);
    // A peak at or beyond the crushing strain (f'c above about 16 ksi) leaves
    // the descending line no length.
    if (law.eps0 >= kCrushingStrain) return law.fc;
    return law.fc - kDescent * law.fc * (eps - law.eps0) / (kCrushingStrain - law.eps0);
}

double CoreConcreteCompressionStress(const ConcreteLaw& law, double eps) {
    if (eps > kCrushingStrain) return law.crushedStress;
    const double u = eps / law.eps0;
    return std::max(0.0, law.fc * (2.0 * u - u * u));
}

double ConcreteStress(const ConcreteLaw& law, double eps, bool& cracked) {
    return eps <= 0.0 ? tension(law, eps, cracked) : ConcreteCompressionStress(law, eps);
}

double CoreConcreteStress(const ConcreteLaw& law, double eps, bool& cracked) {
    return eps <= 0.0 ? tension(law, eps, cracked) : CoreConcreteCompressionStress(law, eps);
}

}  // namespace drovi
