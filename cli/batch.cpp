/*
 * Runs many analysis inputs at once, each in a forked child process with a private working folder,
 * and prints one aligned table row per input. CollectInputs turns the command line into a path
 * list by expanding folders and list files. RunBatch builds a Batch: its constructor plans every
 * input, rejects any input whose output files clash with an earlier one's, and converts readable
 * inputs. Batch::run then keeps up to options.jobs children going. Each child sends back one
 * fixed-size ChildReport through a pipe, read by collect after waitpid reaps that child. RunBatch
 * returns 1 when any job failed.
 */
#include "cli/batch.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "cli/answer.h"
#include "cli/engine_call.h"
#include "cli/html_page.h"
#include "cli/number_format.h"
#include "cli/readable_input.h"
#include "cli/run_files.h"
#include "cli/status.h"
#include "cli/units.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

constexpr int kDigits = 4;
// Number of characters between the progress bar's brackets; run() clears the line with kBarWidth +
// 40 spaces so the counts after the bar are wiped too.
constexpr int kBarWidth = 30;

// The extension is lower-cased first, so "PILE.INP" counts; is_regular_file takes an error_code,
// so an entry it cannot stat counts as not an input instead of throwing.
bool isInputFile(const fs::directory_entry& e) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ec;
    return (ext == ".inp" || ext == ".yaml" || ext == ".yml" || ext == ".json") && e.is_regular_file(ec);
}

// Reads one path per line from the file `list`, or from standard input when it is "-". Blank lines
// and lines whose first non-blank character is '#' are skipped. Paths are appended to `files`,
// never cleared, and false comes only when the list cannot be opened.
bool readList(const std::string& list, std::vector<std::string>& files, std::string& error) {
    std::ifstream file;
    std::istream* in = &std::cin;
    fs::path base;
    if (list != "-") {
        file.open(list);
        if (!file) {
            error = "cannot read the list " + list;
            return false;
        }
        in = &file;
        base = fs::path(list).parent_path();
    }
    for (std::string line; std::getline(*in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const fs::path p(line.substr(start));
        // A relative path is taken from the list's folder: "p1.inp" in "runs/a.txt" becomes
        // "runs/p1.inp"; from standard input base is empty and the path stays as written.
        files.push_back((p.is_absolute() || base.empty() ? p : base / p).string());
    }
    return true;
}

// What a child process tells its parent through a pipe, in one write.
struct ChildReport {
    // Only ints, doubles and a char array, so the whole struct can pass through the pipe as raw
    // bytes and be read back as is by the parent, which is the same program.
    int status;
    int called;
    int reportWritten;
    int loadCases;
    int units;
    int plotUnreadable;
    double headDeflection;  // of largest magnitude among the load cases
    double maxMoment;
    char problem[256];  // the engine's message or an unreadable plot file
};

// Copies the first line that has a non-blank character and no "****", leading blanks kept, into
// r.problem. snprintf cuts it to 255 characters plus the terminator. When no line qualifies,
// problem is left empty.
void copyProblem(ChildReport& r, const std::string& text) {
    std::string line;
    // The first line with words in it.
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.find_first_not_of(" \r\t") != std::string::npos && line.find("****") == std::string::npos) break;
        line.clear();
        // A last line without a newline ends the search here, since find gave npos.
        if (end == std::string::npos) break;
        at = end + 1;
    }
    std::snprintf(r.problem, sizeof r.problem, "%s", line.c_str());
}

// One input's state from planning through the run to the table row; jobs_ holds these in input
// order.
struct Job {
    std::string input;  // as given
    std::optional<RunPlan> plan;
    std::vector<std::string> lineOrigin;  // of a readable input's conversion
    std::string hostError;                // why the input was not run
    fs::path folder;                      // private working folder
    // Taken before the fork so the child's WrittenByRun can tell whether this run wrote the
    // report.
    FileStamp reportBefore;
    pid_t pid = -1;
    int pipeFd = -1;
    bool finished = false;
    bool crashed = false;
    // Set when SIGKILL is sent; outcome only reports a timeout when collect also found the child
    // crashed.
    bool timedOut = false;  // stopped by the host after the time limit
    std::chrono::steady_clock::time_point started;
    int signal = 0;
    ChildReport report{};
    // A zero or negative engine status does not count as a failure; a host error, crash, missing
    // call, positive status or plot problem does.
    bool failed() const {
        return !hostError.empty() || crashed || !report.called || report.status > 0 || report.plotUnreadable;
    }
};

