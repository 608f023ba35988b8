/*
 * Implements the convert and check commands on top of the input loaders. Convert takes the target
 * format from the output's extension and refuses before loading anything when the output is
 * unusable. It then loads the input, passes older-format models through the current format, and
 * writes the whole text only at the end, so a refused input leaves any existing output untouched.
 * Check loads each input, and a readable input is converted so that the engine's reader sees the
 * text a run would give it. Exit codes are 0, 1 for a refused input and 2 for a usage or
 * file-system problem.
 */
#include "cli/convert.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/readable_input.h"
#include "cli/run_files.h"
#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"
#include "readable/through_current.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

// Refused means the input was read but failed its checks; usage means the arguments or files are
// wrong.
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

enum class Target { Yaml, Json, Current, Unknown };

// The extension is lowercased first, so "OUT.YML" gives Yaml; a path without an extension gives
// Unknown.
Target targetOf(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".yaml" || ext == ".yml") return Target::Yaml;
    if (ext == ".json") return Target::Json;
    if (ext == ".inp") return Target::Current;
    return Target::Unknown;
}

// A regular file to read, or the reason on `err`.
bool readableFile(const std::string& path, std::ostream& err) {
    // With an error code the queries do not throw: a failed query reads as false and is reported
    // as not found. is_regular_file follows symlinks, so a link to a regular file passes.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        err << "drovi: input file " << path << " not found\n";
        return false;
    }
    if (!fs::is_regular_file(path, ec)) {
        err << "drovi: input " << path << " is not a regular file\n";
        return false;
    }
    return true;
}

void printErrors(const std::vector<std::string>& errors, std::ostream& err) {
    for (const auto& e : errors) err << e << '\n';
}

std::string unitsName(UnitSystem units) {
    switch (units) {
        case UnitSystem::USCS:
            return "USCS units";
        case UnitSystem::SI:
            return "SI units";
        case UnitSystem::GENERAL:
            return "general units";
    }
    return "units unknown";
}

// Singular only for exactly one: count(1, ...) gives "1 section", count(0, ...) gives "0
// sections".
std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string summary(const AnalysisModel& m) {
    std::string text = unitsName(m.options.unitSystem) + ", " + count(m.sectionCount, "section", "sections") + ", " +
                       count(m.layerCount, "soil layer", "soil layers") + ", ";
    // A model with LRFD combinations reports those in place of its load cases.
    if (m.lrfdCombinationCount > 0)
        return text + count(m.lrfdCombinationCount, "LRFD combination", "LRFD combinations");
    return text + count(m.loadCount, "load case", "load cases");
}

int checkOne(const std::string& path, std::ostream& out, std::ostream& err) {
    if (!readableFile(path, err)) return kExitUsage;
    // An input not in the readable format is checked by the loader alone and reported with the
    // kind it detected.
    if (!IsReadableInput(path)) {
        const LoadedInput in = LoadAnyInput(path);
        if (!in.model) {
            printErrors(in.errors, err);
            return kExitRefused;
        }
        out << path << ": OK (" << in.kind << ", " << summary(*in.model) << ")\n";
        return 0;
    }
    const Conversion c = ConvertReadableInput(path);
    if (!c.ok()) {
        printErrors(c.errors, err);
        return kExitRefused;
    }
    // The engine's own reader on the text a run would give it.
    const LoadedModel engine = LoadModelFromText(c.text);
    if (!engine.model) {
        // The engine's message gets a newline only when it lacks one; TraceConvertedLines then
        // gets that message with the conversion's line origins and the input's file name.
        err << path << ": the engine's reader refused its conversion (status " << engine.status << "):\n"
            << engine.message << (engine.message.empty() || engine.message.back() == '\n' ? "" : "\n")
            << TraceConvertedLines(engine.message, c.lineOrigin, "the converted input",
                                   fs::path(path).filename().string());
        return kExitRefused;
    }
    // The label comes from the input's own extension: .json reads JSON, and any other readable
    // input is reported as YAML.
    out << path << ": OK (" << (targetOf(path) == Target::Json ? "JSON" : "YAML") << ", " << summary(*engine.model)
        << ")\n";
    return 0;
}

