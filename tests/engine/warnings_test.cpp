/*
 * Tests WarningRegistry. RecordWarning takes a negative warning code, counts it in count under the
 * code's positive value, and writes each occurrence into slot[1..latest].
 * CountRecordedWarningCodes gives how many distinct codes were counted. WarningResult gives that
 * single code, kSeveralWarnings for more than one, or 0 for none.
 */
#include "base/warnings.h"

#include <gtest/gtest.h>

#include <memory>

namespace drovi {
namespace {

class WarningRegistryTest : public ::testing::Test {
protected:
    // The registry is 32 kB; keep it off the stack like a run does.
    std::unique_ptr<WarningRegistry> owned = std::make_unique<WarningRegistry>();
    // A reference, so each test writes r instead of going through the pointer.
    WarningRegistry& r = *owned;
};

TEST_F(WarningRegistryTest, CountsOccurrencesOfOneCode) {
    // Three recordings of -3041 give count[3041] of 3, latest of 3, and -3041 in slots 1 to 3.
    for (int i = 0; i < 3; ++i) RecordWarning(r, -3041);
    EXPECT_EQ(r.count[3041], 3);
    EXPECT_EQ(r.latest, 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(r.slot[n], -3041);
    EXPECT_EQ(CountRecordedWarningCodes(r), 1);
    EXPECT_EQ(WarningResult(r), -3041);
}

TEST_F(WarningRegistryTest, TwoCodesGiveSeveralWarnings) {
    RecordWarning(r, -302);
    RecordWarning(r, -3041);
    RecordWarning(r, -302);
    EXPECT_EQ(CountRecordedWarningCodes(r), 2);
    // Two distinct codes give kSeveralWarnings, however often each one recurs.
    EXPECT_EQ(WarningResult(r), kSeveralWarnings);
}

TEST_F(WarningRegistryTest, NothingRecordedGivesZero) {
    EXPECT_EQ(r.latest, 0);
    EXPECT_EQ(CountRecordedWarningCodes(r), 0);
    EXPECT_EQ(WarningResult(r), 0);
}

// The result names the one code counted, whatever its occurrence number.
TEST_F(WarningRegistryTest, ResultNamesTheOneCodeCounted) {
    for (int i = 0; i < 5; ++i) RecordWarning(r, -3041);
    EXPECT_EQ(CountRecordedWarningCodes(r), 1);
    EXPECT_EQ(WarningResult(r), -3041);
}

TEST_F(WarningRegistryTest, CountStopsAtCapacity) {
    // Recording one code kMaxWarningCode + 10 times stops both its count and latest at
    // kMaxWarningCode, and the extra ten are dropped.
    for (int i = 0; i < kMaxWarningCode + 10; ++i) RecordWarning(r, -550);
    EXPECT_EQ(r.count[550], kMaxWarningCode);
    EXPECT_EQ(r.latest, kMaxWarningCode);
}

}  // namespace
}  // namespace drovi
