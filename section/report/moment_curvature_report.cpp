/*
 * Writes the moment-curvature part of a section's report: the concrete properties, the thrust
 * counts and list, one curvature table per thrust with its run-message legend, and the summary of
 * nominal capacities. It also writes the runtime error that ends a run when a thrust exceeds a
 * capacity. The section kind in the state sets the table layout: a steel pipe pile gets five
 * columns, and every other section gets strains and stresses, widened by steel, casing and core or
 * bar columns. The header and row writers choose columns by the same tests, so a change to one
 * must be made in the other.
 */
#include "section/report/moment_curvature_report.h"

#include <string>

#include "base/cells.h"
#include "base/channel.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"

namespace drovi {
namespace {

// Recorded with the run's warnings when a non-pipe table reaches the curvature point limit.
constexpr int kWarningManyPoints = -305;
// Printed in every summary row. The float is widened to double, so digits beyond the eighth
// decimal differ from 0.003, but the 8-decimal cell shows 0.00300000.
constexpr double kNominalStrain = static_cast<double>(0.003f);

bool isPipe(const SectionState& st) { return st.geometry.kind == SectionKind::SteelPipePile; }
bool micropile(const SectionState& st) { return st.geometry.kind == SectionKind::Micropile; }
// A micropile passes both cased and cored, so its table gets a casing column and a bar column.
bool cased(const SectionState& st) {
    return st.geometry.kind == SectionKind::DrilledShaftWithCasing ||
           st.geometry.kind == SectionKind::DrilledShaftWithCasingAndCore || micropile(st);
}
bool cored(const SectionState& st) {
    return st.geometry.kind == SectionKind::DrilledShaftWithCasingAndCore || micropile(st);
}

// The label is placed by LabelAt56, then the value goes in a 14-wide cell, then the unit; strain
// lines pass an empty unit.
void value14(OutputChannel& r, const char* label, double x, const std::string& unit) {
    r.line(LabelAt56(label) + RealCell(x, 14) + unit);
}

// The four header lines of a table: 14-column cells, then the run messages.
void tableHeader(OutputChannel& r, const SectionState& st) {
    const bool si = st.units.si;
    // A pipe pile has only the maximum total stress after the four common columns, matching the
    // five cells tableRow writes for it.
    if (isPipe(st)) {
        r.line("    Bending       Bending       Bending       Depth to     Max Total    Run");
        r.line("   Curvature      Moment       Stiffness       N Axis        Stress     Msg");
        r.line(si ? "     rad/m         kN-m          kN-m2           m            kPa          "
                  : "    rad/in.       in-kip        kip-in2          in           ksi          ");
        r.line(" ------------- ------------- ------------- ------------- -------------  ---");
        return;
    }
    // A micropile has no bars: its steels are the casing and the bar, its concrete the grout.
    std::string names = micropile(st) ? "    Bending       Bending       Bending       Depth to      Max Comp      Max "
                                        "Tens     Max Grout  "
                                      : "    Bending       Bending       Bending       Depth to      Max Comp      Max "
                                        "Tens    Max Concrete   Max Steel  ";
    std::string kinds =
        "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress   ";
    std::string units = si ? "     rad/m         kN-m          kN-m2           m            m/m           m/m          "
                             " kPa     "
                           : "    rad/in.       in-kip        kip-in2          in          in/in         in/in         "
                             " ksi     ";
    // The seven base columns are curvature, moment, stiffness, neutral-axis depth, the two
    // strains, and the concrete or grout stress. Each optional stress below adds one column to the
    // kinds and units lines; names already carries Max Steel for non-micropiles.
    int columns = 7;
    const std::string stress = si ? "      kPa     " : "      ksi     ";
    if (!micropile(st)) {
        kinds += "     Stress   ";
        units += stress;
        ++columns;
    }
    if (cased(st)) {
        names += "  Max Casing  ";
        kinds += "     Stress   ";
        units += stress;
        ++columns;
    }
    if (cored(st)) {
        names += micropile(st) ? "   Max Bar    " : "   Max Core   ";
        kinds += "     Stress   ";
        units += stress;
        ++columns;
    }
    // Each 14-character column gets a blank and then 13 dashes. With 8 columns the string is 112
    // characters long, with dashes at 2-14, 16-28 and so on.
    std::string dashes(static_cast<std::size_t>(columns * 14), ' ');
    for (int c = 0; c < columns; ++c) dashes.replace(static_cast<std::size_t>(14 * c + 1), 13, std::string(13, '-'));
    // The Run/Msg heading follows the cells, over the message fields that tableRow writes after
    // its own two-space gap.
    r.line(names + "  Run");
    r.line(kinds + "  Msg");
    r.line(units + (si ? "     " : "      "));
    r.line(dashes + "  ---  ");
}

// Cells follow the same tests and order as tableHeader. A cased shaft with a core writes ten
// cells: four common ones, two strains, then the concrete, steel, casing and core stresses.
void tableRow(OutputChannel& r, const SectionState& st, const CurvePoint& p) {
    std::string row = RealCell(p.phi, 14) + RealCell(p.M, 14) + RealCell(p.EI, 14) + RealCell(p.c, 14);
    if (isPipe(st)) {
        row += RealCell(p.peak.casing, 14);
    } else {
        row += RealCell(p.epsTop, 14) + RealCell(p.epsBottom, 14) + RealCell(p.peak.concrete, 14);
        if (!micropile(st)) row += RealCell(p.peak.steel, 14);
        if (cased(st)) row += RealCell(p.peak.casing, 14);
        if (cored(st)) row += RealCell(p.peak.core, 14);
    }
    // The two run-message fields close the row after a two-space gap.
    row += "  ";
    row += p.cracked;
    row += p.steel;
    r.line(row);
}

}  // namespace

// Only the standard outer concrete model prints this block; any other model writes nothing.
void WriteConcreteProperties(OutputChannel& r, const SectionState& st, double aggregateSize) {
    if (st.materials.outerConcrete != ConcreteModel::Standard) return;
    const ConcreteLaw& c = st.materials.concrete;
    const SectionUnitLabels& u = st.labels;
    r.blank();
    r.line("Concrete Properties:");
    r.line(std::string(20, '-'));
    r.blank();
    value14(r, "Compressive Strength of Concrete", c.fc, u.stress);
    value14(r, "Modulus of Elasticity of Concrete", c.Ec, u.stress);
    // Prestressing reinforcement changes only the label of the rupture modulus; the value is the
    // same field.
    value14(r,
            IsPrestressing(st.materials.reinforcement) ? "Modulus of Rupture of Prestressed Concrete"
                                                       : "Modulus of Rupture of Concrete",
            c.fr, u.stress);
    value14(r, "Compression Strain at Peak Stress", c.eps0, "");
    value14(r, "Tensile Strain at Fracture of Concrete", c.epsT, "");
    value14(r, "Maximum Coarse Aggregate Size", aggregateSize, u.length);
}

// The note on dropped thrusts comes before the heading only when ThrustsInValidRange left at least
// one thrust out.
void WriteThrustsInValidRange(OutputChannel& r, int count, bool dropped) {
    if (dropped) {
        r.blank();
        r.line("The following computations were performed only for the axial thrust values in the valid range.");
    }
    r.blank(2);
    r.line("Input Axial Thrust Forces:");
    r.line(std::string(26, '-'));
    r.blank();
    r.line("Number of Axial Thrust Force Values Determined from Input Data = " + edit::I0(count));
    r.blank();
}

void WriteThrustsOfLoadCases(OutputChannel& r, int count) {
    r.blank(2);
    r.line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " + edit::I0(count));
    r.blank();
}

void ReportThrustBeyondCapacity(Run& run, const SectionState& st, double P, int loadCase, bool compression, bool lrfd) {
    // 24 is compression and 25 is tension; LRFD shifts them to 26 and 27. The same number is used
    // in the message heading and in the terminate call.
    const int number = lrfd ? (compression ? 26 : 27) : (compression ? 24 : 25);
    const std::string& force = st.labels.force;
    const std::string where = lrfd ? "for LRFD load case no. " : "for load case no. ";
    const std::string thrust = lrfd          ? "          Factored axial thrust load     = "
                               : compression ? "          Axial thrust load                  = "
                                             : "          Axial thrust load              = ";
    // The tensile capacity is negative, so it prints with its sign beside the tensile thrust.
    const double capacity = compression ? st.capacities.compression : st.capacities.tension;
    // The message goes to the report and then to the log, and the run is terminated only after
    // both are written.
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "**** Runtime Error No. " + edit::I0(number) + " ****", "",
                  "PROBLEM:  The axial thrust load " + where + edit::I0(loadCase) +
                      (compression ? " exceeds the axial structural capacity in compression."
                                   : " exceeds the axial structural capacity in tension."),
                  thrust + edit::F(P, 15, 3) + force,
                  std::string(compression ? "          Nominal axial compressive capacity = "
                                          : "          Nominal axial tensile capacity = ") +
                      edit::F(capacity, 15, 3) + force,
                  "", "SOLUTION: Change the properties of the section to increase the axial structural capacity.", ""});
    run.terminate(ErrorCode::Runtime(number));
}

