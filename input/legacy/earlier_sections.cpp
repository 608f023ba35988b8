// The sections of a "DROVIP5" file: the number of sections, the list of
// axial thrusts for their bending-stiffness tables, and per section its code,
// materials and dimensions. The layout keeps no section length and none of
// the bars or strands: each section spans its two pile dimension points, and
// only the sections whose data the layout carries can be analysed, a steel
// pipe from its own record, an elastic section from its dimension points.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "input/legacy/older_reader.h"
#include "input/record_checks.h"
#include "model/pile_properties.h"

namespace drovi {
namespace {

// In a USCS file thrusts are divided by this, so 250 as read is stored as 0.25; other unit systems
// keep the values as read.
constexpr double kPoundsPerKip = 1000.0;
constexpr int kMaxBarRows = 100;
// Section codes as read, 1-based: 5 is the steel pipe and 4 the drilled shaft with casing and core
// in the names table below.
constexpr int kSteelPipeCode = 5;
constexpr int kCoreCode = 4;

// Only valid for codes 1 to 15, which readSection checks before calling; code 1 gives the first
// name.
std::string sectionName(int code) {
    static constexpr const char* kNames[] = {"a rectangular concrete pile",
                                             "a drilled shaft",
                                             "a drilled shaft with permanent casing",
                                             "a drilled shaft with casing and core",
                                             "a steel pipe pile",
                                             "a circular solid prestressed pile",
                                             "a circular hollow prestressed pile",
                                             "a square solid prestressed pile",
                                             "a square hollow prestressed pile",
                                             "an octagonal solid prestressed pile",
                                             "an octagonal hollow prestressed pile",
                                             "an elastic pile",
                                             "an elastic pile with specified moment capacity",
                                             "a pile with user-defined nonlinear EI",
                                             "a micropile"};
    return kNames[code - 1];
}

// What the layout lacks for a section of this type, or nullptr.
const char* missingData(SectionType type, AnalysisType analysis) {
    // Decides whether the DROVIP5 layout holds enough data to analyse a section of this type. A
    // steel pipe always passes. An elastic section passes only under the NonlinearEI analysis
    // type, where placeSections gives it the stiffness of its dimension points. The six
    // prestressed types lack strands, and the remaining types, covered by the default, lack bars.
    switch (type) {
        case SectionType::SteelPipe:
            return nullptr;
        case SectionType::Elastic:
            return analysis == AnalysisType::NonlinearEI
                       ? nullptr
                       : "its stiffness, which an elastic section takes from the pile dimension points; a file of "
                         "analysis type 2 has none";
        case SectionType::ElasticWithMomentCapacity:
            return "its plastic moment capacity";
        case SectionType::UserDefinedNonlinearEI:
            return "its table of moments and bending stiffnesses";
        case SectionType::Micropile:
            return "its cross section";
        case SectionType::CircularSolidPrestressed:
        case SectionType::CircularHollowPrestressed:
        case SectionType::SquareSolidPrestressed:
        case SectionType::SquareHollowPrestressed:
        case SectionType::OctagonalSolidPrestressed:
        case SectionType::OctagonalHollowPrestressed:
            return "its prestressing strands (sizes and positions)";
        default:
            return "its reinforcing bars (sizes and positions)";
    }
}

bool readThrusts(OlderReader& r) {
    r.at("the axial thrusts");
    auto& m = r.m;
    // Zero thrusts are allowed; values are stored from index 1 up to the count, one value per
    // record.
    if (!ReadCount(r.in, m.axialThrustCount, "axial thrusts", 0, kMaxAxialThrusts)) return false;
    const double scale = m.options.unitSystem == UnitSystem::USCS ? kPoundsPerKip : 1.0;
    for (int k = 1; k <= m.axialThrustCount; ++k) {
        if (!r.in.values({ValueItem::Real(m.axialThrustValues[k], "axial thrust")})) return false;
        m.axialThrustValues[k] /= scale;
    }
    // Ascending; equal values are kept.
    std::sort(m.axialThrustValues.begin(), m.axialThrustValues.begin() + m.axialThrustCount);
    return true;
}

bool readSection(OlderReader& r, int s) {
    auto& m = r.m;
    PileSection& sec = m.sections[s];
    int code = 0;
    if (!r.in.values({ValueItem::Int(code, "section code")})) return false;
    // Checked before the cast below and before sectionName, both of which index by code - 1.
    if (code < 1 || code > 15) {
        r.in.unreadableValue("section code (1 to 15)", edit::I0(code));
        return false;
    }
    sec.sectionType = static_cast<SectionType>(code - 1);
    if (!r.in.values({ValueItem::Real(sec.concrete.compressiveStrength, "compressive strength of the concrete"),
                      ValueItem::Real(sec.rebar.yieldStress, "yield stress of the bars"),
                      ValueItem::Real(sec.steelYield, "yield stress of the steel"),
                      ValueItem::Real(sec.steelModulus, "elastic modulus of the steel")}))
        return false;
    if (!r.in.values({ValueItem::Real(sec.width, "section width"), ValueItem::Real(sec.diameter, "section diameter"),
                      ValueItem::Real(sec.coreDiameter, "diameter of the core"),
                      ValueItem::Real(sec.casingThickness, "wall thickness of the casing or pipe"),
                      ValueItem::Real(sec.coreThickness, "wall thickness of the core")}))
        return false;
    // A drilled shaft with casing and core needs a positive core diameter; CoreDiameterError
    // reports the value and the section.
    if (code == kCoreCode && sec.coreDiameter <= 0.0) return CoreDiameterError(r.run, sec.coreDiameter, s);
    if (code != kSteelPipeCode) {
        // The bar layout: read past, for the layout keeps none of it.
        double unusedReal = 0.0;
        int unusedInt = 0, rows = 0;
        // Of the four values only the row count is used; it says how many two-value row records
        // follow and must be read past.
        if (!r.in.values({ValueItem::Real(unusedReal, "first value of the bar layout"),
                          ValueItem::Int(unusedInt, "second value of the bar layout"),
                          ValueItem::Int(rows, "number of bar rows"),
                          ValueItem::Real(unusedReal, "fourth value of the bar layout")}))
            return false;
        // Too many rows and a negative count end the run through different errors; zero rows reads
        // no row records.
        if (rows > kMaxBarRows) return BarCountError(r.run, rows);
        if (rows < 0) {
            r.in.countOutOfRange("bar rows", rows, 0, kMaxBarRows);
            return false;
        }
        for (int k = 1; k <= rows; ++k)
            if (!r.in.values({ValueItem::Real(unusedReal, "first value of the bar row"),
                              ValueItem::Real(unusedReal, "second value of the bar row")}))
                return false;
        // Only codes above 5 have a closing record of three values; codes 1 to 4 end after their
        // bar rows.
        if (code > kSteelPipeCode &&
            !r.in.values({ValueItem::Real(unusedReal, "first value of the section's closing record"),
                          ValueItem::Real(unusedReal, "second value of the section's closing record"),
                          ValueItem::Real(unusedReal, "third value of the section's closing record")}))
            return false;
    }
    // A section read in full is still refused here when the layout lacks what its type needs; the
    // message names the section, its kind and code.
    const char* missing = missingData(sec.sectionType, m.options.analysisType);
    if (!missing) return true;
    return OlderFormatError(
        r.run, kErrorSectionNotCarried,
        {"Problem:  Pile section " + edit::I0(s) + " is " + sectionName(code) + " (section code " + edit::I0(code) +
             "); the DROVIP5 input format",
         std::string("          does not carry ") + missing + ", so its bending stiffness cannot be computed.",
         "Solution: Save the input data in the current input format (tag DROVIP6), which describes the section",
         "          in full."});
}

// Returns the result of OlderFormatError; the fixed lines state the pairing rule that every caller
// broke.
bool dimensionPointsError(OlderReader& r, const std::string& problem) {
    return OlderFormatError(
        r.run, kErrorDimensionPoints,
        {"Problem:  " + problem,
         "          In the DROVIP5 input format each pile section spans two pile dimension points, its top and",
         "          its bottom, and the sections follow each other from the pile head to the tip.",
         "Solution: Give two pile dimension points per section, at the top and the bottom of each section."});
}

// Sections of a pile analysis: each spans its two dimension points, which
// give its length, and an elastic section's stiffness.
bool placeSections(OlderReader& r) {
    auto& m = r.m;
    // Two points per section: three sections need exactly six points.
    if (m.dimensionPointCount != 2 * m.sectionCount)
        return dimensionPointsError(r, "The input data gives " + edit::I0(m.sectionCount) + " pile sections and " +
                                           edit::I0(m.dimensionPointCount) + " pile dimension points.");
    for (int s = 1; s <= m.sectionCount; ++s) {
        // Section s uses points 2s-1 as its top and 2s as its bottom. Section 2 uses points 3 and
        // 4, and its top must equal the depth of point 2.
        const DimensionPoint& p1 = m.dimensionProfile[2 * s - 1];
        const DimensionPoint& p2 = m.dimensionProfile[2 * s];
        const double start = s == 1 ? 0.0 : m.dimensionProfile[2 * s - 2].depth;
        // Exact comparisons: section 1 on points 0 and 10 and section 2 on 10 and 25 give lengths
        // 10 and 15, while a top of 10.001 fails.
        if (p1.depth != start || p2.depth <= p1.depth)
            return dimensionPointsError(
                r, "Section " + edit::I0(s) + " spans the depths " + edit::Decimal(p1.depth, 3) + " to " +
                       edit::Decimal(p2.depth, 3) +
                       (s == 1 ? ", not from the pile head." : ", not from the bottom of the section above."));
        PileSection& sec = m.sections[s];
        sec.length = p2.depth - p1.depth;
        sec.topDepth = p1.depth;
        sec.bottomDepth = p2.depth;
        // Elastic sections take their stiffness from their two points; sections of the other types
        // keep what readSection read.
        if (sec.sectionType == SectionType::Elastic) ElasticSectionFromPoints(sec, p1, p2);
    }
    // The last point, index 2 times the section count, must lie exactly at the pile length.
    const double tip = m.dimensionProfile[m.dimensionPointCount].depth;
    if (tip != m.pileLength)
        return dimensionPointsError(r, "The last section ends at a depth of " + edit::Decimal(tip, 3) +
                                           ", but the pile is " + edit::Decimal(m.pileLength, 3) + " long.");
    return true;
}

// A file of section capacities only gives no dimension points: the pile's
// widths are the sections' (the checks before the section analysis read
// them).
void sectionWidths(AnalysisModel& m) {
    // Gives each section a top and a bottom point whose width is the section's diameter; the
    // depths of these points are not set here.
    m.dimensionPointCount = 2 * m.sectionCount;
    for (int s = 1; s <= m.sectionCount; ++s)
        m.dimensionProfile[2 * s - 1].width = m.dimensionProfile[2 * s].width = m.sections[s].diameter;
}

}  // namespace

bool ReadEarlierSections(OlderReader& r) {
    auto& m = r.m;
    r.at("the pile sections");
    // At least one section, at most kMaxSections; the thrust list follows the count and comes
    // before the sections.
    if (!ReadCount(r.in, m.sectionCount, "pile sections", 1, kMaxSections)) return false;
    if (!readThrusts(r)) return false;
    // Named again, since readThrusts named the thrusts as the place being read.
    r.at("the pile sections");
    for (int s = 1; s <= m.sectionCount; ++s)
        if (!readSection(r, s)) return false;
    // A capacities-only file has no dimension points to place sections on, so only the widths are
    // filled.
    if (m.options.analysisType == AnalysisType::SectionCapacityOnly) {
        sectionWidths(m);
        return true;
    }
    return placeSections(r);
}

}  // namespace drovi
