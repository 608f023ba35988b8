/*
 * Supplies the cemented silt curve's pieces: the clay bearing term pc, the assembly of the Reese
 * curve from ps and pc, and default k and eps50 tables for USCS and SI. General units get 0 from
 * both defaults. The table values are widened from floats, so they match float rounding.
 */
#include "soil/criteria/cemented_silt_curve.h"

#include "model/soil_state.h"

namespace drovi {
namespace {

// Widens a float literal, so a table holds that float's exact value rather than the nearest
// double.
constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kBearingLimit = 9.0;

// The row of a table whose rows start at 0 and at the three thresholds.
int row(double c, const double (&thresholds)[3]) {
    // Counts the thresholds that c reaches: below the first gives row 0, and at or above the last
    // gives row 3.
    int r = 0;
    while (r < 3 && c >= thresholds[r]) ++r;
    return r;
}

}  // namespace

double CementedSiltBearing(double c, double gamma, double zeq, double b, double slopeFactor) {
    // A silt without cohesion gets no bearing term; this also keeps c out of the divisor.
    if (c <= 0.0) return 0.0;
    const double Np = (3.0 + gamma * zeq / c + kMatlockJ * zeq / b) * slopeFactor;
    // If gamma zeq / c = 2 and J zeq / b = 1, then with a slope factor of 1 Np = 6, below the cap,
    // so pc = 6 b c.
    return Np < kBearingLimit ? b * c * Np : kBearingLimit * b * c;
}

ReeseSandCurve MakeCementedSiltCurve(double ps, double pc, double A, double B, double b, double k, double zeq) {
    const double pu = A * ps + pc;
    // pu is reached at yu and pM = (B / A) pu at yM; the Reese curve is built through both.
    return MakeReeseCurve(pu, B / A * pu, b, k, zeq);
}

double DefaultCementedSiltK(double c, double phiDegrees, double gamma, bool cyclic, UnitSystem units) {
    // The friction column is 0 up to 30 degrees, 1 up to 36 degrees and 2 above.
    const int phiColumn = phiDegrees <= 30.0 ? 0 : phiDegrees <= 36.0 ? 1 : 2;
    if (units == UnitSystem::USCS) {
        constexpr double kCohesion[3] = {f(6.94f), f(13.88f), f(27.78f)};
        constexpr double kStatic[4] = {250, 500, 1000, 2000};
        constexpr double kCyclic[4] = {100, 200, 400, 800};
        constexpr double kHeavy[3] = {25, 90, 225};
        constexpr double kLight[3] = {20, 60, 125};
        const int r = row(c, kCohesion);
        // k is the cohesion row's static or cyclic term plus the friction column's term, taken
        // from the heavy or the light table by gamma.
        return (cyclic ? kCyclic[r] : kStatic[r]) + (gamma > f(0.045f) ? kHeavy : kLight)[phiColumn];
    }
    if (units == UnitSystem::SI) {
        constexpr double kCohesion[3] = {f(47.8927f), f(95.7854f), f(191.5708f)};
        constexpr double kStatic[4] = {67861.796875, 135723.59375, 271447.1875, 542894.375};
        constexpr double kCyclic[4] = {27144.7109375, 54289.3984375, 108578.8984375, 217157.703125};
        constexpr double kHeavy[3] = {6786.18017578125, 24430.240234375, 61075.6015625};
        constexpr double kLight[3] = {5428.93994140625, 16286.830078125, 33930.8984375};
        const int r = row(c, kCohesion);
        return (cyclic ? kCyclic[r] : kStatic[r]) + (gamma > f(12.225f) ? kHeavy : kLight)[phiColumn];
    }
    return 0.0;
}

double DefaultCementedSiltE50(double c, UnitSystem units) {
    constexpr double kUscs[4] = {f(3.47222f), f(6.9444f), f(13.8889f), f(27.8889f)};
    constexpr double kSi[4] = {f(23.9401f), f(47.8803f), f(95.7605f), f(191.521f)};
    const double* t = units == UnitSystem::USCS ? kUscs : units == UnitSystem::SI ? kSi : nullptr;
    if (!t) return 0.0;
    if (c < t[0]) return f(0.02f);
    if (c < t[1]) return f(0.01f);
    if (c < t[3]) return f(0.005f);
    return f(0.004f);
}

}  // namespace drovi
