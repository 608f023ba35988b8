// Stiff clays below other layers: the equivalent depth of the layered-soil
// method from the properties of the layer's first node (where the running
// average of the strength is the node's own), and the plain depth below a
// rock layer.
#include <gtest/gtest.h>

#include "soil/criteria/stiff_clay_free_water_curve.h"
#include "soil/criteria/stiff_clay_no_free_water_curve.h"
#include "soil/equivalent_depth.h"
#include "soil/passes/py_passes.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

const double kGamma = 120.0 / 1728.0;

// Soft clay (or weak rock) from 0 to 120 in over a stiff clay to 700 in of
// c = 15 psi, eps50 = 0.005, k = 1000 pci; a 600 in pile in 50 increments.
struct TwoLayers {
    TestRun t;
    TwoLayers(SoilModel upper, SoilModel lower) {
        t.pile(600.0, 24.0);
        StrengthPoint top = Strength(5.0, 0.01), bottom = Strength(5.0, 0.01);
        if (upper == SoilModel::WeakRock) {
            top.cohesion = bottom.cohesion = 500.0;
            top.e50 = bottom.e50 = 0.0005;
        }
        t.layer(upper, 0.0, 120.0, top, bottom, kGamma, kGamma);
        t.model().layers[1].kTop = t.model().layers[1].kBottom = 30000.0;
        t.layer(lower, 120.0, 700.0, Strength(15.0, 0.005), Strength(15.0, 0.005), kGamma, kGamma);
        t.model().layers[2].kTop = t.model().layers[2].kBottom = 1000.0;
        t.discretize(50);
        for (int k = 1; k <= t.run.nodes.count; ++k) t.run.nodes.y[k] = 0.1;
        RunPyAnalysisPass(t.run);
    }
};

TEST(StiffClayLayering, EquivalentDepthBelowSoftClay) {
    for (SoilModel lower : {SoilModel::StiffClayWithFreeWater, SoilModel::StiffClayWithoutFreeWater}) {
        TwoLayers l(SoilModel::SoftClay, lower);
        ASSERT_FALSE(l.t.run.failed()) << l.t.report();
        // The first node of the stiff clay lies on the interface: c = (5 + 15)/2.
        TestRun check;
        check.pile(600.0, 24.0);
        check.layer(SoilModel::SoftClay, 0.0, 120.0, Strength(5.0), Strength(5.0), kGamma, kGamma);
        check.layer(lower, 120.0, 700.0, Strength(15.0), Strength(15.0), kGamma, kGamma);
        check.run.soil.layerResistance[1] = l.t.run.soil.layerResistance[1];
        Compute_Equivalent_Depth(check.run, 2, {24.0, 10.0, kGamma, 10.0, 0.0, 0.4, 120.0, false});
        const double top = check.run.soil.equivalentTopDepth[2];
        EXPECT_NEAR(l.t.run.soil.equivalentTopDepth[2], top, 1e-12 * top);
        // Node 31 at 360 in takes zeq = 360 - 120 + top.
        const double zeq = 240.0 + top;
        double p = 0.0;
        if (lower == SoilModel::StiffClayWithFreeWater) {
            // The average strength down the layer by trapezoids of its nodes from 120 in.
            const double ca = (0.5 * (10.0 + 15.0) * 12.0 + 15.0 * 228.0) / 240.0;
            p = MakeStiffClayFreeWaterCurve({24.0, 15.0, ca, kGamma, 0.005, 1000.0, zeq, 1.0, false}).p(0.1);
        } else {
            p = MakeStiffClayNoFreeWaterCurve({24.0, 15.0, kGamma, 0.005, zeq, 1.0, false, 0.0, false, 0.0}).p(0.1);
        }
        EXPECT_NEAR(l.t.run.nodes.Es[31], p / 0.1, 1e-12 * p / 0.1);
    }
}

TEST(StiffClayLayering, PlainDepthBelowRock) {
    TwoLayers l(SoilModel::WeakRock, SoilModel::StiffClayWithoutFreeWaterK);
    ASSERT_FALSE(l.t.run.failed()) << l.t.report();
    EXPECT_TRUE(l.t.run.soil.noEquivalentDepth[2]);
    const double p =
        MakeStiffClayNoFreeWaterCurve({24.0, 15.0, kGamma, 0.005, 360.0, 1.0, false, 0.0, true, 1000.0}).p(0.1);
    EXPECT_NEAR(l.t.run.nodes.Es[31], p / 0.1, 1e-12 * p / 0.1);
}

}  // namespace
}  // namespace drovi
