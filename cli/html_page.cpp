/*
 * Builds a single HTML results page from a parsed plot file. RenderResultsPage writes the head,
 * with the inline style sheet and a content policy that allows only inline styles. It then writes
 * a header of facts, the answer tables, and six sections in a fixed order. Each section function
 * returns an empty string when the plot file lacks its data, so the page shows only what the run
 * produced. Lengths, deflections, forces and moments go through ReadableUnits scales before they
 * are drawn or formatted. Other quantities stay in the plot's units as named by UnitNames. All
 * text from the plot or from paths passes through HtmlEscape.
 */
#include "cli/html_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/version.h"
#include "cli/answer.h"
#include "cli/chart.h"
#include "cli/demand_capacity.h"
#include "cli/number_format.h"
#include "cli/units.h"

namespace drovi::host {
namespace {

// Digits passed to FormatValue and FormatColumn for every number on the page.
constexpr int kDigits = 4;
// The first view of a p-y curve reaches this far past the largest deflection.
constexpr double kFirstViewRoom = 1.25;
// The p-y curve in black, so that the load cases' points keep their colours.
constexpr int kCurveStyle = 6;

// Inlined into the page's style element, the only kind of style the page's content policy permits.
// The print rules set charts to 48% width, so two fit side by side.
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
p.warning { font-size: 14px; font-weight: bold; color: #900; margin: 4px 0; }
details { font-size: 13px; margin: 2px 0 8px 10px; }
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

// Load cases are numbered from 1: index 0 gives "Load case 1".
std::string caseName(std::size_t c) { return "Load case " + std::to_string(c + 1); }

// Builds a table with the unit under each title after a line break, and escapes every title, unit
// and cell. `units` may be shorter than `titles`; missing or empty units are left out. Example:
// the unit "in^2" shows as "in²". `cls` is added to the class "numbers".
std::string tableHtml(const std::vector<std::string>& titles, const std::vector<std::string>& units,
                      const std::vector<std::vector<std::string>>& rows, const std::string& cls) {
    std::string h = "<table class=\"numbers " + cls + "\"><thead><tr>";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        h += "<th>" + HtmlEscape(titles[i]);
        if (i < units.size() && !units[i].empty()) {
            std::string unit = HtmlEscape(units[i]);
            // Each pass searches again from the start; the replacement holds no "^2", so the loop
            // ends.
            for (auto at = unit.find("^2"); at != std::string::npos; at = unit.find("^2"))
                unit.replace(at, 2, "\u00B2");
            h += "<br>" + unit;
        }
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

// Limit lines at plus and minus each section's capacity over the section's
// depths, at the smallest thrust of the load cases (the lowest capacity of a
// section short of its balance point).
std::vector<ChartMark> capacityMarks(const PlotFile& plot, const ReadableUnits& r) {
    std::vector<ChartMark> marks;
    // With no load cases there are no depths to span, so there are no marks.
    if (plot.loadCases.empty()) return marks;
    const auto limits = LimitsOf(plot);
    const auto& nodes = plot.loadCases.front().nodes;
    // SectionOfNodes gives the section of each node of the first load case; only those nodes set
    // the depth range of each line.
    const auto section = SectionOfNodes(plot, nodes);
    if (section.empty()) return marks;
    double P = INFINITY;
    // P is the smallest table thrust over all load cases. The line is drawn at the capacity for
    // that thrust.
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) P = std::min(P, TableThrustOf(plot, c));
    for (int s = 1; s <= plot.sectionCount; ++s) {
        std::vector<const SectionLimits*> levels;
        for (const auto& l : limits)
            if (l.section == s) levels.push_back(&l);
        // A section with no limits, or an elastic one, has no capacity to draw.
        if (levels.empty() || levels.front()->elastic) continue;
        if (std::isnan(P) && levels.size() > 1) continue;
        // A plastic moment that changes with depth is no line at one value.
        bool tapered = false;
        for (const auto& mp : plot.report.plasticMoments) tapered = tapered || (mp.section == s && mp.top != mp.bottom);
        if (tapered) continue;
        const double Mn = AtThrust(levels, std::isnan(P) ? 0.0 : P, &SectionLimits::capacity) * r.moment.scale;
        // These start at +INFINITY and -INFINITY, so a section with no nodes leaves top > bottom
        // and is skipped below.
        double top = INFINITY, bottom = -INFINITY;
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (section[k] == s) {
                top = std::min(top, nodes[k].depth * r.depth.scale);
                bottom = std::max(bottom, nodes[k].depth * r.depth.scale);
            }
        if (!(top <= bottom)) continue;
        // The label says Mp for an elastic-plastic section and Mn otherwise. It names the section
        // only when the pile has more than one.
        const std::string label = std::string(levels.front()->elasticPlastic ? "Mp" : "Mn") +
                                  (plot.sectionCount > 1 ? " of section " + std::to_string(s) : std::string()) + " = " +
                                  FormatValue(Mn, kDigits) + " " + r.moment.name;
        // Two lines at +Mn and -Mn over the section's depths. Only the positive one carries the
        // label.
        marks.push_back({false, Mn, label, top, bottom});
        marks.push_back({false, -Mn, "", top, bottom});
    }
    return marks;
}

// Deflection of a load case at a depth, linear between the nodes.
double deflectionAt(const std::vector<NodeResult>& nodes, double depth) {
    // The nodes must be in ascending depth. A depth above the second node is extended from the
    // first segment; one past the last node takes the last deflection; no nodes give 0. Example:
    // nodes at depth 0 (y 2) and 10 (y 0) give 1.5 at depth 2.5.
    for (std::size_t k = 1; k < nodes.size(); ++k)
        if (depth <= nodes[k].depth) {
            const auto &a = nodes[k - 1], &b = nodes[k];
            return a.deflection + (b.deflection - a.deflection) * (depth - a.depth) / (b.depth - a.depth);
        }
    return nodes.empty() ? 0.0 : nodes.back().deflection;
}

// p on the curve at y, linear between its points.
double pAt(const PyCurve& c, double y) {
    // The same scheme as deflectionAt, on the curve's points. A y past the last point takes the
    // last p. The only caller passes curves with points, because pyCurveSection skips empty ones
    // first.
    for (std::size_t k = 1; k < c.y.size(); ++k)
        if (y <= c.y[k]) return c.p[k - 1] + (c.p[k] - c.p[k - 1]) * (y - c.y[k - 1]) / (c.y[k] - c.y[k - 1]);
    return c.p.back();
}

// The first view of a curve spans the deflections the load cases reach at
// its depth, with room to spare: the points up to there and the curve at its
// end. Past the last point, or with no deflection at all, it is the whole curve.
ChartSeries usedPart(const PyCurve& c, double reach, double scale, const std::string& name) {
    // Only deflections are scaled; p stays in the plot's units. Example: points at y 0, 0.5, 1 and
    // 2 with reach 0.6 give end 0.75. The points at 0 and 0.5 are kept, then one at 0.75 taken
    // from pAt, and the loop stops.
    ChartSeries s{name};
    const double end = kFirstViewRoom * reach;
    const bool whole = !(reach > 0.0) || end >= c.y.back();
    for (std::size_t k = 0; k < c.y.size(); ++k) {
        if (!whole && c.y[k] >= end) {
            s.x.push_back(end * scale);
            s.y.push_back(pAt(c, end));
            break;
        }
        s.x.push_back(c.y[k] * scale);
        s.y.push_back(c.p[k]);
    }
    return s;
}

// Each curve becomes two charts that share title, axes and points: the first view, and the whole
// curve inside a details element. Curves with no points lie above the ground surface and are only
// listed by depth.
std::string pyCurveSection(const PlotFile& plot, const UnitNames& u, const ReadableUnits& r) {
    if (plot.pyCurves.empty()) return "";
    std::string h =
        "<section id=\"py-curves\"><h2>p-y curves at the printed depths</h2><p class=\"note\">Each chart spans the "
        "deflections the load cases reach at its depth, each load case's point marked on the curve; the whole "
        "curve is under it.</p><div class=\"charts\">";
    std::string aboveGround;
    for (std::size_t i = 0; i < plot.pyCurves.size(); ++i) {
        const auto& c = plot.pyCurves[i];
        const std::string depth = FormatValue(c.depth * r.depth.scale, kDigits) + " " + r.depth.name;
        if (c.y.empty()) {
            aboveGround += (aboveGround.empty() ? "" : ", ") + depth;
            continue;
        }
        Chart used, whole;
        used.id = "py-curve-" + std::to_string(i + 1);
        used.title = "Depth " + depth + (c.soil.empty() ? "" : ", " + c.soil);
        used.x = {"Deflection y", r.deflection.name};
        used.y = {"Soil resistance p", u.forcePerLength};
        used.width = 360;
        used.height = 280;
        whole = used;
        whole.id += "-whole";
        whole.title += ": whole curve";
        std::vector<ChartSeries> points;
        double reach = 0.0;
        for (std::size_t lc = 0; lc < plot.loadCases.size(); ++lc) {
            // Each load case's point sits on the curve at the absolute deflection of that case at
            // the curve's depth. So `reach` is the largest deflection magnitude over the cases.
            const double y = std::fabs(deflectionAt(plot.loadCases[lc].nodes, c.depth));
            reach = std::max(reach, y);
            // The last field is the load-case index, so a case keeps the same colour on every
            // curve.
            ChartSeries p{caseName(lc), {y * r.deflection.scale}, {pAt(c, y)},
                          true,         {std::to_string(lc + 1)}, static_cast<int>(lc)};
            points.push_back(std::move(p));
        }
        const std::string name = "p-y curve at " + depth;
        used.series.push_back(usedPart(c, reach, r.deflection.scale, name));
        whole.series.push_back(usedPart(c, 0.0, r.deflection.scale, name));
        // Both views of the curve get the fixed black style and a solid line.
        used.series.back().style = whole.series.back().style = kCurveStyle;
        used.series.back().solid = whole.series.back().solid = true;
        for (auto& p : points) {
            used.series.push_back(p);
            whole.series.push_back(std::move(p));
        }
        // The legend is turned off; the points carry their case numbers as labels instead.
        used.legend = whole.legend = false;
        h += "<div class=\"py-pair\">" + RenderChart(used) + "<details><summary>Whole curve at " + HtmlEscape(depth) +
             "</summary>" + RenderChart(whole) + "</details></div>";
    }
    h += "</div>";
    if (!aboveGround.empty())
        h += "<p class=\"note\">No curve at " + HtmlEscape(aboveGround) + ": above the ground surface.</p>";
    return h + "</section>";
}

// Pile response against depth: one chart per quantity, a curve per load
// case; the moment chart with each section's capacity as limit lines.
std::string responseSection(const PlotFile& plot, const UnitNames& u, const ReadableUnits& r) {
    // Draws one chart per quantity against depth. A null field means the slope, taken from
    // NodalSlopes and not from a node field. Slope, soil reaction and stiffness keep a scale of 1.
    if (plot.loadCases.empty()) return "";
    struct Quantity {
        const char* id;
        const char* title;
        const char* axis;
        const char* unit;
        double scale;
        double NodeResult::*field;  // null: the slope
    };
    const Quantity quantities[] = {
        {"deflection", "Lateral deflection", "Deflection y", r.deflection.name, r.deflection.scale,
         &NodeResult::deflection},
        {"slope", "Slope", "Slope S", "rad", 1.0, nullptr},
        {"moment", "Bending moment", "Moment M", r.moment.name, r.moment.scale, &NodeResult::moment},
        {"shear", "Shear force", "Shear V", r.force.name, r.force.scale, &NodeResult::shear},
        {"soil-reaction", "Soil reaction", "Soil reaction p", u.forcePerLength, 1.0, &NodeResult::soilReaction},
        {"bending-stiffness", "Bending stiffness", "EI", u.stiffness, 1.0, &NodeResult::stiffness},
    };
    std::vector<std::string> names;
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) names.push_back(caseName(c));
    std::string h = "<section id=\"response\"><h2>Pile response against depth</h2>";
    // One shared legend above all the charts, only when there is more than one load case.
    if (names.size() > 1) h += RenderLegend(names);
    h += "<div class=\"charts\">";
    for (const auto& q : quantities) {
        Chart chart;
        chart.id = q.id;
        chart.title = q.title;
        chart.x = {q.axis, q.unit};
        chart.y = {"Depth below the pile head", r.depth.name, true};
        chart.legend = false;
        chart.height = 520;
        // Every chart but bending stiffness has zero within its x range.
        chart.x.includeZero = q.field != &NodeResult::stiffness;
        for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
            ChartSeries s;
            s.name = names[c];
            const auto& nodes = plot.loadCases[c].nodes;
            // NodalSlopes is computed only for the slope chart.
            const auto slopes = q.field ? std::vector<double>{} : NodalSlopes(plot, c);
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                s.x.push_back(q.field ? nodes[k].*q.field * q.scale : slopes[k]);
                s.y.push_back(nodes[k].depth * r.depth.scale);
            }
            chart.series.push_back(std::move(s));
        }
        // Only the moment chart gets the capacity lines.
        if (q.field == &NodeResult::moment) chart.marks = capacityMarks(plot, r);
        h += RenderChart(chart);
    }
    return h + "</div></section>";
}

