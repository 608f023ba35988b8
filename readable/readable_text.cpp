/*
 * Text helpers for the readable format. They parse numbers strictly, with no quotes, separators,
 * hex or words. They format numbers so that YAML reads them back as numbers. They pick a written
 * value that converts back exactly to the stored model value. They suggest the nearest known name
 * for a misspelt one.
 */
#include "readable/readable_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drovi::readable {

// Accepts an optional sign, digits and, for non-integers, a fraction and an exponent. "3,5",
// "0x10" and "nan" fail the scan, and "1e3" fails when an integer is required.
bool ParseNumber(const std::string& text, bool integer, double& value) {
    std::size_t k = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t start = k;
        while (k < n && text[k] >= '0' && text[k] <= '9') ++k;
        return k - start;
    };
    if (k < n && (text[k] == '-' || text[k] == '+')) ++k;
    std::size_t count = digits();
    if (!integer) {
        if (k < n && text[k] == '.') {
            ++k;
            count += digits();
        }
        if (count > 0 && k < n && (text[k] == 'e' || text[k] == 'E')) {
            ++k;
            if (k < n && (text[k] == '-' || text[k] == '+')) ++k;
            if (digits() == 0) return false;
        }
    }
    if (count == 0 || k != n) return false;
    // from_chars does not take a leading '+', so it is skipped.
    const char* begin = text.c_str() + (text[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, text.c_str() + n, value);
    if (ec != std::errc() || end != text.c_str() + n || !std::isfinite(value)) return false;
    // Whole numbers must fit an int's magnitude (2147483647).
    return !integer || std::fabs(value) <= 2147483647.0;
}

std::string FormatNumber(double value) {
    if (value == 0.0) return "0";  // also -0
    // Plain decimals as engineers write them (29000000, 0.00001), the
    // exponent form only for the very large and the very small.
    char buf[400];
    const double size = std::fabs(value);
    // to_chars without a precision gives the shortest text that reads back. Fixed notation is used
    // from 1e-5 up to but not including 1e16.
    const auto format = size >= 1e-5 && size < 1e16 ? std::chars_format::fixed : std::chars_format::general;
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format);
    std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0");
    // "1.0e-20", not "1e-20", which YAML 1.1 readers take for text.
    const auto e = s.find('e');
    // For example, "1e-20" becomes "1.0e-20".
    if (e != std::string::npos && s.find('.') == std::string::npos) s.insert(e, ".0");
    return s;
}

// Tries 1 to 17 significant digits of the converted guess. If none reads back to stored through
// ToModel, it tries up to 64 neighbouring doubles on each side, and otherwise returns the guess.
double WrittenValue(double stored, Scale scale, UnitSystem system) {
    if (scale == Scale::None) return stored;
    const double guess = FromModel(stored, scale, system);
    // Fewest significant digits that read back; then the neighbours of the
    // guess, one of which reads back where no short text does.
    for (int digits = 1; digits <= 17; ++digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", digits, guess);
        const double v = std::strtod(buf, nullptr);
        if (ToModel(v, scale, system) == stored) return v;
    }
    double lo = guess, hi = guess;
    for (int step = 0; step < 64; ++step) {
        lo = std::nextafter(lo, -HUGE_VAL);
        hi = std::nextafter(hi, HUGE_VAL);
        if (ToModel(lo, scale, system) == stored) return lo;
        if (ToModel(hi, scale, system) == stored) return hi;
    }
    return guess;
}

std::string NearestName(const std::string& name, const std::vector<std::string>& names) {
    std::string best;
    std::size_t bestDistance = std::string::npos;
    for (const std::string& candidate : names) {
        // Levenshtein distance, case-insensitive.
        std::vector<std::size_t> row(candidate.size() + 1);
        for (std::size_t j = 0; j <= candidate.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= name.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= candidate.size(); ++j) {
                const std::size_t above = row[j];
                const bool same = std::tolower(static_cast<unsigned char>(name[i - 1])) ==
                                  std::tolower(static_cast<unsigned char>(candidate[j - 1]));
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
                diagonal = above;
            }
        }
        if (row.back() < bestDistance) {
            bestDistance = row.back();
            best = candidate;
        }
    }
    // Names of up to 3 characters allow one edit; longer names allow max(2, length/3), so a
    // 14-character name allows 4. On a tie the earlier candidate is kept, and an empty list yields
    // "".
    const std::size_t allowed = name.size() <= 3 ? 1 : std::max<std::size_t>(2, name.size() / 3);
    return bestDistance <= allowed ? best : "";
}

}  // namespace drovi::readable
