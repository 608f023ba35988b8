/*
 * Renders line charts as inline SVG inside an HTML figure. RenderChart gathers finite data and
 * mark values into x and y ranges, widens ranges that collapse to a point, and picks round tick
 * steps with NiceTicks. TickLabels labels the ticks with a shared power of ten. It then draws the
 * frame, grid, axis titles, dashed marks and each series as polylines or point markers. All user
 * text goes through HtmlEscape, and "^n" in units becomes superscript digits. A style index picks
 * each series' colour and dash from fixed tables.
 */
#include "cli/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace drovi::host {
namespace {

// Colours that stay apart for colour-blind readers, and dash patterns that
// keep the curves apart on a grey-scale print.
constexpr const char* kColours[] = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                    "#E69F00", "#56B4E9", "#000000", "#8C564B"};
// Indexed by (i / 2) % 4: series 0 and 1 are solid, 2 and 3 use the first dash, and so on. With
// eight colours the look repeats every eight series.
constexpr const char* kDashes[] = {"", "7 3", "2 2", "9 3 2 3"};
// Must equal the number of entries in kColours.
constexpr int kPalette = 8;

// Room for the y tick labels and the rotated y title left of the plot.
constexpr int kMarginLeft = 66;
constexpr int kMarginRight = 18;
// Lies on whichever side the x axis sits; kMarginFar is the opposite side.
constexpr int kAxisBand = 46;  // tick labels and the axis title
constexpr int kMarginFar = 14;
constexpr int kMaxTicks = 25;

// Pixel coordinates need only one decimal, which keeps the SVG short.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// `solid` only drops the dash; the colour still comes from i.
std::string stroke(std::size_t i, bool solid = false) {
    std::string s = std::string(" stroke=\"") + kColours[i % kPalette] + "\"";
    const char* dash = solid ? "" : kDashes[(i / 2) % 4];
    if (*dash) s += std::string(" stroke-dasharray=\"") + dash + "\"";
    return s;
}

