/*
 * Runs the command-line host: Main parses the arguments, answers --help and --version, and sends
 * each command to its own path. drovi convert and check go to their own functions, view and csv to
 * convertPlotFiles, and analysis either to analyseOne or to RunBatch. analyseOne does one run in
 * this process, in a fixed order: plan the run, check a converted input, guard the folder's
 * NAMES.DAT, write the run's files, call the engine, clean up, then explain the result. On success
 * it also reads the plot file for the answer, the results page and the CSV tables.
 * SetAsideNamesFile holds the one piece of state that must be undone on every exit path after the
 * move.
 */
#include "cli/host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "base/version.h"
#include "cli/answer.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/convert.h"
#include "cli/csv_export.h"
#include "cli/engine_call.h"
#include "cli/html_page.h"
#include "cli/plot_file.h"
#include "cli/readable_input.h"
#include "cli/run_files.h"
#include "cli/run_outcome.h"
#include "cli/status.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

// Exit code for usage errors and for every host failure: a refused folder, a failed write, a
// NAMES.DAT that cannot be moved.
constexpr int kExitUsage = 2;
constexpr int kExitInputRefused = 1;  // as for an engine input error
// The engine reads this name in its working directory, so it is created in the run's output
// folder.
constexpr const char* kNamesFile = "NAMES.DAT";

