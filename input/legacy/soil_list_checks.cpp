// The free lists of the older formats against the layers: the lists go
// down, a strength given once on a boundary, or not at all, serves both
// layers only where they read it alike, the untagged format's doubled
// strengths, and the user-input p-y curves of every layer modelled with
// them.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "input/legacy/older_reader.h"
#include "model/soil_profile_layers.h"

namespace drovi {
namespace {

// How a layer's criterion reads the strength list's value.
enum class StrengthUse { None, Cohesion, RockStrength };

StrengthUse strengthUse(SoilModel model) {
    switch (model) {
        case SoilModel::SoftClay:
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK:
        case SoilModel::CementedSilt:
            return StrengthUse::Cohesion;
        case SoilModel::WeakRock:
        case SoilModel::VuggyLimestone:
        case SoilModel::MassiveRock:
            return StrengthUse::RockStrength;
        default:
            return StrengthUse::None;
    }
}

// The untagged format doubles the strengths given for model codes 6 and 9.
bool doubledInOldest(SoilModel model) { return model == SoilModel::ApiSand || model == SoilModel::VuggyLimestone; }

const char* useText(StrengthUse use, bool doubled) {
    if (use == StrengthUse::Cohesion) return doubled ? "a cohesion to be doubled" : "a cohesion";
    return doubled ? "a rock strength to be doubled" : "a rock strength";
}

// Depths of a list that go up the pile.
template <typename DepthOf>
bool listGoesDown(OlderReader& r, int n, const DepthOf& depth, const char* list) {
    for (int k = 2; k <= n; ++k) {
        if (depth(k) >= depth(k - 1)) continue;
        return OlderFormatError(r.run, kErrorSoilDepthOrder,
                                {"Problem:  Point " + edit::I0(k) + " of the " + list + " lies at a depth of " +
                                     edit::Decimal(depth(k), 3) + ", above point " + edit::I0(k - 1) + " at " +
                                     edit::Decimal(depth(k - 1), 3) + ".",
                                 "          The values are interpolated between the points in order of depth.",
                                 "Solution: Give the points of this list from the top down."});
    }
    return true;
}

// One value on a boundary serves the layers on both sides: they must read
// it alike (a cohesion is entered in psf and a rock strength in psi, and
// the untagged format doubles some strengths).
bool checkSinglePointsOnBoundaries(OlderReader& r) {
    const auto& m = r.m;
    for (int i = 1; i <= m.strengthPointCount; ++i) {
        const int b = LayerAboveSinglePointBoundary(m, i);
        if (b == 0) continue;
        const SoilModel above = m.layers[b].model, below = m.layers[b + 1].model;
        const StrengthUse ua = strengthUse(above), ub = strengthUse(below);
        if (ua == StrengthUse::None || ub == StrengthUse::None) continue;
        const bool da = !r.earlier() && doubledInOldest(above), db = !r.earlier() && doubledInOldest(below);
        if (ua == ub && da == db) continue;
        return OlderFormatError(
            r.run, kErrorStrengthOnBoundary,
            {"Problem:  Point " + edit::I0(i) + " of the shear strength list, at a depth of " +
                 edit::Decimal(m.strengthPoints[i].strengthDepth, 3) + ", lies on the boundary of soil layers " +
                 edit::I0(b) + " and " + edit::I0(b + 1) + ",",
             std::string("          which read it as ") + useText(ua, da) + " and as " + useText(ub, db) +
                 ": one value cannot serve both.",
             "Solution: Give two points at this depth, the first for layer " + edit::I0(b) +
                 " and the second for layer " + edit::I0(b + 1) + "."});
    }
    return true;
}

// Without a point on such a boundary, the values of one layer would come
// from points of the other: interpolated between points on both sides of
// it, or carried over from the last point above it or the first below it.
bool checkBoundariesWithoutPoints(OlderReader& r) {
    const auto& m = r.m;
    const auto& p = m.strengthPoints;
    const int n = m.strengthPointCount;
    if (n < 1) return true;
    for (int b = 1; b < m.layerCount; ++b) {
        const SoilModel above = m.layers[b].model, below = m.layers[b + 1].model;
        const StrengthUse ua = strengthUse(above), ub = strengthUse(below);
        if (ua == StrengthUse::None || ub == StrengthUse::None) continue;
        const bool da = !r.earlier() && doubledInOldest(above), db = !r.earlier() && doubledInOldest(below);
        if (ua == ub && da == db) continue;
        const double z = m.layers[b].bottomDepth;
        int last = 0;  // the last point above z
        bool onBoundary = false;
        for (int i = 1; i <= n; ++i) {
            if (p[i].strengthDepth < z) last = i;
            if (p[i].strengthDepth == z) onBoundary = true;
        }
        if (onBoundary) continue;  // one point: see above; two: a step
        const std::string boundary = "the boundary of soil layers " + edit::I0(b) + " and " + edit::I0(b + 1) +
                                     " at a depth of " + edit::Decimal(z, 3) + ",";
        std::string where;
        if (last == 0)
            where = "The shear strength list begins below " + boundary;
        else if (last == n)
            where = "The shear strength list ends above " + boundary;
        else
            where = "Points " + edit::I0(last) + " and " + edit::I0(last + 1) +
                    " of the shear strength list, at depths of " + edit::Decimal(p[last].strengthDepth, 3) + " and " +
                    edit::Decimal(p[last + 1].strengthDepth, 3) + ", lie on both sides of " + boundary;
        return OlderFormatError(r.run, kErrorStrengthOnBoundary,
                                {"Problem:  " + where,
                                 std::string("          where the layers read it as ") + useText(ua, da) + " and as " +
                                     useText(ub, db) + ": the values of one layer would be taken from the other's.",
                                 "Solution: Give two points at this depth, the first for layer " + edit::I0(b) +
                                     " and the second for layer " + edit::I0(b + 1) + "."});
    }
    return true;
}

// The oldest format's strengths of model codes 6 and 9 are doubled, every
// point of such a layer (its bottom point too).
void doubleStrengths(AnalysisModel& m) {
    for (int i = 1; i <= m.strengthPointCount; ++i) {
        const int b = LayerOfStrengthPoint(m, i);
        if (b > 0 && doubledInOldest(m.layers[b].model)) m.strengthPoints[i].cohesion *= 2.0;
    }
}

bool userCurvesError(OlderReader& r, std::initializer_list<std::string> problem) {
    std::vector<std::string> lines(problem);
    return OlderFormatError(r.run, kErrorUserCurves, lines);
}

}  // namespace

bool CheckSoilLists(OlderReader& r) {
    auto& m = r.m;
    const auto& w = m.unitWeightPoints;
    const auto& p = m.strengthPoints;
    if (!listGoesDown(
            r, m.profilePointCount, [&w](int k) { return w[k].profileDepth; }, "effective unit weight list"))
        return false;
    if (!listGoesDown(
            r, m.strengthPointCount, [&p](int k) { return p[k].strengthDepth; }, "shear strength list"))
        return false;
    if (!checkSinglePointsOnBoundaries(r) || !checkBoundariesWithoutPoints(r)) return false;
    if (!r.earlier()) doubleStrengths(m);
    return true;
}

// The curves form one list by depth; every depth of the pile in a layer
// modelled with them lies between two of them (or at one), and curves no
// layer uses would be left out unsaid.
bool CheckUserCurves(OlderReader& r) {
    const auto& m = r.m;
    const int n = m.userPyCurveCount;
    const auto& c = m.userPyCurves;
    for (int i = 2; i <= n; ++i)
        if (c[i].depth < c[i - 1].depth)
            return userCurvesError(r, {"Problem:  User-input p-y curve " + edit::I0(i) + " lies at a depth of " +
                                           edit::Decimal(c[i].depth, 3) + ", above curve " + edit::I0(i - 1) + " at " +
                                           edit::Decimal(c[i - 1].depth, 3) + ".",
                                       "          The curves are interpolated in depth in the order given.",
                                       "Solution: Give the user-input p-y curves from the top down."});
    bool used = false;
    for (int b = 1; b <= m.layerCount; ++b) {
        if (m.layers[b].model != SoilModel::UserPy) continue;
        used = true;
        const double top = b == 1 ? m.groundSurfaceDepth : m.layers[b - 1].bottomDepth;
        const double bottom = std::min(m.layers[b].bottomDepth, m.pileLength);
        if (top >= m.pileLength) continue;  // below the pile tip
        if (n >= 1 && c[1].depth <= top && c[n].depth >= bottom) continue;
        return userCurvesError(
            r, {"Problem:  Soil layer " + edit::I0(b) + " is modelled with user-input p-y curves from a depth of " +
                    edit::Decimal(top, 3) + " to " + edit::Decimal(bottom, 3) + ",",
                n < 1 ? std::string("          but the input data gives no user-input p-y curve.")
                      : "          but the curves are given from " + edit::Decimal(c[1].depth, 3) + " to " +
                            edit::Decimal(c[n].depth, 3) + " only.",
                "Solution: Give user-input p-y curves at the top and the bottom of the layer (or above and below "
                "it)."});
    }
    if (n > 0 && !used)
        return userCurvesError(
            r, {"Problem:  The input data gives " + edit::I0(n) +
                    " user-input p-y curves, but no soil layer is modelled with them",
                "          (soil model code 14): they would not be used.",
                "Solution: Give the soil model code 14 to the layers these curves describe, or remove the curves."});
    return true;
}

}  // namespace drovi
