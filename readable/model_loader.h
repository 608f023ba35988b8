// Any input the engine reads, read into its model by the engine's own tag
// dispatch and readers, without analysing it. The model holds the values as
// the input gives them, in the input's units.
#pragma once

#include <memory>
#include <string>

#include "input/readers.h"
#include "model/analysis_model.h"

namespace drovi {

struct LoadedModel {
    std::unique_ptr<AnalysisModel> model;  // null when the engine's reader refused the file
    InputFormat format = InputFormat::Current;
    int status = 0;       // the engine's status after reading (100 + n on input error n)
    std::string message;  // the engine's numbered message when it refused the file
};

LoadedModel LoadModel(const std::string& path);
// The same, from memory (tests, fuzzing).
LoadedModel LoadModelFromText(const std::string& text);

}  // namespace drovi
