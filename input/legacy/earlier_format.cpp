// Files tagged "DROVIP5": one fixed sequence of records after the tag.
#include "input/legacy/older_reader.h"
#include "input/readers.h"

namespace drovi {

void ReadEarlierFormat(Run& run) {
    OlderReader r(run, OlderLayout::Earlier);
    if (!ReadTitleRecord(r) || !ReadRunRecord(r)) return;
    const AnalysisType type = r.m.options.analysisType;
    // Section capacities only: no pile, soil or load records.
    if (type == AnalysisType::SectionCapacityOnly) {
        ReadEarlierSections(r);
        return;
    }
    for (auto* read : {ReadPileRecord, ReadDimensionPoints, ReadSoilCounts, ReadLayers, ReadSoilLists, ReadPyModifiers,
                       ReadUserCurves, ReadDistributedLoads, ReadPileHeadLoads, ReadTipShear, ReadOutputOptions,
                       ReadSolutionControl, ReadSoilMovements})
        if (!read(r)) return;
    // Analysis types 1 and 4 end here: the pile's EI is that of its dimension points.
    if (type == AnalysisType::ConstantEI || type == AnalysisType::CapacityAndConstantEI) return;
    ReadEarlierSections(r);
}

}  // namespace drovi
