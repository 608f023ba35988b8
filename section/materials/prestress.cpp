/*
 * Computes the effective prestress of a prestressed section, the strains it locks in, and the PCI
 * axial and moment capacity estimates, all written into one Prestress record. The moment factor
 * and its report label are chosen by section type.
 */
#include "section/materials/prestress.h"

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

struct MomentRule {
    double k;
    const char* label;
};

// Any type other than the six prestressed ones gets a factor of 0 and an empty label, which makes
// the moment capacity 0.
MomentRule momentRule(SectionType sectionType) {
    switch (sectionType) {
        case SectionType::CircularSolidPrestressed:
            return {sp(0.32f), "Mn = 0.32 D As fpu "};
        case SectionType::CircularHollowPrestressed:
            return {sp(0.34f), "Mn = 0.34 D As fpu"};
        case SectionType::SquareSolidPrestressed:
            return {sp(0.37f), "Mn = 0.37 D As fpu"};
        case SectionType::OctagonalSolidPrestressed:
            return {sp(0.32f), "Mn = 0.32 D As fpu"};
        case SectionType::SquareHollowPrestressed:
            return {sp(0.38f), "Mn = 0.38 D As fpu"};
        case SectionType::OctagonalHollowPrestressed:
            return {sp(0.34f), "Mn = 0.34 D As fpu"};
        default:
            return {0.0, ""};
    }
}

}  // namespace

PrestressFault ComputePrestress(const PrestressInput& in, Prestress& p) {
    // Resets the record first, so a failed call leaves only Pi, loss, Ac and As set and every
    // derived value at 0.
    p = Prestress{};
    p.Pi = in.Pi;
    p.loss = in.loss;
    p.Ac = in.Ac;
    p.As = in.As;
    if (!(in.Ac > 0.0)) return PrestressFault::ConcreteArea;
    if (!(in.As > 0.0)) return PrestressFault::SteelArea;
    p.Pe = (1.0 - in.loss) * in.Pi;
    // Negative, since the strands are in tension. With Pe 500, Es 28000 and As 2, for example, the
    // prestrain is -500/56000 = -0.00893.
    p.epsSteel = p.Pe / (-in.Es * in.As);
    p.epsConcrete = p.Pe / (in.Ec * in.Ac);
    p.fpc = p.epsConcrete * in.Ec;
    p.steelStress = p.epsSteel * in.Es;
    // Both axial capacities use the gross area, concrete plus strand.
    const double gross = in.Ac + in.As;
    p.axialCapacity = (sp(0.85f) * in.fc - sp(0.60f) * p.fpc) * gross;
    p.serviceAxialCapacity = (sp(0.33f) * in.fc - sp(0.27f) * p.fpc) * gross;
    p.tensileCapacity = -in.As * in.fpu;
    const MomentRule rule = momentRule(in.sectionType);
    p.momentFactor = rule.k;
    p.momentLabel = rule.label;
    p.momentCapacity = rule.k * in.D * in.As * in.fpu;
    return PrestressFault::None;
}

}  // namespace drovi
