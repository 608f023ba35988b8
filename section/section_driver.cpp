/*
 * Drives the bending-stiffness analysis of one pile section and reports it. Analyze_Pile_Section
 * sends a section either to a direct EI table or to the slice-model path, and refuses any other
 * type. The slice-model path checks units and thrusts, initialises the section state, writes the
 * property, prestress and concrete blocks, chooses thrusts, and computes one moment-curvature
 * curve per thrust. Each curve is stored in the run's shared table, and plot records and a
 * capacity summary are written from it. Each error writes its message and calls run.terminate
 * before returning.
 */
#include "section/section_driver.h"

#include <array>
#include <memory>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "section/direct_ei_tables.h"
#include "section/geometry/section_geometry.h"
#include "section/initialize_ei_vars.h"
#include "section/moment_curvature/moment_curvature.h"
#include "section/moment_curvature/thrust_list.h"
#include "section/report/moment_curvature_report.h"
#include "section/report/prestress_report.h"
#include "section/report/section_properties.h"
#include "section/report/table_plot_records.h"

namespace drovi {
namespace {

constexpr int kErrorGeneralUnits = 82;
constexpr int kErrorNoThrust = 83;
constexpr double kPoundsPerKip = 1000.0;

std::string sectionName(const Run& run, int s) {
    const PileSection& section = run.model->sections[s];
    return "Section " + edit::I0(s) + " (" + SectionTypeName(section.sectionType, section.coreFilled) + ")";
}

// Used for types that have neither a direct EI table nor a slice model.
void notYetBuilt(Run& run, int s) {
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "**** Runtime Error No. 12 ****", "",
                  "Problem:  " + sectionName(run, s) + " has no moment-curvature analysis in this version",
                  "          of the engine.",
                  "Solution: Describe the section as an elastic section, an elastic section with a specified",
                  "          moment capacity, or a section with user-defined nonlinear bending stiffness.", ""});
    run.terminate(ErrorCode::Runtime(12));
}

// The curvature steps of the moment-curvature analysis are set in inches or metres.
bool unitsAllowAnalysis(Run& run, int s) {
    // Any other unit system is refused, and the run is terminated with input error 82.
    if (run.model->options.unitSystem == UnitSystem::USCS || run.model->options.unitSystem == UnitSystem::SI)
        return true;
    WriteMessage(run, MessageTo::LogThenReport,
                 {"", "**** Input Data Error No. " + edit::I0(kErrorGeneralUnits) + " ****", "",
                  "Problem:  The bending stiffness of " + sectionName(run, s) + " is computed from its",
                  "          cross section, whose analysis needs US customary or SI units; the input uses",
                  "          general units.",
                  "Solution: Give the input in US customary or SI units, or describe the section by its bending",
                  "          stiffness (an elastic section or a section with user-defined nonlinear EI).", ""});
    run.terminate(ErrorCode::Input(kErrorGeneralUnits));
    return false;
}

// The solution text is worded to match the input layout the model was read from.
void noThrust(Run& run, int s, const std::string& why) {
    // The older formats have no headings: their thrusts are a list of the file.
    const bool older = run.model->olderFormat;
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"", "**** Input Data Error No. " + edit::I0(kErrorNoThrust) + " ****", "",
         "Problem:  There is no axial thrust at which to compute the bending stiffness of",
         "          " + sectionName(run, s) + ": " + why,
         older ? "Solution: Give axial thrusts in the input data file (its list of axial thrusts, or the"
               : "Solution: Give axial thrusts (AXIAL THRUST LOADS, or the thrusts of the load cases) that lie",
         older ? "          thrusts of the load cases) that lie within the axial capacities of the section."
               : "          within the axial capacities of the section.",
         ""});
    run.terminate(ErrorCode::Input(kErrorNoThrust));
}

// Copies thrusts 1 through SectionThrustCount from the model into a local list, which
// chooseThrusts may shrink without changing the model.
ThrustList modelThrusts(const Run& run) {
    ThrustList list;
    list.count = SectionThrustCount(run);
    for (int t = 1; t <= list.count; ++t) list.values[static_cast<std::size_t>(t)] = run.model->axialThrustValues[t];
    return list;
}

// The load case (or LRFD combination) whose thrust is thrust t of the list.
int loadCaseOfThrust(const Run& run, int t, double P) {
    const AnalysisModel& m = *run.model;
    // With LRFD, returns the first combination whose thrust level is t. Otherwise it returns the
    // first load case whose thrust, divided by 1000 in US customary units (50000 lb gives 50
    // kips), equals P exactly. If nothing matches, t itself is returned.
    if (m.options.useLRFD) {
        for (int c = 1; c <= m.lrfdCombinationCount && c <= kMaxLrfdCombinations; ++c)
            if (run.lrfdThrustLevel[c] == t) return c;
        return t;
    }
    const double scale = m.options.unitSystem == UnitSystem::USCS ? kPoundsPerKip : 1.0;
    for (int c = 1; c <= m.loadCount && c <= kMaxLoadCases; ++c)
        if (m.loads[c].axialThrust / scale == P) return c;
    return t;
}

