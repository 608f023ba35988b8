// Checks of the model an input reader filled, made once before the analysis
// starts (after the report head and the input echo, before the conversion
// to internal units, so values are in the input's units): everything the
// analysis needs must be there, and values it cannot use end the run with
// a numbered input error that names the field, instead of a pivot error, a
// run on made-up springs or "normal" results of no problem at all.
// Where the engine has a default for a value, a note or a warning says that
// the default was used.
#pragma once

namespace drovi {

struct Run;

// Input errors of these checks (their texts are in input_checks.cpp).
inline constexpr int kErrorNoOptions = 38;     // no OPTIONS section
inline constexpr int kErrorNoSections = 39;    // no pile section
inline constexpr int kErrorNoLayers = 40;      // no soil layer
inline constexpr int kErrorNoLoads = 41;       // no pile-head load, or a load case without one
inline constexpr int kErrorProfileShort = 42;  // the soil profile does not reach along the pile
// (43 and 44, a layer without thickness and a gap or an overlap between
// layers, are the soil layers reader's: it sees the depths as given.)
inline constexpr int kErrorNoPyCriterion = 45;      // only frozen-soil layers
inline constexpr int kErrorSoilValue = 46;          // a soil property no criterion can use
inline constexpr int kErrorPyModifier = 72;         // a negative p-multiplier, a y-multiplier not above 0
inline constexpr int kErrorSectionValue = 73;       // a section length, width or stiffness not above 0
inline constexpr int kErrorOptionWithoutData = 74;  // an option whose data is absent

// Warnings of these checks.
inline constexpr int kWarningDefaultE50 = -501;           // a negative e50 replaced by the default
inline constexpr int kWarningDefaultK = -502;             // a negative k at a layer's top: default k
inline constexpr int kWarningNoPrintedPyDepths = -503;    // p-y curves asked for at no depth
inline constexpr int kWarningThrustsChangedLoads = -504;  // AXIAL THRUST LOADS changed the load cases
inline constexpr int kWarningFrozenSoil = -505;           // frozen soil keeps the starting soil modulus

// Runs the checks; the run is failed after the first error.
void CheckInputForAnalysis(Run& run);

}  // namespace drovi
