// The echo of the depths of printed p-y curves, and the closing checks that
// the soil profile, the ground surface and the p-multipliers fit the pile.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Writes Input Data Error 30 to the log and then the report, naming the 1-based input point k and
// its depth in pile-length units. It then ends the run with input error 30. The caller returns
// straight after, so only the first such point is named.
void belowTip(Run& run, int k, double depth) {
    WriteMessage(
        run, MessageTo::LogThenReport,
        {"**** Input Data Error No. 30 ****", "", "Problem:  Printing of a p-y curve was specified below the pile tip.",
         "", "Solution:  Specify printing depths only for depths above the pile tip.", "",
         "Input Point " + edit::I0(k) + " at " + edit::F(depth, 7, 2) + " " + UnitsOf(run).pileLength +
             " was not printed because it is below the pile tip."});
    run.terminate(ErrorCode::Input(30));
}

// Writes Input Data Error 29 and ends the run. Unlike error 30, the message does not say which
// point was at fault.
void aboveGround(Run& run) {
    WriteMessage(run, MessageTo::LogThenReport,
                 {"**** Input Data Error No. 29 ****", "",
                  "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
                  "Solution:  Specify a depth between the ground surface and pile tip.", ""});
    run.terminate(ErrorCode::Input(29));
}

}  // namespace

// Runs only when the print-p-y-curves option is set. Every depth is checked before any table line
// is written. An error therefore leaves the heading in the report with no table under it.
void EchoPrintedPyDepths(Run& run) {
    const auto& m = *run.model;
    if (!m.options.printPYCurves) return;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 19, "Specified Depths for Output of p-y Curves", 1);
    // A depth outside the pile below the ground ends the run: no curve is
    // printed in place of the one asked for.
    const int n = std::min(m.pyOutputDepthCount, kMaxPyOutputDepths);
    // The tip is tested before the ground, and a depth equal to the pile length passes. With pile
    // length 50 and ground at 5: 60 stops with error 30, 3 stops with error 29, and 50 is printed.
    // A negative depth is treated as above ground even if the ground surface depth is itself
    // negative.
    for (int k = 1; k <= n; ++k) {
        const double d = m.pyOutputDepths[k];
        if (d > m.pileLength) return belowTip(run, k, d);
        if (d < m.groundSurfaceDepth || d < 0.0) return aboveGround(run);
    }
    if (n == 0) return;  // nothing to print; the input checks warn of it
    r.line("Lateral load-transfer (p-y) curves are computed and output at " + edit::I0(n) + " depths.");
    r.line("(Note the depths of these curves may differ from nodal point depths.),/");
    r.blank();
    r.line(edit::A("Depth", 5) + edit::A("Depth Below", 20) + edit::A("Depth Below", 27));
    r.line(edit::A("No.", 5) + edit::A("Pile Head, " + u.pileLength, 20) +
           edit::A("Ground Surface, " + u.pileLength, 27));
    r.line(edit::A("-----", 5) + edit::A("-------------", 20) + edit::A("------------------", 27));
    // The third column is the depth below ground, taken from the depth below the pile head. With a
    // depth of 12.5 and the ground at 2.0, the row shows 12.500 and 10.500.
    for (int k = 1; k <= n; ++k)
        r.line(edit::I(k, 3) + edit::F(m.pyOutputDepths[k], 22, 3) +
               edit::F(m.pyOutputDepths[k] - m.groundSurfaceDepth, 27, 3));
    r.blank();
    r.line("Depth of ground surface below top of pile = " + edit::F(m.groundSurfaceDepth, 10, 2) + " " + u.pileLength);
}

// Three checks run in a fixed order, and each one ends the run at its first failure. First, the
// soil profile must reach the pile tip. Second, the first unit-weight point must lie at the ground
// surface. Third, the first p-multiplier depth must not lie above it.
void CheckSoilProfile(Run& run) {
    const auto& m = *run.model;
    const int layers = std::min(m.layerCount, kMaxLayerSlots);
    // With no layers the lowest depth is 0, so any positive pile length fails error 18. With a
    // pile of 60 and the lowest layer bottom at 55, 60 > 55 stops the run. A profile ending
    // exactly at the tip passes.
    const double lowest = layers >= 1 ? m.layers[layers].bottomDepth : 0.0;
    if (m.pileLength > lowest) {
        WriteMessage(
            run, MessageTo::LogThenReport,
            {"**** Input Data Error No. 18 ****", "",
             "Problem: The depth at the bottom of the lowermost soil layer is " + edit::ES(lowest, 12, 4),
             "         This depth is higher than the tip of the pile at " + edit::ES(m.pileLength, 12, 4) + ".",
             "Solution: Increase the depth of the soil profile or shorten the pile length."});
        return run.terminate(ErrorCode::Input(18));
    }
    const double ground = m.groundSurfaceDepth;
    // With no unit-weight points both ground-surface checks are skipped.
    if (m.profilePointCount >= 1) {
        const double first = m.unitWeightPoints[1].profileDepth;
        // Ground above the first point gives error 19. Otherwise the exact comparison below sends
        // ground below it to error 20. With the first point at 2.0, a ground of 1.5 gives error
        // 19, a ground of 2.5 gives error 20, and 2.0 passes.
        if (ground < first) {
            WriteMessage(
                run, MessageTo::LogThenReport,
                {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
                 "is located at " + edit::F(first, 12, 4) + " below the top of the pile.",
                 "The ground surface is located at " + edit::F(ground, 12, 4) + ".",
                 "The first point for the effective unit weight should be located",
                 "at the same elevation as the ground surface."});
            return run.terminate(ErrorCode::Input(19));
        }
        if (ground != first) {
            WriteMessage(run, MessageTo::LogThenReport,
                         {"**** Input Data Error No. 20 ****", "",
                          "Problem:  The first depth of the soil profile is located at " + edit::F(first, 12, 4),
                          "          below the top of the pile.",
                          "          The ground surface is elevation is " + edit::F(ground, 12, 4) + ".",
                          "Solution: Correct the input data so that the first depth of ",
                          "          the soil profile data is be located at the same elevation as the ground "
                          "surface."});
            return run.terminate(ErrorCode::Input(20));
        }
    }
    // The count test short-circuits, so point 1 is read only when it exists. Only a ground deeper
    // than the first multiplier depth fails. A first depth below the ground passes.
    if (m.pyModifierCount > 0 && ground > m.pyModifiers[1].depth) {
        WriteMessage(
            run, MessageTo::LogThenReport,
            {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
             "          located at " + edit::ES(m.pyModifiers[1].depth, 12, 4) +
                 " below the top of the pile.'          The ground surface is located at " + edit::ES(ground, 12, 4) +
                 ".",
             "Solution:  Correct the input data so that the first depth for ",
             "          the p-multiplier data is the same as the elevation as the ", "          ground surface."});
        return run.terminate(ErrorCode::Input(21));
    }
}

}  // namespace drovi
