// The echo of the input: every input value written back to the report with
// its label and unit, block by block, before any unit conversion, with the
// cross-field checks the readers do not make. With LRFD it also forms the
// factored loads of every combination and the list of their axial thrusts.
#pragma once

namespace drovi {

struct Run;

// Soil movements in SI are held in millimetres until the unit conversion
// when `movementsInMillimetres` (the older formats), in metres otherwise.
void WriteInputEcho(Run& run, bool movementsInMillimetres = false);

// Forms the factored loads of every LRFD combination and the list of their
// axial thrusts without writing them: a run that computes section
// properties only needs the thrusts but echoes no loads.
void FormLrfdLoads(Run& run);

}  // namespace drovi
