// Several inputs at once: each in a process and a private folder of its own,
// a failed input among good ones, one line per input at the end.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    // Reads the captured output one line at a time and returns the first line that contains the
    // given text. Matching is by substring, so a line that quotes another input's path can also
    // match.
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(input) != std::string::npos) return line;
    // An empty result means no line named the input. The tests use this to check that a skipped
    // file got no summary line.
    return "";
}

// Runs three copies of the example, one empty input and one file that is not an input, all in one
// folder, with two jobs at once and pages requested.
TEST(Batch, AFailedInputDoesNotStopTheOthers) {
    testing::TempDir dir;
    for (const char* name : {"a.inp", "b.inp", "d.inp"}) fs::copy_file(kExample, dir.path() / name);
    // An empty deck ends with status 125. The status table reads this as input data error 25, and
    // it maps to exit 1.
    dir.write("c.inp", "");  // input data error 25
    // This file has none of the input extensions, so the folder scan must pass it over. The checks
    // below confirm it is neither summarised nor counted.
    dir.write("notes.txt", "not an input\n");
    const auto r = RunHost({"-j", "2", "--html", dir.path().string()});
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    for (const char* stem : {"a", "b", "d"}) {
        const std::string line = lineOf(r.out, dir.file(std::string(stem) + ".inp"));
        // Comparing rfind(prefix, 0) with 0 is a starts-with test. The status sits right-aligned
        // in six columns, followed by the example's head deflection and largest moment.
        EXPECT_EQ(line.rfind("     0  1.030 in         208.5 kip-ft    ", 0), 0u) << line;
        EXPECT_TRUE(dir.exists(std::string(stem) + ".html"));
        EXPECT_TRUE(dir.exists(std::string(stem) + ".out"));
    }
    const std::string bad = lineOf(r.out, dir.file("c.inp"));
    EXPECT_EQ(bad.rfind("   125  ", 0), 0u) << bad;
    EXPECT_NE(bad.find("(input data error 25; see " + dir.file("c.out") + ")"), std::string::npos) << bad;
    EXPECT_FALSE(dir.exists("c.html"));
    // If the engine's names file showed up in the input folder, a run would have shared that
    // folder instead of working in its own private one.
    EXPECT_FALSE(dir.exists("NAMES.DAT")) << "each run has a private folder";
    EXPECT_EQ(lineOf(r.out, "notes.txt"), "");
    // The total is four because notes.txt is left out. The three good runs count together with the
    // one failure.
    EXPECT_NE(r.out.find("4 inputs: 3 ended normally or with warnings, 1 failed"), std::string::npos) << r.out;
}

// A list file may hold a comment line, a blank line and a line ending in CR LF. A relative entry
// resolves against the folder of the list, as the expected path shows.
TEST(Batch, ListsNameInputsAndOutputsMustNotCollide) {
    testing::TempDir dir, elsewhere, out;
    fs::create_directory(dir.path() / "cases");
    fs::copy_file(kExample, dir.path() / "cases" / "pile.inp");
    // This file has the same stem in another folder. With one --work-dir both runs would write
    // pile.out, so the later entry is refused.
    fs::copy_file(kExample, elsewhere.path() / "pile.inp");
    dir.write("cases.txt",
              "# piles of pier 3\ncases/pile.inp\n\n" + elsewhere.file("pile.inp") + "\ncases/missing.inp\r\n");
    const auto r = RunHost({"--work-dir", out.path().string(), "--list", dir.file("cases.txt")});
    // Exit 1 because two of the three entries were not run, even though the first one ended
    // normally.
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(lineOf(r.out, "cases/pile.inp").rfind("     0  ", 0), 0u) << r.out;
    EXPECT_NE(lineOf(r.out, elsewhere.file("pile.inp"))
                  .find("(not run: its output files would overwrite those of " + dir.file("cases/pile.inp") + ")"),
              std::string::npos)
        << r.out;
    EXPECT_NE(lineOf(r.out, "missing.inp").find("not run: input file"), std::string::npos) << r.out;
    // The outputs go to --work-dir, not next to the input.
    EXPECT_TRUE(out.exists("pile.out"));
}

// CollectInputs treats a folder as several inputs. The extension is matched regardless of case,
// and the list comes back sorted, so a.inp comes first although b.INP was written first.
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
    // One named file is a single input, not a batch.
    o.inputs = {dir.file("a.inp")};
    list = CollectInputs(o, error);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->several);
    testing::TempDir empty;
    o.inputs = {empty.path().string()};
    // A folder with no inputs gives no list. The error names every accepted extension.
    EXPECT_FALSE(CollectInputs(o, error));
    EXPECT_NE(error.find("no input files (*.inp, *.yaml, *.yml, *.json)"), std::string::npos);
    // Both are usage errors (exit 2) once there are several inputs: --force, and a --work-dir that
    // does not exist.
    EXPECT_EQ(RunHost({"--force", dir.file("a.inp"), dir.file("b.INP")}).exit, 2);
    EXPECT_EQ(RunHost({"--work-dir", dir.file("nowhere"), dir.file("a.inp"), dir.file("b.INP")}).exit, 2);
}