// The child: one analysis, its answer and page, and a report to the parent.
[[noreturn]] void runChild(const Job& job, const BatchOptions& options, int fd) {
    // Zero-initialised, so problem is empty and the extremes start at 0 unless the plot sets them.
    ChildReport r{};
    const EngineCall call = CallEngineIn(job.folder);
    r.called = call.called;
    r.status = call.status;
    r.reportWritten = WrittenByRun(job.reportBefore, job.plan->names.report, !call.messages.empty());
    if (!call.messages.empty()) copyProblem(r, call.messages);
    // The plot file is only read when the engine was called and its status is zero or below.
    if (call.called && call.status <= 0) {
        try {
            const PlotFile plot = ReadPlotFile(job.plan->names.plot);
            const RunAnswer answer = AnswerOf(plot);
            r.units = static_cast<int>(answer.units);
            r.loadCases = static_cast<int>(answer.cases.size());
            for (const auto& c : answer.cases) {
                // With >= a later case of equal magnitude wins: cases at -3 and 3 give 3. The sign
                // is kept.
                if (std::fabs(c.headDeflection) >= std::fabs(r.headDeflection)) r.headDeflection = c.headDeflection;
                if (std::fabs(c.maxMoment) >= std::fabs(r.maxMoment)) r.maxMoment = c.maxMoment;
            }
            // A page that cannot be written is flagged as plotUnreadable, so the job counts as
            // failed.
            if (options.html && !WriteWholeFile(job.plan->page, RenderResultsPage(plot, job.plan->names.plot))) {
                r.plotUnreadable = 1;
                copyProblem(r, "cannot write the results page " + job.plan->page);
            }
        } catch (const PlotFileError& e) {
            r.plotUnreadable = 1;
            copyProblem(r, std::string("the plot file cannot be read: ") + e.what());
        }
    }
    const ssize_t written = write(fd, &r, sizeof r);
    // _exit skips atexit handlers and stdio flushing, so the forked copy neither runs the parent's
    // cleanup nor flushes its buffers. A short write gives exit code 1, which collect treats as a
    // crash.
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
}

class Batch {
public:
    // outputs maps each resolved output path to the first accepted input that writes it. Example:
    // if a.inp and b.inp both write out/run.rpt, b.inp gets a hostError naming a.inp and is not
    // run.
    Batch(const std::vector<std::string>& inputs, const BatchOptions& options, std::ostream& err)
        : options_(options), err_(err) {
        std::map<std::string, std::string> outputs;  // output path -> input that writes it
        for (const auto& input : inputs) {
            Job job;
            job.input = input;
            job.plan = PlanRun(input, options.workDir, options.user, options.company, options.html, job.hostError);
            if (job.plan) {
                // Every file it writes, links followed: none may be another run's.
                const RunPlan& plan = *job.plan;
                std::vector<std::string> keys;
                for (const std::string* file : {&plan.names.report, &plan.names.plot, &plan.names.runLog, &plan.page})
                    if (file != &plan.page || options.html) keys.push_back(ResolvedPath(*file));
                for (const auto& key : keys) {
                    const auto it = outputs.find(key);
                    if (it == outputs.end()) continue;
                    job.hostError = "its output files would overwrite those of " + it->second;
                    job.plan.reset();
                    break;
                }
                // Only accepted jobs register their outputs, so a rejected input never blocks
                // later ones.
                if (job.plan)
                    for (const auto& key : keys) outputs.emplace(key, input);
                // A readable input is converted once its outputs are known to be its own.
                if (job.plan && job.plan->converted) convert(job);
            }
            jobs_.push_back(std::move(job));
        }
    }

