// The property block of a section with a slice model: its dimensions and
// materials, the axial capacities of the concrete and steel sections, and
// the table of their bars; the prestressed piles' dimensions and strands.
#pragma once

#include "model/analysis_model.h"
#include "section/moment_curvature/section_state.h"

namespace drovi {

class OutputChannel;

void WriteSectionProperties(OutputChannel& report, const PileSection& section, const SectionState& state);

}  // namespace drovi
