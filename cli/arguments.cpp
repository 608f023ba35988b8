/*
 * Parses the host's command-line words into an Options value and prints the usage text.
 * ParseArguments first reads an optional command word, then walks the remaining words once. It
 * accepts each option only for the commands it applies to and takes the following word as the
 * value of options that need one. After the loop it checks combinations that need every word seen:
 * that some input exists, that convert has one input and an output, and that -o comes with one
 * input. A usage error returns no value and puts the message in the caller's error string; --help
 * and --version skip the final checks.
 */
#include "cli/arguments.h"

#include <cstdlib>
#include <ostream>

namespace drovi::host {
namespace {

// Upper bound for -j, both in parseJobs and in its error message.
constexpr int kMaxJobs = 1024;

bool parseJobs(const std::string& text, int& jobs) {
    // Only plain digits up to four characters reach stoi, so signs, spaces and long numbers are
    // refused before conversion and stoi cannot throw. "0" and "2048" pass the text test but fail
    // the range; "10000" fails the length.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    jobs = std::stoi(text);
    return jobs >= 1 && jobs <= kMaxJobs;
}

// Seconds above zero, up to a year.
bool parseSeconds(const std::string& text, double& seconds) {
    // Only digits and dots pass, so signs, exponents and spaces are refused. strtod must then
    // consume the whole text, which rejects "1.2.3" (it stops at the second dot) and "." (it reads
    // nothing). Zero is refused, so an accepted timeout is never the 0 that means no limit.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && seconds > 0.0 && seconds <= 3.2e7;
}

}  // namespace

std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::size_t i = 0;
    // Only the first word can name a command, and parsing then starts at the second word.
    // Otherwise the command stays Analyse and the first word is parsed like any other, so an input
    // named like a command given first is read as that command.
    const std::pair<const char*, Command> commands[] = {
        {"view", Command::View}, {"csv", Command::Csv}, {"convert", Command::Convert}, {"check", Command::Check}};
    for (const auto& [name, command] : commands)
        if (!args.empty() && args[0] == name) {
            o.command = command;
            i = 1;
        }
    const bool analyse = o.command == Command::Analyse;
    const bool convert = o.command == Command::Convert;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value and moves i past it, so the loop does not
        // parse the value again; an option given as the last word is an error.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        // Sets the error but leaves the return to the caller. args[0] in the message is always the
        // command word, because analyse is false only when a command word was found.
        auto analyseOnly = [&] {
            if (!analyse) error = "option " + a + " applies to analyses, not to " + args[0];
            return analyse;
        };
        std::string text;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--force") {
            // --force is the one flag shared by analyses and convert; for view, csv and check,
            // analyseOnly reports it.
            if (!convert && !analyseOnly()) return std::nullopt;
            o.force = true;
        } else if (a == "--keep-names") {
            if (!analyseOnly()) return std::nullopt;
            o.keepNames = true;
        } else if (a == "--html") {
            if (!analyseOnly()) return std::nullopt;
            o.html = true;
        } else if (a == "--csv") {
            if (!analyseOnly()) return std::nullopt;
            o.csv = true;
        } else if (a == "--work-dir") {
            if (!analyseOnly() || !value(o.workDir)) return std::nullopt;
        } else if (a == "--user") {
            if (!analyseOnly() || !value(o.user)) return std::nullopt;
        } else if (a == "--company") {
            if (!analyseOnly() || !value(o.company)) return std::nullopt;
        } else if (a == "--list") {
            // Each --list adds one list file; several may be given and are kept in order.
            if (!analyseOnly() || !value(text)) return std::nullopt;
            o.lists.push_back(text);
        } else if (a == "-j" || a == "--jobs" || (a.rfind("-j", 0) == 0 && a.size() > 2 && a[2] != '-')) {
            if (!analyseOnly()) return std::nullopt;
            // The attached form is told apart from --jobs by its second character; --jobs has a
            // dash there and takes the next word as its value.
            if (a.size() > 2 && a[1] == 'j') {
                text = a.substr(2);
            } else if (!value(text)) {
                return std::nullopt;
            }
            // Example: -j0 gives text "0", which fails the range, so the run stops with "-j needs
            // a number of jobs from 1 to 1024, not '0'".
            if (!parseJobs(text, o.jobs)) {
                error = "-j needs a number of jobs from 1 to " + std::to_string(kMaxJobs) + ", not '" + text + "'";
                return std::nullopt;
            }
        } else if (a == "--timeout") {
            if (!analyseOnly() || !value(text)) return std::nullopt;
            if (!parseSeconds(text, o.timeout)) {
                error = "--timeout needs a number of seconds above 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (a == "-o") {
            // The command test comes before value, so a misplaced -o reports itself instead of
            // swallowing the next word.
            if (analyse || o.command == Command::Check) {
                error = "option -o applies to convert, view and csv";
                return std::nullopt;
            }
            if (!value(o.output)) return std::nullopt;
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            o.inputs.push_back(a);
        }
    }
    // Help and version return before the checks on inputs, so they need no input file.
    if (o.help || o.version) return o;
    // Inputs may come from positional words or from --list files, and either is enough. The
    // message says input file for analyse, convert and check, and plot file for view and csv.
    if (o.inputs.empty() && o.lists.empty()) {
        error = analyse || convert || o.command == Command::Check ? "no input file given" : "no plot file given";
        return std::nullopt;
    }
    // Convert needs exactly one positional input and an -o; --list was already refused for it as
    // an analysis-only option.
    if (convert && (o.inputs.size() != 1 || o.output.empty())) {
        error = "convert takes one input file and -o OUTPUT";
        return std::nullopt;
    }
    // This applies only to view and csv, since -o was refused for analyses and check and convert
    // already has one input.
    if (!o.output.empty() && o.inputs.size() > 1) {
        error = "-o names one output, but several plot files were given";
        return std::nullopt;
    }
    return o;
}