// Digits and minus sign as superscripts, for "lb-in^2" and powers of ten.
std::string superscript(const std::string& digits) {
    static const char* const raised[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out;
    for (char c : digits) out += c == '-' ? "\u207B" : raised[c - '0'];
    return out;
}

// Escaped first, then each '^' and the digits after it become superscripts: "lb-in^2" becomes
// "lb-in²". A '^' with no digit after it is removed.
std::string unitText(const std::string& unit) {
    std::string out = HtmlEscape(unit);
    for (auto at = out.find('^'); at != std::string::npos; at = out.find('^', at)) {
        auto end = out.find_first_not_of("0123456789", at + 1);
        if (end == std::string::npos) end = out.size();
        out.replace(at, end - at, superscript(out.substr(at + 1, end - at - 1)));
    }
    return out;
}

// Example: title "Depth", unit "m" and power 3 give "Depth (×10³ m)". With no power and no unit,
// the title stands alone.
std::string axisTitle(const ChartAxis& axis, int power) {
    std::string t = HtmlEscape(axis.title);
    if (power == 0 && axis.unit.empty()) return t;
    t += " (";
    if (power != 0) t += "\u00D710" + superscript(std::to_string(power)) + (axis.unit.empty() ? "" : " ");
    return t + unitText(axis.unit) + ")";
}

// Starts empty, with lo above hi, so the first finite value sets both.
struct Range {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void add(double v) {
        if (!std::isfinite(v)) return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    void settle(bool includeZero) {
        // No finite value at all gives the range 0 to 0, which the padding below then widens.
        if (!(lo <= hi)) lo = hi = 0.0;
        if (includeZero) {
            lo = std::min(lo, 0.0);
            hi = std::max(hi, 0.0);
        }
        // A range narrower than 1e-12 of its magnitude is padded by 10% of |lo|, or by 1 when lo
        // is 0. All values 5 give 4.5 to 5.5. All zeros with includeZero give 0 to 1, keeping zero
        // on the edge.
        if (hi - lo <= 1e-12 * std::max(std::fabs(lo), std::fabs(hi))) {
            const double pad = lo == 0.0 ? 1.0 : 0.1 * std::fabs(lo);
            if (!(includeZero && lo == 0.0)) lo -= pad;
            hi += pad;
        }
    }
};

// One axis mapped onto pixels.
struct Scale {
    double lo, hi, p0, p1;
    // Linear; p0 is where lo lands, so passing the pixel ends swapped flips the axis.
    double operator()(double v) const { return p0 + (v - lo) / (hi - lo) * (p1 - p0); }
};

}  // namespace

// Covers text content and double-quoted attributes, the only quoting this file's markup uses.
std::string HtmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::vector<double> NiceTicks(double lo, double hi, int target) {
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi)) return {lo};
    const double rough = (hi - lo) / std::max(1, target - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / power;
    const double step = (f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0) * power;
    // A tolerance keeps 0.30000000000000004 from adding a tick.
    const double first = std::floor(lo / step + 1e-9);
    const double last = std::ceil(hi / step - 1e-9);
    std::vector<double> ticks;
    // At most kMaxTicks ticks are made.
    for (double k = first; k <= last && ticks.size() < kMaxTicks; ++k) {
        const double v = k * step;
        // Near-zero results snap to exactly 0, which the zero-line test in RenderChart compares
        // with ==.
        ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return ticks;
}

std::vector<std::string> TickLabels(const std::vector<double>& ticks, int& power) {
    double largest = 0.0;
    for (double t : ticks) largest = std::max(largest, std::fabs(t));
    power = 0;
    if (largest >= 1e5 || (largest > 0.0 && largest < 1e-3))
        power = 3 * static_cast<int>(std::floor(std::log10(largest) / 3.0));
    const double scale = std::pow(10.0, power);
    // As many decimals as the step between ticks needs.
    const double step = ticks.size() > 1 ? std::fabs(ticks[1] - ticks[0]) / scale : 1.0;
    int decimals = 0;
    while (decimals < 10) {
        const double shifted = step * std::pow(10.0, decimals);
        // The fewest decimals that make the step whole: a step of 2.5 gives 1, a step of 10 gives
        // 0.
        if (std::fabs(shifted - std::round(shifted)) < 1e-6 * std::max(1.0, shifted)) break;
        ++decimals;
    }
    std::vector<std::string> labels;
    char buf[48];
    for (double t : ticks) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, t / scale);
        std::string s = buf;
        // A value that prints as "-0" or "-0.0" loses its sign.
        if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
        // A true minus sign reads better than a hyphen.
        if (s[0] == '-') s.replace(0, 1, "\xE2\x88\x92");
        labels.push_back(s);
    }
    return labels;
}

// Swatch styles follow list position, i = 0, 1, 2 and so on.
std::string RenderLegend(const std::vector<std::string>& names) {
    std::string out = "<ul class=\"legend\">";
    for (std::size_t i = 0; i < names.size(); ++i)
        out +=
            "<li><svg class=\"swatch\" width=\"30\" height=\"10\" aria-hidden=\"true\"><line x1=\"1\" y1=\"5\" "
            "x2=\"29\" y2=\"5\" stroke-width=\"2\"" +
            stroke(i) + "/></svg>" + HtmlEscape(names[i]) + "</li>";
    return out + "</ul>";
}

