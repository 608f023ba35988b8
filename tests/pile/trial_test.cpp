// A trial of the studies is a load case with its own pile length and head
// loads: prepared and iterated by the load case's own code, it gives bit for
// bit what a load case of a pile of that length under those loads gives.
// Its failures end the trial, not the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pile/load_case.h"
#include "section/section_driver.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::Strength;
using testing::TestRun;

constexpr double kLength = 720.0;
constexpr double kEI = 29e6 * 2549.35;

// A 60 ft pipe in soft clay whose moment capacity falls from 2.0e6 in-lb at
// the head to 0.5e6 in-lb at the tip, 20 lb/in of distributed load over the
// upper 25 ft, 100 increments.
void pileInClay(TestRun& t, double length, AnalysisType type) {
    auto& m = t.model();
    t.pile(kLength, 24.0, kEI);
    m.pileLength = length;
    auto& s = m.sections[1];
    s.sectionType = SectionType::ElasticWithMomentCapacity;
    s.topDepth = 0.0;
    s.bottomDepth = kLength;
    s.elastic = {ElasticShape::Circular, 29e6, 24, 24, 0, 0, 0, 0, 36.9, 36.9, 2549.35, 2549.35, 2.0e6, 0.5e6};
    const double c = 800.0 / 144.0;
    t.layer(SoilModel::SoftClay, 0.0, 800.0, Strength(c, 0.01), Strength(2.0 * c, 0.01), 0.03, 0.03);
    m.distributedLoadCount = 2;
    m.distributedLoads[1] = {0.0, 20.0};
    m.distributedLoads[2] = {300.0, 20.0};
    auto& o = m.options;
    o.analysisType = type;
    o.maxIterations = 500;
    o.convergenceTolerance = 1e-5;
    o.maxDeflection = 50.0;
    m.axialThrustCount = 1;
    m.loadCount = 1;
    t.discretize(100);
    Analyze_Pile_Section(t.run, 1);
}

const HeadCondition kHead{PileHeadType::ShearAndMoment, 30000.0, 500000.0, 0.0};

TEST(Trial, IsALoadCaseOfItsOwnLengthAndLoads) {
    // Constant EI and EI from the section tables: the trial updates the
    // bending stiffness exactly where the load case does.
    for (AnalysisType type : {AnalysisType::ConstantEI, AnalysisType::NonlinearEI}) {
        for (double fraction : {1.0, 0.55}) {
            for (bool distributed : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "analysis type " << static_cast<int>(type) << ", length "
                                                  << fraction << ", distributed load " << distributed);
                TestRun loadCase;
                pileInClay(loadCase, fraction * kLength, type);
                if (!distributed) loadCase.model().distributedLoadCount = 0;
                loadCase.model().loads[1] = {kHead.type, kHead.condition1, kHead.condition2, kHead.P, false};
                RunLoadCase(loadCase.run, 1);
                ASSERT_EQ(loadCase.run.status.value(), 0) << loadCase.report();

                TestRun trial;
                pileInClay(trial, kLength, type);
                Trial given;
                given.number = 1;
                given.length = fraction * kLength;
                given.head = kHead;
                given.distributedLoad = distributed;
                ASSERT_EQ(RunTrial(trial.run, given), TrialOutcome::Converged);
                ASSERT_EQ(trial.run.status.value(), 0);

                const auto& a = loadCase.run.nodes;
                const auto& b = trial.run.nodes;
                ASSERT_EQ(b.count, a.count);
                EXPECT_EQ(b.length, a.length);
                for (int k = -1; k <= a.count + 1; ++k) {
                    EXPECT_EQ(b.y[k], a.y[k]) << k;
                    EXPECT_EQ(b.R[k], a.R[k]) << k;
                    EXPECT_EQ(b.W[k], a.W[k]) << k;
                }
                EXPECT_EQ(trial.run.loadCase.iteration, loadCase.run.loadCase.iteration);
                // A trial writes no progress line and no convergence line.
                EXPECT_EQ(trial.log().find("Computing lateral response"), std::string::npos);
                EXPECT_EQ(trial.log().find("Convergence Criteria Met"), std::string::npos);
            }
        }
    }
}

