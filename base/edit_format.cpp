#include "base/edit_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/decimal_rounding.h"

namespace drovi::edit {
namespace {

// Digits come from exact integer rounding where the operands fit (nearly
// every number of a report), else from std::to_chars with a precision. Both
// round the exact binary value to nearest, ties to even, as the Fortran
// runtime does; neither allocates or depends on the locale. The longest
// fixed form of a finite double needs 309 integer digits.
constexpr int kMaxDecimals = 700;
constexpr std::size_t kBodyRoom = 1100;
constexpr int kMaxSignificant = 57;

// The characters of a field before it is justified: sign, digits, point and
// exponent.
struct Body {
    char text[kBodyRoom];
    std::size_t size = 0;
    void put(char c) { text[size++] = c; }
    void put(const char* s, std::size_t n) {
        std::memcpy(text + size, s, n);
        size += n;
    }
};

std::size_t stars(char* out, int w) {
    if (w <= 0) return 0;
    std::memset(out, '*', static_cast<std::size_t>(w));
    return static_cast<std::size_t>(w);
}

// `text` right-justified in w columns, or w asterisks when it is wider.
std::size_t justify(char* out, const char* text, std::size_t n, int w) {
    if (w <= 0) return 0;
    const auto width = static_cast<std::size_t>(w);
    if (n > width) return stars(out, w);
    std::memset(out, ' ', width - n);
    std::memcpy(out + (width - n), text, n);
    return width;
}

// NaN and infinities, shared by F, E and ES.
std::size_t nonFinite(char* out, double x, int w) {
    if (std::isnan(x)) return justify(out, "NaN", 3, w);
    const bool neg = std::signbit(x);
    // The long form needs one more column for the sign of -Infinity.
    if (w >= (neg ? 9 : 8)) return neg ? justify(out, "-Infinity", 9, w) : justify(out, "Infinity", 8, w);
    return neg ? justify(out, "-Inf", 4, w) : justify(out, "Inf", 3, w);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

using rounding_detail::kPowersOfTen;

// Number of decimal digits of q (1 for 0): floor(log10 q) from the bit
// length, corrected by one comparison.
int decimalLength(std::uint64_t q) {
    if (q == 0) return 1;
    const int t = ((64 - std::countl_zero(q | 1)) * 1233) >> 12;
    return t - (q < kPowersOfTen[t] ? 1 : 0) + 1;
}

// All decimal digits of q (one for zero), written leftwards ending at p.
char* allDigits(char* p, std::uint64_t q) {
    while (q >= 100) {
        const auto pair = static_cast<std::size_t>(q % 100) * 2;
        q /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (q >= 10) {
        const auto pair = static_cast<std::size_t>(q) * 2;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    } else {
        *--p = static_cast<char>('0' + q);
    }
    return p;
}

// The decimal digits of q, at least `least` of them (leading zeros), into
// `out`; returns how many.
std::size_t integerDigits(char* out, std::uint64_t q, int least) {
    const int n = std::max(decimalLength(q), least);
    char* p = allDigits(out + n, q);
    while (p > out) *--p = '0';
    return static_cast<std::size_t>(n);
}

// n blanks at out, in a few overlapping stores rather than a call.
void blanks(char* out, std::ptrdiff_t n) {
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (n >= 8) {
        for (std::ptrdiff_t i = 0; i + 8 <= n; i += 8) std::memcpy(out + i, kBlanks, 8);
        std::memcpy(out + n - 8, kBlanks, 8);
    } else if (n >= 4) {
        std::memcpy(out, kBlanks, 4);
        std::memcpy(out + n - 4, kBlanks, 4);
    } else if (n >= 2) {
        std::memcpy(out, kBlanks, 2);
        std::memcpy(out + n - 2, kBlanks, 2);
    } else if (n == 1) {
        *out = ' ';
    }
}

// The last `count` decimal digits of q, written leftwards ending at p; q
// loses them. Returns the new left end.
char* lastDigits(char* p, std::uint64_t& q, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<std::size_t>(q % 100) * 2;
        q /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (count == 1) {
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    return p;
}

// |x| with d decimals into `body` after what it holds; false when the
// digits do not fit. A d below 0 means 6, as a missing precision does in C.
bool fixedDigits(Body& body, double x, int d) {
    if (d < 0) d = 6;
    if (d > kMaxDecimals) return false;
    if (std::uint64_t q = 0; RoundToDecimals(x, d, q)) {
        char digits[24];
        const std::size_t n = integerDigits(digits, q, d + 1);
        const std::size_t whole = n - static_cast<std::size_t>(d);
        body.put(digits, whole);
        body.put('.');
        body.put(digits + whole, static_cast<std::size_t>(d));
        return true;
    }
    char* first = body.text + body.size;
    // Room for the "." that F keeps with no decimals.
    const auto r = std::to_chars(first, body.text + kBodyRoom - 1, std::fabs(x), std::chars_format::fixed, d);
    if (r.ec != std::errc()) return false;
    body.size = static_cast<std::size_t>(r.ptr - body.text);
    if (d == 0) body.put('.');
    return true;
}

// Mantissa digits (without point) of |x| rounded to `sig` significant
// digits, and the decimal exponent of the first; zero gives exponent 0. A
// `sig` below 1 means 7, as a missing precision does in C.
struct Significant {
    char digits[64];
    std::size_t count = 0;
    int exponent = 0;
};

bool significantDigits(double x, int sig, Significant& s) {
    if (sig < 1) sig = 7;
    if (sig > kMaxSignificant) return false;
    if (x == 0.0) {
        std::memset(s.digits, '0', static_cast<std::size_t>(sig));
        s.count = static_cast<std::size_t>(sig);
        s.exponent = 0;
        return true;
    }
    if (std::uint64_t D = 0; RoundToSignificant(x, sig, D, s.exponent)) {
        s.count = integerDigits(s.digits, D, sig);
        return true;
    }
    char buf[80];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, sig - 1);
    if (r.ec != std::errc()) return false;
    // buf is "d.ddddde+xx" (or "de+xx" when sig == 1).
    const char* p = buf;
    s.count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') s.digits[s.count++] = *p;
    ++p;
    const bool negative = *p == '-';
    int e = 0;
    for (++p; p < r.ptr; ++p) e = 10 * e + (*p - '0');
    s.exponent = negative ? -e : e;
    return true;
}

// Exponent field: "E+dd" up to 99, "+ddd" up to 999.
void exponentField(Body& body, int e) {
    const int a = std::abs(e);
    if (a <= 99) body.put('E');
    body.put(e < 0 ? '-' : '+');
    if (a > 99) body.put(static_cast<char>('0' + a / 100));
    body.put(static_cast<char>('0' + a / 10 % 10));
    body.put(static_cast<char>('0' + a % 10));
}

std::string asString(const char* field, std::size_t n) { return std::string(field, n); }

std::size_t putInteger(char* out, long long value, int w) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return justify(out, buf, static_cast<std::size_t>(r.ptr - buf), w);
}

}  // namespace

std::size_t PutI(char* out, long long value, int w) { return putInteger(out, value, w); }

std::size_t PutF(char* out, double x, int w, int d) {
    if (!std::isfinite(x)) return nonFinite(out, x, w);
    // A negative value keeps its sign even when it rounds to zero ("-0.000").
    const bool neg = std::signbit(x);
    if (std::uint64_t q = 0; w > 0 && d >= 0 && RoundToDecimals(x, d, q)) {
        // Digits, point and sign written from the right end of the field.
        const int n = std::max(decimalLength(q), d + 1);
        const int full = (neg ? 1 : 0) + n + 1;
        bool dropZero = false;
        if (full > w) {
            // The optional zero before the point is dropped before giving up.
            if (full - 1 != w || n != d + 1 || q >= kPowersOfTen[d]) return stars(out, w);
            dropZero = true;
        }
        char* p = lastDigits(out + w, q, d);
        *--p = '.';
        if (!dropZero) p = allDigits(p, q);
        if (neg) *--p = '-';
        blanks(out, p - out);
        return static_cast<std::size_t>(w);
    }
    Body body;
    if (neg) body.put('-');
    if (!fixedDigits(body, x, d)) return stars(out, w);
    const std::size_t start = neg ? 1 : 0;
    if (body.size > static_cast<std::size_t>(w)) {
        // The optional zero before the point is dropped before giving up.
        if (body.size - 1 == static_cast<std::size_t>(w) && body.text[start] == '0' && body.text[start + 1] == '.') {
            std::memmove(body.text + start, body.text + start + 1, body.size - start - 1);
            --body.size;
        } else {
            return stars(out, w);
        }
    }
    return justify(out, body.text, body.size, w);
}

std::size_t PutE(char* out, double x, int w, int d) {
    if (!std::isfinite(x)) return nonFinite(out, x, w);
    Significant s;
    if (!significantDigits(x, d, s)) return stars(out, w);
    // 0.d1d2... x 10^(e+1)
    const int e = (x == 0.0) ? 0 : s.exponent + 1;
    if (std::abs(e) > 999) return stars(out, w);
    const bool neg = std::signbit(x);
    Body body;
    if (neg) body.put('-');
    // "0" before the point when it fits: sign, "0.", digits, exponent.
    const std::size_t withZero = (neg ? 1 : 0) + 2 + s.count + (std::abs(e) <= 99 ? 4 : 4);
    if (withZero <= static_cast<std::size_t>(w)) body.put('0');
    body.put('.');
    body.put(s.digits, s.count);
    exponentField(body, e);
    return justify(out, body.text, body.size, w);
}

std::size_t PutES(char* out, double x, int w, int d) {
    if (!std::isfinite(x)) return nonFinite(out, x, w);
    const int sig = d + 1;
    std::uint64_t D = 0;
    int e = 0;
    if (w > 0 && sig >= 1 && sig <= 17 && (x == 0.0 || RoundToSignificant(x, sig, D, e))) {
        // Exponent, digits, point and sign written from the right end of the
        // field; |e| <= 324 for a double.
        const bool neg = std::signbit(x);
        if ((neg ? 1 : 0) + sig + 1 + 4 > w) return stars(out, w);
        char* p = out + w;
        const int a = e < 0 ? -e : e;
        *--p = static_cast<char>('0' + a % 10);
        *--p = static_cast<char>('0' + a / 10 % 10);
        if (a > 99) *--p = static_cast<char>('0' + a / 100);
        *--p = e < 0 ? '-' : '+';
        if (a <= 99) *--p = 'E';
        p = lastDigits(p, D, sig - 1);
        *--p = '.';
        *--p = static_cast<char>('0' + D);
        if (neg) *--p = '-';
        blanks(out, p - out);
        return static_cast<std::size_t>(w);
    }
    Significant s;
    if (!significantDigits(x, sig, s)) return stars(out, w);
    if (x == 0.0) s.exponent = 0;
    if (std::abs(s.exponent) > 999) return stars(out, w);
    char text[80];
    std::size_t len = 0;
    if (std::signbit(x)) text[len++] = '-';
    text[len++] = s.digits[0];
    text[len++] = '.';
    for (std::size_t i = 1; i < s.count; ++i) text[len++] = s.digits[i];
    const int a = std::abs(s.exponent);
    if (a <= 99) text[len++] = 'E';
    text[len++] = s.exponent < 0 ? '-' : '+';
    if (a > 99) text[len++] = static_cast<char>('0' + a / 100);
    text[len++] = static_cast<char>('0' + a / 10 % 10);
    text[len++] = static_cast<char>('0' + a % 10);
    return justify(out, text, len, w);
}

std::string I(long long value, int w) {
    if (w <= 0) return I0(value);
    std::string out(static_cast<std::size_t>(w), ' ');
    putInteger(out.data(), value, w);
    return out;
}

std::string I0(long long value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return asString(buf, static_cast<std::size_t>(r.ptr - buf));
}

std::string F(double x, int w, int d) {
    if (w == 0 && std::isfinite(x)) {  // F0.d: as few columns as needed, without the optional zero
        Body body;
        if (std::signbit(x)) body.put('-');
        const std::size_t start = body.size;
        if (!fixedDigits(body, x, d)) return std::string();
        if (body.size - start > 1 && body.text[start] == '0' && body.text[start + 1] == '.') {
            std::memmove(body.text + start, body.text + start + 1, body.size - start - 1);
            --body.size;
        }
        return asString(body.text, body.size);
    }
    std::string out(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
    PutF(out.data(), x, w, d);
    return out;
}

std::string E(double x, int w, int d) {
    std::string out(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
    PutE(out.data(), x, w, d);
    return out;
}

std::string ES(double x, int w, int d) {
    std::string out(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
    PutES(out.data(), x, w, d);
    return out;
}

std::string A(std::string_view text, int w) {
    if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

std::string Decimal(double x, int d) {
    std::string s = F(x, 40, d);
    return s.substr(s.find_first_not_of(' '));
}

Record& Record::put(std::string_view text) {
    if (pos_ > text_.size()) text_.resize(pos_, ' ');
    text_.replace(pos_, std::min(text.size(), text_.size() - pos_), text);
    pos_ += text.size();
    return *this;
}

Record& Record::tab(int column) {
    pos_ = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    if (pos_ > text_.size()) text_.resize(pos_, ' ');
    return *this;
}

Record& Record::skip(int n) {
    pos_ += n > 0 ? static_cast<std::size_t>(n) : 0;
    if (pos_ > text_.size()) text_.resize(pos_, ' ');
    return *this;
}

}  // namespace drovi::edit
