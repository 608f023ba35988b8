#include "model/soil_profile_layers.h"

#include <algorithm>

namespace drovi {
namespace {

int layerCount(const AnalysisModel& m) { return std::clamp(m.layerCount, 0, kMaxLayerSlots); }
int strengthCount(const AnalysisModel& m) { return std::clamp(m.strengthPointCount, 0, kMaxProfilePoints); }
int unitWeightCount(const AnalysisModel& m) { return std::clamp(m.profilePointCount, 0, kMaxProfilePoints); }

// The value at depth d of a list with ascending depths is (1 - f) P(a) + f P(b).
struct Bracket {
    int a = 0;
    int b = 0;
    double f = 0.0;
};

// Just below d (`fromBelow`: the list's value where a layer starts at d) or
// just above it (where a layer ends at d); the end points beyond the list.
template <typename DepthOf>
Bracket bracket(int n, const DepthOf& depth, double d, bool fromBelow) {
    if (n < 1) return {};
    if (fromBelow) {
        int k = 0;  // the last point at or above d
        for (int i = 1; i <= n; ++i)
            if (depth(i) <= d) k = i;
        if (k == 0) return {1, 1, 0.0};
        if (k == n) return {n, n, 0.0};
        return {k, k + 1, (d - depth(k)) / (depth(k + 1) - depth(k))};
    }
    int k = 0;  // the first point at or below d
    for (int i = n; i >= 1; --i)
        if (depth(i) >= d) k = i;
    if (k == 0) return {n, n, 0.0};
    if (k == 1) return {1, 1, 0.0};
    return {k - 1, k, (d - depth(k - 1)) / (depth(k) - depth(k - 1))};
}

double lerp(double u, double v, double f) { return f == 0.0 ? u : u + (v - u) * f; }

// The depth where layer b starts or ends.
double endDepth(const AnalysisModel& m, int b, LayerEnd end) {
    if (end == LayerEnd::Bottom) return m.layers[b].bottomDepth;
    return b == 1 ? m.layers[1].topDepth : m.layers[b - 1].bottomDepth;
}

// The point of the current format's two per layer.
int pairedPoint(int b, LayerEnd end) { return end == LayerEnd::Top ? 2 * b - 1 : 2 * b; }

}  // namespace

int LayerHolding(const AnalysisModel& m, double d, bool fromAbove) {
    const int n = layerCount(m);
    for (int b = 1; b <= n; ++b)
        if (fromAbove ? d <= m.layers[b].bottomDepth : d < m.layers[b].bottomDepth) return b;
    return n;
}

int LayerOfStrengthPoint(const AnalysisModel& m, int i) {
    const int n = layerCount(m);
    if (n < 1) return 0;
    if (!m.olderFormat) return std::clamp((i + 1) / 2, 1, n);
    const auto& p = m.strengthPoints;
    const double d = p[i].strengthDepth;
    const bool firstOfStep = i < strengthCount(m) && p[i + 1].strengthDepth == d;
    return LayerHolding(m, d, firstOfStep);
}

int LayerAboveSinglePointBoundary(const AnalysisModel& m, int i) {
    if (!m.olderFormat) return 0;
    const auto& p = m.strengthPoints;
    const double d = p[i].strengthDepth;
    if ((i > 1 && p[i - 1].strengthDepth == d) || (i < strengthCount(m) && p[i + 1].strengthDepth == d)) return 0;
    for (int b = 1; b < layerCount(m); ++b)
        if (m.layers[b].bottomDepth == d) return b;
    return 0;
}

StrengthPoint StrengthAtLayerEnd(const AnalysisModel& m, int b, LayerEnd end) {
    if (!m.olderFormat) {
        const int k = pairedPoint(b, end);
        return k <= kMaxProfilePoints ? m.strengthPoints[k] : StrengthPoint{};
    }
    const auto& p = m.strengthPoints;
    const double d = endDepth(m, b, end);
    const Bracket at = bracket(
        strengthCount(m), [&p](int i) { return p[i].strengthDepth; }, d, end == LayerEnd::Top);
    if (at.a == 0) return {};
    const StrengthPoint& u = p[at.a];
    const StrengthPoint& v = p[at.b];
    StrengthPoint r = u;
    r.strengthDepth = d;
    for (double StrengthPoint::*column :
         {&StrengthPoint::cohesion, &StrengthPoint::e50, &StrengthPoint::frictionAngle, &StrengthPoint::rqd,
          &StrengthPoint::blowCountN60, &StrengthPoint::coneTipResistance, &StrengthPoint::dilatometerModulus,
          &StrengthPoint::pressuremeterModulus, &StrengthPoint::subgradeModulus})
        r.*column = lerp(u.*column, v.*column, at.f);
    return r;
}

double UnitWeightAtLayerEnd(const AnalysisModel& m, int b, LayerEnd end) {
    if (!m.olderFormat) {
        const int k = pairedPoint(b, end);
        return k <= kMaxProfilePoints ? m.unitWeightPoints[k].unitWeight : 0.0;
    }
    const auto& p = m.unitWeightPoints;
    const Bracket at = bracket(
        unitWeightCount(m), [&p](int i) { return p[i].profileDepth; }, endDepth(m, b, end), end == LayerEnd::Top);
    if (at.a == 0) return 0.0;
    return lerp(p[at.a].unitWeight, p[at.b].unitWeight, at.f);
}

}  // namespace drovi
