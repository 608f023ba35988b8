#include "section/report/table_plot_records.h"

#include <charconv>
#include <string>
#include <string_view>

#include "base/channel.h"
#include "base/edit_format.h"

namespace drovi {

// The text depends on the analysis type first, then on LRFD.
const char* TableLine3Text(const AnalysisOptions& o) {
    if (o.analysisType == AnalysisType::SectionCapacityOnly)
        return "Line 3 : Total number of axial thrusts for EI-only computations";
    if (o.useLRFD) return "Line 3 : Total number of axial thrusts for LRFD";
    return "Line 3 : Total number of axial thrusts";
}

void WriteTableLine3(OutputChannel& plot, int thrusts, const char* text) {
    edit::Record r;
    r.put(edit::I(thrusts, 5)).skip(75).put(text);
    plot.line(r.str());
}

void WriteTableLine4(OutputChannel& plot, int points, double thrust, double capacity, const char* text) {
    edit::Record r;
    r.put(edit::I(points, 5)).skip(10).put(edit::ES(thrust, 15, 7)).put(edit::ES(capacity, 15, 7)).tab(81).put(text);
    plot.line(r.str());
}

// One record per point of every table: assembled in place, without
// building strings.
void WriteTableLine5(OutputChannel& plot, const MomentCurvaturePoint& p, const char* whatText, int s, int t, int k) {
    static constexpr std::string_view kHead = "Line 5 : ";  // from column 81
    static constexpr std::string_view kSection = ", EI, Curvature for Sect#=";
    static constexpr std::string_view kThrust = ", AxLd#=";
    static constexpr std::string_view kPoint = ", CurvPnt#=";
    std::string_view what = whatText;
    // Capping the text keeps the record within the buffer. At most this takes 80 + 9 + 300 + 26 +
    // 8 + 11 + 3 x 12 = 470 characters, under 512.
    if (what.size() > 300) what = what.substr(0, 300);  // the texts are short constants
    char line[512];
    char* at = line;
    for (double v : {p.moment, p.stiffness, p.curvature}) at += edit::PutES(at, v, 15, 7);
    while (at < line + 80) *at++ = ' ';
    for (std::string_view part : {kHead, what, kSection}) at += part.copy(at, part.size());
    at = std::to_chars(at, at + 12, s).ptr;
    at += kThrust.copy(at, kThrust.size());
    at = std::to_chars(at, at + 12, t).ptr;
    at += kPoint.copy(at, kPoint.size());
    at = std::to_chars(at, at + 12, k).ptr;
    plot.line(std::string_view(line, static_cast<std::size_t>(at - line)));
}

}  // namespace drovi
