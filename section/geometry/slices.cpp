/*
 * Builds the slice model: kSliceCount horizontal strips from the top of the section down, with the
 * concrete, bar steel, casing steel, core steel and core concrete in each strip. The gross
 * concrete comes first. The casing, bar and core steps then each subtract their area from it, in
 * that order, and any negative strip is raised to zero at the end. Slice arrays run from 1 to
 * kSliceCount, while boundary runs from 0 (top) to kSliceCount (bottom).
 */
#include "section/geometry/slices.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;

bool hasCasing(SectionKind k) {
    return k == SectionKind::DrilledShaftWithCasing || k == SectionKind::DrilledShaftWithCasingAndCore ||
           k == SectionKind::SteelPipePile || k == SectionKind::Micropile;
}

bool hasCoreStep(SectionKind k) {
    return k == SectionKind::SquarePileWithCore || k == SectionKind::DrilledShaftWithPipeInsert ||
           k == SectionKind::DrilledShaftWithCasingAndCore || k == SectionKind::CompositeShaft ||
           k == SectionKind::Micropile;
}

// Adds `total` spread over the slices crossed by a circle of diameter d whose
// top is at ordinate `top`, in proportion to the circle's segments: the
// cumulative share down to boundary Y_k is total * segment(d, top - Y_k) /
// (pi d^2 / 4), and the circle's lowest slice closes the sum with `total`.
// Parts outside the grid fall into the top or bottom slice.
void addSegmentStrips(const SliceGrid& grid, double d, double top, double total, SliceValues& areas) {
    // These are the slices holding the circle's top and bottom. A circle within one slice puts
    // everything there.
    const int first = fn_FindSliceY(grid, top);
    const int last = fn_FindSliceY(grid, top - d);
    if (first == last) {
        areas[first] += total;
        return;
    }
    const double full = kPi * d * d / 4.0;
    // The full circle's segment areas are used as they are. A bar's given area rescales them.
    const double share = total == full ? 1.0 : total / full;
    double above = 0.0;
    for (int k = first; k <= last; ++k) {
        // boundary[k] is the lower edge of slice k, so the segment reaches down to it. For a
        // circle in slices 3 to 5, slice 3 gets the segment down to boundary[3], slice 4 the next
        // increment, and slice 5 the rest of total.
        double cumulative = k == last ? total : circularSegmentArea(d, top - grid.boundary[k]) * share;
        // The clamp keeps the running sum non-decreasing and within total, so no slice receives a
        // negative share.
        cumulative = std::clamp(cumulative, above, std::max(above, total));
        areas[k] += cumulative - above;
        above = cumulative;
    }
}

}  // namespace

bool IsCircularKind(SectionKind k) {
    return k == SectionKind::DrilledShaft || k == SectionKind::DrilledShaftWithPipeInsert ||
           k == SectionKind::DrilledShaftWithCasing || k == SectionKind::DrilledShaftWithCasingAndCore ||
           k == SectionKind::SteelPipePile || k == SectionKind::Micropile;
}

SliceGrid MakeSliceGrid(const SectionGeometry& g) {
    SliceGrid grid;
    double top = g.diameter / 2.0;
    grid.depth = g.diameter;
    if (!IsCircularKind(g.kind)) {
        // For an outline, the grid spans the vertices' vertical extent. This assumes at least one
        // vertex.
        double ymax = g.polygon.vertices[0].y;
        double ymin = ymax;
        for (int i = 1; i < g.polygon.count; ++i) {
            ymax = std::max(ymax, g.polygon.vertices[static_cast<std::size_t>(i)].y);
            ymin = std::min(ymin, g.polygon.vertices[static_cast<std::size_t>(i)].y);
        }
        top = ymax;
        grid.depth = std::fabs(ymax - ymin);
    }
    grid.thickness = grid.depth / kSliceCount;
    for (int k = 0; k <= kSliceCount; ++k) grid.boundary[static_cast<std::size_t>(k)] = top - k * grid.thickness;
    for (int i = 1; i <= kSliceCount; ++i)
        grid.sliceDepth[i] = grid.depth / (2.0 * kSliceCount) + (i - 1) * grid.depth / kSliceCount;
    return grid;
}

// A point above the top falls in slice 1 and one below the bottom in the last slice. A point on a
// boundary belongs to the slice above.
int fn_FindSliceY(const SliceGrid& grid, double y) {
    if (y > grid.boundary[0]) return 1;
    for (int i = 1; i <= kSliceCount; ++i)
        if (grid.boundary[static_cast<std::size_t>(i - 1)] >= y && y > grid.boundary[static_cast<std::size_t>(i)])
            return i;
    return kSliceCount;
}

void AddCircleStrips(const SliceGrid& grid, double D, double yc, SliceValues& areas) {
    if (!(D > 0.0)) return;
    addSegmentStrips(grid, D, yc + D / 2.0, kPi * D * D / 4.0, areas);
}

