#include "cli/html_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/version.h"
#include "cli/answer.h"
#include "cli/chart.h"
#include "cli/number_format.h"
#include "cli/units.h"

namespace drovi::host {
namespace {

constexpr int kDigits = 4;
constexpr double kPoundsPerKip = 1000.0;

const char* const kStyle = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; margin: 24px; color: #111; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 28px 0 8px; border-bottom: 1px solid #999; padding-bottom: 3px; }
h3 { font-size: 14px; margin: 16px 0 6px; }
p.facts { margin: 2px 0; font-size: 13px; color: #333; }
p.note { font-size: 13px; }
.incomplete { border: 2px solid #B00; padding: 8px 12px; color: #800; font-weight: bold; }
table.numbers { border-collapse: collapse; font-size: 13px; margin: 6px 0 10px; }
table.numbers th, table.numbers td { border: 1px solid #bbb; padding: 3px 8px; }
table.numbers td { text-align: right; font-variant-numeric: tabular-nums; }
table.numbers th { background: #f0f0f0; font-weight: normal; }
.charts { display: flex; flex-wrap: wrap; gap: 10px 18px; }
figure.chart { margin: 0; }
figure.chart svg.chart { max-width: 100%; height: auto; font-family: inherit; }
figcaption { font-size: 13px; text-align: center; }
.chart-title { font-weight: bold; }
ul.legend { list-style: none; padding: 0; margin: 4px 0; font-size: 12px; display: flex; flex-wrap: wrap;
            gap: 2px 14px; justify-content: center; }
ul.legend li { display: flex; align-items: center; gap: 4px; }
footer { margin-top: 30px; font-size: 11px; color: #666; }
@media print {
  body { margin: 0; }
  h2 { break-after: avoid; }
  figure.chart, table.numbers { break-inside: avoid; }
  .charts { gap: 6px 12px; }
  figure.chart { width: 48%; }
  figure.chart svg.chart { width: 100%; }
  * { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

std::string caseName(std::size_t c) { return "Load case " + std::to_string(c + 1); }

std::string tableHtml(const std::vector<std::string>& titles, const std::vector<std::string>& units,
                      const std::vector<std::vector<std::string>>& rows, const std::string& cls) {
    std::string h = "<table class=\"numbers " + cls + "\"><thead><tr>";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        h += "<th>" + HtmlEscape(titles[i]);
        if (i < units.size() && !units[i].empty()) h += "<br>" + HtmlEscape(units[i]);
        h += "</th>";
    }
    h += "</tr></thead><tbody>";
    for (const auto& row : rows) {
        h += "<tr>";
        for (const auto& cell : row) h += "<td>" + HtmlEscape(cell) + "</td>";
        h += "</tr>";
    }
    return h + "</tbody></table>";
}

// Pile response against depth: one chart per quantity, a curve per load case.
std::string responseSection(const PlotFile& plot, const UnitNames& u) {
    if (plot.loadCases.empty()) return "";
    struct Quantity {
        const char* id;
        const char* title;
        const char* axis;
        const char* unit;
        double NodeResult::*field;
    };
    const Quantity quantities[] = {
        {"deflection", "Lateral deflection", "Deflection y", u.length, &NodeResult::deflection},
        {"moment", "Bending moment", "Moment M", u.moment, &NodeResult::moment},
        {"shear", "Shear force", "Shear V", u.force, &NodeResult::shear},
        {"soil-reaction", "Soil reaction", "Soil reaction p", u.forcePerLength, &NodeResult::soilReaction},
        {"bending-stiffness", "Bending stiffness", "EI", u.stiffness, &NodeResult::stiffness},
    };
    std::vector<std::string> names;
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) names.push_back(caseName(c));
    std::string h = "<section id=\"response\"><h2>Pile response against depth</h2>";
    if (names.size() > 1) h += RenderLegend(names);
    h += "<div class=\"charts\">";
    for (const auto& q : quantities) {
        Chart chart;
        chart.id = q.id;
        chart.title = q.title;
        chart.x = {q.axis, q.unit};
        chart.y = {"Depth below the pile head", u.length, true};
        chart.legend = false;
        chart.height = 520;
        chart.x.includeZero = q.field != &NodeResult::stiffness;
        for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
            ChartSeries s;
            s.name = names[c];
            for (const auto& n : plot.loadCases[c].nodes) {
                s.x.push_back(n.*q.field);
                s.y.push_back(n.depth);
            }
            chart.series.push_back(std::move(s));
        }
        h += RenderChart(chart);
    }
    return h + "</div></section>";
}

std::string pyCurveSection(const PlotFile& plot, const UnitNames& u) {
    if (plot.pyCurves.empty()) return "";
    std::string h = "<section id=\"py-curves\"><h2>p-y curves at the printed depths</h2><div class=\"charts\">";
    std::string aboveGround;
    for (std::size_t i = 0; i < plot.pyCurves.size(); ++i) {
        const auto& c = plot.pyCurves[i];
        const std::string depth = FormatValue(c.depth, kDigits) + " " + u.length;
        if (c.y.empty()) {
            aboveGround += (aboveGround.empty() ? "" : ", ") + depth;
            continue;
        }
        Chart chart;
        chart.id = "py-curve-" + std::to_string(i + 1);
        chart.title = "Depth " + depth + (c.soil.empty() ? "" : ", " + c.soil);
        chart.x = {"Deflection y", u.length};
        chart.y = {"Soil resistance p", u.forcePerLength};
        chart.width = 360;
        chart.height = 280;
        chart.series.push_back({"p-y curve at " + depth, c.y, c.p});
        h += RenderChart(chart);
    }
    h += "</div>";
    if (!aboveGround.empty())
        h += "<p class=\"note\">No curve at " + HtmlEscape(aboveGround) + ": above the ground surface.</p>";
    return h + "</section>";
}

// In US customary units the engine's section tables hold kip-in, except
// those of user-defined EI, which keep the input's lb-in; the capacity of
// Line 4 is in lb-in for all. The ratio of the capacity to the largest
// moment of the table tells which, and the page shows lb-in throughout.
double tableScale(const PlotFile& plot, const SectionCurve& c) {
    if (plot.units != Units::USCS) return 1.0;
    double largest = 0.0;
    for (double m : c.moment)
        if (std::isfinite(m)) largest = std::max(largest, std::fabs(m));
    return largest > 0.0 && std::fabs(c.capacity) > std::sqrt(kPoundsPerKip) * largest ? kPoundsPerKip : 1.0;
}

std::string sectionSection(const PlotFile& plot, const UnitNames& u) {
    if (plot.sectionCurves.empty()) return "";
    std::vector<int> sections;
    for (const auto& c : plot.sectionCurves)
        if (std::find(sections.begin(), sections.end(), c.section) == sections.end()) sections.push_back(c.section);
    // The section tables hold their thrusts in kips in US customary units.
    const char* thrustUnit = plot.units == Units::USCS ? "kip" : u.force;
    std::string h = "<section id=\"sections\"><h2>Bending stiffness of the pile sections</h2>";
    for (int s : sections) {
        Chart mc, eim;
        const std::string tag = std::to_string(s);
        mc.id = "moment-curvature-" + tag;
        mc.title = "Section " + tag + ": moment against curvature";
        mc.x = {"Curvature", u.curvature};
        mc.y = {"Moment M", u.moment};
        eim.id = "stiffness-moment-" + tag;
        eim.title = "Section " + tag + ": bending stiffness against moment";
        eim.x = {"Moment M", u.moment};
        eim.y = {"EI", u.stiffness};
        for (const auto& c : plot.sectionCurves) {
            if (c.section != s) continue;
            const double k = tableScale(plot, c);
            const std::string name = "Axial thrust " + FormatValue(c.thrust, kDigits) + " " + thrustUnit;
            ChartSeries m{name, c.curvature, {}}, e{name, {}, {}};
            for (std::size_t i = 0; i < c.moment.size(); ++i) {
                m.y.push_back(c.moment[i] * k);
                e.x.push_back(c.moment[i] * k);
                e.y.push_back(c.stiffness[i] * k);
            }
            mc.series.push_back(std::move(m));
            eim.series.push_back(std::move(e));
            const std::string label = "Mn = " + FormatValue(c.capacity, kDigits) + " " + u.moment;
            mc.marks.push_back({true, c.capacity, label});
            eim.marks.push_back({false, c.capacity, label});
        }
        h += "<h3>Section " + tag + "</h3><div class=\"charts\">" + RenderChart(mc) + RenderChart(eim) + "</div>";
    }
    return h + "<p class=\"note\">Dashed red lines: nominal moment capacity Mn.</p></section>";
}

std::string lengthStudySection(const PlotFile& plot, const UnitNames& u) {
    Chart chart;
    chart.id = "pile-length";
    chart.title = "Pile-head deflection against pile length";
    chart.x = {"Pile length", u.length};
    chart.y = {"Pile-head deflection", u.length};
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        if (!plot.loadCases[c].lengthStudyRun) continue;
        ChartSeries s;
        s.name = caseName(c);
        for (const auto& t : plot.loadCases[c].lengthStudy) {
            s.x.push_back(t.length);
            s.y.push_back(t.headDeflection);
        }
        chart.series.push_back(std::move(s));
    }
    if (chart.series.empty()) return "";
    return "<section id=\"length-study\"><h2>Pile length</h2><div class=\"charts\">" + RenderChart(chart) +
           "</div></section>";
}

std::string summarySection(const PlotFile& plot, const UnitNames& u) {
    if (plot.summary.empty()) return "";
    ChartSeries deflection{"Load cases", {}, {}, true}, moment{"Load cases", {}, {}, true};
    for (std::size_t c = 0; c < plot.summary.size(); ++c) {
        const auto& s = plot.summary[c];
        deflection.x.push_back(s.deflection);
        deflection.y.push_back(s.shear);
        moment.x.push_back(s.maxMoment);
        moment.y.push_back(s.shear);
        deflection.pointLabels.push_back(std::to_string(c + 1));
        moment.pointLabels.push_back(std::to_string(c + 1));
    }
    Chart a, b;
    a.id = "head-load-deflection";
    a.title = "Pile-head shear against pile-head deflection";
    a.x = {"Pile-head deflection", u.length};
    a.y = {"Pile-head shear", u.force};
    a.series.push_back(std::move(deflection));
    b.id = "head-load-moment";
    b.title = "Pile-head shear against largest moment";
    b.x = {"Largest moment", u.moment};
    b.y = {"Pile-head shear", u.force};
    b.series.push_back(std::move(moment));
    return "<section id=\"summary\"><h2>Summary of the load cases</h2><p class=\"note\">Each point is a load case, "
           "labelled with its number.</p><div class=\"charts\">" +
           RenderChart(a) + RenderChart(b) + "</div></section>";
}

std::string stiffnessSection(const PlotFile& plot, const UnitNames& u) {
    if (plot.stiffness.empty()) return "";
    const std::vector<std::string> titles = {"Level", "Shear V", "Moment M",        "K22",          "K23",
                                             "K32",   "K33",     "Head deflection", "Head rotation"};
    const std::vector<std::string> units = {
        "",       u.force, u.moment, u.forcePerLength, u.forcePerRotation, u.momentPerLength, u.momentPerRotation,
        u.length, "rad"};
    std::vector<double StiffnessLevel::*> fields = {
        &StiffnessLevel::shear, &StiffnessLevel::moment, &StiffnessLevel::K22,        &StiffnessLevel::K23,
        &StiffnessLevel::K32,   &StiffnessLevel::K33,    &StiffnessLevel::deflection, &StiffnessLevel::rotation};
    std::vector<std::vector<std::string>> rows(plot.stiffness.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].push_back(std::to_string(i + 1));
    for (auto f : fields) {
        std::vector<double> column;
        for (const auto& s : plot.stiffness) column.push_back(s.*f);
        const auto texts = FormatColumn(column, kDigits);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].push_back(texts[i]);
    }
    Chart shear, moment;
    shear.id = "stiffness-deflection";
    shear.title = "Head shear per head deflection (head held against rotation)";
    shear.x = {"Head deflection", u.length};
    shear.y = {"K22", u.forcePerLength};
    moment.id = "stiffness-rotation";
    moment.title = "Head moment per head rotation (head held against deflection)";
    moment.x = {"Head rotation", "rad"};
    moment.y = {"K33", u.momentPerRotation};
    ChartSeries k22{"K22"}, k33{"K33"};
    for (const auto& s : plot.stiffness) {
        k22.x.push_back(s.deflection);
        k22.y.push_back(s.K22);
        k33.x.push_back(s.rotation);
        k33.y.push_back(s.K33);
    }
    shear.series.push_back(std::move(k22));
    moment.series.push_back(std::move(k33));
    return "<section id=\"stiffness\"><h2>Pile-head stiffness</h2>" + tableHtml(titles, units, rows, "stiffness") +
           "<div class=\"charts\">" + RenderChart(shear) + RenderChart(moment) + "</div></section>";
}

}  // namespace

std::string RenderResultsPage(const PlotFile& plot, const std::string& source) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Drovi results: " +
        HtmlEscape(source) + "</title><style>" + kStyle + "</style></head><body>\n";
    h += "<header><h1>Lateral pile analysis: results</h1><p class=\"facts\">Plot file: " + HtmlEscape(source) +
         "</p><p class=\"facts\">" + std::string(u.system) + " units; " + std::to_string(plot.sectionCount) +
         (plot.sectionCount == 1 ? " pile section" : " pile sections");
    if (plot.nodeCount > 0)
        h += "; " + std::to_string(plot.loadCaseCount) + (plot.loadCaseCount == 1 ? " load case; " : " load cases; ") +
             std::to_string(plot.nodeCount) + " nodes";
    h += "</p></header>\n";
    if (!plot.complete)
        h += "<p class=\"incomplete\">The plot file stops before the end of the run: the analysis ended with an "
             "error. The page shows the records written up to that point.</p>\n";
    const RunAnswer answer = AnswerOf(plot);
    if (!answer.cases.empty()) {
        const AnswerTable t = TabulateAnswer(answer);
        h += "<section id=\"answer\"><h2>Results of the load cases</h2>" +
             tableHtml(t.titles, t.units, t.rows, "answer") + "</section>\n";
    }
    h += responseSection(plot, u) + "\n";
    h += pyCurveSection(plot, u) + "\n";
    h += sectionSection(plot, u) + "\n";
    h += lengthStudySection(plot, u) + "\n";
    h += summarySection(plot, u) + "\n";
    h += stiffnessSection(plot, u) + "\n";
    h += std::string("<footer>Drawn by drovi ") + kVersion + " from the plot file alone.</footer>\n</body></html>\n";
    return h;
}

}  // namespace drovi::host
