/*
 * Writes the model in the current format and reads it back, returning the write error as the
 * message on failure.
 */
#include "readable/through_current.h"

#include "readable/current_writer.h"

namespace drovi {

LoadedModel ThroughCurrentFormat(const AnalysisModel& model) {
    const CurrentFormatText current = WriteCurrentFormat(model);
    if (!current.ok()) {
        LoadedModel refused;
        refused.message = current.error;
        return refused;
    }
    return LoadModelFromText(current.text);
}

}  // namespace drovi
