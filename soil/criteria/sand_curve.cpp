/*
 * Implements the sand p-y formulas set out in the header: the default k by friction angle and unit
 * system, the earth-pressure angles, the wedge and flow resistances with the sloping-ground
 * factors, the piecewise Reese curve with its case, and the API tanh curve with its factor A. The
 * functions hold no state. Callers build SandAngles first, feed them to ReeseSandResistance, then
 * pass ps to MakeReeseSandCurve, whose fields the p and beforeLimit methods read.
 */
#include "soil/criteria/sand_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

// Converts a float literal to double, so each constant keeps its single-precision value.
constexpr double f(float v) { return static_cast<double>(v); }
constexpr double kQuarterPi = 0.7853981633974483;

}  // namespace

// phi is in degrees. Above 40 degrees k is a constant. In SI, gamma at or below 12.225 picks one
// fit and a larger gamma picks the other.
bool defaultSandK(double phi, double gamma, UnitSystem units, double& k) {
    switch (units) {
        case UnitSystem::USCS:
            k = phi <= 40.0 ? f(1.2098290e-7f) * std::pow(phi, f(5.694468f)) : f(160.54745f);
            return true;
        case UnitSystem::SI:
            if (gamma <= f(12.225f))
                k = phi <= 40.0 ? f(3.2840464e-5f) * std::pow(phi, f(5.694468f)) : f(43580.148f);
            else
                k = phi <= 40.0 ? f(4.1417488e-6f) * std::pow(phi, f(6.416118f)) : f(78739.008f);
            return true;
        default:
            k = 0.0;
            return false;
    }
}

// beta = 45 deg + phi/2 in radians, so Kp = tan^2(beta) and Ka = tan^2(45 deg - phi/2) are the
// Rankine coefficients.
SandAngles MakeSandAngles(double phi, double K0) {
    SandAngles s;
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = kQuarterPi + phi / 2.0;
    s.K0 = K0;
    s.Ka = std::pow(std::tan(kQuarterPi - phi / 2.0), 2);
    s.Kp = std::pow(std::tan(s.beta), 2);
    return s;
}

double SandWedgeResistance(const SandAngles& s, double g, double z, double b, double F, double G) {
    const double tp = std::tan(s.phi), tb = std::tan(s.beta), ta = std::tan(s.alpha);
    const double tbp = std::tan(s.beta - s.phi);
    return g * z *
           (G * s.K0 * z * tp * std::sin(s.beta) / (std::cos(s.alpha) * tbp) + (tb / tbp) * (b + z * tb * ta / F) / F +
            G * s.K0 * z * tb * (tp * std::sin(s.beta) - ta) - s.Ka * b);
}

double SandFlowResistance(const SandAngles& s, double g, double z, double b) {
    const double tb = std::tan(s.beta);
    return b * g * z * (s.Ka * (std::pow(tb, 8) - 1.0) + s.K0 * std::tan(s.phi) * std::pow(tb, 4));
}

SandResistance ReeseSandResistance(const SandAngles& flat, double slopedKa, double theta, double y, double gamma,
                                   double zeq, double z, double b) {
    constexpr double kTiny = 1e-14;  // deflections and angles below count as negative
    const double t = std::fabs(theta);
    SandAngles a = flat;
    // The sloping-ground Ka replaces the flat one only for the wedge, and only on a slope above
    // 1e-10 radians; the flow always uses the flat angles.
    if (t > 1e-10) a.Ka = slopedKa;
    SandResistance r;
    r.pst = SandWedgeResistance(a, gamma, zeq, b);
    double F = 1.0;
    if (t > 1e-15) {
        const bool yUp = y > kTiny;
        const bool thetaUp = theta > kTiny;
        const double tt = std::tan(t) * std::tan(a.beta);
        // y and theta of one sign (both positive, or both not) mean the pile moves with the slope.
        // For example, tan|theta| tan(beta) = 0.3 gives F = 1.3 with the slope and 0.7 against it.
        F = yUp == thetaUp ? 1.0 + tt : 1.0 - tt;
        if (F > 1e-20) {
            const double u = tt / F;
            const double G = (4.0 * u - 3.0) * u * u + 1.0;
            r.pst = SandWedgeResistance(a, gamma, zeq, b, F, G);
        }
    }
    r.psd = SandFlowResistance(flat, gamma, z, b);
    // When F is at most 1e-10 the wedge is dropped, so ps = psd.
    if (F <= 1e-10 && t > 1e-10) r.pst = r.psd;
    r.ps = std::min(r.psd, r.pst);
    return r;
}

ReeseSandCurve MakeReeseSandCurve(double ps, double A, double B, double b, double k, double zeq) {
    return MakeReeseCurve(A * ps, B * ps, b, k, zeq);
}

ReeseSandCurve MakeReeseCurve(double pu, double pM, double b, double k, double zeq) {
    ReeseSandCurve c;
    c.pu = pu;
    c.pM = pM;
    c.yu = 3.0 * b / 80.0;
    c.yM = b / 60.0;
    c.kx = k * zeq;
    c.m = (c.pu - c.pM) / (c.yu - c.yM);
    // At zeq zero kx is zero, so n, C, yk and pk stay zero and nothing is divided by zero.
    if (zeq == 0.0) {
        c.n = c.C = c.yk = c.pk = 0.0;
    } else {
        c.n = c.pM / (c.m * c.yM);
        c.C = c.pM / std::pow(c.yM, 1.0 / c.n);
        // yk is where the parabola meets the line: C y^(1/n) = kx y gives y = (C/kx)^(n/(n-1)).
        c.yk = std::pow(c.C / c.kx, c.n / (c.n - 1.0));
        c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
        // Above the ground (zeq negative), yk is moved to 2b, which lies beyond yu for a positive
        // b.
        if (zeq < 0.0) c.yk = 2.0 * b;
    }
    // A yk exactly equal to yM or yu matches no branch and leaves case 0.
    if (c.yu <= c.yM)
        c.curveCase = 0;
    else if (c.yk < c.yM)
        c.curveCase = 1;
    else if (c.yM < c.yk && c.yk < c.yu)
        c.curveCase = 2;
    else if (c.yk > c.yu)
        c.curveCase = 3;
    return c;
}

double ReeseSandCurve::beforeLimit(double y) const {
    // The straight line kx y holds only below both yk and yM.
    if (y <= yk && y < yM) return kx * y;
    if (y <= yM) return n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
    if (y <= yu) return pM + m * (y - yM);
    return pu;
}

double ReeseSandCurve::p(double y) const { return std::min(beforeLimit(y), kx * y); }

double ApiSandCurve::p(double y) const {
    // No resistance at or near zero equivalent depth, which also avoids a zero pu in the divisor.
    if (zeq < 1e-10) return 0.0;
    return A * pu * std::tanh(k * zeq * y / (A * pu));
}

double ApiSandFactorA(bool cyclic, double zeq, double b) {
    if (cyclic) return f(0.9f);
    // For example, zeq/b = 1 gives 2.2; from zeq/b = 2.625 on the result is 0.9.
    return std::max(f(0.9f), 3.0 - f(0.8f) * zeq / b);
}

}  // namespace drovi
