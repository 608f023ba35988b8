/*
 * Drives the two p-y passes over the layers from top to bottom through a table that FindPyModel
 * searches by each layer's 8-character model code. The analysis pass runs each layer's routine and
 * then applies its blocking role, which updates soil.blockingLayerCount for the layers below and
 * marks noEquivalentDepth. The curve-report pass reruns the routines that report curves and
 * rebuilds the blocking count from those marks, so it relies on an analysis pass having run first.
 */
#include "soil/py_models.h"

#include <string_view>

#include "model/soil_model_codes.h"
#include "soil/criteria/elastic_subgrade.h"
#include "soil/criteria/sand.h"
#include "soil/criteria/soft_clay.h"

namespace drovi {
namespace {

using R = BlockingRole;

// The codes must match SoilModelCode8's text exactly, blanks included ("Sand    "); a null routine
// makes both passes skip the layer.
constexpr PyModelEntry kModels[] = {
    {"SoftClay", Compute_PY_SoftClay, true, R::UsesEquivalentDepth},
    {"StfClyBW", nullptr, true, R::UsesEquivalentDepth},
    {"StfClyAW", nullptr, true, R::UsesEquivalentDepth},
    {"StfClyAK", nullptr, true, R::UsesEquivalentDepth},
    {"Sand    ", Compute_PY_Sand, true, R::UsesEquivalentDepth},
    {"API Sand", Compute_PY_APISand, true, R::UsesEquivalentDepth},
    {"Liq Sand", nullptr, true, R::UsesEquivalentDepth},
    {"WeakRock", nullptr, true, R::BlocksItself},
    {"Vuggy LS", nullptr, true, R::Blocks},
    {"Piedmont", nullptr, true, R::Blocks},
    {"Cem Silt", nullptr, true, R::UsesEquivalentDepth},
    {"KS Loess", nullptr, true, R::Blocks},
    {"Elast SG", Compute_PY_ElasticSubgrade, true, R::Blocks},
    {"User p-y", nullptr, true, R::Neutral},
    {"MassRock", nullptr, false, R::Blocks},
};
// Returned for any code that is not in the table; its role None makes PyModelAvailable true for
// such models.
constexpr PyModelEntry kNoRoutine = {"", nullptr, false, R::None};

// After the routine of layer j: the marks and the count of blocking layers.
void applyRole(SoilState& soil, int j, BlockingRole role) {
    switch (role) {
        case R::UsesEquivalentDepth:
            // The mark on layer j is read later by the curve-report pass, which turns it back into
            // a blocking count for j.
            if (soil.blockingLayerCount >= 1) soil.noEquivalentDepth[j] = true;
            break;
        case R::Blocks:
            // A blocking layer is marked only when another blocker lies above it, and it then
            // counts itself for the layers below.
            if (soil.blockingLayerCount > 0) soil.noEquivalentDepth[j] = true;
            ++soil.blockingLayerCount;
            break;
        case R::BlocksItself:
            // Weak rock counts itself before it is marked, so it is marked even when it is the
            // first blocking layer.
            ++soil.blockingLayerCount;
            soil.noEquivalentDepth[j] = true;
            break;
        case R::None:
        case R::Neutral:
            break;
    }
}

}  // namespace

const PyModelEntry& FindPyModel(int soilModel) {
    const std::string_view code = SoilModelCode8(soilModel);
    for (const auto& entry : kModels)
        if (code == entry.code) return entry;
    return kNoRoutine;  // "Frz Soil" and "Undefined"
}

bool PyModelAvailable(int soilModel) {
    const PyModelEntry& e = FindPyModel(soilModel);
    return e.routine != nullptr || e.role == R::None;
}

void RunPyAnalysisPass(Run& run) {
    auto& soil = run.soil;
    // Restarted on each analysis pass, so that during a layer's routine it counts only the
    // blocking layers above that layer.
    soil.blockingLayerCount = 0;
    for (int j = 1; j <= run.model->layerCount; ++j) {
        const int first = run.nodes.i_TopNodeInLayer[j];
        // A layer that holds no node has a top index of 0; it is skipped and applies no role.
        if (first == 0) continue;
        const PyModelEntry& e = FindPyModel(run.model->layers[j].model);
        if (!e.routine) continue;
        e.routine(run, PyLayerCall{j, first, run.nodes.i_BottomNodeInLayer[j], PyPass::Analysis});
        // Stops at the first failed routine, before that layer's role is applied.
        if (run.failed()) return;
        applyRole(soil, j, e.role);
    }
}

void RunPyCurveReportPass(Run& run) {
    auto& soil = run.soil;
    for (int j = 1; j <= run.model->layerCount; ++j) {
        const int first = run.nodes.i_TopNodeInLayer[j];
        if (first == 0) continue;
        const PyModelEntry& e = FindPyModel(run.model->layers[j].model);
        if (!e.routine || !e.reportsCurve) continue;
        // Only whether the layer was marked reaches the routine here, not how many blockers lay
        // above it.
        soil.blockingLayerCount = soil.noEquivalentDepth[j] ? 1 : 0;
        e.routine(run, PyLayerCall{j, first, run.nodes.i_BottomNodeInLayer[j], PyPass::CurveReport});
        if (run.failed()) return;
        // Three blank lines separate the curves of successive layers in the report.
        run.report.blank(3);
    }
}

}  // namespace drovi
