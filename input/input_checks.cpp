/*
 * Checks the model after all input is read and before any analysis. CheckInputForAnalysis runs the
 * options, sections, loads, soil and option-data checks in that order and stops at the first one
 * that fails; a capacity-only analysis skips everything after the sections. An error writes a
 * numbered block to the report and the log and terminates the run. A warning writes its block to
 * the report, records its code, and lets the checks go on.
 */
#include "input/input_checks.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"

namespace drovi {
namespace {

// Formats numbers for messages with %.6g: 0.0000123 prints as 1.23e-05 and 1234567 as 1.23457e+06.
std::string number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}

// A depth followed by the trimmed unit label for layer lengths.
std::string depth(const Run& run, double x) { return number(x) + " " + Trimmed(run.labels.layerLength); }

// The message block of an input error (report, then run-message file).
bool inputError(Run& run, int error, std::vector<std::string> lines) {
    // The header and blank lines framing every error are added here, so callers pass only the
    // Problem and Solution lines; the false result lets checks return it directly.
    lines.insert(lines.begin(), {"", "**** Input Data Error No. " + edit::I0(error) + " ****", ""});
    lines.push_back("");
    WriteMessage(run, MessageTo::ReportThenLog, lines);
    run.terminate(ErrorCode::Input(error));
    return false;
}

// A warning: its block in the report where it is found, its code in the
// registry for the summary at the end of the report and the status.
void warning(Run& run, int code, std::vector<std::string> lines) {
    // A warning does not terminate the run; both the report block and the registry entry are
    // written.
    lines.insert(lines.begin(), {"", "**** Warning ****", ""});
    lines.push_back("");
    WriteMessage(run, MessageTo::Report, lines);
    RecordWarning(run.warnings, code);
}

// Only a section-capacity-only analysis skips the load and soil checks.
bool pileResponse(const AnalysisModel& m) { return m.options.analysisType != AnalysisType::SectionCapacityOnly; }

// A unit system outside 1 to 3 is taken to mean the OPTIONS section was never read.
bool checkOptions(Run& run) {
    const int units = static_cast<int>(run.model->options.unitSystem);
    if (units >= 1 && units <= 3) return true;
    return inputError(run, kErrorNoOptions,
                      {"Problem:  The input data file has no OPTIONS section: the units, the type of analysis,",
                       "          the number of pile increments and the iteration controls are missing.",
                       "Solution: Add the OPTIONS section to the input data file."});
}

// A length, width or stiffness of section s that must be above zero.
bool positive(Run& run, int s, const char* field, double value) {
    // The value must be strictly above zero: 0 fails, and so does NaN, since every comparison with
    // it is false.
    if (value > 0.0) return true;
    return inputError(run, kErrorSectionValue,
                      {"Problem:  The " + std::string(field) + " of pile section " + edit::I0(s) + " is " +
                           number(value) + "; it must be greater than zero.",
                       run.model->olderFormat ? "Solution: Correct the data of this section in the input data file."
                                              : "Solution: Correct the data of this section in the SECTIONS section."});
}

// Checks the length, the widths of the section's profile points 2s-1 and 2s, and the stiffness
// data of elastic and user bending-stiffness sections; other types pass once the widths do.
bool checkSection(Run& run, int s) {
    const auto& m = *run.model;
    const PileSection& sec = m.sections[s];
    // The older formats give no section lengths with the capacities alone,
    // which need none.
    const bool lengthGiven = !m.olderFormat || m.options.analysisType != AnalysisType::SectionCapacityOnly;
    if (lengthGiven && !positive(run, s, "length", sec.length)) return false;
    if (!positive(run, s, "width at the top", m.dimensionProfile[2 * s - 1].width)) return false;
    if (!positive(run, s, "width at the bottom", m.dimensionProfile[2 * s].width)) return false;
    const auto& e = sec.elastic;
    switch (sec.sectionType) {
        case SectionType::Elastic:
        case SectionType::ElasticWithMomentCapacity: {
            // An H-pile gives one inertia for the whole section, so only its top inertia is
            // checked.
            const bool hPile = e.shape == ElasticShape::StrongHPile || e.shape == ElasticShape::WeakHPile;
            if (!positive(run, s, "elastic modulus", e.elasticModulus)) return false;
            if (!positive(run, s, hPile ? "moment of inertia" : "moment of inertia at the top", e.topInertia))
                return false;
            if (!hPile && !positive(run, s, "moment of inertia at the bottom", e.bottomInertia)) return false;
            // A plain elastic section needs no plastic moments and passes here.
            if (sec.sectionType == SectionType::Elastic) return true;
            if (!positive(run, s, "plastic moment capacity at the top", e.topPlasticMoment)) return false;
            return positive(run, s, "plastic moment capacity at the bottom", e.bottomPlasticMoment);
        }
        case SectionType::UserDefinedNonlinearEI:
            // Its tables stand for the run's axial thrusts in order: one per
            // thrust, or a load case would find no stiffness at all.
            if (PileResponseFromTables(m.options.analysisType) && sec.userEI.thrustCount < m.axialThrustCount)
                return inputError(
                    run, kErrorSectionValue,
                    {"Problem:  Pile section " + edit::I0(s) + " gives its bending stiffness at " +
                         edit::I0(sec.userEI.thrustCount) + " axial thrusts, but the load cases have " +
                         edit::I0(m.axialThrustCount) + " different",
                     "          axial thrusts; the section's tables stand for these thrusts in ascending order.",
                     "Solution: Give the bending stiffness of this section at every axial thrust of the load cases."});
            // Every stiffness in every table must be above zero; the field name carries the point
            // and thrust numbers, such as point 2 at axial thrust 3.
            for (int t = 1; t <= sec.userEI.thrustCount; ++t) {
                const UserEIThrust& thrust = sec.userEI.thrusts[t];
                for (int k = 1; k <= thrust.pointCount; ++k) {
                    const std::string field =
                        "bending stiffness of point " + edit::I0(k) + " at axial thrust " + edit::I0(t);
                    if (!positive(run, s, field.c_str(), thrust.points[k].bendingStiffness)) return false;
                }
            }
            return true;
        default:
            return true;
    }
}

// Analysis types 1 and 4 of the older formats describe the pile by its
// dimension points alone, whose EI is the pile's bending stiffness.
bool checkDimensionPoints(Run& run) {
    const auto& m = *run.model;
    // The loop stops at kMaxDimensionPoints even if the count is larger; when both the modulus and
    // the inertia fail, the modulus is reported.
    for (int k = 1; k <= std::min(m.dimensionPointCount, kMaxDimensionPoints); ++k) {
        const DimensionPoint& p = m.dimensionProfile[k];
        if (p.modulus > 0.0 && p.inertia > 0.0) continue;
        const bool modulus = !(p.modulus > 0.0);
        return inputError(run, kErrorSectionValue,
                          {"Problem:  The " + std::string(modulus ? "elastic modulus" : "moment of inertia") +
                               " of pile dimension point " + edit::I0(k) + " is " +
                               number(modulus ? p.modulus : p.inertia) + "; it must be greater than zero:",
                           "          the constant EI of the pile is taken from the pile dimension points.",
                           "Solution: Correct the data of this point in the input data file."});
    }
    return true;
}

// Older formats with the constant-EI analysis types check only the dimension points; every other
// run needs at least one section and checks each one in order.
bool checkSections(Run& run) {
    const auto& m = *run.model;
    const AnalysisType type = m.options.analysisType;
    if (m.olderFormat && (type == AnalysisType::ConstantEI || type == AnalysisType::CapacityAndConstantEI))
        return checkDimensionPoints(run);
    if (m.sectionCount < 1)
        return inputError(run, kErrorNoSections,
                          {"Problem:  The input data describes no pile section: the SECTIONS section is missing or",
                           "          gives 0 sections.",
                           "Solution: Describe the pile, section by section from the pile head, in the SECTIONS "
                           "section."});
    for (int s = 1; s <= m.sectionCount; ++s)
        if (!checkSection(run, s)) return false;
    return true;
}

// An LRFD run needs at least one load combination and skips the load-case checks. Otherwise at
// least one load case is needed, and a case whose type lies outside 1 to 5 is reported as having
// no pile-head loading.
bool checkLoads(Run& run) {
    const auto& m = *run.model;
    if (m.options.useLRFD) {
        if (m.lrfdCombinationCount >= 1) return true;
        return inputError(run, kErrorNoLoads,
                          {"Problem:  The input data asks for an LRFD analysis but gives no load combinations: the",
                           "          LRFD FACTORS AND CASES section is missing.",
                           "Solution: Give the load combinations in the LRFD FACTORS AND CASES section."});
    }
    // The older formats get their own message, one that names no section.
    if (m.loadCount < 1 && m.olderFormat)
        return inputError(run, kErrorNoLoads,
                          {"Problem:  The input data gives no pile-head load: the number of load cases is 0.",
                           "Solution: Give the pile-head loading of every load case in the input data file."});
    if (m.loadCount < 1)
        return inputError(run, kErrorNoLoads,
                          {"Problem:  The input data gives no pile-head load: the LOADING section is missing or gives",
                           "          0 load cases.",
                           "Solution: Give the pile-head loading of every load case in the LOADING section."});
    for (int c = 1; c <= m.loadCount; ++c) {
        const int type = static_cast<int>(m.loads[c].type);
        if (type >= 1 && type <= 5) continue;
        return inputError(
            run, kErrorNoLoads,
            {"Problem:  Load case " + edit::I0(c) + " has no pile-head loading: the AXIAL THRUST LOADS section gives " +
                 edit::I0(m.loadCount) + " axial thrusts,",
             "          and the LOADING section gives fewer load cases (the section read last sets their number).",
             "Solution: Give as many axial thrusts as load cases, or put the LOADING section after AXIAL THRUST "
             "LOADS."});
    }
    // A nonzero count from before the thrusts were read means the thrust section changed the
    // number of load cases; this is reported as a warning, not an error.
    if (m.loadCountBeforeThrusts > 0)
        warning(run, kWarningThrustsChangedLoads,
                {"The AXIAL THRUST LOADS section, read after the LOADING section, changed the number of",
                 "load cases from " + edit::I0(m.loadCountBeforeThrusts) + " to " + edit::I0(m.loadCount) +
                     " and replaced their axial thrusts by its own, in ascending order.",
                 "Only " + edit::I0(m.loadCount) + " load cases are analysed."});
    return true;
}

// Frozen soil and massive rock are exempt from the unit weight check.
bool usesUnitWeight(SoilModel model) { return model != SoilModel::FrozenSoil && model != SoilModel::MassiveRock; }

// These are the same models whose property records carry k under its own label; rock models that
// store a rock mass modulus in k are not included.
bool usesK(SoilModel model) {
    return model == SoilModel::StiffClayWithFreeWater || model == SoilModel::StiffClayWithoutFreeWaterK ||
           model == SoilModel::Sand || model == SoilModel::ApiSand || model == SoilModel::CementedSilt;
}

// These are the clay models whose E50 is checked; cemented silt and weak rock also store an e50,
// but it is not checked here.
bool usesE50(SoilModel model) {
    return model == SoilModel::SoftClay || model == SoilModel::StiffClayWithFreeWater ||
           model == SoilModel::StiffClayWithoutFreeWater || model == SoilModel::StiffClayWithoutFreeWaterK;
}

// Reese sand, API sand and cemented silt take the friction angle; their
// passive-wedge terms lose all meaning at 90 degrees and beyond.
bool usesFrictionAngle(SoilModel model) {
    return model == SoilModel::Sand || model == SoilModel::ApiSand || model == SoilModel::CementedSilt;
}

// Builds the error block for a soil value; why becomes the second Problem line, indented under the
// first.
bool soilValueError(Run& run, int b, const std::string& field, double value, const char* why) {
    return inputError(
        run, kErrorSoilValue,
        {"Problem:  The " + field + " of soil layer " + edit::I0(b) + " is " + number(value) + ";",
         std::string("          ") + why,
         run.model->olderFormat ? "Solution: Correct the data of this layer in the input data file."
                                : "Solution: Correct the data of this layer in the SOIL LAYERS section."});
}

// The values of layer b that no criterion can use.
bool checkLayerValues(Run& run, int b) {
    // Reads each end's values through UnitWeightAtLayerEnd and StrengthAtLayerEnd and checks only
    // those the layer's model uses; the first failing value ends the check.
    const auto& m = *run.model;
    const SoilLayer& layer = m.layers[b];
    const bool generalUnits = m.options.unitSystem == UnitSystem::GENERAL;
    static constexpr const char* kAt[] = {"top", "bottom"};
    for (int end = 0; end < 2; ++end) {
        const LayerEnd which = end == 0 ? LayerEnd::Top : LayerEnd::Bottom;
        const std::string at = std::string(" at the ") + kAt[end];
        const double gamma = UnitWeightAtLayerEnd(m, b, which);
        if (usesUnitWeight(layer.model) && gamma < 0.0)
            return soilValueError(run, b, "effective unit weight" + at, gamma,
                                  "an effective unit weight cannot be negative.");
        const StrengthPoint p = StrengthAtLayerEnd(m, b, which);
        if (usesFrictionAngle(layer.model) && p.frictionAngle >= 90.0)
            return soilValueError(run, b, "friction angle" + at, p.frictionAngle,
                                  "a friction angle must be below 90 degrees.");
        if (layer.model == SoilModel::ElasticSubgrade && p.subgradeModulus < 0.0)
            return soilValueError(run, b, "elastic subgrade modulus" + at, p.subgradeModulus,
                                  "a subgrade modulus cannot be negative.");
        // An E50 of 0 or less means the default in the other unit systems, so it is an error only
        // in general units; a negative value there adds a warning, while 0 passes silently.
        if (usesE50(layer.model) && p.e50 <= 0.0) {
            if (generalUnits)
                return soilValueError(run, b, "strain factor E50" + at, p.e50,
                                      "in general units there is no default for E50: give a value above zero.");
            // The echo gives the default's value; a negative E50 is warned of.
            if (p.e50 < 0.0)
                warning(run, kWarningDefaultE50,
                        {"The strain factor E50 at the " + std::string(kAt[end]) + " of soil layer " + edit::I0(b) +
                             " is " + number(p.e50) + ".",
                         "The default E50 for the shear strength of the clay is used at this depth."});
        }
    }
    // k is judged by its top value. A negative top k means defaults for the whole layer, whatever
    // the bottom holds; a positive top with a negative bottom is an error; a top of 0 leaves the
    // bottom unchecked.
    if (usesK(layer.model)) {
        if (layer.kTop < 0.0)
            warning(run, kWarningDefaultK,
                    {"The p-y subgrade modulus k at the top of soil layer " + edit::I0(b) + " is " +
                         number(layer.kTop) + ".",
                     "The internal default values of k are used for the whole layer."});
        else if (layer.kTop > 0.0 && layer.kBottom < 0.0)
            return soilValueError(run, b, "p-y subgrade modulus k at the bottom", layer.kBottom,
                                  "a subgrade modulus cannot be negative.");
    }
    return true;
}

// Needs at least one layer, and the profile must start above the pile tip and reach it. With a
// pile length of 20, layers from 0 to 18 fail and layers from 0 to 20 pass.
bool checkSoil(Run& run) {
    const auto& m = *run.model;
    const int n = m.layerCount;
    if (n < 1)
        return inputError(run, kErrorNoLayers,
                          {"Problem:  The input data describes no soil layer: the SOIL LAYERS section is missing or",
                           "          gives 0 layers, so nothing supports the pile.",
                           "Solution: Describe the soil profile, layer by layer from the ground surface, in the "
                           "SOIL LAYERS section."});
    // The profile's extent is taken from the first layer's top and the last layer's bottom, so the
    // layers are taken to be ordered from the top.
    const double top = m.layers[1].topDepth;
    const double bottom = m.layers[n].bottomDepth;
    if (top >= m.pileLength)
        return inputError(run, kErrorProfileShort,
                          {"Problem:  The soil profile starts at a depth of " + depth(run, top) +
                               ", at or below the pile tip at " + depth(run, m.pileLength) + ":",
                           "          no soil supports the pile.",
                           "Solution: Correct the depths of the soil layers or the lengths of the pile sections."});
    if (bottom < m.pileLength)
        return inputError(run, kErrorProfileShort,
                          {"Problem:  The soil profile ends at a depth of " + depth(run, bottom) +
                               ", above the pile tip at " + depth(run, m.pileLength) + ":",
                           "          the pile below the lowest layer would have no soil around it.",
                           "Solution: Extend the lowest soil layer to the pile tip or below it, or shorten the "
                           "pile."});
    // Frozen layers are listed as "2, 4" for layers 2 and 4. A run with only frozen layers is an
    // error, while a mix is a warning.
    std::string frozen;
    for (int b = 1; b <= n; ++b)
        if (m.layers[b].model == SoilModel::FrozenSoil) frozen += (frozen.empty() ? "" : ", ") + edit::I0(b);
    if (!frozen.empty()) {
        bool criterion = false;
        for (int b = 1; b <= n; ++b) criterion = criterion || m.layers[b].model != SoilModel::FrozenSoil;
        if (!criterion)
            return inputError(run, kErrorNoPyCriterion,
                              {"Problem:  Every soil layer is frozen soil, for which this version has no p-y curves:",
                               "          the pile would rest on the starting springs of the iteration alone.",
                               "Solution: Describe the soil with one of the p-y criteria."});
        warning(run, kWarningFrozenSoil,
                {"Soil layers " + frozen + " are frozen soil, for which this version has no p-y curves.",
                 "The nodes in these layers keep the starting soil modulus of 50000 of the iteration."});
    }
    // Layer values are checked after the extent, layer by layer from the top.
    for (int b = 1; b <= n; ++b)
        if (!checkLayerValues(run, b)) return false;
    return true;
}

// Every data-driven option needs at least two points of its data; the message reports how many
// were given.
bool optionWithoutData(Run& run, const char* option, const char* data, int count) {
    return inputError(
        run, kErrorOptionWithoutData,
        {"Problem:  The option " + std::string(option) + " is set, but the input data gives " + edit::I0(count) +
             " points of " + data + ";",
         "          at least 2 are needed.", "Solution: Give the data in its section, or set the option to NO."});
}

bool checkOptionData(Run& run) {
    const auto& m = *run.model;
    const auto& o = m.options;
    if (o.useTipShear && m.tipShearPointCount < 2)
        return optionWithoutData(run, "UseTipShear YES", "the tip shear curve (TIP SHEAR)", m.tipShearPointCount);
    if (o.useSoilMovement && m.soilMovementCount < 2)
        return optionWithoutData(run, "UseSoilMovement YES", "soil movement (SOIL MOVEMENTS)", m.soilMovementCount);
    if (o.usePYModifiers && m.pyModifierCount < 2)
        return optionWithoutData(run, "UsePYModifiers YES", "p-y modifiers (GROUP EFFECT FACTORS)", m.pyModifierCount);
    // The multipliers are checked whenever two or more points were read, even with UsePYModifiers
    // off, and the loop is capped at kMaxPyModifiers. A p-multiplier of 0 passes, but a
    // y-multiplier of 0 fails.
    if (m.pyModifierCount >= 2) {
        for (int k = 1; k <= std::min(m.pyModifierCount, kMaxPyModifiers); ++k) {
            const PyModifier& p = m.pyModifiers[k];
            if (p.pMultiplier >= 0.0 && p.yMultiplier > 0.0) continue;
            const bool badP = p.pMultiplier < 0.0;
            return inputError(
                run, kErrorPyModifier,
                {"Problem:  The " + std::string(badP ? "p-multiplier" : "y-multiplier") + " of point " + edit::I0(k) +
                     " of the p-y modifiers is " + number(badP ? p.pMultiplier : p.yMultiplier) + ";",
                 badP ? "          a p-multiplier cannot be negative."
                      : "          a y-multiplier must be greater than zero.",
                 "Solution: Correct the p-y modifiers in their section."});
        }
    }
    // Asking for printed p-y curves without giving any depth is only a warning.
    if (o.printPYCurves && m.pyOutputDepthCount < 1)
        warning(run, kWarningNoPrintedPyDepths,
                {"p-y curves are asked for at depths given by the user (PrintPYCurves YES), but no depth",
                 "is given (DEPTHS OF PRINTED P-Y CURVES): no such curves are printed."});
    return true;
}

}  // namespace

// The checks run in order and stop at the first failure; loads and soil are skipped for a
// section-capacity-only analysis, and the option data are checked last.
void CheckInputForAnalysis(Run& run) {
    if (!checkOptions(run) || !checkSections(run)) return;
    if (!pileResponse(*run.model)) return;
    if (!checkLoads(run) || !checkSoil(run)) return;
    checkOptionData(run);
}

}  // namespace drovi
