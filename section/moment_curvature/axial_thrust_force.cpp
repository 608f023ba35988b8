/*
 * Evaluates a strain plane over the slices. Compute_Axial_Thrust_Force fills a PlaneEvaluation
 * with each component's stress slice by slice and returns the summed force; PlaneMoment and
 * PlanePeakStresses then read that same evaluation. They must therefore run on the evaluation of
 * the plane wanted. Slice values of a component that a slice lacks are never written and keep
 * whatever an earlier call left, so both readers skip those slices or weight them by a zero area.
 */
#include "section/moment_curvature/axial_thrust_force.h"

#include <cmath>

namespace drovi {
namespace {

// The stress of largest magnitude, the first one on a tie (within the
// rounding of the strains, so that a symmetric section at zero thrust
// reports its compression face).
void keepLarger(double s, double& peak, bool& seen) {
    // The relative margin keeps the earlier slice on near-ties; e.g. a peak of -30 followed by
    // 30.00000001 keeps -30.
    if (!seen || std::fabs(s) > std::fabs(peak) * (1.0 + 1e-9)) peak = s;
    seen = true;
}

}  // namespace

double Compute_Axial_Thrust_Force(const SectionState& st, double phi, double x, bool crackedByThrust,
                                  PlaneEvaluation& out) {
    const SliceGrid& g = st.slices.grid;
    const SliceAreas& a = st.slices.areas;
    const SectionMaterials& m = st.materials;
    // Only Rebar uses the elastic-plastic bar law; every other type, None included, goes through
    // the strand law.
    const bool rebar = m.reinforcement == ReinforcementType::Rebar;
    out.phi = phi;
    out.x = x;
    // Reset per call because it is only ever set true below and out may hold an earlier plane.
    out.yielded = false;
    double N = 0.0;
    bool cracked = false;
    if (m.outerConcrete == ConcreteModel::Standard) {
        // The crack state is decided once for the whole plane from the bottom fibre strain, then
        // reused for the core concrete.
        cracked = crackedByThrust || CracksAtBottom(m.concrete, phi * (x - g.depth));
        for (int i = 1; i <= kSliceCount; ++i) {
            const double s = ConcreteStress(m.concrete, phi * (x - g.sliceDepth[i]), cracked);
            out.concrete[i] = s;
            N += s * a.concrete[i];
        }
    }
    for (int i = 1; i <= kSliceCount; ++i) {
        const double eps = phi * (x - g.sliceDepth[i]);
        // Slices without bar area get no bar stress written.
        if (a.steelBar[i] > 0.0) {
            double s;
            if (rebar) {
                s = m.bars.stress(eps);
                out.yielded = out.yielded || m.bars.yields(eps);
            } else {
                s = m.strands.stress(eps);
            }
            out.bars[i] = s;
            N += s * a.steelBar[i];
        }
        if (a.casing[i] > 0.0) {
            const double s = m.casing.stress(eps);
            out.yielded = out.yielded || m.casing.yields(eps);
            out.casing[i] = s;
            N += s * a.casing[i];
        }
    }
    // Walks only the core's slice range; a firstCoreSlice below 1 skips the loop entirely.
    for (int i = a.firstCoreSlice; i >= 1 && i <= a.lastCoreSlice; ++i) {
        if (!(a.coreSteel[i] > 0.0)) continue;
        const double eps = phi * (x - g.sliceDepth[i]);
        const double s = m.core.stress(eps);
        out.yielded = out.yielded || m.core.yields(eps);
        out.core[i] = s;
        N += s * a.coreSteel[i];
    }
    if (m.coreConcrete == ConcreteModel::Standard) {
        for (int i = 1; i <= kSliceCount; ++i) {
            if (!(a.coreConcrete[i] > 0.0)) continue;
            // Core concrete uses the outer concrete's law and the crack state found above.
            const double s = CoreConcreteStress(m.concrete, phi * (x - g.sliceDepth[i]), cracked);
            out.coreConcrete[i] = s;
            N += s * a.coreConcrete[i];
        }
    }
    out.cracked = cracked;
    out.N = N;
    return N;
}

double PlaneMoment(const SectionState& st, const PlaneEvaluation& p) {
    const SliceGrid& g = st.slices.grid;
    const SliceAreas& a = st.slices.areas;
    const bool concrete = st.materials.outerConcrete == ConcreteModel::Standard;
    const bool coreConcrete = st.materials.coreConcrete == ConcreteModel::Standard;
    double M = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) {
        double F = 0.0;
        if (concrete) F += p.concrete[i] * a.concrete[i];
        if (a.steelBar[i] > 0.0) F += p.bars[i] * a.steelBar[i];
        if (a.casing[i] > 0.0) F += p.casing[i] * a.casing[i];
        if (a.coreSteel[i] > 0.0 && i >= a.firstCoreSlice && i <= a.lastCoreSlice) F += p.core[i] * a.coreSteel[i];
        if (coreConcrete && a.coreConcrete[i] > 0.0) F += p.coreConcrete[i] * a.coreConcrete[i];
        // The lever arm is measured from mid-depth, positive above it; e.g. D = 24 and d_i = 2
        // give an arm of 10, so top compression yields positive M.
        M += F * (g.depth / 2.0 - g.sliceDepth[i]);
    }
    return M;
}

PeakStresses PlanePeakStresses(const SectionState& st, const PlaneEvaluation& p) {
    const SliceAreas& a = st.slices.areas;
    PeakStresses peak;
    bool concrete = false, steel = false, casing = false, core = false;
    for (int i = 1; i <= kSliceCount; ++i) {
        if (st.materials.outerConcrete == ConcreteModel::Standard && a.concrete[i] > 0.0) {
            // Concrete keeps the algebraically largest stress, the highest compression, not the
            // largest magnitude.
            if (!concrete || p.concrete[i] > peak.concrete) peak.concrete = p.concrete[i];
            concrete = true;
        }
        if (a.steelBar[i] > 0.0) keepLarger(p.bars[i], peak.steel, steel);
        if (a.casing[i] > 0.0) keepLarger(p.casing[i], peak.casing, casing);
        // The core wall counts only inside its slice range, as in Compute_Axial_Thrust_Force.
        if (a.coreSteel[i] > 0.0 && i >= a.firstCoreSlice && i <= a.lastCoreSlice)
            keepLarger(p.core[i], peak.core, core);
    }
    return peak;
}

}  // namespace drovi