// Writes the whole usage text in one stream insertion; each option it lists is one that
// ParseArguments accepts.
void PrintHelp(std::ostream& out) {
    out << "Usage: drovi [options] INPUT\n"
           "       drovi [options] INPUT... | FOLDER... | --list FILE\n"
           "       drovi convert [--force] INPUT -o OUTPUT\n"
           "       drovi check INPUT...\n"
           "       drovi view [-o PAGE] STEM.plt...\n"
           "       drovi csv [-o FILE] STEM.plt...\n"
           "\n"
           "Analyses the pile described by the input data file INPUT with the Drovi\n"
           "engine, as the graphical front end does: writes NAMES.DAT into the working\n"
           "folder, calls the engine, and prints where the results are, what the run's\n"
           "status means and, per load case, the pile-head loads, the pile-head\n"
           "deflection and rotation, the largest moment and shear with their depths,\n"
           "each column with four significant digits in the units people read (ft, in,\n"
           "kip, kip-ft; m, mm, kN, kN-m), and for sections with a capacity the largest\n"
           "moment against it, where the section cracks and where its steel yields.\n"
           "\n"
           "INPUT is an input data file of the engine (.inp: the current format or an\n"
           "older one) or a readable input (.yaml, .yml or .json, every field by its\n"
           "name; see docs/input/). A readable input is checked first: a refused one is\n"
           "reported with its file, line, column and field, and nothing is written.\n"
           "Otherwise drovi converts it into STEM.yaml.inp (STEM.yml.inp, STEM.json.inp)\n"
           "beside the outputs, the file the engine reads and the report names; drovi\n"
           "writes that file again at every run and never replaces one it did not write.\n"
           "\n"
           "The run writes three files into the working folder, and with --html a\n"
           "fourth, named from the input's name without its extension (STEM):\n"
           "  STEM.out   the output report\n"
           "  STEM.plt   the plot output file\n"
           "  STEM.msg   the run-message file\n"
           "  STEM.html  the results page, with --html\n"
           "Files of those names are overwritten; an input named like one of them is\n"
           "refused rather than overwritten.\n"
           "\n"
           "With --csv (one input) the run also writes the CSV tables of drovi csv and\n"
           "STEM_outcome.json: the status, its meaning, the report's error message and\n"
           "its warnings, and the files written, for programs that call drovi.\n"
           "\n"
           "NAMES.DAT: if the working folder already holds a NAMES.DAT (another program's,\n"
           "or one kept from an earlier run), drovi stops without touching it unless\n"
           "--force is given; then drovi sets that file aside for the run (as\n"
           "NAMES.DAT.drovi-saved-XXXXXX) and puts it back afterwards. An input file that\n"
           "is itself the folder's NAMES.DAT is never run. After the run drovi removes\n"
           "the NAMES.DAT it wrote, unless --keep-names is given.\n"
           "\n"
           "Several inputs: with more than one input file, with a FOLDER (its *.inp,\n"
           "*.yaml, *.yml and *.json files, but not the STEM.yaml.inp drovi wrote for a\n"
           "run of STEM.yaml) or with --list FILE (one input path a line, relative to the\n"
           "list's folder; '-' reads the list from standard input), drovi runs the analyses in\n"
           "parallel, each in a process and a private working folder of its own, shows\n"
           "a progress bar on a terminal and prints one line per input at the end:\n"
           "status, largest pile-head deflection and largest moment. A failed input\n"
           "does not stop the others.\n"
           "\n"
           "drovi view writes STEM.html beside each plot file: one page, without any\n"
           "script or download, with the charts of the results. drovi csv writes\n"
           "STEM.csv, the nodal results of every load case, and beside it the tables\n"
           "the run has: STEM_summary.csv (loads, response, moment against capacity,\n"
           "cracking and yield per load case), STEM_py.csv (p-y curves),\n"
           "STEM_sections.csv (moment-curvature), STEM_length.csv (pile length) and\n"
           "STEM_stiffness.csv (pile-head stiffness matrix);\n"
           "units in the column names. The page, the answer table and the summary\n"
           "take the loads, section lengths and cracking and yield marks from the\n"
           "report STEM.out beside the plot file.\n"
           "\n"
           "drovi convert writes OUTPUT from INPUT (any input drovi runs) in the format\n"
           "its extension names: .yaml or .yml (readable, YAML), .json (readable, JSON)\n"
           "or .inp (the current format). It never writes over INPUT, and over an\n"
           "existing OUTPUT only with --force. drovi check reads and checks each INPUT\n"
           "as a run would, without analysing it, and prints OK or the errors.\n"
           "\n"
           "Options:\n"
           "  --work-dir DIR    working folder for NAMES.DAT and the output files\n"
           "                    (default: the folder of INPUT); with several inputs,\n"
           "                    the folder of all their output files\n"
           "  --html            write the results page STEM.html after each analysis\n"
           "  --csv             (one input) write the CSV tables and STEM_outcome.json\n"
           "  -j N, --jobs N    run at most N analyses at once (default: one per core)\n"
           "  --list FILE       analyse the input files listed in FILE\n"
           "  --timeout SECONDS stop an analysis that runs longer, report it as failed\n"
           "                    and go on with the others (each input then runs in a\n"
           "                    process of its own, as with several inputs)\n"
           "  --force           run although a NAMES.DAT is in the working folder;\n"
           "                    (convert) replace an existing OUTPUT\n"
           "  --keep-names      leave NAMES.DAT in the working folder after the run\n"
           "  --user NAME       user name printed in the report head\n"
           "  --company NAME    company name printed in the report head\n"
           "  -o FILE           (convert, view, csv) the file to write\n"
           "  --version         print the engine version and exit\n"
           "  --help            print this help and exit\n"
           "\n"
           "Exit status: 0 when every analysis ended normally or with warnings, 1 when\n"
           "an input or runtime error ended one (or a plot file is damaged, or convert\n"
           "or check refused an input), 2 when drovi itself could not run (usage\n"
           "errors, unusable files or folders).\n";
}

}  // namespace drovi::host
