/*
 * Validates user p-y curves, evaluates one curve by straight segments, and blends two curves
 * linearly in depth. Points are indexed from 1 to pointCount. A UserPyLayerCurve stores pointers
 * to its two curves, so those curves must outlive it. Outside its depth range it gives zero for
 * every query.
 */
#include "soil/criteria/user_py_curve.h"

#include <cmath>

namespace drovi {
namespace {

// Curve depths closer than this are treated as one depth.
constexpr double kSameDepth = 1e-6;

// Along the two curves in depth.
double between(const UserPyLayerCurve& k, double top, double bottom) {
    if (!k.inside) return 0.0;
    return top + (bottom - top) * k.weight;
}

}  // namespace

UserCurveFault CheckUserPyCurve(const UserPyCurve& c, int& point) {
    const int n = c.pointCount;
    point = 0;
    if (n < 2) return UserCurveFault::TooFewPoints;
    const auto& pts = c.points;
    // Reports the first faulty point in order; point keeps that index for the message.
    for (int i = 1; i <= n; ++i) {
        point = i;
        // The negated comparisons also catch NaN values as Negative.
        if (!(pts[i].y >= 0.0) || !(pts[i].p >= 0.0)) return UserCurveFault::Negative;
        if (i > 1 && !(pts[i].y > pts[i - 1].y)) return UserCurveFault::DeflectionsNotRising;
    }
    point = 1;
    if (pts[1].y == 0.0 && pts[1].p != 0.0) return UserCurveFault::ResistanceAtZeroDeflection;
    point = 0;
    return UserCurveFault::None;
}

double UserCurveResistance(const UserPyCurve& c, double y) {
    const auto& pts = c.points;
    const int n = c.pointCount;
    // Below the first point the line from the origin applies. An exact match returns p_1 directly,
    // which avoids 0/0 when the first point is the origin.
    if (y <= pts[1].y) return y == pts[1].y ? pts[1].p : pts[1].p * y / pts[1].y;
    if (y > pts[n].y) return pts[n].p;
    int i = 2;
    while (i < n && y > pts[i].y) ++i;
    return pts[i - 1].p + (pts[i].p - pts[i - 1].p) * (y - pts[i - 1].y) / (pts[i].y - pts[i - 1].y);
}

double UserCurveInitialSlope(const UserPyCurve& c) {
    const auto& pts = c.points;
    if (pts[1].y > 0.0) return pts[1].p / pts[1].y;
    // With the first point at the origin, the slope of the first segment is used.
    return (pts[2].p - pts[1].p) / (pts[2].y - pts[1].y);
}

UserPyLayerCurve MakeUserPyLayerCurve(const UserPyCurve& top, const UserPyCurve& bottom, double x) {
    UserPyLayerCurve k;
    k.top = &top;
    k.bottom = &bottom;
    const double D1 = top.depth, D2 = bottom.depth;
    k.inside = D1 <= x && x <= D2;
    // D1 = 10, D2 = 20, x = 12 gives weight 0.2. Coincident depths give 0, so the top curve is
    // used alone.
    k.weight = std::fabs(D2 - D1) > kSameDepth ? (x - D1) / (D2 - D1) : 0.0;
    return k;
}

UserPyLayerCurve MakeUserPyListCurve(const Table<UserPyCurve, kMaxUserPyCurves>& c, int count, double x) {
    if (count < 1) return {};
    int i = 0;  // the last curve at or above x
    // Keeps the last curve at or above x, so duplicate depths resolve to the later entry.
    for (int k = 1; k <= count; ++k)
        if (c[k].depth <= x) i = k;
    if (i == 0) return MakeUserPyLayerCurve(c[1], c[1], x);  // above the list
    // With the same curve twice, inside holds only at its exact depth, so below the last curve the
    // soil gives zero.
    if (i == count || c[i].depth == x) return MakeUserPyLayerCurve(c[i], c[i], x);
    return MakeUserPyLayerCurve(c[i], c[i + 1], x);
}

double UserPyLayerCurve::p(double y) const {
    if (!inside) return 0.0;
    return between(*this, UserCurveResistance(*top, y), UserCurveResistance(*bottom, y));
}

double UserPyLayerCurve::initialSlope() const {
    if (!inside) return 0.0;
    return between(*this, UserCurveInitialSlope(*top), UserCurveInitialSlope(*bottom));
}

double UserPyLayerCurve::ultimate() const {
    if (!inside) return 0.0;
    return between(*this, top->points[top->pointCount].p, bottom->points[bottom->pointCount].p);
}

}  // namespace drovi
