/*
 * Runs the p-y routine of each soil model over the layers, from the top. In the analysis pass,
 * applyRole runs after each layer's routine and updates the count of blocking layers and the
 * per-layer noEquivalentDepth marks. The curve report pass maps the user's depths to layers and
 * hands those marks to the reporting routines. SetStartingModuliOfVuggyLimestone calls only the
 * vuggy limestone routine. A routine that fails the run stops its pass.
 */
#include "soil/passes/py_passes.h"

#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "soil/layer_nodes.h"
#include "soil/passes/soil_models.h"

namespace drovi {
namespace {

// After the routine of layer j: the marks and the count of blocking layers.
void applyRole(SoilState& soil, int j, BlockingRole role) {
    // Example: a Blocks layer with nothing above stays unmarked and sets the count to 1, and a
    // UsesEquivalentDepth layer below it is then marked. BlocksItself always marks its own layer.
    switch (role) {
        case BlockingRole::UsesEquivalentDepth:
            if (soil.blockingLayerCount >= 1) soil.noEquivalentDepth[j] = true;
            break;
        case BlockingRole::Blocks:
            if (soil.blockingLayerCount > 0) soil.noEquivalentDepth[j] = true;
            ++soil.blockingLayerCount;
            break;
        case BlockingRole::BlocksItself:
            ++soil.blockingLayerCount;
            soil.noEquivalentDepth[j] = true;
            break;
        case BlockingRole::None:
        case BlockingRole::Neutral:
            break;
    }
}

// Every layer that holds printed depths, with the marks of the last
// analysis pass.
void runCurveReportPass(Run& run, const LayerNodes& depths) {
    for (int j = 1; j <= run.model->layerCount; ++j) {
        const int first = depths.i_TopNodeInLayer[j];
        if (first == 0) continue;
        const SoilModelEntry& e = SoilModelInfo(run.model->layers[j].model);
        // Models without a routine, or that do not report a curve, print nothing here.
        if (!e.routine || !e.reportsCurve) continue;
        const PyLayerCall call{j, first, depths.i_BottomNodeInLayer[j], PyPass::CurveReport,
                               run.soil.noEquivalentDepth[j]};
        e.routine(run, call);
        if (run.failed()) return;
        run.report.blank(3);
    }
}

// The message and plot record of a printed depth above the ground surface.
void depthAboveGround(Run& run, int i, double depth) {
    const auto& m = *run.model;
    const std::string len = run.labels.length;
    WriteMessage(
        run, MessageTo::ReportThenLog,
        {"**** Input Data Error No. 23 (NON-FATAL) ****", "",
         "p-y curves cannot be generated at depth number " + edit::I0(i),
         "This location is " + edit::F(depth, 9, 3) + " " + len + " below the pile head and ",
         "is above the ground surface for this problem.", "",
         "The ground surface is " + edit::F(m.groundSurfaceDepth, 9, 3) + " " + len + " below the top of the pile.",
         ""});
    edit::Record r;
    // The plot file still gets a record for this depth, carrying a point count of 0.
    r.put(edit::ES(depth, 15, 7)).put(edit::I(0, 5)).skip(60).put("Line 7:  p-y curve depth, no. p-y points");
    run.plot.line(r.str());
}

}  // namespace

void RunPyAnalysisPass(Run& run) {
    auto& soil = run.soil;
    soil.blockingLayerCount = 0;
    for (int j = 1; j <= run.model->layerCount; ++j) {
        const int first = run.nodes.layers.i_TopNodeInLayer[j];
        if (first == 0) continue;
        const SoilModelEntry& e = SoilModelInfo(run.model->layers[j].model);
        if (!e.routine) continue;
        // The last field is set when a blocking layer lies above, counted before this layer's own
        // role is applied.
        const PyLayerCall call{j, first, run.nodes.layers.i_BottomNodeInLayer[j], PyPass::Analysis,
                               soil.blockingLayerCount > 0};
        e.routine(run, call);
        if (run.failed()) return;
        applyRole(soil, j, e.role);
    }
}

void SetStartingModuliOfVuggyLimestone(Run& run) {
    for (int j = 1; j <= run.model->layerCount; ++j) {
        const int first = run.nodes.layers.i_TopNodeInLayer[j];
        if (first == 0 || run.model->layers[j].model != SoilModel::VuggyLimestone) continue;
        SoilModelInfo(SoilModel::VuggyLimestone)
            .routine(run, PyLayerCall{j, first, run.nodes.layers.i_BottomNodeInLayer[j], PyPass::Analysis, false});
        if (run.failed()) return;
    }
}

void OutputPyCurvesAtDepths(Run& run) {
    const auto& m = *run.model;
    const std::string dashes(80, '-');
    run.report.line(dashes);
    run.report.line(std::string(20, ' ') + "p-y Curves Reported for Specified Depths");
    run.report.line(dashes);
    const int count = std::min(m.pyOutputDepthCount, kMaxPyOutputDepths);
    for (int i = 1; i <= count; ++i)
        if (m.pyOutputDepths[i] < m.groundSurfaceDepth) return depthAboveGround(run, i, m.pyOutputDepths[i]);
    if (count < 1) return;
    LayerNodes depths;
    // pyOutputDepths is indexed from 1, so the address of element 1 is the 0-based array that the
    // mapping reads.
    MapDepthsToLayers(m, &m.pyOutputDepths[1], count, depths, run.report);
    runCurveReportPass(run, depths);
}

}  // namespace drovi
