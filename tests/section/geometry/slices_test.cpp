#include "section/geometry/slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "section/geometry/section_geometry.h"
#include "section/section_fixtures.h"

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;

using testing::EveryKind;

// Area of a circle of radius r within depth q of its top (textbook form).
double segment(double r, double q) {
    if (q <= 0) return 0.0;
    if (q >= 2 * r) return kPi * r * r;
    return r * r * std::acos((r - q) / r) - (r - q) * std::sqrt(2 * r * q - q * q);
}

struct Totals {
    double concrete = 0, steelBar = 0, casing = 0, coreSteel = 0, coreConcrete = 0;
};

// The component areas of a section, from its dimensions alone.
Totals closedForm(const PileSection& s) {
    double bars = 0.0;
    for (int j = 1; j <= s.barCount; ++j) bars += s.barArea[j];
    const double D = s.diameter;
    const auto circle = [](double d) { return kPi * d * d / 4; };
    const double chamferedSquare = D * D - 2 * s.chamfer * s.chamfer;
    const double a = static_cast<double>(0.2071f) * D;
    const double octagon = D * D - 2 * (D / 2 - a) * (D / 2 - a);
    Totals t;
    t.steelBar = bars;
    switch (s.sectionType) {
        case SectionType::RectangularConcrete:
            t.concrete = s.depth * s.width - bars;
            break;
        case SectionType::DrilledShaft:
        case SectionType::CircularSolidPrestressed:
            t.concrete = circle(D) - bars;
            break;
        case SectionType::DrilledShaftWithCasing:
            t.casing = circle(D) - circle(D - 2 * s.casingThickness);
            t.concrete = circle(D - 2 * s.casingThickness) - bars;
            break;
        case SectionType::DrilledShaftWithCasingAndCore:
            t.casing = circle(D) - circle(D - 2 * s.casingThickness);
            t.concrete = circle(D - 2 * s.casingThickness) - circle(s.coreDiameter) - bars;
            t.coreSteel = circle(s.coreDiameter) - circle(s.coreDiameter - 2 * s.coreThickness);
            t.coreConcrete = circle(s.coreDiameter - 2 * s.coreThickness);
            break;
        case SectionType::SteelPipe:
            t.casing = circle(D) - circle(D - 2 * s.casingThickness);
            t.steelBar = 0.0;
            break;
        case SectionType::CircularHollowPrestressed:
            t.concrete = circle(D) - circle(s.voidDiameter) - bars;
            break;
        case SectionType::SquareSolidPrestressed:
            t.concrete = chamferedSquare - bars;
            break;
        case SectionType::SquareHollowPrestressed:
            t.concrete = chamferedSquare - circle(s.voidDiameter) - bars;
            break;
        case SectionType::OctagonalSolidPrestressed:
            t.concrete = octagon - bars;
            break;
        case SectionType::Micropile: {
            // The bar's bore holds grout, as a filled core its concrete.
            const double bore = s.coreThickness > 0.0 ? s.coreDiameter - 2 * s.coreThickness : 0.0;
            t.casing = circle(D) - circle(D - 2 * s.casingThickness);
            t.concrete = circle(D - 2 * s.casingThickness) - circle(s.coreDiameter);
            t.coreSteel = circle(s.coreDiameter) - circle(bore);
            t.coreConcrete = circle(bore);
            break;
        }
        default:
            t.concrete = octagon - circle(s.voidDiameter) - bars;
    }
    return t;
}

SliceModel slicesOf(const PileSection& s) {
    SectionGeometry g;
    DescribeSectionGeometry(s, g);
    return BuildSliceModel(g);
}

double sum(const SliceValues& v) {
    double total = 0.0;
    for (double x : v) total += x;
    return total;
}

