// A run whose section 1 is a given section, set up for its moment-curvature
// analysis (slices, materials, capacities), and its curve at one thrust.
#pragma once

#include <memory>

#include "section/initialize_ei_vars.h"
#include "section/moment_curvature/moment_curvature.h"
#include "support/test_run.h"

namespace drovi::testing {

struct BuiltSection {
    BuiltSection(const PileSection& section, UnitSystem units) : t(units) {
        t.model().sectionCount = 1;
        t.model().sections[1] = section;
        Initialize_EI_Vars(t.run, 1, *state);
    }
    TestRun t;
    std::unique_ptr<SectionState> state = std::make_unique<SectionState>();
};

// P in the force unit of the section analysis (kips or kN).
struct SectionCurve {
    SectionCurve(const PileSection& section, UnitSystem units, double P) : built(section, units) {
        ok = !built.t.run.failed() && Compute_Moment_Curvature(*built.state, P, *curve, *work);
    }
    BuiltSection built;
    std::unique_ptr<MomentCurvatureCurve> curve = std::make_unique<MomentCurvatureCurve>();
    std::unique_ptr<PlaneEvaluation> work = std::make_unique<PlaneEvaluation>();
    bool ok = false;
    const CurvePoint& at(int k) const { return curve->points[static_cast<std::size_t>(k)]; }
};

}  // namespace drovi::testing
