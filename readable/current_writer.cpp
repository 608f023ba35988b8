#include "readable/current_writer.h"

namespace drovi {

CurrentFormatText WriteCurrentFormat(const AnalysisModel&) {
    CurrentFormatText out;
    out.error = "not written yet";
    return out;
}

}  // namespace drovi
