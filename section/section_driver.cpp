#include "section/section_driver.h"

#include <memory>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "section/direct_ei_tables.h"
#include "section/geometry/section_geometry.h"
#include "section/section_state.h"

namespace drovi {

const char* SectionTypeName(SectionType sectionType, bool coreFilled) {
    const int type = static_cast<int>(sectionType);
    static constexpr const char* kNames[] = {
        "Rectangular Concrete Pile",
        "Drilled Shaft (Bored Pile)",
        "Drilled Shaft with Permanent Casing",
        "Drilled Shaft with Casing and Concrete-filled Core",
        "Steel Pipe Pile",
        "Circular Solid Prestressed Pile",
        "Circular Hollow Prestressed Pile",
        "Square Solid Prestressed Pile",
        "Square Hollow Prestressed Pile",
        "Octagonal Solid Prestressed Pile",
        "Octagonal Hollow Prestressed Pile",
        "Elastic Pile",
        "Elastic with Specified Moment Capacity",
        "Pile with User-defined Nonlinear EI",
        "Micropile",
    };
    if (type == 3 && !coreFilled) return "Drilled Shaft with Casing and Void Core";
    return type >= 0 && type <= 14 ? kNames[type] : "Undefined";
}

void Analyze_Pile_Section(Run& run, int s) {
    if (!run.mcTable) run.mcTable = std::make_unique<MomentCurvatureTable>();
    const PileSection& section = run.model->sections[s];
    if (HasDirectEITable(section.sectionType)) return Build_Direct_EI_Table(run, s);
    // The slices and laws of the section are built, and its input checked,
    // ahead of the moment-curvature steps that will use them.
    const UnitSystem units = run.model->options.unitSystem;
    if (HasSliceModel(section.sectionType) && (units == UnitSystem::USCS || units == UnitSystem::SI)) {
        const auto state = std::make_unique<SectionState>();
        Initialize_EI_Vars(run, s, *state);
        if (run.failed()) return;
    }
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "**** Runtime Error No. 12 ****", "",
                  "Problem:  Section " + edit::I0(s) + " is a " +
                      SectionTypeName(section.sectionType, section.coreFilled) + ". The moment-curvature analysis",
                  "          of such sections is not yet part of this version of the engine.",
                  "Solution: Describe the section as an elastic section, an elastic section with a specified",
                  "          moment capacity, or a section with user-defined nonlinear bending stiffness.", ""});
    run.terminate(ErrorCode::Runtime(12));
}

}  // namespace drovi
