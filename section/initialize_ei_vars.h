// The set-up of a section whose bending stiffness comes from its slices.
#pragma once

#include "section/moment_curvature/section_state.h"

namespace drovi {

struct Run;

// Slices, material laws, prestress and axial capacities of section s (USCS
// or SI units); prints the prestress block of a prestressed section the
// first time. Sections whose data make no cross section end the run with
// input data error 76 (dimensions) or 77 (materials), more than 300 bars
// with input data error 34, prestressed sections without concrete or strand
// area with runtime error 14 or 15.
void Initialize_EI_Vars(Run& run, int s, SectionState& state);

// The input checks of Initialize_EI_Vars alone: false (and the run ended
// with its input data error) when the section cannot be analysed.
bool SectionCanBeAnalysed(Run& run, int s);

}  // namespace drovi
