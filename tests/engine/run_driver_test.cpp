/*
 * Drives RunAnalysis through a FixedEnvironment that points at a scratch directory and holds a
 * fixed clock. The tests check how NAMES.DAT is read, how blank or colliding file names are
 * refused before any output exists, and the exact error records. They also check that an exception
 * inside a phase ends the run through RunGuarded, and that two runs in one process stay apart.
 * Status 0 means success, 100 + n input error n and 200 + n runtime error n. The last tests cover
 * WriteReportHead and ResolvePath.
 */
#include "engine/run_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/run.h"
#include "report/report_head.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

// A fixed clock keeps the report head's date line the same on every run. Its last three fields
// appear as the time 9:05:03.
const LocalTime kNoon{2026, 12, 11, 9, 5, 3};

class RunDriverTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    // This is declared after dir, so the scratch directory already exists when env takes its path.
    FixedEnvironment env{dir.path().string(), kNoon};

    void names(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        dir.write("NAMES.DAT", text);
    }
    // The six lines are the input, report, plot and log file names, then the user and company
    // lines.
    void standardNames() { names({"pile.inp", "pile.out", "pile.plt", "pile.msg", "A. Engineer", "Firm"}); }
};

TEST_F(RunDriverTest, MissingNamesFileIsRuntimeError2) {
    EXPECT_EQ(RunAnalysis(env), 202);
    EXPECT_FALSE(dir.exists("pile.out"));
}

TEST_F(RunDriverTest, UnreadableNamesLineGivesItsOwnError) {
    const std::vector<std::string> all = {"pile.inp", "pile.out", "pile.plt", "pile.msg", "user", "company"};
    // With kept lines present, reading line kept + 1 fails. An empty file (kept 0) gives 203, and
    // five lines give 208. None of these creates a report.
    for (int kept = 0; kept < 6; ++kept) {
        names({all.begin(), all.begin() + kept});
        EXPECT_EQ(RunAnalysis(env), 203 + kept) << kept << " lines";
        EXPECT_FALSE(dir.exists("pile.out"));
    }
}

TEST_F(RunDriverTest, BlankFileNameIsRuntimeError17) {
    const char* messages[] = {
        "Input data filename information corrupted. No analysis performed.",
        "Output filename information is corrupted. No analysis performed.",
        "Plot output filename information is corrupted. No analysis performed.",
        "Run message filename information is corrupted. No analysis performed.",
    };
    // Each of the four file-name lines is blanked in turn. The user and company lines are left
    // empty here and are not refused.
    for (int blank = 0; blank < 4; ++blank) {
        std::vector<std::string> lines = {"pile.inp", "pile.out", "pile.plt", "pile.msg", "", ""};
        lines[blank] = "     ";
        names(lines);
        // The input file exists, so only the blank name can stop the run.
        dir.write("pile.inp", "DROVIP6\n");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunAnalysis(env), 217) << "line " << blank + 1;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // No blank lines before the header, unlike the messages about NAMES.DAT.
        EXPECT_EQ(err, std::string("**** Runtime Error No. 17 ****\n\n") + messages[blank] + "\n");
        EXPECT_FALSE(dir.exists("pile.out"));
    }
}

TEST_F(RunDriverTest, NamesFileMessagesBeginWithTwoBlankLines) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunAnalysis(env), 202);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n");
}

// An exception escaping a phase (a table index fault, memory exhausted)
// ends the run with runtime error 21; the library never aborts its caller.
TEST_F(RunDriverTest, InternalFaultEndsTheRunInOrder) {
    drovi::Run run(env);
    ASSERT_TRUE(run.report.open(dir.file("report")));
    ASSERT_TRUE(run.log.open(dir.file("log")));
    // Table indices run from 1 to 3, so writing index 4 throws. RunGuarded turns the escaped
    // exception into runtime error 21 (status 221), with a line naming the fault followed by the
    // termination record.
    RunGuarded(run, [](drovi::Run&) {
        Table<int, 3> t;
        t[4] = 1;
    });
    EXPECT_EQ(run.status.value(), 221);
    // The channels are closed before reading so their text is flushed to the files.
    run.report.close();
    run.log.close();
    EXPECT_NE(dir.read("report").find("An internal error stopped the analysis: table index 4 outside 1..3"),
              std::string::npos);
    EXPECT_NE(dir.read("report").find("Drovi ended prematurely due to runtime error number RUN00021"),
              std::string::npos);
}

