// The results as comma-separated values, for spreadsheets and data frames:
// one file per table, in the plot file's units, each column name ending with
// its unit in parentheses.
#pragma once

#include <string>
#include <vector>

#include "cli/plot_file.h"

namespace drovi::host {

// One row per node and load case, with the slope of NodalSlopes.
std::string NodalResultsCsv(const PlotFile& plot);

// One row per load case: loads, head response, largest moment and shear,
// moment against capacity, cracking and yield.
std::string LoadCaseSummaryCsv(const PlotFile& plot);

// One row per point of the p-y curves at the printed depths.
std::string PyCurvesCsv(const PlotFile& plot);

// One row per point of the moment-curvature tables, moments in the unit of
// Line 4's capacity, with the run message of the report's table.
std::string MomentCurvatureCsv(const PlotFile& plot);

// One row per trial length of the pile-length study.
std::string PileLengthCsv(const PlotFile& plot);

// One row per load level of the pile-head stiffness matrix (Line 14).
std::string HeadStiffnessCsv(const PlotFile& plot);

struct CsvTable {
    const char* suffix;  // "" for the nodal results, else "_summary", "_py", ...
    const char* what;    // for the host's message
    std::string text;
};

// The tables the run has data for, the nodal results first.
std::vector<CsvTable> CsvTablesOf(const PlotFile& plot);

// The suffixes of every table a run may have, "" first.
std::vector<const char*> CsvSuffixes();

}  // namespace drovi::host
