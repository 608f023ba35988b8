// The nonlinear iteration allocates nothing: every table is sized before it
// starts. Counted with a replaced global operator new, so this test has a
// binary of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "pile/load_case.h"
#include "pile/solver.h"
#include "section/section_driver.h"
#include "soil/passes/py_passes.h"
#include "support/test_run.h"

namespace {
// An atomic counter, so an allocation made on any thread is counted without a data race.
std::atomic<long> gAllocations{0};
}

// The default array forms forward to this single-object form, so this counts every allocation made
// through new. Size zero is raised to one because malloc may return null for zero, which would
// then throw.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both delete forms must hand it back to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace drovi {
namespace {

TEST(Iteration, AllocatesNothing) {
    testing::TestRun t;
    auto& m = t.model();
    t.pile(720.0, 24.0, 29e6 * 2549.35);
    m.sections[1].elastic = {ElasticShape::Circular, 29e6, 24, 24, 0, 0, 0, 0, 36.9, 36.9, 2549.35, 2549.35, 0, 0};
    const double c = 800.0 / 144.0;
    t.layer(SoilModel::SoftClay, 0.0, 800.0, testing::Strength(c, 0.01), testing::Strength(c, 0.01), 0.03, 0.03);
    m.options.analysisType = AnalysisType::NonlinearEI;
    m.options.maxIterations = 200;
    m.options.convergenceTolerance = 1e-6;
    m.options.maxDeflection = 50.0;
    m.axialThrustCount = 1;
    m.loadCount = 1;
    m.loads[1] = {PileHeadType::ShearAndMoment, 20000.0, 0.0, 0.0, false};
    t.discretize(100);
    // The section is analysed before any load case, since a nonlinear-EI run needs the section's
    // results.
    Analyze_Pile_Section(t.run, 1);
    RunLoadCase(t.run, 1);  // warms the output buffers
    ASSERT_EQ(t.run.status.value(), 0);

    // The count starts only after the warm-up run, so one-time sizing of buffers and tables is not
    // charged to the iteration.
    const long before = gAllocations.load();
    RunLoadCase(t.run, 1);
    // Solving, updating the soil moduli and computing node responses, called directly and
    // repeated, show each step allocates nothing on its own, not just inside RunLoadCase.
    for (int i = 0; i < 10; ++i) {
        SolvePile(t.run);
        UpdateSoilModuli(t.run, 2);
        for (int k = 1; k <= t.run.nodes.count; ++k) NodeResponse(t.run, k);
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    // Without this, a load case that stopped after one or two iterations could pass the zero count
    // while hardly iterating.
    EXPECT_GT(t.run.loadCase.iteration, 6);

    // A trial of the studies: a shorter pile under a fixed head, then a
    // full one held against deflection.
    Trial shorter;
    shorter.number = 3;
    shorter.length = 0.85 * m.pileLength;
    shorter.head = {PileHeadType::ShearAndSlope, 20000.0, 0.0, 0.0};
    // The trial starts as a copy of the shorter one, then changes its length, its distributed-load
    // flag and its head type, so the second trial differs from the warmed one.
    Trial held = shorter;
    held.length = m.pileLength;
    held.distributedLoad = false;
    held.head = {PileHeadType::DeflectionAndMoment, 0.0, 1.0e6, 0.0};
    // Only the shorter trial is warmed, so the held trial's first run must also allocate nothing.
    ASSERT_EQ(RunTrial(t.run, shorter), TrialOutcome::Converged);  // warms the output buffers
    const long beforeTrials = gAllocations.load();
    EXPECT_EQ(RunTrial(t.run, shorter), TrialOutcome::Converged);
    EXPECT_EQ(RunTrial(t.run, held), TrialOutcome::Converged);
    EXPECT_EQ(gAllocations.load() - beforeTrials, 0);
    EXPECT_GT(t.run.loadCase.iteration, 6);
}

// The same for the stiff clay and rock criteria, one layer each.
TEST(Iteration, StiffClayAndRockAllocateNothing) {
    struct Layer {
        SoilModel model;
        double strength, e50, k;
    };
    // Each soil model gets a fresh TestRun, so one model's sized tables cannot hide another's
    // allocations.
    for (const Layer& l :
         {Layer{SoilModel::StiffClayWithFreeWater, 15.0, 0.005, 1000.0},
          Layer{SoilModel::StiffClayWithoutFreeWater, 15.0, 0.005, 0.0},
          Layer{SoilModel::StiffClayWithoutFreeWaterK, 15.0, 0.005, 1000.0},
          Layer{SoilModel::WeakRock, 500.0, 0.0005, 30000.0}, Layer{SoilModel::VuggyLimestone, 1200.0, 0.0, 0.0},
          Layer{SoilModel::MassiveRock, 5000.0, 0.0, 1.0e6}}) {
        testing::TestRun t;
        auto& m = t.model();
        t.pile(720.0, 24.0, 29e6 * 2549.35);
        StrengthPoint p = testing::Strength(l.strength, l.e50);
        // The same strength point serves as both the top and bottom values of the layer.
        p.rqd = 50.0;
        t.layer(l.model, 0.0, 800.0, p, p, 0.07, 0.07);
        m.layers[1].kTop = m.layers[1].kBottom = l.k;
        m.options.maxIterations = 200;
        m.options.convergenceTolerance = 1e-6;
        m.options.maxDeflection = 50.0;
        m.loadCount = 1;
        m.loads[1] = {PileHeadType::ShearAndMoment, 20000.0, 0.0, 0.0, false};
        t.discretize(100);
        RunLoadCase(t.run, 1);  // warms the output buffers
        // Streaming the model's number names the failing criterion when one of the six breaks.
        ASSERT_EQ(t.run.status.value(), 0) << static_cast<int>(l.model);
        const long before = gAllocations.load();
        RunLoadCase(t.run, 1);
        for (int i = 0; i < 5; ++i) {
            SolvePile(t.run);
            UpdateSoilModuli(t.run, 2);
        }
        EXPECT_EQ(gAllocations.load() - before, 0) << static_cast<int>(l.model);
    }
}

}  // namespace
}  // namespace drovi
