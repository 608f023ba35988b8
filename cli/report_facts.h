// What the host takes from a run's report because the plot file does not
// carry it: the pile-head conditions and thrust of every load case (Line 13
// holds only the head shear), the length of every section (the plot file
// gives no section depths) and the run messages of the moment-curvature
// tables (the cracking "C" and yield "Y" flags; Line 5 holds M, EI and
// curvature only).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace drovi::host {

// One row of the report's summary of the load cases.
struct LoadCaseLoads {
    int type = 0;  // 1..5: V and M, V and S, V and rotational stiffness, y and M, y and S
    double condition1 = 0.0;
    double condition2 = 0.0;
    double axial = 0.0;  // in the plot file's force unit
};

// The run messages of one moment-curvature table, one per point.
struct SectionFlags {
    int section = 0;
    int thrustIndex = 0;            // in the order of the section's tables, from 1
    std::vector<std::string> rows;  // "", "C", "CY", "Y", ...
};

// The plastic moments an elastic-plastic section's echo gives at its top
// and bottom, in the plot file's moment unit.
struct PlasticMoments {
    int section = 0;
    double top = 0.0, bottom = 0.0;
};

struct ReportFacts {
    bool read = false;                   // a report was found and read
    std::vector<LoadCaseLoads> loads;    // empty when the report has no summary
    std::vector<double> sectionLengths;  // in the plot file's length unit
    std::vector<std::string> sectionTypes;
    std::vector<SectionFlags> flags;
    std::vector<PlasticMoments> plasticMoments;
};

// Reads the facts from a report; missing blocks leave their fields empty.
ReportFacts ParseReportFacts(std::istream& in);

// The report beside a plot file (STEM.out for STEM.plt); an unreadable or
// missing report gives facts with `read` false.
ReportFacts ReadReportFactsBeside(const std::string& plotPath);

}  // namespace drovi::host
