// Damaged inputs and NAMES.DAT files through the exported entry point, as a
// new user's mistakes reach it: each ends with its status and its message,
// the outputs agree with the status (the run judge), and no file other than
// the three outputs changes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/dgo.h"
#include "support/run_judge.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using drovi::testing::JudgeRun;
using drovi::testing::ReadFile;

// The six lines of NAMES.DAT in the order the runs read them: input, report, plot file and message
// file, then two text lines, the fifth of which the long-name test treats as the user name.
const char* const kNames = "pile.inp\npile.out\npile.plt\npile.msg\nA. Engineer\nFirm\n";

// An elastic pipe pile, 60 ft, in soft clay, one shear load.
const std::string kOptions =
    "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
    "ComputeEIOnly NO\nLoading STATIC     0\nMaxIterations 500\nMaxDeflection 10.0\nTolerance 1.0E-5\n"
    "Increments 100\nPrintSummaryOnly NO\nPrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\n";
// The cases edit this block by exact substring: ZeroLength looks for "\n60.0\n2\n", ZeroWidth for
// the first "24.0\n24.0\n", ZeroInertia for "2549.35\n2549.35\n" and ZeroModulus for "29000000.0".
// Changing any of these values here makes With throw.
const std::string kSections = "SECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.35\n2549.35\n";
// One layer from 0 to 60 ft, the same depth as the section length, so ProfileAboveTip and
// ProfileBelowTip only need to change the "1 0.0 60.0" line. The E50 cases rewrite its first value
// line.
const std::string kSoil = "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n";
// "1 1 10000.0 0.0 0.0 1\n0\n" is the anchor that several cases extend; the distributed-load cases
// replace its trailing 0 with 1 or -2.
const std::string kLoading = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\n";
const std::string kBase = "DROVIP6\nTITLE\nDamaged input\n\n\n\n\n" + kOptions + kSections + kSoil + kLoading + "END\n";

// The base input with each `from` replaced by its `to` (each must occur).
std::string With(std::vector<std::pair<std::string, std::string>> edits, std::string deck = kBase) {
    // Edits apply in order, each to the deck as already edited, and each replaces only the first
    // occurrence. Two equal edits, as in LoneCarriageReturns, therefore change the first two
    // newlines.
    for (const auto& [from, to] : edits) {
        const auto at = deck.find(from);
        // The throw happens while the test values are built, before any test runs, so a changed
        // base never runs a case on an unedited input.
        if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in the input");
        deck.replace(at, from.size(), to);
    }
    return deck;
}

// Replaces the whole soil block but keeps its heading, so the body starts with the layer count;
// Layers("0\n") gives a block that declares zero layers.
std::string Layers(const std::string& body) { return With({{kSoil, "SOIL LAYERS\n" + body}}); }

// Every file of the folder but the three outputs, with its bytes and type.
std::map<std::string, std::string> Bystanders(const fs::path& dir) {
    std::map<std::string, std::string> files;
    // The walk is recursive, so files inside subfolders such as those of the long-name test are
    // compared too.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        // Only the top-level output names are skipped, because the relative path must match
        // exactly.
        if (name == "pile.out" || name == "pile.plt" || name == "pile.msg") continue;
        // Regular files are compared by content. A FIFO is recorded only by its type, since
        // reading one with no writer would block. Folders and anything else are recorded as
        // "other".
        files[name] = e.is_regular_file() ? "file:" + ReadFile(e.path().string()) : e.is_fifo() ? "fifo" : "other";
    }
    return files;
}

// The tests place NAMES.DAT and the input in a temporary folder and make it current before DGO
// runs. notes.txt stands for a user's file that must come through every run unchanged.
class DamagedRun : public ::testing::Test {
protected:
    drovi::testing::TempDir dir;
    // Captured when the fixture is constructed, before SetUp changes the directory, so TearDown
    // can return the process to it for the next test.
    fs::path previous = fs::current_path();
    void SetUp() override {
        fs::current_path(dir.path());
        dir.write("notes.txt", "the engineer's own file\n");
    }
    void TearDown() override { fs::current_path(previous); }

