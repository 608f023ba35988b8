/*
 * Evaluates the massive rock curve. Hoek-Brown constants fixed at GSI 42 and mi 6 give, at the
 * vertical effective stress, an instantaneous friction angle and cohesion. wedge and flow turn
 * these into two ultimate resistances whose minimum is pu, and Ki comes from Em, the width and EI.
 * p is a hyperbola built from Ki and pu, so MakeMassiveRockCurve alone fixes the whole curve.
 */
#include "soil/criteria/massive_rock_curve.h"

#include <algorithm>
#include <cmath>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
// "1 - sin 45" of the criterion, with 45 in degrees: 1 - sqrt(2)/2.
constexpr double kK0 = 1.0 - 0.7071067811865476;
constexpr double kStiffnessExponent = 0.284;

// The Hoek-Brown constants of GSI = 42 and mi = 6.
struct HoekBrown {
    double mb = kMassiveRockMi * std::exp(-2.0714285714285716);  // (GSI - 100)/28
    double s = std::exp(-6.444444444444445);                     // (GSI - 100)/9
    double a = 0.5 + (std::exp(-2.8) - 0.0012726338) / 6.0;      // e^(-GSI/15), e^(-20/3)
};

double wedge(double b, double H, double gamma, double phi, double c) {
    const double beta = kPi / 4.0 + phi / 2.0, alpha = phi / 2.0;
    const double tb = std::tan(beta), ta = std::tan(alpha);
    const double cb = std::cos(beta), sb = std::sin(beta), ca = std::cos(alpha), sa = std::sin(alpha);
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    // Derivatives with H of the weight, the base and side areas and the
    // normal and shear forces on one side.
    const double dW = gamma * H * tb * (b + H * tb * ta);
    const double dAb = (b + 2.0 * H * tb * ta) / cb;
    const double dAs = H * tb / ca;
    const double dNs = kK0 * gamma * H * H * tb / (2.0 * ca);
    const double dTs = dNs * std::tan(phi) + c * dAs;
    const double dQ = c * dAb + 2.0 * dTs;
    // Clipped at 0, so where cohesion outweighs the active pressure this term adds nothing.
    const double active = b * std::max(0.0, Ka * gamma * H - 2.0 * c * std::sqrt(Ka));
    // Returns dF/dH of the header's formula, a force per length. tan(beta - phi) equals tan(45 deg
    // - phi/2), which is positive for phi below 90 degrees.
    return (dW + dQ * cb) / std::tan(beta - phi) + dQ * sb - 2.0 * dNs * sa - active;
}

double flow(double b, double H, double gamma, double phi, double c) {
    const double tb = std::tan(kPi / 4.0 + phi / 2.0);
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double tb4 = std::pow(tb, 4);
    // cot phi is finite because a slope above 1 gives phi above 0; tb4 * tb4 is tan^8 beta.
    return b * (Ka * (gamma * H + c / std::tan(phi)) * (tb4 * tb4 - 1.0) + (kK0 * gamma * H * std::tan(phi) + c) * tb4);
}

}  // namespace

// Example: Ki = 100 and pu = 50 give p(0.5) = 0.5/(0.01 + 0.01) = 25, half of pu.
double MassiveRockCurve::p(double y) const { return y / (1.0 / Ki + y / pu); }

MassiveRockCurve MakeMassiveRockCurve(const MassiveRockInput& in) {
    MassiveRockCurve k;
    const HoekBrown hb;
    k.sigmaV = in.gamma * in.z;
    // s is above 0, so u stays positive for the fractional power whenever sigmaV >= 0.
    const double u = hb.mb * k.sigmaV / in.qu + hb.s;
    const double sigma1 = k.sigmaV + in.qu * std::pow(u, hb.a);
    // slope is ds1/ds3 at sigmaV. With u > 0 it exceeds 1, so phi lies strictly between 0 and 90
    // degrees and c is defined.
    const double slope = 1.0 + hb.a * hb.mb * std::pow(u, hb.a - 1.0);
    k.phi = std::asin((slope - 1.0) / (slope + 1.0));
    k.c = (sigma1 - slope * k.sigmaV) / (2.0 * std::sqrt(slope));
    k.puWedge = wedge(in.b, in.z, in.gamma, k.phi, k.c);
    k.puFlow = flow(in.b, in.z, in.gamma, k.phi, k.c);
    // The smaller mechanism governs; both values stay in the curve for the report.
    k.pu = std::min(k.puWedge, k.puFlow);
    k.Ki = in.Em * (in.b / in.foot) * std::exp(-0.8) *  // e^(-2 nu)
           std::pow(in.EI / (in.Em * std::pow(in.b, 4)), kStiffnessExponent);
    return k;
}

}  // namespace drovi
