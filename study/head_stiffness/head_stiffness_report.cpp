#include "study/head_stiffness/head_stiffness_report.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "model/run.h"
#include "report/plot_records.h"
#include "study/head_stiffness/head_stiffness.h"

namespace drovi {
namespace {

// Its widths match the cells below: 2 spaces and 12 dashes make the 14 of the first column, and
// each 2 spaces and 14 dashes make one 16-wide column.
constexpr const char* kRule = "  ------------  --------------  --------------  --------------  --------------";

void banner(Run& run) {
    auto& r = run.report;
    const std::string dashes(80, '-');
    r.blank(2);
    r.line(dashes);
    r.line(std::string(18, ' ') + "Computed Pile-head Stiffness Matrix Values");
    r.line(std::string(20, ' ') + "K22, K23, K32, K33 for Pile  Head");
    r.line(dashes);
    r.blank();
}

// Each record holds both applied loads, the four signed terms, and the magnitudes of the shear
// case's deflection and the moment case's rotation.
void plotRecords(Run& run, const HeadStiffness& hs) {
    for (int i = 1; i <= kStiffnessLevels; ++i) {
        // Table indices start at 1, so cases[1..10] are the shear cases and cases[11..20] the
        // moment cases.
        const StiffnessCase& s = hs.cases[i];
        const StiffnessCase& m = hs.cases[kStiffnessLevels + i];
        WritePlotLine14(run.plot, {s.applied, m.applied, hs.K22[i], hs.K23[i], hs.K32[i], hs.K33[i],
                                   std::fabs(s.deflection), std::fabs(m.rotation)});
    }
}

// Per head deflection: the cases of growing shear.
void deflectionTable(Run& run, const HeadStiffness& hs, bool uscs) {
    auto& r = run.report;
    r.line("    Pile-Top       Pile-Top        Pile-Top                                   ");
    r.line("   Deflection   Shear Reaction   Moment React.       K22              K32     ");
    r.line(uscs ? "     inches          lbs            in-lbs          lb/in.         in-lb/in.  "
                : "     meters           kN             kN-m            kN/m            kN-m/m   ");
    r.line(kRule);
    for (int i = 1; i <= kStiffnessLevels; ++i) {
        const StiffnessCase& s = hs.cases[i];
        // The deflection keeps its sign here, while every other cell in the row prints its
        // absolute value.
        WriteRealCell(r, s.deflection, 14);
        for (double v : {s.shear, s.moment, hs.K22[i], hs.K32[i]}) WriteRealCell(r, std::fabs(v), 16);
        EndLine(r);
    }
    EndLine(r);
}

// Per head rotation: the cases of growing moment.
void rotationTable(Run& run, const HeadStiffness& hs, bool uscs) {
    auto& r = run.report;
    if (uscs) {
        r.line("    Pile-Top       Pile-Top        Pile-Top                                  ");
        r.line("    Rotation     Shear React.    Moment React.       K23              K33    ");
        r.line("     radians          lbs            in-lbs         lb/rad         in-lb/rad ");
    } else {
        r.line("    Pile-Top       Pile-Top        Pile-Top                                   ");
        r.line("    Rotation     Shear React.    Moment React.       K23              K33     ");
        r.line("     radians          kN             kN-m           kN/rad          kN-m/rad  ");
    }
    r.line(kRule);
    for (int i = 1; i <= kStiffnessLevels; ++i) {
        const StiffnessCase& m = hs.cases[kStiffnessLevels + i];
        // Unlike the deflection column above, the rotation prints as a magnitude.
        WriteRealCell(r, std::fabs(m.rotation), 14);
        for (double v : {m.shear, m.moment, hs.K23[i], hs.K33[i]}) WriteRealCell(r, std::fabs(v), 16);
        EndLine(r);
    }
}

}  // namespace

void WriteHeadStiffness(Run& run, const HeadStiffness& hs) {
    // General units take the SI heads.
    const bool uscs = run.model->options.unitSystem == UnitSystem::USCS;
    banner(run);
    // The plot records come before the tables, and the banner has already been written at this
    // point.
    plotRecords(run, hs);
    deflectionTable(run, hs, uscs);
    rotationTable(run, hs, uscs);
    auto& r = run.report;
    // The rotation table ends without a blank line of its own, and this one separates it from the
    // legend.
    r.blank();
    r.line("  K22 = abs(Shear Reaction/Top y)");
    r.line("  K23 = abs(Shear Reaction/Top Rotation)");
    r.line("  K32 = abs(Moment Reaction/Top y)");
    r.line("  K33 = abs(Moment Reaction/Top Rotation)");
    r.blank(2);
}

}  // namespace drovi