// Cracking, yield and capacity of every thrust table of a section, with its
// stiffness before cracking and at first yield.
std::string limitsTable(const std::vector<SectionLimits>& limits, int s, const char* thrustUnit, const UnitNames& u,
                        const ReadableUnits& r) {
    // Rows keep the order of the section's thrust tables in `limits`. An elastic section, or one
    // with no limits, gets no table.
    std::vector<const SectionLimits*> rows;
    for (const auto& l : limits)
        if (l.section == s) rows.push_back(&l);
    if (rows.empty() || rows.front()->elastic) return "";
    const bool plastic = rows.front()->elasticPlastic;
    std::vector<std::string> titles = {"Axial thrust",    "Cracking moment Mcr",
                                       "Yield moment My", plastic ? "Plastic moment Mp" : "Nominal capacity Mn",
                                       "EI uncracked",    "EI at first yield"};
    std::vector<std::string> units = {thrustUnit,    r.moment.name, r.moment.name,
                                      r.moment.name, u.stiffness,   u.stiffness};
    struct Column {
        double SectionLimits::*field;
        double scale;
    };
    const Column columns[] = {{&SectionLimits::thrust, 1.0},
                              {&SectionLimits::cracking, r.moment.scale},
                              {&SectionLimits::yield, r.moment.scale},
                              {&SectionLimits::capacity, r.moment.scale},
                              {&SectionLimits::uncrackedStiffness, 1.0},
                              {&SectionLimits::crackedStiffness, 1.0}};
    std::vector<std::vector<std::string>> cells(rows.size());
    for (const auto& col : columns) {
        std::vector<double> values;
        // Non-finite values go to FormatColumn as 0, so they do not upset the shared formatting of
        // the column. The loop below replaces their text.
        for (const auto* l : rows) values.push_back(std::isfinite(l->*col.field) ? l->*col.field * col.scale : 0.0);
        const auto texts = FormatColumn(values, kDigits);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double v = rows[i]->*col.field;
            // NaN shows as "-", infinity as "not reached", and any other value as its formatted
            // text.
            cells[i].push_back(std::isnan(v) ? "-" : std::isinf(v) ? "not reached" : texts[i]);
        }
    }
    return tableHtml(titles, units, cells, "limits") +
           "<p class=\"note\">Cracking and yield: the first step of the report's moment-curvature table marked "
           "C or Y; \"not reached\" within the table; \"-\" where the table has no such mark.</p>";
}

