// Readable inputs through the host: a YAML or JSON run against its
// current-format twin, drovi convert and drovi check, a refused input that
// leaves the folder as it was, the engine's line traced back to the field,
// and a folder of mixed formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "cli/host_call.h"
#include "cli/readable_input.h"
#include "support/temp_dir.h"

namespace drovi::host {
namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string example(const std::string& name) { return std::string(DROVI_EXAMPLES_DIR) + "/" + name; }

// Every file and folder under `dir`, with its contents, to show that nothing
// was written, moved or removed.
std::map<std::string, std::string> listing(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        files[fs::relative(e.path(), dir).string()] = e.is_regular_file() ? testing::ReadFile(e.path().string()) : "/";
    return files;
}

// The bundled soft-clay example in YAML with one line replaced.
std::string damagedExample(const std::string& from, const std::string& to) {
    std::string text = testing::ReadFile(example("elastic_pile_in_soft_clay.yaml"));
    const auto at = text.find(from);
    if (at == std::string::npos) return "";
    return text.replace(at, from.size(), to);
}

// The plot file of a run of `input` in a fresh folder.
std::string plotOfRun(const std::string& input, std::string* out = nullptr) {
    testing::TempDir work;
    const auto r = RunHost({"--work-dir", work.path().string(), input});
    if (out) *out = r.out + r.err;
    if (r.exit != 0) return "exit " + std::to_string(r.exit) + ": " + r.out + r.err;
    return work.read(fs::path(input).stem().string() + ".plt");
}

// "" when two plot files are the same, else their first line that differs.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, p)), other = static_cast<bool>(std::getline(y, q));
        if (!more || !other || p != q) return "line " + std::to_string(n) + ":\n" + p + "\n" + q;
    }
}

// The plot file of an untagged input of analysis type 1 (a constant EI from
// its dimension points, no sections) heads its results with no section
// tables; the current and readable formats have no such type and carry the
// EI as elastic sections, whose tables plot Lines 2-5 hold. The results that
// follow must be the same.
std::string comparablePlot(const std::string& plot, const std::string& input) {
    if (input.find("untagged") == std::string::npos) return plot;
    std::istringstream in(plot);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.find("Line 1 :") == std::string::npos && line.find("Line 2 :") == std::string::npos &&
            line.find("Line 3 :") == std::string::npos && line.find("Line 4 :") == std::string::npos &&
            line.find("Line 5 :") == std::string::npos)
            kept += line + "\n";
    return kept;
}

// The examples test: each YAML twin runs to the plot file of its .inp, byte
// for byte, and the report names the converted file that the run left.
TEST(ReadableExamples, RunToThePlotFilesOfTheirTwins) {
    std::istringstream names(DROVI_RUNNABLE_EXAMPLES);
    int count = 0;
    for (std::string name; std::getline(names, name, ',');) {
        const std::string stem = fs::path(name).stem().string();
        const std::string yaml = example(stem + ".yaml");
        ASSERT_TRUE(fs::exists(yaml)) << yaml;
        EXPECT_TRUE(testing::ReadFile(yaml).rfind("# yaml-language-server: $schema=", 0) == 0) << yaml;
        testing::TempDir work;
        const auto r = RunHost({"--html", "--work-dir", work.path().string(), yaml});
        ASSERT_EQ(r.exit, 0) << name << "\n" << r.out << r.err;
        EXPECT_TRUE(has(r.out, "Converted input:   " + work.file(stem + ".yaml.inp"))) << r.out;
        EXPECT_TRUE(has(work.read(stem + ".out"), stem + ".yaml.inp")) << "the report names the converted file";
        EXPECT_TRUE(work.exists(stem + ".html"));
        EXPECT_EQ(firstDifference(comparablePlot(work.read(stem + ".plt"), name),
                                  comparablePlot(plotOfRun(example(name)), name)),
                  "")
            << name;
        ++count;
    }
    EXPECT_GE(count, 16);
}

