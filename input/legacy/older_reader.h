// The readers of the two older input formats: files tagged "DROVIP5" and
// untagged files (the oldest format, which begins with the title). Neither
// has headings: each is one fixed sequence of records, whose presence
// depends only on counts and codes read before them. The pieces below read
// one stretch of that sequence each, shared by both readers where the
// records are the same, with the checks the formats make; each returns
// false once the run has ended.
#pragma once

#include <string>
#include <vector>

#include "input/record_reader.h"
#include "model/analysis_model.h"
#include "model/run.h"

namespace drovi {

enum class OlderLayout { Earlier, Oldest };  // "DROVIP5", untagged

// One file of an older format being read.
class OlderReader {
public:
    OlderReader(Run& run, OlderLayout layout);

    bool earlier() const { return layout_ == OlderLayout::Earlier; }
    OlderLayout layout() const { return layout_; }
    // "the DROVIP5 input format", "the untagged input format"
    const char* formatName() const;
    // Names the stretch being read in the messages of the record reader.
    void at(const char* part);

    RecordReader in;
    Run& run;
    AnalysisModel& m;

private:
    OlderLayout layout_;
};

// The pile and the run (pile_records.cpp).
bool ReadTitleRecord(OlderReader& r);
bool ReadRunRecord(OlderReader& r);   // units, analysis type, embedment study, soil movement
bool ReadPileRecord(OlderReader& r);  // increments, dimension points, ground, length, slope
bool ReadDimensionPoints(OlderReader& r);

// The soil (soil_records.cpp, soil_list_checks.cpp).
bool ReadSoilCounts(OlderReader& r);
bool ReadLayers(OlderReader& r);
bool ReadSoilLists(OlderReader& r);  // unit weights and strengths, with their checks
bool ReadPyModifiers(OlderReader& r);
bool ReadUserCurves(OlderReader& r);  // with the checks of the curves against the layers
bool CheckSoilLists(OlderReader& r);
bool CheckUserCurves(OlderReader& r);

// The loads and the solution (load_records.cpp).
bool ReadDistributedLoads(OlderReader& r);  // with the loading type and cycles
bool ReadPileHeadLoads(OlderReader& r);
bool ReadTipShear(OlderReader& r);
bool ReadOutputOptions(OlderReader& r);  // printing and depths of printed p-y curves
bool ReadSolutionControl(OlderReader& r);
bool ReadSoilMovements(OlderReader& r);

// The sections of a "DROVIP5" file (earlier_sections.cpp).
bool ReadEarlierSections(OlderReader& r);

// The numbered input errors of the older formats (older_format_errors.cpp).
// Each writes its message, ends the run and returns false.
bool IncrementsError(Run& run, bool tooMany);                    // 55, 56
bool PileLengthError(Run& run);                                  // 57
bool DimensionPointCountError(Run& run);                         // 59
bool NoSoilDataError(Run& run, OlderLayout layout);              // 7
bool MultipliersWithUserCurvesError(Run& run);                   // 6
bool LayerDepthsError(Run& run, int layer);                      // 47
bool LiquefiedSandWidthError(Run& run);                          // 71
bool TopLayerError(Run& run);                                    // 61
bool IterationLimitError(Run& run);                              // 64
bool ToleranceError(Run& run, int number);                       // 65 to 68
bool DeflectionLimitError(Run& run);                             // 69
bool SoilMovementCountError(Run& run, int count);                // 53
bool CoreDiameterError(Run& run, double diameter, int section);  // 70
bool BarCountError(Run& run, int count);                         // 26

// What the layouts cannot carry, and the data they carry that cannot work.
// An untagged file asks for fewer increments than the current format allows.
inline constexpr int kWarningFewIncrements = -507;
inline constexpr int kErrorSoilModelNotCarried = 22;
inline constexpr int kErrorSectionNotCarried = 51;
inline constexpr int kErrorNoSectionData = 52;
inline constexpr int kErrorUserStiffnessNotCarried = 54;
inline constexpr int kErrorDimensionPoints = 58;
inline constexpr int kErrorUserCurves = 87;
inline constexpr int kErrorStrengthOnBoundary = 88;
inline constexpr int kErrorSoilDepthOrder = 89;

// The message block of one of these errors: header, the problem and
// solution lines, to the run log and then to the report.
bool OlderFormatError(Run& run, int number, const std::vector<std::string>& lines);

}  // namespace drovi
