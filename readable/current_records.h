// The blocks of a current-format text, each written from the model as the
// reader of its heading stored it.
#pragma once

#include "model/analysis_model.h"
#include "readable/record_lines.h"

namespace drovi {

void WriteSections(RecordLines& out, const AnalysisModel& model);

}  // namespace drovi
