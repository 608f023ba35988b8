// The command-line host: plays the front end's part for a person at a
// terminal or a script. It writes NAMES.DAT, calls DGO and explains the
// result; it runs many inputs in parallel and draws the results as a page.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace drovi::host {

// The whole host: returns the process exit code (2 for usage and host
// errors). `terminal` says that `err` is a terminal, for the progress bar.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal = false);

}  // namespace drovi::host
