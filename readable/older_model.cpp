/*
 * Converts a model read from an older input format into the model the current format's readers
 * would store, or refuses with a message. Conversion starts from a full copy of the older model,
 * so any field no step touches carries over unchanged. The run steps then check the original
 * (older_) and rewrite the copy (m_) in a fixed order: pile, options, soil, loads. The first step
 * that fails stops the conversion and leaves its message in the caller's error string.
 */
#include "readable/older_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/current/current_format.h"
#include "model/pile_properties.h"
#include "model/soil_profile_layers.h"
#include "readable/record_lines.h"

namespace drovi {
namespace {

using namespace options_limits;
// Divisor that takes SI soil movements from millimetres to metres in loads().
constexpr double kMillimetres = 1000.0;
// Relative distance from a line within which a list point lies on it.
constexpr double kCollinear = 1e-12;

// Keeps a reference to the caller's error string, so that string must outlive the object. Reads
// come from older_ while writes go to the separate copy, so overwriting m_'s lists never disturbs
// the values still being checked.
class Conversion {
public:
    Conversion(const AnalysisModel& older, std::string& error)
        : older_(older), m_(std::make_unique<AnalysisModel>(older)), error_(error) {
        m_->olderFormat = false;
    }

    std::unique_ptr<AnalysisModel> run() {
        // The && chain stops at the first step that returns false. m_ is moved out only on
        // success, so run() is meant to be called once.
        if (pile() && options() && soil() && loads()) return std::move(m_);
        return nullptr;
    }

private:
    // Always returns false, so a check can end with "return fail(...)". Steps stop at the first
    // failure, so the stored message names that first problem.
    bool fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    bool options();
    bool pile();
    bool pileFromDimensionPoints();
    bool thrustList();
    bool soil();
    bool soilPointsInside(int b);
    bool userCurves(int b);
    bool loads();

