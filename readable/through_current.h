// A model as the current format carries it. An older layout's model holds
// what only that layout knows (its analysis types, dimension points, free
// soil lists); written in the current format and read back by the engine's
// own reader it becomes the model the readable format has names for.
#pragma once

#include "readable/model_loader.h"

namespace drovi {

// The model read back from its current-format text; null (with the reason
// in `message`) when it cannot be written or read back.
LoadedModel ThroughCurrentFormat(const AnalysisModel& model);

}  // namespace drovi
