// How the field table binds a readable field to its model field: the
// getter and setter pairs, and the units of the current format.
#pragma once

#include <type_traits>

#include "readable/field_table.h"

namespace drovi::readable {

// Gives the table's common numeric form of a model value. Enums pass through int, so their
// underlying code survives; for example, an enum holding 3 reads back as 3.0. Every other type is
// cast straight to double.
template <typename T>
double Num(const T& v) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<int>(v));
    else
        return static_cast<double>(v);
}

template <typename T>
void Put(T& target, double v) {
    if constexpr (std::is_enum_v<T>)
        target = static_cast<T>(static_cast<int>(v));
    else if constexpr (std::is_same_v<T, bool>)
        target = v != 0.0;
    else if constexpr (std::is_integral_v<T>)
        target = static_cast<T>(v);
    else
        target = v;
}

// Builds a field's get and set pair from one assignable expression written in terms of m and x.
// The (void) casts keep unused-parameter warnings quiet when the expression ignores one of them.
// It expands to designated initializers, so it must stand where .get and .set fall in the Field
// member order.
#define BIND(expr)                                                                               \
    .get = [](const AnalysisModel& m, const Index& x) { return ((void)m, (void)x, Num(expr)); }, \
    .set = [](AnalysisModel& m, const Index& x, double v) {                                      \
        (void)x;                                                                                 \
        Put(expr, v);                                                                            \
    }
// Does what BIND does for the getCount and setCount pair of a list or tuple field. The expression
// names the model's element count.
#define COUNT(expr)                                                                                   \
    .getCount = [](const AnalysisModel& m, const Index& x) { return ((void)m, (void)x, Num(expr)); }, \
    .setCount = [](AnalysisModel& m, const Index& x, double v) {                                      \
        (void)x;                                                                                      \
        Put(expr, v);                                                                                 \
    }
// Chooses the top member when x.side is 0 and the bottom member for any other side. It is used by
// fields written as a [top, bottom] pair.
#define SIDE(top, bottom) (x.side == 0 ? (top) : (bottom))

// Each entry is a set of unit labels, one per system that UnitIn picks from. The numbers
// themselves are converted only by the field's Scale.
inline constexpr Units kLength{"ft", "m", "L"};
inline constexpr Units kDim{"in", "mm", "L"};
inline constexpr Units kArea{"in²", "mm²", "L²"};
inline constexpr Units kInertia{"in⁴", "mm⁴", "L⁴"};
inline constexpr Units kForce{"lbs", "kN", "F"};
inline constexpr Units kMoment{"in-lbs", "kN-m", "F-L"};
inline constexpr Units kDeflection{"in", "m", "L"};
// Deflection and movement share the USCS label but differ in SI, metres against millimetres.
inline constexpr Units kMovement{"in", "mm", "L"};
inline constexpr Units kLineLoad{"lbs/in", "kN/m", "F/L"};
inline constexpr Units kUnitWeight{"pcf", "kN/m³", "F/L³"};
inline constexpr Units kCohesion{"psf", "kPa", "F/L²"};
inline constexpr Units kStress{"psi", "kPa", "F/L²"};
inline constexpr Units kModulusK{"pci", "kN/m³", "F/L³"};
inline constexpr Units kAngle{"degrees", "degrees", "degrees"};
// Angles are labelled in degrees and slopes in radians. Scale::Degrees converts between the
// written and stored forms.
inline constexpr Units kSlope{"radians", "radians", "radians"};
inline constexpr Units kRotational{"in-lbs/radian", "kN-m/radian", "F-L/radian"};
inline constexpr Units kBendingStiffness{"lbs-in²", "kN-m²", "F-L²"};
inline constexpr Units kPercent{"percent", "percent", "percent"};
inline constexpr Units kBlows{"blows/ft", "blows/ft", "blows/ft"};

}  // namespace drovi::readable