// A trial of another length after a load case on the full pile: nothing
// the load case kept of its nodes serves the trial's nodes.
TEST(Trial, AfterALoadCaseGivesWhatItGivesAlone) {
    Trial given;
    given.number = 1;
    given.length = 0.55 * kLength;
    given.head = kHead;
    TestRun alone;
    pileInClay(alone, kLength, AnalysisType::ConstantEI);
    ASSERT_EQ(RunTrial(alone.run, given), TrialOutcome::Converged);

    TestRun after;
    pileInClay(after, kLength, AnalysisType::ConstantEI);
    after.model().loads[1] = {kHead.type, kHead.condition1, kHead.condition2, kHead.P, false};
    RunLoadCase(after.run, 1);
    ASSERT_EQ(after.run.status.value(), 0) << after.report();
    ASSERT_EQ(RunTrial(after.run, given), TrialOutcome::Converged);
    EXPECT_EQ(after.run.loadCase.iteration, alone.run.loadCase.iteration);
    for (int k = 1; k <= alone.run.nodes.count; ++k) {
        EXPECT_EQ(after.run.nodes.y[k], alone.run.nodes.y[k]) << k;
        EXPECT_EQ(after.run.nodes.Es[k], alone.run.nodes.Es[k]) << k;
    }
}

// The capacity of the section matters in this pile: the stiffness update
// the test above compares is not an empty one.
TEST(Trial, SectionTablesChangeTheAnswer) {
    double head[2] = {};
    int i = 0;
    for (AnalysisType type : {AnalysisType::ConstantEI, AnalysisType::NonlinearEI}) {
        TestRun t;
        pileInClay(t, kLength, type);
        Trial given;
        given.number = 1;
        given.length = kLength;
        given.head = kHead;
        ASSERT_EQ(RunTrial(t.run, given), TrialOutcome::Converged);
        head[i++] = t.run.nodes.y[1];
    }
    EXPECT_GT(head[1], 1.05 * head[0]);
}

TEST(Trial, FailuresEndOnlyTheTrial) {
    struct Case {
        const char* name;
        int maxIterations;
        double tolerance, maxDeflection, thrust;
        TrialOutcome expected;
    };
    const Case cases[] = {
        {"no convergence", 30, 1e-30, 50.0, 0.0, TrialOutcome::NoConvergence},
        {"excess deflection", 500, 1e-30, 0.01, 0.0, TrialOutcome::ExcessDeflection},
        {"buckling", 500, 1e-5, 50.0, 1e9, TrialOutcome::Buckled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun t;
        pileInClay(t, kLength, AnalysisType::ConstantEI);
        auto& o = t.model().options;
        o.maxIterations = c.maxIterations;
        o.convergenceTolerance = c.tolerance;
        o.maxDeflection = c.maxDeflection;
        Trial given;
        given.number = 7;
        given.length = kLength;
        given.head = {PileHeadType::ShearAndMoment, 30000.0, 0.0, c.thrust};
        EXPECT_EQ(RunTrial(t.run, given), c.expected);
        EXPECT_EQ(t.run.status.value(), 0);
        EXPECT_EQ(t.report().find("Runtime Error"), std::string::npos) << t.report();
        // The iteration lines carry the trial's number.
        EXPECT_NE(t.log().find("Analysis Case 7,   Iteration 1,"), std::string::npos);
    }
}

// A layer between two nodes ends a load case with runtime error 29; a
// trial's shorter pile may pass such a layer, and goes on.
TEST(Trial, ThinLayerIsNoError) {
    TestRun t;
    pileInClay(t, kLength, AnalysisType::ConstantEI);
    auto& m = t.model();
    const double c = 800.0 / 144.0;
    m.layerCount = 0;
    t.layer(SoilModel::SoftClay, 0.0, 101.0, Strength(c, 0.01), Strength(c, 0.01), 0.03, 0.03);
    t.layer(SoilModel::SoftClay, 101.0, 104.0, Strength(c, 0.01), Strength(c, 0.01), 0.03, 0.03);
    t.layer(SoilModel::SoftClay, 104.0, 800.0, Strength(c, 0.01), Strength(c, 0.01), 0.03, 0.03);
    Trial given;
    given.number = 1;
    given.length = kLength;  // nodes every 7.2 in (100.8, 108): none between 101 and 104
    given.head = kHead;
    EXPECT_EQ(RunTrial(t.run, given), TrialOutcome::Converged);
    EXPECT_EQ(t.run.status.value(), 0);
}

TEST(Trial, NotANumberStillEndsTheRun) {
    TestRun t;
    pileInClay(t, kLength, AnalysisType::ConstantEI);
    auto& m = t.model();
    m.sections[1].sectionType = SectionType::Elastic;
    m.dimensionProfile[1].modulus = m.dimensionProfile[2].modulus = 0.0;
    m.groundSurfaceDepth = 1000.0;  // no soil springs: every pivot vanishes
    m.distributedLoadCount = 0;
    Trial given;
    given.number = 1;
    given.length = kLength;
    given.head = {PileHeadType::ShearAndMoment, 0.0, 0.0, 0.0};
    EXPECT_EQ(RunTrial(t.run, given), TrialOutcome::Error);
    EXPECT_EQ(t.run.status.value(), 228);
}

}  // namespace
}  // namespace drovi