    const AnalysisModel& older_;
    std::unique_ptr<AnalysisModel> m_;
    std::string& error_;
};

bool Conversion::options() {
    const auto& o = older_.options;
    // The accepted ranges are the options_limits constants. The tolerance range depends on the
    // unit system: inches for USCS, metres for SI.
    if (o.maxIterations < kMinIterations || o.maxIterations > kMaxIterations)
        return fail("an iteration limit of " + Number(o.maxIterations) + " (it takes 30 to 1000)");
    if (o.pileIncrements < kMinPileIncrements || o.pileIncrements > kMaxPileIncrements)
        return fail(Number(o.pileIncrements) + " pile increments (it takes 40 to 500)");
    const double tol = o.convergenceTolerance;
    if (o.unitSystem == UnitSystem::USCS && (tol < kMinToleranceInches || tol > kMaxToleranceInches))
        return fail("a convergence tolerance of " + Number(tol) + " in (it takes 1E-10 to 0.1 in)");
    if (o.unitSystem == UnitSystem::SI && (tol < kMinToleranceMetres || tol > kMaxToleranceMetres))
        return fail("a convergence tolerance of " + Number(tol) + " m (it takes 2.5E-12 to 0.00254 m)");
    // The run-wide request becomes the request of every load case.
    m_->options.embedmentLengthOption = 0;
    // Any nonzero older request sets computeLengthVsDeflection on load cases 1 to loadCount. The
    // run-wide field was zeroed just above.
    if (o.embedmentLengthOption != 0)
        for (int c = 1; c <= m_->loadCount; ++c) m_->loads[c].computeLengthVsDeflection = true;
    return true;
}

bool Conversion::pile() {
    const AnalysisType type = older_.options.analysisType;
    // ConstantEI piles are rebuilt from their dimension points. SectionCapacityOnly is refused.
    // Any other type keeps its sections as read.
    if (type == AnalysisType::ConstantEI || type == AnalysisType::CapacityAndConstantEI)
        return pileFromDimensionPoints();
    if (type == AnalysisType::SectionCapacityOnly)
        return fail("the sections of a file of section capacities alone, which give no section lengths");
    // Analysis type 3: the sections span their dimension points, as the
    // reader placed them; the current format builds the points from them.
    m_->dimensionPointCount = 2 * m_->sectionCount;
    for (int s = 1; s <= m_->sectionCount; ++s) {
        PileSection& sec = m_->sections[s];
        if (sec.sectionType == SectionType::Elastic) continue;
        const DimensionPoint& top = older_.dimensionProfile[2 * s - 1];
        const DimensionPoint& bottom = older_.dimensionProfile[2 * s];
        // The comparison is exact, and it applies only to sections that are not elastic.
        if (top.width != sec.diameter || bottom.width != sec.diameter)
            return fail("the width of the pile dimension points of section " + Number(s) +
                        ", which differs from the section's diameter");
    }
    return thrustList();
}

// The constant EI of the dimension points becomes elastic sections from
// point to point: the current format has no pile without sections.
bool Conversion::pileFromDimensionPoints() {
    const AnalysisModel& o = older_;
    const int n = o.dimensionPointCount;
    if (n < 2) return fail("a pile of fewer than two dimension points");
    // The last point must sit exactly at the pile length; any other depth is refused.
    if (o.dimensionProfile[n].depth != o.pileLength)
        return fail("pile dimension points that end below the pile tip (at " + Number(o.dimensionProfile[n].depth) +
                    ", the pile is " + Number(o.pileLength) + " long)");
    AnalysisModel& m = *m_;
    m.options.analysisType = AnalysisType::NonlinearEI;
    int count = 0;
    for (int k = 1; k < n; ++k) {
        const DimensionPoint& top = o.dimensionProfile[k];
        const DimensionPoint& bottom = o.dimensionProfile[k + 1];
        // Example: points at depths 0, 10, 10, 30 give two sections, 10 and 20 long. The repeated
        // depth 10 makes no zero-length section.
        if (bottom.depth == top.depth) continue;  // a step: the next section starts here
        if (top.modulus != bottom.modulus)
            return fail("pile dimension points " + Number(k) + " and " + Number(k + 1) +
                        " with different elastic moduli (a section has one)");
        // kMaxSections caps the count, and a span beyond it refuses the file.
        if (count == kMaxSections) return fail("more than 20 spans between pile dimension points");
        PileSection& sec = m.sections[++count];
        ResetRecord(sec);
        sec.sectionType = SectionType::Elastic;
        sec.length = bottom.depth - top.depth;
        ElasticSectionFromPoints(sec, top, bottom);
    }
    m.sectionCount = count;
    return thrustList();
}

// The current format takes the section tables' thrusts from the load cases.
bool Conversion::thrustList() {
    // This tests the older model's type, not the NonlinearEI that pileFromDimensionPoints writes
    // into m_.
    if (older_.options.analysisType != AnalysisType::NonlinearEI) return true;
    // A model is megabytes: on the heap.
    const auto rebuilt = std::make_unique<AnalysisModel>(*m_);
    BuildAxialThrustList(*rebuilt);
    // The list is rebuilt from the converted load cases and compared exactly, count first and then
    // value by value. Any difference refuses the file.
    bool same = rebuilt->axialThrustCount == older_.axialThrustCount;
    for (int t = 1; same && t <= older_.axialThrustCount; ++t)
        same = rebuilt->axialThrustValues[t] == older_.axialThrustValues[t];
    if (!same) return fail("a list of axial thrusts for the sections other than the thrusts of the load cases");
    return true;
}

// A point of a free list inside a layer is carried when it lies on the
// line between the layer's values at its top and bottom.
bool onLine(double top, double bottom, double f, double value) {
    // Example: top 10, bottom 20, f 0.25 gives a line value of 12.5. The allowed gap is kCollinear
    // times the largest of the three magnitudes, so when all three are zero only an exact match
    // passes.
    const double line = top + (bottom - top) * f;
    const double scale = std::max({std::fabs(top), std::fabs(bottom), std::fabs(value)});
    return std::fabs(value - line) <= kCollinear * scale;
}

double fraction(const SoilLayer& layer, double d) {
    // Runs from 0 at the layer's top to 1 at its bottom. For example, depth 12 in a layer from 10
    // to 20 gives 0.2.
    return (d - layer.topDepth) / (layer.bottomDepth - layer.topDepth);
}

// The bounds are strict. A point exactly at a layer's top or bottom is not checked here, because
// those end values come from the LayerEnd helpers.
bool inside(const SoilLayer& layer, double d) { return d > layer.topDepth && d < layer.bottomDepth; }

bool Conversion::soilPointsInside(int b) {
    const auto& layer = older_.layers[b];
    const auto why = [&](const char* what, double d) {
        return fail(std::string(what) + " at a depth of " + Number(d) + " inside soil layer " + Number(b) +
                    ", off the line between the layer's top and bottom (it gives a layer's values at its top and "
                    "bottom only)");
    };
    const double wTop = UnitWeightAtLayerEnd(older_, b, LayerEnd::Top);
    const double wBottom = UnitWeightAtLayerEnd(older_, b, LayerEnd::Bottom);
    for (int k = 1; k <= older_.profilePointCount; ++k) {
        const auto& p = older_.unitWeightPoints[k];
        if (inside(layer, p.profileDepth) && !onLine(wTop, wBottom, fraction(layer, p.profileDepth), p.unitWeight))
            return why("the effective unit weight", p.profileDepth);
    }
    const StrengthPoint top = StrengthAtLayerEnd(older_, b, LayerEnd::Top);
    const StrengthPoint bottom = StrengthAtLayerEnd(older_, b, LayerEnd::Bottom);
    for (int k = 1; k <= older_.strengthPointCount; ++k) {
        const auto& p = older_.strengthPoints[k];
        if (!inside(layer, p.strengthDepth)) continue;
        const double f = fraction(layer, p.strengthDepth);
        // Each of the four strength columns is reached through a pointer to member. Any one column
        // off the line refuses the point.
        for (double StrengthPoint::*column :
             {&StrengthPoint::cohesion, &StrengthPoint::e50, &StrengthPoint::frictionAngle, &StrengthPoint::rqd})
            if (!onLine(top.*column, bottom.*column, f, p.*column)) return why("the shear strength", p.strengthDepth);
    }
    return true;
}

// A layer of user-input curves takes the list's curves at its top and
// bottom; a curve between them is carried when it is their interpolation.
bool Conversion::userCurves(int b) {
    const auto& layer = older_.layers[b];
    const auto& curves = older_.userPyCurves;
    int top = 0, bottom = 0;
    for (int i = 1; i <= older_.userPyCurveCount; ++i) {
        // top keeps the first curve at the layer's top depth, while bottom keeps the last curve at
        // its bottom depth.
        if (curves[i].depth == layer.topDepth && top == 0) top = i;
        if (curves[i].depth == layer.bottomDepth) bottom = i;
    }
    if (top == 0 || bottom == 0)
        return fail("soil layer " + Number(b) + " of user-input p-y curves without a curve at its " +
                    (top == 0 ? "top" : "bottom") + " (it gives a layer's curves at its top and bottom only)");
    for (int i = 1; i <= older_.userPyCurveCount; ++i) {
        const UserPyCurve& c = curves[i];
        if (!inside(layer, c.depth)) continue;
        // A curve between the ends must have the same point count and the same y values as both
        // end curves. Only p is interpolated.
        bool between = c.pointCount == curves[top].pointCount && c.pointCount == curves[bottom].pointCount;
        const double f = fraction(layer, c.depth);
        for (int k = 1; between && k <= c.pointCount; ++k)
            between = c.points[k].y == curves[top].points[k].y && c.points[k].y == curves[bottom].points[k].y &&
                      onLine(curves[top].points[k].p, curves[bottom].points[k].p, f, c.points[k].p);
        if (!between)
            return fail("the user-input p-y curve at a depth of " + Number(c.depth) + " inside soil layer " +
                        Number(b) + ", which is not the interpolation of the curves at the layer's top and bottom");
    }
    // The layer's two curves go to slots 2b-1 and 2b, matching the two records per layer.
    m_->userPyCurves[2 * b - 1] = curves[top];
    m_->userPyCurves[2 * b] = curves[bottom];
    return true;
}

bool Conversion::soil() {
    AnalysisModel& m = *m_;
    const int n = older_.layerCount;
    // kMaxLayersCurrentFormat is the limit the current format holds.
    if (n > kMaxLayersCurrentFormat) return fail(Number(n) + " soil layers (it takes 40)");
    for (int b = 1; b <= n; ++b) {
        const SoilLayer& layer = older_.layers[b];
        // The inside points are checked before this layer's end values are written. A failure
        // leaves m_ half rewritten, but run() then discards it.
        if (!soilPointsInside(b)) return false;
        UnitWeightPoint& wTop = m.unitWeightPoints[2 * b - 1];
        UnitWeightPoint& wBottom = m.unitWeightPoints[2 * b];
        wTop = {layer.topDepth, UnitWeightAtLayerEnd(older_, b, LayerEnd::Top)};
        wBottom = {layer.bottomDepth, UnitWeightAtLayerEnd(older_, b, LayerEnd::Bottom)};
        m.strengthPoints[2 * b - 1] = StrengthAtLayerEnd(older_, b, LayerEnd::Top);
        m.strengthPoints[2 * b] = StrengthAtLayerEnd(older_, b, LayerEnd::Bottom);
        // Each end point takes the layer's exact top or bottom depth, so every layer's pair
        // brackets it.
        m.strengthPoints[2 * b - 1].strengthDepth = layer.topDepth;
        m.strengthPoints[2 * b].strengthDepth = layer.bottomDepth;
        if (layer.model == SoilModel::UserPy && !userCurves(b)) return false;
    }
    // The counts are set after the loop, once every layer has written its two points.
    m.profilePointCount = m.strengthPointCount = 2 * n;
    m.userPyCurveCount = 0;
    return true;
}

bool Conversion::loads() {
    AnalysisModel& m = *m_;
    // The older formats keep SI soil movements in mm until the unit
    // conversion; the current format's reader takes them to m.
    if (m.options.unitSystem == UnitSystem::SI)
        for (int k = 1; k <= m.soilMovementCount; ++k) m.soilMovements[k].value /= kMillimetres;
    // Soil movement needs at least two points when it is used. The count is not checked when it is
    // off.
    if (m.options.useSoilMovement && m.soilMovementCount < 2) return fail("fewer than two soil movement points");
    return true;
}

}  // namespace

// Returns null and fills error when the current format cannot carry what the older model holds.
std::unique_ptr<AnalysisModel> CurrentFromOlderModel(const AnalysisModel& older, std::string& error) {
    return Conversion(older, error).run();
}

}  // namespace drovi