// The section's thrusts: within its capacities for a table of capacities
// only (each section its own list: the model's list stays whole for the
// next section), all of them for a lateral analysis, which stops at a
// thrust the section cannot carry.
bool chooseThrusts(Run& run, const SectionState& st, ThrustList& list) {
    const AnalysisOptions& o = run.model->options;
    // A capacity-only run keeps the thrusts within range and terminates only when none remain.
    if (o.analysisType == AnalysisType::SectionCapacityOnly) {
        bool dropped = false;
        const ThrustList kept = ThrustsInValidRange(list, st.capacities, dropped);
        WriteThrustsInValidRange(run.report, kept.count, dropped);
        if (kept.count == 0) {
            noThrust(run, st.section,
                     "none of its " + edit::I0(list.count) + " thrusts lies between its axial capacities in tension (" +
                         edit::Decimal(st.capacities.tension, 3) + ") and in compression (" +
                         edit::Decimal(st.capacities.compression, 3) + ").");
            return false;
        }
        list = kept;
        return true;
    }
    // A lateral analysis reports the first thrust beyond capacity, with its load case, and stops
    // without shrinking the list.
    const ThrustBeyondCapacity beyond = FirstThrustBeyondCapacity(list, st.capacities);
    if (beyond.index > 0) {
        const double P = list.values[static_cast<std::size_t>(beyond.index)];
        ReportThrustBeyondCapacity(run, st, P, loadCaseOfThrust(run, beyond.index, P), beyond.compression, o.useLRFD);
        return false;
    }
    WriteThrustsOfLoadCases(run.report, list.count);
    return true;
}

void neutralAxisNotFound(Run& run) {
    WriteMessage(
        run, MessageTo::Report,
        {"**** Runtime Error No. 16 ****", "", "Location of neutral axis was not found within 1,000 iterations."});
    run.terminate(ErrorCode::Runtime(16));
}

// The table of thrust t of section s, as the pile solution reads it.
void storeTable(Run& run, int s, int t, const MomentCurvatureCurve& curve) {
    // The pile solution reads this slot; every point is copied, not only the count.
    auto& table = run.mcTable->at(s, t);
    table.pointCount = curve.count;
    for (int k = 1; k <= curve.count; ++k) {
        const CurvePoint& p = curve.points[static_cast<std::size_t>(k)];
        table.points[k] = {p.M, p.EI, p.phi};
    }
    // The capacity in the model's units: lb-in in US customary units.
    table.momentCapacity = curve.Mn * (run.model->options.unitSystem == UnitSystem::USCS ? kPoundsPerKip : 1.0);
}

// Sections whose bending stiffness comes from the moment-curvature analysis
// of their slices: set-up, property block, prestress, concrete, thrusts,
// the table of every thrust, the plot records, the nominal capacities.
void sliceModelSection(Run& run, int s) {
    const PileSection& section = run.model->sections[s];
    // Both checks write their own messages; this only returns.
    if (!unitsAllowAnalysis(run, s) || !SectionCanBeAnalysed(run, s)) return;
    ThrustList thrusts = modelThrusts(run);
    if (thrusts.count == 0) {
        return noThrust(
            run, s,
            run.model->options.computeInteraction
                ? "the run has none (with the interaction option the thrusts of the load cases are not used)."
                : "the run has none.");
    }
    const auto st = std::make_unique<SectionState>();
    // The property block comes before the prestress block.
    st->prestressReported = true;
    Initialize_EI_Vars(run, s, *st);
    // Initialisation can fail and stop the run; nothing is reported after that.
    if (run.failed()) return;
    WriteSectionProperties(run.report, section, *st);
    if (IsPrestressing(st->materials.reinforcement))
        WritePrestressBlock(run.report, st->prestress, st->labels, st->units.si);
    WriteConcreteProperties(run.report, *st, section.concrete.aggregateSize);
    if (!chooseThrusts(run, *st, thrusts)) return;
    if (s == 1) WriteTableLine3(run.plot, thrusts.count, TableLine3Text(run.model->options));
    WriteThrustTable(run.report, thrusts, *st);
    WriteRunMessageLegend(run.report, *st);

    const auto curve = std::make_unique<MomentCurvatureCurve>();
    const auto work = std::make_unique<PlaneEvaluation>();
    // Keeps each curve's Mn as computed, unscaled, for the summary; the plot records use the
    // stored, scaled capacity.
    std::array<double, kMaxAxialThrusts + 1> Mn{};
    for (int t = 1; t <= thrusts.count; ++t) {
        const double P = thrusts.values[static_cast<std::size_t>(t)];
        // One failed thrust ends the section, leaving the records of later thrusts unwritten.
        if (!Compute_Moment_Curvature(*st, P, *curve, *work)) return neutralAxisNotFound(run);
        WriteMomentCurvatureTable(run, *st, *curve);
        storeTable(run, s, t, *curve);
        Mn[static_cast<std::size_t>(t)] = curve->Mn;
    }
    // Plot records are written only after every curve has been computed, reading back the stored
    // tables.
    for (int t = 1; t <= thrusts.count; ++t) {
        const auto& table = run.mcTable->at(s, t);
        WriteTableLine4(run.plot, table.pointCount, thrusts.values[static_cast<std::size_t>(t)], table.momentCapacity,
                        "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.");
        for (int k = 1; k <= table.pointCount; ++k) WriteTableLine5(run.plot, table.points[k], "Moment", s, t, k);
    }
    WriteNominalCapacitySummary(run.report, *st, thrusts, Mn.data());
}

}  // namespace

// The enum value indexes the 15 names. A type of 3 without a filled core gets the void-core name,
// and values outside 0 to 14 give "Undefined".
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
    // The table is created once per run and is shared by all sections.
    if (!run.mcTable) run.mcTable = std::make_unique<MomentCurvatureTable>();
    const SectionType type = run.model->sections[s].sectionType;
    if (HasDirectEITable(type)) return Build_Direct_EI_Table(run, s);
    if (HasSliceModel(type)) return sliceModelSection(run, s);
    // Types no reader produces (a micropile of an older layout is refused there).
    notYetBuilt(run, s);
}

}  // namespace drovi
