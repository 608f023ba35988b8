// User-input p-y curves: a curve is a list of points (y_i, p_i), joined by
// straight lines; below its first point it is the straight line from the
// origin to that point, beyond its last point it keeps the last resistance.
// A layer holds one curve at the depth D1 of its top and one at the depth
// D2 of its bottom; at a vertical depth x between them the resistance is
// interpolated linearly in depth (the top curve alone when D2 - D1 is within
// 1e-6), and outside them the soil gives none.
// Units: the model's (y L, p F/L).
// Invariants of a valid curve: at least two points, y rising strictly from
// y_1 >= 0, p >= 0, and p_1 = 0 when y_1 = 0; then p(0) = 0, p >= 0 and the
// secant p/y is bounded by the initial slope.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

enum class UserCurveFault { None, TooFewPoints, DeflectionsNotRising, Negative, ResistanceAtZeroDeflection };

// The first fault of a curve, and the point where it lies.
UserCurveFault CheckUserPyCurve(const UserPyCurve& curve, int& point);

// One valid curve at a deflection y >= 0, and its slope at y = 0.
double UserCurveResistance(const UserPyCurve& curve, double y);
double UserCurveInitialSlope(const UserPyCurve& curve);

// The two curves of a layer at the vertical depth x.
struct UserPyLayerCurve {
    const UserPyCurve* top = nullptr;
    const UserPyCurve* bottom = nullptr;
    bool inside = false;  // D1 <= x <= D2
    double weight = 0.0;  // of the bottom curve

    double p(double y) const;
    // The limit of p/y at y = 0.
    double initialSlope() const;
    // The resistance beyond the last points of both curves.
    double ultimate() const;
};
UserPyLayerCurve MakeUserPyLayerCurve(const UserPyCurve& top, const UserPyCurve& bottom, double x);

// The older input formats give the curves as one free list by depth,
// ascending, not two per layer: at x the two curves of the list around it
// (where the list gives curves at the depth x itself, the last of them
// alone); above the first curve and below the last the soil gives none.
UserPyLayerCurve MakeUserPyListCurve(const Table<UserPyCurve, kMaxUserPyCurves>& curves, int count, double x);

}  // namespace drovi
