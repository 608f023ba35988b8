#include "report/echo/input_echo.h"

#include <initializer_list>

#include "model/run.h"
#include "report/echo/echo_blocks.h"

namespace drovi {
namespace {

bool runSteps(Run& run, std::initializer_list<void (*)(Run&)> steps) {
    for (auto* step : steps) {
        step(run);
        if (run.failed()) return false;
    }
    return true;
}

}  // namespace

void WriteInputEcho(Run& run, bool movementsInMillimetres) {
    auto& m = *run.model;
    if (!runSteps(run, {EchoTitle, EchoProgramOptions})) return;
    if (m.options.analysisType == AnalysisType::SectionCapacityOnly) {
        // The echo of a section-only run ends here, but the checks that
        // guard the section analysis are made, and LRFD thrusts formed.
        if (!runSteps(run, {CheckDimensionPointCount, CheckPileWidths})) return;
        if (m.options.useLRFD) FormLrfdLoads(run);  // may end the run
        return;
    }
    if (!runSteps(run, {EchoComputationOptions, EchoSolutionControl, EchoOutputOptions, EchoPileGeometry,
                        EchoPileSections, CheckPileWidths, EchoSlopeAndBatter, EchoSoilLayering, EchoUnitWeights,
                        EchoSoilPropertiesSummary, EchoUserPyCurves, EchoPyModifiers}))
        return;
    EchoSoilMovements(run, movementsInMillimetres);
    runSteps(run, {EchoLoadingType, EchoDistributedLoads, m.options.useLRFD ? EchoLrfdSummary : EchoPileHeadLoads,
                   EchoTipShear, EchoPrintedPyDepths, CheckSoilProfile});
}

}  // namespace drovi
