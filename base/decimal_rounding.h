// Exact decimal rounding of a double by integer arithmetic, the fast route
// of the edit descriptors. A double is m 2^e with an integer m < 2^53, so
// |x| 10^k is a ratio of integers: it is rounded to the nearest integer,
// ties to even, exactly as printf and the Fortran runtime round the exact
// binary value. Each function returns false where its operands would not
// fit 128 bits (very large or very small values, many digits); the caller
// then takes the general route.
#pragma once

#include <cstdint>

namespace drovi::edit {

// q = |x| 10^d rounded, for 0 <= d <= 19.
bool RoundToDecimals(double x, int d, std::uint64_t& q);

// |x| != 0 rounded to `sig` significant digits, 1 <= sig <= 17: D with
// 10^(sig-1) <= D < 10^sig and the decimal exponent E of its first digit,
// |x| ~ D 10^(E - sig + 1).
bool RoundToSignificant(double x, int sig, std::uint64_t& D, int& E);

}  // namespace drovi::edit
