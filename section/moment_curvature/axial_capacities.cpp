/*
 * Computes a section's axial capacities. The squash load is summed over the slices. The
 * compression, tension and cracking loads of non-prestressed sections come from closed-form areas
 * of the gross geometry. ClosedFormAreas reads only the geometry. ComputeAxialCapacities needs the
 * materials, slices and, for prestressed piles, the prestress results already set in SectionState.
 */
#include "section/moment_curvature/axial_capacities.h"

#include <cmath>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
// 0.85 is rounded to float first, so it carries single-precision rounding into every compression
// capacity.
constexpr double kWhitneyFactor = static_cast<double>(0.85f);

double circle(double d) { return kPi / 4.0 * d * d; }

double squashLoad(const SectionState& st) {
    const SliceAreas& a = st.slices.areas;
    const SectionMaterials& m = st.materials;
    // A non-Standard outer concrete model zeroes fc for both the outer and the core concrete
    // areas.
    const double fc = m.outerConcrete == ConcreteModel::Standard ? m.concrete.fc : 0.0;
    double P0 = 0.0;
    // Slices run 1..kSliceCount; index 0 is not read.
    for (int i = 1; i <= kSliceCount; ++i)
        P0 += fc * (a.concrete[i] + a.coreConcrete[i]) + m.fy * a.steelBar[i] + m.casing.fy * a.casing[i] +
              m.core.fy * a.coreSteel[i];
    return P0;
}

}  // namespace

SectionAreas ClosedFormAreas(const SectionGeometry& g) {
    SectionAreas a;
    for (int j = 1; j <= g.barCount; ++j) a.bars += g.bars[j].area;
    const double D = g.diameter;
    // Non-circular kinds are taken as W x D rectangles with no casing or core.
    if (!IsCircularKind(g.kind)) {
        a.gross = D * g.width;
        a.concrete = a.gross - a.bars;
        return a;
    }
    a.gross = circle(D);
    const double Di = D - 2.0 * g.casingThickness;
    if (g.casingThickness > 0.0) a.casing = a.gross - circle(Di);
    // A steel pipe returns with zero concrete area; only its casing and any bars count.
    if (g.kind == SectionKind::SteelPipePile) return a;
    double inside = circle(Di) - a.bars;
    // A micropile's bar is a core whose bore is filled with grout.
    if (g.kind == SectionKind::DrilledShaftWithCasingAndCore || g.kind == SectionKind::Micropile) {
        const double Dci = g.core.diameter - 2.0 * g.core.wall;
        a.core = circle(g.core.diameter) - circle(Dci);
        a.coreInside = circle(Dci);
        // The whole core disk is removed first; its bore is added back only when the core is
        // filled.
        inside -= circle(g.core.diameter);
        if (g.core.filled) inside += a.coreInside;
    }
    a.concrete = inside;
    return a;
}

AxialCapacities ComputeAxialCapacities(const SectionState& st) {
    AxialCapacities c;
    c.squash = squashLoad(st);
    const SectionMaterials& m = st.materials;
    // Prestressed piles return early with the prestress estimates, so this function sets neither
    // hasCrackingLoad nor cracking for them.
    if (IsPrestressing(m.reinforcement)) {
        c.compression = st.prestress.axialCapacity;
        c.tension = st.prestress.tensileCapacity;
        return c;
    }
    const SectionAreas a = ClosedFormAreas(st.geometry);
    const double steel = m.casing.fy * a.casing + m.core.fy * a.core + m.fy * a.bars;
    // Tension is negative: all steel yielding in tension, with no concrete.
    c.tension = -steel;
    if (st.geometry.kind == SectionKind::SteelPipePile) {
        c.compression = steel;
        return c;
    }
    c.compression = steel + kWhitneyFactor * m.concrete.fc * a.concrete;
    // Each steel with its own modulus: a casing of a shaft without bars
    // still holds the concrete back from cracking.
    const double steelStiffness = m.casing.Es * a.casing + m.core.Es * a.core + m.Es * a.bars;
    c.hasCrackingLoad = true;
    // CrackedByThrust compares the thrust P with this value to decide whether the whole section
    // starts cracked.
    c.cracking = (steelStiffness + m.concrete.Ec * a.concrete) * m.concrete.epsT;
    return c;
}

}  // namespace drovi
