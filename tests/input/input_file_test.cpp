#include "base/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/channel.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

TEST(InputFile, SplitsRecordsAtLineEnds) {
    InputFile f;
    f.assign("one\r\ntwo\n\nlast");
    std::string r;
    const char* expected[] = {"one", "two", "", "last"};
    for (const char* e : expected) {
        ASSERT_TRUE(f.readRecord(r));
        EXPECT_EQ(r, e);
    }
    EXPECT_FALSE(f.readRecord(r));
    EXPECT_EQ(f.recordNumber(), 4);
    f.rewind();
    ASSERT_TRUE(f.readRecord(r));
    EXPECT_EQ(r, "one");
}

// Files saved with old Macintosh line ends (a lone CR) or with a UTF-8
// byte-order mark read as any other: the tag is found, the records split.
TEST(InputFile, AcceptsLoneCarriageReturnsAndAByteOrderMark) {
    const char* files[] = {"DROVIP6\rTITLE\r\rlast",
                           "\xEF\xBB\xBF"
                           "DROVIP6\nTITLE\n\nlast",
                           "DROVIP6\r\nTITLE\n\rlast"};
    for (const char* bytes : files) {
        InputFile f;
        f.assign(bytes);
        EXPECT_EQ(ReadFormatTag(f), kCurrentFormatTag) << bytes;
        std::string r;
        for (const char* e : {"TITLE", "", "last"}) {
            ASSERT_TRUE(f.readRecord(r)) << bytes;
            EXPECT_EQ(r, e) << bytes;
        }
        EXPECT_FALSE(f.readRecord(r));
        EXPECT_EQ(f.recordNumber(), 4) << bytes;
    }
    // Only at the start of the file is the mark dropped.
    InputFile f;
    f.assign(
        "a\n\xEF\xBB\xBF"
        "b");
    std::string r;
    f.readRecord(r);
    f.readRecord(r);
    EXPECT_EQ(r,
              "\xEF\xBB\xBF"
              "b");
}

// A pipe or a folder named as the input is never opened: reading a pipe
// blocks until someone writes to it.
TEST(InputFile, LoadsOnlyRegularFiles) {
    testing::TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    InputFile f;
    EXPECT_EQ(f.load(dir.file("pipe")), InputFile::LoadResult::NotRegularFile);
    EXPECT_EQ(f.load(dir.path().string()), InputFile::LoadResult::NotRegularFile);
    EXPECT_EQ(f.load(dir.file("absent")), InputFile::LoadResult::CannotOpen);
    dir.write("pile.inp",
              "\xEF\xBB\xBF"
              "DROVIP6\n");
    ASSERT_EQ(f.load(dir.file("pile.inp")), InputFile::LoadResult::Ok);
    EXPECT_EQ(f.size(), 8u);
}

// A channel that cannot hand its lines to the file says so at the flush and
// at the close, never silently.
TEST(OutputChannel, RemembersLostWrites) {
    OutputChannel full;
    ASSERT_TRUE(full.open("/dev/full"));
    full.line("a line the device cannot take");
    EXPECT_FALSE(full.flush());
    EXPECT_TRUE(full.writeFailed());
    EXPECT_FALSE(full.close());

    testing::TempDir dir;
    OutputChannel sound;
    ASSERT_TRUE(sound.open(dir.file("out")));
    sound.line("kept");
    EXPECT_TRUE(sound.flush());
    EXPECT_TRUE(sound.close());
    EXPECT_FALSE(sound.writeFailed());
    EXPECT_EQ(dir.read("out"), "kept\n");
}

TEST(ReadFormatTag, TakesFirstTokenOfSevenCharacters) {
    struct Case {
        const char* file;
        const char* tag;
        const char* nextRecord;  // where the reader continues
    };
    const Case cases[] = {
        {"DROVIP6\nTITLE\n", "DROVIP6", "TITLE"},
        {"DROVIP6 and more\nTITLE\n", "DROVIP6", "TITLE"},
        {"DROVIP6XYZ\nTITLE\n", "DROVIP6", "TITLE"},
        {"  DROVIP5\nx\n", "DROVIP5", "x"},
        {"\n   \nDROVIP6\nTITLE\n", "DROVIP6", "TITLE"},  // blank records are passed over
        {"'DROVIP6'\nTITLE\n", "DROVIP6", "TITLE"},
        {"drovip6\nTITLE\n", "drovip6", "TITLE"},
        {"ABC,DEF\nx\n", "ABC    ", "x"},
        {"   \n\n", "3      ", ""},  // nothing to read
    };
    for (const auto& c : cases) {
        InputFile f;
        f.assign(c.file);
        EXPECT_EQ(ReadFormatTag(f), c.tag) << c.file;
        std::string next;
        f.readRecord(next);
        EXPECT_EQ(next, c.nextRecord) << c.file;
    }
}

}  // namespace
}  // namespace drovi
