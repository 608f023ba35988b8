// One pile-head load case solved by successive substitution: solve the
// linear pile, re-evaluate every p-y curve and every bending stiffness at
// the new deflections and moments, and repeat until the largest change of
// deflection is within the tolerance.
#pragma once

#include "model/analysis_model.h"
#include "model/load_case_state.h"

namespace drovi {

struct Run;

// The whole sequence for load case c; leaves the converged state (y, Es,
// R, head values) for the results report. Ends the run on failure.
void RunLoadCase(Run& run, int c);

// A trial of the studies: a load case with its own pile length and head
// loads. It is prepared and iterated as a load case is, but writes no
// progress line and raises none of the runtime errors of a load case that
// does not converge, exceeds the deflection limit or buckles: the trial has
// failed, and the study decides what follows. Computation error 28 and the
// errors of the routines it calls still end the run.
struct Trial {
    int number = 0;       // the case number of the iteration lines
    double length = 0.0;  // pile length
    HeadCondition head;
    // The distributed lateral load of the input acts on the nodes; without
    // it the only loads are those at the head.
    bool distributedLoad = true;
};
// How a trial ended: with an answer, failed for one of three reasons, or
// with the run ended by an error.
enum class TrialOutcome { Converged, ExcessDeflection, NoConvergence, Buckled, Error };
// Leaves the converged state (y, Es, R, the head values of NodeResponse)
// as RunLoadCase does.
TrialOutcome RunTrial(Run& run, const Trial& trial);

// The p-y pass over all layers for iteration `it`.
void UpdateSoilModuli(Run& run, int it);

// The bending stiffness of every node at thrust level t (P' in the tables'
// force unit).
void UpdateBendingStiffness(Run& run, int t, double Pprime);

// Thrust level of P' in the run's thrust list.
int ThrustLevel(const AnalysisModel& model, double Pprime);

// The stopping rules of the iteration. At least six solutions are made, and
// the excess deflection is tested from the eleventh on.
inline constexpr int kMinSolutions = 6;
inline constexpr int kFirstExcessDeflectionTest = 11;
bool Converged(double dYmax, double tolerance, int it);
bool ExcessDeflection(double dYmax, double tolerance, int it, double headDeflection, double limit);

}  // namespace drovi
