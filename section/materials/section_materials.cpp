/*
 * Turns a model section record into the material laws of the slice analysis; a separate check
 * first finds the first unusable strength, modulus or prestress value. Which materials exist
 * depends on the section type: concrete for every type but the steel pipe, bars for types up to
 * DrilledShaftWithCasingAndCore, strands for the prestressed range, and casing and core depending
 * on type and wall size. MakeSectionMaterials expects a section that has passed
 * SectionMaterialFault, because its concrete law takes the square root of the strength.
 */
#include "section/materials/section_materials.h"

#include "base/edit_format.h"

namespace drovi {
namespace {

bool hasConcrete(SectionType t) { return t != SectionType::SteelPipe; }
// Depends on the enum order: every type declared up to DrilledShaftWithCasingAndCore carries
// reinforcing bars.
bool hasRebar(SectionType t) { return t <= SectionType::DrilledShaftWithCasingAndCore; }
bool isPrestressed(SectionType t) {
    return t >= SectionType::CircularSolidPrestressed && t <= SectionType::OctagonalHollowPrestressed;
}

}  // namespace

std::string SectionMaterialFault(const PileSection& s, bool si) {
    const SectionType t = s.sectionType;
    const char* stress = si ? " kPa" : " psi";
    // Returns an empty string for a value above zero; otherwise returns the fault in words, with
    // the value to three decimals and the unit suffix.
    const auto positive = [&](double v, const char* what) -> std::string {
        if (v > 0.0) return "";
        return std::string("the ") + what + " " + edit::Decimal(v, 3) + stress + " is not above zero";
    };
    std::string fault;
    // Keeps only the first fault found, so later checks do not overwrite it and the order of the
    // checks decides which fault is reported.
    const auto check = [&](std::string f) {
        if (fault.empty()) fault = std::move(f);
    };
    if (hasConcrete(t)) check(positive(s.concrete.compressiveStrength, "concrete compressive strength"));
    if (hasRebar(t) && s.barCount > 0) {
        check(positive(s.rebar.yieldStress, "yield stress of the bars"));
        check(positive(s.rebar.elasticModulus, "elastic modulus of the bars"));
    }
    const bool micropile = t == SectionType::Micropile;
    if (micropile) {
        // The grout's strength is named as the grout's.
        if (!fault.empty() && s.concrete.compressiveStrength <= 0.0)
            fault = positive(s.concrete.compressiveStrength, "compressive strength of the grout");
        if (s.casingThickness > 0.0) {
            check(positive(s.steelYield, "yield stress of the casing"));
            check(positive(s.steelModulus, "elastic modulus of the casing"));
        }
        if (s.coreDiameter > 0.0) {
            check(positive(s.coreYield, "yield stress of the bar"));
            check(positive(s.coreModulus, "elastic modulus of the bar"));
        }
        // Micropiles return here, so the casing, core and strand checks below never apply to them.
        return fault;
    }
    // A steel pipe always has its wall checked; cased shafts have theirs checked only when a
    // casing thickness is given.
    const bool casing =
        t == SectionType::SteelPipe ||
        ((t == SectionType::DrilledShaftWithCasing || t == SectionType::DrilledShaftWithCasingAndCore) &&
         s.casingThickness > 0.0);
    if (casing) {
        check(positive(s.steelYield,
                       t == SectionType::SteelPipe ? "yield stress of the pipe" : "yield stress of the casing"));
        check(positive(s.steelModulus,
                       t == SectionType::SteelPipe ? "elastic modulus of the pipe" : "elastic modulus of the casing"));
    }
    if (t == SectionType::DrilledShaftWithCasingAndCore && s.coreThickness > 0.0) {
        check(positive(s.coreYield, "yield stress of the core"));
        check(positive(s.coreModulus, "elastic modulus of the core"));
    }
    if (isPrestressed(t)) {
        const auto& st = s.strands;
        // A result of ReinforcementType::None from StrandLawOfGrade marks a grade that is not in
        // the table.
        if (StrandLawOfGrade(st.grade) == ReinforcementType::None)
            check("the strand grade " + edit::I0(st.grade) + " is not one of the grades 0 to 5 of the strand table");
        if (!(st.ultimateStrength > 0.0 && st.strandModulus > 0.0))
            check("the strands have no strength or modulus from the strand table");
        // Written as a negated range, so a NaN value also fails the check.
        if (!(st.prestressLossFraction >= 0.0 && st.prestressLossFraction <= 1.0))
            check("the fraction of loss of prestress " + edit::Decimal(st.prestressLossFraction, 3) +
                  " is not between 0 and 1");
        if (!(st.initialPrestressForce >= 0.0))
            check("the initial prestressing force " + edit::Decimal(st.initialPrestressForce, 3) + " is negative");
    }
    return fault;
}

SectionMaterials MakeSectionMaterials(const PileSection& s, const SectionUnits& u) {
    const SectionType t = s.sectionType;
    SectionMaterials m;
    if (hasConcrete(t)) m.outerConcrete = ConcreteModel::Standard;
    // A void core holds no concrete.
    if (t == SectionType::DrilledShaftWithCasingAndCore && s.coreFilled) m.coreConcrete = ConcreteModel::Standard;
    // The grout in a hollow bar's bore, confined by the bar like a core's concrete.
    if (t == SectionType::Micropile && s.coreThickness > 0.0) m.coreConcrete = ConcreteModel::Standard;
    if (hasRebar(t)) {
        m.reinforcement = ReinforcementType::Rebar;
        m.fy = u.stress(s.rebar.yieldStress);
        m.Es = u.stress(s.rebar.elasticModulus);
        m.bars = {m.fy, m.Es};
    } else if (isPrestressed(t)) {
        const auto& st = s.strands;
        m.reinforcement = StrandLawOfGrade(st.grade);
        m.fy = u.strandStrength(st.ultimateStrength);
        m.Es = st.strandModulus;
        m.strands = {m.reinforcement, st.ultimateStrength / 1000.0, 0.0, u.stressPerKsi()};
    }
    // Casing and core laws are filled from the record for every section type, whether or not the
    // section has those parts.
    m.casing = {u.stress(s.steelYield), u.stress(s.steelModulus)};
    m.core = {u.stress(s.coreYield), u.stress(s.coreModulus)};
    // The concrete law's rupture modulus depends on whether the reinforcement prestresses the
    // section, so the reinforcement must already be set above.
    if (m.outerConcrete == ConcreteModel::Standard)
        m.concrete = MakeConcreteLaw(u.stress(s.concrete.compressiveStrength), u.stressPerKsi(),
                                     IsPrestressing(m.reinforcement));
    return m;
}

}  // namespace drovi