std::string RenderChart(const Chart& chart) {
    Range xr, yr;
    for (const auto& s : chart.series)
        for (std::size_t k = 0; k < s.x.size() && k < s.y.size(); ++k)
            if (std::isfinite(s.x[k]) && std::isfinite(s.y[k])) {
                xr.add(s.x[k]);
                yr.add(s.y[k]);
            }
    // Mark values join the ranges so every mark falls inside the plot.
    for (const auto& m : chart.marks) (m.horizontal ? yr : xr).add(m.value);
    xr.settle(chart.x.includeZero);
    yr.settle(chart.y.includeZero);
    const auto xt = NiceTicks(xr.lo, xr.hi, 6);
    const auto yt = NiceTicks(yr.lo, yr.hi, 7);

    // With depth downward the value axis sits on top, where the pile head is.
    const bool xOnTop = chart.y.downward;
    const int W = chart.width, H = chart.height;
    const double left = kMarginLeft, right = W - kMarginRight;
    const double top = xOnTop ? kAxisBand : kMarginFar;
    const double bottom = H - (xOnTop ? kMarginFar : kAxisBand);
    // The axes span the first to last tick rather than the data, so the outer ticks sit on the
    // plot frame.
    const Scale sx{xt.front(), xt.back(), left, right};
    const Scale sy =
        chart.y.downward ? Scale{yt.front(), yt.back(), top, bottom} : Scale{yt.front(), yt.back(), bottom, top};

    std::string svg = "<svg class=\"chart\" data-chart=\"" + HtmlEscape(chart.id) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\" "
                      "viewBox=\"0 0 " +
                      std::to_string(W) + " " + std::to_string(H) + "\" width=\"" + std::to_string(W) + "\" height=\"" +
                      std::to_string(H) + "\" role=\"img\" aria-label=\"" + HtmlEscape(chart.title) + "\">";
    svg += "<rect class=\"plot-area\" x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(right - left) +
           "\" height=\"" + num(bottom - top) + "\" fill=\"#fff\" stroke=\"#444\"/>";

    int xPower = 0, yPower = 0;
    const auto xl = TickLabels(xt, xPower);
    const auto yl = TickLabels(yt, yPower);
    svg += "<g class=\"axis x\" font-size=\"11\" text-anchor=\"middle\">";
    for (std::size_t i = 0; i < xt.size(); ++i) {
        const double px = sx(xt[i]);
        // Only an interior zero tick gets the darker line; the outer ticks coincide with the
        // frame.
        const bool zero = xt[i] == 0.0 && i > 0 && i + 1 < xt.size();
        svg += "<line x1=\"" + num(px) + "\" y1=\"" + num(top) + "\" x2=\"" + num(px) + "\" y2=\"" + num(bottom) +
               "\" stroke=\"" + (zero ? "#888" : "#ddd") + "\"/>";
        svg += "<text x=\"" + num(px) + "\" y=\"" + num(xOnTop ? top - 6 : bottom + 15) + "\">" + xl[i] + "</text>";
    }
    svg += "<text class=\"axis-title\" x=\"" + num((left + right) / 2) + "\" y=\"" +
           num(xOnTop ? top - 26 : bottom + 36) + "\" font-size=\"12\">" + axisTitle(chart.x, xPower) + "</text></g>";
    svg += "<g class=\"axis y\" font-size=\"11\" text-anchor=\"end\">";
    for (std::size_t i = 0; i < yt.size(); ++i) {
        const double py = sy(yt[i]);
        const bool zero = yt[i] == 0.0 && i > 0 && i + 1 < yt.size();
        svg += "<line x1=\"" + num(left) + "\" y1=\"" + num(py) + "\" x2=\"" + num(right) + "\" y2=\"" + num(py) +
               "\" stroke=\"" + (zero ? "#888" : "#ddd") + "\"/>";
        svg += "<text x=\"" + num(left - 5) + "\" y=\"" + num(py + 4) + "\">" + yl[i] + "</text>";
    }
    const double midY = (top + bottom) / 2;
    // Rotated −90° about its own anchor at x = 16, so it reads bottom to top beside the y labels.
    svg += "<text class=\"axis-title\" x=\"16\" y=\"" + num(midY) + "\" font-size=\"12\" text-anchor=\"middle\" " +
           "transform=\"rotate(-90 16 " + num(midY) + ")\">" + axisTitle(chart.y, yPower) + "</text></g>";

    // Marks of the same value and label are drawn once; the labels of marks
    // across the x axis step down so that close ones stay readable.
    std::vector<const ChartMark*> marks;
    for (const auto& m : chart.marks) {
        bool repeated = false;
        for (const auto* seen : marks)
            repeated =
                repeated || (seen->horizontal == m.horizontal && seen->value == m.value && seen->label == m.label);
        if (!repeated) marks.push_back(&m);
    }
    int across = 0;
    for (const auto* mark : marks) {
        const ChartMark& m = *mark;
        const double p = m.horizontal ? sy(m.value) : sx(m.value);
        // When both from and to are finite, the line spans only that stretch of the other axis;
        // otherwise it crosses the whole plot.
        const bool spanned = std::isfinite(m.from) && std::isfinite(m.to);
        double a = m.horizontal ? left : top, b = m.horizontal ? right : bottom;
        if (spanned) {
            a = m.horizontal ? sx(m.from) : sy(m.from);
            b = m.horizontal ? sx(m.to) : sy(m.to);
        }
        svg += "<g class=\"mark\"><line stroke=\"#B00\" stroke-width=\"1.2\" stroke-dasharray=\"5 4\" ";
        svg += m.horizontal ? "x1=\"" + num(a) + "\" y1=\"" + num(p) + "\" x2=\"" + num(b) + "\" y2=\"" + num(p)
                            : "x1=\"" + num(p) + "\" y1=\"" + num(a) + "\" x2=\"" + num(p) + "\" y2=\"" + num(b);
        svg += "\"/><text fill=\"#B00\" font-size=\"11\" ";
        svg += m.horizontal ? "x=\"" + num(left + 4) + "\" y=\"" + num(p - 4) + "\""
                            : "x=\"" + num(p < (left + right) / 2 ? p + 4 : p - 4) + "\" y=\"" +
                                  num(std::min(a, b) + 14 + 13 * across++) + "\" text-anchor=\"" +
                                  (p < (left + right) / 2 ? "start" : "end") + "\"";
        svg += ">" + HtmlEscape(m.label) + "</text></g>";
    }

    svg += "<g class=\"plot\" fill=\"none\" stroke-width=\"1.6\">";
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const auto& s = chart.series[i];
        // A negative style means the series' own position picks its look.
        const std::size_t look = s.style >= 0 ? static_cast<std::size_t>(s.style) : i;
        std::size_t finite = 0;
        std::string body, run;
        auto flush = [&] {
            if (!run.empty()) body += "<polyline points=\"" + run + "\"/>";
            run.clear();
        };
        // Points are paired up to the shorter of x and y.
        for (std::size_t k = 0; k < s.x.size() && k < s.y.size(); ++k) {
            if (!std::isfinite(s.x[k]) || !std::isfinite(s.y[k])) {
                flush();  // a value that is not a number breaks the curve
                continue;
            }
            ++finite;
            const std::string px = num(sx(s.x[k])), py = num(sy(s.y[k]));
            // In marker mode each point is a circle with an optional label and no line; otherwise
            // points collect into the current polyline run.
            if (s.markers) {
                body += "<circle cx=\"" + px + "\" cy=\"" + py + "\" r=\"3.5\" fill=\"" + kColours[look % kPalette] +
                        "\"/>";
                if (k < s.pointLabels.size())
                    body += "<text x=\"" + num(sx(s.x[k]) + 6) + "\" y=\"" + num(sy(s.y[k]) - 5) +
                            "\" font-size=\"10\" stroke=\"none\" fill=\"#333\">" + HtmlEscape(s.pointLabels[k]) +
                            "</text>";
            } else {
                run += (run.empty() ? "" : " ") + px + "," + py;
            }
        }
        flush();
        // data-points counts only the finite points actually drawn.
        svg += "<g class=\"series\" data-name=\"" + HtmlEscape(s.name) + "\" data-points=\"" + std::to_string(finite) +
               "\"" + stroke(look, s.solid) + "><title>" + HtmlEscape(s.name) + "</title>" + body + "</g>";
    }
    svg += "</g></svg>";

    std::string out = "<figure class=\"chart\">" + svg + "<figcaption><span class=\"chart-title\">" +
                      HtmlEscape(chart.title) + "</span>";
    // A single series needs no legend, so one is only added for two or more.
    if (chart.legend && chart.series.size() > 1) {
        std::vector<std::string> names;
        for (const auto& s : chart.series) names.push_back(s.name);
        out += RenderLegend(names);
    }
    return out + "</figcaption></figure>";
}

}  // namespace drovi::host
