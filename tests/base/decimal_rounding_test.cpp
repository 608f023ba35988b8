// The integer route of the edit descriptors against the general route,
// std::to_chars with a precision (exact, ties to even, as the Fortran
// runtime): every digit and exponent must agree wherever the integer route
// answers, on values built to sit on and next to the rounding ties.
#include "base/decimal_rounding.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace drovi::edit {
namespace {

std::vector<double> valuesNearTies() {
    std::mt19937_64 g(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-22, 22);
    std::vector<double> v = {0.5,
                             1.5,
                             2.5,
                             0.125,
                             0.375,
                             9.5,
                             99.5,
                             999.5,
                             9999.5,
                             0.05,
                             0.15,
                             2.675,
                             1.005,
                             9.9999999e-5,
                             0.99999995,
                             1e22,
                             1e-22,
                             4.9e-324,
                             1.7976931348623157e308};
    for (int i = 0; i < 6000; ++i) {
        const double decimal = std::round(mantissa(g) * 1e6) * std::pow(10.0, exponent(g));
        v.push_back(decimal);  // a short decimal: its digits end in a tie at some precision
        v.push_back(std::nextafter(decimal, 0.0));
        v.push_back(std::nextafter(decimal, 1e300));
        v.push_back(std::ldexp(static_cast<double>(g() % 1000000), -static_cast<int>(g() % 60)));  // exact ties
        std::uint64_t bits = g() & 0x7FEFFFFFFFFFFFFFULL;  // any finite positive double
        double any = 0.0;
        std::memcpy(&any, &bits, sizeof any);
        v.push_back(any);
    }
    return v;
}

TEST(DecimalRounding, AgreesWithTheGeneralRouteOnEveryDigit) {
    long answered = 0;
    for (double x : valuesNearTies()) {
        for (int d = 0; d <= 19; ++d) {
            std::uint64_t q = 0;
            if (!RoundToDecimals(x, d, q)) continue;
            ++answered;
            char buf[400];
            const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
            std::string digits;
            for (const char* p = buf; p < r.ptr; ++p)
                if (*p != '.') digits += *p;
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
            ASSERT_EQ(std::to_string(q), digits) << x << " with " << d << " decimals";
        }
        for (int sig = 1; sig <= 17 && x != 0.0; ++sig) {
            std::uint64_t D = 0;
            int E = 0;
            if (!RoundToSignificant(x, sig, D, E)) continue;
            ++answered;
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, sig - 1);
            std::string digits;
            const char* p = buf;
            for (; *p != 'e'; ++p)
                if (*p != '.') digits += *p;
            ASSERT_EQ(std::to_string(D), digits) << x << " to " << sig << " digits";
            ASSERT_EQ(E, std::atoi(std::string(p + 1, static_cast<const char*>(r.ptr)).c_str()))
                << x << " to " << sig << " digits";
        }
    }
    // The integer route serves the numbers of a report, not only the easy ones.
    EXPECT_GT(answered, 300000);
}

TEST(DecimalRounding, DeclinesWhatDoesNotFit) {
    std::uint64_t q = 0;
    int E = 0;
    EXPECT_FALSE(RoundToDecimals(1e300, 2, q));
    EXPECT_FALSE(RoundToDecimals(1.0, 20, q));
    EXPECT_FALSE(RoundToDecimals(NAN, 2, q));
    EXPECT_FALSE(RoundToSignificant(0.0, 8, q, E));
    EXPECT_FALSE(RoundToSignificant(1.0, 18, q, E));
    EXPECT_FALSE(RoundToSignificant(INFINITY, 8, q, E));
}

}  // namespace
}  // namespace drovi::edit
