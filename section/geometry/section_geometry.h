// From a pile section of the model to the cross section its slices are
// built for: the geometric kind, the outline, the core and the bars.
#pragma once

#include <string>

#include "model/analysis_model.h"
#include "section/geometry/slices.h"

namespace drovi {

// Section types whose bending stiffness comes from the slice model:
// concrete piles and shafts, cased shafts, steel pipes, prestressed piles.
bool HasSliceModel(SectionType type);

// The geometric kind of a section type with a slice model.
SectionKind SectionKindOf(const PileSection& section);

// What makes the section's dimensions no cross section (a diameter or width
// not above zero, a wall at least half its diameter, a core wider than the
// inside of the casing, a void that does not fit in the pile, a negative
// chamfer, bar diameter or area, a micropile without a casing or a bar),
// worded for the input error; empty when the section is sound. `si`: stored lengths are metres, entered in mm.
std::string SectionDimensionFault(const PileSection& section, bool si);

// The cross section of a section whose dimensions are sound and whose bar
// count is within 0..kMaxBars. Lengths as stored (in or m).
void DescribeSectionGeometry(const PileSection& section, SectionGeometry& geometry);

}  // namespace drovi