// Values are read 1..count as in ThrustList. Each row is the index in 7 columns, nine spaces, then
// the thrust to 3 decimals.
void WriteThrustTable(OutputChannel& r, const ThrustList& thrusts, const SectionState& st) {
    r.line("   Number     Axial Thrust Force");
    r.line(std::string(20, ' ') + st.labels.force);
    r.line("   ------     ------------------");
    for (int t = 1; t <= thrusts.count; ++t)
        r.line(edit::I(t, 7) + std::string(9, ' ') + edit::F(thrusts.values[static_cast<std::size_t>(t)], 12, 3));
}

// A pipe pile gets only the yield code; every other section gets the C, Y, T and Z codes and the
// sign notes.
void WriteRunMessageLegend(OutputChannel& r, const SectionState& st) {
    if (isPipe(st)) {
        r.blank();
        r.line("Definition of Run Messages:");
        r.blank();
        r.line("   Y = part of pipe section has yielded");
        return;
    }
    r.blank(2);
    r.line("Definitions of Run Messages and Notes:");
    r.line(std::string(38, '-'));
    r.blank();
    r.line("   C = concrete in section has cracked in tension");
    r.line("   Y = stress in reinforcing steel has reached yield stress");
    r.line("   T = tensile strain in reinforcement exceeds 0.005 when compressive strain ");
    r.line("       in concrete is less than 0.003.");
    r.line("   Z = depth of tensile zone in concrete section is less than 10 percent of section depth");
    r.line("   Bending Stiffness (EI) = Bending Moment / Curvature");
    r.line("   Position of neutral axis is computed from compression side of pile");
    r.line("   Compressive stresses are positive in sign. Tensile stresses are negative in sign.");
}

