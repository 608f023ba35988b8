/*
 * Runs the embedment-length study of one load case and hands the points that have an answer to the
 * report. Each trial repeats the case's head loading on a shortened pile. A trial that converges
 * within the deflection limit becomes a point; one that does not converge ends the series, and an
 * iteration error ends the study with no report.
 */
#include "study/embedment/embedment_study.h"

#include <cmath>

#include "model/run.h"
#include "pile/load_case.h"
#include "pile/solver.h"
#include "study/embedment/embedment_report.h"

namespace drovi {

// The step is formed in float. With i = 3, 1 - 0.15f is rounded in single precision and then
// widened, so the factor differs slightly from 0.85.
double EmbedmentLengthFactor(int i) {
    const float step = 0.05f * static_cast<float>(i);
    return static_cast<double>(1.0f - step);
}

bool EmbedmentStudyRequested(const AnalysisModel& m, int c) {
    // A case number outside 1..loadCount returns false, as does LRFD.
    if (m.options.useLRFD || c < 1 || c > m.loadCount) return false;
    return m.loads[c].computeLengthVsDeflection || m.options.embedmentLengthOption != 0;
}

void RunEmbedmentStudy(Run& run, int c) {
    const auto& m = *run.model;
    const auto& o = m.options;
    const PileHeadLoad& load = m.loads[c];
    EmbedmentResults res;
    for (int i = 0; i < kEmbedmentTrials; ++i) {
        Trial trial;
        trial.number = c;
        trial.length = EmbedmentLengthFactor(i) * m.pileLength;
        trial.head = {load.type, load.condition1, load.condition2, load.axialThrust};
        const TrialOutcome outcome = RunTrial(run, trial);
        // Error returns with no report. Any other outcome that is not converged stops the trials,
        // but the points gathered so far are still reported.
        if (outcome == TrialOutcome::Error) return;
        if (outcome != TrialOutcome::Converged) break;
        const auto& nd = run.nodes;
        const auto& lc = run.loadCase;
        // A length whose head deflection passes the limit is no answer; the
        // shorter ones still run.
        if (std::fabs(nd.y[1]) > o.maxDeflection || !(lc.dYmax < o.convergenceTolerance)) continue;
        // Responses at nodes 1..count are formed before the point takes the load case maxima.
        for (int k = 1; k <= nd.count; ++k) NodeResponse(run, k);
        // The length stored is the depth of the last node, X[count], and the deflection is that of
        // the head node, y[1].
        res.points[++res.count] = {nd.X[nd.count], nd.y[1], lc.headShear, lc.maxima.moment, lc.maxima.shear};
    }
    WriteEmbedmentStudy(run, c, res);
}

}  // namespace drovi
