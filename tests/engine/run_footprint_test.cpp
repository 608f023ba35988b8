// A run touches the tables its input uses, not their capacities: the large
// tables of the model and the moment-curvature table hold entries only as far
// as the input reaches.
#include <gtest/gtest.h>

#include "engine/run_driver.h"
#include "input/readers.h"
#include "model/run.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

TEST(RunFootprint, LargeTablesHoldOnlyWhatTheInputUses) {
    testing::TempDir dir;
    const FixedEnvironment env(dir.path().string(), LocalTime{});
    drovi::Run run(env);
    ASSERT_TRUE(run.report.open(dir.file("pile.out")));
    ASSERT_TRUE(run.plot.open(dir.file("pile.plt")));
    ASSERT_TRUE(run.log.open(dir.file("pile.msg")));
    ASSERT_EQ(run.input.load(DROVI_EXAMPLES_DIR "/elastic_pile_in_soft_clay.inp"), InputFile::LoadResult::Ok);
    ReadInput(run);
    AnalyseInput(run, false);
    ASSERT_EQ(run.status.value(), 0);

    const AnalysisModel& m = *run.model;
    ASSERT_EQ(m.sectionCount, 1);
    ASSERT_EQ(m.loadCount, 5);
    EXPECT_EQ(m.sections.extent(), 1);
    EXPECT_EQ(m.sections[1].userEI.thrusts.extent(), 0);
    EXPECT_EQ(m.userPyCurves.extent(), 0);
    EXPECT_EQ(m.lrfdLoads.extent(), 0);
    EXPECT_EQ(m.lrfdCombinations.extent(), 0);
    EXPECT_EQ(run.results.extent(), 5);
    ASSERT_TRUE(run.mcTable);
    EXPECT_EQ(run.mcTable->sections.extent(), 1);
    EXPECT_EQ(run.mcTable->sections[1].extent(), m.axialThrustCount);
}

}  // namespace
}  // namespace drovi