// Sections appear in the order of their first curve. Each gets a limits table and two charts with
// one series per thrust table.
std::string sectionSection(const PlotFile& plot, const UnitNames& u, const ReadableUnits& r) {
    if (plot.sectionCurves.empty()) return "";
    std::vector<int> sections;
    for (const auto& c : plot.sectionCurves)
        if (std::find(sections.begin(), sections.end(), c.section) == sections.end()) sections.push_back(c.section);
    // The section tables hold their thrusts in kips in US customary units.
    const char* thrustUnit = plot.units == Units::USCS ? "kip" : u.force;
    const auto limits = LimitsOf(plot);
    std::string h = "<section id=\"sections\"><h2>Bending stiffness of the pile sections</h2>";
    for (int s : sections) {
        Chart mc, eim;
        const std::string tag = std::to_string(s);
        mc.id = "moment-curvature-" + tag;
        mc.title = "Section " + tag + ": moment against curvature";
        mc.x = {"Curvature", u.curvature};
        mc.y = {"Moment M", r.moment.name};
        eim.id = "stiffness-moment-" + tag;
        eim.title = "Section " + tag + ": bending stiffness against moment";
        eim.x = {"Moment M", r.moment.name};
        eim.y = {"EI", u.stiffness};
        for (const auto& c : plot.sectionCurves) {
            if (c.section != s) continue;
            // The table's moment scale k applies to both moment and stiffness. Only moment also
            // takes the readable moment scale.
            const double k = TableMomentScale(plot, c);
            const std::string name = "Axial thrust " + FormatValue(c.thrust, kDigits) + " " + thrustUnit;
            ChartSeries m{name, c.curvature, {}}, e{name, {}, {}};
            for (std::size_t i = 0; i < c.moment.size(); ++i) {
                m.y.push_back(c.moment[i] * k * r.moment.scale);
                e.x.push_back(c.moment[i] * k * r.moment.scale);
                e.y.push_back(c.stiffness[i] * k);
            }
            mc.series.push_back(std::move(m));
            eim.series.push_back(std::move(e));
            const double capacity = c.capacity * r.moment.scale;
            const std::string label = "Mn = " + FormatValue(capacity, kDigits) + " " + r.moment.name;
            // Each thrust adds its capacity line to both charts. The first flag is true where
            // moment is on the y axis and false where it is on the x axis.
            mc.marks.push_back({true, capacity, label});
            eim.marks.push_back({false, capacity, label});
        }
        h += "<h3>Section " + tag + "</h3>" + limitsTable(limits, s, thrustUnit, u, r) + "<div class=\"charts\">" +
             RenderChart(mc) + RenderChart(eim) + "</div>";
    }
    return h + "<p class=\"note\">Dashed red lines: nominal moment capacity Mn.</p></section>";
}

