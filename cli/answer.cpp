/*
 * Turns a parsed plot file into answers for each load case and renders them as text tables.
 * AnswerOf copies each summary entry and adds the report's loads when their count matches. It also
 * finds the depths of the largest moment and shear among that case's nodes and attaches the
 * capacity check. TabulateAnswer and TabulateChecks turn a RunAnswer into cells scaled to the
 * readable units, and CapacityWarnings turns high ratios into sentences. PrintRunAnswer prints
 * them all, skipping the check table and warnings when no case was assessed.
 */
#include "cli/answer.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "cli/number_format.h"
#include "cli/units.h"

namespace drovi::host {
namespace {

constexpr int kDigits = 4;
constexpr int kRatioDigits = 3;
// A ratio that prints as 1.00 reaches the capacity; beyond it, it exceeds it.
constexpr double kReaches = 0.9995;
// A ratio of 1.0004 is warned as reaching the capacity and 1.0006 as exceeding it; 0.9994 gets no
// warning.
constexpr double kExceeds = 1.0005;

// The depth of the node whose value is nearest the summary's largest value:
// the same number when the summary took it from that node.
double depthOf(const std::vector<NodeResult>& nodes, double NodeResult::*field, double target) {
    // The nearest node wins, the first one on a tie since the comparison is strict. With no nodes
    // the depth stays 0.0, and a node whose value is NaN never matches. Example: target 100 with
    // node moments 98 at depth 2 and 100 at depth 3 gives depth 3.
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

std::string withUnit(double v, const ReadableUnit& u) { return FormatValue(v * u.scale, kDigits) + " " + u.name; }

// "V = 60.00 kip" and "M = 100.0 kip-ft", as the report's summary names them.
std::vector<std::string> loadTexts(const LoadCaseLoads& l, const ReadableUnits& r) {
    // Types up to 3 print a shear as the first condition and the others a deflection. The second
    // is a moment for types 1 and 4, a rotational stiffness for type 3, and an unscaled slope in
    // radians otherwise.
    const bool shear = l.type <= 3;
    const std::string first =
        shear ? "V = " + withUnit(l.condition1, r.force) : "y = " + withUnit(l.condition1, r.deflection);
    std::string second;
    if (l.type == 1 || l.type == 4) {
        second = "M = " + withUnit(l.condition2, r.moment);
    } else if (l.type == 3) {
        second = "R = " + withUnit(l.condition2, r.moment) + "/rad";
    } else {
        second = "S = " + FormatValue(l.condition2, kDigits) + " rad";
    }
    // The axial thrust is the number alone, since its column's unit line carries the force unit.
    return {first, second, FormatValue(l.axial * r.force.scale, kDigits)};
}

std::string rangesText(const std::vector<DepthRange>& ranges, const ReadableUnit& depth) {
    // An empty list prints "no", so a check that was made but found nothing reads differently from
    // the "-" of an unknown one.
    if (ranges.empty()) return "no";
    std::string text;
    for (const auto& r : ranges) {
        if (!text.empty()) text += ", ";
        text += FormatValue(r.top * depth.scale, kDigits);
        // A range whose top equals its bottom prints as one depth, so ranges 2 to 4 and 6 to 6
        // read "2 to 4, 6" once formatted.
        if (r.bottom != r.top) text += " to " + FormatValue(r.bottom * depth.scale, kDigits);
    }
    return text;
}

void printTable(const AnswerTable& t, std::ostream& out) {
    // Each column is as wide as its longest title, unit or cell; every row needs at least as many
    // cells as there are titles.
    std::vector<std::size_t> width(t.titles.size());
    for (std::size_t i = 0; i < width.size(); ++i) {
        width[i] = std::max(t.titles[i].size(), t.units[i].size());
        for (const auto& row : t.rows) width[i] = std::max(width[i], row[i].size());
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Cells are right-aligned, the first after one space and each later one after three;
            // trailing blanks are trimmed afterwards.
            text += i == 0 ? " " : "   ";
            text += std::string(width[i] - cells[i].size(), ' ') + cells[i];
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    };
    line(t.titles);
    line(t.units);
    for (const auto& row : t.rows) line(row);
}

}  // namespace

RunAnswer AnswerOf(const PlotFile& plot) {
    RunAnswer answer;
    answer.units = plot.units;
    const auto checks = CheckLoadCases(plot);
    // The report's loads are used only when it lists one per summary entry; otherwise no case gets
    // loads, rather than pairing loads with the wrong case.
    const bool loadsKnown = plot.report.loads.size() == plot.summary.size();
    for (std::size_t c = 0; c < plot.summary.size(); ++c) {
        const auto& s = plot.summary[c];
        LoadCaseAnswer a;
        a.loadsKnown = loadsKnown;
        if (loadsKnown) a.loads = plot.report.loads[c];
        a.headDeflection = s.deflection;
        a.headRotation = s.rotation;
        a.maxMoment = s.maxMoment;
        a.maxShear = s.maxShear;
        // Without nodal records for this case both depths stay 0.0; without a check the default
        // CaseCheck stays.
        if (c < plot.loadCases.size()) {
            const auto& nodes = plot.loadCases[c].nodes;
            a.depthOfMaxMoment = depthOf(nodes, &NodeResult::moment, s.maxMoment);
            a.depthOfMaxShear = depthOf(nodes, &NodeResult::shear, s.maxShear);
        }
        if (c < checks.size()) a.check = checks[c];
        answer.cases.push_back(a);
    }
    return answer;
}

AnswerTable TabulateAnswer(const RunAnswer& answer) {
    const ReadableUnits r = ReadableUnitsOf(answer.units);
    // Only the first case decides the load columns; AnswerOf gives every case the same loadsKnown,
    // so all rows match the titles.
    const bool loads = !answer.cases.empty() && answer.cases.front().loadsKnown;
    AnswerTable t;
    t.titles = {"Case"};
    t.units = {""};
    if (loads) {
        t.titles.insert(t.titles.end(), {"Shear or deflection", "Moment, slope or stiffness", "Axial thrust"});
        // The first two load columns get no unit, since each cell carries its own quantity and
        // unit, as in "V = 60.00 kip".
        t.units.insert(t.units.end(), {"", "", r.force.name});
    }
    t.titles.insert(t.titles.end(),
                    {"Head deflection", "Head rotation", "Largest moment", "at depth", "Largest shear", "at depth"});
    t.units.insert(t.units.end(), {r.deflection.name, "rad", r.moment.name, r.depth.name, r.force.name, r.depth.name});
    struct Column {
        double LoadCaseAnswer::*field;
        double scale;
    };
    // Head rotation keeps scale 1.0 because it stays in radians in every unit system.
    const Column columns[] = {{&LoadCaseAnswer::headDeflection, r.deflection.scale},
                              {&LoadCaseAnswer::headRotation, 1.0},
                              {&LoadCaseAnswer::maxMoment, r.moment.scale},
                              {&LoadCaseAnswer::depthOfMaxMoment, r.depth.scale},
                              {&LoadCaseAnswer::maxShear, r.force.scale},
                              {&LoadCaseAnswer::depthOfMaxShear, r.depth.scale}};
    // Rows start with the case number and load texts, and then each response column is appended
    // down all rows, so FormatColumn formats a whole column's values together.
    t.rows.resize(answer.cases.size());
    for (std::size_t c = 0; c < answer.cases.size(); ++c) {
        t.rows[c].push_back(std::to_string(c + 1));
        if (!loads) continue;
        for (auto& text : loadTexts(answer.cases[c].loads, r)) t.rows[c].push_back(text);
    }
    for (const auto& col : columns) {
        std::vector<double> values;
        for (const auto& a : answer.cases) values.push_back(a.*col.field * col.scale);
        const auto texts = FormatColumn(values, kDigits);
        for (std::size_t c = 0; c < texts.size(); ++c) t.rows[c].push_back(texts[c]);
    }
    return t;
}

AnswerTable TabulateChecks(const RunAnswer& answer) {
    const ReadableUnits r = ReadableUnitsOf(answer.units);
    AnswerTable t;
    t.titles = {"Case", "Largest moment / capacity", "at depth", "Cracked over depths", "Steel yields over depths"};
    t.units = {"", "", r.depth.name, r.depth.name, r.depth.name};
    bool any = false;
    for (std::size_t c = 0; c < answer.cases.size(); ++c) {
        const CaseCheck& k = answer.cases[c].check;
        any = any || k.assessed;
        if (!k.assessed) {
            // An unassessed case keeps a row of dashes with an empty depth, so the case numbers
            // stay continuous.
            t.rows.push_back({std::to_string(c + 1), "-", "", "-", "-"});
            continue;
        }
        t.rows.push_back({std::to_string(c + 1),
                          std::string(k.plastic ? "M/Mp " : "M/Mn ") + FormatValue(k.ratio, kRatioDigits),
                          FormatValue(k.depthOfRatio * r.depth.scale, kDigits),
                          k.crackingKnown ? rangesText(k.cracked, r.depth) : "-",
                          k.yieldKnown ? rangesText(k.yielded, r.depth) : "-"});
    }
    // Clearing the rows when no case was assessed makes PrintRunAnswer skip the checks heading and
    // table.
    if (!any) t.rows.clear();
    return t;
}

std::vector<std::string> CapacityWarnings(const RunAnswer& answer) {
    const ReadableUnits r = ReadableUnitsOf(answer.units);
    std::vector<std::string> lines;
    for (std::size_t c = 0; c < answer.cases.size(); ++c) {
        const CaseCheck& k = answer.cases[c].check;
        // The negated comparison also skips a NaN ratio.
        if (!k.assessed || !(k.ratio >= kReaches)) continue;
        const char* capacity = k.plastic ? "the plastic moment" : "the nominal moment capacity";
        lines.push_back("Load case " + std::to_string(c + 1) + ": the moment " +
                        (k.ratio > kExceeds ? "exceeds " : "reaches ") + capacity + " (" +
                        (k.plastic ? "M/Mp" : "M/Mn") + " = " + FormatValue(k.ratio, kRatioDigits) + " at " +
                        withUnit(k.depthOfRatio, r.depth) + ").");
    }
    return lines;
}

void PrintRunAnswer(const RunAnswer& answer, std::ostream& out) {
    if (answer.cases.empty()) return;
    const ReadableUnits r = ReadableUnitsOf(answer.units);
    // r.convention is a C string; its note is appended after a semicolon only when it is not
    // empty.
    out << "\nLoad case results (" << UnitNamesOf(answer.units).system << " units"
        << (*r.convention ? std::string("; ") + r.convention : "") << "):\n";
    printTable(TabulateAnswer(answer), out);
    const AnswerTable checks = TabulateChecks(answer);
    if (checks.rows.empty()) return;
    out << "\nMoment against the capacity of the section (Mn nominal, Mp plastic), cracking and yield:\n";
    printTable(checks, out);
    for (const auto& line : CapacityWarnings(answer)) out << line << '\n';
}

}  // namespace drovi::host
