/*
 * Gives the pile's properties at distance s from the head and the distributed lateral load
 * averaged around s, both read from 1-based tables whose counts are clipped to the table sizes. It
 * also fills a circular elastic section from the two dimension points that bound it. For
 * properties, the first point at or below s is found and the values are interpolated linearly from
 * the point before it. For loads, the piecewise-linear load is integrated exactly, segment by
 * segment.
 */
#include "model/pile_properties.h"

#include <algorithm>

namespace drovi {
namespace {

PileProperties at(const DimensionPoint& p) { return {p.width, p.inertia, p.modulus, p.area, p.modulus * p.inertia}; }

}  // namespace

PileProperties pilePropertiesAt(const AnalysisModel& m, double s) {
    const int n = std::min(m.dimensionPointCount, kMaxDimensionPoints);
    if (n < 1) return {};
    const auto& d = m.dimensionProfile;
    int k = 0;
    // The search starts at point 2, so k is the lower end of a bracketing pair. With a single
    // point the loop never runs, k stays 0, and point 1's values apply.
    for (int i = 2; i <= n; ++i) {
        if (d[i].depth >= s) {
            k = i;
            break;
        }
    }
    // k == 0 means s lies below every point, so the last point's values hold beyond the profile.
    if (k == 0 || s == d[n].depth) return at(d[n]);
    // A step is two points at one depth, one ending a section and the next starting it. At that
    // depth the lower section's top wins; for example, d[2] and d[3] both at 10 with s = 10 gives
    // k = 2 and returns d[3].
    if (s == d[k].depth) return (k < n && d[k + 1].depth == d[k].depth) ? at(d[k + 1]) : at(d[k]);
    const DimensionPoint& a = d[k - 1];
    const DimensionPoint& b = d[k];
    const double span = b.depth - a.depth;
    // Two points at the same depth with s strictly between them cannot happen, but a zero span
    // still yields a's values rather than a division by zero.
    const double f = span != 0.0 ? (s - a.depth) / span : 0.0;
    auto lerp = [f](double u, double v) { return u + (v - u) * f; };
    return {lerp(a.width, b.width), lerp(a.inertia, b.inertia), lerp(a.modulus, b.modulus), lerp(a.area, b.area),
            lerp(a.modulus * a.inertia, b.modulus * b.inertia)};
}

// The result is divided by the full h even when the window is clipped. For a constant load of 10
// over [0, 100], s = 0 and h = 10 clip the window to [0, 5], giving 50 / 10 = 5.
double distributedLoadAverage(const AnalysisModel& m, double s, double h) {
    const int n = std::min(m.distributedLoadCount, kMaxDistributedLoadPoints);
    if (n < 1 || h <= 0.0) return 0.0;
    const auto& t = m.distributedLoads;
    const double from = std::max(s - h / 2.0, t[1].depth);
    const double to = std::min(s + h / 2.0, t[n].depth);
    if (to <= from) return 0.0;
    // Integrate the piecewise-linear load over each segment's overlap.
    double total = 0.0;
    for (int i = 2; i <= n; ++i) {
        const double d0 = t[i - 1].depth;
        const double d1 = t[i].depth;
        if (d1 <= d0) continue;  // a step: no length
        const double a = std::max(from, d0);
        const double b = std::min(to, d1);
        if (b <= a) continue;
        auto q = [&](double z) { return t[i - 1].value + (t[i].value - t[i - 1].value) * (z - d0) / (d1 - d0); };
        // The trapezoid rule is exact here because the load is linear within each segment.
        total += 0.5 * (q(a) + q(b)) * (b - a);
    }
    return total / h;
}

// The shape is always circular, and the modulus comes from the top point alone; widths, areas and
// inertias keep both ends.
void ElasticSectionFromPoints(PileSection& section, const DimensionPoint& top, const DimensionPoint& bottom) {
    ElasticSectionData& e = section.elastic;
    e.shape = ElasticShape::Circular;
    e.elasticModulus = top.modulus;
    e.topWidth = top.width;
    e.bottomWidth = bottom.width;
    e.topArea = top.area;
    e.bottomArea = bottom.area;
    e.topInertia = top.inertia;
    e.bottomInertia = bottom.inertia;
}

}  // namespace drovi