TEST_F(RunDriverTest, EmptyInputIsInputError25) {
    standardNames();
    dir.write("pile.inp", "");
    EXPECT_EQ(RunAnalysis(env), 125);
    EXPECT_EQ(dir.read("pile.out"),
              "\n\nDrovi ended prematurely due to input error number INP00025\n"
              "\n**** Input Data Error No. 25 ****\n\n"
              "Length of input file is 0 bytes.  No analysis can be performed.\n"
              "\nThe analysis ended due to an input error. \n\n");
    EXPECT_EQ(dir.read("pile.msg"),
              "\n\n**** Input Data Error No. 25 ****\n\n"
              "Size of input data file is 0 bytes.  No analysis performed.\n\n"
              "\nThe analysis ended due to an input error. \n\n");
    // The plot file is created but stays empty when reading fails.
    EXPECT_EQ(dir.read("pile.plt"), "");
}

TEST_F(RunDriverTest, MissingInputFileIsRuntimeError18) {
    standardNames();
    // A named input file that does not exist gives runtime error 18 (status 218) before any output
    // is created.
    EXPECT_EQ(RunAnalysis(env), 218);
    EXPECT_FALSE(dir.exists("pile.out"));
}

TEST_F(RunDriverTest, OutputNamedLikeTheInputIsRefused) {
    // "./pile.inp" names the input by another path. The run refuses it with status 219 and leaves
    // the input untouched.
    names({"pile.inp", "./pile.inp", "pile.plt", "pile.msg", "", ""});
    dir.write("pile.inp", "DROVIP6\nTITLE\n");
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_EQ(dir.read("pile.inp"), "DROVIP6\nTITLE\n");

    // Plot and report share a name. This is refused too, before the report file is created.
    names({"pile.inp", "pile.out", "pile.out", "pile.msg", "", ""});
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_FALSE(dir.exists("pile.out"));
}

// The same file reached under another name: through a link to the file, or
// through a linked directory before either file exists.
TEST_F(RunDriverTest, OutputReachingAnotherFileThroughALinkIsRefused) {
    namespace fs = std::filesystem;
    dir.write("pile.inp", "DROVIP6\nTITLE\n");
    // The report name is a link to the input file itself.
    fs::create_symlink(dir.file("pile.inp"), dir.file("report-link"));
    names({"pile.inp", "report-link", "pile.plt", "pile.msg", "", ""});
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_EQ(dir.read("pile.inp"), "DROVIP6\nTITLE\n");

    // "here" links to the scratch directory, so "here/pile.out" reaches the same file as
    // "pile.out" although neither exists yet.
    fs::create_directory_symlink(dir.path(), dir.file("here"));
    names({"pile.inp", "pile.out", "here/pile.out", "pile.msg", "", ""});
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_FALSE(dir.exists("pile.out"));

    // A link to the name of another output, which does not exist yet, and a
    // chain of two such links (relative targets).
    fs::create_symlink("pile.out", dir.file("plot-link"));
    // plot-link points at "pile.out", which does not exist yet but is the report's name.
    names({"pile.inp", "pile.out", "plot-link", "pile.msg", "", ""});
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_FALSE(dir.exists("pile.out"));
    fs::create_symlink("plot-link", dir.file("log-link"));
    // log-link leads through plot-link to pile.out, which is also named here as the log file.
    // Neither pile.out nor pile.plt may be created.
    names({"pile.inp", "log-link", "pile.plt", "pile.out", "", ""});
    EXPECT_EQ(RunAnalysis(env), 219);
    EXPECT_FALSE(dir.exists("pile.out"));
    EXPECT_FALSE(dir.exists("pile.plt"));
}

// A file of an older format, cut short, ends like a current one, but
// without asking for the END line such files do not have.
TEST_F(RunDriverTest, TruncatedOlderFormatEndsWithInputError) {
    standardNames();
    // A DROVIP5 file holding only its tag and one value ends in input error 33 (status 133). The
    // message names the record and the format.
    dir.write("pile.inp", "DROVIP5\n1\n");
    EXPECT_EQ(RunAnalysis(env), 133);
    const std::string report = dir.read("pile.out");
    EXPECT_NE(report.find("**** Input Data Error No. 33 ****"), std::string::npos);
    EXPECT_NE(report.find("in the record of units and analysis type of the DROVIP5 format"), std::string::npos);
    EXPECT_NE(report.find("Solution: Complete the input data file.\n"), std::string::npos);
    EXPECT_NE(report.find("Drovi ended prematurely due to input error number INP00033"), std::string::npos);
    EXPECT_NE(dir.read("pile.msg").find("The analysis ended due to an input error. "), std::string::npos);
}

