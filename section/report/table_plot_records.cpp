#include "section/report/table_plot_records.h"

#include <string>

#include "base/channel.h"
#include "base/edit_format.h"

namespace drovi {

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

void WriteTableLine5(OutputChannel& plot, const MomentCurvaturePoint& p, const char* what, int s, int t, int k) {
    edit::Record r;
    r.put(edit::ES(p.moment, 15, 7))
        .put(edit::ES(p.stiffness, 15, 7))
        .put(edit::ES(p.curvature, 15, 7))
        .tab(81)
        .put(std::string("Line 5 : ") + what + ", EI, Curvature for Sect#=" + edit::I0(s) + ", AxLd#=" + edit::I0(t) +
             ", CurvPnt#=" + edit::I0(k));
    plot.line(r.str());
}

}  // namespace drovi
