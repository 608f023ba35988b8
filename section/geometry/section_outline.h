// Plane geometry of pile cross sections: circular segments and polygon
// outlines. Coordinates have their origin at the section centre, x across
// and y upwards (the top of the section is its compression face). Lengths
// in any one unit (in or m); areas in its square.
#pragma once

#include <array>

namespace drovi {

inline constexpr int kMaxPolygonVertices = 300;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A closed outline, vertices counter-clockwise.
struct SectionPolygon {
    int count = 0;
    std::array<Point, kMaxPolygonVertices> vertices{};
};

// Area of the part of a circle of diameter D that lies within depth q of its
// top: with b = 1 - 2q/D (clipped to -1..1) and the half-angle
// theta = atan(sqrt(1 - b^2) / b) (+ pi when b < 0; pi/2 when b = 0),
//   A = D^2/8 (2 theta - sin 2 theta),
// 0 at q <= 0 and pi D^2/4 at q >= D.
double circularSegmentArea(double D, double q);

// Area of the part of the polygon with y <= y0, by clipping the outline to
// that half-plane and the shoelace sum. Clipped vertices closer to their
// predecessor than sqrt(mergeDistanceSquared) are dropped.
double polygonAreaBelow(const SectionPolygon& polygon, double y0, double mergeDistanceSquared);

// Rectangle W wide and D deep, centred.
SectionPolygon RectangleOutline(double W, double D);
// Square of width B whose four corners are cut by chamfers of leg c.
SectionPolygon ChamferedSquareOutline(double B, double c);
// Octagon of width B across the flats: vertices at (+-a, +-B/2) and
// (+-B/2, +-a) with a = 0.2071 B (the single-precision 0.2071).
SectionPolygon OctagonOutline(double B);

// Distance from the centre (0, 0) to the nearest edge of the outline: the
// radius of the largest centred circle inside a convex outline.
double CentredInradius(const SectionPolygon& polygon);

}  // namespace drovi
