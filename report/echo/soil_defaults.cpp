// The defaults a soil layer takes where its record gives no value: E50 and k
// read as zero (or below) take the criterion's value for the strength or the
// friction angle, and a k of zero at the bottom of a clay the top's k. The echo says which value, at the top and the
// bottom of the layer, from the values given there; between them each depth takes its own.
#include <string>

#include "base/edit_format.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"
#include "soil/criteria/cemented_silt_curve.h"
#include "soil/criteria/sand_curve.h"
#include "soil/criteria/soft_clay.h"
#include "soil/criteria/stiff_clay_defaults.h"

namespace drovi {
namespace {

constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;
// A k at or below this asks for the criterion's default.
constexpr double kDefaultK = 1.0E-10;

// The values of one end of the layer in the units the criteria compute in
// (the echo sees them as entered: psf and pcf in US customary units).
struct EndValues {
    double c = 0.0, phiDegrees = 0.0, gamma = 0.0, e50 = 0.0;
};

EndValues endValues(const AnalysisModel& m, int b, LayerEnd end) {
    const StrengthPoint p = StrengthAtLayerEnd(m, b, end);
    const bool uscs = m.options.unitSystem == UnitSystem::USCS;
    EndValues v;
    v.c = uscs ? p.cohesion / kSquareInchesPerSquareFoot : p.cohesion;
    v.phiDegrees = p.frictionAngle;
    v.gamma = UnitWeightAtLayerEnd(m, b, end) / (uscs ? kCubicInchesPerCubicFoot : 1.0);
    v.e50 = p.e50;
    return v;
}

StiffClayFamily familyOf(SoilModel model) {
    return model == SoilModel::StiffClayWithFreeWater ? StiffClayFamily::FreeWater : StiffClayFamily::NoFreeWater;
}

double defaultE50(SoilModel model, const EndValues& v, UnitSystem units) {
    switch (model) {
        case SoilModel::SoftClay:
            return DefaultSoftClayE50(v.c, units);
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK: {
            const int strengthClass = StiffClayStrengthClass(v.c, units, familyOf(model));
            return strengthClass > 0 ? DefaultStiffClayE50(strengthClass) : 0.0;
        }
        case SoilModel::CementedSilt:
            return DefaultCementedSiltE50(v.c, units);
        default:
            return -1.0;  // no E50
    }
}

// -1 for a criterion without k.
double defaultK(SoilModel model, const EndValues& v, const AnalysisOptions& o) {
    switch (model) {
        case SoilModel::Sand:
        case SoilModel::ApiSand: {
            double k = 0.0;
            return defaultSandK(v.phiDegrees, v.gamma, o.unitSystem, k) ? k : 0.0;
        }
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK: {
            const int strengthClass = StiffClayStrengthClass(v.c, o.unitSystem, familyOf(model));
            return strengthClass > 0 ? DefaultStiffClayK(strengthClass, o.unitSystem, o.cyclic) : 0.0;
        }
        case SoilModel::CementedSilt:
            return DefaultCementedSiltK(v.c, v.phiDegrees, v.gamma, o.cyclic, o.unitSystem);
        default:
            return -1.0;
    }
}

// "0.02000 at the top of the layer and 0.01000 at its bottom", or the one
// value of both.
std::string topAndBottom(const std::string& top, const std::string& bottom, const std::string& unit) {
    const std::string u = unit.empty() ? "" : " " + unit;
    if (top == bottom) return top + u + " at the top and the bottom of the layer";
    return top + u + " at the top of the layer and " + bottom + u + " at its bottom";
}

std::string trimmed(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }

}  // namespace

void EchoSoilDefaults(Run& run, int b) {
    const auto& m = *run.model;
    const auto& o = m.options;
    if (o.unitSystem == UnitSystem::GENERAL) return;  // no defaults: the checks and criteria say so
    const SoilLayer& layer = m.layers[b];
    const EndValues top = endValues(m, b, LayerEnd::Top), bottom = endValues(m, b, LayerEnd::Bottom);
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    if ((top.e50 <= 0.0 || bottom.e50 <= 0.0) && defaultE50(layer.model, top, o.unitSystem) >= 0.0) {
        auto e50 = [&](const EndValues& v) {
            return trimmed(edit::F(v.e50 > 0.0 ? v.e50 : defaultE50(layer.model, v, o.unitSystem), 12, 5));
        };
        r.line("NOTE:  E50 of zero or less was input for soil layer " + edit::I0(b) +
               "; the default E50 of its shear strength is used:");
        r.line("       E50 = " + topAndBottom(e50(top), e50(bottom), ""));
    }
    if (layer.kTop <= kDefaultK && defaultK(layer.model, top, o) >= 0.0) {
        // US customary k is computed in lb/in**3, the unit it is entered in.
        auto k = [&](const EndValues& v) { return trimmed(edit::F(defaultK(layer.model, v, o), 12, 3)); };
        r.line("NOTE:  k of zero or less was input for soil layer " + edit::I0(b) + "; the default k is used:");
        r.line("       k = " + topAndBottom(k(top), k(bottom), u.subgradeModulus));
    }
    // The stiff clays and cemented silt read a k of zero at the bottom as the
    // top's; the sands let k fall to zero there, as given.
    const bool bottomIsTop = layer.model == SoilModel::StiffClayWithFreeWater ||
                             layer.model == SoilModel::StiffClayWithoutFreeWaterK ||
                             layer.model == SoilModel::CementedSilt;
    if (bottomIsTop && layer.kTop > kDefaultK && layer.kBottom == 0.0)
        r.line("NOTE:  k of zero was input at the bottom of soil layer " + edit::I0(b) + "; k at its top, " +
               trimmed(edit::F(layer.kTop, 12, 3)) + " " + u.subgradeModulus + ", is used throughout the layer.");
}

}  // namespace drovi