void WriteMomentCurvatureTable(Run& run, const SectionState& st, const MomentCurvatureCurve& curve) {
    OutputChannel& r = run.report;
    r.blank(2);
    r.line("Axial Thrust Force = " + edit::F(curve.P, 10, 3) + st.labels.force);
    r.blank();
    tableHeader(r, st);
    // Points are stored 1..count, the same as the thrust list.
    for (int k = 1; k <= curve.count; ++k) tableRow(r, st, curve.points[static_cast<std::size_t>(k)]);
    // When the curve stops because no plane carries the thrust, the note tells the reader the last
    // row is the last equilibrium.
    if (curve.end == CurveEnd::SectionFailed) {
        r.blank();
        r.line("No strain plane of a larger curvature carries this axial thrust: the section has failed, and the");
        r.line("table ends at the last curvature in equilibrium.");
    }
    // The warning is written only when the table is full and the section is not a pipe. It is also
    // recorded, so it reaches the run's warnings as well as the report.
    if (curve.count == kMaxCurvaturePoints && !isPipe(st)) {
        r.blank();
        r.line("Warning: " + edit::I0(kMaxCurvaturePoints) + " values were calculated for moment-curvature.");
        r.line(
            "This usually indicates that the pile is too weak or is under-reinforced, where all reinforcing steel "
            "has yielded.");
        r.blank();
        r.line(
            "The input data should be examined and the amount of steel reinforcement should be increased if "
            "necessary.");
        r.blank();
        RecordWarning(run.warnings, kWarningManyPoints);
    }
}

// Mn is read at 1..thrusts.count alongside the thrusts, so it needs count+1 entries; index 0 is
// never read.
void WriteNominalCapacitySummary(OutputChannel& r, const SectionState& st, const ThrustList& thrusts,
                                 const double* Mn) {
    const SectionUnitLabels& u = st.labels;
    const bool pipe = isPipe(st);
    r.blank(2);
    r.line(std::string(80, '-'));
    r.line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + edit::I0(st.section));
    r.line(std::string(80, '-'));
    r.blank();
    // The unit labels are cut to 7 characters to fit the column headings.
    const std::string force = u.force.substr(0, 7);
    const std::string moment = u.moment.substr(0, 7);
    if (pipe) {
        r.line(" Load           Axial Thrust        Nominal Mom. Cap.");
        r.line("  No.              " + force + "              " + moment);
        r.line(" ----         ----------------     ------------------");
    } else {
        r.line("Moment values interpolated at maximum compressive strain = 0.003");
        r.line("or maximum developed moment if pile fails at smaller strains.");
        r.blank();
        r.line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
        r.line("  No.              " + force + "              " + moment + "              Strain");
        r.line(" ----         ----------------     ------------------     ------------");
    }
    for (int t = 1; t <= thrusts.count; ++t) {
        std::string row = edit::I(t, 4) + edit::F(thrusts.values[static_cast<std::size_t>(t)], 22, 3);
        // A pipe row shows the moment to 1 decimal with no strain column. Other rows show 3
        // decimals followed by the fixed nominal strain.
        row += pipe ? edit::F(Mn[t], 22, 1) : edit::F(Mn[t], 22, 3) + edit::F(kNominalStrain, 21, 8);
        r.line(row);
    }
    r.blank();
    // The closing notes differ by section kind: pipes refer to LRFD, and other sections refer to
    // ACI 318-08.
    if (pipe) {
        r.line("Note that the values in the above table are not factored by a strength");
        r.line("reduction factor for LRFD.");
        r.blank();
        r.line("The value of the strength reduction factor depends on the provisions of the ");
        r.line("LRFD code being followed.");
        r.blank();
        r.line("The above values should be multiplied by the appropriate strength reduction ");
        r.line("factor to compute ultimate moment capacity according to the LRFD structural ");
        r.line("design standard being followed.");
    } else {
        r.line("Note note that the values of moment capacity in the table above are not ");
        r.line("factored by a strength reduction factor (phi-factor).");
        r.blank();
        r.line("In ACI 318-08, the value of the strength reduction factor depends on whether ");
        r.line("the transverse reinforcing steel bars are spirals or tied hoops.");
        r.blank();
        r.line("The above values should be multiplied by the appropriate strength reduction ");
        r.line("factor to compute ultimate moment capacity according to ACI 318-08, Section ");
        r.line("9.3.2.2 or the value required by the design standard being followed.");
    }
    r.blank(2);
}

}  // namespace drovi
