// An output channel hands over every record in the order written, whatever
// the sizes of the pieces, and what was written before its file opened goes
// to the fallback stream.
#include "base/channel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cells.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

TEST(OutputChannel, RecordsArriveInOrderWhateverTheSizesOfThePieces) {
    testing::TempDir dir;
    OutputChannel out;
    ASSERT_TRUE(out.open(dir.file("f")));
    std::string expected;
    const std::string wide(70000, 'w');  // larger than any buffer
    for (int i = 0; i < 3000; ++i) {
        out.write("ab");
        expected += "ab";
        WriteRealCell(out, i * 0.5, 11);
        expected += RealCell(i * 0.5, 11);
        if (i % 1000 == 7) {
            out.write(wide);
            expected += wide;
        }
        out.endLine();
        expected += '\n';
        if (i == 1500) {
            out.flush();  // what was written so far is in the file
            EXPECT_EQ(dir.read("f"), expected);
        }
    }
    out.close();
    EXPECT_EQ(dir.read("f"), expected);
}

TEST(OutputChannel, WritesGoToTheFallbackUntilTheFileOpens) {
    testing::TempDir dir;
    std::FILE* fallback = std::tmpfile();
    ASSERT_NE(fallback, nullptr);
    {
        OutputChannel out(fallback);
        out.line("before");
        WriteRealCell(out, 1.5, 10);
        ASSERT_TRUE(out.open(dir.file("f")));
        out.line("after");
        out.close();
        out.line("closed");
    }
    std::rewind(fallback);
    char text[64] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, fallback);
    std::fclose(fallback);
    EXPECT_EQ(std::string(text, n), "before\n" + RealCell(1.5, 10) + "closed\n");
    EXPECT_EQ(dir.read("f"), "after\n");
}

}  // namespace
}  // namespace drovi
