// Buckling: an axial thrust beyond the buckling load of the pile in its soil.
// The linear systems of the iteration then lose the positive definiteness of
// a stable beam-column: a pivot of the elimination from the tip turns
// negative, or the head system's determinant changes sign. Their solution is
// an equilibrium the pile cannot keep (a deflection against the load, or
// next to none under a huge thrust), so it is never reported as an answer.
#pragma once

namespace drovi {

struct Run;

inline constexpr int kErrorBuckling = 31;

// Before the first solution of a load case under compression: the sign the
// head system of the stable pile has.
void PrepareStabilityCheck(Run& run);

// True when the system of the last solution has lost its stability.
bool Buckled(const Run& run);

// Runtime error 31, naming buckling; ends the run.
void BucklingError(Run& run);

}  // namespace drovi
