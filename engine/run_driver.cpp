#include "engine/run_driver.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/edit_format.h"
#include "base/input_file.h"
#include "base/messages.h"
#include "input/input_checks.h"
#include "input/names_file.h"
#include "input/readers.h"
#include "model/run.h"
#include "model/unit_conversion.h"
#include "pile/discretization.h"
#include "pile/load_case.h"
#include "report/echo/input_echo.h"
#include "report/load_case_report.h"
#include "report/plot_records.h"
#include "report/report_head.h"
#include "report/response_summary.h"
#include "report/warning_summary.h"
#include "section/section_driver.h"
#include "soil/passes/py_passes.h"
#include "soil/passes/soil_models.h"
#include "study/embedment/embedment_study.h"
#include "study/head_stiffness/head_stiffness.h"
#include "study/lrfd/lrfd_distributed_loads.h"

namespace drovi {
namespace {

// Runtime errors of the run's files for faults the run-file conventions have
// no message of their own for.
constexpr int kErrorFileUnusable = 18;  // a file cannot be opened, created, or is not a regular file
constexpr int kErrorSameFile = 19;      // two names of NAMES.DAT are one file
constexpr int kErrorWriteFailed = 32;   // an output file could not be written completely
constexpr int kErrorNameTooLong = 33;   // a file name longer than a line of NAMES.DAT holds

// Errors found before the run-message file is open go to standard error.
// The messages about NAMES.DAT begin with two blank lines; that of a blank
// file name (17) does not.
void startupError(Run& run, int number, const std::string& text) {
    std::fprintf(stderr, "%s**** Runtime Error No. %d ****\n\n%s\n", number == 17 ? "" : "\n\n", number, text.c_str());
    run.terminate(ErrorCode::Runtime(number));
}

bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The six names of the run.
void readNames(Run& run) {
    const auto result = ReadNamesFile(OpenName(run.workingDirectory, kNamesFile), run.files);
    if (!result.opened) return startupError(run, 2, "Contents of file NAMES.DAT is corrupted.");
    static constexpr const char* kCorrupted[] = {
        "The name of the input data file is corrupted.",
        "The name of the output report file is corrupted.",
        "The name of the plot output file is corrupted.",
        "Name of runtime message file is corrupted",
        "User name is corrupted",
        "User company name is corrupted",
    };
    if (result.missingLine > 0) return startupError(run, 2 + result.missingLine, kCorrupted[result.missingLine - 1]);
    if (result.tooLongLine > 0) {
        static constexpr const char* kRole[] = {"input data", "output report", "plot output", "run message"};
        startupError(run, kErrorNameTooLong,
                     std::string("The name of the ") + kRole[result.tooLongLine - 1] + " file on line " +
                         std::to_string(result.tooLongLine) +
                         " of NAMES.DAT is longer than 256 characters. No analysis performed.");
    }
}

// None of the four file names may be blank.
void checkNames(Run& run) {
    const std::pair<const std::string*, const char*> names[] = {
        {&run.files.input, "Input data filename information corrupted. No analysis performed."},
        {&run.files.report, "Output filename information is corrupted. No analysis performed."},
        {&run.files.plot, "Plot output filename information is corrupted. No analysis performed."},
        {&run.files.runLog, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const auto& [name, message] : names)
        if (isBlank(*name)) return startupError(run, 17, message);
}

bool existsAsOtherThanRegularFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_regular_file(status);
}

// The path a chain of symbolic links leads to, followed even where it ends
// at no file: a link to a name another output will create is that output.
std::filesystem::path followLinks(std::filesystem::path p) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

// What sameFile needs to know of a path, each found once: the four files are
// compared in six pairs.
class NamedPath {
public:
    explicit NamedPath(std::string path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        std::error_code ec;
        exists_ = fs::exists(path_, ec);
        // Resolving a path through its directories costs a look-up per
        // directory. The last name of the resolved path is the path's own
        // last name, unless the path itself is a link: that name tells most
        // pairs apart without resolving either.
        const fs::path name = fs::path(path_).lexically_normal().filename();
        if (!name.empty() && name != "." && name != ".." && !fs::is_symlink(path_, ec)) name_ = name;
    }
    const std::string& path() const { return path_; }
    bool exists() const { return exists_; }
    // The last name of the resolved path, or empty when unknown without
    // resolving it.
    const std::filesystem::path& lastName() const { return name_; }
    // The path made absolute through the existing part; nullptr when that fails.
    const std::filesystem::path* canonical() {
        if (!resolved_) {
            std::error_code ec;
            canonical_ = std::filesystem::weakly_canonical(followLinks(path_), ec);
            failed_ = static_cast<bool>(ec);
            resolved_ = true;
        }
        return failed_ ? nullptr : &canonical_;
    }

private:
    std::string path_;
    bool exists_ = false;
    std::filesystem::path name_;
    bool resolved_ = false;
    bool failed_ = false;
    std::filesystem::path canonical_;
};

bool sameFile(NamedPath& a, NamedPath& b) {
    std::error_code ec;
    if (a.exists() && b.exists()) return std::filesystem::equivalent(a.path(), b.path(), ec);
    if (!a.lastName().empty() && !b.lastName().empty() && a.lastName() != b.lastName()) return false;
    const auto* ca = a.canonical();
    if (!ca) return a.path() == b.path();
    const auto* cb = b.canonical();
    if (!cb) return a.path() == b.path();
    return *ca == *cb;
}

// The input is read into memory, then the three output files are
// created. An output that names the same file as the input or as another
// output would destroy or mix them, and one that names a pipe, a device or
// a folder could block the run or lose its results: the run refuses both
// before it writes anything.
void openFiles(Run& run) {
    struct Named {
        const char* role;
        std::string path;
    };
    const Named files[] = {
        {"input data", OpenName(run.workingDirectory, run.files.input)},
        {"output report", OpenName(run.workingDirectory, run.files.report)},
        {"plot output", OpenName(run.workingDirectory, run.files.plot)},
        {"run message", OpenName(run.workingDirectory, run.files.runLog)},
    };
    NamedPath paths[] = {NamedPath(files[0].path), NamedPath(files[1].path), NamedPath(files[2].path),
                         NamedPath(files[3].path)};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (sameFile(paths[i], paths[j]))
                return startupError(run, kErrorSameFile,
                                    std::string("The ") + files[j].role + " file and the " + files[i].role +
                                        " file named in NAMES.DAT are the same file: " + files[i].path +
                                        ". No analysis performed.");

    switch (run.input.load(files[0].path)) {
        case InputFile::LoadResult::Ok:
            break;
        case InputFile::LoadResult::CannotOpen:
            return startupError(run, kErrorFileUnusable,
                                "The input data file " + files[0].path + " cannot be opened. No analysis performed.");
        case InputFile::LoadResult::NotRegularFile:
            return startupError(run, kErrorFileUnusable,
                                "The input data file " + files[0].path +
                                    " is not a regular file (a pipe, a device or a folder). No analysis performed.");
        case InputFile::LoadResult::TooLarge:
            return startupError(run, kErrorFileUnusable,
                                "The input data file " + files[0].path +
                                    " is larger than any input data file can be. No analysis performed.");
    }
    for (int k = 1; k < 4; ++k)
        if (existsAsOtherThanRegularFile(files[k].path))
            return startupError(run, kErrorFileUnusable,
                                std::string("The ") + files[k].role + " file " + files[k].path +
                                    " is not a regular file (a pipe, a device or a folder). No analysis performed.");
    OutputChannel* outputs[] = {&run.report, &run.plot, &run.log};
    for (int k = 0; k < 3; ++k) {
        if (!outputs[k]->open(files[k + 1].path))
            return startupError(run, kErrorFileUnusable,
                                std::string("The ") + files[k + 1].role + " file " + files[k + 1].path +
                                    " cannot be created. No analysis performed.");
    }
}

// An empty input file.
void checkInputSize(Run& run) {
    if (run.input.size() != 0) return;
    run.log.blank(2);
    run.log.line("**** Input Data Error No. 25 ****");
    run.log.blank();
    run.log.line("Size of input data file is 0 bytes.  No analysis performed.");
    run.log.blank();
    run.terminate(ErrorCode::Input(25));
}

// Report head and the first plot record.
void writeHead(Run& run) {
    const int units = static_cast<int>(run.model->options.unitSystem);
    run.unitsSI = units == static_cast<int>(UnitSystem::SI);
    run.labels = MakeUnitLabels(units);
    WriteReportHead(run);
    WritePlotLine1(run.plot, *run.model);
}

// Internal units, once.
void convertUnits(Run& run, bool legacyFormat) {
    if (run.model->options.unitSystem == UnitSystem::USCS)
        ConvertUscsUnits(*run.model);
    else
        ConvertSiUnits(*run.model, legacyFormat);
}

// Features whose computation is not yet part of the engine end the run
// before any analysis, so that no report pretends to hold their results.
void checkAvailable(Run& run) {
    const auto& m = *run.model;
    std::vector<std::string> missing;
    for (int j = 1; j <= m.layerCount; ++j)
        if (!PyModelAvailable(m.layers[j].model))
            missing.push_back("p-y curves of soil model " + std::string(SoilModelName(m.layers[j].model)) + " (layer " +
                              edit::I0(j) + ")");
    if (missing.empty()) return;
    std::vector<std::string> lines = {"", "", "**** Runtime Error No. 12 ****", "",
                                      "Problem:  The input asks for computations that are not yet part of this "
                                      "version of the engine:"};
    for (const auto& what : missing) lines.push_back("          - " + what);
    lines.insert(lines.end(), {"Solution: Remove these options or layers from the input data.", ""});
    WriteMessage(run, MessageTo::LogThenReport, lines);
    run.terminate(ErrorCode::Runtime(12));
}

void sectionHeader(Run& run) {
    const auto& o = run.model->options;
    auto& r = run.report;
    r.blank(2);
    r.line(std::string(80, '-'));
    r.line("    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    r.line(std::string(80, '-'));
    r.blank();
    // The older formats give their own list of thrusts.
    r.line(o.computeInteraction || run.model->olderFormat
               ? "Axial thrust force values were determined from input values"
           : o.useLRFD ? "Axial thrust force values were determined from LRFD load combinations"
                       : "Axial thrust force values were determined from pile-head loading conditions");
    r.blank();
    r.line("Number of Pile Sections Analyzed = " + edit::I0(run.model->sectionCount));
    r.blank();
}

// The bending-stiffness table of every section.
void analyseSections(Run& run, bool stiffnessOnly) {
    const int count = run.model->sectionCount;
    for (int s = 1; s <= count; ++s) {
        if (stiffnessOnly || s == 1) run.log.line("Computing nonlinear bending stiffness of section " + edit::I0(s));
        if (s == 1) sectionHeader(run);
        run.report.line("Pile Section No. " + edit::I0(s) + ":");
        run.report.blank();
        Analyze_Pile_Section(run, s);
        if (run.failed()) return;
        run.log.line("Completed computing nonlinear bending stiffness of section " + edit::I0(s));
        run.log.blank();
    }
}

// Analysis type 4 computes the capacities of the pile sections and the
// response with the constant EI of the pile dimensions; the older formats,
// which alone give this type, give no sections with it.
void noSectionsNote(Run& run) {
    auto& r = run.report;
    r.blank(2);
    r.line("Note:  The input data gives no pile sections: no nominal moment capacity or nonlinear");
    r.line("       bending stiffness is computed. The pile response is computed with the constant EI");
    r.line("       of the pile dimension points.");
    r.blank();
}

// The load cases: the pile-head loads, or every factored combination of an
// LRFD analysis, whose count then stands for the load cases in the rest of
// the run.
void runLoadCases(Run& run) {
    auto& m = *run.model;
    if (m.options.useLRFD) {
        m.loadCount = m.lrfdCombinationCount;
        run.lrfd.prepareLoadCase = PrepareLrfdLoadCase;
    }
    for (int c = 1; c <= m.loadCount; ++c) {
        RunLoadCase(run, c);
        if (run.failed()) return;
        if (c == 1) {
            if (m.options.printPYCurves && m.pyOutputDepthCount > 0) {
                WritePlotLine6(run.plot, m.pyOutputDepthCount);
                run.log.line("Computing p-y curves for output at user-specified depths.");
                OutputPyCurvesAtDepths(run);
                if (run.failed()) return;
            } else {
                WritePlotLine6(run.plot, 0);
            }
        }
        WriteLoadCaseResults(run, c);
        if (EmbedmentStudyRequested(m, c)) {
            run.log.line("Computing top deflection vs. pile embedment length for load case " + edit::I0(c) + ".");
            RunEmbedmentStudy(run, c);
            if (run.failed()) return;
        } else {
            WritePlotLine11NotRun(run.plot, c, m.options.useLRFD);
        }
        run.log.line("Completed Analysis " + edit::I0(c));
        run.log.blank();
    }
}

// Everything after the conversion: sections, load cases and summaries.
void analyse(Run& run) {
    auto& m = *run.model;
    checkAvailable(run);
    if (run.failed()) return;
    WritePlotLine2(run.plot, m.sectionCount);
    if (m.options.analysisType == AnalysisType::SectionCapacityOnly) return analyseSections(run, true);
    DiscretizePile(m, run.nodes);
    analyseSections(run, false);
    if (run.failed()) return;
    if (m.options.analysisType == AnalysisType::CapacityAndConstantEI && m.sectionCount == 0) noSectionsNote(run);
    runLoadCases(run);
    if (run.failed()) return;
    WriteResponseSummary(run);
    if (!m.options.computeKmatrix) return;
    run.log.line("Computing pile-head stiffness matrix components.");
    run.log.blank();
    ComputeHeadStiffness(run);
}

void execute(Run& run) {
    run.workingDirectory = run.env.workingDirectory();
    for (auto* phase : {readNames, checkNames, openFiles, checkInputSize}) {
        phase(run);
        if (run.failed()) return;
    }
    const InputFormat format = ReadInput(run);
    if (run.failed()) return;
    AnalyseInput(run, format != InputFormat::Current);
}

void writeStatusLine(Run& run, const char* text) { WriteMessage(run, MessageTo::LogThenReport, {"", text, ""}); }

struct Output {
    OutputChannel* channel;
    const char* role;
    const std::string* name;
};

// The message of runtime error 32 for the outputs that lost what was
// written to them: always on standard error (the report may be the file
// that failed), and, while they are open, in every output still sound.
void reportLostWrites(Run& run, const std::vector<const Output*>& lost) {
    std::vector<std::string> lines = {"", "", "**** Runtime Error No. 32 ****", "",
                                      "Problem:  Part of what the analysis wrote to these files was lost:"};
    for (const Output* o : lost) lines.push_back(std::string("          the ") + o->role + " file " + *o->name);
    lines.insert(lines.end(), {"          The disk may be full, or a file may not be writable.",
                               "Solution: Free space on the disk or name files in another folder, and repeat the "
                               "analysis.",
                               ""});
    for (const auto& l : lines) std::fprintf(stderr, "%s\n", l.c_str());
    for (OutputChannel* ch : {&run.log, &run.report})
        if (ch->isOpen() && !ch->writeFailed())
            for (const auto& l : lines) ch->line(l);
}

// Everything written so far goes to the files; what was lost ends the run
// with runtime error 32, for the results are not all where the caller reads
// them.
void checkWrites(Run& run, const Output (&outputs)[3]) {
    std::vector<const Output*> lost;
    for (const Output& o : outputs)
        if (o.channel->isOpen() && (!o.channel->flush() || o.channel->writeFailed())) lost.push_back(&o);
    if (lost.empty()) return;
    reportLostWrites(run, lost);
    run.terminate(ErrorCode::Runtime(kErrorWriteFailed));
}

// The status line, the warning summary and the result.
int finish(Run& run) {
    const Output outputs[3] = {{&run.report, "output report", &run.files.report},
                               {&run.plot, "plot output", &run.files.plot},
                               {&run.log, "run message", &run.files.runLog}};
    checkWrites(run, outputs);
    const int status = run.status.value();
    if (status >= 100 && status <= 199) writeStatusLine(run, "The analysis ended due to an input error. ");
    if (status >= 200 && status <= 299) writeStatusLine(run, "The analysis ended due to a runtime error. ");
    int warningResult = 0;
    if (run.warnings.latest > 0) {
        run.log.blank(2);
        run.log.line("The analysis ended with one or more warning messages.");
        run.log.blank(2);
        WriteWarningSummary(run);
        warningResult = WarningResult(run.warnings);
    }
    if (status == 0) writeStatusLine(run, "The analysis ended normally. ");
    // A file that loses its last lines only when it is closed.
    std::vector<const Output*> lost;
    for (const Output& o : outputs) {
        const bool sound = !o.channel->writeFailed();
        if (!o.channel->close() && sound) lost.push_back(&o);
    }
    if (!lost.empty()) {
        reportLostWrites(run, lost);
        if (status <= 0) return 200 + kErrorWriteFailed;
    }
    return status > 0 ? status : warningResult;
}

}  // namespace

void AnalyseInput(Run& run, bool legacyFormat) {
    writeHead(run);
    if (run.failed()) return;
    WriteInputEcho(run, legacyFormat);
    if (run.failed()) return;
    // The engine's own checks back up the echo's: what the echo lets pass
    // must still be something the analysis can work with.
    CheckInputForAnalysis(run);
    if (run.failed()) return;
    // The older formats keep soil movements in millimetres until now.
    convertUnits(run, legacyFormat);
    if (run.failed()) return;
    analyse(run);
}

void RunGuarded(Run& run, const std::function<void(Run&)>& phase) {
    try {
        phase(run);
    } catch (const std::exception& e) {
        // Nothing in the run is expected to throw; if something does, the run
        // still ends in order with a numbered error.
        WriteMessage(run, MessageTo::LogThenReport,
                     {"", "", "**** Runtime Error No. 21 ****", "",
                      std::string("An internal error stopped the analysis: ") + e.what()});
        run.terminate(ErrorCode::Runtime(21));
    }
}

int RunAnalysis(const Environment& environment) {
    // A run holds every table of the analysis: on the heap, not the stack.
    const auto owned = std::make_unique<Run>(environment);
    Run& run = *owned;
    RunGuarded(run, execute);
    return finish(run);
}

}  // namespace drovi
