/*
 * Checks one soil layer's depths as read: its bottom must lie below its top, and its top must meet
 * the depth where it has to start. A failed check writes a numbered input error to the report and
 * the log, naming the layer, its input line and the depths in the input's length unit. It then
 * ends the run and returns false, so a reader calls it for each layer in order and stops at the
 * first false.
 */
#include "input/layer_depth_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/unit_labels.h"

namespace drovi {
namespace {

constexpr int kErrorLayerThickness = 43;
constexpr int kErrorLayerGap = 44;

// Two depths closer than this (relative to the depth) are one depth; the
// soil look-ups find an interface within 1E-6 of the internal length unit.
constexpr double kSameDepth = 1e-9;

// The tolerance is absolute 1e-9 for depths up to 1 and grows with the depth above that: at a =
// 30, two depths within 3e-8 of each other count as one.
bool sameDepth(double a, double b) { return std::fabs(a - b) <= kSameDepth * std::max(1.0, std::fabs(a)); }

// Six significant figures, so 12.5 prints as "12.5"; the trimmed length label follows after a
// space, and the number stands alone when the unit system has no label.
std::string depthText(double x, UnitSystem units) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    const std::string unit = Trimmed(MakeUnitLabels(static_cast<int>(units)).layerLength);
    return unit.empty() ? std::string(buf) : std::string(buf) + " " + unit;
}

// Always returns false, so each check can end with return layerError(...); the blank lines frame
// the message before the run ends with the input error code.
bool layerError(Run& run, int error, std::initializer_list<std::string> problem) {
    std::vector<std::string> lines = {"", "**** Input Data Error No. " + edit::I0(error) + " ****", ""};
    lines.insert(lines.end(), problem);
    lines.push_back("");
    WriteMessage(run, MessageTo::ReportThenLog, lines);
    run.terminate(ErrorCode::Input(error));
    return false;
}

}  // namespace

bool CheckLayerDepths(Run& run, const SoilLayer& layer, int b, int line, std::optional<double> start) {
    const std::string where = "Soil layer " + edit::I0(b) + " (line " + edit::I0(line) + ")";
    const UnitSystem units = run.model->options.unitSystem;
    // Shadows the file's helper so each message passes only the depth, with the run's unit system
    // fixed in the lambda.
    auto depthText = [units](double x) { return ::drovi::depthText(x, units); };
    // Equal top and bottom fail as well; checked before the start, so a layer without thickness
    // gets error 43 even when it is also misplaced.
    if (layer.bottomDepth <= layer.topDepth)
        return layerError(run, kErrorLayerThickness,
                          {"Problem:  " + where + " has its top at a depth of " + depthText(layer.topDepth) +
                               " and its bottom at " + depthText(layer.bottomDepth) + ":",
                           "          a layer must have its bottom below its top.",
                           "Solution: Correct the depths of this layer, or remove the layer."});
    // With no start there is nothing to compare against; a top within the tolerance of the start
    // passes.
    if (!start || sameDepth(layer.topDepth, *start)) return true;
    // A positive d is a gap below the expected start, a negative d an overlap, or for the first
    // layer a top above the ground: start 10 and top 12 give a gap of 2.
    const double d = layer.topDepth - *start;
    if (b == 1)
        return layerError(
            run, kErrorLayerGap,
            {"Problem:  " + where + " starts at a depth of " + depthText(layer.topDepth) +
                 ", but the ground surface lies at " + depthText(*start) + ":",
             "          " + (d > 0.0 ? "the soil profile has a gap of " + depthText(d) + " with no soil in it."
                                     : "the layer starts " + depthText(-d) + " above the ground surface."),
             "Solution: Make the top of the first layer equal to the depth of the ground surface."});
    return layerError(
        run, kErrorLayerGap,
        {"Problem:  " + where + " starts at a depth of " + depthText(layer.topDepth) +
             ", but the layer above it ends at " + depthText(*start) + ":",
         "          " + (d > 0.0 ? "the soil profile has a gap of " + depthText(d) + " with no soil in it."
                                 : "the two layers overlap by " + depthText(-d) + "."),
         "Solution: Make the top of every layer equal to the bottom of the layer above it."});
}

}  // namespace drovi
