// What the first analysis pass over a pile's nodes keeps for the passes
// after it (look-ups and curves) must give bit for bit what a pass that
// keeps nothing gives, also where the deflection changes a curve: the slope
// factor of the clays and, through the resistance of the layers above, the
// equivalent depth of the layers below; and the curves printed at the
// user's depths between two passes must not take the nodes' place.
#include <gtest/gtest.h>

#include <cstring>

#include "model/run.h"
#include "soil/passes/py_passes.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

// 60 ft pile, 24 in: soft clay over Reese sand over stiff clay without free
// water, on ground sloping at `slope` radians.
void layeredPile(TestRun& t, double slope) {
    auto& m = t.model();
    t.pile(720.0, 24.0, 29e6 * 2549.35);
    const double c = 600.0 / 144.0;
    t.layer(SoilModel::SoftClay, 0.0, 150.0, Strength(c, 0.01), Strength(1.5 * c, 0.01), 0.03, 0.03);
    t.layer(SoilModel::Sand, 150.0, 400.0, Strength(0.0, 0.0, 34.0), Strength(0.0, 0.0, 36.0), 0.035, 0.035);
    t.layer(SoilModel::StiffClayWithoutFreeWater, 400.0, 800.0, Strength(3.0 * c, 0.005), Strength(4.0 * c, 0.005),
            0.04, 0.04);
    m.groundSlope = m.slopeMinusBatter = slope;
    t.discretize(100);
}

void deflect(drovi::Run& run, double head) {
    for (int k = 1; k <= run.nodes.count; ++k) run.nodes.y[k] = head * (1.0 - 1.5 * k / run.nodes.count);
}

TEST(NodeRecords, KeptValuesGiveTheModuliOfAFreshPass) {
    for (double slope : {0.0, 0.2}) {
        SCOPED_TRACE(slope);
        TestRun t;
        layeredPile(t, slope);
        drovi::Run& run = t.run;
        deflect(run, 0.8);
        RunPyAnalysisPass(run);  // keeps its look-ups and curves
        ASSERT_FALSE(run.failed()) << t.report();
        // Curves printed at depths numbered like nodes keep nothing.
        run.model->pyOutputDepthCount = 2;
        run.model->pyOutputDepths[1] = 30.0;
        run.model->pyOutputDepths[2] = 100.0;
        OutputPyCurvesAtDepths(run);
        ASSERT_FALSE(run.failed()) << t.report();
        // Deflections of the other sign: another slope factor and another
        // resistance above the sand and the stiff clay.
        deflect(run, -0.3);
        RunPyAnalysisPass(run);
        ASSERT_FALSE(run.failed());
        NodeArray kept = run.nodes.Es;
        const Table<double, kMaxLayerSlots> keptTop = run.soil.equivalentTopDepth;

        run.nodes.generation = 0;  // nodes set by hand keep nothing
        RunPyAnalysisPass(run);
        ASSERT_FALSE(run.failed());
        for (int k = 1; k <= run.nodes.count; ++k)
            EXPECT_EQ(std::memcmp(&kept[k], &run.nodes.Es[k], sizeof(double)), 0)
                << "node " << k << ": " << kept[k] << " against " << run.nodes.Es[k];
        for (int j = 2; j <= 3; ++j) EXPECT_EQ(keptTop[j], run.soil.equivalentTopDepth[j]) << "layer " << j;
    }
}

}  // namespace
}  // namespace drovi
