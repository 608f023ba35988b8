// Units of the section analysis. USCS: kips, inches, ksi (the model holds
// stresses and moduli in psi and forces in lb); SI: kN, metres, kPa (as the
// model holds them). The material laws are stated in ksi and converted with
// the single-precision 6894.757 kPa per ksi.
#pragma once

#include <string>

namespace drovi {

inline constexpr double kKpaPerKsi = 6894.75732421875;

struct SectionUnits {
    bool si = false;

    // kPa per ksi in SI, 1 in USCS.
    double stressPerKsi() const { return si ? kKpaPerKsi : 1.0; }
    // A strength or modulus of the model (psi or kPa) in the stress unit.
    double stress(double modelValue) const { return si ? modelValue : modelValue / 1000.0; }
    // A force of the model (lb or kN) in the force unit.
    double force(double modelValue) const { return si ? modelValue : modelValue / 1000.0; }
    // A strand table strength, a number of psi in every unit system.
    double strandStrength(double psi) const { return psi / 1000.0 * stressPerKsi(); }
};

// Unit labels of the section reports, 8 characters each, blank-padded.
struct SectionUnitLabels {
    std::string stress, length, force, curvature, moment, area, inertia, stiffness;
};

SectionUnitLabels MakeSectionUnitLabels(bool si);

}  // namespace drovi
