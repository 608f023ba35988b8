#include "cli/answer.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "cli/number_format.h"
#include "cli/units.h"

namespace drovi::host {
namespace {

constexpr int kDigits = 4;

// The depth of the node whose value is nearest the summary's largest value:
// the same number when the summary took it from that node.
double depthOf(const std::vector<NodeResult>& nodes, double NodeResult::*field, double target) {
    double depth = 0.0;
    double best = INFINITY;
    for (const auto& n : nodes) {
        const double d = std::fabs(n.*field - target);
        if (d < best) {
            best = d;
            depth = n.depth;
        }
    }
    return depth;
}

}  // namespace

RunAnswer AnswerOf(const PlotFile& plot) {
    RunAnswer answer;
    answer.units = plot.units;
    for (std::size_t c = 0; c < plot.summary.size(); ++c) {
        const auto& s = plot.summary[c];
        LoadCaseAnswer a;
        a.headDeflection = s.deflection;
        a.headRotation = s.rotation;
        a.maxMoment = s.maxMoment;
        a.maxShear = s.maxShear;
        if (c < plot.loadCases.size()) {
            const auto& nodes = plot.loadCases[c].nodes;
            a.depthOfMaxMoment = depthOf(nodes, &NodeResult::moment, s.maxMoment);
            a.depthOfMaxShear = depthOf(nodes, &NodeResult::shear, s.maxShear);
        }
        answer.cases.push_back(a);
    }
    return answer;
}

AnswerTable TabulateAnswer(const RunAnswer& answer) {
    const UnitNames u = UnitNamesOf(answer.units);
    AnswerTable t;
    t.titles = {"Case", "Head deflection", "Head rotation", "Largest moment", "at depth", "Largest shear", "at depth"};
    t.units = {"", u.length, "rad", u.moment, u.length, u.force, u.length};
    std::vector<double LoadCaseAnswer::*> fields = {&LoadCaseAnswer::headDeflection, &LoadCaseAnswer::headRotation,
                                                    &LoadCaseAnswer::maxMoment,      &LoadCaseAnswer::depthOfMaxMoment,
                                                    &LoadCaseAnswer::maxShear,       &LoadCaseAnswer::depthOfMaxShear};
    t.rows.resize(answer.cases.size());
    for (std::size_t c = 0; c < answer.cases.size(); ++c) t.rows[c].push_back(std::to_string(c + 1));
    for (auto field : fields) {
        std::vector<double> column;
        for (const auto& a : answer.cases) column.push_back(a.*field);
        const auto texts = FormatColumn(column, kDigits);
        for (std::size_t c = 0; c < texts.size(); ++c) t.rows[c].push_back(texts[c]);
    }
    return t;
}

void PrintRunAnswer(const RunAnswer& answer, std::ostream& out) {
    if (answer.cases.empty()) return;
    const AnswerTable t = TabulateAnswer(answer);
    std::vector<std::size_t> width(t.titles.size());
    for (std::size_t i = 0; i < width.size(); ++i) {
        width[i] = std::max(t.titles[i].size(), t.units[i].size());
        for (const auto& row : t.rows) width[i] = std::max(width[i], row[i].size());
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += i == 0 ? " " : "   ";
            text += std::string(width[i] - cells[i].size(), ' ') + cells[i];
        }
        out << text << '\n';
    };
    out << "\nLoad case results (" << UnitNamesOf(answer.units).system << " units):\n";
    line(t.titles);
    line(t.units);
    for (const auto& row : t.rows) line(row);
}

}  // namespace drovi::host
