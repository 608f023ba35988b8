// A model read from an older input format, turned into the model the
// current format's readers would store for the same analysis: the free
// lists by depth become the values at the top and bottom of each layer,
// the run-wide embedment-length request a request of every load case, and
// so on. Null, with `error` naming what, when the current format cannot
// carry what the model holds.
#pragma once

#include <memory>
#include <string>

#include "model/analysis_model.h"

namespace drovi {

std::unique_ptr<AnalysisModel> CurrentFromOlderModel(const AnalysisModel& older, std::string& error);

}  // namespace drovi
