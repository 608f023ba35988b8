// Untagged files, the oldest format: one fixed sequence of records from the
// title on. It carries no section data the engine can read, so its analyses
// are those of analysis types 1 and 4, with the pile's EI from its
// dimension points (the reader of the run record refuses the others).
#include "input/legacy/older_reader.h"
#include "input/readers.h"

namespace drovi {
namespace {

// Strengths and p-y modifiers follow only a list of unit weights; without
// one the soil is given by user-input p-y curves alone.
bool readSoilData(OlderReader& r) {
    if (r.m.profilePointCount == 0) return true;
    return ReadSoilLists(r) && ReadPyModifiers(r);
}

}  // namespace

void ReadOldestFormat(Run& run) {
    OlderReader r(run, OlderLayout::Oldest);
    for (auto* read : {ReadTitleRecord, ReadRunRecord, ReadPileRecord, ReadDimensionPoints, ReadSoilCounts, ReadLayers,
                       readSoilData, ReadUserCurves, ReadDistributedLoads, ReadPileHeadLoads, ReadTipShear,
                       ReadOutputOptions, ReadSolutionControl, ReadSoilMovements})
        if (!read(r)) return;
}

}  // namespace drovi