// An output of one input that is a link to the name of another input's
// output, not yet written, would mix the two runs: the second is not run.
TEST(Batch, OutputsLinkedToAnotherRunsOutputsAreRefused) {
    testing::TempDir dir;
    fs::copy_file(kExample, dir.path() / "a.inp");
    fs::copy_file(kExample, dir.path() / "b.inp");
    // The link sits at b's run-message name and points at a.out, so any write to b's outputs would
    // land in a's report.
    fs::create_symlink("a.out", dir.path() / "b.msg");
    const auto r = RunHost({dir.file("a.inp"), dir.file("b.inp")});
    EXPECT_EQ(r.exit, 1) << r.out;
    EXPECT_EQ(lineOf(r.out, "a.inp").rfind("     0  ", 0), 0u) << r.out;
    EXPECT_NE(lineOf(r.out, "b.inp").find("(not run: its output files would overwrite those of " + dir.file("a.inp")),
              std::string::npos)
        << r.out;
    const std::string report = dir.read("a.out");
    // The first and last places of the sentence coincide, so a's report does not hold it twice.
    EXPECT_EQ(report.find("The analysis ended normally."), report.rfind("The analysis ended normally."))
        << "a's report holds one run";
    EXPECT_FALSE(dir.exists("b.out"));
}

// The bundled example with 100 load cases at 500 increments, each with the
// embedment study: seconds of work.
std::string slowInput() {
    // Loads the bundled deck whole, then makes it much longer to run.
    std::ifstream in(kExample);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 14 is the length of "Increments 100", so only that text is swapped for the higher count.
    text.replace(text.find("Increments 100"), 14, "Increments 500");
    // Drops everything from the loading section to the end, then writes a new section declaring
    // 100 cases.
    text.erase(text.find("LOADING\n"));
    text += "LOADING\n100\n";
    for (int k = 1; k <= 100; ++k)
        text += std::to_string(k) + " 1 " + std::to_string(10000 + 100 * k) + ".0 0.0 0.0 0\n";
    return text + "0\nEND\n";
}

// An analysis that runs longer than --timeout is stopped and reported as
// failed; the others go on. One input with --timeout runs the same way.
TEST(Batch, TimeoutStopsALongRunAndTheOthersGoOn) {
    testing::TempDir dir;
    // The stopped runs' temporary files go here, and must not outlive them.
    testing::TempDir scratch;
    // Keeps the caller's TMPDIR so it can be put back, or unset if there was none, before the
    // scratch folder is inspected.
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string savedTmpdir = tmpdir ? tmpdir : "";
    // Sends the runs' temporary files into the scratch folder, so that anything a stopped run
    // leaves behind can be found.
    setenv("TMPDIR", scratch.path().c_str(), 1);
    dir.write("slow.inp", slowInput());
    fs::copy_file(kExample, dir.path() / "quick.inp");
    const std::string stopped =
        "(stopped after --timeout 0.5 s; its output files are incomplete: " + dir.file("slow.out") + ")";
    const auto r = RunHost({"-j", "2", "--timeout", "0.5", dir.file("slow.inp"), dir.file("quick.inp")});
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    const std::string slow = lineOf(r.out, "slow.inp");
    // A stopped run has no status, so a dash stands in the status column.
    EXPECT_EQ(slow.rfind("     -  ", 0), 0u) << r.out;
    EXPECT_NE(slow.find(stopped), std::string::npos) << r.out;
    EXPECT_EQ(lineOf(r.out, "quick.inp").rfind("     0  1.030 in ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("2 inputs: 1 ended normally or with warnings, 1 failed"), std::string::npos) << r.out;
    // A single input under the same limit is stopped and reported in the same words.
    const auto alone = RunHost({"--timeout", "0.5", dir.file("slow.inp")});
    EXPECT_EQ(alone.exit, 1) << alone.out << alone.err;
    EXPECT_NE(lineOf(alone.out, "slow.inp").find(stopped), std::string::npos) << alone.out;
    // A limit the run keeps to changes nothing.
    EXPECT_EQ(RunHost({"--timeout", "600", dir.file("quick.inp")}).exit, 0);
    // Restores the environment first, so later tests see the original TMPDIR even if the scratch
    // check fails.
    if (tmpdir)
        setenv("TMPDIR", savedTmpdir.c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::string left;
    // Collects every name still in the scratch folder. An empty string means nothing was left.
    for (const auto& entry : fs::directory_iterator(scratch.path())) left += entry.path().filename().string() + " ";
    EXPECT_EQ(left, "") << "the stopped runs left these in the temporary folder";
}

TEST(Batch, TimeoutNeedsSecondsAboveZero) {
    // Zero and negative values are not above 0, "x" and the empty string are not numbers, and
    // exponent notation is refused too. Each gives exit 2 with the bad text quoted.
    for (const char* bad : {"0", "-1", "x", "1e3", ""}) {
        const auto r = RunHost({"--timeout", bad, kExample});
        EXPECT_EQ(r.exit, 2) << bad;
        EXPECT_NE(r.err.find("--timeout needs a number of seconds above 0, not '" + std::string(bad) + "'"),
                  std::string::npos)
            << r.err;
    }
}

}  // namespace
}  // namespace drovi::host
