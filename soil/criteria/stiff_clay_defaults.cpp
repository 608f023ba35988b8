/*
 * Maps an undrained strength to a class from 1 to 4, then looks up that class's default eps50 and
 * initial modulus k. StiffClayStrengthClass picks a limit table by unit system and stiff clay
 * family. The two lookups clamp whatever class they receive into 1 to 4, so a caller can pass the
 * class straight through.
 */
#include "soil/criteria/stiff_clay_defaults.h"

namespace drovi {
namespace {

constexpr double f(float v) { return static_cast<double>(v); }

constexpr double kFreeWaterUscs[3] = {f(6.9444447f), f(13.888889f), f(27.777779f)};
constexpr double kFreeWaterSi[3] = {f(47.880260f), f(95.760521f), f(191.52104f)};
constexpr double kNoFreeWaterUscs[3] = {f(6.94f), f(13.88f), f(27.78f)};
constexpr double kNoFreeWaterSi[3] = {f(47.8927f), f(95.7854f), f(191.5708f)};

constexpr double kE50[4] = {f(0.011f), f(0.007f), f(0.005f), f(0.004f)};
constexpr double kStaticUscs[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kCyclicUscs[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kStaticSi[4] = {f(67861.797f), f(135723.59f), f(271447.19f), f(542894.38f)};
constexpr double kCyclicSi[4] = {f(27144.711f), f(54289.398f), f(108578.90f), f(217157.70f)};

// Any class below 1, including the 0 given in general units, reads row 1; any class above 4 reads
// row 4.
int clamp(int strengthClass) { return strengthClass < 1 ? 1 : (strengthClass > 4 ? 4 : strengthClass); }

}  // namespace

int StiffClayStrengthClass(double c, UnitSystem units, StiffClayFamily family) {
    const bool freeWater = family == StiffClayFamily::FreeWater;
    const double* limits = nullptr;
    if (units == UnitSystem::USCS) limits = freeWater ? kFreeWaterUscs : kNoFreeWaterUscs;
    if (units == UnitSystem::SI) limits = freeWater ? kFreeWaterSi : kNoFreeWaterSi;
    // Units other than USCS and SI select no table, giving class 0.
    if (!limits) return 0;
    int k = 1;
    // Counts the limits that c reaches. With limits 6.94, 13.88 and 27.78, c = 10 passes one limit
    // and gives class 2. A c below the first limit, zero or negative, stays at class 1.
    for (int i = 0; i < 3; ++i)
        if (c >= limits[i]) k = i + 2;
    return k;
}

double DefaultStiffClayE50(int strengthClass) { return kE50[clamp(strengthClass) - 1]; }

double DefaultStiffClayK(int strengthClass, UnitSystem units, bool cyclic) {
    const int i = clamp(strengthClass) - 1;
    if (units == UnitSystem::SI) return cyclic ? kCyclicSi[i] : kStaticSi[i];
    // Every unit system other than SI takes the USCS table, general units included.
    return cyclic ? kCyclicUscs[i] : kStaticUscs[i];
}

}  // namespace drovi
