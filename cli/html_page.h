// The results of a run as one self-contained HTML page, drawn from its plot
// file alone: pile response against depth per load case, p-y curves,
// moment-curvature of the sections, the pile-length study, the summary of
// the load cases and the pile-head stiffness.
#pragma once

#include <string>

#include "cli/plot_file.h"

namespace drovi::host {

// `source` names the plot file on the page.
std::string RenderResultsPage(const PlotFile& plot, const std::string& source);

}  // namespace drovi::host
