// The soil records of the older formats: the counts, the layers, the
// unit-weight and strength lists (free lists by depth, independent of the
// layers), the p-y modifiers and the user-input p-y curves.
#include <array>
#include <string>

#include "base/edit_format.h"
#include "input/layer_depth_checks.h"
#include "input/legacy/older_reader.h"
#include "model/pile_properties.h"

namespace drovi {
namespace {

// The liquefied-sand width check of a "DROVIP5" layer of model code 10: the
// single-precision values of 11.807 in and 0.2999 m.
constexpr double kNarrowestPileUscs = 11.807086944580078;
// The SI value is checked only when the model's unit system is SI; any other unit system makes
// pileWidthCheck pass without a comparison.
constexpr double kNarrowestPileSi = 0.29989999532699585;

// Criteria whose values have no field in the older layouts.
const char* missingField(SoilModel model) {
    // A null result means the older layouts carry every value the criterion needs; readLayer
    // rejects a layer only when a text comes back here.
    switch (model) {
        case SoilModel::Piedmont:
            return "the field test and its values";
        case SoilModel::Loess:
            return "the cone tip resistance";
        case SoilModel::ElasticSubgrade:
            return "the elastic subgrade modulus";
        default:
            return nullptr;
    }
}

// Called only after missingField returned a text, so the default branch is reached only by the
// elastic subgrade model.
const char* criterionName(SoilModel model) {
    switch (model) {
        case SoilModel::Piedmont:
            return "Piedmont residual soil";
        case SoilModel::Loess:
            return "loess";
        default:
            return "elastic subgrade";
    }
}

// Compares the narrowest width with the pile widths at the layer's top and bottom depths as read
// from the record; for example, in USCS a width of 11.5 at either depth is below 11.807 and ends
// the run.
bool pileWidthCheck(OlderReader& r, const SoilLayer& layer) {
    const auto& m = r.m;
    double narrowest = 0.0;
    if (m.options.unitSystem == UnitSystem::USCS) narrowest = kNarrowestPileUscs;
    if (m.options.unitSystem == UnitSystem::SI) narrowest = kNarrowestPileSi;
    if (narrowest == 0.0) return true;  // general units
    const double top = pilePropertiesAt(m, layer.topDepth).width;
    const double bottom = pilePropertiesAt(m, layer.bottomDepth).width;
    if (narrowest > top || narrowest > bottom) return LiquefiedSandWidthError(r.run);
    return true;
}

// The earlier format gives k at the top and the bottom of the layer; the untagged format gives one
// k, which serves both.
bool readLayer(OlderReader& r, int b) {
    SoilLayer& layer = r.m.layers[b];
    // A null field in the record leaves its target unchanged, so the layer is reset first; a null
    // code leaves code at 0, which the range check below rejects.
    layer = SoilLayer{};
    int code = 0;
    double k = 0.0;
    const bool ok = r.earlier() ? r.in.values({ValueItem::Int(code, "soil model code"),
                                               ValueItem::Real(layer.topDepth, "depth of the top of the layer"),
                                               ValueItem::Real(layer.bottomDepth, "depth of the bottom of the layer"),
                                               ValueItem::Real(layer.kTop, "p-y subgrade modulus k at the top"),
                                               ValueItem::Real(layer.kBottom, "p-y subgrade modulus k at the bottom")})
                                : r.in.values({ValueItem::Int(code, "soil model code"),
                                               ValueItem::Real(layer.topDepth, "depth of the top of the layer"),
                                               ValueItem::Real(layer.bottomDepth, "depth of the bottom of the layer"),
                                               ValueItem::Real(k, "p-y subgrade modulus k")});
    if (!ok) return false;
    if (r.earlier()) {
        // A bottom k of 0 or less takes the top value, so the layer's k is uniform; a bottom k of
        // 0 with a top k of 50 gives 50 at both depths.
        if (layer.kBottom <= 0.0) layer.kBottom = layer.kTop;
    } else {
        layer.kTop = layer.kBottom = k;
    }
    // A layer without thickness holds no node (the untagged format has the
    // same check since nothing else would catch it).
    if (layer.topDepth >= layer.bottomDepth) return LayerDepthsError(r.run, b);
    // The width check runs on the raw code before the range check, using the depths as read;
    // ReadLayers later replaces topDepth with the boundary above.
    if (r.earlier() && code == static_cast<int>(SoilModel::Piedmont) && !pileWidthCheck(r, layer)) return false;
    // Checked before the cast below, so layer.model only ever holds codes 1 to 16.
    if (code < 1 || code > 16) {
        r.in.unreadableValue("soil model code (1 to 16)", edit::I0(code));
        return false;
    }
    layer.model = static_cast<SoilModel>(code);
    // A criterion whose values have no field in the older layouts ends the run rather than reading
    // the layer without them.
    if (const char* field = missingField(layer.model))
        return OlderFormatError(
            r.run, kErrorSoilModelNotCarried,
            {"Problem:  Soil layer " + edit::I0(b) + " (line " + edit::I0(r.in.lineNumber()) + ") uses the " +
                 criterionName(layer.model) + " criteria (soil model code " + edit::I0(code) + "),",
             std::string("          which need ") + field + "; " + r.formatName() + " has no field for them.",
             "Solution: Save the input data in the current input format (tag DROVIP6), which gives these values,",
             "          or describe this layer with another soil model."});
    return true;
}

}  // namespace

// The counts fix how many records each later reader takes, so a count out of range stops the run
// before any list is read.
bool ReadSoilCounts(OlderReader& r) {
    r.at("the soil counts");
    auto& m = r.m;
    if (!r.in.values({ValueItem::Int(m.layerCount, "number of soil layers"),
                      ValueItem::Int(m.profilePointCount, "number of effective unit weight points"),
                      ValueItem::Int(m.strengthPointCount, "number of shear strength points"),
                      ValueItem::Int(m.userPyCurveCount, "number of user-input p-y curves"),
                      ValueItem::Int(m.pyModifierCount, "number of p-y modifier points")}))
        return false;
    // With no unit weights, the untagged format rejects p-y modifiers, and either format needs
    // user-input p-y curves instead; these errors come before the range checks.
    if (m.profilePointCount == 0) {
        if (!r.earlier() && m.pyModifierCount != 0) return MultipliersWithUserCurvesError(r.run);
        if (m.userPyCurveCount == 0) return NoSoilDataError(r.run, r.layout());
    }
    // Holding references lets one loop check each count in turn and report the first out of range.
    struct Count {
        int& value;
        const char* what;
        int lo, hi;
    };
    // The untagged format's analysis always needs a layer; a "DROVIP5" file
    // without one ends with error 61.
    const Count counts[] = {{m.layerCount, "soil layers", r.earlier() ? 0 : 1, kMaxLayerSlots},
                            {m.profilePointCount, "effective unit weight points", 0, kMaxProfilePoints},
                            {m.strengthPointCount, "shear strength points", 0, kMaxProfilePoints},
                            {m.userPyCurveCount, "user-input p-y curves", 0, kMaxUserPyCurves},
                            {m.pyModifierCount, "p-y modifier points", 0, kMaxPyModifiers}};
    for (const Count& c : counts) {
        if (c.value >= c.lo && c.value <= c.hi) continue;
        r.in.countOutOfRange(c.what, c.value, c.lo, c.hi);
        return false;
    }
    // Without unit weights the untagged format reads no strengths either.
    if (!r.earlier() && m.profilePointCount == 0) m.strengthPointCount = 0;
    return true;
}

// Records the line each layer ended on, so CheckLayerDepths can name it; slot 0 stays unused
// because layers are numbered from 1.
bool ReadLayers(OlderReader& r) {
    r.at("the soil layers");
    auto& m = r.m;
    std::array<int, kMaxLayerSlots + 1> lines{};
    for (int b = 1; b <= m.layerCount; ++b) {
        if (!readLayer(r, b)) return false;
        lines[b] = r.in.lineNumber();
    }
    if (r.earlier() && m.layers[1].bottomDepth <= 0.0) return TopLayerError(r.run);
    // The layers follow each other from the ground surface down, as in the
    // current format; a boundary within rounding is made one depth.
    for (int b = 1; b <= m.layerCount; ++b) {
        // Each layer starts where the one above ends, the first at the ground surface; with
        // bottoms 5 and 12, layer 2 gets a top of 5 whatever its record gave.
        const double start = b == 1 ? m.groundSurfaceDepth : m.layers[b - 1].bottomDepth;
        if (!CheckLayerDepths(r.run, m.layers[b], b, lines[b], start)) return false;
        // The top read from the record is replaced only after CheckLayerDepths has compared it
        // with the start.
        m.layers[b].topDepth = start;
    }
    return true;
}

// Reads the unit-weight list and then the strength list, each point on its own record, and checks
// both against the layers in CheckSoilLists, which also doubles the untagged format's strengths.
bool ReadSoilLists(OlderReader& r) {
    auto& m = r.m;
    r.at("the effective unit weights");
    for (int k = 1; k <= m.profilePointCount; ++k) {
        UnitWeightPoint& p = m.unitWeightPoints[k];
        if (!r.in.values({ValueItem::Real(p.profileDepth, "depth of the effective unit weight"),
                          ValueItem::Real(p.unitWeight, "effective unit weight")}))
            return false;
    }
    r.at("the shear strengths");
    for (int k = 1; k <= m.strengthPointCount; ++k) {
        StrengthPoint& p = m.strengthPoints[k];
        // Reset so that null fields, and the RQD the untagged layout lacks, keep their defaults
        // instead of values from an earlier read.
        p = StrengthPoint{};
        const bool ok =
            r.earlier()
                ? r.in.values({ValueItem::Real(p.strengthDepth, "depth of the shear strength"),
                               ValueItem::Real(p.cohesion, "shear strength"),
                               ValueItem::Real(p.frictionAngle, "friction angle"), ValueItem::Real(p.e50, "E50"),
                               ValueItem::Real(p.rqd, "RQD")})
                : r.in.values({ValueItem::Real(p.strengthDepth, "depth of the shear strength"),
                               ValueItem::Real(p.cohesion, "shear strength"),
                               ValueItem::Real(p.frictionAngle, "friction angle"), ValueItem::Real(p.e50, "E50")});
        if (!ok) return false;
    }
    return CheckSoilLists(r);
}

// The modifiers are stored as read; this function makes no check of their depths or values.
bool ReadPyModifiers(OlderReader& r) {
    r.at("the p-y modifiers");
    for (int k = 1; k <= r.m.pyModifierCount; ++k) {
        PyModifier& p = r.m.pyModifiers[k];
        if (!r.in.values({ValueItem::Real(p.depth, "depth of the p-y modifiers"),
                          ValueItem::Real(p.pMultiplier, "p-multiplier"),
                          ValueItem::Real(p.yMultiplier, "y-multiplier")}))
            return false;
    }
    return true;
}

// Each curve is a record of depth and point count, followed by one record per point, since every
// values call starts on a new line.
bool ReadUserCurves(OlderReader& r) {
    r.at("the user-input p-y curves");
    for (int i = 1; i <= r.m.userPyCurveCount; ++i) {
        UserPyCurve& c = r.m.userPyCurves[i];
        if (!r.in.values({ValueItem::Real(c.depth, "depth of the user-input p-y curve"),
                          ValueItem::Int(c.pointCount, "number of points of the p-y curve")}))
            return false;
        // Checked before the points are read, so the fixed-size point array is never indexed past
        // kMaxUserPyPoints; a count of 0 reads no point records.
        if (c.pointCount < 0 || c.pointCount > kMaxUserPyPoints) {
            r.in.countOutOfRange("points of the user-input p-y curve", c.pointCount, 0, kMaxUserPyPoints);
            return false;
        }
        for (int k = 1; k <= c.pointCount; ++k)
            if (!r.in.values({ValueItem::Real(c.points[k].y, "deflection y"),
                              ValueItem::Real(c.points[k].p, "soil resistance p")}))
                return false;
    }
    // Runs only after every curve is read, because the order check and the layer coverage check
    // both need the whole list.
    return CheckUserCurves(r);
}

}  // namespace drovi
