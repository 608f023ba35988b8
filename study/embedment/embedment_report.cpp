#include "study/embedment/embedment_report.h"

#include <cstdio>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/run.h"
#include "model/unit_labels.h"
#include "report/plot_records.h"
#include "study/embedment/embedment_study.h"

namespace drovi {
namespace {

// The loading of the load case, each value in 15 columns after its label.
void loading(Run& run, const PileHeadLoad& load) {
    auto& r = run.report;
    // Unit labels are trimmed and given one leading space, so each line reads as value, space,
    // unit.
    const std::string force = " " + Trimmed(run.labels.force);
    const std::string length = " " + Trimmed(run.labels.length);
    // The moment unit is built as length-force: labels "in" and "lbs" give " in-lbs".
    const std::string moment = length + "-" + Trimmed(run.labels.force);
    // Forces print in 15 columns with no decimals; deflections and slopes use `small`, 15 columns
    // with 5 decimals.
    auto forceValue = [](double v) { return edit::F(v, 15, 0); };
    auto small = [](double v) { return edit::F(v, 15, 5); };
    const std::string thrust = "Axial Load = " + forceValue(load.axialThrust) + force;
    // Every boundary type prints the same shape: heading, blank line, its two conditions, then the
    // axial load line.
    auto block = [&](const char* heading, const std::string& first, const std::string& second) {
        r.line(heading);
        r.blank();
        r.line(first);
        r.line(second);
        r.line(thrust);
    };
    const double c1 = load.condition1, c2 = load.condition2;
    // condition1 is a shear or a deflection and condition2 a moment, slope or rotational
    // restraint, depending on the type.
    switch (load.type) {
        case PileHeadType::ShearAndMoment:
            return block("Boundary Condition Type 1, Shear and Moment", "Shear      = " + forceValue(c1) + force,
                         "Moment     = " + forceValue(c2) + moment);
        case PileHeadType::ShearAndSlope:
            return block("Boundary Condition Type 2, Shear and Slope", "Shear      = " + forceValue(c1) + force,
                         "Slope      = " + small(c2));
        case PileHeadType::ShearAndRotationalStiffness:
            // The restraint is printed in exponent form, 15 columns with 7 digits, in moment units
            // per radian.
            return block("Boundary Condition Type 3, Shear and Rotational Restraint",
                         "Shear      = " + forceValue(c1) + force,
                         "Rot. Rest. = " + edit::ES(c2, 15, 7) + moment + "/Radian");
        case PileHeadType::DeflectionAndMoment:
            return block("Boundary Condition Type 4, Deflection and Moment", "Deflection = " + small(c1) + length,
                         "Moment     = " + forceValue(c2) + moment);
        case PileHeadType::DeflectionAndSlope:
            return block("Boundary Condition Type 5, Deflection and Slope", "Deflection = " + small(c1) + length,
                         "Slope      = " + small(c2));
    }
}

// The two solutions of the last trial, as the report prints the last
// iterations of a load case.
void lastIterations(Run& run) {
    for (const IterationRecord& rec : run.loadCase.lastIterations) {
        // Records with iteration number 0 are skipped.
        if (rec.iteration == 0) continue;
        char head[32];
        char line[96];
        // The label is padded to 15 columns by %-15s so the values of every line start in the same
        // column.
        std::snprintf(head, sizeof head, "Iteration %d,", rec.iteration);
        std::snprintf(line, sizeof line, "%-15s Y(top) = %s, dYmax = %s", head,
                      edit::ES(rec.headDeflection, 12, 4).c_str(), edit::ES(rec.dYmax, 12, 4).c_str());
        run.report.line(line);
    }
}

// The columns are length, head deflection, maximum moment and maximum shear; the stored head shear
// is not printed.
void table(Run& run, const EmbedmentResults& res) {
    auto& r = run.report;
    // Any unit system other than USCS gets the SI headings.
    const bool uscs = run.model->options.unitSystem == UnitSystem::USCS;
    r.line("   Pile       Pile Head       Maximum      Maximum");
    r.line("  Length      Deflection      Moment        Shear ");
    // "ln-lbs" as the front end and stored reports have it.
    r.line(uscs ? "  inches        inches        ln-lbs          lbs "
                : "  meters        meters         kN-m           kN  ");
    r.line("-----------  ------------  ------------  ------------");
    // Rows are written for points 1..count, with cells 10, 14, 14 and 14 wide, and EndLine closes
    // each row.
    for (int j = 1; j <= res.count; ++j) {
        const EmbedmentPoint& p = res.points[j];
        WriteRealCell(r, p.length, 10);
        WriteRealCell(r, p.headDeflection, 14);
        WriteRealCell(r, p.maxMoment, 14);
        WriteRealCell(r, p.maxShear, 14);
        EndLine(r);
    }
}

}  // namespace

void WriteEmbedmentStudy(Run& run, int c, const EmbedmentResults& res) {
    auto& r = run.report;
    const std::string dashes(80, '-');
    r.blank(2);
    r.line(dashes);
    r.line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + edit::I0(c));
    r.line(dashes);
    r.blank();
    loading(run, run.model->loads[c]);
    r.blank(2);
    if (res.count == 0) {
        r.line("No computations for top deflection vs. pile length were successful for this load case.");
        r.blank();
        r.line("Results of last two iterations:");
        r.blank();
        lastIterations(run);
        WritePlotLine11(run.plot, c, 0);
        return;
    }
    table(run, res);
    WritePlotLine11(run.plot, c, res.count);
    for (int j = 1; j <= res.count; ++j) {
        const EmbedmentPoint& p = res.points[j];
        WritePlotLine12(run.plot, p.length, p.headDeflection, p.maxMoment, p.maxShear);
    }
}

}  // namespace drovi