void AddBarStrips(const SliceGrid& grid, const SliceBar& bar, SliceValues& areas) {
    // A bar with no diameter puts its whole area in the slice holding its centre.
    if (!(bar.diameter > 0.0)) {
        areas[fn_FindSliceY(grid, bar.y)] += bar.area;
        return;
    }
    addSegmentStrips(grid, bar.diameter, bar.y + bar.diameter / 2.0, bar.area, areas);
}

void Calculate_Casing_Slice_Areas(const SectionGeometry& g, const SliceGrid& grid, SliceAreas& a) {
    SliceValues outer;
    SliceValues inner;
    AddCircleStrips(grid, g.diameter, 0.0, outer);
    AddCircleStrips(grid, g.diameter - 2.0 * g.casingThickness, 0.0, inner);
    for (int i = 1; i <= kSliceCount; ++i) {
        // The ring is the outer circle minus the inner one, floored at zero against rounding.
        a.casing[i] = std::max(0.0, outer[i] - inner[i]);
        // A pipe pile has no concrete to subtract from.
        if (g.kind != SectionKind::SteelPipePile) a.concrete[i] -= a.casing[i];
    }
}

void Calculate_Rebar_Slice_Areas(const SectionGeometry& g, const SliceGrid& grid, SliceAreas& a) {
    for (int j = 1; j <= g.barCount; ++j) AddBarStrips(grid, g.bars[j], a.steelBar);
    for (int i = 1; i <= kSliceCount; ++i) a.concrete[i] -= a.steelBar[i];
}

void Calculate_Core_Slice_Areas(const SectionGeometry& g, const SliceGrid& grid, SliceAreas& a) {
    const SectionCore& c = g.core;
    // The slices spanned by the core are recorded for later use.
    a.firstCoreSlice = fn_FindSliceY(grid, c.y + c.diameter / 2.0);
    a.lastCoreSlice = fn_FindSliceY(grid, c.y - c.diameter / 2.0);
    SliceValues outer;
    SliceValues inner;
    AddCircleStrips(grid, c.diameter, c.y, outer);
    if (c.wall > 0.0) AddCircleStrips(grid, c.diameter - 2.0 * c.wall, c.y, inner);
    for (int i = 1; i <= kSliceCount; ++i) {
        // The whole outer core circle leaves the concrete. Its wall steel and its fill are kept in
        // separate arrays.
        a.concrete[i] -= outer[i];
        if (c.wall <= 0.0) continue;  // a void only removes concrete
        a.coreSteel[i] = std::max(0.0, outer[i] - inner[i]);
        a.coreConcrete[i] = c.filled ? inner[i] : 0.0;
    }
}

SliceAreas Calculate_Concrete_Slice_Areas_for_Drilled_Shaft(const SectionGeometry& g, const SliceGrid& grid) {
    SliceAreas a;
    if (g.kind == SectionKind::SquarePile || g.kind == SectionKind::SquarePileWithCore) {
        // Square piles are split into equal strips of width times thickness. A hollow square's
        // void is removed in the core step.
        a.concrete.fill(grid.depth * g.width / kSliceCount);
    } else if (g.kind == SectionKind::NoncircularPileShaft || g.kind == SectionKind::CompositeShaft) {
        // Working upward from the bottom boundary, each strip is the area below its upper edge
        // minus the area below its lower edge.
        double below = polygonAreaBelow(g.polygon, grid.boundary[kSliceCount], g.mergeDistanceSquared);
        for (int i = kSliceCount; i >= 1; --i) {
            const double upTo =
                polygonAreaBelow(g.polygon, grid.boundary[static_cast<std::size_t>(i - 1)], g.mergeDistanceSquared);
            a.concrete[i] = upTo - below;
            below = upTo;
        }
    } else if (g.kind != SectionKind::SteelPipePile) {
        // All remaining kinds are circular, and a pipe pile gets no concrete.
        AddCircleStrips(grid, g.diameter, 0.0, a.concrete);
    }
    if (hasCasing(g.kind)) Calculate_Casing_Slice_Areas(g, grid, a);
    if (g.kind != SectionKind::SteelPipePile) Calculate_Rebar_Slice_Areas(g, grid, a);
    if (hasCoreStep(g.kind)) Calculate_Core_Slice_Areas(g, grid, a);
    for (int i = 1; i <= kSliceCount; ++i) {
        // Steel that pokes out of the concrete outline displaces none there.
        a.concrete[i] = std::max(0.0, a.concrete[i]);
        a.totalConcrete += a.concrete[i];
        a.totalSteelBar += a.steelBar[i];
    }
    return a;
}

SliceModel BuildSliceModel(const SectionGeometry& geometry) {
    SliceModel m;
    m.grid = MakeSliceGrid(geometry);
    m.areas = Calculate_Concrete_Slice_Areas_for_Drilled_Shaft(geometry, m.grid);
    return m;
}

}  // namespace drovi
