// The load-related sections: pile-head loads, axial thrusts, LRFD loads and
// combinations, soil movements, p-y modifiers, tip shear, batter and slope,
// depths of printed p-y curves, and the list of thrusts built after END.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "model/run.h"

namespace drovi {
namespace {

constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;
constexpr double kPoundsPerKip = 1000.0;
constexpr double kMillimetresPerMetre = 1000.0;

// Writes the message lines to the report, or to the run log and then the report when alsoLog is
// set. It then ends the run with the given input error and returns false so a reader can stop at
// once.
bool fail(Run& run, int error, std::initializer_list<std::string> lines, bool alsoLog = false) {
    WriteMessage(run, alsoLog ? MessageTo::LogThenReport : MessageTo::Report, lines);
    run.terminate(ErrorCode::Input(error));
    return false;
}

}  // namespace

void LrfdLoadCountError(Run& run, int count) {
    fail(run, 98,
         {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is " + edit::I0(count),
          "This is outside of the valid range to 1 to 100", "", ""});
}

void LrfdCombinationCountError(Run& run, int count) {
    fail(run, 94,
         {"", "", "***** Input Data Error No. 94 *****", "",
          "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
          "Number of LRFD load combinations input is " + edit::I0(count), "", ""});
}

// Reads the load-case count (0 to kMaxLoadCases) and one record per case, then the count of
// distributed load points and those points; any failed read or check returns at once.
void ReadLoading(RecordReader& in) {
    Run& run = in.run();
    auto& m = *run.model;
    if (!ReadCount(in, m.loadCount, "pile-head load cases", 0, kMaxLoadCases)) return;
    // Cleared here so that a LOADING read after AXIAL THRUST LOADS does not keep the case count
    // that section recorded as replaced.
    m.loadCountBeforeThrusts = 0;
    for (int c = 1; c <= m.loadCount; ++c) {
        PileHeadLoad& load = m.loads[c];
        int flag = 0;
        int type = 0;
        if (!in.values({ValueItem::Skip("load case number"), ValueItem::Int(type, "pile-head loading type"),
                        ValueItem::Real(load.condition1, "first pile-head condition"),
                        ValueItem::Real(load.condition2, "second pile-head condition"),
                        ValueItem::Real(load.axialThrust, "axial thrust"),
                        ValueItem::Int(flag, "pile length versus deflection flag")}))
            return;
        // Types outside 1..5 end the run with error 95 before the value is cast to PileHeadType.
        if (type < 1 || type > 5) {
            fail(run, 95,
                 {"", "INPUT ERROR - Unrecognized pile-head loading type " + edit::I0(type) + " for load case " +
                          edit::I0(c) + " (the types are 1 to 5)"});
            return;
        }
        load.type = static_cast<PileHeadType>(type);
        // Only a flag of exactly 1 turns the length-versus-deflection computation off; 0, 2 or -1
        // all leave it on.
        load.computeLengthVsDeflection = flag != 1;
    }
    int points = 0;
    if (!in.values({ValueItem::Int(points, "number of distributed load points")})) return;
    if (!CheckDistributedLoadCount(in, points)) return;
    m.distributedLoadCount = points;
    // With no points, the first two table entries are reset to a default DepthValue, so entries
    // left from an earlier LOADING section do not carry over.
    if (points < 1) {
        m.distributedLoads[1] = DepthValue{};
        m.distributedLoads[2] = DepthValue{};
        return;
    }
    ReadNumberedPoints(in, m.distributedLoads, points, &DepthValue::depth, "depth of the distributed load",
                       &DepthValue::value, "distributed load intensity");
}

// Replaces the thrusts of load cases 1..count and the case count. A count above kMaxLoadCases ends
// the run, while 0 or less reads no thrusts and sets one load case.
void ReadAxialThrustLoads(RecordReader& in) {
    auto& m = *in.run().model;
    int count = 0;
    if (!in.values({ValueItem::Int(count, "number of axial thrust loads")})) return;
    if (count > kMaxLoadCases) {
        in.countOutOfRange("axial thrust loads", count, 0, kMaxLoadCases);
        return;
    }
    // Clears the thrust list; when BuildAxialThrustList later returns early (interaction, LRFD or
    // no sections) it stays all zero.
    m.axialThrustValues.fill(0.0);
    // The section read last wins; the checks before the analysis say when
    // that changed the number of load cases LOADING gave.
    const int newCount = std::max(count, 1);
    // LOADING counts as read when case 1 holds a type other than the default PileHeadType.
    // Example: LOADING gave 3 cases and this section gives 5 thrusts, so loadCountBeforeThrusts
    // becomes 3 and loadCount becomes 5; with 3 thrusts nothing is recorded.
    const bool loadingRead = m.loadCount > 0 && m.loads[1].type != PileHeadType{};
    if (loadingRead && newCount != m.loadCount) m.loadCountBeforeThrusts = m.loadCount;
    m.loadCount = newCount;
    if (count < 1) return;
    for (int k = 1; k <= count; ++k)
        if (!in.values({ValueItem::Skip("thrust number"), ValueItem::Real(m.loads[k].axialThrust, "axial thrust")}))
            return;
    // Only the thrusts are put in order; the rest of each load case stays.
    double thrusts[kMaxLoadCases];
    // Example: thrusts 50, 10, 30 become 10, 30, 50 on cases 1, 2, 3, while each case keeps its
    // type and conditions.
    for (int k = 1; k <= count; ++k) thrusts[k - 1] = m.loads[k].axialThrust;
    std::sort(thrusts, thrusts + count);
    for (int k = 1; k <= count; ++k) m.loads[k].axialThrust = thrusts[k - 1];
}

// Each LRFD load is one record numbered in sequence (error 97 otherwise), with a type in
// 1..kLrfdLoadTypes and 0 or 2..kMaxLrfdDistributedPoints distributed points. Its points follow
// its record, numbered in sequence (error 96 otherwise) and with depths that never decrease.
void ReadLrfdLoads(RecordReader& in) {
    Run& run = in.run();
    auto& m = *run.model;
    int count = 0;
    if (!in.values({ValueItem::Int(count, "number of LRFD loads")})) return;
    if (count < 1 || count > kMaxLrfdLoads) return LrfdLoadCountError(run, count);
    m.lrfdLoadCount = count;
    for (int i = 1; i <= count; ++i) {
        LrfdLoad& load = m.lrfdLoads[i];
        int number = 0;
        if (!in.values({ValueItem::Int(number, "LRFD load number"), ValueItem::Int(load.type, "LRFD load type"),
                        ValueItem::Real(load.shear, "horizontal force"), ValueItem::Real(load.moment, "moment"),
                        ValueItem::Real(load.axial, "axial force"),
                        ValueItem::Int(load.distributedPointCount, "number of distributed load points")}))
            return;
        if (number != i) {
            fail(
                run, 97,
                {"", "", "***** Input Data Error No. 97 *****", "", "Input appears to be out-of-order for LRFD loading",
                 "Input load number is " + edit::I0(number) + " and the expected load number is " + edit::I0(i), "",
                 ""});
            return;
        }
        if (load.type < 1 || load.type > kLrfdLoadTypes) {
            fail(run, 95,
                 {"", "INPUT ERROR - Unrecognized LRFD load type " + edit::I0(load.type) + " for LRFD load number " +
                          edit::I0(i) + " (the types are 1 to 13)"});
            return;
        }
        const int n = load.distributedPointCount;
        // A load with no distributed points reads no point records; a single point is rejected
        // along with counts above the maximum.
        if (n == 0) continue;
        if (n < 2 || n > kMaxLrfdDistributedPoints) {
            fail(run, 95,
                 {"", "", "***** Input Data Error No. 95 *****", "",
                  "Number of distributed load points for LRFD load number " + edit::I0(i) +
                      " is outside of the valid range of 0 or 2 to 100.",
                  "", "The input number of distributed load points is " + edit::I0(n), "", ""});
            return;
        }
        for (int k = 1; k <= n; ++k) {
            int point = 0;
            if (!in.values({ValueItem::Int(point, "distributed load point number"),
                            ValueItem::Real(load.distributed[k].depth, "depth of the distributed load"),
                            ValueItem::Real(load.distributed[k].value, "distributed load")}))
                return;
            if (point != k) {
                fail(run, 96,
                     {"", "", "***** Input Data Error No. 96 *****", "",
                      "Input appears to be out-of-order for LRFD distributed load " + edit::I0(i), "",
                      "Input distributed load point is " + edit::I0(point),
                      " and the expected point number is " + edit::I0(k), "", ""});
                return;
            }
            // Points go down the pile (two at one depth make a step); a point
            // above the one before would give an interval of negative width.
            const auto& pts = load.distributed;
            if (k > 1 && pts[k].depth < pts[k - 1].depth) {
                fail(
                    run, 95,
                    {"", "", "***** Input Data Error No. 95 *****", "",
                     "Depths of distributed load points for LRFD load number " + edit::I0(i) + " are out of order.", "",
                     "Point " + edit::I0(k) + " at depth " + edit::Decimal(pts[k].depth, 3) + " lies above point " +
                         edit::I0(k - 1) + " at depth " + edit::Decimal(pts[k - 1].depth, 3) + ".",
                     "", ""});
                return;
            }
        }
    }
}

// Each combination is one record made of a skipped number, thirteen load factors stored at
// factor[1..13] and the flexure and shear resistance factors, followed by a text record holding
// its name.
void ReadLrfdFactorsAndCases(RecordReader& in) {
    Run& run = in.run();
    auto& m = *run.model;
    int count = 0;
    if (!in.values({ValueItem::Int(count, "number of LRFD load combinations")})) return;
    if (count < 1 || count > kMaxLrfdCombinations) return LrfdCombinationCountError(run, count);
    m.lrfdCombinationCount = count;
    for (int c = 1; c <= count; ++c) {
        LrfdCombination& combo = m.lrfdCombinations[c];
        auto& f = combo.factor;
        if (!in.values({ValueItem::Skip("combination number"), ValueItem::Real(f[1], "dead load factor"),
                        ValueItem::Real(f[2], "live load factor"), ValueItem::Real(f[3], "earthquake factor"),
                        ValueItem::Real(f[4], "impact load factor"), ValueItem::Real(f[5], "wind load factor"),
                        ValueItem::Real(f[6], "water load factor"), ValueItem::Real(f[7], "ice load factor"),
                        ValueItem::Real(f[8], "horizontal soil load factor"), ValueItem::Real(f[9], "live roof factor"),
                        ValueItem::Real(f[10], "rain load factor"), ValueItem::Real(f[11], "snow load factor"),
                        ValueItem::Real(f[12], "temperature factor"), ValueItem::Real(f[13], "special load factor"),
                        ValueItem::Real(combo.flexureFactor, "resistance factor for flexure"),
                        ValueItem::Real(combo.shearFactor, "resistance factor for shear")}))
            return;
        if (!in.text(combo.name, "the name of the load combination")) return;
    }
}

void ReadSoilMovements(RecordReader& in) {
    Run& run = in.run();
    auto& m = *run.model;
    // With the option off, any data lines left under this heading are taken as the next heading
    // and end the run with error 99.
    if (!m.options.useSoilMovement) return;  // only the heading is consumed
    int count = 0;
    if (!in.values({ValueItem::Int(count, "number of lines of soil movement data")})) return;
    // From 2 to kMaxSoilMovements lines are accepted; this message goes to the run log before the
    // report.
    if (count < 2 || count > kMaxSoilMovements) {
        fail(run, 53,
             {"**** Input Data Error No. 53 ****", "",
              "Number of lines specified for soil movement data = " + edit::I0(count),
              "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""},
             true);
        return;
    }
    m.soilMovementCount = count;
    if (!ReadNumberedPoints(in, m.soilMovements, count, &DepthValue::depth, "depth of the soil movement",
                            &DepthValue::value, "soil movement"))
        return;
    // SI movements are given in mm and kept in m, so 25 becomes 0.025; depths are not scaled.
    if (m.options.unitSystem == UnitSystem::SI)
        for (int k = 1; k <= count; ++k) m.soilMovements[k].value /= kMillimetresPerMetre;
}

// Serves both GROUPEFF and GROUP EFFECT FACTORS; the count read here replaces the 0 or 1 that
// OPTIONS set from UsePYModifiers.
void ReadGroupEffectFactors(RecordReader& in) {
    auto& m = *in.run().model;
    if (!ReadCount(in, m.pyModifierCount, "p-y modifier points", 0, kMaxPyModifiers)) return;
    for (int k = 1; k <= m.pyModifierCount; ++k) {
        PyModifier& p = m.pyModifiers[k];
        if (!in.values({ValueItem::Skip("point number"), ValueItem::Real(p.depth, "depth of the p-y modifiers"),
                        ValueItem::Real(p.pMultiplier, "p-multiplier"),
                        ValueItem::Real(p.yMultiplier, "y-multiplier")}))
            return;
    }
}

void ReadTipShear(RecordReader& in) {
    auto& m = *in.run().model;
    // The count (0 to kMaxTipShearPoints) is stored before its points are read, each point as a
    // displacement and then a shear.
    if (!ReadCount(in, m.tipShearPointCount, "tip shear points", 0, kMaxTipShearPoints)) return;
    ReadNumberedPoints(in, m.tipShearCurve, m.tipShearPointCount, &TipShearPoint::displacement, "tip displacement",
                       &TipShearPoint::shear, "tip shear force");
}

void ReadPileBatterAndSlope(RecordReader& in) {
    auto& m = *in.run().model;
    double slope = 0.0;
    double batter = 0.0;
    // Slope and batter come as two records in degrees. Example: slope 10 and batter 5 give about
    // 0.1745 and 0.0873 rad, and slopeMinusBatter is about 0.0873 rad.
    if (!in.values({ValueItem::Real(slope, "ground slope angle")})) return;
    if (!in.values({ValueItem::Real(batter, "pile batter angle")})) return;
    m.groundSlope = slope * kDegreesToRadians;
    m.pileBatter = batter * kDegreesToRadians;
    m.slopeMinusBatter = m.groundSlope - m.pileBatter;
}

void ReadPrintedPyDepths(RecordReader& in) {
    auto& m = *in.run().model;
    // As in ReadSoilMovements, with PrintPYCurves NO any depth records under this heading are read
    // as the next heading.
    if (!m.options.printPYCurves) return;  // only the heading is consumed
    if (!ReadCount(in, m.pyOutputDepthCount, "depths of printed p-y curves", 0, kMaxPyOutputDepths)) return;
    for (int k = 1; k <= m.pyOutputDepthCount; ++k)
        if (!in.values(
                {ValueItem::Skip("depth number"), ValueItem::Real(m.pyOutputDepths[k], "depth of the p-y curve")}))
            return;
}

// Leaves the list untouched for interaction, LRFD or no sections. Otherwise it takes the thrusts
// of the first min(loadCount, kMaxAxialThrusts) cases and divides them by 1000 in USCS. It then
// sorts them and keeps each distinct value once in axialThrustValues[1..axialThrustCount].
void BuildAxialThrustList(AnalysisModel& m) {
    const auto& o = m.options;
    if (o.computeInteraction || m.sectionCount <= 0 || o.useLRFD) return;
    m.axialThrustValues.fill(0.0);
    // Clamping keeps a negative count from reading anything and an overlarge one from running past
    // sorted.
    const int n = std::clamp(m.loadCount, 0, kMaxAxialThrusts);
    double sorted[kMaxAxialThrusts];
    for (int c = 1; c <= n; ++c)
        sorted[c - 1] =
            o.unitSystem == UnitSystem::USCS ? m.loads[c].axialThrust / kPoundsPerKip : m.loads[c].axialThrust;
    std::sort(sorted, sorted + n);
    int kept = 0;
    for (int c = 0; c < n; ++c)
        if (kept == 0 || sorted[c] != m.axialThrustValues[kept]) m.axialThrustValues[++kept] = sorted[c];
    m.axialThrustCount = kept;
}

}  // namespace drovi
