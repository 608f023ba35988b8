// The host with one input: its command line, what it says about a run, and
// the files it must never destroy.
#include "cli/host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/answer.h"
#include "cli/arguments.h"
#include "cli/host_call.h"
#include "cli/plot_file.h"
#include "cli/run_files.h"
#include "cli/status.h"
#include "support/temp_dir.h"

namespace drovi::host {
namespace {

// Substring test used by every check on output text below.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HostArguments, ParsesOptionsAndInputs) {
    std::string error;
    // Options may follow inputs. The -j value may be attached to the flag, and the text after
    // --user is taken as its value, not as an input.
    auto o = ParseArguments({"--work-dir", "/tmp/w", "--force", "pile.inp", "--user", "Ann", "-j3", "b.inp"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, Command::Analyse);
    EXPECT_EQ(o->inputs, (std::vector<std::string>{"pile.inp", "b.inp"}));
    EXPECT_EQ(o->workDir, "/tmp/w");
    EXPECT_EQ(o->user, "Ann");
    EXPECT_EQ(o->jobs, 3);
    EXPECT_TRUE(o->force);
    EXPECT_FALSE(o->keepNames);
    // The view command takes its page path from -o and the plot file as its input.
    o = ParseArguments({"view", "-o", "page.html", "pile.plt"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, Command::View);
    EXPECT_EQ(o->output, "page.html");
    // A list may stand in for inputs, and --jobs is the long form of -j.
    o = ParseArguments({"--list", "cases.txt", "--jobs", "2", "--html"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->lists, std::vector<std::string>{"cases.txt"});
    EXPECT_TRUE(o->html);
    // Convert accepts -o after the input, and --force with it.
    o = ParseArguments({"convert", "--force", "a.inp", "-o", "b.yaml"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, Command::Convert);
    EXPECT_EQ(o->inputs, std::vector<std::string>{"a.inp"});
    EXPECT_EQ(o->output, "b.yaml");
    EXPECT_TRUE(o->force);
    // Check takes several inputs at once.
    o = ParseArguments({"check", "a.yaml", "b.inp"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, Command::Check);
    EXPECT_EQ(o->inputs.size(), 2u);
}

TEST(HostArguments, RejectsUsageErrors) {
    // Each set is refused: nothing given, an option missing its value, an unknown option, zero or
    // non-numeric jobs, view without a plot, csv with --html, view -o with two plots, -o outside a
    // command that takes it, convert without -o or with two inputs, and check with -o, with --html
    // or without input.
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"--work-dir"},
                                                       {"--frobnicate", "a.inp"},
                                                       {"-j", "0", "a.inp"},
                                                       {"-jx", "a.inp"},
                                                       {"view"},
                                                       {"csv", "--html", "a.plt"},
                                                       {"view", "-o", "p.html", "a.plt", "b.plt"},
                                                       {"-o", "x", "a.inp"},
                                                       {"convert", "a.inp"},
                                                       {"convert", "a.inp", "b.inp", "-o", "c.yaml"},
                                                       {"check", "-o", "x", "a.inp"},
                                                       {"check", "--html", "a.inp"},
                                                       {"check"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseArguments(args, error)) << args.size();
        // Every refusal must come with a message for the user.
        EXPECT_FALSE(error.empty());
    }
}

// Zero is normal, and negatives are warnings: -3041 is warning 3041, and -300 stands for several
// kinds. Other codes come from the table: 125 maps to input data error 25 and 209 to runtime error
// 9, while 99, 228 and 999 have sentences of their own. Statuses at or below 0 exit 0, and
// positive ones exit 1.
TEST(HostStatus, ExplainsEveryKindOfResult) {
    const struct {
        int status;
        const char* sentence;
        const char* brief;
        int exit;
    } cases[] = {
        {0, "The analysis ended normally.", "normal", 0},
        {-3041, "The analysis ended normally with warning 3041.", "warning 3041", 0},
        {-300, "The analysis ended normally with warnings of more than one kind.", "warnings of several kinds", 0},
        {125, "The analysis ended due to input data error 25.", "input data error 25", 1},
        {209, "The analysis ended due to runtime error 9.", "runtime error 9", 1},
        {99, "The analysis stopped: a computed soil modulus is not a number.", "soil modulus not a number", 1},
        {228, "The analysis stopped: computation error 28, the deflections are not numbers.", "runtime error 28", 1},
        {999, "The analysis stopped: internal failure of the soil-property look-up.", "soil-property look-up failed",
         1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeStatus(c.status), c.sentence);
        EXPECT_EQ(BriefStatus(c.status), c.brief);
        EXPECT_EQ(ExitCodeFor(c.status), c.exit);
    }
}

TEST(HostFiles, NamesOutputsFromTheInputStem) {
    // The stem keeps its space. Each output takes the stem with its own extension inside the
    // working folder, and the page path swaps .plt for .html.
    const auto n = OutputNamesFor("/data/pier 3.inp", "/work");
    EXPECT_EQ(n.report, "/work/pier 3.out");
    EXPECT_EQ(n.plot, "/work/pier 3.plt");
    EXPECT_EQ(n.runLog, "/work/pier 3.msg");
    EXPECT_EQ(PagePathFor(n.plot), "/work/pier 3.html");
}

TEST(HostRun, LeavesAnUnrelatedNamesFileAlone) {
    testing::TempDir dir;
    // The input folder already holds a names file the host did not write. Without --force the run
    // is refused with exit 2, the message mentions --force, and the file is left as it was.
    dir.write("pile.inp", "DROVIP6\n");
    dir.write("NAMES.DAT", "somebody else's\n");
    const auto r = RunHost({dir.file("pile.inp")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(dir.read("NAMES.DAT"), "somebody else's\n");
    EXPECT_TRUE(has(r.err, "--force"));
}

// With --force another program's NAMES.DAT is set aside for the run and put
// back afterwards, whatever --keep-names says.
TEST(HostRun, ForcePutsTheFoldersNamesFileBack) {
    // Runs once without and once with --keep-names. Both must end with the other program's names
    // file restored.
    for (bool keep : {false, true}) {
        testing::TempDir dir;
        std::filesystem::copy_file(kExample, dir.path() / "pile.inp");
        dir.write("NAMES.DAT", "somebody else's\n");
        std::vector<std::string> args = {"--force", dir.file("pile.inp")};
        if (keep) args.push_back("--keep-names");
        const auto r = RunHost(args);
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_TRUE(has(r.out, "Status 0: The analysis ended normally."));
        EXPECT_EQ(dir.read("NAMES.DAT"), "somebody else's\n");
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
        // Only regular files are counted, so exactly five means no set-aside copy of the names
        // file remains.
        EXPECT_EQ(files, 5) << "input, NAMES.DAT and the three outputs, no copy left";
    }
}

// The files a user gave are never written over nor removed, --force or not.
TEST(HostRun, NeverDestroysTheInput) {
    // Each input carries a name the run itself would write: the names file, or this stem's report,
    // plot or message file. Each is refused with exit 2, with or without --force, and its content
    // is checked unchanged.
    const struct {
        const char* input;
        bool force;
        const char* message;
    } cases[] = {
        {"NAMES.DAT", true, "the input file is the NAMES.DAT of its working folder"},
        {"NAMES.DAT", false, "the input file is the NAMES.DAT of its working folder"},
        {"pile.out", false, "the report"},
        {"pile.plt", true, "the plot file"},
        {"pile.msg", false, "the run-message file"},
    };
    // Holds the deck so each case can check that its input still has the same bytes.
    const std::string deck = ReadWholeFile(kExample);
    for (const auto& c : cases) {
        testing::TempDir dir;
        dir.write(c.input, deck);
        std::vector<std::string> args = {dir.file(c.input)};
        if (c.force) args.insert(args.begin(), "--force");
        const auto r = RunHost(args);
        EXPECT_EQ(r.exit, 2) << c.input;
        EXPECT_TRUE(has(r.err, c.message)) << r.err;
        EXPECT_EQ(dir.read(c.input), deck) << c.input;
        // A refused run must not print the listing of outputs.
        EXPECT_FALSE(has(r.out, "Output report:")) << "no listing of a run that did not happen";
    }
}

TEST(HostRun, RunsTheEngineAndCleansUp) {
    testing::TempDir dir;
    testing::TempDir work;
    // An empty deck run with a separate working folder. The engine fails, its names file is
    // removed from there, and its report, plot and message file remain in that folder.
    dir.write("pile.inp", "");
    const auto r = RunHost({"--work-dir", work.path().string(), dir.file("pile.inp")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_FALSE(work.exists("NAMES.DAT"));
    EXPECT_TRUE(work.exists("pile.out"));
    EXPECT_TRUE(work.exists("pile.plt"));
    EXPECT_TRUE(has(work.read("pile.msg"), "Input Data Error No. 25"));
    EXPECT_TRUE(has(r.out, "Status 125: The analysis ended due to input data error 25."));
    EXPECT_TRUE(has(r.out, "See the report " + work.file("pile.out") + "."));
}

// An engine that cannot write its report says so on standard error; the host
// then points to that message, not to a report.
TEST(HostRun, SaysWhenNoReportWasWritten) {
    testing::TempDir work;
    std::filesystem::copy_file(kExample, work.path() / "pile.inp");
    // A folder sitting at the report's path leaves the engine no way to write its report.
    std::filesystem::create_directory(work.path() / "pile.out");  // not a file the report can be
    const auto r = RunHost({work.file("pile.inp")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_FALSE(has(r.out, "See the report")) << r.out;
    EXPECT_TRUE(has(r.out, "No report was written; the engine's message is above.")) << r.out;
    // The listing marks the report as not written instead of offering its path.
    EXPECT_TRUE(has(r.out, "pile.out  (not written)")) << r.out;
    EXPECT_TRUE(has(r.err, "Runtime Error No. 18")) << r.err;
}

// A report left by an earlier run is not this run's.
TEST(HostFiles, TellsAReportOfThisRunFromAnOldOne) {
    testing::TempDir dir;
    const std::string report = dir.file("pile.out");
    // The stamp is taken even while the file is missing, so a report that appears later can be
    // told from one that was already there.
    const FileStamp none = StampOf(report);
    // The same stamp and path can give either answer depending on the third argument, as these
    // cases show.
    EXPECT_FALSE(WrittenByRun(none, report, false));
    dir.write("pile.out", "an old report\n");
    const FileStamp old = StampOf(report);
    EXPECT_TRUE(WrittenByRun(none, report, true));
    EXPECT_TRUE(WrittenByRun(old, report, false));
    EXPECT_FALSE(WrittenByRun(old, report, true));
    dir.write("pile.out", "");
    EXPECT_FALSE(WrittenByRun(none, report, false));
}

TEST(HostRun, PrintsTheAnswerOfEveryLoadCase) {
    testing::TempDir work;
    const auto r = RunHost({"--work-dir", work.path().string(), "--html", kExample});
    ASSERT_EQ(r.exit, 0) << r.err;
    // Reads the per-case answers back from the plot file. The example has five load cases in US
    // customary units.
    const RunAnswer answer = AnswerOf(ReadPlotFile(work.file("elastic_pile_in_soft_clay.plt")));
    ASSERT_EQ(answer.cases.size(), 5u);
    EXPECT_EQ(answer.units, Units::USCS);
    // Against the report's own output summary of load case 1.
    const std::string report = work.read("elastic_pile_in_soft_clay.out");
    // Finds a label in the report and parses the next 14 characters as a number.
    auto after = [&](const std::string& label) {
        const auto at = report.find(label);
        return std::strtod(report.substr(at + label.size(), 14).c_str(), nullptr);
    };
    const auto& first = answer.cases[0];
    EXPECT_NEAR(first.headDeflection, after("Pile-head deflection             = "), 1e-6);
    // The moment is compared to within 1.0 in the report's units, and the other two values to
    // within 1e-6.
    EXPECT_NEAR(first.maxMoment, after("Maximum bending moment           = "), 1.0);
    EXPECT_NEAR(first.depthOfMaxMoment, after("Depth of maximum bending moment  = "), 1e-6);
    EXPECT_TRUE(has(r.out, "Status 0: The analysis ended normally."));
    // Four significant digits, the units people read in the head, the
    // report's pile-head conditions, and the fixed head's rotation of about
    // -1e-17 printed as the zero it is.
    EXPECT_TRUE(has(r.out,
                    "Load case results (US customary units; depths in ft, deflections in in, forces in kip, "
                    "moments in kip-ft):"));
    EXPECT_TRUE(
        has(r.out, "kip                in             rad           kip-ft         ft             kip         ft\n"));
    // The third case's fixed head shows S = 0 rad, and its rotation prints as zero.
    EXPECT_TRUE(has(r.out,
                    "    3         V = 20.00 kip                    S = 0 rad              0             0.169"
                    "        0.000000           -135.9       0.00           20.00          0\n"))
        << r.out;
    EXPECT_TRUE(has(r.out, "    4         V = 20.00 kip        R = 416700 kip-ft/rad"));
    EXPECT_TRUE(has(r.out, "    5         y = 0.5000 in                 M = 0 kip-ft"));
    // An elastic pile has no capacity to check.
    EXPECT_FALSE(has(r.out, "Moment against the capacity")) << r.out;
    // In the table only: the paths above it may hold "e-" (a folder
    // named readable-writer, say).
    EXPECT_FALSE(has(r.out.substr(r.out.find("Load case results")), "e-")) << r.out;
    EXPECT_TRUE(work.exists("elastic_pile_in_soft_clay.html"));
}

TEST(HostPlotFiles, WritesPageAndCsvAndRejectsDamage) {
    testing::TempDir work;
    ASSERT_EQ(RunHost({"--work-dir", work.path().string(), kExample}).exit, 0);
    const std::string plot = work.file("elastic_pile_in_soft_clay.plt");
    auto r = RunHost({"csv", plot});
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string csv = work.read("elastic_pile_in_soft_clay.csv");
    // The table starts with its header row, ended by CR LF as on every row.
    EXPECT_EQ(csv.rfind("Load case,Node,Depth (in),Deflection (in),Slope (rad),Moment (in-lb),Shear (lb),"
                        "Soil reaction (lb/in),EI (lb-in^2)\r\n",
                        0),
              0u);
    std::size_t rows = 0;
    for (char c : csv) rows += c == '\n';
    // Counts line feeds: one header plus 101 nodes for each of five cases gives 506.
    EXPECT_EQ(rows, 1u + 5u * 101u);
    // The head's slope is the rotation of Line 13.
    EXPECT_TRUE(has(csv, "\r\n1,1,0,0.19065404,-0.0015190197,"));
    EXPECT_TRUE(work.exists("elastic_pile_in_soft_clay_summary.csv"));
    EXPECT_TRUE(work.exists("elastic_pile_in_soft_clay_sections.csv"));
    EXPECT_FALSE(work.exists("elastic_pile_in_soft_clay_py.csv"));  // no printed p-y curves
    r = RunHost({"view", "-o", work.file("page.html"), plot});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(work.read("page.html"), "data-chart=\"deflection\""));

    std::string damaged = work.read("elastic_pile_in_soft_clay.plt");
    // Cuts the plot at the label that opens one section, then drops any partial last line.
    damaged.erase(damaged.find("Line 9:"));
    damaged.erase(damaged.rfind('\n') + 1);  // the file now ends with the Line 6 record
    damaged += "    5  101    1\n";          // a record without its label
    work.write("damaged.plt", damaged);
    // A damaged plot among good ones fails with exit 1 and gets no page, while the good plot's
    // page is still written and listed.
    r = RunHost({"view", work.file("damaged.plt"), plot});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(has(r.err, "damaged.plt: line 307: no record label")) << r.err;
    EXPECT_FALSE(work.exists("damaged.html"));
    EXPECT_TRUE(has(r.out, "Results page:  " + work.file("elastic_pile_in_soft_clay.html")));
}

// Every bundled example the engine can run ends normally and gets its page.
TEST(Examples, RunToTheirNormalEndWithAPage) {
    // The runnable examples come as one comma-separated list of file names.
    std::istringstream names(DROVI_RUNNABLE_EXAMPLES);
    int count = 0;
    for (std::string name; std::getline(names, name, ',');) {
        testing::TempDir work;
        const auto r =
            RunHost({"--html", "--work-dir", work.path().string(), std::string(DROVI_EXAMPLES_DIR) + "/" + name});
        EXPECT_EQ(r.exit, 0) << name << "\n" << r.out << r.err;
        EXPECT_TRUE(has(r.out, "Status 0: The analysis ended normally.")) << name << "\n" << r.out;
        const std::string stem = std::filesystem::path(name).stem().string();
        // A moment-curvature chart wherever the run analysed sections (plot
        // Line 2); a file of the oldest layout gives none.
        const std::string plot = work.read(stem + ".plt");
        // The second line of the plot starts with a five-character count of analysed sections.
        // atoi reads it, and any number above 0 calls for a moment-curvature chart.
        const int sections = std::atoi(plot.substr(plot.find('\n') + 1, 5).c_str());
        const std::string page = work.read(stem + ".html");
        EXPECT_EQ(has(page, "data-chart=\"moment-curvature-1\""), sections > 0) << name;
        // A first line starting with "    2" marks the analysis type that draws no deflection
        // chart.
        const bool lateralAnalysis = plot.rfind("    2", 0) != 0;  // analysis type, plot Line 1
        if (lateralAnalysis) {
            EXPECT_TRUE(has(page, "data-chart=\"deflection\"")) << name;
        }
        ++count;
    }
    // At least 16 examples must have been run, so a shortened list cannot pass unnoticed.
    EXPECT_GE(count, 16);
}

}  // namespace
}  // namespace drovi::host

namespace drovi::host {
namespace {

// The example's YAML with one text replaced.
std::string exampleYamlWith(const std::string& from, const std::string& to) {
    // Reads the bundled YAML example and replaces only the first match. An empty 'from' is found
    // at position 0 and replaced with nothing, so the text comes back unchanged.
    std::ifstream in(std::string(DROVI_EXAMPLES_DIR) + "/elastic_pile_in_soft_clay.yaml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(HostRun, CsvOptionWritesTablesAndTheOutcome) {
    testing::TempDir work;
    struct Case {
        const char* name;
        std::string yaml;
        int exit, status;
        const char* message;  // part of the outcome's message, or of its one warning
        bool tables;
    } cases[] = {
        {"normal", exampleYamlWith("", ""), 0, 0, "", true},
        {"warned", exampleYamlWith("unit_weight: 50", "unit_weight: 5"), 0, -351,
         "effective unit weights of soil were outside", true},
        {"failed", exampleYamlWith("shear: 10000", "shear: 1.0e9"), 1, 211,
         "**** Runtime Error No. 11 ****\n\nProblem:  Solution failed due to small pivot value.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = c.name;
        work.write(stem + ".yaml", c.yaml);
        const auto r = RunHost({"--csv", work.file(stem + ".yaml")});
        ASSERT_EQ(r.exit, c.exit) << r.out << r.err;
        const auto j = nlohmann::json::parse(work.read(stem + "_outcome.json"));
        EXPECT_EQ(j["status"], c.status);
        EXPECT_EQ(j["meaning"], DescribeStatus(c.status));
        EXPECT_EQ(j["files"]["report"], work.file(stem + ".out"));
        const std::string message = j["message"];
        // Only a failed run's message holds engine text, checked as a prefix. A normal or warned
        // run leaves the message empty.
        if (c.status > 0) {
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        } else {
            EXPECT_EQ(message, "");
        }
        // The one warning of the warned case lives in the warnings array, without the closing
        // sentence of the status.
        ASSERT_EQ(j["warnings"].size(), c.status < 0 ? 1u : 0u);
        if (c.status < 0) {
            const std::string warning = j["warnings"][0];
            EXPECT_TRUE(has(warning, c.message)) << warning;
            EXPECT_FALSE(has(warning, "The analysis ended")) << warning;
        }
        // Tables, and their entry in the outcome's file list, appear only when the run did not
        // fail.
        EXPECT_EQ(work.exists(stem + ".csv"), c.tables);
        EXPECT_EQ(work.exists(stem + "_summary.csv"), c.tables);
        EXPECT_EQ(j["files"].contains("csv"), c.tables);
    }
    // A current-format input whose refused line is not UTF-8 (\260, a degree
    // sign in Latin-1): the outcome quotes it, the byte replaced, rather than
    // ending the host.
    struct Latin1 {
        const char *from, *to, *message;
    } latin1[] = {
        {"MaxIterations 500", "MaxIterations 5\26000", "**** Input Data Error No. 32 ****"},
        {"Units USCS", "Units US\260CS",
         "***** INPUT ERROR *****\n\nThe following line is unrecognized or is out-of-order\n\n"
         "Line 9: Units US\357\277\275CS"},
    };
    // Each case places a non-UTF-8 byte in a current-format deck. The outcome must still parse as
    // JSON, and its message starts with the engine's error text.
    for (const auto& c : latin1) {
        std::string text = ReadWholeFile(kExample);
        // Replaces the first match only, and in the deck read from disk, not in the YAML.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        work.write("latin.inp", text);
        const auto r = RunHost({"--csv", work.file("latin.inp")});
        ASSERT_EQ(r.exit, 1) << r.out << r.err;
        const std::string message = nlohmann::json::parse(work.read("latin_outcome.json"))["message"];
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
    // The head stiffness, only where the run computes it.
    EXPECT_FALSE(work.exists("normal_stiffness.csv"));
    const auto r = RunHost({"--csv", "--work-dir", work.path().string(),
                            std::string(DROVI_EXAMPLES_DIR) + "/pile_head_stiffness_and_embedment.inp"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string stiffness = work.read("pile_head_stiffness_and_embedment_stiffness.csv");
    // The table's header is followed by level 1 with a shear of 3000 lb.
    EXPECT_EQ(stiffness.rfind("Level,Shear V (lb),Moment M (in-lb),K22 (lb/in),K23 (lb/rad),K32 (in-lb/in),"
                              "K33 (in-lb/rad),Head deflection (in),Head rotation (rad)\r\n1,3000,",
                              0),
              0u)
        << stiffness;
}

TEST(HostRun, CsvOptionIsRefusedWhereItCannotApply) {
    testing::TempDir work;
    // An input that one of the tables would overwrite is not run.
    work.write("pile_summary.csv", exampleYamlWith("", ""));
    auto r = RunHost({"--csv", work.file("pile_summary.csv")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(has(r.err, "would overwrite the input file")) << r.err;
    EXPECT_FALSE(work.exists("pile_summary.out"));
    // --csv is refused for two inputs, even the same one twice.
    r = RunHost({"--csv", "--work-dir", work.path().string(), kExample, kExample});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(has(r.err, "--csv applies to a single input")) << r.err;
    // The csv command does not take the --csv option, so this is a usage error.
    r = RunHost({"csv", "--csv", "a.plt"});
    EXPECT_EQ(r.exit, 2);
}

}  // namespace
}  // namespace drovi::host