// Only load cases that ran a length study get a series. With none, the section is left out.
std::string lengthStudySection(const PlotFile& plot, const ReadableUnits& r) {
    Chart chart;
    chart.id = "pile-length";
    chart.title = "Pile-head deflection against pile length";
    chart.x = {"Pile length", r.depth.name};
    chart.y = {"Pile-head deflection", r.deflection.name};
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        if (!plot.loadCases[c].lengthStudyRun) continue;
        ChartSeries s;
        s.name = caseName(c);
        for (const auto& t : plot.loadCases[c].lengthStudy) {
            s.x.push_back(t.length * r.depth.scale);
            s.y.push_back(t.headDeflection * r.deflection.scale);
        }
        chart.series.push_back(std::move(s));
    }
    if (chart.series.empty()) return "";
    return "<section id=\"length-study\"><h2>Pile length</h2><div class=\"charts\">" + RenderChart(chart) +
           "</div></section>";
}

// Both charts plot pile-head shear against one head result. The points are labelled with the
// 1-based load-case number.
std::string summarySection(const PlotFile& plot, const ReadableUnits& r) {
    if (plot.summary.empty()) return "";
    ChartSeries deflection{"Load cases", {}, {}, true}, moment{"Load cases", {}, {}, true};
    for (std::size_t c = 0; c < plot.summary.size(); ++c) {
        const auto& s = plot.summary[c];
        deflection.x.push_back(s.deflection * r.deflection.scale);
        deflection.y.push_back(s.shear * r.force.scale);
        moment.x.push_back(s.maxMoment * r.moment.scale);
        moment.y.push_back(s.shear * r.force.scale);
        deflection.pointLabels.push_back(std::to_string(c + 1));
        moment.pointLabels.push_back(std::to_string(c + 1));
    }
    Chart a, b;
    a.id = "head-load-deflection";
    a.title = "Pile-head shear against pile-head deflection";
    a.x = {"Pile-head deflection", r.deflection.name};
    a.y = {"Pile-head shear", r.force.name};
    a.series.push_back(std::move(deflection));
    b.id = "head-load-moment";
    b.title = "Pile-head shear against largest moment";
    b.x = {"Largest moment", r.moment.name};
    b.y = {"Pile-head shear", r.force.name};
    b.series.push_back(std::move(moment));
    return "<section id=\"summary\"><h2>Summary of the load cases</h2><p class=\"note\">Each point is a load case, "
           "labelled with its number.</p><div class=\"charts\">" +
           RenderChart(a) + RenderChart(b) + "</div></section>";
}

