// The answer of a run per load case, read from its plot file: pile-head
// deflection and rotation (Line 13), the largest moment and shear and the
// depths where they occur (the nodal records, Line 10).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/plot_file.h"

namespace drovi::host {

struct LoadCaseAnswer {
    double headDeflection = 0.0;
    double headRotation = 0.0;
    double maxMoment = 0.0;
    double depthOfMaxMoment = 0.0;
    double maxShear = 0.0;
    double depthOfMaxShear = 0.0;
};

struct RunAnswer {
    Units units = Units::General;
    std::vector<LoadCaseAnswer> cases;
};

RunAnswer AnswerOf(const PlotFile& plot);

// The answer as texts: a title and a unit per column, one row per load case,
// each column with four significant digits.
struct AnswerTable {
    std::vector<std::string> titles;
    std::vector<std::string> units;
    std::vector<std::vector<std::string>> rows;
};
AnswerTable TabulateAnswer(const RunAnswer& answer);

// The table for a terminal, after a blank line and a heading.
void PrintRunAnswer(const RunAnswer& answer, std::ostream& out);

}  // namespace drovi::host