// Another program's NAMES.DAT, moved out of the way for one run (with
// --force) and moved back afterwards.
class SetAsideNamesFile {
public:
    // mkstemp reserves a unique name in the same folder as NAMES.DAT, so the rename below never
    // has to cross filesystems.
    bool moveAside(const fs::path& namesFile) {
        std::string pattern = (namesFile.parent_path() / "NAMES.DAT.drovi-saved-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        // Nothing has been moved yet, so a failure here leaves the folder as it was.
        if (fd < 0) return false;
        close(fd);
        // The rename replaces the empty file just made, which is the host's own.
        if (std::rename(namesFile.c_str(), pattern.c_str()) != 0) {
            // Removes the empty placeholder, so a failed rename leaves no stray file behind.
            unlink(pattern.c_str());
            return false;
        }
        // These are set only after a successful rename; active() depends on saved_ staying empty
        // until then.
        original_ = namesFile;
        saved_ = pattern;
        return true;
    }
    // True from a successful moveAside until a successful restore.
    bool active() const { return !saved_.empty(); }
    const fs::path& saved() const { return saved_; }
    // Puts the file back; the host's own NAMES.DAT must be gone by then.
    bool restore() {
        // With nothing set aside this succeeds at once, so every error path may call restore
        // unconditionally.
        if (!active()) return true;
        std::error_code ec;
        // symlink_status also counts a dangling symlink, so restore refuses to rename over
        // anything at all that holds the name.
        if (fs::exists(fs::symlink_status(original_, ec))) return false;
        const bool ok = std::rename(saved_.c_str(), original_.c_str()) == 0;
        // Clearing saved_ makes a second restore a no-op that returns true.
        if (ok) saved_.clear();
        return ok;
    }

private:
    fs::path original_, saved_;
};

// Declared here because analyseOne uses it before its definition further down.
bool writeCsvTables(const PlotFile& plot, const std::string& plotPath, const std::string& target, std::ostream& out,
                    std::ostream& err);

// With --csv: STEM.csv and the tables beside it, and STEM_outcome.json.
struct CsvOutputs {
    std::string nodal, outcome;
};
// Example: a plot file out/pile.plt gives out/pile.csv and out/pile_outcome.json, beside the plot
// file.
CsvOutputs csvOutputsOf(const RunPlan& plan) {
    const fs::path plot(plan.names.plot);
    const std::string stem = (plot.parent_path() / plot.stem()).string();
    return {stem + ".csv", stem + "_outcome.json"};
}

// The input itself must not be among the files --csv writes.
bool csvOverwritesInput(const RunPlan& plan, std::string& error) {
    // The list holds the outcome JSON and the nodal CSV name with each of CsvSuffixes inserted
    // before ".csv". Example: the suffix "_summary" turns out/pile.csv into out/pile_summary.csv.
    const CsvOutputs c = csvOutputsOf(plan);
    std::vector<std::string> files = {c.outcome};
    for (const char* suffix : CsvSuffixes()) {
        fs::path f(c.nodal);
        files.push_back(f.replace_filename(f.stem().string() + suffix + ".csv").string());
    }
    for (const auto& f : files)
        if (SameFile(f, plan.source)) {
            error = "the CSV output " + f + " would overwrite the input file; use --work-dir";
            return true;
        }
    return false;
}

// Writes the run outcome as JSON. The report text is read only when this run wrote the report. A
// non-empty `failure` replaces the outcome's message. A write failure is only printed and does not
// change the exit code.
void writeOutcome(const RunPlan& plan, int status, bool report, const std::string& engineMessages,
                  const std::string& failure, bool tables, std::ostream& out, std::ostream& err) {
    RunOutcome outcome = OutcomeOf(status, report ? ReadWholeFile(plan.names.report) : "", engineMessages);
    if (!failure.empty()) outcome.message = failure;
    if (report) outcome.files.push_back({"report", plan.names.report});
    outcome.files.push_back({"plot", plan.names.plot});
    outcome.files.push_back({"messages", plan.names.runLog});
    if (plan.converted) outcome.files.push_back({"converted", plan.input.string()});
    if (tables) outcome.files.push_back({"csv", csvOutputsOf(plan).nodal});
    const std::string path = csvOutputsOf(plan).outcome;
    if (WriteWholeFile(path, OutcomeJson(outcome)))
        out << "Run outcome:       " << path << '\n';
    else
        err << "drovi: cannot write " << path << '\n';
}

// Returns 2 for usage and host errors, 1 for a refused input or an unreadable plot file, and
// otherwise ExitCodeFor(status).
int analyseOne(const Options& o, const std::string& input, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto plan = PlanRun(input, o.workDir, o.user, o.company, o.html, error);
    // The CSV clash is found before anything is written, so a refused run leaves no trace.
    if (!plan || (o.csv && csvOverwritesInput(*plan, error))) {
        err << "drovi: " << error << '\n';
        return kExitUsage;
    }
    // A readable input is read and checked before anything is written.
    Conversion conversion;
    // Conversion is checked before NAMES.DAT is touched, so a refused readable input changes
    // nothing in the folder.
    if (plan->converted) {
        conversion = ConvertReadableInput(plan->source.string());
        if (!conversion.ok()) {
            for (const auto& e : conversion.errors) err << e << '\n';
            err << "drovi: " << plan->source.string() << " is refused; nothing was run or written.\n";
            return kExitInputRefused;
        }
    }
    const fs::path namesFile = plan->outDir / kNamesFile;
    std::error_code ec;
    SetAsideNamesFile aside;
    // symlink_status looks at a symlink itself, not at its target, so a link to elsewhere is moved
    // aside as a link.
    const auto existing = fs::symlink_status(namesFile, ec);
    if (fs::exists(existing)) {
        // Running here would replace the input with the run's own NAMES.DAT, so the run is refused
        // even with --force.
        if (SameFile(namesFile, plan->source)) {
            err << "drovi: the input file is the NAMES.DAT of its working folder, from which the engine reads the\n"
                << "names of its files; copy it to another name, or use --work-dir to run in another folder.\n";
            return kExitUsage;
        }
        // Directories and other special files are refused even with --force. Only regular files
        // and symlinks can be renamed aside.
        if (!fs::is_regular_file(existing) && !fs::is_symlink(existing)) {
            err << "drovi: " << namesFile.string() << " exists and is not a regular file; use --work-dir to run in "
                << "another folder.\n";
            return kExitUsage;
        }
        if (!o.force) {
            err << "drovi: " << namesFile.string() << " already exists and may belong to another program.\n"
                << "Use --force to set it aside for the run, or --work-dir to run in another folder.\n";
            return kExitUsage;
        }
        // From here on, every return must call aside.restore() so that the other program's file
        // comes back.
        if (!aside.moveAside(namesFile)) {
            err << "drovi: cannot set " << namesFile.string() << " aside\n";
            return kExitUsage;
        }
        out << "The folder's own NAMES.DAT is set aside as " << aside.saved().string() << " for the run.\n";
    }
    // The converted input is written only after the folder is cleared; on failure the set-aside
    // file goes back first.
    if (plan->converted && !WriteConvertedInput(plan->input.string(), plan->source.string(), conversion.text, error)) {
        err << "drovi: " << error << '\n';
        if (!aside.restore()) err << "drovi: the earlier NAMES.DAT remains " << aside.saved().string() << '\n';
        return kExitUsage;
    }
    if (!CreateNamesFile(namesFile, plan->namesLines)) {
        err << "drovi: cannot create " << namesFile.string() << '\n';
        if (!aside.restore()) err << "drovi: the earlier NAMES.DAT remains " << aside.saved().string() << '\n';
        return kExitUsage;
    }

    // Stamped before the call, so WrittenByRun can tell a report from this run apart from an older
    // one of the same name.
    const FileStamp reportBefore = StampOf(plan->names.report);
    // Flushed so that the host's lines come before anything the engine writes to the shared
    // standard output.
    out.flush();
    const EngineCall call = CallEngineIn(plan->outDir);
    // --keep-names is honoured only when nothing was set aside, because restoring needs the name
    // to be free.
    const bool keep = o.keepNames && !aside.active();
    if (!keep) fs::remove(namesFile, ec);
    // The set-aside file is restored before `called` is checked, so it also comes back when the
    // folder could not be entered.
    if (!aside.restore())
        err << "drovi: the earlier NAMES.DAT could not be put back; it is " << aside.saved() << '\n';
    else if (o.keepNames && !keep)
        out << "The folder's own NAMES.DAT is back in place; the run's was not kept.\n";
    if (!call.called) {
        err << "drovi: cannot enter " << plan->outDir.string() << '\n';
        return kExitUsage;
    }
    // The engine's captured messages are printed only now, after the clean-up lines.
    err << call.messages;

    const int status = call.status;
    const bool report = WrittenByRun(reportBefore, plan->names.report, !call.messages.empty());
    out << "\nInput data file:   " << plan->source.string() << '\n';
    if (plan->converted) out << "Converted input:   " << plan->input.string() << '\n';
    out << "Output report:     " << plan->names.report << (report ? "" : "  (not written)") << '\n'
        << "Plot output file:  " << plan->names.plot << '\n'
        << "Run-message file:  " << plan->names.runLog << '\n'
        << "\nStatus " << status << ": " << DescribeStatus(status) << '\n';
    // Only for statuses from 101 to 199: the run log and conversion.lineOrigin go to
    // TraceConvertedLines, so lines of the converted input can be followed back to the readable
    // source.
    if (plan->converted && status > 100 && status < 200)
        out << TraceConvertedLines(ReadWholeFile(plan->names.runLog), conversion.lineOrigin,
                                   plan->input.filename().string(), plan->source.filename().string());
    if (status != 0) {
        if (report)
            out << "See the report " << plan->names.report << ".\n";
        else
            out << "No report was written" << (call.messages.empty() ? "." : "; the engine's message is above.")
                << '\n';
    }
    // Only positive statuses stop here. Zero and negative statuses go on to read the plot file.
    if (status > 0) {
        if (o.html) out << "No results page: the analysis ended with an error.\n";
        if (o.csv) writeOutcome(*plan, status, report, call.messages, "", false, out, err);
        return ExitCodeFor(status);
    }
    // Any PlotFileError thrown while the plot is read or used below ends the run with exit code 1.
    try {
        const PlotFile plot = ReadPlotFile(plan->names.plot);
        PrintRunAnswer(AnswerOf(plot), out);
        // Analysis type 2 with no load cases yields only section results, so the answer gets this
        // extra line.
        if (plot.analysisType == 2 && plot.loadCases.empty())
            out << "\nThe run computed the bending stiffness and capacity of the sections only.\n";
        if (o.html) {
            if (!WriteWholeFile(plan->page, RenderResultsPage(plot, plan->names.plot))) {
                err << "drovi: cannot write " << plan->page << '\n';
                return kExitUsage;
            }
            out << "\nResults page:      " << plan->page << '\n';
        }
        if (o.csv) {
            out << '\n';
            // A CSV failure returns 2 without writing the outcome JSON.
            if (!writeCsvTables(plot, plan->names.plot, csvOutputsOf(*plan).nodal, out, err)) return kExitUsage;
            writeOutcome(*plan, status, report, call.messages, "", true, out, err);
        }
    } catch (const PlotFileError& e) {
        err << "drovi: the plot file " << plan->names.plot << " cannot be read: " << e.what() << '\n';
        if (o.csv)
            writeOutcome(*plan, status, report, call.messages, std::string("the plot file cannot be read: ") + e.what(),
                         false, out, err);
        return 1;
    }
    return ExitCodeFor(status);
}

// The CSV tables of a plot file: the nodal results at `target`, the others
// beside it with the table's suffix (pile_summary.csv beside pile.csv).
bool writeCsvTables(const PlotFile& plot, const std::string& plotPath, const std::string& target, std::ostream& out,
                    std::ostream& err) {
    // Each table is still tried after a failure; the result is false if any table failed.
    bool ok = true;
    for (const auto& table : CsvTablesOf(plot)) {
        fs::path file(target);
        // Example: target out/pile.csv with suffix "_summary" gives out/pile_summary.csv. The
        // empty suffix gives the target itself.
        file.replace_filename(file.stem().string() + table.suffix + file.extension().string());
        // Only suffixed tables are checked here against the plot file; the unsuffixed one is the
        // target the caller chose.
        if (*table.suffix && SameFile(file.string(), plotPath)) {
            err << "drovi: " << file.string() << " would overwrite the plot file itself\n";
            ok = false;
            continue;
        }
        if (!WriteWholeFile(file.string(), table.text)) {
            err << "drovi: cannot write " << file.string() << '\n';
            ok = false;
            continue;
        }
        // Pads each label so the paths line up 16 characters after it. A 10-character label gets 6
        // spaces.
        out << table.what << ": " << std::string(16 - std::string(table.what).size(), ' ') << file.string() << '\n';
    }
    return ok;
}

// drovi view and drovi csv.
int convertPlotFiles(const Options& o, std::ostream& out, std::ostream& err) {
    // drovi view writes a results page; drovi csv writes the CSV tables.
    const bool page = o.command == Command::View;
    // Each plot file is handled on its own: a failure sets the exit code and the loop moves on to
    // the next file.
    int exit = 0;
    for (const auto& path : o.inputs) {
        PlotFile plot;
        try {
            plot = ReadPlotFile(path);
        } catch (const PlotFileError& e) {
            err << "drovi: " << path << ": " << e.what() << '\n';
            exit = 1;
            continue;
        }
        // The target is --output when given, else the page path for view, else the plot path with
        // its extension changed to .csv.
        const std::string target = !o.output.empty() ? o.output
                                   : page            ? PagePathFor(path)
                                                     : fs::path(path).replace_extension(".csv").string();
        if (SameFile(target, path)) {
            err << "drovi: " << target << " would overwrite the plot file itself\n";
            exit = 1;
            continue;
        }
        std::error_code ec;
        // The page shows the absolute path of the plot file.
        const std::string source = fs::absolute(path, ec).string();
        if (!page) {
            if (!writeCsvTables(plot, path, target, out, err)) exit = exit ? exit : kExitUsage;
        } else if (!WriteWholeFile(target, RenderResultsPage(plot, source))) {
            err << "drovi: cannot write " << target << '\n';
            exit = kExitUsage;
            continue;
        } else {
            out << "Results page:  " << target << '\n';
        }
        // Printed after the output even for a plot file cut short, so the user knows the results
        // are partial.
        if (!plot.complete)
            out << "  (" << path << " stops before the end of its run: the analysis ended with an error)\n";
    }
    return exit;
}

}  // namespace