TEST(Slices, EveryKindSumsToItsClosedFormAndIsSymmetric) {
    for (const auto& [name, section] : EveryKind()) {
        const SliceModel m = slicesOf(section);
        const Totals t = closedForm(section);
        const double scale = section.diameter * section.diameter;
        const struct {
            const char* what;
            const SliceValues& slices;
            double total;
        } components[] = {{"concrete", m.areas.concrete, t.concrete},
                          {"bars", m.areas.steelBar, t.steelBar},
                          {"casing", m.areas.casing, t.casing},
                          {"core wall", m.areas.coreSteel, t.coreSteel},
                          {"core concrete", m.areas.coreConcrete, t.coreConcrete}};
        for (const auto& c : components) {
            EXPECT_NEAR(sum(c.slices), c.total, 1e-12 * scale) << name << ", " << c.what;
            for (int i = 1; i <= kSliceCount; ++i) {
                EXPECT_GE(c.slices[i], 0.0) << name << ", " << c.what << ", slice " << i;
                EXPECT_NEAR(c.slices[i], c.slices[kSliceCount + 1 - i], 1e-12 * scale)
                    << name << ", " << c.what << ", slice " << i;
            }
        }
        EXPECT_DOUBLE_EQ(m.areas.totalConcrete, sum(m.areas.concrete)) << name;
        EXPECT_DOUBLE_EQ(m.areas.totalSteelBar, sum(m.areas.steelBar)) << name;
    }
}

TEST(Slices, RectangleGridDepthsAndSecondMoment) {
    PileSection s = testing::Section(SectionType::RectangularConcrete);
    s.depth = s.diameter = 20.0;
    s.width = 10.0;
    const SliceModel m = slicesOf(s);
    EXPECT_DOUBLE_EQ(m.grid.depth, 20.0);
    EXPECT_DOUBLE_EQ(m.grid.thickness, 0.2);
    double inertia = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) {
        EXPECT_DOUBLE_EQ(m.areas.concrete[i], 2.0);
        EXPECT_NEAR(m.grid.sliceDepth[i], 0.1 + 0.2 * (i - 1), 1e-12);
        EXPECT_NEAR(m.grid.boundary[static_cast<std::size_t>(i)], 10.0 - 0.2 * i, 1e-12);
        inertia += m.areas.concrete[i] * std::pow(10.0 - m.grid.sliceDepth[i], 2);
    }
    // b D^3/12 less the midpoint rule's slicing error b D^3/12 / 100^2.
    const double exact = 10.0 * 8000.0 / 12.0;
    EXPECT_NEAR(inertia, exact, exact * 1.0001e-4);
    EXPECT_NEAR(inertia, exact * (1.0 - 1e-4), 1e-9);
}

TEST(Slices, CircleOfDiameterD) {
    PileSection s = testing::Section(SectionType::DrilledShaft);
    s.diameter = 30.0;
    const SliceModel m = slicesOf(s);
    EXPECT_DOUBLE_EQ(m.grid.boundary[0], 15.0);
    EXPECT_NEAR(sum(m.areas.concrete), kPi * 225.0, 1e-10);
    // The top slice is the segment of depth h.
    EXPECT_NEAR(m.areas.concrete[1], segment(15.0, 0.3), 1e-12);
    EXPECT_NEAR(m.areas.concrete[50], segment(15.0, 15.0) - segment(15.0, 14.7), 1e-11);
}

// Slice i holds Y_(i-1) >= y > Y_i: the top face belongs to slice 1 and a
// boundary Y_k to the slice below it, k + 1.
TEST(Slices, FindSliceYTakesTheSliceBelowABoundaryAndClampsToTheFaces) {
    PileSection s = testing::Section(SectionType::RectangularConcrete);
    s.depth = s.diameter = 20.0;
    s.width = 10.0;
    const SliceGrid g = slicesOf(s).grid;
    EXPECT_EQ(fn_FindSliceY(g, g.boundary[0]), 1);
    EXPECT_EQ(fn_FindSliceY(g, g.boundary[10]), 11);
    EXPECT_EQ(fn_FindSliceY(g, g.boundary[10] + 1e-9), 10);
    EXPECT_EQ(fn_FindSliceY(g, 0.0), 51);
    EXPECT_EQ(fn_FindSliceY(g, 10.5), 1);  // above the top face
    EXPECT_EQ(fn_FindSliceY(g, -10.0), 100);
    EXPECT_EQ(fn_FindSliceY(g, -12.0), 100);
    EXPECT_EQ(fn_FindSliceY(g, std::numeric_limits<double>::quiet_NaN()), 100);
}

