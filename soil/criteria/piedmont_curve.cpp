#include "soil/criteria/piedmont_curve.h"

#include <cmath>

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kSptUscs = 22.0;              // psi per blow per foot
constexpr double kSptSi = 151.68465995788574;  // the same in kPa
constexpr double kMetresPerInch = 0.0254;
// pult / (Ei b yw): 1 - 0.23 ln 37.5 as published, which lies 0.047 % above
// the curve's own value at yw; stored results rely on it.
constexpr double kUltimateFactor = 0.16647996820926636;

}  // namespace

double PiedmontInitialModulus(int fieldTest, double value, UnitSystem units) {
    if (units != UnitSystem::USCS && units != UnitSystem::SI) return 0.0;
    switch (static_cast<PiedmontTest>(fieldTest)) {
        case PiedmontTest::Spt:
            return (units == UnitSystem::USCS ? kSptUscs : kSptSi) * value;
        case PiedmontTest::Cpt:
            return f(0.118f) * value;
        case PiedmontTest::Dmt:
            return f(0.076f) * value;
        case PiedmontTest::Pmt:
            return f(0.235f) * value;
    }
    return 0.0;
}

PiedmontCurve MakePiedmontCurve(double Ei, double b, UnitSystem units) {
    PiedmontCurve k;
    k.Ei = Ei;
    k.b = b;
    k.lambda = units == UnitSystem::SI ? kMetresPerInch : 1.0;
    k.y1 = f(0.001f) * b;
    k.yw = f(0.0375f) * b;
    k.pult = kUltimateFactor * Ei * b * k.yw / k.lambda;
    return k;
}

double PiedmontCurve::p(double y) const {
    if (y < y1) return Ei * b * y / lambda;
    if (y < yw) return Ei * b * y * (1.0 - f(0.23f) * std::log(1000.0 * y / b)) / lambda;
    return pult;
}

}  // namespace drovi
