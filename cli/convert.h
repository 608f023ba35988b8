// drovi convert and drovi check: an input read into the engine's model and
// written in another format, or only read and checked, without analysis.
#pragma once

#include <iosfwd>

#include "cli/arguments.h"

namespace drovi::host {

// drovi convert [--force] IN -o OUT: the format by OUT's extension.
int ConvertInput(const Options& options, std::ostream& out, std::ostream& err);

// drovi check IN...: a readable input by its own checks and then by the
// engine's reader on its conversion; any other input by the engine's reader.
int CheckInputs(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace drovi::host
