// What the criteria tests share: the unit factors between US customary
// units and SI, the input files of fixtures/, the head deflection and
// largest moment of a whole run, and the points of the printed p-y curves.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace drovi::testing {

// US customary against SI: one physical problem in both unit systems.
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kKilonewtonsPerPound = 4.4482216152605e-3;
inline constexpr double kKilopascalsPerPsi = kKilonewtonsPerPound / (kMetresPerInch * kMetresPerInch);

// fixtures/NAME.inp
inline std::string CriteriaFixture(const std::string& name) {
    return ReadFile(std::string(DROVI_CRITERIA_FIXTURES_DIR) + "/" + name + ".inp");
}

// The head deflection and the largest moment of the summary record Line 13
// (0 and 0 when the plot file has none).
inline std::pair<double, double> HeadDeflectionAndMoment(const std::string& plot) {
    const auto at = plot.find("Line 13:");
    if (at == std::string::npos) return {0.0, 0.0};
    const std::string line = plot.substr(plot.rfind('\n', at) + 1);
    return {std::strtod(line.substr(15, 15).c_str(), nullptr), std::strtod(line.substr(30, 15).c_str(), nullptr)};
}

// The (y, p) of every plot record Line 8, in order.
inline std::vector<std::pair<double, double>> PlottedPoints(const std::string& plot) {
    std::vector<std::pair<double, double>> points;
    std::istringstream in(plot);
    for (std::string line; std::getline(in, line);)
        if (line.find("Line 8(") != std::string::npos)
            points.emplace_back(std::strtod(line.substr(0, 15).c_str(), nullptr),
                                std::strtod(line.substr(15, 15).c_str(), nullptr));
    return points;
}

}  // namespace drovi::testing
