// The echo of the title and the options: program options, computation
// options, solution control and output options.
#include <string>

#include "base/edit_format.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Tolerances that replace one of 0 or less: 1.0E-6 in and 2.54E-8 m, in
// single precision as the options have always held them.
constexpr double kResetToleranceInches = static_cast<double>(1.0E-6f);
constexpr double kResetToleranceMetres = static_cast<double>(2.54E-8f);

// Writes the `yes` lines when `on` holds and the `no` lines otherwise, one report line per entry,
// in list order. A two-entry list gives one option wrapped over two lines.
void option(Run& run, bool on, std::initializer_list<const char*> yes, std::initializer_list<const char*> no) {
    for (const char* l : on ? yes : no) run.report.line(l);
}

}  // namespace

// Writes title entries 1 through kTitleLines after the heading, so entry 0 is never read. Each
// entry is padded with spaces to kTextRecordLength, or cut to it if longer, so every title line
// has the same width.
void EchoTitle(Run& run) {
    EchoHeading(run, 32, "Problem Title");
    for (int i = 1; i <= kTitleLines; ++i) {
        std::string line = run.model->title[i];
        line.resize(kTextRecordLength, ' ');
        run.report.line(line);
    }
}

// Neither switch has a default. A unit system or analysis type not listed writes no line for that
// part, while the blanks and the "Basic Program Options:" label still appear.
void EchoProgramOptions(Run& run) {
    const auto& o = run.model->options;
    auto& r = run.report;
    EchoHeading(run, 31, "Program Options");
    switch (o.unitSystem) {
        case UnitSystem::USCS:
            r.line("Engineering units are US Customary Units: pounds, inches, feet");
            break;
        case UnitSystem::SI:
            r.line("Engineering units are SI Units: kilonewtons, meters, millimeters");
            break;
        case UnitSystem::GENERAL:
            r.line("Engineering units are Generic Units: force, length");
            break;
    }
    r.blank();
    r.line("Basic Program Options:");
    r.blank();
    switch (o.analysisType) {
        case AnalysisType::ConstantEI:
            r.line("This analysis computes pile response using user-specified constant EI");
            break;
        case AnalysisType::SectionCapacityOnly:
            r.line("This analysis computes nominal moment capacity and nonlinear bending stiffness only");
            break;
        case AnalysisType::NonlinearEI:
            r.line("This analysis computes nonlinear bending stiffness and nominal moment ");
            r.line("capacity with pile response computed using nonlinear EI");
            break;
        case AnalysisType::CapacityAndConstantEI:
            r.line("Analysis Type 4: ");
            r.line("- Computation of Nonlinear Bending Stiffness and Nominal Moment Capacity, ");
            r.line("  Computation of Pile Response Using User-specified Constant EI");
            break;
        case AnalysisType::UserNonlinearEI:
            r.line("This analysis computes pile response using user-specified nonlinear bending stiffness");
            break;
    }
}

// Each line is chosen by a count above zero or by a flag, so a negative count reads as off. The
// embedment option is on for any nonzero value, negatives included. The summary flag echoed here
// also decides the early return in EchoOutputOptions.
void EchoComputationOptions(Run& run) {
    const auto& m = *run.model;
    const auto& o = m.options;
    run.report.blank();
    run.report.line("Computation Options:");
    // The readers of the older formats set the count of user curves; the
    // current format leaves it 0 until the echo of the curves counts them.
    option(run, m.userPyCurveCount > 0, {"- User-specified p-y curves used in analysis"},
           {"- Only internally-generated p-y curves used in analysis"});
    option(run, m.pyModifierCount > 0, {"- Analysis uses p-y multiplers for group action"},
           {"- Analysis does not use p-y multipliers (individual pile or shaft action only)"});
    option(run, m.tipShearPointCount > 0, {"- Analysis uses tip shear resistance for short pile or shaft"},
           {"- Analysis assumes no shear resistance at pile tip"});
    option(run, o.embedmentLengthOption != 0,
           {"- Analysis includes automatic computation of pile-top deflection vs.", "  pile embedment length"},
           {"- Analysis for fixed-length pile or shaft only"});
    option(run, o.computeKmatrix, {"- Analysis includes computation of foundation stiffness matrix elements"},
           {"- No computation of foundation stiffness matrix elements"});
    option(run, o.printSummaryOnly,
           {"- Output summary table of values for pile-head deflection, maximum",
            "  bending moment, and shear force only"},
           {"- Output pile response for full length of pile"});
    option(run, o.useSoilMovement, {"- Analysis includes effects of soil movement on pile response"},
           {"- Analysis assumes no soil movements acting on pile"});
    option(run, o.printPYCurves, {"- p-y curves computed and output for user-specified depths"},
           {"- No p-y curves to be computed and output for user-specified depths"});
}

void EchoSolutionControl(Run& run) {
    // The options are taken writable because a tolerance of 0 or less is replaced in the model
    // itself. Everything that reads the tolerance after this echo sees the replacement.
    auto& o = run.model->options;
    const EchoUnits u = UnitsOf(run);
    const bool uscs = o.unitSystem == UnitSystem::USCS;
    const bool reset = o.convergenceTolerance <= 0.0;
    // Only USCS takes the inch value; SI and general units both take the metre value. For example,
    // a tolerance of -0.5 under SI becomes 2.54E-8, widened from single precision, and the note
    // below then ends in meters.
    if (reset) o.convergenceTolerance = uscs ? kResetToleranceInches : kResetToleranceMetres;
    run.report.blank();
    run.report.line("Solution Control Parameters:");
    EchoLabel(run, "- Number of pile increments", edit::I(o.pileIncrements, 12));
    EchoLabel(run, "- Maximum number of iterations allowed", edit::I(o.maxIterations, 12));
    EchoLabel(run, "- Deflection tolerance for convergence", edit::ES(o.convergenceTolerance, 12, 4), u.deflection);
    // The note appears only when the replacement happened, and it prints the new value in an
    // 11-wide E field with 4 decimals.
    if (reset)
        run.report.line("(Specified convergence tolerance of 0 reset by program to" +
                        edit::ES(o.convergenceTolerance, 11, 4) + (uscs ? " inches)" : " meters)"));
    EchoLabel(run, "- Maximum allowable deflection", edit::F(o.maxDeflection, 12, 4), u.deflection);
}

// In summary-only mode the two summary lines end the block and the printing increment is not
// echoed. The increment echoed is the raw option, while nodalResults treats any value below 1 as
// 1.
void EchoOutputOptions(Run& run) {
    const auto& o = run.model->options;
    auto& r = run.report;
    r.blank();
    r.line("Pile Response Output Options:");
    if (o.printSummaryOnly) {
        r.line("- Only summary tables of pile-head deflection, maximum bending moment,");
        r.line("  and maximum shear force are to be written to output report file.");
        return;
    }
    r.line("- Values of pile-head deflection, bending moment, shear force, and ");
    r.line("  soil reaction are printed for full length of pile.");
    EchoLabel(run, "- Printing Increment (nodal spacing of output points)", edit::I0(o.printIncrement));
}

}  // namespace drovi
