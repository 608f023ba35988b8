/*
 * Checks the Table template, which is indexed from 1 to its capacity. A small table is cleared
 * when made, while a large one creates entries only as they are reached. Either way, an unwritten
 * entry reads as zero, and an index outside 1..capacity throws without touching memory. For large
 * tables, the tests also check growth (extent), how copies behave, and that references stay put.
 * Further tests apply these rules to nested model records and to ResetRecord.
 */
#include "base/fixed_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "model/analysis_model.h"
#include "model/moment_curvature_table.h"

namespace drovi {
namespace {

using Small = Table<double, 40>;        // cleared when made
using Large = Table<double, 4000>;      // entries come into being when reached
using Texts = Table<std::string, 600>;  // large, with entries that own memory

// The 40-entry table is not lazy, while the 4000-entry one is; a table of strings is lazy too, so
// a type with owning entries doesn't change that.
static_assert(!Small::lazy && Large::lazy && Texts::lazy);
// A record of plain tables ends without work; one with owning entries ends them.
static_assert(std::is_trivially_destructible_v<Large> && !std::is_trivially_destructible_v<Texts>);

// A typed suite runs each rule on both the eager and the lazy kind, so the two must look the same
// to the caller.
template <typename T>
class EveryTable : public ::testing::Test {};
using Kinds = ::testing::Types<Small, Large>;
TYPED_TEST_SUITE(EveryTable, Kinds);

// Reads go through the const reference c, so on the lazy kind they create nothing. The last read
// uses t, the non-const table.
TYPED_TEST(EveryTable, EntriesNeverWrittenReadAsZeroAndWrittenOnesKeepTheirValue) {
    TypeParam t;
    const TypeParam& c = t;
    EXPECT_EQ(c[1], 0.0);
    EXPECT_EQ(c[TypeParam::capacity], 0.0);
    t[7] = 2.5;
    EXPECT_EQ(c[7], 2.5);
    EXPECT_EQ(c[6], 0.0);
    EXPECT_EQ(c[8], 0.0);
    EXPECT_EQ(t[TypeParam::capacity], 0.0);
}

// Index 0 is out of range because tables start at 1. Both the const and non-const operators must
// throw TableIndexError.
TYPED_TEST(EveryTable, IndexOutsideTheCapacityThrowsWithoutTouchingMemory) {
    TypeParam t;
    const TypeParam& c = t;
    for (int i : {0, -1, TypeParam::capacity + 1}) {
        EXPECT_THROW(t[i], TableIndexError) << i;
        EXPECT_THROW(c[i], TableIndexError) << i;
    }
}

// After fill, the entry at capacity must hold the value too, so on the lazy kind fill covers the
// whole capacity and not only the entries reached.
TYPED_TEST(EveryTable, FillGivesEveryEntryTheValueAndClearMakesThemZero) {
    TypeParam t;
    t.fill(-3.0);
    const TypeParam& c = t;
    EXPECT_EQ(c[1], -3.0);
    EXPECT_EQ(c[TypeParam::capacity], -3.0);
    t.clear();
    EXPECT_EQ(c[1], 0.0);
    EXPECT_EQ(c[TypeParam::capacity], 0.0);
}

// Iteration covers entries 1..extent only: after t[5] it visits five entries, four zeros and the
// 1.0, so the sum is 1.0.
TEST(LargeTable, TouchesOnlyUpToTheHighestEntryReached) {
    Large t;
    EXPECT_EQ(t.extent(), 0);
    const Large& c = t;
    EXPECT_EQ(c[3000], 0.0);  // a const look-up creates nothing
    EXPECT_EQ(t.extent(), 0);
    t[5] = 1.0;
    EXPECT_EQ(t.extent(), 5);
    (void)t[3];  // reaching a lower entry changes nothing
    EXPECT_EQ(t.extent(), 5);
    double sum = 0.0;
    int visited = 0;
    for (double v : t) sum += v, ++visited;
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(sum, 1.0);
}

// Growing from entry 1 to entry 3999 must not move entry 1, so references held into a lazy table
// stay valid as it grows.
TEST(LargeTable, ReferencesStayValidAsTheTableGrows) {
    Large t;
    double& first = t[1];
    first = 4.0;
    t[3999] = 5.0;
    EXPECT_EQ(&first, &t[1]);
    EXPECT_EQ(t[1], 4.0);
}

// The copy's extent is 2, the original's, and writes to b at 2 and 500 leave a unchanged.
// Assigning back carries extent 500 across, and after clear a const read gives an empty string.
TEST(LargeTable, CopiesAreIndependentAndCopyTheEntriesInBeing) {
    Texts a;
    a[2] = "second";
    Texts b = a;
    EXPECT_EQ(b.extent(), 2);
    EXPECT_EQ(b[2], "second");
    b[2] = "changed";
    b[500] = "far";
    EXPECT_EQ(a[2], "second");
    a = b;
    EXPECT_EQ(a[2], "changed");
    EXPECT_EQ(a[500], "far");
    b.clear();
    EXPECT_EQ(std::as_const(b)[2], "");
}

// The records of the model come into being with their initializers and empty
// tables, whatever the memory held before.
TEST(ModelTables, RecordsComeIntoBeingEmptyAndResetRecordEmptiesThemAgain) {
    // The model is built on the heap, and reaching sections[3] through the non-const operator
    // creates sections 1..3, so the extent is 3.
    auto model = std::make_unique<AnalysisModel>();
    PileSection& s = model->sections[3];
    EXPECT_EQ(model->sections.extent(), 3);
    EXPECT_EQ(s.userEI.thrusts.extent(), 0);
    EXPECT_EQ(s.barCount, 0);
    EXPECT_FALSE(s.coreFilled);
    EXPECT_EQ(s.barDiameter[300], 0.0);
    EXPECT_EQ(s.concrete.curveStress[100], 0.0);

    s.barCount = 4;
    s.barDiameter[2] = 1.5;
    s.userEI.thrustCount = 1;
    s.userEI.thrusts[1].points[150].moment = 9.0;
    s.elastic.shape = ElasticShape::WeakHPile;
    ResetRecord(s);
    EXPECT_EQ(s.barCount, 0);
    EXPECT_EQ(s.barDiameter[2], 0.0);
    EXPECT_EQ(s.userEI.thrustCount, 0);
    EXPECT_EQ(s.userEI.thrusts.extent(), 0);
    // The read goes through std::as_const, so it creates no thrust entry, and the extent of 0
    // checked just above is unaffected.
    EXPECT_EQ(std::as_const(s).userEI.thrusts[1].points[150].moment, 0.0);
    EXPECT_EQ(s.elastic.shape, ElasticShape{});
}

// Calling at(2, 3) through the non-const table creates sections up to 2 and, in section 2 only,
// thrusts up to 3; section 1 stays empty.
TEST(ModelTables, MomentCurvatureTableHoldsOnlyTheThrustsFilled) {
    auto table = std::make_unique<MomentCurvatureTable>();
    table->at(2, 3).pointCount = 7;
    table->at(2, 3).points[7].moment = 1.0;
    EXPECT_EQ(table->sections.extent(), 2);
    EXPECT_EQ(table->sections[2].extent(), 3);
    EXPECT_EQ(table->sections[1].extent(), 0);
    const MomentCurvatureTable& c = *table;
    EXPECT_EQ(c.at(2, 3).pointCount, 7);
    EXPECT_EQ(c.at(2, 2).pointCount, 0);
    // A const at() far beyond the filled entries reads zero and grows nothing, so the extent is
    // still 2 on the next line.
    EXPECT_EQ(c.at(20, 100).momentCapacity, 0.0);
    EXPECT_EQ(table->sections.extent(), 2);
}

}  // namespace
}  // namespace drovi
