#include "readable/model_loader.h"

namespace drovi {

LoadedModel LoadModel(const std::string&) { return {}; }

LoadedModel LoadModelFromText(const std::string&) { return {}; }

}  // namespace drovi
