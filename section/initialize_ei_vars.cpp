/*
 * Checks that a section's input can make a cross section, then builds what the moment-curvature
 * analysis needs for it: geometry, slice model, material laws, the prestress of a prestressed
 * section and the axial capacities. The checks run in a fixed order and stop at the first one that
 * fails, and each failure ends the run with its own input error. Prestress reads the slice areas
 * and the materials, so those are built first. The axial capacities are computed only if the
 * prestress step did not fail the run.
 */
#include "section/initialize_ei_vars.h"

#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "section/geometry/section_geometry.h"
#include "section/moment_curvature/axial_capacities.h"
#include "section/report/prestress_report.h"
#include "section/section_driver.h"

namespace drovi {
namespace {

constexpr int kErrorCountOutOfRange = 34;  // as the readers report a count beyond its table
constexpr int kErrorNoCrossSection = 76;
constexpr int kErrorMaterialData = 77;

// Runs before any slices are built, because the bar table holds at most kMaxBars entries. A count
// of -1 or kMaxBars+1 is reported and ends the run.
bool barCountFits(Run& run, const PileSection& section) {
    if (section.barCount >= 0 && section.barCount <= kMaxBars) return true;
    std::string line =
        "  Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = " + edit::I0(section.barCount);
    if (section.barCount > kMaxBars) line += " (more than " + edit::I0(kMaxBars) + " bars)";
    run.report.line(line);
    run.terminate(ErrorCode::Input(kErrorCountOutOfRange));
    return false;
}

// An empty fault text means the check passed. Otherwise the message names the section by its index
// and type, the run ends with the given error number, and false stops the && chain in
// SectionCanBeAnalysed.
bool sound(Run& run, int s, int number, const std::string& fault, const char* what, const char* verdict,
           const char* solution) {
    if (fault.empty()) return true;
    const PileSection& section = run.model->sections[s];
    WriteMessage(run, MessageTo::LogThenReport,
                 {"", "**** Input Data Error No. " + edit::I0(number) + " ****", "",
                  "Problem:  The " + std::string(what) + " of section " + edit::I0(s) + " (" +
                      SectionTypeName(section.sectionType, section.coreFilled) + ") " + verdict + ":",
                  "          " + fault + ".", std::string("Solution: ") + solution, ""});
    run.terminate(ErrorCode::Input(number));
    return false;
}

void prestress(Run& run, SectionState& st) {
    const PileSection& section = run.model->sections[st.section];
    SectionMaterials& m = st.materials;
    PrestressInput in;
    in.sectionType = section.sectionType;
    in.Pi = st.units.force(section.strands.initialPrestressForce);
    in.loss = section.strands.prestressLossFraction;
    in.Ac = st.slices.areas.totalConcrete;
    in.As = st.slices.areas.totalSteelBar;
    in.Ec = m.concrete.Ec;
    in.Es = m.Es;
    in.fc = m.concrete.fc;
    in.fpu = m.fy;
    in.D = st.slices.grid.depth;
    const PrestressFault fault = ComputePrestress(in, st.prestress);
    // Without net concrete or strand area, the fault is reported and the function returns before
    // the strands get a prestrain; the run ends there, so Initialize_EI_Vars skips the capacities.
    if (fault != PrestressFault::None) return ReportPrestressFault(run, fault, st.prestress);
    m.strands.prestrain = st.prestress.epsSteel;
    // The prestrain is set on every call, but the block is printed only once per SectionState.
    if (st.prestressReported) return;
    WritePrestressBlock(run.report, st.prestress, st.labels, st.units.si);
    st.prestressReported = true;
}

}  // namespace

bool SectionCanBeAnalysed(Run& run, int s) {
    const PileSection& section = run.model->sections[s];
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    return barCountFits(run, section) &&
           sound(run, s, kErrorNoCrossSection, SectionDimensionFault(section, si), "dimensions",
                 "make no cross section", "Correct the diameters, widths and wall thicknesses of the section.") &&
           sound(run, s, kErrorMaterialData, SectionMaterialFault(section, si), "material data", "cannot be used",
                 "Correct the strengths, moduli and prestress data of the section.");
}

void Initialize_EI_Vars(Run& run, int s, SectionState& st) {
    const PileSection& section = run.model->sections[s];
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    // Runs the same checks itself, so callers need not call SectionCanBeAnalysed first.
    if (!SectionCanBeAnalysed(run, s)) return;
    st.section = s;
    st.units = SectionUnits{si};
    st.labels = MakeSectionUnitLabels(si);
    DescribeSectionGeometry(section, st.geometry);
    // Must come before the materials and the prestress, which read the net concrete and strand
    // totals and the depth from the slices.
    st.slices = BuildSliceModel(st.geometry);
    st.materials = MakeSectionMaterials(section, st.units);
    if (IsPrestressing(st.materials.reinforcement)) prestress(run, st);
    if (run.failed()) return;
    st.capacities = ComputeAxialCapacities(st);
}

}  // namespace drovi
