// Pile-head deflection against embedment length: the loading of one load
// case on piles of 100 %, 95 %, 90 % ... of the pile length, down to 5 %,
// until a trial gives no answer. Beyond the critical length more embedment
// no longer reduces the head deflection.
#pragma once

#include "base/fixed_table.h"
#include "model/analysis_model.h"

namespace drovi {

struct Run;

inline constexpr int kEmbedmentTrials = 20;

// Factor of the pile length in trial i = 0..19: 1 - 0.05 i, formed in
// single precision.
double EmbedmentLengthFactor(int i);

// Whether load case c asks for the study: its own request, or (older input
// formats) the request for the whole run. Never with LRFD.
bool EmbedmentStudyRequested(const AnalysisModel& model, int c);

// One trial length with an answer.
struct EmbedmentPoint {
    double length = 0.0;
    double headDeflection = 0.0;
    double headShear = 0.0;
    double maxMoment = 0.0;  // largest |M| of the trial
    double maxShear = 0.0;   // largest |V|
};

struct EmbedmentResults {
    int count = 0;
    Table<EmbedmentPoint, kEmbedmentTrials> points;
};

// The study of load case c after its results report: the trials, the report
// block and plot Lines 11 and 12. Leaves the nodes at the last trial (the
// next analysis restores the pile length). Returns with the run failed only
// after an error of the iteration.
void RunEmbedmentStudy(Run& run, int c);

}  // namespace drovi
