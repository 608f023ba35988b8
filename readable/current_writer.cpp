/*
 * Writes an analysis model as a current-format input text. WriteCurrentFormat converts a model of
 * the older format first; writeModel then checks every count against its table and writes the
 * blocks in a fixed order into one RecordLines. The block order is the header line, title,
 * options, sections, soil layers, loading, LRFD, the optional blocks and END. Before each block or
 * item, out.from names the source of the lines that follow, and those origins are returned with
 * the text. A failure recorded by any block turns the whole result into a refusal carrying the
 * error and no text.
 */
#include "readable/current_writer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "readable/current_records.h"
#include "readable/older_model.h"

namespace drovi {
namespace {

// Scale given to ScaledNumber for soil movements when the unit system is SI.
constexpr double kMillimetres = 1000.0;
// Within rounding of each other: one depth to the reader of the layers.
constexpr double kSameDepth = 1e-9;
// The loading record's number of cycles: columns 15 to 20.
constexpr std::size_t kCyclesWidth = 6;

// A result holding only the error message, with no text.
CurrentFormatText refused(const std::string& what) {
    CurrentFormatText result;
    result.error = "The current input format cannot carry " + what + ".";
    return result;
}

const char* yesNo(bool v) { return v ? "YES" : "NO"; }

void writeTitle(RecordLines& out, const AnalysisModel& m) {
    out.from("title");
    out.line("TITLE");
    for (int i = 1; i <= kTitleLines; ++i) out.textRecord(m.title[i], "a title line");
}

void writeOptions(RecordLines& out, const AnalysisModel& m) {
    const auto& o = m.options;
    // A file without OPTIONS leaves every option zero, and no unit system.
    if (o.unitSystem == UnitSystem{}) return;
    out.from("options");
    out.line("OPTIONS");
    out.from("units");
    // Unit codes 1 to 3 index this table from zero.
    static constexpr const char* kUnits[] = {"USCS", "SI", "GENERAL"};
    const int units = static_cast<int>(o.unitSystem);
    if (units < 1 || units > 3)
        return out.fail("the unit system " + out.number(units) + " is none of USCS, SI, GENERAL");
    out.line(std::string("Units ") + kUnits[units - 1]);
    out.from("options");
    out.line(std::string("UseLRFD ") + yesNo(o.useLRFD));
    out.line(std::string("ComputeKmatrix ") + yesNo(o.computeKmatrix));
    out.line(std::string("UseTipShear ") + yesNo(o.useTipShear));
    out.line(std::string("UseSoilMovement ") + yesNo(o.useSoilMovement));
    out.line(std::string("UsePYModifiers ") + yesNo(o.usePYModifiers));
    // Only the section-table and nonlinear bending-stiffness analyses have a representation in
    // this format.
    if (o.analysisType != AnalysisType::SectionCapacityOnly && o.analysisType != AnalysisType::NonlinearEI)
        return out.fail("analysis type " + out.number(static_cast<int>(o.analysisType)) +
                        ": the current format computes the section tables only, or the pile response with the "
                        "bending stiffness of the sections");
    out.line(std::string("ComputeEIOnly ") + yesNo(o.analysisType == AnalysisType::SectionCapacityOnly));
    // A zero number of cycles is written as "0".
    std::string cycles = o.numberOfCycles == 0.0 ? std::string("0") : out.number(o.numberOfCycles);
    if (cycles.size() > kCyclesWidth)
        return out.fail("the number of cycles " + cycles +
                        " needs more than the 6 columns the loading record gives it");
    // Right-justifies the count in its six columns. Example: 100 is written after three spaces.
    out.line(std::string("Loading ") + (o.cyclic ? "CYCLIC" : "STATIC") +
             std::string(kCyclesWidth - cycles.size(), ' ') + cycles);
    out.line("MaxIterations " + out.number(o.maxIterations));
    out.line("MaxDeflection " + out.number(o.maxDeflection));
    out.line("Tolerance " + out.number(o.convergenceTolerance));
    out.line("Increments " + out.number(o.pileIncrements));
    out.line(std::string("PrintSummaryOnly ") + yesNo(o.printSummaryOnly));
    out.line("PrintIncrement " + out.number(o.printIncrement));
    out.line(std::string("PrintPYCurves ") + yesNo(o.printPYCurves));
    out.line(std::string("ComputeInteraction ") + yesNo(o.computeInteraction));
    // The interaction code is written only when the diagram is requested.
    if (!o.computeInteraction) return;
    static constexpr const char* kCodes[] = {"AASHTO", "ACI318", "Eurocode2"};
    if (o.interactionCode < 1 || o.interactionCode > 3)
        return out.fail("the interaction diagram code " + out.number(o.interactionCode) + " is none of 1 to 3");
    out.line(std::string("InteractionCode ") + kCodes[o.interactionCode - 1]);
}

void writeSoilPoint(RecordLines& out, const AnalysisModel& m, int b, int point, bool top) {
    const SoilLayer& layer = m.layers[b];
    const UnitWeightPoint& w = m.unitWeightPoints[point];
    const StrengthPoint& p = m.strengthPoints[point];
    // A layer's top point takes its top k, and its bottom point its bottom k.
    const std::string k = out.number(top ? layer.kTop : layer.kBottom);
    const std::string gamma = out.number(w.unitWeight);
    // Each soil model writes its own list of values; a frozen soil writes none. writeSoilLayers
    // has already checked that the model is one of codes 1 to 16.
    switch (layer.model) {
        case SoilModel::SoftClay:
        case SoilModel::StiffClayWithoutFreeWater:
            return out.values({gamma, out.number(p.cohesion), out.number(p.e50)});
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK:
            return out.values({gamma, out.number(p.cohesion), out.number(p.e50), k});
        case SoilModel::Sand:
        case SoilModel::ApiSand:
            return out.values({gamma, out.number(p.frictionAngle), k});
        case SoilModel::LiquefiedSand:
            return out.values({gamma});
        case SoilModel::WeakRock:
            return out.values({gamma, out.number(p.cohesion), k, out.number(p.rqd), out.number(p.e50)});
        case SoilModel::VuggyLimestone:
            return out.values({gamma, out.number(p.cohesion)});
        case SoilModel::Piedmont:
            return out.values({gamma, out.number(p.fieldTest), out.number(p.blowCountN60),
                               out.number(p.coneTipResistance), out.number(p.dilatometerModulus),
                               out.number(p.pressuremeterModulus)});
        case SoilModel::CementedSilt:
            return out.values({gamma, out.number(p.cohesion), out.number(p.frictionAngle), k, out.number(p.e50)});
        case SoilModel::Loess:
            return out.values({gamma, out.number(p.coneTipResistance)});
        case SoilModel::ElasticSubgrade:
            return out.values({gamma, out.number(p.subgradeModulus)});
        case SoilModel::MassiveRock:
            return out.values({gamma, out.number(p.cohesion), k});
        case SoilModel::UserPy: {
            const UserPyCurve& c = m.userPyCurves[point];
            // A user p-y curve writes its point count, then one y, p pair per point.
            out.values({gamma, out.number(c.pointCount)});
            for (int i = 1; i <= c.pointCount; ++i) out.values({out.number(c.points[i].y), out.number(c.points[i].p)});
            return;
        }
        case SoilModel::FrozenSoil:
            return;
    }
}

void writeSoilLayers(RecordLines& out, const AnalysisModel& m) {
    out.from("soil.layers");
    out.line("SOIL LAYERS");
    out.line(out.number(m.layerCount));
    for (int b = 1; b <= m.layerCount; ++b) {
        out.from(Item("soil.layers", b));
        const SoilLayer& layer = m.layers[b];
        const int code = static_cast<int>(layer.model);
        // The check on the model code happens before any value of the layer is written.
        if (code < 1 || code > 16)
            return out.fail("soil layer " + out.number(b) + " has no soil model (code " + out.number(code) + ")");
        // The top as read: the reader joins a top within rounding of the
        // bottom above to it, and keeps the read depth in the layer's points.
        const double read = m.unitWeightPoints[2 * b - 1].profileDepth;
        // The tolerance is relative for depths beyond 1. Example: a read top of 10.0000000001
        // against a joined top of 10 counts as joined, so the read depth is written back. The
        // first layer always writes its own top.
        const bool joined = b > 1 && std::fabs(read - layer.topDepth) <= kSameDepth * std::max(1.0, std::fabs(read));
        out.values({out.number(code), out.number(joined ? read : layer.topDepth), out.number(layer.bottomDepth)});
        writeSoilPoint(out, m, b, 2 * b - 1, true);
        writeSoilPoint(out, m, b, 2 * b, false);
    }
}

// LOADING, or AXIAL THRUST LOADS where those replaced what LOADING gave.
void writeLoading(RecordLines& out, const AnalysisModel& m) {
    int typed = 0;
    while (typed < m.loadCount && m.loads[typed + 1].type != PileHeadType{}) ++typed;
    const int loadingCount = m.loadCountBeforeThrusts > 0 ? m.loadCountBeforeThrusts : typed;
    // A separate thrust block is needed when the thrusts were counted apart or when some case
    // lacks a head type.
    const bool thrustsApart = m.loadCountBeforeThrusts > 0 || typed < m.loadCount;
    // LOADING is also written when empty but needed for distributed loads, or when it carries the
    // thrusts itself.
    if (loadingCount > 0 || m.distributedLoadCount != 0 || !thrustsApart) {
        out.from("loads");
        out.line("LOADING");
        out.line(out.number(loadingCount));
        for (int c = 1; c <= loadingCount; ++c) {
            const PileHeadLoad& load = m.loads[c];
            out.from(Item("loads", c));
            const int type = static_cast<int>(load.type);
            if (type < 1 || type > 5) return out.fail("load case " + out.number(c) + " has no pile-head condition");
            // The last field is "0" when length-versus-deflection is computed and "1" when it is
            // not.
            out.values({out.number(c), out.number(type), out.number(load.condition1), out.number(load.condition2),
                        out.number(load.axialThrust), load.computeLengthVsDeflection ? "0" : "1"});
        }
        out.from("distributed_loads");
        out.line(out.number(m.distributedLoadCount));
        for (int k = 1; k <= m.distributedLoadCount; ++k)
            out.values(
                {out.number(k), out.number(m.distributedLoads[k].depth), out.number(m.distributedLoads[k].value)});
    }
    if (!thrustsApart) return;
    out.from("axial_thrusts");
    out.line("AXIAL THRUST LOADS");
    out.line(out.number(m.loadCount));
    // The thrust block lists the thrust of every load case, not only those in LOADING.
    for (int c = 1; c <= m.loadCount; ++c) out.values({out.number(c), out.number(m.loads[c].axialThrust)});
}

void writeLrfd(RecordLines& out, const AnalysisModel& m) {
    if (m.lrfdLoadCount > 0) {
        out.from("lrfd.loads");
        out.line("LRFD LOADS");
        out.line(out.number(m.lrfdLoadCount));
        for (int i = 1; i <= m.lrfdLoadCount; ++i) {
            const LrfdLoad& load = m.lrfdLoads[i];
            out.from(Item("lrfd.loads", i));
            out.values({out.number(i), out.number(load.type), out.number(load.shear), out.number(load.moment),
                        out.number(load.axial), out.number(load.distributedPointCount)});
            for (int k = 1; k <= load.distributedPointCount; ++k)
                out.values(
                    {out.number(k), out.number(load.distributed[k].depth), out.number(load.distributed[k].value)});
        }
    }
    if (m.lrfdCombinationCount > 0) {
        out.from("lrfd.combinations");
        out.line("LRFD FACTORS AND CASES");
        out.line(out.number(m.lrfdCombinationCount));
        for (int c = 1; c <= m.lrfdCombinationCount; ++c) {
            const LrfdCombination& combo = m.lrfdCombinations[c];
            out.from(Item("lrfd.combinations", c));
            std::string record = out.number(c);
            // One record holds the case number, a factor for each load type, then the flexure and
            // shear factors; the combination's name follows on its own line.
            for (int t = 1; t <= kLrfdLoadTypes; ++t) record += ' ' + out.number(combo.factor[t]);
            record += ' ' + out.number(combo.flexureFactor) + ' ' + out.number(combo.shearFactor);
            out.line(record);
            out.textRecord(combo.name, "a name of a load combination");
        }
    }
}

// The callback returns the two formatted values of entry k, and entries are numbered from 1.
void writeNumberedPairs(RecordLines& out, int count, auto pair) {
    out.line(out.number(count));
    for (int k = 1; k <= count; ++k) {
        const auto [a, b] = pair(k);
        out.values({out.number(k), a, b});
    }
}

void writeOptionalBlocks(RecordLines& out, const AnalysisModel& m) {
    if (m.tipShearPointCount > 0) {
        out.from("tip_shear");
        out.line("TIP SHEAR");
        writeNumberedPairs(out, m.tipShearPointCount, [&](int k) {
            return std::pair{out.number(m.tipShearCurve[k].displacement), out.number(m.tipShearCurve[k].shear)};
        });
    }
    // Either angle being nonzero writes both, each through DegreesNumber.
    if (m.groundSlope != 0.0 || m.pileBatter != 0.0) {
        out.from("batter_and_slope");
        out.line("PILE BATTER AND SLOPE");
        out.line(DegreesNumber(m.groundSlope, out, "the ground slope"));
        out.line(DegreesNumber(m.pileBatter, out, "the pile batter"));
    }
    // OPTIONS alone gives one modifier point of zeros with UsePYModifiers YES.
    const bool optionsAlone = m.options.usePYModifiers
                                  ? m.pyModifierCount == 1 && m.pyModifiers[1].depth == 0.0 &&
                                        m.pyModifiers[1].pMultiplier == 0.0 && m.pyModifiers[1].yMultiplier == 0.0
                                  : m.pyModifierCount == 0;
    if (!optionsAlone) {
        out.from("py_modifiers");
        out.line("GROUP EFFECT FACTORS");
        out.line(out.number(m.pyModifierCount));
        for (int k = 1; k <= m.pyModifierCount; ++k) {
            const PyModifier& p = m.pyModifiers[k];
            out.values({out.number(k), out.number(p.depth), out.number(p.pMultiplier), out.number(p.yMultiplier)});
        }
    }
    // Soil movements and printed p-y depths are written only when their option is on.
    if (m.options.useSoilMovement && m.soilMovementCount > 0) {
        out.from("soil_movements");
        out.line("SOIL MOVEMENTS");
        const double mm = m.options.unitSystem == UnitSystem::SI ? kMillimetres : 1.0;
        writeNumberedPairs(out, m.soilMovementCount, [&](int k) {
            return std::pair{out.number(m.soilMovements[k].depth),
                             ScaledNumber(m.soilMovements[k].value, mm, out, "a soil movement")};
        });
    }
    if (m.options.printPYCurves && m.pyOutputDepthCount > 0) {
        out.from("printed_py_depths");
        out.line("DEPTHS OF PRINTED P-Y CURVES");
        out.line(out.number(m.pyOutputDepthCount));
        for (int k = 1; k <= m.pyOutputDepthCount; ++k) out.values({out.number(k), out.number(m.pyOutputDepths[k])});
    }
}

// Every count within its table, so that a model made elsewhere (the
// readable format) is refused by name rather than by an index fault.
bool countsFit(RecordLines& out, const AnalysisModel& m) {
    // Reports the count with its allowed range; the chain below stops at the first count that does
    // not fit.
    const auto fits = [&out](int count, int most, const std::string& what) {
        if (count >= 0 && count <= most) return true;
        out.fail(std::to_string(count) + " " + what + " (it takes 0 to " + std::to_string(most) + ")");
        return false;
    };
    if (!fits(m.sectionCount, kMaxSections, "pile sections") ||
        !fits(m.layerCount, kMaxLayersCurrentFormat, "soil layers") ||
        !fits(m.loadCount, kMaxLoadCases, "load cases") ||
        !fits(m.loadCountBeforeThrusts, kMaxLoadCases, "load cases before the axial thrust loads") ||
        !fits(m.distributedLoadCount, kMaxDistributedLoadPoints, "distributed load points") ||
        !fits(m.lrfdLoadCount, kMaxLrfdLoads, "LRFD loads") ||
        !fits(m.lrfdCombinationCount, kMaxLrfdCombinations, "LRFD load combinations") ||
        !fits(m.pyModifierCount, kMaxPyModifiers, "p-y modifier points") ||
        !fits(m.tipShearPointCount, kMaxTipShearPoints, "tip shear points") ||
        !fits(m.soilMovementCount, kMaxSoilMovements, "soil movement points") ||
        !fits(m.pyOutputDepthCount, kMaxPyOutputDepths, "depths of printed p-y curves"))
        return false;
    for (int i = 1; i <= m.sectionCount; ++i) {
        const PileSection& s = m.sections[i];
        const std::string of = " of pile section " + std::to_string(i);
        if (!fits(s.barCount, kMaxBars, "bars or strands" + of) ||
            !fits(s.concrete.curvePointCount, kMaxConcreteCurvePoints, "concrete stress-strain points" + of) ||
            !fits(s.userEI.thrustCount, kMaxUserEIThrusts, "axial thrusts of the bending stiffness" + of))
            return false;
        for (int t = 1; t <= s.userEI.thrustCount; ++t)
            if (!fits(s.userEI.thrusts[t].pointCount, kMaxUserEIPoints, "bending stiffness points" + of)) return false;
    }
    // One user p-y curve per layer point, two per layer.
    for (int k = 1; k <= 2 * m.layerCount; ++k)
        if (!fits(m.userPyCurves[k].pointCount, kMaxUserPyPoints, "points of a user-input p-y curve")) return false;
    for (int i = 1; i <= m.lrfdLoadCount; ++i)
        if (!fits(m.lrfdLoads[i].distributedPointCount, kMaxLrfdDistributedPoints,
                  "points of an LRFD distributed load"))
            return false;
    return true;
}

CurrentFormatText writeModel(const AnalysisModel& m) {
    RecordLines out;
    // Counts are checked first, so that no block below indexes past a table.
    if (!countsFit(out, m)) return refused(out.error());
    out.line("DROVIP6");
    writeTitle(out, m);
    writeOptions(out, m);
    WriteSections(out, m);
    writeSoilLayers(out, m);
    writeLoading(out, m);
    writeLrfd(out, m);
    writeOptionalBlocks(out, m);
    out.from("");
    out.line("END");
    // Any block's failure refuses the whole text, even though lines after it were written.
    if (out.failed()) return refused(out.error());
    CurrentFormatText result;
    result.text = std::move(out.text());
    result.lineOrigin = std::move(out.origins());
    return result;
}

}  // namespace

CurrentFormatText WriteCurrentFormat(const AnalysisModel& model) {
    try {
        // A current-format model is written as it stands. An older one is converted first, and a
        // failed conversion returns the converter's error.
        if (!model.olderFormat) return writeModel(model);
        std::string error;
        const auto converted = CurrentFromOlderModel(model, error);
        if (!converted) return refused(error);
        return writeModel(*converted);
    } catch (const std::exception& e) {
        // Nothing here is expected to throw; a model that makes it still
        // ends in a refusal, never in the caller's crash.
        return refused(std::string("this model (") + e.what() + ")");
    }
}

}  // namespace drovi
