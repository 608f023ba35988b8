// The load records of the older formats and the records after them: the
// distributed lateral load with the loading type, the pile-head load cases,
// the tip shear, the output options, the solution control and the soil
// movements.
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "input/legacy/older_reader.h"
#include "input/record_checks.h"

namespace drovi {
namespace {

// Convergence tolerances of a "DROVIP5" file; the upper bound in inches is
// the single-precision value of 0.001.
constexpr double kMinToleranceInches = 1E-10;
// Reads the records that follow the soil data in both older formats, in the order the readers call
// them: distributed loads, pile-head load cases, tip shear, output options, solution control and
// soil movements. Each function names its stretch with at(), reads the records into the shared
// AnalysisModel through the record reader, and returns false as soon as a read or a check fails.
// The "DROVIP5" layout gets the numbered checks of older_format_errors.cpp, and the untagged
// layout only plain range checks. A tolerance of exactly 0.001 inches passes, because the float
// value of 0.001 is slightly larger than the double 0.001.
constexpr double kMaxToleranceInches = static_cast<double>(0.001f);
constexpr double kMinToleranceMetres = 2.5E-12;
constexpr double kMaxToleranceMetres = 2.54E-5;
constexpr int kMinIterations = 40;
constexpr int kMaxIterations = 1000;
constexpr int kMinMovementLines = 2;
constexpr int kMaxMovementLinesEarlier = 50;

// Returns the number of the tolerance error, from 65 to 68, or 0 if the tolerance is accepted. For
// example, a USCS tolerance of 0.002 gives 66, and an SI tolerance of 1E-12 gives 67. General
// units (code 3) are never checked, so they always give 0.
int toleranceError(const AnalysisOptions& o) {
    const double tol = o.convergenceTolerance;
    if (o.unitSystem == UnitSystem::USCS) {
        if (tol < kMinToleranceInches) return 65;
        if (tol > kMaxToleranceInches) return 66;
    } else if (o.unitSystem == UnitSystem::SI) {
        if (tol < kMinToleranceMetres) return 67;
        if (tol > kMaxToleranceMetres) return 68;
    }
    return 0;
}

}  // namespace

// One record holds the point count, the loading code and the cycles, and then each point has its
// own depth-intensity record. Any loading code other than 0 means static loading.
bool ReadDistributedLoads(OlderReader& r) {
    r.at("the distributed lateral load");
    auto& m = r.m;
    int count = 0, loading = 0;
    if (!r.in.values({ValueItem::Int(count, "number of distributed load points"),
                      ValueItem::Int(loading, "loading type code (0 cyclic, 1 static)"),
                      ValueItem::Real(m.options.numberOfCycles, "number of cycles")}))
        return false;
    if (!CheckDistributedLoadCount(r.in, count)) return false;
    m.options.cyclic = loading == 0;
    m.distributedLoadCount = count;
    // Points are stored from index 1, matching the 1-based loops elsewhere.
    for (int k = 1; k <= count; ++k) {
        DepthValue& p = m.distributedLoads[k];
        if (!r.in.values({ValueItem::Real(p.depth, "depth of the distributed load"),
                          ValueItem::Real(p.value, "distributed load intensity")}))
            return false;
    }
    return true;
}

bool ReadPileHeadLoads(OlderReader& r) {
    r.at("the pile-head loads");
    auto& m = r.m;
    if (!ReadCount(r.in, m.loadCount, "pile-head load cases", 0, kMaxLoadCases)) return false;
    for (int c = 1; c <= m.loadCount; ++c) {
        PileHeadLoad& load = m.loads[c];
        int type = 0;
        if (!r.in.values({ValueItem::Int(type, "pile-head loading type"),
                          ValueItem::Real(load.condition1, "first pile-head condition"),
                          ValueItem::Real(load.condition2, "second pile-head condition"),
                          ValueItem::Real(load.axialThrust, "axial thrust")}))
            return false;
        // The type is checked before the cast, so PileHeadType only ever holds 1 to 5.
        if (type < 1 || type > 5) {
            r.in.unreadableValue("pile-head loading type (1 to 5)", edit::I0(type));
            return false;
        }
        load.type = static_cast<PileHeadType>(type);
        // The older formats have no field for this request, so every case read from them has it
        // cleared.
        load.computeLengthVsDeflection = false;
    }
    return true;
}

bool ReadTipShear(OlderReader& r) {
    r.at("the tip shear");
    auto& m = r.m;
    if (!ReadCount(r.in, m.tipShearPointCount, "tip shear points", 0, kMaxTipShearPoints)) return false;
    for (int k = 1; k <= m.tipShearPointCount; ++k) {
        TipShearPoint& p = m.tipShearCurve[k];
        if (!r.in.values(
                {ValueItem::Real(p.displacement, "tip displacement"), ValueItem::Real(p.shear, "tip shear force")}))
            return false;
    }
    return true;
}

bool ReadOutputOptions(OlderReader& r) {
    r.at("the output options");
    auto& m = r.m;
    auto& o = m.options;
    int output = 0, curves = 0;
    if (!r.in.values({ValueItem::Int(o.printIncrement, "printing increment"),
                      ValueItem::Int(output, "output code (0 summary only)"),
                      ValueItem::Int(curves, "p-y curve output code")}))
        return false;
    // Only code 0 means summary only. Any other value, including a negative one, gives the full
    // output.
    o.printSummaryOnly = output == 0;
    o.printPYCurves = curves > 0;
    // The count record and the depth records exist only when p-y curves are requested. Reading
    // them otherwise would take the next record out of sequence.
    if (!o.printPYCurves) return true;
    if (!ReadCount(r.in, m.pyOutputDepthCount, "depths of printed p-y curves", 0, kMaxPyOutputDepths)) return false;
    for (int k = 1; k <= m.pyOutputDepthCount; ++k)
        if (!r.in.values({ValueItem::Real(m.pyOutputDepths[k], "depth of the p-y curve")})) return false;
    return true;
}

bool ReadSolutionControl(OlderReader& r) {
    r.at("the solution control");
    auto& m = r.m;
    auto& o = m.options;
    if (!r.in.values({ValueItem::Int(o.maxIterations, "maximum number of iterations"),
                      ValueItem::Real(o.convergenceTolerance, "deflection tolerance for convergence"),
                      ValueItem::Real(o.maxDeflection, "maximum allowable deflection")}))
        return false;
    // The untagged format accepts 1 to 1000 iterations and does not check the tolerance or the
    // deflection limit.
    if (!r.earlier()) {
        // The untagged format checks none of them; an iteration limit beyond
        // that of the other formats would let a run that cannot converge
        // iterate for hours.
        if (o.maxIterations >= 1 && o.maxIterations <= kMaxIterations) return true;
        r.in.countOutOfRange("iterations allowed", o.maxIterations, 1, kMaxIterations);
        return false;
    }
    if (o.maxIterations < kMinIterations || o.maxIterations > kMaxIterations) return IterationLimitError(r.run);
    if (const int error = toleranceError(o)) return ToleranceError(r.run, error);
    // This reads the width of the first dimension point, so it relies on ReadDimensionPoints
    // having run first. For example, a width of 24 with a limit of 2 gives 2.4 > 2, which is error
    // 69.
    if (m.dimensionProfile[1].width / 10.0 > o.maxDeflection) return DeflectionLimitError(r.run);
    return true;
}

// Stored as read: the SI conversion brings the movements from millimetres
// to metres after the echo.
bool ReadSoilMovements(OlderReader& r) {
    auto& m = r.m;
    // When the run record asked for no soil movement, the file holds no soil-movement records at
    // all.
    if (!m.options.useSoilMovement) return true;
    r.at("the soil movements");
    int& count = m.soilMovementCount;
    if (r.earlier()) {
        if (!r.in.values({ValueItem::Int(count, "number of lines of soil movement data")})) return false;
        // Error 53 is raised both below 2 lines and above 50 lines.
        if (count < kMinMovementLines || count > kMaxMovementLinesEarlier) return SoilMovementCountError(r.run, count);
        for (int k = 1; k <= count; ++k) {
            DepthValue& p = m.soilMovements[k];
            if (!r.in.values({ValueItem::Real(p.depth, "depth of the soil movement"),
                              ValueItem::Real(p.value, "soil movement")}))
                return false;
        }
        return true;
    }
    // The untagged format gives all pairs in one record.
    if (!ReadCount(r.in, count, "lines of soil movement data", kMinMovementLines, kMaxSoilMovements)) return false;
    // The items are bound to the model's own fields, so one values() call reads all 2·count
    // numbers straight into place. For example, a count of 3 reads six numbers from one record.
    std::vector<ValueItem> pairs;
    pairs.reserve(2 * static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        pairs.push_back(ValueItem::Real(m.soilMovements[k].depth, "depth of the soil movement"));
        pairs.push_back(ValueItem::Real(m.soilMovements[k].value, "soil movement"));
    }
    return r.in.values(pairs);
}

}  // namespace drovi
