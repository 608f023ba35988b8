#include "readable/older_model.h"

namespace drovi {

std::unique_ptr<AnalysisModel> CurrentFromOlderModel(const AnalysisModel&, std::string& error) {
    error = "a model of an older input format (not yet converted)";
    return nullptr;
}

}  // namespace drovi
