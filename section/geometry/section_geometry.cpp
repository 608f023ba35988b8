/*
 * Turns a model pile section into the SectionGeometry that the slice model is built from, and
 * checks first whether its dimensions form a cross section at all. SectionKindOf maps each section
 * type to a geometric kind, and a chamfer moves square types to the polygon kinds. outlineOf
 * supplies the polygon for non-circular kinds. FaultFinder gathers the first failed check as an
 * input-error message, and SectionDimensionFault runs these checks type by type and then bar by
 * bar. DescribeSectionGeometry then fills the kind, outline, casing, core and bars.
 */
#include "section/geometry/section_geometry.h"

#include "base/edit_format.h"

namespace drovi {
namespace {

// Clipped vertices whose squared distance is below 1e-8 in the section's
// length unit (in^2 or m^2, as published) are merged.
constexpr double kMergeDistanceSquared = static_cast<double>(1e-8f);

SectionType typeOf(const PileSection& s) { return s.sectionType; }

// Only the first fault is kept. Every check does nothing once fault_ is set, so the message comes
// from the earliest failing check in call order.
class FaultFinder {
public:
    explicit FaultFinder(bool si) : si_(si) {}

    const std::string& fault() const { return fault_; }

    // Lengths as the input gives them: in, or mm in SI.
    std::string length(double v) const { return edit::Decimal(si_ ? v * 1000.0 : v, 4) + (si_ ? " mm" : " in"); }