    // DGO, with the check that nothing but the three outputs changed.
    int run() {
        // The snapshot is taken after the test has written its inputs, so NAMES.DAT and the input
        // are themselves part of what must stay unchanged.
        const auto before = Bystanders(dir.path());
        const int status = DGO();
        // EXPECT rather than ASSERT, so the status is still returned and checked when a bystander
        // changed.
        EXPECT_EQ(Bystanders(dir.path()), before) << "a file other than the three outputs changed";
        return status;
    }
    std::string out(const char* name) { return dir.read(name); }
};

// One parameterized case. status is DGO's exact return; message is a substring that must appear in
// pile.out or pile.msg. Negative warning statuses and 0 for accepted runs go through the same
// check.
struct Damaged {
    const char* name;
    std::string input;
    int status;
    const char* message;  // in the report or the run-message file
};

// Makes gtest print only the case name instead of the whole input deck.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

class DamagedInput : public DamagedRun, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedInput, EndsWithItsStatusAndMessage) {
    const Damaged& c = GetParam();
    dir.write("NAMES.DAT", kNames);
    dir.write("pile.inp", c.input);
    const int status = run();
    EXPECT_EQ(status, c.status);
    const std::string report = out("pile.out");
    const std::string log = out("pile.msg");
    // Either file may carry the message; on failure only the report is printed.
    EXPECT_TRUE(report.find(c.message) != std::string::npos || log.find(c.message) != std::string::npos)
        << "\"" << c.message << "\" not found in\n"
        << report;
    // An empty string means the judge found the three outputs consistent with the status; anything
    // else is its description, shown with the report.
    EXPECT_EQ(JudgeRun(status, report, out("pile.plt"), log), "") << report;
}

// A layer from 0 to 30 ft with two value lines, then a layer of type 15 from 30 to 60 ft given
// without value lines, as in FrozenSoilOnly.
const std::string kFrozen = "1 0.0 30.0\n50.0 400.0 0.02\n50.0 800.0 0.02\n15 30.0 60.0\n";
const std::string kModifiers = "GROUP EFFECT FACTORS\n2\n1 0.0 1.0 1.0\n2 60.0 0.5 1.0\n";

