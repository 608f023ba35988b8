// The slice model of a pile cross section: 100 horizontal slices of equal
// thickness from the top (compression face) to the bottom, and the area of
// every component of the section in every slice. The moment-curvature
// analysis sums stresses times these areas slice by slice.
// Lengths in the section-analysis unit (in or m), areas in its square.
#pragma once

#include <array>

#include "base/fixed_table.h"
#include "model/analysis_model.h"
#include "section/geometry/section_outline.h"

namespace drovi {

inline constexpr int kSliceCount = 100;

using SliceValues = Table<double, kSliceCount>;

// The geometric kind the slices are built for.
enum class SectionKind {
    SquarePile,                     // rectangle W x D of concrete, bars or strands
    SquarePileWithCore,             // the same with a centred circular void
    DrilledShaft,                   // circle of concrete, bars or strands
    DrilledShaftWithPipeInsert,     // circle with a centred circular void
    DrilledShaftWithCasing,         // circle whose outer ring is a steel casing
    DrilledShaftWithCasingAndCore,  // the same with a centred steel core
    SteelPipePile,                  // steel ring, no concrete
    NoncircularPileShaft,           // 8-vertex polygon of concrete, strands
    CompositeShaft,                 // 8-vertex polygon with a centred void
    Micropile,                      // grout circle, casing ring (or none), central steel bar with a grouted bore
};

bool IsCircularKind(SectionKind kind);

// A centred circular core: a steel tube (wall > 0) or a void (wall = 0).
// A micropile's bar is a filled tube, its bore grout confined like a core's
// concrete; a solid bar has the wall of half its diameter.
struct SectionCore {
    double x = 0.0;
    double y = 0.0;
    double diameter = 0.0;  // outside diameter
    double wall = 0.0;
    bool filled = false;  // concrete inside the tube
};

struct SliceBar {
    double diameter = 0.0;
    double area = 0.0;  // the bar's given area, not that of its circle
    double x = 0.0;
    double y = 0.0;
};

// The cross section as the slices see it.
struct SectionGeometry {
    SectionKind kind = SectionKind::DrilledShaft;
    double diameter = 0.0;         // circular kinds: outside diameter
    double width = 0.0;            // rectangles: W (across the bending direction)
    double casingThickness = 0.0;  // casing or pipe wall; 0 = none
    SectionPolygon polygon;        // polygonal kinds
    SectionCore core;              // kinds with a core or void
    int barCount = 0;
    Table<SliceBar, kMaxBars> bars;
    // Clipped polygon vertices closer than this (squared) are merged: 1e-8
    // in the length unit of the section squared.
    double mergeDistanceSquared = 0.0;
};

struct SliceGrid {
    double depth = 0.0;                              // D, the extent in the direction of bending
    double thickness = 0.0;                          // h = D/100
    std::array<double, kSliceCount + 1> boundary{};  // Y_k = Y_0 - k h, Y_0 the top
    SliceValues sliceDepth;                          // mid-thickness of slice i below the top
};

struct SliceAreas {
    SliceValues concrete;      // outer concrete net of bars, casing and core
    SliceValues steelBar;      // bars or strands
    SliceValues casing;        // casing or pipe wall
    SliceValues coreSteel;     // core wall
    SliceValues coreConcrete;  // concrete inside the core
    int firstCoreSlice = 0;    // slices holding the top and the bottom of the core
    int lastCoreSlice = 0;
    double totalConcrete = 0.0;
    double totalSteelBar = 0.0;
};

struct SliceModel {
    SliceGrid grid;
    SliceAreas areas;
};

// Circles: Y_0 = D/2; polygons: Y_0 = the highest vertex, D = its height.
SliceGrid MakeSliceGrid(const SectionGeometry& geometry);

// The slice holding ordinate y: the i with Y_(i-1) >= y > Y_i. Ordinates
// above the top belong to slice 1, those at or below the bottom to slice
// 100, so a bar touching a face stays in the section.
int fn_FindSliceY(const SliceGrid& grid, double y);

// Adds the area of the circle of diameter D centred at ordinate yc that lies
// in each slice, by circular segments measured from the circle's top.
void AddCircleStrips(const SliceGrid& grid, double D, double yc, SliceValues& areas);

// Spreads a bar's given area over the slices its circle crosses, in
// proportion to the circle's part in each slice: the parts sum to the given
// area, none is negative and the bar's centroid stays at its centre. A bar
// of no diameter goes whole to the slice of its centre.
void AddBarStrips(const SliceGrid& grid, const SliceBar& bar, SliceValues& areas);

void Calculate_Casing_Slice_Areas(const SectionGeometry& geometry, const SliceGrid& grid, SliceAreas& areas);
void Calculate_Rebar_Slice_Areas(const SectionGeometry& geometry, const SliceGrid& grid, SliceAreas& areas);
void Calculate_Core_Slice_Areas(const SectionGeometry& geometry, const SliceGrid& grid, SliceAreas& areas);

// Every per-slice area of the section and the totals, in the order outer
// concrete, casing, bars, core; no net concrete area is below zero.
SliceAreas Calculate_Concrete_Slice_Areas_for_Drilled_Shaft(const SectionGeometry& geometry, const SliceGrid& grid);

SliceModel BuildSliceModel(const SectionGeometry& geometry);

}  // namespace drovi
