#include "cli/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace drovi::host {
namespace {

// Below this magnitude a result is taken as zero in every unit system: the
// engine's solution is not that exact, so such digits are noise.
constexpr double kNegligible = 1e-10;

// Decimal exponent of |x| once rounded to `digits` significant digits
// (9.9996 to four digits is 10.00, exponent 1).
int roundedExponent(double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(x));
    const char* e = std::strchr(buf, 'e');
    return e ? std::atoi(e + 1) : 0;
}

std::string nonFinite(double v) { return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity"; }

// "-0.000" and "-0" read as a sign the value does not have.
std::string dropNegativeZero(std::string s) {
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

std::vector<std::string> FormatColumn(const std::vector<double>& values, int digits) {
    digits = std::clamp(digits, 1, 15);
    double largest = 0.0;
    for (double v : values)
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    std::vector<std::string> out;
    out.reserve(values.size());
    if (largest < kNegligible) {
        for (double v : values) out.push_back(std::isfinite(v) ? "0" : nonFinite(v));
        return out;
    }
    const int e = roundedExponent(largest, digits);
    const bool scientific = e >= 9 || e < -5;
    const int decimals = digits - 1 - e;
    // Half a unit of the last digit shown for the largest value.
    const double resolution = 0.5 * std::pow(10.0, e - digits + 1);
    char buf[64];
    for (double v : values) {
        if (!std::isfinite(v)) {
            out.push_back(nonFinite(v));
        } else if (scientific) {
            if (std::fabs(v) < resolution)
                out.push_back("0");
            else {
                std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
                out.push_back(buf);
            }
        } else if (decimals >= 0) {
            std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
            out.push_back(dropNegativeZero(buf));
        } else {
            const double step = std::pow(10.0, -decimals);
            std::snprintf(buf, sizeof buf, "%.0f", std::round(v / step) * step);
            out.push_back(dropNegativeZero(buf));
        }
    }
    return out;
}

std::string FormatValue(double value, int digits) {
    digits = std::clamp(digits, 1, 15);
    if (std::isfinite(value) && std::fabs(value) >= kNegligible) {
        const int e = roundedExponent(value, digits);
        if (e >= 6 || e < -3) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
            return buf;
        }
    }
    return FormatColumn({value}, digits).front();
}

}  // namespace drovi::host
