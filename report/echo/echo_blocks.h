// The blocks of the input echo and the checks they carry, in the order the
// echo writes them (input_echo.cpp). Each check that fails writes its
// numbered message and ends the run; the caller tests the run after it.
#pragma once

namespace drovi {

struct Run;

// Title and options.
void EchoTitle(Run& run);
void EchoProgramOptions(Run& run);
void EchoComputationOptions(Run& run);
void EchoSolutionControl(Run& run);  // resets a tolerance of 0 or less
void EchoOutputOptions(Run& run);

// The pile.
void CheckDimensionPointCount(Run& run);  // error 17
void EchoPileGeometry(Run& run);          // totals, error 17, the dimension table
void EchoPileSections(Run& run);
void CheckPileWidths(Run& run);  // error 27

// The soil.
void EchoSlopeAndBatter(Run& run);
void EchoSoilLayering(Run& run);  // the liquefied-sand depth warning
// The defaults layer b takes for an E50 or a k of zero or less, and their values.
void EchoSoilDefaults(Run& run, int b);
void EchoUnitWeights(Run& run);  // the unit-weight warnings
void EchoSoilPropertiesSummary(Run& run);
void EchoUserPyCurves(Run& run);  // sets the count of user-input curves
void EchoPyModifiers(Run& run);
void EchoSoilMovements(Run& run, bool movementsInMillimetres);

// The loads.
void EchoLoadingType(Run& run);  // error 28
void EchoDistributedLoads(Run& run);
void EchoPileHeadLoads(Run& run);
void EchoLrfdSummary(Run& run);  // forms the factored loads and the thrust list
void EchoTipShear(Run& run);     // error 50

// What is left.
void EchoPrintedPyDepths(Run& run);  // errors 29 and 30
void CheckSoilProfile(Run& run);     // errors 18 to 21

}  // namespace drovi
