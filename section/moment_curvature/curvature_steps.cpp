/*
 * Supplies the curvature schedule of the moment-curvature curve. The first increment is scaled
 * down for larger sections, and the increment then grows at points 40, 80 and 120. A steel pipe
 * also gets a strain limit. The pipe values subtract the uniform strain that thrust P causes over
 * the pipe's ring area.
 */
#include "section/moment_curvature/curvature_steps.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

constexpr double kPi = 3.141592653589793;
constexpr double kIncrementUscs = 1.25e-6;
constexpr double kIncrementSi = 4.921259901994065e-5;
constexpr double kSizeStepInches = 24.0;

double pipeArea(const SectionGeometry& g) {
    const double Di = g.diameter - 2.0 * g.casingThickness;
    return kPi / 4.0 * (g.diameter * g.diameter - Di * Di);
}

// Strain of the pipe's axial thrust alone.
double axialStrain(const SectionState& st, double P) { return P / (pipeArea(st.geometry) * st.materials.casing.Es); }

}  // namespace

double FirstCurvatureIncrement(const SectionState& st, double P) {
    const double D = st.geometry.diameter;
    if (st.geometry.kind == SectionKind::SteelPipePile) {
        const SteelLaw& pipe = st.materials.casing;
        // The pipe's increment is 1/80 of the curvature that brings the outer fibre from the
        // thrust strain to 1.7 Fy/E.
        return (sp(1.7f) * pipe.fy / pipe.Es - axialStrain(st, P)) / (D / 2.0) / 80.0;
    }
    const double inches = st.units.si ? D / sp(0.0254f) : D;
    // e.g. a 60 in section gives 60/24 = 2.5, which rounds to 3, so d0 = 1.25e-6/3; sections under
    // 12 in give 0, raised to 1.
    const double n = std::max(1.0, std::round(inches / kSizeStepInches));
    return (st.units.si ? kIncrementSi : kIncrementUscs) / n;
}

double CurvatureIncrement(double d0, int k) {
    // Checked from the largest threshold down, so k = 120 already takes 48 d0.
    if (k >= 120) return 48.0 * d0;
    if (k >= 80) return 8.0 * d0;
    if (k >= 40) return 2.0 * d0;
    return d0;
}

double PipeStrainLimit(const SectionState& st, double P) {
    return 5.0 * st.materials.casing.fy / st.materials.casing.Es - axialStrain(st, P);
}

}  // namespace drovi
