// The dimensions and strands of a prestressed pile, as its property block.
#pragma once

#include "model/analysis_model.h"
#include "section/moment_curvature/section_state.h"

namespace drovi {

class OutputChannel;

void WritePrestressedProperties(OutputChannel& report, const PileSection& section, const SectionState& state);

}  // namespace drovi