// Blocks that are absent or empty. The lambda turns each case name into the test name, so names
// must be unique identifiers. The blanks before "0" are part of the expected text and must match
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Missing, DamagedInput,
    ::testing::Values(
        Damaged{"OnlyTagAndEnd", "DROVIP6\nEND\n", 117, "is 2 to 40, not the input value of          0"},
        Damaged{"NoSectionsBlock", With({{kSections, ""}}), 117, "is 2 to 40, not the input value of          0"},
        Damaged{"ZeroSections", With({{kSections, "SECTIONS\n0\n"}}), 117,
                "is 2 to 40, not the input value of          0"},
        Damaged{"NoSoilBlock", With({{kSoil, ""}}), 118, "The depth at the bottom of the lowermost soil layer is"},
        Damaged{"ZeroLayers", Layers("0\n"), 118, "The depth at the bottom of the lowermost soil layer is"},
        Damaged{"NoLoading", With({{kLoading, ""}}), 141, "gives no pile-head load"},
        Damaged{"ThrustsBeyondLoadCases", With({{"END\n", "AXIAL THRUST LOADS\n3\n1 0\n2 10\n3 20\nEND\n"}}), 141,
                "Load case 2 has no pile-head loading"},
        Damaged{"ProfileAboveTip", With({{"1 0.0 60.0", "1 0.0 59.9"}}), 118,
                "This depth is higher than the tip of the pile at"},
        Damaged{"ProfileBelowTip", With({{"1 0.0 60.0", "1 60.0 90.0"}}), 142,
                "The soil profile starts at a depth of 60 ft, at or below the pile tip"},
        Damaged{"FrozenSoilOnly", Layers("1\n15 0.0 60.0\n"), 145, "Every soil layer is frozen soil"},
        Damaged{"TipShearWithoutPoints", With({{"UseTipShear NO", "UseTipShear YES"}}), 174,
                "The option UseTipShear YES is set, but the input data gives 0 points"},
        Damaged{"SoilMovementWithoutPoints", With({{"UseSoilMovement NO", "UseSoilMovement YES"}}), 174,
                "The option UseSoilMovement YES is set"},
        Damaged{"ModifiersWithoutPoints", With({{"UsePYModifiers NO", "UsePYModifiers YES"}}), 174,
                "The option UsePYModifiers YES is set, but the input data gives 1 points"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blocks present but with values out of range. UnrecognizedLine expects "LOADNG" without the three
// trailing blanks of the edited line. In UserStiffnessAtFewerThrustsThanTheLoads, the second edit
// puts "2" before the first load line and the third removes the original count "1", so the block
// declares two load cases.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedInput,
    ::testing::Values(
        Damaged{"ZeroThicknessLayer",
                Layers("2\n1 0.0 0.0\n50 400 0.02\n50 400 0.02\n1 0.0 60.0\n50 400 0.02\n"
                       "50 1200 0.01\n"),
                143, "has its top at a depth of 0 ft and its bottom at 0 ft"},
        Damaged{"LayerGap", Layers("2\n1 0 20\n50 400 0.02\n50 400 0.02\n1 25 60\n50 400 0.02\n50 1200 0.01\n"), 144,
                "the soil profile has a gap of 5 ft with no soil in it"},
        Damaged{"LayerOverlap", Layers("2\n1 0 20\n50 400 0.02\n50 400 0.02\n1 15 60\n50 400 0.02\n50 1200 0.01\n"),
                144, "the two layers overlap by 5 ft"},
        Damaged{"NegativeUnitWeight", With({{"50.0 1200.0 0.01", "-50.0 1200.0 0.01"}}), 146,
                "The effective unit weight at the bottom of soil layer 1 is -50"},
        Damaged{"NegativeSubgradeModulus", Layers("1\n13 0 60\n50 -100\n50 100\n"), 146,
                "The elastic subgrade modulus at the top of soil layer 1 is -100"},
        Damaged{"SandFrictionAngleOf90", Layers("1\n5 0 60\n60 34 60\n60 90 60\n"), 146,
                "The friction angle at the bottom of soil layer 1 is 90"},
        Damaged{"SiltFrictionAngleBeyond90", Layers("1\n11 0 60\n110 400 2044 150 0\n115 600 32 200 0\n"), 146,
                "The friction angle at the top of soil layer 1 is 2044"},
        Damaged{"E50InGeneralUnits",
                With({{"Units USCS", "Units GENERAL"},
                      {"Tolerance 1.0E-5", "Tolerance 1.0E-5"},
                      {"50.0 400.0 0.02", "50.0 400.0 0"}}),
                146, "in general units there is no default for E50"},
        Damaged{"NegativePMultiplier",
                With({{"UsePYModifiers NO", "UsePYModifiers YES"},
                      {"END\n", "GROUP EFFECT FACTORS\n2\n1 0.0 -1.0 1.0\n2 60.0 0.5 1.0\nEND\n"}}),
                172, "The p-multiplier of point 1 of the p-y modifiers is -1"},
        Damaged{"ZeroYMultiplier",
                With({{"UsePYModifiers NO", "UsePYModifiers YES"},
                      {"END\n", "GROUP EFFECT FACTORS\n2\n1 0.0 1.0 1.0\n2 60.0 0.5 0\nEND\n"}}),
                172, "a y-multiplier must be greater than zero"},
        Damaged{"DistributedLoadOfOnePoint",
                With({{"1 1 10000.0 0.0 0.0 1\n0\n", "1 1 10000.0 0.0 0.0 1\n1\n1 0 5\n"}}), 175,
                "The number of points of the distributed lateral load on line 46 is 1."},
        Damaged{"NegativeDistributedLoadCount", With({{"1 1 10000.0 0.0 0.0 1\n0\n", "1 1 10000.0 0.0 0.0 1\n-2\n"}}),
                175, "distributed lateral load on line 46 is -2."},
        Damaged{"ZeroLength", With({{"\n60.0\n2\n", "\n0.0\n2\n"}}), 173,
                "The length of pile section 1 is 0; it must be greater than zero."},
        Damaged{"ZeroWidth", With({{"24.0\n24.0\n", "0.0\n24.0\n"}}), 127,
                "Zero values for one of the following values were "},
        Damaged{"ZeroModulus", With({{"29000000.0", "0"}}), 173, "The elastic modulus of pile section 1 is 0"},
        Damaged{"ZeroInertia", With({{"2549.35\n2549.35\n", "2549.35\n0\n"}}), 173,
                "The moment of inertia at the bottom of pile section 1 is 0"},
        Damaged{"UserStiffnessAtFewerThrustsThanTheLoads",
                With({{kSections, "SECTIONS\n1\n1\n13\n60\n24\n1\n0\n2\n0\n8e10\n1e7\n3e10\n"},
                      {"1 1 10000.0 0.0 0.0 1\n", "2\n1 1 10000.0 0.0 0.0 1\n2 1 10000.0 0.0 50000.0 1\n"},
                      {"LOADING\n1\n", "LOADING\n"}}),
                173, "Pile section 1 gives its bending stiffness at 1 axial thrusts, but the load cases have 2"},
        Damaged{"NegativeFrictionAngle", Layers("1\n5 0 60\n60 -30 0\n60 -30 0\n"), 108,
                "A friction angle of -30.000 degrees was input for a sand"},
        Damaged{"UnrecognizedLine", With({{"LOADING\n", "LOADNG   \n"}}), 199, "\nLine 43: LOADNG\n"},
        Damaged{"Buckling", With({{"1 1 10000.0 0.0 0.0 1", "1 1 10000.0 0.0 5.0E8 1"}}), 231,
                "The pile buckles under the axial thrust of load case 1, 5.0000E+08 lbs:"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values the engine has a default for, and steps the text lets run: a
// warning in the report says what was used.
INSTANTIATE_TEST_SUITE_P(
    Warnings, DamagedInput,
    ::testing::Values(
        Damaged{"NegativeE50", With({{"50.0 400.0 0.02", "50.0 400.0 -0.02"}}), -501,
                "The strain factor E50 at the top of soil layer 1 is -0.02."},
        Damaged{"NegativeKAtTop", Layers("1\n5 0 60\n60 35 -10\n60 35 100\n"), -502,
                "The p-y subgrade modulus k at the top of soil layer 1 is -10."},
        Damaged{"PrintedCurvesWithoutDepths", With({{"PrintPYCurves NO", "PrintPYCurves YES"}}), -503,
                "but no depth\nis given"},
        Damaged{"ThrustsCutTheLoadCases",
                With({{"LOADING\n1\n1 1 10000.0 0.0 0.0 1\n", "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 5000 0 0 1\n"},
                      {"END\n", "AXIAL THRUST LOADS\n1\n1 100.0\nEND\n"}}),
                -504, "load cases from 2 to 1"},
        Damaged{"FrozenSoilBelowClay", Layers("2\n" + kFrozen), -300, "Soil layers 2 are frozen soil"},
        Damaged{"ZeroE50IsTheDefault", With({{"50.0 400.0 0.02", "50.0 400.0 0"}}), 0,
                "       E50 = 0.02000 at the top of the layer and 0.01000 at its bottom"},
        // k of Reese sand: 1.2098290e-7 phi^5.694468 pci (phi 30 and 38 degrees).
        Damaged{"ZeroKOfSandIsTheDefault", Layers("1\n5 0.0 60.0\n60.0 30.0 0.0\n60.0 38.0 0.0\n"), 0,
                "       k = 31.199 pci at the top of the layer and 119.881 pci at its bottom"},
        // Stiff clay with free water, static: 500 pci for 1000-2000 psf, 1000 for 2000-4000.
        Damaged{"ZeroKOfStiffClayIsTheDefault", Layers("1\n2 0.0 60.0\n60.0 1500.0 0.005 0.0\n60.0 3000.0 0.005 0.0\n"),
                0, "       k = 500.000 pci at the top of the layer and 1000.000 pci at its bottom"},
        Damaged{"ZeroKAtTheBottomOfStiffClayIsTheTop",
                Layers("1\n2 0.0 60.0\n60.0 1500.0 0.005 800.0\n60.0 3000.0 0.005 0.0\n"), 0,
                "NOTE:  k of zero was input at the bottom of soil layer 1; k at its top, 800.000 pci, is "
                "used throughout the layer."}),
    [](const auto& info) { return std::string(info.param.name); });

// What a text editor may do to a good input.
INSTANTIATE_TEST_SUITE_P(Accepted, DamagedInput,
                         ::testing::Values(Damaged{"ByteOrderMark", "\xEF\xBB\xBF" + kBase, 0,
                                                   "The analysis ended normally. "},
                                           Damaged{"LoneCarriageReturns", With({{"\n", "\r"}, {"\n", "\r"}}, kBase), 0,
                                                   "The analysis ended normally. "},
                                           Damaged{"AllCarriageReturns",
                                                   [] {
                                                       // Every newline becomes a carriage return, so the
                                                       // deck has no line feeds at all. LoneCarriageReturns
                                                       // converts only the first two newlines and so mixes
                                                       // both line ends in one file.
                                                       std::string s = kBase;
                                                       for (char& ch : s)
                                                           if (ch == '\n') ch = '\r';
                                                       return s;
                                                   }(),
                                                   0, "The analysis ended normally. "}),
                         [](const auto& info) { return std::string(info.param.name); });

// The names of NAMES.DAT. A pipe is never opened (it would block the
// caller), an output that cannot be a regular file is refused before any
// output is created, and a name too long for a line is never cut.
TEST_F(DamagedRun, FilesThatAreNotRegularAreRefusedWithoutBlocking) {
    // The input stays valid throughout; only NAMES.DAT changes from case to case.
    dir.write("pile.inp", kBase);
    // Nothing ever opens the writing end of this FIFO, so any attempt to open it for reading would
    // block the test.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder");
    // The pipe in each of the four file lines, the folder as report and as input, and /dev/full as
    // the report; the last two lines stay short texts.
    const std::vector<std::string> namesFiles = {
        "pipe\npile.out\npile.plt\npile.msg\nu\nc\n",   "pile.inp\npipe\npile.plt\npile.msg\nu\nc\n",
        "pile.inp\npile.out\npipe\npile.msg\nu\nc\n",   "pile.inp\npile.out\npile.plt\npipe\nu\nc\n",
        "pile.inp\nfolder\npile.plt\npile.msg\nu\nc\n", "pile.inp\n/dev/full\npile.plt\npile.msg\nu\nc\n",
        "folder\npile.out\npile.plt\npile.msg\nu\nc\n"};
    for (const auto& names : namesFiles) {
        dir.write("NAMES.DAT", names);
        ::testing::internal::CaptureStderr();
        // Stderr is captured so the refusal message can be searched. The bystander check inside
        // run() sees the pipe as "fifo" and the folder as "other", so neither may be replaced.
        EXPECT_EQ(run(), 218) << names;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("is not a regular file (a pipe, a device or a folder). No analysis performed."),
                  std::string::npos)
            << err;
        for (const char* output : {"pile.out", "pile.plt", "pile.msg"}) EXPECT_FALSE(dir.exists(output)) << names;
    }
    // NAMES.DAT itself becomes a pipe. The run must return 202 without blocking; its stderr is
    // captured only to keep it off the console.
    fs::remove(dir.path() / "NAMES.DAT");
    ASSERT_EQ(mkfifo(dir.file("NAMES.DAT").c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 202);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(DamagedRun, ANameTooLongForItsLineIsNeverCut) {
    dir.write("pile.inp", kBase);
    // An existing file whose path is the first 256 characters of the name.
    std::string path;
    // Four folders of 50 letters each, each followed by a slash, give 204 characters.
    for (int i = 0; i < 4; ++i) {
        path += std::string(50, static_cast<char>('a' + i)) + "/";
        fs::create_directory(dir.path() / path);
    }
    // 256 - 204 = 52 z's. The file is created so that a name cut to 256 characters would point at
    // an existing file, and its being rewritten would show in the bystander check.
    path += std::string(256 - path.size(), 'z');
    ASSERT_EQ(path.size(), 256u);
    dir.write(path, "the engineer's report of another pile\n");
    for (int line = 1; line <= 4; ++line) {
        std::vector<std::string> names = {"pile.inp", "pile.out", "pile.plt", "pile.msg", "u", "c"};
        // Appending ".out" makes the name 260 characters; it replaces each of the four file lines
        // in turn.
        names[line - 1] = path + ".out";
        std::string text;
        for (const auto& n : names) text += n + "\n";
        dir.write("NAMES.DAT", text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 233) << "line " << line;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("of NAMES.DAT is longer than 256 characters"),
                  std::string::npos);
        // The refusal comes before any output is created, also when the long name is on the
        // report, plot or message line.
        for (const char* output : {"pile.out", "pile.plt", "pile.msg"}) EXPECT_FALSE(dir.exists(output));
    }
    // Trailing blanks do not count, and a long user name is only cut.
    dir.write("NAMES.DAT", "pile.inp" + std::string(300, ' ') + "\npile.out\npile.plt\npile.msg\n" +
                               std::string(400, 'u') + "\nc\n");
    // The input name padded with 300 blanks still resolves, and a 400-character fifth line does
    // not stop the run.
    EXPECT_EQ(run(), 0);
}

// A disk that fills while the run writes (a file size limit here): the run
// ends with runtime error 32, not 0, and says so on standard error, also
// when the report itself is the file that lost its lines.
TEST_F(DamagedRun, LostWritesEndWithRuntimeError32) {
    dir.write("pile.inp", kBase);
    dir.write("NAMES.DAT", kNames);
    // A first full run measures both outputs. The limits below rely on the report being the
    // smaller one.
    ASSERT_EQ(run(), 0);
    const std::size_t report = dir.read("pile.out").size();
    const std::size_t plot = dir.read("pile.plt").size();
    ASSERT_LT(report, plot);
    const auto before = Bystanders(dir.path());
    struct Case {
        std::size_t limit;
        const char* lost;
    };
    // RLIMIT_FSIZE applies to each file on its own. With a report of 1000 bytes and a plot file of
    // 3000, a limit of 500 cuts the report, and a limit of 2000 lets the report through but cuts
    // the plot file.
    for (const Case& c : {Case{report / 2, "the output report file pile.out"},
                          Case{(report + plot) / 2, "the plot output file pile.plt"}}) {
        // The limit, signal setting and stderr redirection are set only in the child, so the test
        // process keeps its normal limits.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With SIGXFSZ ignored, a write past the limit fails instead of killing the process,
            // which lets DGO notice and report the loss.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Stderr goes to a file in the folder so the parent can read it after the child exits.
            if (!std::freopen("stderr.txt", "w", stderr)) _exit(1);
            // DGO is called directly rather than through run(); the parent does the bystander
            // comparison itself.
            const int status = DGO();
            std::fflush(stderr);
            // _exit skips the static destructors inherited from the test process. The exit code
            // keeps only the low 8 bits of the status, so the parent expects 232.
            _exit(status & 0xFF);
        }
        int wstatus = 0;
        ASSERT_EQ(waitpid(child, &wstatus, 0), child);
        ASSERT_TRUE(WIFEXITED(wstatus));
        EXPECT_EQ(WEXITSTATUS(wstatus), 232) << c.lost;
        const std::string err = dir.read("stderr.txt");
        EXPECT_NE(err.find("**** Runtime Error No. 32 ****"), std::string::npos) << err;
        EXPECT_NE(err.find(c.lost), std::string::npos) << err;
        auto after = Bystanders(dir.path());
        // stderr.txt did not exist when the snapshot was taken, so it is dropped before comparing.
        after.erase("stderr.txt");
        EXPECT_EQ(after, before);
    }
}

}  // namespace