// drovi convert both ways on one example of each format the engine reads:
// the .inp written from the YAML, and the JSON run directly, analyse to the
// plot file of the original; YAML written from that .inp comes back the same.
TEST(ReadableConvert, BothWaysOnEveryFormat) {
    for (const char* name : {"drilled_shaft_layered_soil.inp", "older_drovip5_steel_pipe_layered_soil.inp",
                             "older_untagged_elastic_pile_si.inp"}) {
        SCOPED_TRACE(name);
        testing::TempDir dir;
        const std::string original = plotOfRun(example(name));
        ASSERT_EQ(RunHost({"convert", example(name), "-o", dir.file("pile.yaml")}).exit, 0);
        ASSERT_EQ(RunHost({"convert", example(name), "-o", dir.file("shaft.json")}).exit, 0);
        const auto r = RunHost({"convert", dir.file("pile.yaml"), "-o", dir.file("back.inp")});
        ASSERT_EQ(r.exit, 0) << r.err;
        EXPECT_TRUE(
            has(r.out, "Wrote " + dir.file("back.inp") + " (DROVIP6) from " + dir.file("pile.yaml") + " (YAML)."))
            << r.out;
        EXPECT_EQ(
            firstDifference(comparablePlot(plotOfRun(dir.file("back.inp")), name), comparablePlot(original, name)), "");
        EXPECT_EQ(
            firstDifference(comparablePlot(plotOfRun(dir.file("shaft.json")), name), comparablePlot(original, name)),
            "");
        ASSERT_EQ(RunHost({"convert", dir.file("back.inp"), "-o", dir.file("again.yaml")}).exit, 0);
        EXPECT_EQ(dir.read("again.yaml"), dir.read("pile.yaml"));
    }
}

// What convert refuses, and that it writes nothing then.
TEST(ReadableConvert, RefusesWithoutWritingAnything) {
    testing::TempDir dir;
    fs::copy_file(example("elastic_pile_in_soft_clay.inp"), dir.path() / "pile.inp");
    dir.write("taken.yaml", "mine\n");
    dir.write("bad.yaml", damagedExample("units: USCS", "unit: USCS"));
    const struct {
        std::vector<std::string> args;
        int exit;
        const char* message;
    } cases[] = {
        {{"pile.inp", "-o", "pile.txt"}, 2, "names no input format; use .yaml, .yml, .json or .inp"},
        {{"pile.inp", "-o", "pile.inp"}, 2, "is the input file itself"},
        {{"--force", "pile.inp", "-o", "./pile.inp"}, 2, "is the input file itself"},
        {{"pile.inp", "-o", "taken.yaml"}, 2, "exists; give --force to replace it"},
        {{"missing.inp", "-o", "x.yaml"}, 2, "not found"},
        {{"pile.inp", "-o", "nowhere/x.yaml"}, 2, "does not exist"},
        {{"bad.yaml", "-o", "bad.inp"}, 1, "bad.yaml:"},
        {{"bad.yaml", "-o", "bad.json"}, 1, "is refused; nothing was written."},
    };
    const auto before = listing(dir.path());
    for (const auto& c : cases) {
        std::vector<std::string> args = {"convert"};
        for (const auto& a : c.args) args.push_back(a.find('.') != std::string::npos && a[0] != '-' ? dir.file(a) : a);
        const auto r = RunHost(args);
        EXPECT_EQ(r.exit, c.exit) << args.back() << r.err;
        EXPECT_TRUE(has(r.err, c.message)) << r.err;
        EXPECT_EQ(listing(dir.path()), before) << args.back();
    }
    const auto r = RunHost({"convert", "--force", dir.file("pile.inp"), "-o", dir.file("taken.yaml")});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(dir.read("taken.yaml"), "units: USCS"));
}

TEST(ReadableCheck, SaysOkOrGivesTheErrors) {
    testing::TempDir dir;
    fs::copy_file(example("elastic_pile_in_soft_clay.yaml"), dir.path() / "pile.yaml");
    dir.write("bad.yaml", damagedExample("units: USCS", "units: USSC"));
    dir.write("bad.inp", "DROVIP6\nTITLE\n");
    const auto before = listing(dir.path());
    const struct {
        std::string input;
        int exit;
        const char* said;
    } cases[] = {
        {dir.file("pile.yaml"), 0, ": OK (YAML, USCS units, 1 section, 1 soil layer, 5 load cases)"},
        {example("elastic_pile_in_soft_clay.inp"), 0,
         ": OK (DROVIP6, USCS units, 1 section, 1 soil layer, 5 load cases)"},
        {example("older_untagged_elastic_pile_si.inp"), 0, ": OK (untagged, SI units"},
        {dir.file("bad.yaml"), 1, "bad.yaml:"},
        {dir.file("bad.inp"), 1, "the engine's reader refused it (status 1"},
        {dir.file("none.yaml"), 2, "not found"},
    };
    for (const auto& c : cases) {
        const auto r = RunHost({"check", c.input});
        EXPECT_EQ(r.exit, c.exit) << c.input << r.out << r.err;
        EXPECT_TRUE(has(r.out + r.err, c.input + c.said) || has(r.out + r.err, c.said)) << r.out << r.err;
    }
    EXPECT_EQ(listing(dir.path()), before) << "check writes nothing";
    EXPECT_EQ(RunHost({"check", dir.file("pile.yaml"), dir.file("bad.yaml")}).exit, 1);
}

