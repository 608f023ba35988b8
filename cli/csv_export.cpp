/*
 * Builds each results table as CSV text from the plot file: a header row whose measured columns
 * read "name (unit)", then one row per record ending in CRLF, with numbers to eight significant
 * digits and text quoted only when needed. Load cases, nodes, curves, points, trials and levels
 * are numbered from 1. CsvTablesOf runs the table builders and keeps only the tables the run has
 * data for, in the order of CsvSuffixes. The moment-curvature table takes its moment scale from
 * TableMomentScale, and the summary takes each case's demand-capacity check from AnswerOf.
 */
#include "cli/csv_export.h"

#include <cmath>
#include <cstdio>

#include "cli/answer.h"
#include "cli/demand_capacity.h"
#include "cli/units.h"

namespace drovi::host {
namespace {

// Eight significant digits: all that the plot file holds.
std::string number(double v) {
    // Non-finite values get the words NaN, Infinity and -Infinity. %.8g switches to exponent form
    // for large or small magnitudes, e.g. 0.1234567891 gives 0.12345679 and 12345678901 gives
    // 1.2345679e+10.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.8g", v);
    return buf;
}

// A text field, quoted when it holds a comma, a quote or a line break.
std::string text(const std::string& s) {
    // Every inner quote is doubled, e.g. a "b", c becomes "a ""b"", c"; a field without those
    // characters is returned as it is.
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string column(const char* name, const char* unit) { return std::string(name) + " (" + unit + ")"; }

std::string row(const std::vector<std::string>& cells) {
    std::string r;
    // Cells are joined as given, so free text must already have gone through text().
    for (std::size_t i = 0; i < cells.size(); ++i) r += (i ? "," : "") + cells[i];
    return r + "\r\n";
}

std::string ranges(const std::vector<DepthRange>& list) {
    std::string s;
    // Ranges are joined with "; ", e.g. "0 to 12.5; 30 to 40"; an empty list gives an empty cell.
    for (const auto& r : list) s += (s.empty() ? "" : "; ") + number(r.top) + " to " + number(r.bottom);
    return s;
}

// The table thrusts are in kips in US customary units.
const char* tableForce(const PlotFile& plot, const UnitNames& u) { return plot.units == Units::USCS ? "kip" : u.force; }

}  // namespace

std::string NodalResultsCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv = row({"Load case", "Node", column("Depth", u.length), column("Deflection", u.length),
                           column("Slope", "rad"), column("Moment", u.moment), column("Shear", u.force),
                           column("Soil reaction", u.forcePerLength), column("EI", u.stiffness)});
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        const auto& nodes = plot.loadCases[c].nodes;
        // The slopes of the same case are read at each node's index k.
        const auto slopes = NodalSlopes(plot, c);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const auto& n = nodes[k];
            // Rows are written inline in row()'s format: two counters, seven numbers, then CRLF.
            csv += std::to_string(c + 1) + "," + std::to_string(k + 1);
            for (double v : {n.depth, n.deflection, slopes[k], n.moment, n.shear, n.soilReaction, n.stiffness})
                csv += "," + number(v);
            csv += "\r\n";
        }
    }
    return csv;
}

std::string LoadCaseSummaryCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    const std::string rotationalStiffness = std::string(u.moment) + "/rad";
    std::string csv = row({"Load case",
                           "Load type",
                           column("Head shear V", u.force),
                           column("Imposed head deflection y", u.length),
                           column("Head moment M", u.moment),
                           column("Imposed head slope S", "rad"),
                           column("Rotational stiffness R", rotationalStiffness.c_str()),
                           column("Axial thrust", u.force),
                           column("Head deflection", u.length),
                           column("Head rotation", "rad"),
                           column("Largest moment", u.moment),
                           column("Depth of largest moment", u.length),
                           column("Largest shear", u.force),
                           column("Depth of largest shear", u.length),
                           "Capacity",
                           column("Moment/capacity", "-"),
                           column("Depth of largest moment/capacity", u.length),
                           "Cracked",
                           column("Cracked depths", u.length),
                           "Steel yields",
                           column("Yield depths", u.length)});
    // Each case becomes one row of 21 cells, in the header's order.
    const RunAnswer answer = AnswerOf(plot);
    for (std::size_t c = 0; c < answer.cases.size(); ++c) {
        const auto& a = answer.cases[c];
        const auto& l = a.loads;
        // When the loads are not known, the type and every load cell stay empty.
        std::vector<std::string> cells = {std::to_string(c + 1), a.loadsKnown ? std::to_string(l.type) : ""};
        auto load = [&](bool applies, double v) { cells.push_back(a.loadsKnown && applies ? number(v) : ""); };
        // The two load conditions go to columns by load type: condition 1 is the head shear for
        // types 1 to 3 and the imposed deflection from type 4 up. Condition 2 is the moment for
        // types 1 and 4, the slope for 2 and 5, and the rotational stiffness for 3. E.g. type 5
        // fills the deflection and slope columns and leaves the other three empty.
        load(l.type >= 1 && l.type <= 3, l.condition1);
        load(l.type >= 4, l.condition1);
        load(l.type == 1 || l.type == 4, l.condition2);
        load(l.type == 2 || l.type == 5, l.condition2);
        load(l.type == 3, l.condition2);
        load(true, l.axial);
        for (double v :
             {a.headDeflection, a.headRotation, a.maxMoment, a.depthOfMaxMoment, a.maxShear, a.depthOfMaxShear})
            cells.push_back(number(v));
        const CaseCheck& k = a.check;
        // An unassessed case leaves the three capacity cells empty; otherwise Mp marks a ratio to
        // the plastic moment and Mn one to the nominal capacity.
        cells.push_back(k.assessed ? (k.plastic ? "Mp" : "Mn") : "");
        cells.push_back(k.assessed ? number(k.ratio) : "");
        cells.push_back(k.assessed ? number(k.depthOfRatio) : "");
        // These cells stay empty when no table gives the flag; a known but empty range list reads
        // False.
        cells.push_back(k.crackingKnown ? (k.cracked.empty() ? "False" : "True") : "");
        cells.push_back(k.crackingKnown ? text(ranges(k.cracked)) : "");
        cells.push_back(k.yieldKnown ? (k.yielded.empty() ? "False" : "True") : "");
        cells.push_back(k.yieldKnown ? text(ranges(k.yielded)) : "");
        csv += row(cells);
    }
    return csv;
}

