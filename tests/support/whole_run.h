// A whole run of an input deck through the run driver in a scratch folder,
// and what it left: the value returned, the report, the plot file and the
// run-message file.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/environment.h"
#include "engine/run_driver.h"
#include "support/temp_dir.h"

namespace drovi::testing {

struct RunOutput {
    int status = 0;
    std::string report, plot, log;
};

inline RunOutput RunDeck(const std::string& input) {
    TempDir dir;
    dir.write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\nuser\ncompany\n");
    dir.write("pile.inp", input);
    const FixedEnvironment env(dir.path().string(), LocalTime{2026, 12, 11, 12, 0, 0});
    RunOutput out;
    out.status = RunAnalysis(env);
    out.report = dir.read("pile.out");
    out.plot = dir.read("pile.plt");
    out.log = dir.read("pile.msg");
    return out;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first `fields` 15-column values of the plot records whose label holds `label`.
inline std::vector<std::vector<double>> PlotRecords(const std::string& plot, const std::string& label, int fields) {
    std::vector<std::vector<double>> out;
    for (const std::string& line : Lines(plot)) {
        if (line.find(label) == std::string::npos) continue;
        std::vector<double> v;
        for (int f = 0; f < fields; ++f)
            v.push_back(std::strtod(line.substr(15 * static_cast<std::size_t>(f), 15).c_str(), nullptr));
        out.push_back(v);
    }
    return out;
}

}  // namespace drovi::testing
