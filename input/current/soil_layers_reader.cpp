// The SOIL LAYERS section: layers from the top, each with its p-y criterion
// and its properties at the top and the bottom.
#include <optional>
#include <string>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "input/layer_depth_checks.h"
#include "model/run.h"

namespace drovi {
namespace {

// Reads the SOIL LAYERS records into the model's layers and their top and bottom property points.
// For each layer, ReadSoilLayers reads the model code and depths, checks them against the layer
// above, and clears the layer's two unit-weight and strength points. It then reads either two user
// p-y curves or two property records shaped by readPointProperties. Layer b fills points 2b-1 at
// its top and 2b at its bottom, so layer 3 uses points 5 and 6. The counts and the ground surface
// are set only after every layer has been read.
constexpr int kErrorSoilModelCode = 35;

// The property records of one profile point (top or bottom of a layer).
bool readPointProperties(RecordReader& in, SoilLayer& layer, UnitWeightPoint& w, StrengthPoint& p, double& k,
                         bool atTop) {
    using V = ValueItem;
    // Which fields the record holds depends on the model; k is layer.kTop or layer.kBottom. For
    // weak and massive rock, the cohesion slot holds the uniaxial compressive strength and k holds
    // the rock mass modulus, and weak rock also puts krm in e50. Frozen soil and user p-y layers
    // read nothing here.
    const char* kWhat = atTop ? "subgrade modulus k at the top" : "subgrade modulus k at the bottom";
    switch (static_cast<SoilModel>(layer.model)) {
        case SoilModel::SoftClay:
        case SoilModel::StiffClayWithoutFreeWater:
            return in.values({V::Real(w.unitWeight, "effective unit weight"), V::Real(p.cohesion, "cohesion"),
                              V::Real(p.e50, "strain factor E50")});
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK:
            return in.values({V::Real(w.unitWeight, "effective unit weight"), V::Real(p.cohesion, "cohesion"),
                              V::Real(p.e50, "strain factor E50"), V::Real(k, kWhat)});
        case SoilModel::Sand:
        case SoilModel::ApiSand:
            return in.values({V::Real(w.unitWeight, "effective unit weight"),
                              V::Real(p.frictionAngle, "friction angle"), V::Real(k, kWhat)});
        case SoilModel::LiquefiedSand:
            return in.values({V::Real(w.unitWeight, "effective unit weight")});
        case SoilModel::WeakRock:
            return in.values({V::Real(w.unitWeight, "effective unit weight"),
                              V::Real(p.cohesion, "uniaxial compressive strength"),
                              V::Real(k, "initial rock mass modulus"), V::Real(p.rqd, "RQD"), V::Real(p.e50, "krm")});
        case SoilModel::VuggyLimestone:
            return in.values(
                {V::Real(w.unitWeight, "effective unit weight"), V::Real(p.cohesion, "uniaxial compressive strength")});
        case SoilModel::Piedmont:
            // Piedmont reads an integer field test code among its real values.
            return in.values({V::Real(w.unitWeight, "effective unit weight"), V::Int(p.fieldTest, "field test code"),
                              V::Real(p.blowCountN60, "SPT blow count N60"),
                              V::Real(p.coneTipResistance, "cone tip resistance"),
                              V::Real(p.dilatometerModulus, "dilatometer modulus"),
                              V::Real(p.pressuremeterModulus, "pressuremeter modulus")});
        case SoilModel::CementedSilt:
            return in.values({V::Real(w.unitWeight, "effective unit weight"), V::Real(p.cohesion, "cohesion"),
                              V::Real(p.frictionAngle, "friction angle"), V::Real(k, kWhat),
                              V::Real(p.e50, "strain factor E50")});
        case SoilModel::Loess:
            return in.values(
                {V::Real(w.unitWeight, "effective unit weight"), V::Real(p.coneTipResistance, "cone tip resistance")});
        case SoilModel::ElasticSubgrade:
            return in.values({V::Real(w.unitWeight, "effective unit weight"),
                              V::Real(p.subgradeModulus, "elastic subgrade modulus")});
        case SoilModel::MassiveRock:
            return in.values({V::Real(w.unitWeight, "effective unit weight"),
                              V::Real(p.cohesion, "uniaxial compressive strength"), V::Real(k, "rock mass modulus")});
        case SoilModel::FrozenSoil:
        case SoilModel::UserPy:
            return true;
    }
    return true;
}

// Reads one user p-y curve: the unit weight and the point count in one record, then one (y, p)
// record per point, stored from index 1. A count of 0 is accepted and reads no points; a count
// outside 0 to kMaxUserPyPoints is reported through countOutOfRange and ends the read.
bool readUserCurve(RecordReader& in, UserPyCurve& curve, double depth, UnitWeightPoint& w) {
    curve.depth = depth;
    if (!in.values({ValueItem::Real(w.unitWeight, "effective unit weight"),
                    ValueItem::Int(curve.pointCount, "number of points of the p-y curve")}))
        return false;
    if (curve.pointCount < 0 || curve.pointCount > kMaxUserPyPoints) {
        in.countOutOfRange("points of the user-input p-y curve", curve.pointCount, 0, kMaxUserPyPoints);
        return false;
    }
    for (int k = 1; k <= curve.pointCount; ++k)
        if (!in.values({ValueItem::Real(curve.points[k].y, "deflection y"),
                        ValueItem::Real(curve.points[k].p, "soil resistance p")}))
            return false;
    return true;
}

}  // namespace

// Reads between 0 and kMaxLayersCurrentFormat layers. Any failed read returns at once, leaving the
// layer and point counts untouched.
void ReadSoilLayers(RecordReader& in) {
    Run& run = in.run();
    auto& m = *run.model;
    int n = 0;
    if (!ReadCount(in, n, "soil layers", 0, kMaxLayersCurrentFormat)) return;
    for (int b = 1; b <= n; ++b) {
        SoilLayer layer;
        int code = 0;
        if (!in.values({ValueItem::Int(code, "soil model code"),
                        ValueItem::Real(layer.topDepth, "depth of the top of the layer"),
                        ValueItem::Real(layer.bottomDepth, "depth of the bottom of the layer")}))
            return;
        // Codes 1 to 16 are the SoilModel values; any other code is input error 35, logged and
        // then reported with the line number.
        if (code < 1 || code > 16) {
            WriteMessage(run, MessageTo::LogThenReport,
                         {"", "**** Input Data Error No. 35 ****", "",
                          "Problem:  Soil layer " + edit::I0(b) + " on line " + edit::I0(in.lineNumber()) +
                              " has the soil model code " + edit::I0(code) + ".",
                          "          The soil model codes are 1 to 16.",
                          "Solution: Select one of the soil models for this layer.", ""});
            run.terminate(ErrorCode::Input(kErrorSoilModelCode));
            return;
        }
        layer.model = static_cast<SoilModel>(code);
        // The first layer has no layer above, so CheckLayerDepths gets no start depth; each later
        // layer is checked against the bottom of layer b-1.
        const std::optional<double> start = b > 1 ? std::optional<double>(m.layers[b - 1].bottomDepth) : std::nullopt;
        if (!CheckLayerDepths(run, layer, b, in.lineNumber(), start)) return;
        UnitWeightPoint& wTop = m.unitWeightPoints[2 * b - 1];
        UnitWeightPoint& wBottom = m.unitWeightPoints[2 * b];
        StrengthPoint& pTop = m.strengthPoints[2 * b - 1];
        StrengthPoint& pBottom = m.strengthPoints[2 * b];
        // Clearing both points first leaves every value missing from the model's record at its
        // default, such as the cohesion of a sand layer.
        wTop = wBottom = UnitWeightPoint{};
        pTop = pBottom = StrengthPoint{};
        if (layer.model == SoilModel::UserPy) {
            if (!readUserCurve(in, m.userPyCurves[2 * b - 1], layer.topDepth, wTop)) return;
            if (!readUserCurve(in, m.userPyCurves[2 * b], layer.bottomDepth, wBottom)) return;
        } else {
            if (!readPointProperties(in, layer, wTop, pTop, layer.kTop, true)) return;
            if (!readPointProperties(in, layer, wBottom, pBottom, layer.kBottom, false)) return;
        }
        // The points take the layer's own depths, written after the reads so each point sits at
        // its end of the layer.
        wTop.profileDepth = pTop.strengthDepth = layer.topDepth;
        wBottom.profileDepth = pBottom.strengthDepth = layer.bottomDepth;
        m.layers[b] = layer;
        // Checked to be one depth within rounding: made exactly one.
        if (b > 1) m.layers[b].topDepth = m.layers[b - 1].bottomDepth;
    }
    // Unit-weight and strength points both come two per layer.
    m.profilePointCount = m.strengthPointCount = 2 * n;
    m.layerCount = n;
    // The ground surface is the top of the first layer, or 0 when there are no layers.
    m.groundSurfaceDepth = n > 0 ? m.layers[1].topDepth : 0.0;
}

}  // namespace drovi
