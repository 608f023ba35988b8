// Exact decimal rounding of a double, the fast route of the edit
// descriptors: |x| 10^k rounded to the nearest integer, ties to even, exactly
// as printf and the Fortran runtime round the exact binary value.
//
// Two routes. The double route multiplies by 10^k in doubles (10^k itself
// exact for 0 <= k <= 22, the nearest double otherwise): the product is
// within 2^-51 of the exact value relative, so where it lies farther than
// that from a tie (n + 1/2) it rounds to the same integer as the exact value.
// Near a tie, and for k outside -22..22, the integer route decides: a double
// is m 2^e with an integer m < 2^53, so |x| 10^k is a ratio of integers,
// rounded exactly in 128 bits. Each function returns false where neither
// route applies (very large or very small values, many digits); the caller
// then takes the general route.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace drovi::edit {

// The integer route: |x| 10^k rounded, or false when the operands do not fit
// 128 bits; `tooLarge` when the result does not fit 64 bits.
bool ScaledExactly(double x, int k, std::uint64_t& out, bool& tooLarge);

namespace rounding_detail {

inline constexpr int kExactPowerLow = -22;
inline constexpr double kExactPowers[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22};
inline constexpr int kExactPowerHigh = 22;

inline constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL,
                                                 10000000000000000000ULL};

// Powers of ten as doubles raised by a margin beyond their rounding: |x| at
// or above one is certainly at or above the power itself, so the guess of the
// decimal exponent they give is never too high.
inline constexpr int kGuessLow = -45;
inline constexpr int kGuessHigh = 60;

struct GuessPowers {
    double value[kGuessHigh - kGuessLow + 1];
};

constexpr GuessPowers makeGuessPowers() {
    constexpr double kMargin = 1.0 + 1e-14;
    GuessPowers t{};
    double p = 1.0;
    for (int k = 0; k <= kGuessHigh; ++k, p *= 10.0) t.value[k - kGuessLow] = p * kMargin;
    p = 10.0;
    for (int k = -1; k >= kGuessLow; --k, p *= 10.0) t.value[k - kGuessLow] = kMargin / p;
    return t;
}

inline constexpr GuessPowers kGuessPowers = makeGuessPowers();

// The double route for |x| = ax: false when the product lies too near a tie.
inline bool productRounded(double ax, int k, std::uint64_t& out) {
    if (k < kExactPowerLow || k > kExactPowerHigh) return false;
    const double y = ax * kExactPowers[k - kExactPowerLow];
    if (!(y < 0x1p52)) return false;
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(y));
    const double fromTie = (y - static_cast<double>(static_cast<std::int64_t>(whole))) - 0.5;  // exact
    if (std::fabs(fromTie) <= y * 0x1p-50) return false;
    out = fromTie > 0.0 ? whole + 1 : whole;
    return true;
}

inline bool scaled(double x, double ax, int k, std::uint64_t& out, bool& tooLarge) {
    tooLarge = false;
    return productRounded(ax, k, out) || ScaledExactly(x, k, out, tooLarge);
}

}  // namespace rounding_detail

// q = |x| 10^d rounded, for 0 <= d <= 19.
inline bool RoundToDecimals(double x, int d, std::uint64_t& q) {
    const double ax = std::fabs(x);
    if (d < 0 || d > 19 || !(ax <= 0x1.fffffffffffffp1023)) return false;
    bool tooLarge = false;
    return rounding_detail::scaled(x, ax, d, q, tooLarge);
}

// |x| != 0 rounded to `sig` significant digits, 1 <= sig <= 17: D with
// 10^(sig-1) <= D < 10^sig and the decimal exponent E of its first digit,
// |x| ~ D 10^(E - sig + 1).
inline bool RoundToSignificant(double x, int sig, std::uint64_t& D, int& E) {
    using namespace rounding_detail;
    const double ax = std::fabs(x);
    if (sig < 1 || sig > 17 || !(ax > 0.0 && ax <= 0x1.fffffffffffffp1023)) return false;
    // floor(log10 |x|) is e10 or e10 + 1 for e10 = floor(floor(log2 |x|) log10 2);
    // the powers of ten as doubles tell which, nearly always.
    const auto bits = std::bit_cast<std::uint64_t>(ax);
    const int biased = static_cast<int>(bits >> 52);
    const int log2x = biased != 0 ? biased - 1023 : -1011 - std::countl_zero(bits);  // subnormal: from its top bit
    int e10 = (log2x * 78913) >> 18;
    if (e10 + 1 >= kGuessLow && e10 + 1 <= kGuessHigh && ax >= kGuessPowers.value[e10 + 1 - kGuessLow]) ++e10;
    const std::uint64_t lowest = kPowersOfTen[sig - 1];
    const std::uint64_t limit = kPowersOfTen[sig];
    for (int attempt = 0; attempt < 2; ++attempt, ++e10) {
        std::uint64_t n = 0;
        bool tooLarge = false;
        if (!scaled(x, ax, sig - 1 - e10, n, tooLarge)) {
            if (tooLarge) continue;  // the first digit is one place higher
            return false;
        }
        if (n > limit) continue;  // the first digit is one place higher
        if (n < lowest) return false;
        // n == limit: the rounding carried into a new digit (9.99 to 10.0),
        // or the first digit is one place higher and rounds to 1.00: the
        // same field either way.
        D = n == limit ? lowest : n;
        E = n == limit ? e10 + 1 : e10;
        return true;
    }
    return false;
}

}  // namespace drovi::edit
