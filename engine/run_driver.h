// One analysis run, from NAMES.DAT to the status line.
#pragma once

#include <functional>

#include "base/environment.h"

namespace drovi {

// Performs one complete run in the environment's working directory and
// returns what DGO returns: the run status when positive, else the warning
// result (0 for a clean run).
int RunAnalysis(const Environment& environment);

struct Run;

// Runs `phase` of the run; an exception escaping it (a table index fault,
// memory exhausted) ends the run with runtime error 21 instead of reaching
// the caller of the library.
void RunGuarded(Run& run, const std::function<void(Run&)>& phase);

// Everything after the input has been read: report head, conversion to
// internal units, section tables, load cases and summaries.
void AnalyseInput(Run& run, bool legacyFormat);

}  // namespace drovi