// A refused readable input: its located errors, the exit status of an input
// error, and not one file written (no outputs, no conversion, no NAMES.DAT).
TEST(ReadableRun, ARefusedInputWritesNothing) {
    const struct {
        const char* from;
        const char* to;
    } damage[] = {
        {"units: USCS", "unitz: USCS"},  // misspelt key
        {"units: USCS", "units: 3"},     // wrong type
        {"units: USCS", "units: USCS\nunits: SI"},
    };
    for (const auto& d : damage) {
        testing::TempDir dir;
        const std::string text = damagedExample(d.from, d.to);
        ASSERT_FALSE(text.empty()) << d.from;
        dir.write("pile.yaml", text);
        const auto before = listing(dir.path());
        for (bool html : {false, true}) {
            std::vector<std::string> args = {dir.file("pile.yaml")};
            if (html) args.insert(args.begin(), "--html");
            const auto r = RunHost(args);
            EXPECT_EQ(r.exit, 1) << d.to;
            EXPECT_TRUE(has(r.err, dir.file("pile.yaml") + ":")) << r.err;
            EXPECT_TRUE(has(r.err, "is refused; nothing was run or written.")) << r.err;
            EXPECT_FALSE(has(r.out, "Output report:")) << r.out;
            EXPECT_EQ(listing(dir.path()), before) << d.to;
        }
    }
}

