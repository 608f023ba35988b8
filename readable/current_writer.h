// The model written as a current-format (DROVIP6) input that the engine
// reads back to the same analysis.
#pragma once

#include <string>
#include <vector>

#include "model/analysis_model.h"

namespace drovi {

struct CurrentFormatText {
    std::string text;
    // Per line (index 0 = line 1): the readable path it came from, at item
    // level at least ("pile.sections[1]", "soil.layers[0]", "loads[2]", ...).
    std::vector<std::string> lineOrigin;
    // Empty unless the model holds something the current format cannot
    // carry; then it names what, and `text` is empty.
    std::string error;

    bool ok() const { return error.empty(); }
};

CurrentFormatText WriteCurrentFormat(const AnalysisModel& model);

}  // namespace drovi