    // Fills free slots in input order. A job with no plan, or one that fails to start, is finished
    // at once without a process. Otherwise the loop waits for any child and matches it to its job
    // by pid.
    void run() {
        std::size_t next = 0;
        int running = 0;
        showProgress();
        while (next < jobs_.size() || running > 0) {
            while (running < options_.jobs && next < jobs_.size()) {
                Job& job = jobs_[next++];
                if (job.plan && start(job)) {
                    ++running;
                } else {
                    finish(job);
                }
            }
            // Every job picked this round was finished without a process; the outer condition
            // decides whether any remain.
            if (running == 0) continue;
            int wstatus = 0;
            const pid_t pid = options_.timeout > 0.0 ? waitStoppingLateRuns(wstatus) : waitpid(-1, &wstatus, 0);
            if (pid < 0) {
                if (errno == EINTR) continue;
                // waitpid failing for a reason other than a signal (such as having no child) would
                // only repeat, so the loop ends.
                break;  // no child left: nothing more can finish
            }
            for (auto& job : jobs_)
                if (job.pid == pid && !job.finished) {
                    collect(job, wstatus);
                    finish(job);
                    --running;
                    break;
                }
        }
        // Blanks out the progress line so the table starts on a clean line.
        if (options_.progress) err_ << '\r' << std::string(kBarWidth + 40, ' ') << '\r' << std::flush;
    }

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    // Waits for a child to end, stopping each that has run longer than the
    // time limit (it then ends by the signal and is collected as stopped).
    pid_t waitStoppingLateRuns(int& wstatus) {
        using namespace std::chrono;
        // Polls with WNOHANG and kills each child past its deadline only once, because timedOut is
        // then set. Between polls it sleeps at most 20 ms, or until 1 ms after the nearest
        // deadline. Example: with a 0.5 s limit and a job started 495 ms ago, it sleeps 6 ms.
        // After a kill the sleep is 0, so the killed child is reaped promptly.
        const auto limit = duration_cast<steady_clock::duration>(duration<double>(options_.timeout));
        for (;;) {
            const pid_t pid = waitpid(-1, &wstatus, WNOHANG);
            if (pid != 0) return pid;
            const auto now = steady_clock::now();
            auto wait = milliseconds(20);
            for (auto& job : jobs_) {
                if (job.pid <= 0 || job.finished || job.timedOut) continue;
                const auto deadline = job.started + limit;
                if (now >= deadline) {
                    kill(job.pid, SIGKILL);
                    job.timedOut = true;
                    wait = milliseconds(0);
                } else {
                    wait = std::min(wait, duration_cast<milliseconds>(deadline - now) + milliseconds(1));
                }
            }
            std::this_thread::sleep_for(wait);
        }
    }

    // A readable input is read, checked and converted before any run starts.
    static void convert(Job& job) {
        Conversion c = ConvertReadableInput(job.plan->source.string());
        if (!c.ok()) {
            // Only the first error is kept, with newlines turned to spaces, so the outcome stays
            // on one table row; the count of the rest is appended.
            job.hostError = c.errors.front();
            std::replace(job.hostError.begin(), job.hostError.end(), '\n', ' ');
            if (c.errors.size() > 1)
                job.hostError += "; " + std::to_string(c.errors.size()) + " errors, drovi check lists them all";
        } else if (WriteConvertedInput(job.plan->input.string(), job.plan->source.string(), c.text, job.hostError)) {
            // lineOrigin is kept so outcome can trace an engine error on the converted file back
            // to the readable source.
            job.lineOrigin = std::move(c.lineOrigin);
        }
        // Any conversion or write error drops the plan, so run() finishes this job without
        // starting it.
        if (!job.hostError.empty()) job.plan.reset();
    }

