// The echo of the pile as a whole: its sections, length and ground surface,
// the dimension profile the p-y curves use, and the checks on that profile.
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// The ground slope is held in radians and converted to degrees for the echo.
constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;

}  // namespace

// A count from 2 to kMaxDimensionPoints passes. Any other count writes error 17 to the log and
// then to the report, and terminates the run with that code.
void CheckDimensionPointCount(Run& run) {
    const int n = run.model->dimensionPointCount;
    if (n >= 2 && n <= kMaxDimensionPoints) return;
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"", "", "**** Input Data Error No. 17 ****", "", "The number of points to define the pile properties ",
         "is 2 to 40, not the input value of " + edit::I(n, 10), ""});
    run.terminate(ErrorCode::Input(17));
}

// The summary labels print first and the point count is checked next. On failure the profile table
// is skipped, so it is never read with an out-of-range count.
void EchoPileGeometry(Run& run) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 20, "Pile Structural Properties and Geometry");
    EchoLabel(run, "Total Number of Sections", edit::I(m.sectionCount, 10));
    EchoLabel(run, "Total Pile Length", edit::F(m.pileLength, 10, 2), u.pileLength);
    EchoLabel(run, "Depth of ground surface below top of pile", edit::F(m.groundSurfaceDepth, 10, 2), u.pileLength);
    EchoLabel(run, "Slope angle of ground surface", edit::F(m.groundSlope * kRadiansToDegrees, 10, 2) + " deg.");
    // The count is checked before the table is read.
    CheckDimensionPointCount(run);
    if (run.failed()) return;
    const int n = m.dimensionPointCount;
    r.blank();
    r.line("Pile dimensions used for p-y curve computations defined using " + edit::I0(n) + " points.");
    r.blank();
    r.line("p-y curves are computed using values of pile diameter interpolated over ");
    r.line("the length of the pile.");
    r.blank();
    r.line(edit::A("Point", 10) + edit::A("Depth X", 12) + edit::A("Pile Diam.", 12));
    r.line(edit::A("No.", 10) + edit::A(u.pileLength, 12) + edit::A(u.dimension, 12));
    r.line(edit::A("-----", 10) + edit::A("-----------", 12) + edit::A("-----------", 12));
    for (int k = 1; k <= n; ++k) {
        WriteIntCell(r, k, 10);
        WriteRealCell(r, m.dimensionProfile[k].depth, 12);
        // Widths are multiplied by dimensionScale for display, while depths print as they are
        // held.
        WriteRealCell(r, m.dimensionProfile[k].width * u.dimensionScale, 12);
        EndLine(r);
    }
}

// The loop is bounded by both the point count and kMaxDimensionPoints, so it is safe to run even
// if the count was never checked. It stops at the first width of zero or less, and a NaN width
// also fails the test. That failure writes error 27 to the report and then to the log, then
// terminates the run.
void CheckPileWidths(Run& run) {
    const auto& m = *run.model;
    for (int k = 1; k <= m.dimensionPointCount && k <= kMaxDimensionPoints; ++k) {
        if (m.dimensionProfile[k].width > 0.0) continue;
        WriteMessage(
            run, MessageTo::ReportThenLog,
            {"", "**** Input Data Error No. 27 ****", "", "Problem:  Zero values for one of the following values were ",
             "entered for one or more values of pile diameter.", "",
             "Solution:  NONE of these values may be zero.  Correct the ", "pile property data in your input data.",
             ""});
        run.terminate(ErrorCode::Input(27));
        return;
    }
}

}  // namespace drovi
