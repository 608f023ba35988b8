// Several inputs at once: each in a process and a private folder of its own,
// a failed input among good ones, one line per input at the end.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/host.h"
#include "cli/host_call.h"
#include "cli/run_files.h"
#include "support/temp_dir.h"

namespace drovi::host {
namespace {

namespace fs = std::filesystem;

// The summary line of an input.
std::string lineOf(const std::string& out, const std::string& input) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(input) != std::string::npos) return line;
    return "";
}

TEST(Batch, AFailedInputDoesNotStopTheOthers) {
    testing::TempDir dir;
    for (const char* name : {"a.inp", "b.inp", "d.inp"}) fs::copy_file(kExample, dir.path() / name);
    dir.write("c.inp", "");  // input data error 25
    dir.write("notes.txt", "not an input\n");
    const auto r = RunHost({"-j", "2", "--html", dir.path().string()});
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    for (const char* stem : {"a", "b", "d"}) {
        const std::string line = lineOf(r.out, dir.file(std::string(stem) + ".inp"));
        EXPECT_EQ(line.rfind("     0  1.030 in         2.502E+06 in-lb  ", 0), 0u) << line;
        EXPECT_TRUE(dir.exists(std::string(stem) + ".html"));
        EXPECT_TRUE(dir.exists(std::string(stem) + ".out"));
    }
    const std::string bad = lineOf(r.out, dir.file("c.inp"));
    EXPECT_EQ(bad.rfind("   125  ", 0), 0u) << bad;
    EXPECT_NE(bad.find("(input data error 25; see " + dir.file("c.out") + ")"), std::string::npos) << bad;
    EXPECT_FALSE(dir.exists("c.html"));
    EXPECT_FALSE(dir.exists("NAMES.DAT")) << "each run has a private folder";
    EXPECT_EQ(lineOf(r.out, "notes.txt"), "");
    EXPECT_NE(r.out.find("4 inputs: 3 ended normally or with warnings, 1 failed"), std::string::npos) << r.out;
}

TEST(Batch, ListsNameInputsAndOutputsMustNotCollide) {
    testing::TempDir dir, elsewhere, out;
    fs::create_directory(dir.path() / "cases");
    fs::copy_file(kExample, dir.path() / "cases" / "pile.inp");
    fs::copy_file(kExample, elsewhere.path() / "pile.inp");
    dir.write("cases.txt",
              "# piles of pier 3\ncases/pile.inp\n\n" + elsewhere.file("pile.inp") + "\ncases/missing.inp\r\n");
    const auto r = RunHost({"--work-dir", out.path().string(), "--list", dir.file("cases.txt")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(lineOf(r.out, "cases/pile.inp").rfind("     0  ", 0), 0u) << r.out;
    EXPECT_NE(lineOf(r.out, elsewhere.file("pile.inp"))
                  .find("(not run: its output files would overwrite those of " + dir.file("cases/pile.inp") + ")"),
              std::string::npos)
        << r.out;
    EXPECT_NE(lineOf(r.out, "missing.inp").find("not run: input file"), std::string::npos) << r.out;
    EXPECT_TRUE(out.exists("pile.out"));
}

TEST(Batch, SeveralInputsCallForABatch) {
    testing::TempDir dir;
    dir.write("b.INP", "");
    dir.write("a.inp", "");
    Options o;
    std::string error;
    o.inputs = {dir.path().string()};
    auto list = CollectInputs(o, error);
    ASSERT_TRUE(list) << error;
    EXPECT_TRUE(list->several);
    EXPECT_EQ(list->files, (std::vector<std::string>{dir.file("a.inp"), dir.file("b.INP")}));
    o.inputs = {dir.file("a.inp")};
    list = CollectInputs(o, error);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->several);
    testing::TempDir empty;
    o.inputs = {empty.path().string()};
    EXPECT_FALSE(CollectInputs(o, error));
    EXPECT_NE(error.find("no input files (*.inp, *.yaml, *.yml, *.json)"), std::string::npos);
    EXPECT_EQ(RunHost({"--force", dir.file("a.inp"), dir.file("b.INP")}).exit, 2);
    EXPECT_EQ(RunHost({"--work-dir", dir.file("nowhere"), dir.file("a.inp"), dir.file("b.INP")}).exit, 2);
}

}  // namespace
}  // namespace drovi::host
