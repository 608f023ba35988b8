// The echo of the loading: static or cyclic loading, the distributed
// lateral load, the pile-head load cases and the shear curve at the tip.
#include <algorithm>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// The valid range of loading cycles, with both ends allowed.
constexpr double kFewestCycles = 2.0;
constexpr double kMostCycles = 5000.0;

// NaN or values beyond ±9e18 give 0, which keeps the cast defined. Otherwise the value is cut
// toward zero, so 12.7 gives 12.
long long truncated(double x) {
    if (!(x > -9.0e18 && x < 9.0e18)) return 0;
    return static_cast<long long>(x);
}

// Pads up to the width but never shortens: "in" padded to 9 gets 7 blanks.
std::string padded(std::string s, std::size_t width) {
    s.resize(std::max(s.size(), width), ' ');
    return s;
}

}  // namespace

void EchoLoadingType(Run& run) {
    const auto& o = run.model->options;
    auto& r = run.report;
    if (!o.cyclic) {
        EchoHeading(run, 33, "Loading Type", 1);
        r.line("Static loading criteria were used when computing p-y curves for all analyses.");
        return;
    }
    // The cycles are formatted before the check so the error message can show the value read.
    const std::string cycles = edit::I0(truncated(o.numberOfCycles));
    EchoHeading(run, 34, "Loading Type", 1);
    r.line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    r.blank();
    r.line("Number of cycles of loading = " + cycles);
    // A value of 1.5 fails and 5000 passes. Outside the range, error 28 is written and the run
    // ends.
    if (o.numberOfCycles >= kFewestCycles && o.numberOfCycles <= kMostCycles) return;
    WriteMessage(run, MessageTo::LogThenReport,
                 {"", "", "**** Input Data Error No. 28 ****", "",
                  "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                  "are outside the valid range of 2 to 5,000.", "",
                  "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000",
                  "or specify static loading.", "Number of cycles of loading = " + cycles});
    run.terminate(ErrorCode::Input(28));
}

void EchoDistributedLoads(Run& run) {
    const auto& m = *run.model;
    // The count is capped at the table size. No block is echoed when there are no points.
    const int n = std::min(m.distributedLoadCount, kMaxDistributedLoadPoints);
    if (n <= 0) return;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 27, "Distributed Lateral Loading", 1);
    r.line("Distributed lateral load intensity defined using " + edit::I0(n) + " points");
    r.blank();
    // The depths are distances below the pile head in the length unit of the
    // analysis (inches in US customary units), as the analysis reads them.
    r.line("Point" + edit::A("Depth X", 18) + edit::A("Dist. Load", 20));
    r.line(edit::A("No.", 3) + edit::A(u.deflection, 20) + edit::A(u.forcePerLength, 20));
    r.line(edit::A("---", 3) + edit::A("-------", 20) + edit::A("----------", 20));
    for (int k = 1; k <= n; ++k)
        r.line(edit::I(k, 3) + edit::F(m.distributedLoads[k].depth, 20, 3) +
               edit::F(m.distributedLoads[k].value, 20, 3));
}

void EchoPileHeadLoads(Run& run) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 15, "Pile-head Loading and Pile-head Fixity Conditions", 1);
    // The echoed count is capped at kMaxLoadCases.
    const int count = std::min(m.loadCount, kMaxLoadCases);
    r.line("Number of loads specified = " + edit::I0(count));
    r.blank();
    r.line("Load    Load         Condition               Condition            Axial Thrust  ");
    r.line(" No.    Type             1                       2                 Force, " + u.force);
    r.line("----    ----" + std::string(1, ' ') + std::string(25, '-') + " " + std::string(26, '-') + " " +
           std::string(12, '-'));
    for (int c = 1; c <= count; ++c) {
        const PileHeadLoad& load = m.loads[c];
        const int type = static_cast<int>(load.type);
        // Types 4 and 5 give a deflection as condition 1. Types 2 and 5 give a slope as condition
        // 2, type 3 a rotational stiffness, and any other type a moment. Type 5 thus prints "y = …
        // S = … radians".
        const bool deflection = type == 4 || type == 5;
        const char* second = (type == 2 || type == 5) ? "S = " : type == 3 ? "R = " : "M = ";
        const std::string secondUnit = (type == 2 || type == 5) ? "radians" : type == 3 ? u.moment + "/rad" : u.moment;
        // The row is built from cells and pieces, and EndLine closes it.
        WriteIntCell(r, c, 4);
        r.write(std::string(5, ' ') + edit::I0(type) + "   " + (deflection ? "y = " : "V = "));
        WriteRealCell(r, load.condition1, 12);
        r.write(" " + padded(deflection ? u.deflection : u.force, 9) + second);
        WriteRealCell(r, load.condition2, 12);
        r.write(" " + padded(secondUnit, 10));
        WriteRealCell(r, load.axialThrust, 12);
        r.write(" " + u.force);
        EndLine(r);
    }
    r.blank();
    r.line("V = perpendicular shear force applied to pile head");
    r.line("M = bending moment applied to pile head");
    r.line("y = lateral deflection relative to pile axis");
    r.line("S = pile slope relative to original pile batter angle");
    r.line("R = rotational stiffness applie to pile head");
    r.line("Axial thrust is assumed to be acting axially for all pile batter angles.");
}

void EchoTipShear(Run& run) {
    const auto& m = *run.model;
    // The count is capped at kMaxTipShearPoints, and nothing is echoed when there are no points.
    const int n = std::min(m.tipShearPointCount, kMaxTipShearPoints);
    if (n <= 0) return;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 22, "Shear Resistance Curve at Pile Tip", 1);
    r.line("Point" + edit::A("Displacement", 13) + edit::A("Tip Shear Force", 16));
    r.line(edit::A("No.", 4) + edit::A(u.deflection, 14) + edit::A(u.force, 16));
    r.line(edit::A("----", 4) + edit::A("------------", 14) + edit::A("---------------", 16));
    for (int k = 1; k <= n; ++k)
        r.line(edit::I(k, 4) + "    " + edit::F(m.tipShearCurve[k].displacement, 10, 3) + "      " +
               edit::F(m.tipShearCurve[k].shear, 10, 3));
    // The curve starts at zero displacement and rises point by point.
    int bad = 0;
    // bad holds the 1-based point of the first fault. Displacements 0, 0.1, 0.1 give bad = 3. The
    // first point must lie at zero displacement, so 0.2, 0.5 gives bad = 1.
    if (m.tipShearCurve[1].displacement != 0.0) bad = 1;
    for (int k = 2; k <= n && bad == 0; ++k)
        if (m.tipShearCurve[k].displacement <= m.tipShearCurve[k - 1].displacement) bad = k;
    if (bad == 0) return;
    // Only the first bad point is named, and the run ends with error 50.
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 50 ****", "",
                  "Problem:   The input data for shear resistance at the pile tip appears to be in error at point " +
                      edit::I0(bad) + ".",
                  "",
                  "Solution:  Check that the first point is (0,0) and that the x-values sucessively increase in "
                  "deflection and magnitude."});
    run.terminate(ErrorCode::Input(50));
}

}  // namespace drovi
