// The first records of the older formats: the title, the record of the run
// (units, analysis type, requests) and the pile with its dimension points.
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "input/legacy/older_reader.h"
#include "model/run.h"

namespace drovi {
namespace {

// Builds the OlderReader and reads the first records of both older formats: the title, the run
// record, the pile record and the dimension points. Each reader validates its values as it stores
// them in the shared model. The run record's analysis type, read earlier, decides whether
// checkDimensionSpan applies later. The increment limits differ by layout: "DROVIP5" files raise
// numbered errors outside 40 to 300, while untagged files accept 2 up to the node capacity and
// warn below 40. The constructor marks the model as read from an older format and configures the
// record reader before any record is read.
constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;

// Pile increments of a "DROVIP5" file; the oldest format is held to the
// node arrays' capacity only.
constexpr int kMinIncrements = 40;
constexpr int kMaxIncrementsEarlier = 300;
// The finite differences need two increments at least; the nodes hold 500.
constexpr int kMinIncrementsOldest = 2;
constexpr int kMaxIncrementsOldest = kMaxIncrements;

// The oldest format runs on 2 to 39 increments, as its files expect, but the
// answer is coarse (59 kN-m at 2 against 154 at 100): a warning says so.
void fewIncrementsWarning(Run& run, int count) {
    // The warning goes to the report first and then to the log, the reverse of the order used by
    // the errors. The warning is also recorded so that later stages can see it.
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "**** Warning ****", "",
                  "The input data file asks for " + edit::I0(count) +
                      " pile increments; the current input format "
                      "allows " +
                      edit::I0(kMinIncrements) + " to " + edit::I0(kMaxIncrements) + ".",
                  "With fewer than " + edit::I0(kMinIncrements) +
                      " increments the computed deflections and moments may be coarse.",
                  ""});
    RecordWarning(run.warnings, kWarningFewIncrements);
}

// The pile's properties are interpolated between its dimension points and
// would be extrapolated outside them (a negative EI at the head): the points
// run from the pile head to the tip. Sections of analysis type 3 are
// placed, and checked, on the points later; fewer than two points end the
// run in the echo.
bool checkDimensionSpan(OlderReader& r) {
    const auto& m = r.m;
    const int n = m.dimensionPointCount;
    // Analysis type NonlinearEI places its sections on the points later. With fewer than two
    // points, the echo ends the run instead.
    if (m.options.analysisType == AnalysisType::NonlinearEI || n < 2) return true;
    const double head = m.dimensionProfile[1].depth;
    const double tip = m.dimensionProfile[n].depth;
    std::string problem;
    // The head must be exactly 0.0, and the tip may lie at or below the pile length. For example,
    // points at 0 and 30 on a pile 40 long report that the last point is above the tip at 40.
    if (head != 0.0)
        problem = "Pile dimension point 1 lies at a depth of " + edit::Decimal(head, 3) + ", not at the pile head.";
    else if (tip < m.pileLength)
        problem = "The last pile dimension point lies at a depth of " + edit::Decimal(tip, 3) +
                  ", above the pile tip at " + edit::Decimal(m.pileLength, 3) + ".";
    else
        return true;
    return OlderFormatError(
        r.run, kErrorDimensionPoints,
        {"Problem:  " + problem,
         "          The pile's properties are interpolated between its dimension points, which span the pile",
         "          from its head (depth 0) to its tip.",
         "Solution: Give the first pile dimension point at the pile head and the last at the pile tip."});
}

}  // namespace

// olderFormat is set as soon as the reader exists, before any record is read.
OlderReader::OlderReader(Run& r, OlderLayout layout) : in(r), run(r), m(*r.model), layout_(layout) {
    in.setNoEndLine();
    m.olderFormat = true;
}

const char* OlderReader::formatName() const {
    return earlier() ? "the DROVIP5 input format" : "the untagged input format";
}

// Each message then names both the stretch and the layout, for example "the title of the untagged
// format".
void OlderReader::at(const char* part) {
    in.setPlace(std::string(part) + (earlier() ? " of the DROVIP5 format" : " of the untagged format"));
}

bool ReadTitleRecord(OlderReader& r) {
    r.at("the title");
    for (int i = 2; i <= kTitleLines; ++i) r.m.title[i].clear();
    return r.in.text(r.m.title[1], "the title");
}

