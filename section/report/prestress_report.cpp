/*
 * Writes the prestress block of a section's report, with its loss computation and capacity
 * estimates, and reports the runtime error for a prestressed section whose computed concrete or
 * steel area is below zero. Every value line puts the label at the column set by LabelAt56, then a
 * 15-wide number and its unit.
 */
#include "section/report/prestress_report.h"

#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/unit_labels.h"

namespace drovi {
namespace {

// The number of decimals varies per line: strains get 7 and most forces and stresses get 3.
void value(ReportWriter& r, const std::string& label, double x, int decimals, const std::string& unit) {
    r.line(LabelAt56(label) + edit::F(x, 15, decimals) + unit);
}

}  // namespace

void WritePrestressBlock(ReportWriter& r, const Prestress& p, const SectionUnitLabels& u, bool si) {
    // The force label is cut to 5 characters for the three prestressing-force lines; capacities
    // use the full label.
    const std::string force5 = u.force.substr(0, 5);
    const std::string area = " Sq." + Trimmed(u.length);
    // Areas get 6 decimals in SI, where the area is in square metres, and 3 otherwise.
    const int areaDecimals = si ? 6 : 3;
    r.blank();
    r.line("Computation of Loss of Prestress:");
    r.line(std::string(33, '-'));
    r.blank();
    value(r, "Initial Prestressing Force", p.Pi, 3, force5);
    value(r, "Fraction of Loss of Prestress", p.loss, 3, "");
    value(r, "Effective Prestressing Force", p.Pe, 3, force5);
    value(r, "Area of Concrete, Ac      ", p.Ac, areaDecimals, area);
    value(r, "Area of Steel, As         ", p.As, areaDecimals, area);
    value(r, "Stress in Concrete After Losses, f_pc", p.fpc, 3, u.stress);
    value(r, "Stress in Steel After Losses", p.steelStress, 3, u.stress);
    value(r, "Compressive Strain in Concrete", p.epsConcrete, 7, "");
    value(r, "Tensile Strain in Steel  ", p.epsSteel, 7, "");
    r.blank();
    r.line("Estimated Structural Capacities Computed Using PCI Equations:");
    r.line(std::string(61, '-'));
    r.blank();
    value(r, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", p.axialCapacity, 3, u.force);
    value(r, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", p.serviceAxialCapacity, 3, u.force);
    value(r, "Axial Capacity in Tension, Nt = As fpu", p.tensileCapacity, 3, u.force);
    value(r, std::string("Nom. Moment Capacity, ") + p.momentLabel, p.momentCapacity, 3, u.moment);
    r.blank();
    r.line("Note:  The above value of nominal moment capacity is based on equations that");
    r.line("assume a concrete compressive strength of 6,000 psi (41.4 MPa), a prestressing");
    r.line("level after losses of 700 psi (4.83 MPa), and an axial thrust loading of zero. ");
    r.line("When different values for these factors are input, the estimated value of Mn ");
    r.line("may differ greatly from the capacity computed by Drovi and should be considered ");
    r.line("only as an approximate check.");
    r.blank();
}

void ReportPrestressFault(Run& run, PrestressFault fault, const Prestress& p) {
    // With no fault, nothing is written and the run goes on.
    if (fault == PrestressFault::None) return;
    // Any fault other than ConcreteArea is reported as the steel case, error 15, with the steel
    // area.
    const bool concrete = fault == PrestressFault::ConcreteArea;
    const int number = concrete ? 14 : 15;
    // The message goes to the report only, and then the run is terminated with the same number.
    WriteMessage(
        run, MessageTo::Report,
        {"**** Runtime Error No. " + edit::I0(number) + " ****", "", "An error occurred in prestressing computations",
         std::string(concrete ? "The computed area of concrete in the section is less than 0.0 = "
                              : "The computed area of steel in the section is less than 0.0 = ") +
             edit::F(concrete ? p.Ac : p.As, 15, 5)});
    run.terminate(ErrorCode::Runtime(number));
}

}  // namespace drovi
