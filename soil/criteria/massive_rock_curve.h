// Massive rock p-y curve after Liang, Yang and Nusairat (2009): a
// hyperbola whose initial slope comes from the rock mass modulus and the
// pile's bending stiffness and whose asymptote is the smaller of a passive
// wedge near the surface and a flow around the pile deeper, both with the
// strength of the rock mass from the Hoek-Brown criterion.
//
//   p = y / (1/Ki + y/pu)
//   Ki = Em (b/Dref) e^(-2 nu) (EI / (Em b^4))^0.284,  Dref = 1 ft, nu = 0.4
//   Hoek-Brown (GSI = 42, mi = 6): mb = mi e^((GSI-100)/28), s = e^((GSI-100)/9),
//     a = 1/2 + (e^(-GSI/15) - e^(-20/3))/6;  s1 = s3 + qu (mb s3/qu + s)^a
//   at s3 = sigma'v = gamma' z the tangent of the envelope gives the
//   instantaneous friction angle and cohesion of the rock mass:
//     k = ds1/ds3 = 1 + a mb (mb s3/qu + s)^(a-1),
//     sin phi = (k - 1)/(k + 1),  c = (s1 - k s3) / (2 sqrt k)
//   wedge (Reese's geometry: base at beta = 45 + phi/2 from the vertical,
//   sides fanned at alpha = phi/2, at-rest K0 = 1 - sin 45 deg on the sides,
//   c and phi on the base and the sides), the derivative with depth H = z of
//     F = [W + Q cos beta] / tan(beta - phi) + Q sin beta - 2 Ns sin alpha,
//     Q = c Ab + 2 Ts,  Ts = Ns tan phi + c As,
//     W = gamma' (b H^2 tan beta / 2 + H^3 tan^2 beta tan alpha / 3),
//     Ab = H (b + H tan beta tan alpha) / cos beta,  As = H^2 tan beta / (2 cos alpha),
//     Ns = K0 gamma' H^3 tan beta / (6 cos alpha),
//   less the active pressure b max(0, Ka gamma' H - 2 c sqrt Ka), Ka = tan^2(45 - phi/2);
//   with phi = 0 it is Reese's clay wedge 2 c b + gamma' b H + 2.83 c H.
//   flow around (Reese's blocks, the c-phi material by corresponding states):
//     b [Ka (gamma' H + c cot phi)(tan^8 beta - 1) + (K0 gamma' H tan phi + c) tan^4 beta]
//   pu = min(wedge, flow).
// A depth z of 0 is taken as 0.0001 in (0.00000254 m): the envelope's
// tangent needs a stress above 0.
// Units: any consistent set (L, F; qu, Em in F/L^2; gamma' in F/L^3; EI in
// F L^2); `foot` is 1 ft in the length unit.
// Invariants: p(0) = 0, p rises monotonically towards pu, p(pu/Ki) = pu/2.
#pragma once

namespace drovi {

// The fixed rock mass parameters of the criterion.
inline constexpr double kMassiveRockMi = 6.0;
inline constexpr double kMassiveRockGsi = 42.0;
inline constexpr double kMassiveRockPoisson = static_cast<double>(0.4f);

struct MassiveRockInput {
    double b = 0.0;
    double qu = 0.0;     // uniaxial compressive strength of the intact rock
    double gamma = 0.0;  // average effective unit weight above the depth
    double Em = 0.0;     // rock mass modulus
    double EI = 0.0;     // the pile's bending stiffness
    double z = 0.0;      // depth below the ground surface (0 replaced, see above)
    double foot = 12.0;  // 1 ft in the length unit
};

struct MassiveRockCurve {
    double sigmaV = 0.0;  // vertical effective stress
    double phi = 0.0;     // instantaneous friction angle, radians
    double c = 0.0;       // instantaneous cohesion
    double puWedge = 0.0, puFlow = 0.0, pu = 0.0;
    double Ki = 0.0;  // initial slope, F/L^2

    // Resistance at a deflection y >= 0.
    double p(double y) const;
};

MassiveRockCurve MakeMassiveRockCurve(const MassiveRockInput& in);

}  // namespace drovi
