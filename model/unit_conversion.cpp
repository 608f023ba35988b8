#include "model/unit_conversion.h"

#include <algorithm>

#include "model/soil_profile_layers.h"

namespace drovi {
namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;

}  // namespace

void ConvertUscsUnits(AnalysisModel& m) {
    if (m.unitsConverted) return;
    m.pileLength *= kInchesPerFoot;
    m.groundSurfaceDepth *= kInchesPerFoot;

    for (auto& p : m.unitWeightPoints) {
        p.profileDepth *= kInchesPerFoot;
        p.unitWeight /= kCubicInchesPerCubicFoot;
    }
    for (auto& p : m.strengthPoints) {
        p.strengthDepth *= kInchesPerFoot;
        p.cohesion /= kSquareInchesPerSquareFoot;
    }
    for (auto& layer : m.layers) {
        layer.topDepth *= kInchesPerFoot;
        layer.bottomDepth *= kInchesPerFoot;
    }
    // Rock strengths are entered in psi, not psf: undo the division at every
    // point that serves a rock layer (the free lists of the older formats
    // by the depth of the point, not by its number).
    for (int i = 1; i <= std::min(m.strengthPointCount, kMaxProfilePoints); ++i) {
        const int b = LayerOfStrengthPoint(m, i);
        if (b < 1) continue;
        const SoilModel model = m.layers[b].model;
        if (model == SoilModel::WeakRock || model == SoilModel::VuggyLimestone || model == SoilModel::MassiveRock)
            m.strengthPoints[i].cohesion *= kSquareInchesPerSquareFoot;
    }
    // Soil movements themselves are entered in inches and stay.
    for (auto& s : m.soilMovements) s.depth *= kInchesPerFoot;
    for (auto& d : m.dimensionProfile) d.depth *= kInchesPerFoot;
    for (int i = 1; i <= m.pyOutputDepthCount && i <= kMaxPyOutputDepths; ++i) m.pyOutputDepths[i] *= kInchesPerFoot;
    for (auto& p : m.pyModifiers) p.depth *= kInchesPerFoot;
    for (auto& c : m.userPyCurves) c.depth *= kInchesPerFoot;
    for (auto& s : m.sections) {
        s.length *= kInchesPerFoot;
        s.topDepth *= kInchesPerFoot;
        s.bottomDepth *= kInchesPerFoot;
    }
    m.unitsConverted = true;
}

void ConvertSiUnits(AnalysisModel& m, bool movementsInMillimetres) {
    if (m.unitsConverted) return;
    if (movementsInMillimetres && m.options.unitSystem == UnitSystem::SI)
        for (auto& s : m.soilMovements) s.value /= 1000.0;
    m.unitsConverted = true;
}

}  // namespace drovi
