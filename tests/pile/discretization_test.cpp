/*
 * Tests of dividing the pile into nodes and of the depth look-ups used to fill them. TestRun
 * builds a pile and layers, and discretize(n) makes n equal increments, so n+1 nodes at spacing
 * length over n. Nodes are then assigned to sections and soil layers; MapSoilMovement and
 * InitNodeState fill the movement, soil modulus, stiffness and load arrays from the model. The
 * look-ups pilePropertiesAt and distributedLoadAverage are tested on their own.
 */
#include "pile/discretization.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/pile_properties.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

// 600 in over 100 increments gives h = 6; node k sits at (k-1)h, and the tip is checked with exact
// equality.
TEST(Discretization, EqualIncrementsEndExactlyAtTheTip) {
    TestRun t;
    t.pile(600.0, 24.0);
    t.discretize(100);
    const auto& n = t.run.nodes;
    EXPECT_EQ(n.count, 101);
    EXPECT_DOUBLE_EQ(n.h, 6.0);
    EXPECT_EQ(n.X[101], 600.0);
    EXPECT_DOUBLE_EQ(n.X[51], 300.0);
    for (int k = 1; k <= 101; ++k) EXPECT_EQ(n.Z[k], n.X[k]);  // no batter
}

// The batter is in radians; vertical depth is the distance along the pile times cos(batter).
TEST(Discretization, BatterShortensVerticalDepths) {
    TestRun t;
    t.pile(600.0, 24.0);
    t.model().pileBatter = 0.2;
    t.discretize(100);
    EXPECT_DOUBLE_EQ(t.run.nodes.Z[101], 600.0 * std::cos(0.2));
}

// With h = 10, node 21 lies at 200 on the boundary of sections 1 and 2 and stays in section 1. The
// look-up at 200 instead returns the lower section's first point.
TEST(Discretization, NodeOnSectionBoundaryBelongsToUpperSection) {
    TestRun t;
    auto& m = t.model();
    t.pile(400.0, 24.0);
    m.sectionCount = 2;
    m.dimensionPointCount = 4;
    m.dimensionProfile[2].depth = 200.0;
    m.dimensionProfile[3] = {200.0, 18.0, 5e9, 1.0, 1.0};
    m.dimensionProfile[4] = {400.0, 18.0, 5e9, 1.0, 1.0};
    t.discretize(40);  // h = 10: node 21 at 200
    EXPECT_EQ(t.run.nodes.sectionOfNode[1], 1);
    EXPECT_EQ(t.run.nodes.sectionOfNode[21], 1);
    EXPECT_EQ(t.run.nodes.sectionOfNode[22], 2);
    EXPECT_EQ(t.run.nodes.sectionOfNode[41], 2);
    // At the boundary the look-up gives the lower section's top.
    EXPECT_DOUBLE_EQ(pilePropertiesAt(m, 200.0).width, 18.0);
    EXPECT_DOUBLE_EQ(pilePropertiesAt(m, 199.0).width, 24.0);
}

// Layer 2 spans 101 to 109 with no node inside, so both its node indices are 0; node 21 at 200
// goes to layer 4, whose top is 200.
TEST(Discretization, LayersOwnConsecutiveRunsOfNodes) {
    TestRun t;
    t.pile(400.0, 24.0);
    // Nodes every 10 in. Layer 2 lies between nodes 11 and 12 and holds none;
    // node 21 sits on the boundary of layers 3 and 4.
    t.layer(SoilModel::SoftClay, 0.0, 101.0, Strength(5), Strength(5), 0.03, 0.03);
    t.layer(SoilModel::SoftClay, 101.0, 109.0, Strength(5), Strength(5), 0.03, 0.03);
    t.layer(SoilModel::SoftClay, 109.0, 200.0, Strength(5), Strength(5), 0.03, 0.03);
    t.layer(SoilModel::SoftClay, 200.0, 500.0, Strength(5), Strength(5), 0.03, 0.03);
    t.discretize(40);
    const auto& n = t.run.nodes;
    EXPECT_EQ(n.layers.i_TopNodeInLayer[1], 1);
    EXPECT_EQ(n.layers.i_BottomNodeInLayer[1], 11);
    EXPECT_EQ(n.layers.i_TopNodeInLayer[2], 0);
    EXPECT_EQ(n.layers.i_BottomNodeInLayer[2], 0);
    EXPECT_EQ(n.layers.i_TopNodeInLayer[3], 12);
    EXPECT_EQ(n.layers.i_BottomNodeInLayer[3], 20);
    EXPECT_EQ(n.layers.i_TopNodeInLayer[4], 21);
    EXPECT_EQ(n.layers.i_BottomNodeInLayer[4], 41);
}

