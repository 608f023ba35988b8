// Line charts drawn as inline SVG: axes with round tick values and titled
// with units, one series per curve, reference lines such as a moment
// capacity. No script and no external resource, so the page prints and works
// offline.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace drovi::host {

struct ChartSeries {
    std::string name{};
    std::vector<double> x{}, y{};
    bool markers = false;                    // points only, each with a marker
    std::vector<std::string> pointLabels{};  // beside the markers
    int style = -1;                          // colour and dashes of this palette entry; -1: the series' place
    bool solid = false;                      // without the entry's dashes
};

// A reference line across the plot at one value of an axis.
struct ChartMark {
    bool horizontal = true;  // at a y value; otherwise at an x value
    double value = 0.0;
    std::string label;
    // The extent along the other axis; both NaN: across the whole plot.
    double from = std::numeric_limits<double>::quiet_NaN();
    double to = std::numeric_limits<double>::quiet_NaN();
};

struct ChartAxis {
    std::string title;
    std::string unit;       // "^2" is written as a square
    bool downward = false;  // values grow downward (depth)
    bool includeZero = true;
};

struct Chart {
    std::string id;  // what the chart shows, for the page's readers and tests
    std::string title;
    ChartAxis x, y;
    std::vector<ChartSeries> series;
    std::vector<ChartMark> marks;
    bool legend = true;  // a legend under the chart when it has several series
    int width = 460;
    int height = 340;
};

// The chart as an HTML <figure>: the SVG, its title and its legend.
std::string RenderChart(const Chart& chart);

// A legend on its own, for charts that share their series.
std::string RenderLegend(const std::vector<std::string>& names);

// Round tick values that cover [lo, hi]: steps of 1, 2, 2.5 or 5 times a
// power of ten, about `target` of them.
std::vector<double> NiceTicks(double lo, double hi, int target);

// Tick labels with the common power of ten taken out (a multiple of three,
// so that 2500000 reads 2.5 with "10^6" in the axis title); `power` receives it.
std::vector<std::string> TickLabels(const std::vector<double>& ticks, int& power);

std::string HtmlEscape(const std::string& text);

}  // namespace drovi::host