// The committed schema seen from the folder of `output`, when that folder
// lies inside a checkout of the repository; empty otherwise.
std::string schemaSeenFrom(const std::string& output) {
    std::error_code ec;
    // Climbs from the output's folder to the root and returns the schema relative to that folder
    // with forward slashes; e.g. output /r/runs/a.yaml with the schema under /r gives
    // "../docs/input/drovi-input.schema.json".
    const fs::path folder = fs::absolute(output, ec).parent_path();
    for (fs::path dir = folder; !dir.empty(); dir = dir.parent_path()) {
        const fs::path schema = dir / "docs" / "input" / "drovi-input.schema.json";
        if (fs::is_regular_file(schema, ec)) return fs::relative(schema, folder, ec).generic_string();
        // At the root the parent is the path itself, so the climb ends there.
        if (dir == dir.parent_path()) break;
    }
    return "";
}

}  // namespace

int ConvertInput(const Options& o, std::ostream& out, std::ostream& err) {
    // Expects at least one input; only the first is converted.
    const std::string& input = o.inputs.front();
    const std::string& output = o.output;
    const Target target = targetOf(output);
    if (target == Target::Unknown) {
        err << "drovi: the extension of " << output << " names no input format; use .yaml, .yml, .json or .inp\n";
        return kExitUsage;
    }
    if (!readableFile(input, err)) return kExitUsage;
    std::error_code ec;
    // Checked before the existence checks, so even --force cannot make the input the target.
    if (SameFile(input, output)) {
        err << "drovi: " << output << " is the input file itself; convert never writes over its input\n";
        return kExitUsage;
    }
    // symlink_status counts a dangling link as existing; status then follows it, finds no regular
    // file and refuses it. A link to a regular file still needs --force.
    const auto existing = fs::symlink_status(output, ec);
    if (fs::exists(existing)) {
        if (!fs::is_regular_file(fs::status(output, ec))) {
            err << "drovi: " << output << " exists and is not a regular file\n";
            return kExitUsage;
        }
        if (!o.force) {
            err << "drovi: " << output << " exists; give --force to replace it\n";
            return kExitUsage;
        }
    }
    const fs::path folder = fs::absolute(output, ec).parent_path();
    if (!fs::is_directory(folder, ec)) {
        err << "drovi: the folder " << folder.string() << " does not exist\n";
        return kExitUsage;
    }

    LoadedInput in = LoadAnyInput(input);
    // Models of the older format ("DROVIP5" or untagged) are written in the current format and
    // read back, and the re-read model replaces the loaded one.
    if (in.model && (in.kind == "DROVIP5" || in.kind == "untagged")) {
        LoadedModel again = ThroughCurrentFormat(*in.model);
        if (!again.model) {
            err << "drovi: " << input << " cannot be written in the current format: " << again.message << '\n';
            return kExitRefused;
        }
        in.model = std::move(again.model);
    }
    if (!in.model) {
        printErrors(in.errors, err);
        err << "drovi: " << input << " is refused; nothing was written.\n";
        return kExitRefused;
    }
    std::string text;
    if (target == Target::Current) {
        const CurrentFormatText current = WriteCurrentFormat(*in.model);
        if (!current.ok()) {
            err << "drovi: " << input << " cannot be written in the current format: " << current.error << '\n';
            return kExitRefused;
        }
        text = current.text;
    } else {
        const ReadableSyntax syntax = target == Target::Json ? ReadableSyntax::Json : ReadableSyntax::Yaml;
        // The schema reference is passed only when a schema is found above the output's folder.
        const std::string schema = schemaSeenFrom(output);
        text = schema.empty() ? WriteReadable(*in.model, syntax) : WriteReadable(*in.model, syntax, schema);
    }
    // A failed write counts as a usage error (2), not as a refused input.
    if (!WriteFileWhole(output, text)) {
        err << "drovi: cannot write " << output << '\n';
        return kExitUsage;
    }
    const char* name = target == Target::Current ? "DROVIP6" : target == Target::Json ? "JSON" : "YAML";
    out << "Wrote " << output << " (" << name << ") from " << input << " (" << in.kind << ").\n";
    return 0;
}

int CheckInputs(const Options& o, std::ostream& out, std::ostream& err) {
    int exit = 0;
    // Every input is checked even after a failure, and the worst code wins: codes 0, 1, 2 give 2;
    // an empty list gives 0.
    for (const auto& path : o.inputs) exit = std::max(exit, checkOne(path, out, err));
    return exit;
}

}  // namespace drovi::host
