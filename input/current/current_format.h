// The readers of the current input format (files tagged "DROVIP6"), one per
// section heading. Each is called with the file positioned after its
// heading and returns after its last record, or at once when the run fails.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/messages.h"
#include "input/record_checks.h"
#include "input/record_reader.h"
#include "model/analysis_model.h"

namespace drovi {

// Limits of the OPTIONS records.
namespace options_limits {
// The lower tolerance bounds are those the messages name, so that what the
// engineer reads is what was checked.
inline constexpr double kMinToleranceInches = 1E-10;
inline constexpr double kMaxToleranceInches = static_cast<double>(0.1f);  // 0.1 itself passes
inline constexpr double kMinToleranceMetres = 2.5E-12;
inline constexpr double kMaxToleranceMetres = 0.00254;
inline constexpr int kMinIterations = 30;
inline constexpr int kMaxIterations = 1000;
inline constexpr int kMinPileIncrements = 40;
inline constexpr int kMaxPileIncrements = 500;
}  // namespace options_limits

// A record of SECTIONS after the section type: the field it fills and
// whether SI input gives it in mm (stored in m).
struct SectionDimension {
    double PileSection::*field;
    bool scaled;
    const char* what;
};
// The dimension records of a section type, in the order they are read.
const std::vector<SectionDimension>& SectionDimensions(SectionType type);

void ReadOptions(RecordReader& in);
void ReadSections(RecordReader& in);
void ReadSoilLayers(RecordReader& in);
void ReadLoading(RecordReader& in);
void ReadAxialThrustLoads(RecordReader& in);
void ReadLrfdLoads(RecordReader& in);
void ReadLrfdFactorsAndCases(RecordReader& in);
void ReadSoilMovements(RecordReader& in);
void ReadGroupEffectFactors(RecordReader& in);
void ReadTipShear(RecordReader& in);
void ReadPileBatterAndSlope(RecordReader& in);
void ReadPrintedPyDepths(RecordReader& in);

// Files of the earlier layout gave a micropile (section type 14) its length
// alone. Called after the length: true when the micropile's own records
// follow; otherwise input error 36 names what a micropile needs.
bool MicropileRecordsFollow(RecordReader& in, int section);

// After END: the ascending distinct axial thrusts for the moment-curvature
// tables (kips in USCS).
void BuildAxialThrustList(AnalysisModel& model);

// Input errors 98 and 94: a number of LRFD loads or combinations outside
// 1..100 (also for an LRFD input whose loads or combinations are missing).
void LrfdLoadCountError(Run& run, int count);
void LrfdCombinationCountError(Run& run, int count);

// The unrecognized-line message (report, then run log) and input error 99.
void ReportUnrecognizedLine(Run& run, const std::string& line);

// Reads `n` points of (running number, v1, v2[, v3]) records into a table.
template <typename Point, int N>
bool ReadNumberedPoints(RecordReader& in, Table<Point, N>& table, int n, double Point::*a, const char* aWhat,
                        double Point::*b, const char* bWhat) {
    for (int k = 1; k <= n; ++k) {
        if (!in.values({ValueItem::Skip("point number"), ValueItem::Real(table[k].*a, aWhat),
                        ValueItem::Real(table[k].*b, bWhat)}))
            return false;
    }
    return true;
}

}  // namespace drovi
