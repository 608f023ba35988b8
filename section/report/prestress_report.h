// The report block of a section's prestress computation, and the runtime
// errors that end a run whose prestressed section has no concrete or no
// strand area.
#pragma once

#include "model/run.h"
#include "section/materials/prestress.h"
#include "section/materials/section_units.h"

namespace drovi {

// "Computation of Loss of Prestress:" with the PCI capacity estimates.
void WritePrestressBlock(ReportWriter& report, const Prestress& p, const SectionUnitLabels& labels, bool si);

// Runtime error 14 (no concrete area) or 15 (no strand area).
void ReportPrestressFault(Run& run, PrestressFault fault, const Prestress& p);

}  // namespace drovi
