// The working record of the one section whose bending stiffness is being
// computed from its slices: the slice model, the material laws and the
// prestress, in the units of the section analysis. Built afresh for every
// section; the moment-curvature steps read it and nothing else.
#pragma once

#include "model/run.h"
#include "section/geometry/slices.h"
#include "section/materials/prestress.h"
#include "section/materials/section_materials.h"
#include "section/materials/section_units.h"

namespace drovi {

struct SectionState {
    int section = 0;
    SectionUnits units;
    SectionUnitLabels labels;
    SectionGeometry geometry;
    SliceModel slices;
    SectionMaterials materials;
    Prestress prestress;  // prestressed sections
    // The prestress block is printed the first time only; a new section
    // starts with a new record.
    bool prestressReported = false;
};

// Slices, material laws and, for prestressed sections, the prestress of
// section s (USCS or SI units). Sections whose data make no cross section
// end the run with input data error 76 (dimensions) or 77 (materials), more
// than 300 bars with input data error 34, prestressed sections without
// concrete or strand area with runtime error 14 or 15.
void Initialize_EI_Vars(Run& run, int s, SectionState& state);

}  // namespace drovi
