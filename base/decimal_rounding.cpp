#include "base/decimal_rounding.h"

#include <bit>
#include <cmath>

namespace drovi::edit {
#if defined(__SIZEOF_INT128__)

namespace {

// |x| = m 2^e with m an integer below 2^53.
struct Binary {
    std::uint64_t m = 0;
    int e = 0;
};

Binary split(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return {fraction, -1074};  // subnormal
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

}  // namespace

// The integer route: exact wherever its operands fit 128 bits.
namespace {

using u128 = unsigned __int128;

constexpr int kMaxPower = 38;  // 10^38 < 2^128

constexpr u128 powerOfTen(int k) {
    u128 p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

struct Powers {
    u128 value[kMaxPower + 1];
    int bits[kMaxPower + 1];  // bit length of 10^k
};

constexpr Powers makePowers() {
    Powers t{};
    for (int k = 0; k <= kMaxPower; ++k) {
        t.value[k] = powerOfTen(k);
        int b = 0;
        for (u128 v = t.value[k]; v != 0; v >>= 1) ++b;
        t.bits[k] = b;
    }
    return t;
}

constexpr Powers kPowers = makePowers();

int bitLength(u128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// n / 2^s rounded to nearest, ties to even (1 <= s).
u128 shiftRounded(u128 n, int s) {
    if (s >= 128) return 0;  // n < 2^128 <= 2 * 2^(s-1): below one half
    const u128 q = n >> s;
    const u128 r = n - (q << s);
    const u128 half = u128{1} << (s - 1);
    return (r > half || (r == half && (q & 1) != 0)) ? q + 1 : q;
}

// n / d rounded to nearest, ties to even.
u128 divideRounded(u128 n, u128 d) {
    const u128 q = n / d;
    const u128 r = n - q * d;
    // r > d / 2 without overflow: d - r < r.
    return (d - r < r || (d - r == r && (q & 1) != 0)) ? q + 1 : q;
}

// m p / 2^s rounded to nearest, ties to even, for m < 2^53, p < 2^64 and
// 1 <= s: the common case of a report's numbers, in one product.
u128 productShiftedRounded(std::uint64_t m, std::uint64_t p, int s) {
    const u128 n = static_cast<u128>(m) * p;
    if (s >= 118) return 0;  // n < 2^117 <= 2^(s-1): below one half
    const u128 twice = n >> (s - 1);
    const u128 q = twice >> 1;
    if ((twice & 1) == 0) return q;  // below one half
    const bool above = s >= 2 && (n & ((u128{1} << (s - 1)) - 1)) != 0;
    return (above || (q & 1) != 0) ? q + 1 : q;
}

// |x| 10^k rounded, or false when it does not fit.
bool scaledRounded(const Binary& b, int k, u128& out) {
    if (k >= 0 && k <= 19 && b.e < 0) {
        out = productShiftedRounded(b.m, static_cast<std::uint64_t>(kPowers.value[k]), -b.e);
        return true;
    }
    if (k > kMaxPower || -k > kMaxPower) return false;
    if (k >= 0) {
        // m 10^k 2^e
        if (53 + kPowers.bits[k] > 128) return false;
        const u128 n = static_cast<u128>(b.m) * kPowers.value[k];
        if (b.e >= 0) {
            if (bitLength(n) + b.e > 127) return false;
            out = n << b.e;
        } else {
            out = shiftRounded(n, -b.e);
        }
        return true;
    }
    // m 2^e / 10^j
    const int j = -k;
    if (b.e >= 0) {
        if (53 + b.e > 127) return false;
        out = divideRounded(static_cast<u128>(b.m) << b.e, kPowers.value[j]);
        return true;
    }
    if (kPowers.bits[j] - b.e > 127) return false;
    out = divideRounded(b.m, kPowers.value[j] << -b.e);
    return true;
}

}  // namespace

#endif

bool ScaledExactly(double x, int k, std::uint64_t& out, bool& tooLarge) {
    tooLarge = false;
#if defined(__SIZEOF_INT128__)
    u128 n = 0;
    if (!scaledRounded(split(x), k, n)) return false;
    if ((n >> 64) != 0) {
        tooLarge = true;
        return false;
    }
    out = static_cast<std::uint64_t>(n);
    return true;
#else
    (void)x;
    (void)k;
    (void)out;
    return false;
#endif
}

}  // namespace drovi::edit
