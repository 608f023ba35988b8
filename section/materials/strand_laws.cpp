/*
 * Maps strand grade numbers to reinforcement laws and evaluates those laws in ksi. A strand law is
 * linear at 28500 ksi up to its elastic limit, then follows fpu - a/(e - b), mirrored in tension.
 * A bar law is elastic-perfectly plastic at 29000 ksi. StrandStressKsi and StrandElasticLimit
 * switch on the same types, so a new law needs a case in both.
 */
#include "section/materials/strand_laws.h"

#include <algorithm>

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

constexpr double kStrandModulusKsi = 28500.0;
constexpr double kBarModulusKsi = 29000.0;

// A strand's power law beyond its elastic limit: fpu - a/(e - b).
struct StrandCurve {
    // limit is the elastic limit strain; fpu, a and b give fpu - a/(e - b) beyond it.
    double limit, fpu, a, b;
    // Decides the strain exactly -limit: true keeps it on the elastic line, false sends it to the
    // tension formula.
    bool elasticAtNegativeLimit;
};

constexpr StrandCurve kPci250{sp(0.0076f), 250.0, sp(0.04f), sp(0.0064f), false};
constexpr StrandCurve kPci270{sp(0.0086f), 270.0, sp(0.04f), sp(0.007f), true};
constexpr StrandCurve kGrade300{sp(0.0088846f), 300.0, sp(0.0835f), sp(0.0071f), false};

double strand(const StrandCurve& c, double e) {
    // For example, PCI 270 at e = 0.0106 gives 270 - 0.04/0.0036, about 258.9 ksi.
    if (e > c.limit) return std::min(c.fpu, c.fpu - c.a / (e - c.b));
    // A strict or non-strict comparison picks the side of the boundary point, matching
    // elasticAtNegativeLimit.
    const bool tensionBranch = c.elasticAtNegativeLimit ? e < -c.limit : e <= -c.limit;
    if (tensionBranch) return std::max(-c.fpu, -c.fpu + c.a / (-e - c.b));
    // Between the two limits the law is linear, so e = 0.005 gives 142.5 ksi.
    return kStrandModulusKsi * e;
}

double bar(double fy, double e) {
    // Yield strain, e.g. 145/29000 = 0.005; at exactly +limit the elastic line already equals fy.
    const double limit = fy / kBarModulusKsi;
    if (e > limit) return fy;
    if (e <= -limit) return -fy;
    return kBarModulusKsi * e;
}

}  // namespace

// Every type other than None and Rebar counts as prestressing, the smooth and deformed bar laws
// included.
bool IsPrestressing(ReinforcementType t) { return t != ReinforcementType::None && t != ReinforcementType::Rebar; }

// Grades 0..5 follow the enum order from StrandPci250 on; any other grade, negative ones included,
// gives None.
ReinforcementType StrandLawOfGrade(int grade) {
    switch (grade) {
        case 0:
            return ReinforcementType::StrandPci250;
        case 1:
            return ReinforcementType::StrandPci270;
        case 2:
            return ReinforcementType::StrandGrade300;
        case 3:
            return ReinforcementType::SmoothBar145;
        case 4:
            return ReinforcementType::SmoothBar160;
        case 5:
            return ReinforcementType::DeformedBar;
        default:
            return ReinforcementType::None;
    }
}

// None and Rebar fall to 0 here; Compute_Axial_Thrust_Force sends Rebar to the SteelLaw instead.
double StrandStressKsi(ReinforcementType t, double e, double fydKsi) {
    switch (t) {
        case ReinforcementType::StrandPci250:
            return strand(kPci250, e);
        case ReinforcementType::StrandPci270:
            return strand(kPci270, e);
        case ReinforcementType::StrandGrade300:
            return strand(kGrade300, e);
        case ReinforcementType::SmoothBar145:
            return bar(145.0, e);
        case ReinforcementType::SmoothBar160:
            return bar(160.0, e);
        case ReinforcementType::DeformedBar:
            // fydKsi is read only by the deformed bar; every other law ignores it.
            return bar(fydKsi, e);
        default:
            return 0.0;
    }
}

double StrandElasticLimit(ReinforcementType t, double fydKsi) {
    switch (t) {
        case ReinforcementType::StrandPci250:
            return kPci250.limit;
        case ReinforcementType::StrandPci270:
            return kPci270.limit;
        case ReinforcementType::StrandGrade300:
            return kGrade300.limit;
        case ReinforcementType::SmoothBar145:
            return 145.0 / kBarModulusKsi;
        case ReinforcementType::SmoothBar160:
            return 160.0 / kBarModulusKsi;
        case ReinforcementType::DeformedBar:
            return fydKsi / kBarModulusKsi;
        default:
            return 0.0;
    }
}

}  // namespace drovi