// The checks run in order: parse errors, --help, --version, then the command. Only analysis gets
// to input collection and the batch checks.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal) {
    std::string error;
    const auto options = ParseArguments(args, error);
    if (!options) {
        err << "drovi: " << error << "\nTry 'drovi --help'.\n";
        return kExitUsage;
    }
    if (options->help) {
        PrintHelp(out);
        return 0;
    }
    if (options->version) {
        out << "drovi " << kVersion << '\n';
        return 0;
    }
    if (options->command == Command::Convert) return ConvertInput(*options, out, err);
    if (options->command == Command::Check) return CheckInputs(*options, out, err);
    if (options->command != Command::Analyse) return convertPlotFiles(*options, out, err);

    const auto inputs = CollectInputs(*options, error);
    if (!inputs) {
        err << "drovi: " << error << '\n';
        return kExitUsage;
    }
    // A time limit needs a process to stop: even one input then runs as in a batch.
    if (!inputs->several && options->timeout == 0.0) return analyseOne(*options, inputs->files.front(), out, err);
    if (options->csv) {
        err << "drovi: --csv applies to a single input without --timeout; run drovi csv on the plot files of a "
               "batch\n";
        return kExitUsage;
    }
    if (options->force || options->keepNames) {
        err << "drovi: --force and --keep-names apply to a single input without --timeout; several inputs and "
               "--timeout run in private folders\n";
        return kExitUsage;
    }
    std::error_code ec;
    if (!options->workDir.empty() && !fs::is_directory(options->workDir, ec)) {
        err << "drovi: working folder " << options->workDir << " does not exist\n";
        return kExitUsage;
    }
    BatchOptions batch;
    // A jobs value of zero or less uses one job per core.
    batch.jobs = options->jobs > 0 ? options->jobs : CoreCount();
    batch.workDir = options->workDir;
    batch.user = options->user;
    batch.company = options->company;
    batch.html = options->html;
    // The progress bar is drawn only when `err` is a terminal.
    batch.progress = terminal;
    batch.timeout = options->timeout;
    return RunBatch(inputs->files, batch, out, err);
}

}  // namespace drovi::host
