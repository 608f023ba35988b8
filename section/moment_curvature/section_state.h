// The working record of the one section whose bending stiffness is being
// computed from its slices: the slice model, the material laws, the
// prestress and the axial capacities, in the units of the section analysis
// (kips, inches, ksi or kN, metres, kPa). Built afresh for every section;
// the moment-curvature steps read it and change nothing in it.
#pragma once

#include "section/geometry/slices.h"
#include "section/materials/prestress.h"
#include "section/materials/section_materials.h"
#include "section/materials/section_units.h"

namespace drovi {

// The axial force range of a section and the scale of its axial forces.
struct AxialCapacities {
    double compression = 0.0;  // nominal axial compressive capacity
    double tension = 0.0;      // nominal axial tensile capacity, negative
    // Tensile thrust that cracks the concrete (negative); a thrust below it
    // leaves no concrete in tension. Only sections with bars or casings have one.
    bool hasCrackingLoad = false;
    double cracking = 0.0;
    // Every material at its strength at once: the scale against which the
    // force residual of a strain plane is judged.
    double squash = 0.0;
};

struct SectionState {
    int section = 0;
    SectionUnits units;
    SectionUnitLabels labels;
    SectionGeometry geometry;
    SliceModel slices;
    SectionMaterials materials;
    Prestress prestress;  // prestressed sections
    AxialCapacities capacities;
    // The prestress block is printed the first time only; a new section
    // starts with a new record.
    bool prestressReported = false;
};

}  // namespace drovi
