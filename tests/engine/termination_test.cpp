/*
 * Checks ErrorCode, TerminateRun and RunStatus. Input(n) gives the text "INP" with n in five
 * digits and the status 100 + n. Runtime(n) gives "RUN" and 200 + n. TerminateRun writes the
 * termination record for a code to a channel and sets the status from it, and RunStatus keeps the
 * first status set.
 */
#include "base/termination.h"

#include <gtest/gtest.h>

#include "base/channel.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

TEST(ErrorCode, TextAndStatusAgree) {
    EXPECT_EQ(ErrorCode::Input(12).text(), "INP00012");
    EXPECT_EQ(ErrorCode::Input(12).status(), 112);
    EXPECT_EQ(ErrorCode::Runtime(9).text(), "RUN00009");
    EXPECT_EQ(ErrorCode::Runtime(9).status(), 209);
}

struct TerminationCase {
    ErrorCode code;
    const char* report;
};

TEST(TerminateRun, WritesRecordAndSetsStatus) {
    // Input error 25 adds its own explanatory block after the common line, while the other two
    // codes write only that line.
    const TerminationCase cases[] = {
        {ErrorCode::Runtime(11), "\n\nDrovi ended prematurely due to runtime error number RUN00011\n"},
        {ErrorCode::Input(95), "\n\nDrovi ended prematurely due to input error number INP00095\n"},
        {ErrorCode::Input(25),
         "\n\nDrovi ended prematurely due to input error number INP00025\n"
         "\n**** Input Data Error No. 25 ****\n\n"
         "Length of input file is 0 bytes.  No analysis can be performed.\n"},
    };
    for (const auto& c : cases) {
        // Each case gets its own directory and a fresh status.
        testing::TempDir dir;
        RunStatus status;
        {
            OutputChannel report;
            ASSERT_TRUE(report.open(dir.file("report")));
            TerminateRun(report, status, c.code);
        }
        EXPECT_EQ(dir.read("report"), c.report);
        EXPECT_EQ(status.value(), c.code.status());
    }
}

TEST(RunStatus, KeepsTheFirstError) {
    RunStatus status;
    EXPECT_FALSE(status.failed());
    // The later 209 does not replace the 195 already set.
    status.set(195);
    status.set(209);
    EXPECT_EQ(status.value(), 195);
    EXPECT_TRUE(status.failed());
}

}  // namespace
}  // namespace drovi