// Values stay in the plot's own units, named by UnitNames, with no readable scaling. Levels are
// numbered from 1.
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
        // Each column is formatted as a whole, so its numbers share one layout.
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
    // K22 is drawn against head deflection and K33 against head rotation, one point per level.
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

// `source` is escaped both in the title and in the header. The convention is shown in brackets
// only when it is not empty. The counts of load cases and nodes appear only when the plot has
// nodes.
std::string RenderResultsPage(const PlotFile& plot, const std::string& source) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Drovi results: " +
        HtmlEscape(source) + "</title><style>" + kStyle + "</style></head><body>\n";
    const ReadableUnits r = ReadableUnitsOf(plot.units);
    h += "<header><h1>Lateral pile analysis: results</h1><p class=\"facts\">Plot file: " + HtmlEscape(source) +
         "</p><p class=\"facts\">" + std::string(u.system) + " units" +
         (*r.convention ? std::string(" (") + r.convention + ")" : std::string()) + "; " +
         std::to_string(plot.sectionCount) + (plot.sectionCount == 1 ? " pile section" : " pile sections");
    if (plot.nodeCount > 0)
        h += "; " + std::to_string(plot.loadCaseCount) + (plot.loadCaseCount == 1 ? " load case; " : " load cases; ") +
             std::to_string(plot.nodeCount) + " nodes";
    h += "</p></header>\n";
    if (!plot.complete)
        h += "<p class=\"incomplete\">The plot file stops before the end of the run: the analysis ended with an "
             "error. The page shows the records written up to that point.</p>\n";
    // This note appears only when there is a summary but no report, because the loads and section
    // depths come from the report.
    if (!plot.report.read && !plot.summary.empty())
        h += "<p class=\"note\">No report beside the plot file: the loads, cracking, yield and the sections' "
             "depths are not known.</p>\n";
    const RunAnswer answer = AnswerOf(plot);
    // The answer section, with its check table and warnings, appears only when AnswerOf finds load
    // cases.
    if (!answer.cases.empty()) {
        const AnswerTable t = TabulateAnswer(answer);
        h += "<section id=\"answer\"><h2>Results of the load cases</h2>" +
             tableHtml(t.titles, t.units, t.rows, "answer");
        const AnswerTable checks = TabulateChecks(answer);
        if (!checks.rows.empty())
            h += "<h3>Moment against the capacity of the section (Mn nominal, Mp plastic), cracking and yield</h3>" +
                 tableHtml(checks.titles, checks.units, checks.rows, "checks");
        for (const auto& line : CapacityWarnings(answer)) h += "<p class=\"warning\">" + HtmlEscape(line) + "</p>";
        h += "</section>\n";
    }
    // The sections are added in a fixed order; an empty one adds only a newline.
    h += responseSection(plot, u, r) + "\n";
    h += pyCurveSection(plot, u, r) + "\n";
    h += sectionSection(plot, u, r) + "\n";
    h += lengthStudySection(plot, r) + "\n";
    h += summarySection(plot, r) + "\n";
    h += stiffnessSection(plot, u) + "\n";
    h += std::string("<footer>Drawn by drovi ") + kVersion +
         " from the plot file and the report beside it.</footer>\n</body></html>\n";
    return h;
}

}  // namespace drovi::host