    bool start(Job& job) {
        std::string pattern = (fs::temp_directory_path() / "drovi-run-XXXXXX").string();
        // mkdtemp replaces the XXXXXX with a unique name and creates the folder in one step.
        if (!mkdtemp(pattern.data())) {
            job.hostError = "cannot create a working folder in " + fs::temp_directory_path().string();
            return false;
        }
        job.folder = pattern;
        if (!CreateNamesFile(job.folder / "NAMES.DAT", job.plan->namesLines)) {
            job.hostError = "cannot write NAMES.DAT in " + job.folder.string();
            cleanUp(job);
            return false;
        }
        job.reportBefore = StampOf(job.plan->names.report);
        int fds[2];
        // Folder and NAMES.DAT are removed again on every failure from here on, so a job that
        // never started leaves nothing behind.
        if (pipe(fds) != 0) {
            job.hostError = "cannot open a pipe to a new process";
            cleanUp(job);
            return false;
        }
        std::fflush(nullptr);  // a child must not write the parent's buffered output again
        err_.flush();
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            job.hostError = "cannot start a process";
            cleanUp(job);
            return false;
        }
        // In the child, only the write end stays open; runChild never returns.
        if (pid == 0) {
            close(fds[0]);
            runChild(job, options_, fds[1]);
        }
        // The parent closes its write end so that, once the child is gone, the read in collect
        // sees end-of-file instead of blocking.
        close(fds[1]);
        // The timeout is counted from the fork, not from when the job was planned.
        job.started = std::chrono::steady_clock::now();
        job.pid = pid;
        job.pipeFd = fds[0];
        return true;
    }

    void collect(Job& job, int wstatus) {
        // Called only after the child was reaped, so whatever it wrote is already in the pipe. A
        // short read, a nonzero exit or a signal marks the job crashed and zeroes the report, so
        // no partial values reach the table.
        const ssize_t got = read(job.pipeFd, &job.report, sizeof job.report);
        close(job.pipeFd);
        job.pipeFd = -1;
        if (got != static_cast<ssize_t>(sizeof job.report) || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
            job.crashed = true;
            job.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
            job.report = ChildReport{};
        }
        cleanUp(job);
    }

    // Removes what the host made in the private folder, and the folder when
    // nothing else is in it.
    static void cleanUp(Job& job) {
        // Jobs that never got a folder have an empty path. Errors are ignored: removing a folder
        // the engine left files in fails quietly and the folder stays.
        if (job.folder.empty()) return;
        std::error_code ec;
        fs::remove(job.folder / "NAMES.DAT", ec);
        fs::remove(job.folder, ec);
    }

    // Runs exactly once per job, whether it was skipped or reaped; done_ and failed_ feed the
    // progress bar.
    void finish(Job& job) {
        job.finished = true;
        ++done_;
        if (job.failed()) ++failed_;
        showProgress();
    }

    void showProgress() {
        if (!options_.progress) return;
        const std::size_t total = jobs_.size();
        // Integer division: 3 of 8 done gives 30 * 3 / 8 = 11 filled. An empty batch shows a full
        // bar.
        const int filled = total ? static_cast<int>(kBarWidth * done_ / total) : kBarWidth;
        err_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] " << done_ << '/'
             << total;
        if (failed_) err_ << ", " << failed_ << " failed";
        err_ << std::flush;
    }

    BatchOptions options_;
    std::ostream& err_;
    std::vector<Job> jobs_;
    std::size_t done_ = 0;
    std::size_t failed_ = 0;
};

// Checks in order: host error, timeout, crash, missing call, then status and problem. Returns
// empty for a status of 0 with no problem text.
std::string outcome(const Job& job, double timeout) {
    if (!job.hostError.empty()) return "not run: " + job.hostError;
    if (job.timedOut && job.crashed) {
        char limit[32];
        // %g keeps the limit short: 60 prints as "60", 2.5 as "2.5".
        std::snprintf(limit, sizeof limit, "%g", timeout);
        return std::string("stopped after --timeout ") + limit +
               " s; its output files are incomplete: " + job.plan->names.report;
    }
    if (job.crashed)
        return "the analysis process ended abnormally" +
               (job.signal ? " (signal " + std::to_string(job.signal) + ")" : std::string());
    const ChildReport& r = job.report;
    if (!r.called) return "cannot enter its working folder";
    std::string text;
    if (r.status != 0) {
        text = BriefStatus(r.status);
        if (r.reportWritten)
            text += "; see " + job.plan->names.report;
        else
            text += "; no report written";
    }
    if (r.problem[0]) text += std::string(text.empty() ? "" : ": ") + r.problem;
    // Only for statuses 101 to 199 of a converted input is the first line of the trace into the
    // readable source added.
    if (r.status > 100 && r.status < 200 && !job.lineOrigin.empty()) {
        std::string trace =
            TraceConvertedLines(ReadWholeFile(job.plan->names.runLog), job.lineOrigin,
                                job.plan->input.filename().string(), job.plan->source.filename().string());
        if (!trace.empty()) text += "; " + trace.substr(0, trace.find('\n'));
    }
    return text;
}

}  // namespace

