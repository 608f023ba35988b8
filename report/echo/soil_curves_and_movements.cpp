// The echo of the soil data given as curves and profiles: user-input p-y
// curves, p-y modifiers for group action and lateral soil movements.
#include <algorithm>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Prints one curve: a title carrying its depth, a three-line column header, then one row per
// point. The point count is clamped to kMaxUserPyPoints. A count of zero or less leaves only the
// header.
void curve(Run& run, const UserPyCurve& c, const std::string& title, const EchoUnits& u) {
    auto& r = run.report;
    r.blank();
    r.line(title + edit::F(c.depth, 10, 3) + " " + u.pileLength);
    r.blank();
    r.line(edit::A("Point", 7) + edit::A("y", 14) + edit::A("p", 14));
    r.line(edit::A("No.", 7) + edit::A(u.deflection, 14) + edit::A(u.forcePerLength, 14));
    r.line(edit::A("-----", 7) + edit::A("------------", 14) + edit::A("------------", 14));
    for (int k = 1; k <= std::min(c.pointCount, kMaxUserPyPoints); ++k) {
        WriteIntCell(r, k, 7);
        WriteRealCell(r, c.points[k].y, 14);
        WriteRealCell(r, c.points[k].p, 14);
        EndLine(r);
    }
}

// The older formats give the curves as one free list by depth, which the
// echo shows as given, with the count the reader left.
void userPyCurveList(Run& run) {
    const auto& m = *run.model;
    const int n = std::min(m.userPyCurveCount, kMaxUserPyCurves);
    // With no curves, not even the heading is written.
    if (n <= 0) return;
    const EchoUnits u = UnitsOf(run);
    EchoHeading(run, 30, "User-input p-y Curves", 1);
    run.report.line("Number of user-input p-y curves = " + edit::I0(n));
    for (int i = 1; i <= n; ++i)
        curve(run, m.userPyCurves[i], "User-input p-y curve no. " + edit::I0(i) + ", Depth = ", u);
}

}  // namespace

// In the older formats the free list is echoed as read. In the current format the curve count in
// the model is overwritten with twice the number of user-p-y layers, even when that number is
// zero. Any later reader of userPyCurveCount sees this value.
void EchoUserPyCurves(Run& run) {
    auto& m = *run.model;
    if (m.olderFormat) return userPyCurveList(run);
    const int layers = std::min(m.layerCount, kMaxLayersCurrentFormat);
    int userLayers = 0;
    // The scan is clamped to kMaxLayersCurrentFormat, not to the layer-slot limit that the other
    // echoes use.
    for (int b = 1; b <= layers; ++b)
        if (m.layers[b].model == SoilModel::UserPy) ++userLayers;
    // From here on the count is that of the current format: two per layer.
    m.userPyCurveCount = 2 * userLayers;
    if (userLayers == 0) return;
    const EchoUnits u = UnitsOf(run);
    EchoHeading(run, 30, "User-input p-y Curves", 1);
    run.report.line("Number of user-input p-y curves = " + edit::I0(m.userPyCurveCount));
    for (int b = 1; b <= layers; ++b) {
        if (m.layers[b].model != SoilModel::UserPy) continue;
        // Curves are indexed by the layer's own number, not by its rank among user-p-y layers.
        // Layer 3 uses curves 5 (top) and 6 (bottom) even when layers 1 and 2 use other criteria.
        curve(run, m.userPyCurves[2 * b - 1],
              "User-input p-y curve at top of layer " + edit::I0(b) + ",    Depth = ", u);
        curve(run, m.userPyCurves[2 * b], "User-input p-y curve at bottom of layer " + edit::I0(b) + ", Depth = ", u);
    }
}

// Prints the p- and y-multipliers point by point with their depths. The count is clamped to
// kMaxPyModifiers, and nothing, not even a heading, is written when there are no points.
void EchoPyModifiers(Run& run) {
    const auto& m = *run.model;
    const int n = std::min(m.pyModifierCount, kMaxPyModifiers);
    if (n <= 0) return;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 19, "p-y Modification Factors for Group Action", 1);
    r.line("Distribution of p-y modifiers with depth defined using " + edit::I0(n) + " points");
    r.blank();
    r.line("Point" + edit::A("Depth X", 15) + edit::A("p-mult", 15) + edit::A("y-mult", 15));
    r.line(edit::A("No.", 3) + edit::A(u.pileLength, 17) + edit::A("", 15) + edit::A("", 15));
    r.line(edit::A("---", 3) + edit::A("-------", 17) + edit::A("------", 15) + edit::A("------", 15));
    // The depth is shown to three decimals and both multipliers to four.
    for (int k = 1; k <= n; ++k) {
        const PyModifier& p = m.pyModifiers[k];
        r.line(edit::I(k, 3) + edit::F(p.depth, 17, 3) + edit::F(p.pMultiplier, 15, 4) + edit::F(p.yMultiplier, 15, 4));
    }
}

void EchoSoilMovements(Run& run, bool movementsInMillimetres) {
    const auto& m = *run.model;
    const int n = std::min(m.soilMovementCount, kMaxSoilMovements);
    // A single point is not echoed; at least two points are needed before anything is written.
    if (n <= 1) return;
    const EchoUnits u = UnitsOf(run);
    // SI movements are entered in millimetres; the current format holds them in metres.
    const double scale = m.options.unitSystem == UnitSystem::SI && !movementsInMillimetres ? 1000.0 : 1.0;
    auto& r = run.report;
    EchoHeading(run, 29, "Lateral Soil Movements", 1);
    r.line("Profile of soil movement with depth defined using " + edit::I0(n) + " points");
    r.blank();
    r.line("Point" + edit::A("Depth X", 13) + edit::A("Soil Movement", 15));
    r.line(edit::A("No.", 3) + edit::A(u.pileLength, 15) + edit::A(u.movement, 15));
    r.line(edit::A("---", 3) + edit::A("-------", 15) + edit::A("-------------", 15));
    for (int k = 1; k <= n; ++k)
        r.line(edit::I(k, 3) + edit::F(m.soilMovements[k].depth, 15, 5) +
               edit::F(m.soilMovements[k].value * scale, 15, 5));
}

}  // namespace drovi
