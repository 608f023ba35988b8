#include "section/geometry/section_outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMerge = 1e-8;

// Area of a circle of radius r above a chord at distance r - q below its
// top, the textbook form r^2 acos((r - q)/r) - (r - q) sqrt(2 r q - q^2).
double segment(double r, double q) { return r * r * std::acos((r - q) / r) - (r - q) * std::sqrt(2 * r * q - q * q); }

TEST(CircularSegmentArea, AgreesWithTheTextbookSegment) {
    const double D = 36.0;
    EXPECT_EQ(circularSegmentArea(D, 0.0), 0.0);
    EXPECT_NEAR(circularSegmentArea(D, D), kPi * D * D / 4, 1e-12);
    EXPECT_NEAR(circularSegmentArea(D, D / 2), kPi * D * D / 8, 1e-12);
    for (double q : {0.001, 0.36, 5.0, 17.99, 18.01, 30.0, 35.64, 35.999})
        EXPECT_NEAR(circularSegmentArea(D, q), segment(D / 2, q), 1e-11 * D * D) << q;
    // Depths outside the circle give nothing or all of it.
    EXPECT_EQ(circularSegmentArea(D, -3.0), 0.0);
    EXPECT_NEAR(circularSegmentArea(D, 40.0), kPi * D * D / 4, 1e-12);
}

TEST(PolygonAreaBelow, OutlinesOfTheSections) {
    struct Case {
        const char* name;
        SectionPolygon outline;
        double area;
    };
    const double B = 24.0;
    const double a = static_cast<double>(0.2071f) * B;
    const Case cases[] = {
        {"rectangle 10 x 20", RectangleOutline(10.0, 20.0), 200.0},
        {"chamfered square", ChamferedSquareOutline(18.0, 0.75), 18.0 * 18.0 - 2 * 0.75 * 0.75},
        {"octagon", OctagonOutline(B), B * B - 2 * (B / 2 - a) * (B / 2 - a)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(polygonAreaBelow(c.outline, 100.0, kMerge), c.area, 1e-12 * c.area) << c.name;
        EXPECT_EQ(polygonAreaBelow(c.outline, -100.0, kMerge), 0.0) << c.name;
    }
    // Part of the rectangle: W (y0 + D/2).
    EXPECT_NEAR(polygonAreaBelow(RectangleOutline(10.0, 20.0), 3.0, kMerge), 130.0, 1e-12);
    // The octagon below y0 = 8 (above the upper side vertices at y = a):
    // all but the strip above y0, which is the top trapezium cut at 8.
    const double y0 = 8.0;
    const double h = B / 2;
    const double widthAt = 2 * (a + h - y0);  // the sides above y = a run at 45 degrees
    const double above = (h - y0) * (widthAt + 2 * a) / 2;
    EXPECT_NEAR(polygonAreaBelow(OctagonOutline(B), y0, kMerge), cases[2].area - above, 1e-10);
}

TEST(PolygonAreaBelow, OctagonVerticesAndInscribedCircle) {
    const SectionPolygon o = OctagonOutline(24.0);
    ASSERT_EQ(o.count, 8);
    const double a = static_cast<double>(0.2071f) * 24.0;
    EXPECT_DOUBLE_EQ(o.vertices[0].x, a);
    EXPECT_DOUBLE_EQ(o.vertices[0].y, -12.0);
    EXPECT_DOUBLE_EQ(o.vertices[1].x, 12.0);
    EXPECT_DOUBLE_EQ(o.vertices[1].y, -a);
    // The flats at 12; the diagonal faces at (a + 12)/sqrt 2, a hair nearer.
    EXPECT_NEAR(CentredInradius(o), (a + 12.0) / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(CentredInradius(RectangleOutline(10.0, 20.0)), 5.0, 1e-12);
    EXPECT_NEAR(CentredInradius(ChamferedSquareOutline(18.0, 6.0)), 12.0 / std::sqrt(2.0), 1e-12);
}

}  // namespace
}  // namespace drovi