// Order is kept: command-line inputs first, each folder expanded in place, then the files of each
// list. Non-folder inputs are passed on unchecked.
std::optional<InputList> CollectInputs(const Options& options, std::string& error) {
    InputList list;
    list.several = !options.lists.empty() || options.inputs.size() > 1;
    for (const auto& input : options.inputs) {
        std::error_code ec;
        if (!fs::is_directory(input, ec)) {
            list.files.push_back(input);
            continue;
        }
        list.several = true;
        std::vector<std::string> found;
        // A conversion drovi wrote for an earlier run of a readable input
        // of the folder is that input's, not one more to run.
        for (const auto& e : fs::directory_iterator(input, ec))
            if (isInputFile(e) && !IsConvertedInput(e.path().string())) found.push_back(e.path().string());
        if (ec) {
            error = "cannot read the folder " + input;
            return std::nullopt;
        }
        // A folder with no input files is an error, not silently skipped.
        if (found.empty()) {
            error = "no input files (*.inp, *.yaml, *.yml, *.json) in " + input;
            return std::nullopt;
        }
        // Sorted, so the runs and table rows of a folder come in a stable order.
        std::sort(found.begin(), found.end());
        list.files.insert(list.files.end(), found.begin(), found.end());
    }
    for (const auto& l : options.lists)
        if (!readList(l, list.files, error)) return std::nullopt;
    if (list.files.empty()) {
        error = "no input files given";
        return std::nullopt;
    }
    return list;
}

int CoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask gives the CPUs this process may run on, which can be fewer than the
    // machine has. hardware_concurrency may return 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return std::max(1u, std::thread::hardware_concurrency());
}

int RunBatch(const std::vector<std::string>& inputs, const BatchOptions& options, std::ostream& out,
             std::ostream& err) {
    // Elapsed time includes planning and conversion, not only the runs.
    const auto started = std::chrono::steady_clock::now();
    Batch batch(inputs, options, err);
    batch.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    struct Row {
        std::string status, deflection, moment, input;
    };
    // The header row goes through the same width pass, so the column titles line up.
    std::vector<Row> rows = {{"Status", "Head deflection", "Largest moment", "Input"}};
    std::size_t failed = 0;
    for (const auto& job : batch.jobs()) {
        Row row;
        const ChildReport& r = job.report;
        // A job that ran shows its status number even when nonzero; the others show "-".
        const bool ran = job.hostError.empty() && !job.crashed && r.called;
        row.status = ran ? std::to_string(r.status) : "-";
        if (ran && r.loadCases > 0) {
            // In the units the answer table shows (mm and kN-m, in and kip-ft).
            const ReadableUnits u = ReadableUnitsOf(static_cast<Units>(r.units));
            row.deflection = FormatValue(r.headDeflection * u.deflection.scale, kDigits) + " " + u.deflection.name;
            row.moment = FormatValue(r.maxMoment * u.moment.scale, kDigits) + " " + u.moment.name;
        }
        const std::string more = outcome(job, options.timeout);
        row.input = job.input + (more.empty() ? "" : "  (" + more + ")");
        if (job.failed()) ++failed;
        rows.push_back(row);
    }
    std::size_t w[3] = {0, 0, 0};
    for (const auto& row : rows) {
        w[0] = std::max(w[0], row.status.size());
        w[1] = std::max(w[1], row.deflection.size());
        w[2] = std::max(w[2], row.moment.size());
    }
    for (const auto& row : rows)
        out << std::string(w[0] - row.status.size(), ' ') << row.status << "  " << row.deflection
            << std::string(w[1] - row.deflection.size(), ' ') << "  " << row.moment
            << std::string(w[2] - row.moment.size(), ' ') << "  " << row.input << '\n';
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    // Every input not counted as failed is reported as ended normally or with warnings.
    out << '\n'
        << inputs.size() << (inputs.size() == 1 ? " input: " : " inputs: ") << inputs.size() - failed
        << " ended normally or with warnings, " << failed << " failed (" << time << " s, " << options.jobs
        << (options.jobs == 1 ? " job at a time)\n" : " jobs at a time)\n");
    return failed > 0 ? 1 : 0;
}

}  // namespace drovi::host
