// The nodal results of every load case as comma-separated values, for
// spreadsheets: one row per node and load case, units in the header.
#pragma once

#include <string>

#include "cli/plot_file.h"

namespace drovi::host {

std::string NodalResultsCsv(const PlotFile& plot);

}  // namespace drovi::host
