// The section driver: the bending-stiffness table of every pile section.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct Run;

// The bending-stiffness table of section s: from the moment-curvature
// analysis of its slices (concrete, cased, steel pipe, prestressed and
// micropile sections), or given (elastic, elastic-plastic, user-defined EI);
// its report, its plot records Lines 3 to 5.
void Analyze_Pile_Section(Run& run, int s);

// The section type's name as the report prints it.
const char* SectionTypeName(SectionType type, bool coreFilled = true);

}  // namespace drovi
