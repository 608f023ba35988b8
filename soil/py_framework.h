// What every p-y criterion shares: the pass it runs in, the depths of its
// nodes, the secant modulus it leaves at a node, the equivalent depth of
// layered soils, and the printed and plotted curve.
#pragma once

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/analysis_model.h"
#include "model/soil_state.h"
#include "model/unit_labels.h"
#include "soil/equivalent_depth.h"

namespace drovi {

struct Run;

enum class PyPass {
    Analysis,     // set Es at every node of the layer for its deflection
    CurveReport,  // print and plot the whole curve at the user's depths
};

// One call of a model routine: the layer and its first and last node (in
// the curve-report pass: the indices of the printed depths in the layer).
struct PyLayerCall {
    int layer = 0;
    int first = 0;
    int last = 0;
    PyPass pass = PyPass::Analysis;
    // A blocking layer (rock, elastic subgrade, ...) lies above: the layer
    // takes the plain depth below the ground surface, not the equivalent depth.
    bool belowBlockingLayer = false;
};

// Deflections (and slope angles) below this count as zero; at a zero
// deflection a criterion takes its curve's initial modulus.
inline constexpr double kTinyDeflection = 1e-14;

// Distance along the pile s and vertical depth x of node g.
struct NodeDepths {
    double s = 0.0;
    double x = 0.0;
};
NodeDepths DepthsOfNode(const Run& run, const PyLayerCall& call, int g);

// A criterion's record of node g (its look-ups and its curve) kept by an
// earlier analysis pass over the same nodes and the same layer: nullptr
// where there is none (the first pass after the nodes were laid, the
// curve-report pass). The values come back as they were stored, so a
// curve made from them is the curve the first pass made; a criterion may
// update its record in place.
std::byte* KeptNodeBytes(Run& run, const PyLayerCall& call, int g);
std::byte* NodeBytesToKeep(Run& run, const PyLayerCall& call, int g);  // nullptr: keep nothing

template <typename T>
T* KeptNode(Run& run, const PyLayerCall& call, int g) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kNodeRecordBytes);
    std::byte* kept = KeptNodeBytes(run, call, g);
    // KeepNode's copy created the record there.
    return kept == nullptr ? nullptr : std::launder(reinterpret_cast<T*>(kept));
}

template <typename T>
void KeepNode(Run& run, const PyLayerCall& call, int g, const T& record) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kNodeRecordBytes);
    if (std::byte* to = NodeBytesToKeep(run, call, g)) std::memcpy(to, &record, sizeof(T));
}

// The equivalent depth zeq of node g at vertical depth x (z below the
// ground surface), computing the layer's equivalent top depth at its first
// node in an analysis pass when the method is available for the layer.
double EquivalentDepthAt(Run& run, const PyLayerCall& call, int g, double x, double z,
                         const EquivalentDepthInput& firstNode);

// The ultimate resistance of a layer integrated over depth node by node,
// which the equivalent depth of the layers below reads. An analysis pass
// restarts the layer's sum at its first node; the curve-report pass sums
// apart and leaves the layer's sum alone. Each criterion says which
// resistance per length it integrates.
class LayerResistance {
public:
    LayerResistance(Run& run, const PyLayerCall& call);
    // Node g's resistance per length q at distance s along the pile: the
    // trapezoid from the node before it in the call, and at the call's last
    // node q over the rest of the layer below s.
    void atNode(int g, double q, double s);
    // The trapezoid from the node above to this one: (above + here) h / 2.
    void between(double above, double here) { total_ += (above + here) * h_ / 2.0; }
    // At the last node: the resistance q over the `length` below it.
    void belowLastNode(double q, double length) { total_ += q * length; }
    // A first layer whose top lies above the pile head: the whole layer at
    // the average resistance per length, in place of the sum.
    void wholeLayerAboveHead(double average) {
        if (applies_) total_ = average * thickness_;
    }

private:
    double scratch_ = 0.0;
    double& total_;
    double h_;
    bool applies_;  // layer 1 with the ground surface above the pile head
    double thickness_;
    int first_, last_;
    double bottom_;       // of the layer
    double above_ = 0.0;  // q of the node before
};

// Stores the secant modulus of node g and, with soil movements, its load
// term: the movement term plus the node's distributed load. With
// `checkNumber`, a modulus that is not a number ends the run with status 99
// after the report line (with the node number when `nodeInMessage`). False
// when the run ended.
bool StoreSecantModulus(Run& run, int g, double Es, bool checkNumber = false, bool nodeInMessage = false);

// The range of a strength a criterion is meant for, in US customary units
// and in SI, and the warning each side of it draws; general units are not
// checked.
struct StrengthRange {
    double lowUscs, highUscs, lowSi, highSi;
    int belowUscs, aboveUscs, belowSi, aboveSi;
};
void WarnOutsideRange(Run& run, double strength, const StrengthRange& range);

// The curve on the report and the plot file.
void WritePlotLine7(Run& run, double s, int points, std::string_view literal, int curveNumber);
// Blank line, "y, <len>" at column 6 and "p, <force>/<len>" at column 25, dashes.
void WriteCurveHeading(Run& run);
// No blank line, "y, <len>" after eight blanks and "p, <force>/<len>" at
// column 22, dashes: the columns under the headers of the rock, loess,
// Piedmont and elastic subgrade curves.
void WriteNarrowCurveHeading(Run& run);
// One point: report cells of (y, p) and plot Line 8 with the point number
// in `numberWidth` columns (0: as few as needed) after `skip` blanks.
// A `marker` follows the p value on the report line.
void WriteCurvePoint(Run& run, int i, double y, double p, std::string_view closing, int skip = 50, int numberWidth = 2,
                     std::string_view marker = "");

// The layer's initial modulus k at vertical depth x: kTop, or linear from
// kTop to kBottom. A negative value when kTop is not positive: the layer
// gives no k and the caller takes the default.
double SandLayerK(const SoilLayer& layer, double x);

// The deflection at a printed depth, interpolated in vertical depth between
// the analysis nodes above and below it.
double DeflectionAtDepth(const Run& run, double x);

// The p-y plot record Line 8 alone, for criteria with their own report layout.
void WriteCurvePlotPoint(Run& run, int i, double y, double p, std::string_view closing, int skip = 50,
                         int numberWidth = 2);

}  // namespace drovi
