// The materials of a pile section with a slice model, gathered from the
// model's section record in the units of the section analysis.
#pragma once

#include <string>

#include "model/analysis_model.h"
#include "section/materials/concrete.h"
#include "section/materials/section_units.h"
#include "section/materials/steel.h"
#include "section/materials/strand_laws.h"

namespace drovi {

// Whether a section has outer concrete, or concrete inside its core.
enum class ConcreteModel { None, Standard };

struct SectionMaterials {
    ConcreteModel outerConcrete = ConcreteModel::None;
    ConcreteModel coreConcrete = ConcreteModel::None;
    ReinforcementType reinforcement = ReinforcementType::None;
    ConcreteLaw concrete;
    SteelLaw bars;    // Rebar sections
    SteelLaw casing;  // casing or pipe wall
    SteelLaw core;    // core wall
    StrandLaw strands;
    double fy = 0.0;  // bars: yield stress; strands: fpu
    double Es = 0.0;  // bars or strands: modulus
};

// What makes the section's material data unusable (a concrete strength,
// yield stress or modulus not above zero, a strand grade outside the table,
// a loss of prestress outside 0..1, a negative prestressing force), worded
// for the input error; empty when sound. Strengths as the input gives them.
std::string SectionMaterialFault(const PileSection& section, bool si);

// The materials of a sound section; the strand prestrain is left at 0.
// Strand strengths of the table are numbers of psi in every unit system and
// its USCS modulus is in ksi: both come to the stress unit here.
SectionMaterials MakeSectionMaterials(const PileSection& section, const SectionUnits& units);

}  // namespace drovi
