// The command line of the host.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace drovi::host {

enum class Command {
    Analyse,  // drovi [options] INPUT... | DIR | --list FILE
    View,     // drovi view [-o PAGE] STEM.plt...
    Csv,      // drovi csv [-o FILE] STEM.plt...
    Convert,  // drovi convert [--force] IN -o OUT
    Check,    // drovi check IN...
};

struct Options {
    Command command = Command::Analyse;
    std::vector<std::string> inputs;  // input files or folders; plot files for view and csv
    std::vector<std::string> lists;   // files that list input files, one per line
    std::string workDir;              // empty: each input's folder
    std::string output;               // view and csv with one plot file; convert
    std::string user;
    std::string company;
    int jobs = 0;          // 0: one per core
    double timeout = 0.0;  // seconds an analysis may take; 0: no limit
    bool html = false;
    bool csv = false;  // a single run also writes its CSV tables and STEM_outcome.json
    bool force = false;
    bool keepNames = false;
    bool help = false;
    bool version = false;
};

// Parses the arguments after the program name; on a usage error returns
// nothing and puts the reason in `error`.
std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);

void PrintHelp(std::ostream& out);

}  // namespace drovi::host
