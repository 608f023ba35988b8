// The plot output file of a run, read back: the one reader behind the host's
// answer table, the HTML page and the CSV export.
//
// The file is a sequence of fixed-column records, each ending with a label
// "Line n". The reader checks what the engine guarantees (the record numbers,
// their order, the counts that announce following records, the running
// numbers in the labels) and rejects anything else with the number of the
// offending line.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/report_facts.h"

namespace drovi::host {

// Moment-curvature table of one section at one axial thrust (Lines 4 and 5).
struct SectionCurve {
    int section = 0;  // from the labels of its Line 5 records; 0 when it has none
    int thrustIndex = 0;
    double thrust = 0.0;
    double capacity = 0.0;  // nominal moment capacity
    std::string kind;       // "Moment", "Elastic Moment" or "Elas-Plas Moment"
    std::vector<double> moment, stiffness, curvature;
};

// A p-y curve at a depth asked for in the input (Lines 7 and 8).
struct PyCurve {
    double depth = 0.0;
    std::string soil;  // empty for a depth above the ground surface
    std::vector<double> y, p;
};

// One node of a load case (Line 10).
struct NodeResult {
    double depth, deflection, moment, shear, soilReaction, stiffness;
};

// One trial length of the pile-length study (Line 12).
struct LengthTrial {
    double length, headDeflection, maxMoment, maxShear;
};

struct LoadCaseResult {
    std::vector<NodeResult> nodes;
    bool lengthStudyRun = false;  // Line 11 with a count above zero
    std::vector<LengthTrial> lengthStudy;
};

// Line 13: the summary of a load case.
struct HeadSummary {
    double shear, deflection, maxMoment, maxShear, rotation;
};

// Line 14: one load level of the pile-head stiffness computation.
struct StiffnessLevel {
    double shear, moment, K22, K23, K32, K33, deflection, rotation;
};

enum class Units { USCS = 1, SI = 2, General = 3 };

struct PlotFile {
    int analysisType = 0;
    Units units = Units::General;
    int sectionCount = 0;
    std::vector<SectionCurve> sectionCurves;
    std::vector<PyCurve> pyCurves;
    int loadCaseCount = 0;  // announced by Line 9
    int nodeCount = 0;
    std::vector<LoadCaseResult> loadCases;  // as many as were written
    std::vector<HeadSummary> summary;
    std::vector<StiffnessLevel> stiffness;
    // False when the file stops where a run that ended with an error stops:
    // at a record boundary, before the summary of the load cases.
    bool complete = false;
    // What only the report beside the file holds (ReadPlotFile reads it).
    ReportFacts report;
};

class PlotFileError : public std::runtime_error {
public:
    PlotFileError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }  // 0 when the fault is not on one line

private:
    int line_;
};

// Reads a plot file and the facts of the report beside it; throws
// PlotFileError with a message that names the line.
PlotFile ReadPlotFile(const std::string& path);
PlotFile ParsePlotFile(std::istream& in);

// The slope of every node of a load case: central differences of the
// deflections as the engine forms them, the head rotation of Line 13 at the
// head (when the summary holds it) and a one-sided difference at the tip.
std::vector<double> NodalSlopes(const PlotFile& plot, std::size_t loadCase);

}  // namespace drovi::host