// Bars in a 100 x 100 square: slices 1 thick, Y_k = 50 - k.
class BarSlices : public ::testing::Test {
protected:
    SliceGrid grid;
    void SetUp() override {
        SectionGeometry g;
        g.kind = SectionKind::SquarePile;
        g.width = g.diameter = 100.0;
        g.polygon = RectangleOutline(100.0, 100.0);
        grid = MakeSliceGrid(g);
    }
    SliceValues spread(double d, double A, double y) {
        SliceValues v;
        AddBarStrips(grid, {d, A, 0.0, y}, v);
        return v;
    }
};

TEST_F(BarSlices, ABarInsideOneSliceStaysWhole) {
    const SliceValues v = spread(0.5, 0.2, 40.5);
    EXPECT_DOUBLE_EQ(v[10], 0.2);
    EXPECT_DOUBLE_EQ(sum(v), 0.2);
}

TEST_F(BarSlices, ABarIsSplitByItsCircularSegments) {
    SliceValues v = spread(1.0, 0.79, 40.0);  // centred on Y_10
    EXPECT_NEAR(v[10], 0.395, 1e-15);
    EXPECT_NEAR(v[11], 0.395, 1e-15);
    // d = 2.5 at y = 40.3 reaches from 41.55 (slice 9) to 39.05 (slice 11).
    v = spread(2.5, 4.0, 40.3);
    const double circle = kPi * 1.25 * 1.25;
    EXPECT_NEAR(v[9], 4.0 * segment(1.25, 0.55) / circle, 1e-14);
    EXPECT_NEAR(v[10], 4.0 * (segment(1.25, 1.55) - segment(1.25, 0.55)) / circle, 1e-14);
    EXPECT_NEAR(v[11], 4.0 * (circle - segment(1.25, 1.55)) / circle, 1e-14);
    EXPECT_NEAR(sum(v), 4.0, 1e-14);
}

// A half-inch strand of 0.153 in^2 has a circle of 0.196 in^2. Centred
// 0.2 above Y_10, 0.186 in^2 of its circle lies in slice 10: closing the sum
// with the given area would leave slice 11 with -0.033 in^2 and lift the
// strand's centroid. Spread in proportion, the parts keep the circle's
// ratio and none is negative.
TEST_F(BarSlices, AStrandSmallerThanItsCircleIsSpreadInProportion) {
    const double r = 0.25;
    const double circle = kPi * r * r;
    const SliceValues v = spread(2 * r, 0.153, 40.2);
    EXPECT_NEAR(sum(v), 0.153, 1e-15);
    EXPECT_NEAR(v[10], 0.153 * segment(r, 0.45) / circle, 1e-15);
    EXPECT_NEAR(v[11], 0.153 * (circle - segment(r, 0.45)) / circle, 1e-15);
    EXPECT_GT(v[11], 0.0);
    EXPECT_LT(0.153 - segment(r, 0.45), -0.03);  // what the closing rule would leave
}

// A bar reaching above the top face (zero cover, a manual position) is not
// lost: what lies above the top counts in slice 1.
TEST_F(BarSlices, ABarAboveTheTopFaceStaysInTheTopSlice) {
    SliceValues v = spread(3.0, 7.0, 50.0);  // from 51.5 down to 48.5
    EXPECT_NEAR(sum(v), 7.0, 1e-14);
    EXPECT_NEAR(v[1], 7.0 * segment(1.5, 2.5) / (kPi * 2.25), 1e-14);
    EXPECT_NEAR(v[2], 7.0 - v[1], 1e-14);
    v = spread(1.0, 0.79, 52.0);  // wholly above the top
    EXPECT_DOUBLE_EQ(v[1], 0.79);
    v = spread(1.0, 0.79, -50.2);  // partly below the bottom
    EXPECT_DOUBLE_EQ(v[100], 0.79);
}

}  // namespace
}  // namespace drovi
