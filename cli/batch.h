// Many analyses at once. The engine reads NAMES.DAT from the process's
// working directory, so each analysis runs in a process of its own (a fork of
// the host) inside a private working folder; its outputs go where a single
// run would put them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace drovi::host {

// The input files named on the command line: files as given, the input files
// of each folder (*.inp, *.yaml, *.yml, *.json, sorted), the files of each list. `several` is set when the
// inputs call for a batch: more than one file, a folder or a list.
struct InputList {
    std::vector<std::string> files;
    bool several = false;
};
std::optional<InputList> CollectInputs(const Options& options, std::string& error);

// The cores this process may use.
int CoreCount();

struct BatchOptions {
    int jobs = 1;
    std::string workDir;  // empty: beside each input
    std::string user;
    std::string company;
    bool html = false;
    bool progress = false;  // a progress bar on `err`
    double timeout = 0.0;   // seconds an analysis may take; 0: no limit
};

// Runs every input, at most `jobs` at a time, and prints one line per input.
// Returns 0 when all ended normally or with warnings, 1 when any failed.
int RunBatch(const std::vector<std::string>& inputs, const BatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace drovi::host