// Two whole analyses at once in one process write exactly what each writes
// alone: a run keeps all its state to itself.
TEST_F(RunDriverTest, RunsSideBySideInOneProcess) {
    testing::TempDir other;
    FixedEnvironment otherEnv{other.path().string(), kNoon};
    const std::string example = testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/elastic_pile_in_soft_clay.inp");
    std::string sand = example;
    // Swaps the example's soil layer record for a different one, so the second run solves another
    // problem; the last check confirms the outputs differ.
    sand.replace(sand.find("SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n"),
                 std::string("SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n").size(),
                 "SOIL LAYERS\n1\n6 0.0 60.0\n60.0 35.0 100.0\n60.0 35.0 100.0\n");
    for (testing::TempDir* d : {&dir, &other})
        d->write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\nA. Engineer\nFirm\n");
    dir.write("pile.inp", example);
    other.write("pile.inp", sand);
    // Each run first happens alone, one after the other, to record the reference outputs.
    ASSERT_EQ(RunAnalysis(env), 0);
    ASSERT_EQ(RunAnalysis(otherEnv), 0);
    std::vector<std::string> alone;
    for (testing::TempDir* d : {&dir, &other})
        for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) alone.push_back(d->read(f));
    int first = -1;
    int second = -1;
    // Both analyses now run at the same time on separate threads, each into its own directory.
    std::thread a([&] { first = RunAnalysis(env); });
    std::thread b([&] { second = RunAnalysis(otherEnv); });
    a.join();
    b.join();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    int i = 0;
    for (testing::TempDir* d : {&dir, &other})
        for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) EXPECT_EQ(d->read(f), alone[i++]) << f;
    EXPECT_NE(alone[0], alone[3]);  // the two problems differ
}

TEST(ReportHead, NamesFilesWithoutDirectoriesAndDatesTheRun) {
    testing::TempDir dir;
    FixedEnvironment env{"/projects/bridge", kNoon};
    drovi::Run run(env);
    // The working directory is set by hand, because the head is written here without RunAnalysis.
    run.workingDirectory = env.workingDirectory();
    // The file names mix relative, absolute and parent-directory paths. The head prints only their
    // names and joins the working directory with the input's own directory for the path line.
    run.files = {"input/pier3.inp", "/tmp/out/pier3.out", "pier3.plt", "../logs/pier3.msg", "A. Engineer", "Firm"};
    ASSERT_TRUE(run.report.open(dir.file("head")));
    WriteReportHead(run);
    run.report.close();
    const std::string head = dir.read("head");
    const std::string dashes(80, '-');
    const std::string expectedFiles = dashes + "\n" + std::string(28, ' ') + "Files Used for Analysis\n" + dashes +
                                      "\n\n"
                                      "Path to file locations:        /projects/bridge/input/\n"
                                      "Name of input data file:       pier3.inp\n"
                                      "Name of output report file:    pier3.out\n"
                                      "Name of plot output file:      pier3.plt\n"
                                      "Name of runtime messeage file: pier3.msg\n\n";
    EXPECT_NE(head.find(expectedFiles), std::string::npos) << head;
    const std::string expectedDate = dashes + "\n" + std::string(27, ' ') + "Date and Time of Analysis\n" + dashes +
                                     "\n\n" + std::string(15, ' ') + "Date:  December 11, 2026     Time:   9:05:03\n";
    // The date block must be the very end of the head.
    EXPECT_TRUE(head.size() >= expectedDate.size() &&
                head.compare(head.size() - expectedDate.size(), expectedDate.size(), expectedDate) == 0)
        << head;
    // rfind at position 0 equal to 0 means the head begins with the rule of equals signs and the
    // program line.
    EXPECT_EQ(head.rfind(std::string(80, '=') + "\n\n" + std::string(15, ' ') +
                             "    Drovi Plus for Windows, Version 6 (6.0.23)\n",
                         0),
              0u);
    EXPECT_NE(head.find("A. Engineer"), std::string::npos);
}

TEST(ReportHead, UnresolvablePathPrintsBlank) {
    // An empty working directory cannot resolve a relative name. resolved is then false and every
    // part is empty, so the path prints blank.
    const auto parts = ResolvePath("", "relative/pile.inp");
    EXPECT_FALSE(parts.resolved);
    EXPECT_EQ(parts.directory + parts.name + parts.extension, "");
}

}  // namespace
}  // namespace drovi
