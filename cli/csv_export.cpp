#include "cli/csv_export.h"

#include <cmath>
#include <cstdio>

#include "cli/units.h"

namespace drovi::host {
namespace {

// Eight significant digits: all that the plot file holds.
std::string number(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.8g", v);
    return buf;
}

}  // namespace

std::string NodalResultsCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv = std::string("Load case,Node,Depth (") + u.length + "),Deflection (" + u.length + "),Moment (" +
                      u.moment + "),Shear (" + u.force + "),Soil reaction (" + u.forcePerLength + "),EI (" +
                      u.stiffness + ")\r\n";
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        const auto& nodes = plot.loadCases[c].nodes;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const auto& n = nodes[k];
            csv += std::to_string(c + 1) + "," + std::to_string(k + 1);
            for (double v : {n.depth, n.deflection, n.moment, n.shear, n.soilReaction, n.stiffness})
                csv += "," + number(v);
            csv += "\r\n";
        }
    }
    return csv;
}

}  // namespace drovi::host
