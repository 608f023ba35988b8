// The answer of a run per load case, read from its plot file and the report
// beside it: the pile-head loads (the report's summary), pile-head deflection
// and rotation (Line 13), the largest moment and shear and the depths where
// they occur (the nodal records, Line 10), and the moment against the
// capacity, cracking and yield of the sections (cli/demand_capacity).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/demand_capacity.h"
#include "cli/plot_file.h"

namespace drovi::host {

struct LoadCaseAnswer {
    bool loadsKnown = false;
    LoadCaseLoads loads;
    double headDeflection = 0.0;
    double headRotation = 0.0;
    double maxMoment = 0.0;
    double depthOfMaxMoment = 0.0;
    double maxShear = 0.0;
    double depthOfMaxShear = 0.0;
    CaseCheck check;
};

struct RunAnswer {
    Units units = Units::General;
    std::vector<LoadCaseAnswer> cases;
};

RunAnswer AnswerOf(const PlotFile& plot);

// A table as texts: a title and a unit per column, one row per load case.
struct AnswerTable {
    std::vector<std::string> titles;
    std::vector<std::string> units;
    std::vector<std::vector<std::string>> rows;
};

// The loads and the response, four significant digits per column, in the
// units people read (ReadableUnitsOf).
AnswerTable TabulateAnswer(const RunAnswer& answer);

// Demand against capacity; no rows when no load case could be assessed.
AnswerTable TabulateChecks(const RunAnswer& answer);

// Plain sentences for the load cases whose moment reaches or exceeds the
// capacity.
std::vector<std::string> CapacityWarnings(const RunAnswer& answer);

// The tables for a terminal, each after a blank line and a heading.
void PrintRunAnswer(const RunAnswer& answer, std::ostream& out);

}  // namespace drovi::host