// Nodes below the profile's bottom at 300 go to layer 2, one past the last layer; the diagnostic
// is written, but the run does not fail.
TEST(Discretization, ProfileEndingAboveTheTipWritesDiagnostic) {
    TestRun t;
    t.pile(400.0, 24.0);
    t.layer(SoilModel::SoftClay, 0.0, 300.0, Strength(5), Strength(5), 0.03, 0.03);
    t.discretize(40);
    EXPECT_EQ(t.run.nodes.layers.i_TopNodeInLayer[1], 1);
    EXPECT_EQ(t.run.nodes.layers.i_BottomNodeInLayer[2], 41);  // the tip layer is one past the profile
    EXPECT_EQ(t.report(),
              "ERROR 2 in computing i_BottomNodeInLayer\nNum_Nodes_To_Assign = 41\nilayer = 1\nklayer = 2\n"
              "jlayer = 2\ni_Number_of_Layers = 1\n");
    EXPECT_FALSE(t.run.failed());
}

// Nodes every 10 in. Node 6 at 50 gets 3, the mean of the two movement points there. Node 11 at
// 100 interpolates between 4 at 50+5e-6 and 0 at 300. Node 5 at 40 is above the ground at 50, so
// its soil modulus is 0.
TEST(Discretization, SoilMovementAndInitialState) {
    TestRun t;
    auto& m = t.model();
    t.pile(400.0, 24.0, 2e10);
    t.layer(SoilModel::SoftClay, 50.0, 500.0, Strength(5), Strength(5), 0.03, 0.03);
    m.soilMovementCount = 3;
    m.soilMovements[1] = {50.0, 2.0};
    m.soilMovements[2] = {50.0 + 5e-6, 4.0};  // two points at one depth
    m.soilMovements[3] = {300.0, 0.0};
    m.distributedLoadCount = 2;
    m.distributedLoads[1] = {0.0, 10.0};
    m.distributedLoads[2] = {400.0, 10.0};
    t.discretize(40);
    MapSoilMovement(m, t.run.nodes);
    InitNodeState(m, t.run.nodes);
    const auto& n = t.run.nodes;
    EXPECT_DOUBLE_EQ(n.ysm[1], 0.0);  // above the table
    EXPECT_DOUBLE_EQ(n.ysm[6], 3.0);  // the mean of the two points at its depth
    EXPECT_NEAR(n.ysm[11], 4.0 - 4.0 * (50.0 - 5e-6) / (250.0 - 5e-6), 1e-12);
    EXPECT_DOUBLE_EQ(n.ysm[31], 0.0);
    EXPECT_DOUBLE_EQ(n.ysm[32], 0.0);  // below the table
    EXPECT_EQ(n.Es[5], 0.0);           // above the ground surface at 50
    EXPECT_EQ(n.Es[6], kInitialSoilModulus);
    EXPECT_DOUBLE_EQ(n.R[20], 2e10);
    EXPECT_DOUBLE_EQ(n.W[20], 10.0);
    // The load is averaged over the increment centred on the node, and half of node 1's increment
    // lies above depth 0.
    EXPECT_DOUBLE_EQ(n.W[1], 5.0);  // half the increment lies above the table
}

// Width is interpolated directly, while stiffness is interpolated as the product of the third and
// fourth values: 100*2 = 200 and 300*4 = 1200, so 700 at mid-depth.
TEST(PileLookups, InterpolatesStiffnessAsAProduct) {
    AnalysisModel m;
    m.dimensionPointCount = 2;
    m.dimensionProfile[1] = {0.0, 20.0, 100.0, 2.0, 1.0};
    m.dimensionProfile[2] = {100.0, 30.0, 300.0, 4.0, 3.0};
    const auto mid = pilePropertiesAt(m, 50.0);
    EXPECT_DOUBLE_EQ(mid.width, 25.0);
    EXPECT_DOUBLE_EQ(mid.stiffness, 0.5 * (200.0 + 1200.0));
    EXPECT_DOUBLE_EQ(pilePropertiesAt(m, 150.0).width, 30.0);  // below: the last point
}

// The average runs over [depth - h/2, depth + h/2]. At 100 the window holds 95 to 100 on the
// triangle (mean 97.5) and 100 to 105 after the step (20); at 0 only 0 to 5 counts (mean 2.5).
// Beyond the table, or with no points, the result is 0.
TEST(PileLookups, DistributedLoadOverAnIncrement) {
    AnalysisModel m;
    m.distributedLoadCount = 4;
    m.distributedLoads[1] = {0.0, 0.0};
    m.distributedLoads[2] = {100.0, 100.0};  // triangle
    m.distributedLoads[3] = {100.0, 20.0};   // step down
    m.distributedLoads[4] = {200.0, 20.0};
    EXPECT_DOUBLE_EQ(distributedLoadAverage(m, 50.0, 10.0), 50.0);
    EXPECT_DOUBLE_EQ(distributedLoadAverage(m, 100.0, 10.0), (97.5 * 5 + 20.0 * 5) / 10.0);
    EXPECT_DOUBLE_EQ(distributedLoadAverage(m, 0.0, 10.0), 2.5 * 5 / 10.0);
    EXPECT_DOUBLE_EQ(distributedLoadAverage(m, 300.0, 10.0), 0.0);
    m.distributedLoadCount = 0;
    EXPECT_DOUBLE_EQ(distributedLoadAverage(m, 50.0, 10.0), 0.0);
}

}  // namespace
}  // namespace drovi