std::string PyCurvesCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv = row(
        {"Curve", column("Depth", u.length), "Soil", "Point", column("y", u.length), column("p", u.forcePerLength)});
    for (std::size_t i = 0; i < plot.pyCurves.size(); ++i) {
        const auto& c = plot.pyCurves[i];
        // A curve without points writes no rows; p is read at the same index as y.
        for (std::size_t k = 0; k < c.y.size(); ++k)
            csv += row({std::to_string(i + 1), number(c.depth), text(c.soil), std::to_string(k + 1), number(c.y[k]),
                        number(c.p[k])});
    }
    return csv;
}

std::string MomentCurvatureCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv = row({"Section", "Thrust level", column("Axial thrust", tableForce(plot, u)), "Point",
                           column("Curvature", u.curvature), column("Moment", u.moment), column("EI", u.stiffness),
                           "Run message", column("Nominal moment capacity", u.moment)});
    for (const auto& c : plot.sectionCurves) {
        // The factor brings kip-in tables to lb-in, the unit of the capacity in the last column;
        // EI is scaled by the same factor.
        const double scale = TableMomentScale(plot, c);
        const SectionFlags* flags = nullptr;
        // The run message is matched by section, thrust level and row count. With several matches
        // the last one is used, and with none the message cell stays empty.
        for (const auto& f : plot.report.flags)
            if (f.section == c.section && f.thrustIndex == c.thrustIndex && f.rows.size() == c.moment.size())
                flags = &f;
        for (std::size_t k = 0; k < c.moment.size(); ++k)
            csv += row({std::to_string(c.section), std::to_string(c.thrustIndex), number(c.thrust),
                        std::to_string(k + 1), number(c.curvature[k]), number(c.moment[k] * scale),
                        number(c.stiffness[k] * scale), flags ? flags->rows[k] : "", number(c.capacity)});
    }
    return csv;
}

std::string PileLengthCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv = row({"Load case", "Trial", column("Pile length", u.length), column("Head deflection", u.length),
                           column("Largest moment", u.moment), column("Largest shear", u.force)});
    for (std::size_t c = 0; c < plot.loadCases.size(); ++c) {
        // Load cases without a length study add no rows.
        const auto& trials = plot.loadCases[c].lengthStudy;
        for (std::size_t k = 0; k < trials.size(); ++k) {
            const auto& t = trials[k];
            csv += row({std::to_string(c + 1), std::to_string(k + 1), number(t.length), number(t.headDeflection),
                        number(t.maxMoment), number(t.maxShear)});
        }
    }
    return csv;
}

std::string HeadStiffnessCsv(const PlotFile& plot) {
    const UnitNames u = UnitNamesOf(plot.units);
    std::string csv =
        row({"Level", column("Shear V", u.force), column("Moment M", u.moment), column("K22", u.forcePerLength),
             column("K23", u.forcePerRotation), column("K32", u.momentPerLength), column("K33", u.momentPerRotation),
             column("Head deflection", u.length), column("Head rotation", "rad")});
    for (std::size_t k = 0; k < plot.stiffness.size(); ++k) {
        const auto& s = plot.stiffness[k];
        csv += std::to_string(k + 1);
        for (double v : {s.shear, s.moment, s.K22, s.K23, s.K32, s.K33, s.deflection, s.rotation})
            csv += "," + number(v);
        csv += "\r\n";
    }
    return csv;
}

std::vector<CsvTable> CsvTablesOf(const PlotFile& plot) {
    std::vector<CsvTable> tables;
    // The nodal table is always added, even for a run without load cases; each other table is
    // added only when it has data.
    tables.push_back({"", "Nodal results", NodalResultsCsv(plot)});
    if (!plot.summary.empty()) tables.push_back({"_summary", "Load cases", LoadCaseSummaryCsv(plot)});
    bool curves = false;
    // A table of p-y points needs at least one curve with points, not merely curves.
    for (const auto& c : plot.pyCurves) curves = curves || !c.y.empty();
    if (curves) tables.push_back({"_py", "p-y curves", PyCurvesCsv(plot)});
    if (!plot.sectionCurves.empty()) tables.push_back({"_sections", "Moment-curvature", MomentCurvatureCsv(plot)});
    bool study = false;
    for (const auto& c : plot.loadCases) study = study || !c.lengthStudy.empty();
    if (study) tables.push_back({"_length", "Pile length", PileLengthCsv(plot)});
    if (!plot.stiffness.empty()) tables.push_back({"_stiffness", "Head stiffness", HeadStiffnessCsv(plot)});
    return tables;
}

// Every suffix CsvTablesOf can produce, in the same order.
std::vector<const char*> CsvSuffixes() { return {"", "_summary", "_py", "_sections", "_length", "_stiffness"}; }

}  // namespace drovi::host