// The converted file is the host's own: a later run replaces it, but a file
// of that name the host did not write stays as it was and stops the run.
TEST(ReadableRun, ReplacesOnlyItsOwnConversion) {
    testing::TempDir dir;
    fs::copy_file(example("elastic_pile_in_soft_clay.yaml"), dir.path() / "pile.yaml");
    ASSERT_EQ(RunHost({dir.file("pile.yaml")}).exit, 0);
    const std::string converted = dir.read("pile.yaml.inp");
    EXPECT_TRUE(has(converted, "\nEND\nWritten by drovi for a run of " + dir.file("pile.yaml"))) << converted;
    EXPECT_EQ(RunHost({dir.file("pile.yaml")}).exit, 0) << "its own conversion is replaced";
    EXPECT_EQ(dir.read("pile.yaml.inp"), converted);

    testing::TempDir mine;
    fs::copy_file(example("elastic_pile_in_soft_clay.yaml"), mine.path() / "pile.yaml");
    mine.write("pile.yaml.inp", "my own notes\n");
    const auto before = listing(mine.path());
    const auto r = RunHost({mine.file("pile.yaml")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(has(r.err, "exists and is not a conversion drovi wrote")) << r.err;
    EXPECT_EQ(listing(mine.path()), before);
}

// The engine's messages name lines of the converted file; the host names the
// readable fields they came from.
TEST(ReadableRun, TracesEngineLinesToFields) {
    const std::vector<std::string> origin = {"title",          "title",          "options",
                                             "soil.layers[0]", "soil.layers[1]", "loads[0]"};
    const struct {
        const char* message;
        const char* trace;
    } cases[] = {
        {"Line 4: 1 0.0 60.0", "Line 4 of p.yaml.inp comes from soil.layers[0] of p.yaml.\n"},
        {"Problem:  Soil layer 2 on line 5 ends above line 4",
         "Line 5 of p.yaml.inp comes from soil.layers[1] of p.yaml.\n"
         "Line 4 of p.yaml.inp comes from soil.layers[0] of p.yaml.\n"},
        {"Soil layer 2 (line 5) and again (line 5)", "Line 5 of p.yaml.inp comes from soil.layers[1] of p.yaml.\n"},
        {"Expecting line no. 3 but line no. 4 was read", ""},
        {"The input data file ends after line 60", ""},
        {"Line 0 of the input; pipeline 6; outline 6", ""},
        {"line 6", "Line 6 of p.yaml.inp comes from loads[0] of p.yaml.\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(TraceConvertedLines(c.message, origin, "p.yaml.inp", "p.yaml"), c.trace);

    // A gap between two layers passes the readable checks; the engine's
    // reader names the line of the converted text, the host the layer.
    testing::TempDir dir;
    std::string text = testing::ReadFile(example("drilled_shaft_layered_soil.yaml"));
    ASSERT_NE(text.find("      top: 15\n"), std::string::npos);
    dir.write("gap.yaml", text.replace(text.find("      top: 15\n"), 14, "      top: 16\n"));
    for (const char* command : {"check", "run"}) {
        std::vector<std::string> args = {dir.file("gap.yaml")};
        if (std::string(command) == "check") args.insert(args.begin(), "check");
        const auto r = RunHost(args);
        EXPECT_EQ(r.exit, 1) << command;
        EXPECT_TRUE(has(
            r.err,
            "gap.yaml: soil.layers[1]: the engine refused the input as converted to the current format (status 144)"))
            << r.err;
        EXPECT_TRUE(has(r.err, "Soil layer 2 (line ")) << r.err;
    }
    EXPECT_FALSE(dir.exists("gap.out"));
}

// Several inputs of all formats in one folder: each runs, a refused readable
// input is not run and says why, a twin that would write over another's
// outputs is not run either.
TEST(ReadableBatch, MixesFormats) {
    testing::TempDir dir;
    const std::string soft = "elastic_pile_in_soft_clay";
    fs::copy_file(example(soft + ".inp"), dir.path() / "a.inp");
    fs::copy_file(example(soft + ".yaml"), dir.path() / "b.yaml");
    ASSERT_EQ(RunHost({"convert", example(soft + ".inp"), "-o", dir.file("c.json")}).exit, 0);
    dir.write("d.yml", damagedExample("units: USCS", "unitz: USCS"));
    fs::copy_file(example(soft + ".yaml"), dir.path() / "a.yaml");
    const auto r = RunHost({"-j", "2", dir.path().string()});
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    auto lineOf = [&](const std::string& input) {
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);)
            if (has(line, input)) return line;
        return std::string();
    };
    for (const char* name : {"a.inp", "b.yaml", "c.json"})
        EXPECT_EQ(lineOf(dir.file(name)).rfind("     0  1.030 in         208.5 kip-ft    ", 0), 0u) << r.out;
    EXPECT_TRUE(has(lineOf(dir.file("d.yml")), "(not run: " + dir.file("d.yml") + ":")) << r.out;
    EXPECT_TRUE(has(lineOf(dir.file("a.yaml")), "its output files would overwrite those of " + dir.file("a.inp")))
        << r.out;
    EXPECT_TRUE(dir.exists("b.yaml.inp"));
    EXPECT_TRUE(dir.exists("c.json.inp"));
    for (const char* absent : {"d.out", "d.yml.inp", "a.yaml.inp", "NAMES.DAT"}) EXPECT_FALSE(dir.exists(absent));
    EXPECT_TRUE(has(r.out, "5 inputs: 3 ended normally or with warnings, 2 failed")) << r.out;

    // Run again: the conversions the first run left are not inputs of their own.
    const auto again = RunHost({"-j", "2", dir.path().string()});
    EXPECT_TRUE(has(again.out, "5 inputs: 3 ended normally or with warnings, 2 failed")) << again.out;
    for (const char* absent : {"b.yaml.out", "c.json.out", "b.yaml.yaml.inp"}) EXPECT_FALSE(dir.exists(absent));
    // Named on its own, such a file still runs.
    EXPECT_EQ(RunHost({dir.file("b.yaml.inp")}).exit, 0);
    EXPECT_TRUE(dir.exists("b.yaml.out"));
}

// The tutorial's whole input still reads, and runs to the answer it shows.
TEST(ReadableTutorial, TheWholeInputGivesTheAnswerItShows) {
    const std::string doc = testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/../docs/input/tutorial.md");
    const auto start = doc.find("```yaml\n# yaml-language-server");
    ASSERT_NE(start, std::string::npos);
    const auto body = start + 8;
    testing::TempDir dir;
    dir.write("shaft.yaml", doc.substr(body, doc.find("```", body) - body));
    const auto r = RunHost({dir.file("shaft.yaml")});
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto table = r.out.find("Load case results");
    ASSERT_NE(table, std::string::npos) << r.out;
    std::string shown;  // as the tutorial indents it: a blank line stays blank
    std::istringstream lines(r.out.substr(table));
    for (std::string line; std::getline(lines, line);) shown += (line.empty() ? "" : "    ") + line + "\n";
    EXPECT_TRUE(has(doc, shown)) << "the tutorial shows another answer than\n" << r.out;
}

}  // namespace
}  // namespace drovi::host