    // The negated test also reports NaN as a fault.
    void positive(double v, const char* what) {
        if (fault_.empty() && !(v > 0.0)) fault_ = std::string("the ") + what + " " + length(v) + " is not above zero";
    }
    void notNegative(double v, const char* what) {
        if (fault_.empty() && !(v >= 0.0)) fault_ = std::string("the ") + what + " " + length(v) + " is negative";
    }
    // A wall thinner than half the diameter it belongs to.
    void wall(double t, double D, const char* what, const char* of) {
        // A wall of exactly half the diameter is rejected: for D = 24, t = 12 fails.
        if (fault_.empty() && !(t < D / 2.0))
            fault_ =
                std::string("the ") + what + " " + length(t) + " is not less than half the " + of + " " + length(D);
    }
    // fits accepts inner == room; fitsStrictly below does not.
    void fits(double inner, double room, const char* what, const char* roomWhat) {
        if (fault_.empty() && !(inner <= room))
            fault_ = std::string("the ") + what + " " + length(inner) + " is wider than the " + roomWhat + " " +
                     length(room);
    }
    void fitsStrictly(double inner, double room, const char* what, const char* roomWhat) {
        if (fault_.empty() && !(inner < room))
            fault_ = std::string("the ") + what + " " + length(inner) + " does not fit inside the " + roomWhat + " " +
                     length(room);
    }

private:
    bool si_;
    std::string fault_;
};

// Used only for non-circular kinds. Both octagonal types fall to the default.
SectionPolygon outlineOf(const PileSection& s) {
    switch (typeOf(s)) {
        case SectionType::RectangularConcrete:
            return RectangleOutline(s.width, s.depth);
        case SectionType::SquareSolidPrestressed:
        case SectionType::SquareHollowPrestressed:
            // A square with no chamfer is a diameter-by-diameter rectangle.
            return s.chamfer == 0.0 ? RectangleOutline(s.diameter, s.diameter)
                                    : ChamferedSquareOutline(s.diameter, s.chamfer);
        default:
            return OctagonOutline(s.diameter);
    }
}

}  // namespace

// Relies on the enum order: every value from 0 up to OctagonalHollowPrestressed has a slice model,
// and Micropile does as well.
bool HasSliceModel(SectionType t) {
    return (static_cast<int>(t) >= 0 &&
            static_cast<int>(t) <= static_cast<int>(SectionType::OctagonalHollowPrestressed)) ||
           t == SectionType::Micropile;
}

SectionKind SectionKindOf(const PileSection& s) {
    switch (typeOf(s)) {
        case SectionType::RectangularConcrete:
            return SectionKind::SquarePile;
        case SectionType::DrilledShaft:
        case SectionType::CircularSolidPrestressed:
            return SectionKind::DrilledShaft;
        case SectionType::DrilledShaftWithCasing:
            return SectionKind::DrilledShaftWithCasing;
        case SectionType::DrilledShaftWithCasingAndCore:
            return SectionKind::DrilledShaftWithCasingAndCore;
        case SectionType::SteelPipe:
            return SectionKind::SteelPipePile;
        case SectionType::CircularHollowPrestressed:
            return SectionKind::DrilledShaftWithPipeInsert;
        case SectionType::SquareSolidPrestressed:
            // A chamfered square needs polygon clipping. A plain square, as SquarePile, is cut
            // into equal strips instead.
            return s.chamfer == 0.0 ? SectionKind::SquarePile : SectionKind::NoncircularPileShaft;
        case SectionType::SquareHollowPrestressed:
            // A hollow square likewise becomes CompositeShaft once chamfered. The default branch
            // also maps OctagonalHollowPrestressed to CompositeShaft.
            return s.chamfer == 0.0 ? SectionKind::SquarePileWithCore : SectionKind::CompositeShaft;
        case SectionType::OctagonalSolidPrestressed:
            return SectionKind::NoncircularPileShaft;
        case SectionType::Micropile:
            return SectionKind::Micropile;
        default:
            return SectionKind::CompositeShaft;
    }
}

std::string SectionDimensionFault(const PileSection& s, bool si) {
    FaultFinder f(si);
    const double D = s.diameter;
    switch (typeOf(s)) {
        case SectionType::RectangularConcrete:
            f.positive(s.depth, "section depth");
            f.positive(s.width, "section width");
            break;
        case SectionType::DrilledShaft:
        case SectionType::CircularSolidPrestressed:
        case SectionType::OctagonalSolidPrestressed:
            f.positive(D, "section diameter or width");
            break;
        case SectionType::DrilledShaftWithCasing:
        case SectionType::DrilledShaftWithCasingAndCore:
            f.positive(D, "casing diameter");
            f.notNegative(s.casingThickness, "casing wall thickness");
            f.wall(s.casingThickness, D, "casing wall thickness", "casing diameter");
            if (typeOf(s) == SectionType::DrilledShaftWithCasing) break;
            f.positive(s.coreDiameter, "core diameter");
            // The core must fit in the inside diameter of the casing, D - 2t.
            f.fits(s.coreDiameter, D - 2.0 * s.casingThickness, "core diameter", "inside diameter of the casing");
            f.notNegative(s.coreThickness, "core wall thickness");
            f.wall(s.coreThickness, s.coreDiameter, "core wall thickness", "core diameter");
            break;
        case SectionType::Micropile:
            f.positive(D, "micropile diameter");
            f.notNegative(s.casingThickness, "casing wall thickness");
            f.wall(s.casingThickness, D, "casing wall thickness", "micropile diameter");
            f.notNegative(s.coreDiameter, "bar diameter");
            f.fits(s.coreDiameter, D - 2.0 * s.casingThickness, "bar diameter",
                   s.casingThickness > 0.0 ? "inside diameter of the casing" : "micropile diameter");
            f.notNegative(s.coreThickness, "bar wall thickness");
            // A bar with zero wall thickness is solid, so its wall is not checked.
            if (s.coreThickness > 0.0) f.wall(s.coreThickness, s.coreDiameter, "bar wall thickness", "bar diameter");
            // This is reached only when no earlier check has failed, and it needs both the casing
            // and the bar to be absent.
            if (f.fault().empty() && !(s.casingThickness > 0.0) && !(s.coreDiameter > 0.0))
                return "a micropile of grout alone, without a casing or a bar, has no steel to carry its tension";
            break;
        case SectionType::SteelPipe:
            f.positive(D, "pipe diameter");
            f.positive(s.casingThickness, "pipe wall thickness");
            f.wall(s.casingThickness, D, "pipe wall thickness", "pipe diameter");
            break;
        case SectionType::CircularHollowPrestressed:
            f.positive(D, "pile diameter");
            f.notNegative(s.voidDiameter, "void diameter");
            f.fitsStrictly(s.voidDiameter, D, "void diameter", "pile of diameter");
            break;
        case SectionType::SquareSolidPrestressed:
        case SectionType::SquareHollowPrestressed:
        case SectionType::OctagonalHollowPrestressed: {
            const bool square = typeOf(s) != SectionType::OctagonalHollowPrestressed;
            f.positive(D, "pile width");
            if (square) {
                f.notNegative(s.chamfer, "corner chamfer");
                f.wall(s.chamfer, D, "corner chamfer", "pile width");
            }
            // Stops before the void check when an earlier check failed, so the inradius is never
            // taken of an outline with bad dimensions.
            if (typeOf(s) == SectionType::SquareSolidPrestressed || !f.fault().empty()) break;
            f.notNegative(s.voidDiameter, "void diameter");
            // The void must lie strictly inside the largest centred circle. For an unchamfered
            // square 12 wide, the inradius is 6, so a void must be under 12.
            f.fitsStrictly(s.voidDiameter, 2.0 * CentredInradius(outlineOf(s)), "void diameter",
                           "pile, whose inscribed circle has the diameter");
            break;
        }
        default:
            break;
    }
    // An out-of-range bar count checks no bars at all, which keeps the loop within the arrays.
    const int bars = s.barCount >= 0 && s.barCount <= kMaxBars ? s.barCount : 0;
    for (int j = 1; j <= bars && f.fault().empty(); ++j) {
        f.notNegative(s.barDiameter[j], ("diameter of bar or strand " + edit::I0(j)).c_str());
        // A negative area is returned directly, but only when nothing has failed before it.
        if (f.fault().empty() && !(s.barArea[j] >= 0.0))
            return "the area of bar or strand " + edit::I0(j) + " is negative";
    }
    return f.fault();
}

void DescribeSectionGeometry(const PileSection& s, SectionGeometry& g) {
    // Resets every field so that nothing from an earlier call lingers.
    g = SectionGeometry{};
    g.kind = SectionKindOf(s);
    g.mergeDistanceSquared = kMergeDistanceSquared;
    g.diameter = s.diameter;
    if (g.kind == SectionKind::DrilledShaftWithCasing || g.kind == SectionKind::DrilledShaftWithCasingAndCore ||
        g.kind == SectionKind::SteelPipePile || g.kind == SectionKind::Micropile)
        g.casingThickness = s.casingThickness;
    if (!IsCircularKind(g.kind)) {
        g.polygon = outlineOf(s);
        // For a rectangle, width carries s.width and diameter carries the depth. Squares and
        // octagons use the diameter for both.
        g.width = typeOf(s) == SectionType::RectangularConcrete ? s.width : s.diameter;
        g.diameter = typeOf(s) == SectionType::RectangularConcrete ? s.depth : s.diameter;
    }
    if (g.kind == SectionKind::DrilledShaftWithCasingAndCore)
        g.core = {0.0, 0.0, s.coreDiameter, s.coreThickness, s.coreFilled};
    if (g.kind == SectionKind::DrilledShaftWithPipeInsert || g.kind == SectionKind::SquarePileWithCore ||
        g.kind == SectionKind::CompositeShaft)
        g.core = {0.0, 0.0, s.voidDiameter, 0.0, false};
    if (g.kind == SectionKind::Micropile) {
        // A solid bar becomes a core whose wall is half its diameter. The inner circle then has
        // zero diameter and adds nothing, so the whole bar counts as core steel.
        const double wall = s.coreThickness > 0.0 ? s.coreThickness : s.coreDiameter / 2.0;
        g.core = {0.0, 0.0, s.coreDiameter, wall, true};
    }
    // A pipe has no bars; a micropile's only bar is its core.
    if (g.kind == SectionKind::SteelPipePile || g.kind == SectionKind::Micropile) return;
    g.barCount = s.barCount;
    // Bars are copied into the same 1-based slots.
    for (int j = 1; j <= g.barCount; ++j) g.bars[j] = {s.barDiameter[j], s.barArea[j], s.barX[j], s.barY[j]};
}

}  // namespace drovi