bool ReadRunRecord(OlderReader& r) {
    r.at("the record of units and analysis type");
    auto& o = r.m.options;
    int units = 0, type = 0, unused = 0, embedment = 0, movement = 0;
    if (!r.in.values({ValueItem::Int(units, "unit system code"), ValueItem::Int(type, "analysis type"),
                      ValueItem::Int(unused, "third value (not used)"),
                      ValueItem::Int(embedment, "embedment-length study code"),
                      ValueItem::Int(movement, "soil movement code")}))
        return false;
    // Both codes are checked before the casts, so UnitSystem and AnalysisType only hold values in
    // range.
    if (units < 1 || units > 3) {
        r.in.unreadableValue("unit system code (1 US customary, 2 SI, 3 general units)", edit::I0(units));
        return false;
    }
    if (type < 1 || type > 5) {
        r.in.unreadableValue("analysis type (1 to 5)", edit::I0(type));
        return false;
    }
    o.unitSystem = static_cast<UnitSystem>(units);
    o.analysisType = static_cast<AnalysisType>(type);
    // These options are stored before the type checks below, so an error return still leaves them
    // set in the model.
    o.embedmentLengthOption = embedment;
    o.useSoilMovement = movement > 0;
    o.computeKmatrix = false;
    // Type 5 is refused in both layouts. Types needing sections are refused only in the untagged
    // layout, since "DROVIP5" files carry sections.
    if (o.analysisType == AnalysisType::UserNonlinearEI)
        return OlderFormatError(
            r.run, kErrorUserStiffnessNotCarried,
            {"Problem:  The analysis type is 5 (pile response with user-specified nonlinear bending stiffness),",
             std::string("          but ") + r.formatName() +
                 " has no place for the moments and bending stiffnesses of that curve.",
             "Solution: Save the input data in the current input format (tag DROVIP6), with pile sections of",
             "          user-defined nonlinear EI (section type 13) that give the curve."});
    const bool needsSections =
        o.analysisType == AnalysisType::SectionCapacityOnly || o.analysisType == AnalysisType::NonlinearEI;
    if (!r.earlier() && needsSections)
        return OlderFormatError(
            r.run, kErrorNoSectionData,
            {"Problem:  The analysis type is " + edit::I0(type) +
                 ", which computes the bending stiffness of the pile sections from their",
             "          cross sections; the untagged input format carries no cross-section data the engine can read.",
             "Solution: Use analysis type 1 or 4 (the constant EI of the pile dimension points), or save the input",
             "          data in the current input format (tag DROVIP6) with the pile sections."});
    return true;
}

bool ReadPileRecord(OlderReader& r) {
    r.at("the pile record");
    auto& m = r.m;
    auto& o = m.options;
    double slope = 0.0;
    if (!r.in.values({ValueItem::Int(o.pileIncrements, "number of pile increments"),
                      ValueItem::Int(m.dimensionPointCount, "number of pile dimension points"),
                      ValueItem::Real(m.groundSurfaceDepth, "depth of the ground surface"),
                      ValueItem::Real(m.pileLength, "pile length"), ValueItem::Real(slope, "ground slope angle")}))
        return false;
    // "DROVIP5" raises the numbered errors 55 and 56. The untagged layout only fails outside 2 to
    // the node capacity, and from 2 to 39 it still runs, with a warning.
    if (r.earlier()) {
        if (o.pileIncrements < kMinIncrements) return IncrementsError(r.run, false);
        if (o.pileIncrements > kMaxIncrementsEarlier) return IncrementsError(r.run, true);
    } else if (o.pileIncrements < kMinIncrementsOldest || o.pileIncrements > kMaxIncrementsOldest) {
        r.in.countOutOfRange("pile increments", o.pileIncrements, kMinIncrementsOldest, kMaxIncrementsOldest);
        return false;
    } else if (o.pileIncrements < kMinIncrements) {
        fewIncrementsWarning(r.run, o.pileIncrements);
    }
    // The order matters: a zero length is reported before any dimension-point count problem.
    if (m.pileLength <= 0.0) return PileLengthError(r.run);
    if (m.dimensionPointCount > kMaxDimensionPoints) return DimensionPointCountError(r.run);
    // Counts above the maximum get error 59, and negative counts get a plain range message.
    if (m.dimensionPointCount < 0) {
        r.in.countOutOfRange("pile dimension points", m.dimensionPointCount, 0, kMaxDimensionPoints);
        return false;
    }
    // The angle is read in degrees, so, for example, 30 becomes about 0.5236 radians.
    m.groundSlope = slope * kDegreesToRadians;
    // No batter: the p-y curves read the slope less the batter.
    m.slopeMinusBatter = m.groundSlope;
    return true;
}

bool ReadDimensionPoints(OlderReader& r) {
    r.at("the pile dimension points");
    auto& m = r.m;
    for (int k = 1; k <= m.dimensionPointCount; ++k) {
        DimensionPoint& p = m.dimensionProfile[k];
        if (!r.in.values({ValueItem::Real(p.depth, "depth of the pile dimension point"),
                          ValueItem::Real(p.width, "pile width"), ValueItem::Real(p.inertia, "moment of inertia"),
                          ValueItem::Real(p.area, "cross-section area"),
                          ValueItem::Real(p.modulus, "elastic modulus")}))
            return false;
        // The pile's properties are interpolated along the points in order.
        if (k > 1 && p.depth < m.dimensionProfile[k - 1].depth)
            return OlderFormatError(
                r.run, kErrorDimensionPoints,
                {"Problem:  Pile dimension point " + edit::I0(k) + " (line " + edit::I0(r.in.lineNumber()) +
                     ") lies at a depth of " + edit::Decimal(p.depth, 3) + ", above point " + edit::I0(k - 1) + " at " +
                     edit::Decimal(m.dimensionProfile[k - 1].depth, 3) + ".",
                 "Solution: Give the pile dimension points from the pile head down."});
    }
    // The span check needs all the points, so it runs only after the last one has been read.
    return checkDimensionSpan(r);
}

}  // namespace drovi
