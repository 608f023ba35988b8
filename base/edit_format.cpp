#include "base/edit_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace drovi::edit {
namespace {

// std::to_chars with a precision rounds the exact binary value to nearest,
// ties to even, as the Fortran runtime does; it allocates nothing and does
// not depend on the locale. The longest fixed form of a finite double needs
// 309 integer digits.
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

// |x| with d decimals into `body` after what it holds; false when the
// digits do not fit.
// A d below 0 means 6, as a missing precision does in C.
bool fixedDigits(Body& body, double x, int d) {
    if (d < 0) d = 6;
    if (d > kMaxDecimals) return false;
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
    Body body;
    // A negative value keeps its sign even when it rounds to zero ("-0.000").
    const bool neg = std::signbit(x);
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
    Significant s;
    if (!significantDigits(x, d + 1, s)) return stars(out, w);
    if (x == 0.0) s.exponent = 0;
    if (std::abs(s.exponent) > 999) return stars(out, w);
    Body body;
    if (std::signbit(x)) body.put('-');
    body.put(s.digits[0]);
    body.put('.');
    body.put(s.digits + 1, s.count - 1);
    exponentField(body, s.exponent);
    return justify(out, body.text, body.size, w);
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
