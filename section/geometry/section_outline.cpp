/*
 * Plane geometry for the slice areas: the area of a circle's top segment down to a given depth,
 * and a polygon's area below a horizontal line. The polygon area is found by clipping the outline
 * against that one half-plane and taking the shoelace sum. The file also builds the rectangle,
 * chamfered-square and octagon outlines, and finds the distance from the origin to the nearest
 * edge of an outline.
 */
#include "section/geometry/section_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFlatHalfAngle = 1e-12;  // |b| below this: the chord passes the centre
constexpr double kOctagonVertexFactor = static_cast<double>(0.2071f);

// Vertices are stored in the order given, and count becomes the number of points.
SectionPolygon outline(std::initializer_list<Point> points) {
    SectionPolygon p;
    for (const Point& v : points) p.vertices[static_cast<std::size_t>(p.count++)] = v;
    return p;
}

}  // namespace

double circularSegmentArea(double D, double q) {
    // b is the cosine of the half-angle. For q = D/4, b = 0.5 and theta = 60 degrees, so A = D^2/8
    // (2.094 - 0.866), which is about 0.1535 D^2.
    double b = 1.0 - q / (D / 2.0);
    if (std::fabs(b) > 1.0) b = b > 0.0 ? 1.0 : -1.0;
    double theta = kPi / 2.0;
    // Near b = 0 the atan ratio would divide by zero, so theta is held at pi/2, a half circle.
    if (std::fabs(b) >= kFlatHalfAngle) {
        theta = std::atan(std::sqrt(1.0 - b * b) / b);
        // atan returns values within -pi/2..pi/2, so a segment deeper than half the circle needs
        // pi added. b = -1 gives theta = pi and A = pi D^2/4; b = 1 gives theta = 0 and A = 0.
        if (b < 0.0) theta += kPi;
    }
    return D * D / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

double polygonAreaBelow(const SectionPolygon& polygon, double y0, double mergeDistanceSquared) {
    // A convex outline gains at most one vertex per crossing; any outline at
    // most one per edge.
    std::array<Point, 2 * kMaxPolygonVertices> clipped;
    int n = 0;
    const int count = polygon.count;
    for (int i = 0; i < count; ++i) {
        const Point& a = polygon.vertices[static_cast<std::size_t>(i)];
        const Point& b = polygon.vertices[static_cast<std::size_t>((i + 1) % count)];
        // A vertex lying on the line counts as inside.
        const bool aInside = a.y <= y0;
        const bool bInside = b.y <= y0;
        if (aInside) clipped[static_cast<std::size_t>(n++)] = a;
        if (aInside != bInside)
            clipped[static_cast<std::size_t>(n++)] = {a.x + (y0 - a.y) * (b.x - a.x) / (b.y - a.y), y0};
    }
    // Near-duplicate vertices.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const Point& v = clipped[static_cast<std::size_t>(i)];
        if (kept > 0) {
            const Point& prev = clipped[static_cast<std::size_t>(kept - 1)];
            const double dx = v.x - prev.x;
            const double dy = v.y - prev.y;
            if (dx * dx + dy * dy < mergeDistanceSquared) continue;
        }
        clipped[static_cast<std::size_t>(kept++)] = v;
    }
    if (kept > 1) {
        const Point& first = clipped[0];
        const Point& last = clipped[static_cast<std::size_t>(kept - 1)];
        // Only an exact match of the last vertex with the first is dropped at the wrap-around.
        if (first.x == last.x && first.y == last.y) --kept;
    }
    double twice = 0.0;
    for (int i = 0; i < kept; ++i) {
        const Point& a = clipped[static_cast<std::size_t>(i)];
        const Point& b = clipped[static_cast<std::size_t>((i + 1) % kept)];
        twice += a.x * b.y - b.x * a.y;
    }
    // Counter-clockwise vertices give a positive area. No vertices, or one, give 0.
    return twice / 2.0;
}

SectionPolygon RectangleOutline(double W, double D) {
    return outline({{-W / 2.0, -D / 2.0}, {W / 2.0, -D / 2.0}, {W / 2.0, D / 2.0}, {-W / 2.0, D / 2.0}});
}

SectionPolygon ChamferedSquareOutline(double B, double c) {
    const double h = B / 2.0;
    // The chamfered square is listed counter-clockwise, starting at the bottom end of the
    // lower-right chamfer.
    return outline(
        {{h - c, -h}, {h, -h + c}, {h, h - c}, {h - c, h}, {-h + c, h}, {-h, h - c}, {-h, -h + c}, {-h + c, -h}});
}

SectionPolygon OctagonOutline(double B) {
    const double h = B / 2.0;
    const double a = kOctagonVertexFactor * B;
    return outline({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
}

double CentredInradius(const SectionPolygon& polygon) {
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < polygon.count; ++i) {
        const Point& a = polygon.vertices[static_cast<std::size_t>(i)];
        const Point& b = polygon.vertices[static_cast<std::size_t>((i + 1) % polygon.count)];
        const double ex = b.x - a.x;
        const double ey = b.y - a.y;
        const double length2 = ex * ex + ey * ey;
        // The nearest point of the edge segment to the centre.
        const double t = length2 > 0.0 ? std::clamp(-(a.x * ex + a.y * ey) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(a.x + t * ex, a.y + t * ey));
    }
    // An empty outline yields infinity.
    return nearest;
}

}  // namespace drovi
