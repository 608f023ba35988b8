/*
 * Runs one load case, or one trial pile of the studies, by successive substitution. Each run first
 * prepares the nodes and clears the deflections, then sets the head condition. Each iteration
 * solves the pile, checks the result for NaN, logs it, and tests convergence and excess
 * deflection. If neither ends the loop, it rebuilds the soil moduli through a p-y pass and the
 * bending stiffness from the moment-curvature tables. The way the iteration ends selects the
 * outcome, and buckling takes precedence over every end except an error. Runtime errors write to
 * the report and the log and end the run or set its status.
 */
#include "pile/load_case.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"
#include "pile/buckling.h"
#include "pile/discretization.h"
#include "pile/solver.h"
#include "section/direct_ei_tables.h"
#include "soil/passes/py_passes.h"

namespace drovi {
namespace {

// In USCS the moment-curvature tables use kips and kip units, while the iteration uses pounds.
constexpr double kPoundsPerKip = 1000.0;

// The same message goes to the report and the log with slightly different blank lines, then the
// run ends with runtime error 9.
void excessDeflection(Run& run) {
    const std::string len = run.labels.length;
    const double y1 = run.nodes.y[1];
    const double limit = run.model->options.maxDeflection;
    auto& r = run.report;
    r.blank(2);
    r.line("**** Runtime Error No. 9 ****");
    r.blank();
    r.line("An error in the analysis was detected by the program.  ");
    r.blank();
    r.line("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    r.blank();
    r.line("The computed deflection of the pile head is " + edit::ES(y1, 12, 4) + " " + len);
    r.blank();
    r.line("The specified excess deflection limit is    " + edit::ES(limit, 12, 4) + " " + len);
    r.blank();
    r.line("This error may be due to overloading the pile or bad input data.");
    r.blank(2);
    r.line("Solution:");
    r.blank();
    r.line("Please check input values for pile loading and soil properties for accuracy and/or ");
    r.line("increase the size of the pile if necessary.");
    auto& g = run.log;
    g.blank(2);
    g.line("**** Runtime Error No. 9 ****");
    g.blank();
    g.line("An error in the analysis was detected by the program.  ");
    g.blank();
    g.line("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    g.blank();
    g.line("The computed deflection of the pile head is " + edit::ES(y1, 12, 4) + " " + len);
    g.line("The specified excess deflection limit is    " + edit::ES(limit, 12, 4) + " " + len);
    g.blank();
    g.line("This error may be due to overloading the pile or bad input data.");
    g.blank();
    g.line("Solution:");
    g.line("Please check input values for pile loading and soil properties for accuracy and/or ");
    g.line("increase the size of the pile if necessary.");
    run.terminate(ErrorCode::Runtime(9));
}

// Runtime error 10 is written to the report only, with the last dYmax against the tolerance.
void noConvergence(Run& run) {
    const std::string len = run.labels.length;
    auto& r = run.report;
    r.blank(2);
    r.line("**** Runtime Error No. 10 ****");
    r.blank();
    r.line("The analysis failed to converge within the limit of " + edit::I0(run.model->options.maxIterations) +
           " iterations.");
    r.blank();
    r.line("Maximum change in deflection    = " + edit::ES(run.loadCase.dYmax, 10, 3) + " " + len);
    r.blank();
    r.line("Specified convergence tolerance = " + edit::ES(run.model->options.convergenceTolerance, 10, 3) + " " + len);
    r.blank();
    run.terminate(ErrorCode::Runtime(10));
}

void thinLayer(Run& run, int j) {
    const auto& m = *run.model;
    const auto& n = run.nodes;
    const double thickness = n.layerBottom[j] - n.layerTop[j];
    const std::string inc = run.labels.incrementLength;
    // The ratio estimates the increments needed to place a node in the layer; length 600 and
    // thickness 4 give 150.
    const double ratio = thickness > 0.0 ? n.length / thickness : 0.0;
    // The estimate is capped before conversion so that it fits an int.
    const int needed = ratio < 2e9 ? static_cast<int>(ratio) : 2000000000;
    WriteMessage(
        run, MessageTo::ReportThenLog,
        {"", "", "**** Runtime Error No. 29 ****", "",
         "PROBLEM:  The thickness of layer " + edit::I0(j) + " was too thin to contain a nodal point.",
         "          This layer lacks a nodal point and this prevents the correct computation of the "
         "layer's p-y curves. ",
         "          The thickness of layer " + edit::I0(j) + " is " + edit::F(thickness, 9, 3) + " " + inc +
             " and the pile increment length is " + edit::F(n.length / n.increments, 9, 3) + " " + inc,
         "          The current number of pile increments is " + edit::I0(m.options.pileIncrements) + ".",
         "          The estimated minimum number of increments needed to get at least one nodal point in "
         "the layer is " +
             edit::I0(needed) + ".",
         "", "SOLUTION: Increase the number of pile increments. Up to 500 pile increments are allowed in Drovi.",
         "          If this error occurs with the maximum number of pile increments, you will need to "
         "combine the thinnest",
         "          soil layer with an adjacent layer.", "", ""});
    // The status is set to 229, and the run is not terminated here.
    run.status.set(229);
}

// Assembled in a fixed buffer: the iteration allocates nothing, its log
// lines included.
class FixedLine {
public:
    FixedLine& put(std::string_view text) {
        // Text beyond the 160-character buffer is dropped.
        at_ += text.copy(at_, std::min<std::size_t>(text.size(), room()));
        return *this;
    }
    FixedLine& integer(int value) {
        at_ = std::to_chars(at_, at_ + room(), value).ptr;
        return *this;
    }
    FixedLine& sci(double value) {  // ES12.4
        // A number is written only whole: with fewer than 12 characters left, its field is
        // skipped.
        if (room() >= 12) at_ += edit::PutES(at_, value, 12, 4);
        return *this;
    }
    // Blanks up to column `columns` (as a left-justified field of that width).
    FixedLine& padTo(int columns) {
        while (at_ - text_ < columns && room() > 0) *at_++ = ' ';
        return *this;
    }
    std::string_view view() const { return {text_, static_cast<std::size_t>(at_ - text_)}; }

private:
    std::size_t room() const { return static_cast<std::size_t>(text_ + sizeof text_ - at_); }
    char text_[160];
    char* at_ = text_;
};

// Every iteration goes to the log. Only the last five allowed iterations also go to the report, so
// with a limit of 100 those are iterations 96 to 100.
void iterationLine(Run& run, int c, int it) {
    const auto& lc = run.loadCase;
    // "Iteration" from column 20, "Y(top)" from column 36.
    FixedLine line;
    // Padding to column 19 places "Iteration" in column 20, and padding to 35 places "Y(top)" in
    // column 36, whatever widths the numbers take.
    line.put("Analysis Case ").integer(c).put(",").padTo(19).put("Iteration ").integer(it).put(",").padTo(35);
    line.put("Y(top) = ").sci(run.nodes.y[1]).put(", dYmax = ").sci(lc.dYmax);
    run.log.line(line.view());
    if (it > run.model->options.maxIterations - 5) {
        FixedLine last;
        last.put("Iteration ").integer(it).put(",").padTo(15);
        last.put(" Y(top) = ").sci(run.nodes.y[1]).put(", dYmax = ").sci(lc.dYmax);
        run.report.line(last.view());
    }
}

// The thrust in the tables' force unit: kips in USCS.
double tableThrust(const Run& run) {
    const double P = run.loadCase.head.P;
    return run.model->options.unitSystem == UnitSystem::USCS ? P / kPoundsPerKip : P;
}

bool nonlinearStiffness(const Run& run) { return PileResponseFromTables(run.model->options.analysisType); }

// Stiffness of node k from the table of section s at thrust level t.
double tableStiffness(const Run& run, int s, int t, int k, double Mtable, double phi) {
    // Returns a secant stiffness M/phi. Below the first point, by moment or by curvature, the
    // first point's stiffness applies. Past the last curvature the last moment is held, so the
    // stiffness falls as 1/phi. Between points, M is linear in phi; for example, points (10,
    // 0.001) and (20, 0.003) at phi = 0.002 give M = 15 and R = 7500.
    const MomentCurvatureTable::Thrust& table = run.mcTable->at(s, t);
    const int n = table.pointCount;
    // An empty table leaves the node's current stiffness unchanged.
    if (n < 1) return run.nodes.R[k];
    const auto& pts = table.points;
    if (std::fabs(Mtable) <= pts[1].moment || phi <= pts[1].curvature) return pts[1].stiffness;
    if (phi >= pts[n].curvature) return pts[n].moment / phi;
    int i = 1;
    while (i < n - 1 && pts[i + 1].curvature < phi) ++i;
    const double M = pts[i].moment + (pts[i + 1].moment - pts[i].moment) * (phi - pts[i].curvature) /
                                         (pts[i + 1].curvature - pts[i].curvature);
    return M / phi;
}

}  // namespace

// Convergence also needs at least kMinSolutions solutions, so an early small change does not end
// the loop.
bool Converged(double dYmax, double tolerance, int it) { return dYmax <= tolerance && it >= kMinSolutions; }

bool ExcessDeflection(double dYmax, double tolerance, int it, double headDeflection, double limit) {
    // This is tested only while not converged, from iteration kFirstExcessDeflectionTest on, and
    // on the head deflection's magnitude.
    return dYmax > tolerance && it >= kFirstExcessDeflectionTest && std::fabs(headDeflection) >= limit;
}

// Returns the last level whose thrust does not exceed P', kept within 1..n, and a count of 0 is
// treated as 1. For levels 0, 100, 200: P' = 150 gives 2, P' = -5 gives 1, and P' = 250 gives 3.
int ThrustLevel(const AnalysisModel& m, double Pprime) {
    const int n = std::max(m.axialThrustCount, 1);
    if (Pprime <= m.axialThrustValues[1]) return 1;
    if (Pprime >= m.axialThrustValues[n]) return n;
    int t = 1;
    while (t < n && m.axialThrustValues[t + 1] <= Pprime) ++t;
    return t;
}

void UpdateSoilModuli(Run& run, int it) {
    RunPyAnalysisPass(run);
    // The thin-layer check runs only after the first pass, once equivalent depths have had their
    // chance to be set.
    if (run.failed() || it != 1) return;
    const auto& n = run.nodes;
    for (int j = 2; j <= run.model->layerCount; ++j) {
        if (n.layers.i_TopNodeInLayer[j] != 0) continue;
        // The check covers a layer from 2 on that has no top node, starts above the tip, has no
        // equivalent depth and is not blocked; such a layer's p-y curves were never computed.
        if (n.layerTop[j] < n.Z[n.count] && run.soil.equivalentTopDepth[j] == kNoEquivalentDepth &&
            !run.soil.noEquivalentDepth[j])
            return thinLayer(run, j);
    }
}

void UpdateBendingStiffness(Run& run, int t, double Pprime) {
    auto& nd = run.nodes;
    const auto& m = *run.model;
    const bool uscs = m.options.unitSystem == UnitSystem::USCS;
    const double scale = uscs ? kPoundsPerKip : 1.0;
    const int N = nd.count;
    const double h = nd.h;
    const int levels = m.axialThrustCount;
    // Elastic sections keep their stiffness. The other types need the node's moment from
    // NodeResponse and a curvature from the central second difference, which is set to 0 at the
    // tip.
    for (int k = 1; k <= N; ++k) {
        const int s = nd.sectionOfNode[k];
        const SectionType type = m.sections[s].sectionType;
        if (type == SectionType::Elastic) continue;
        NodeResponse(run, k);
        const double Mtable = nd.M[k] / scale;
        const double phiSigned = k < N ? (nd.y[k + 1] - 2.0 * nd.y[k] + nd.y[k - 1]) / (h * h) : 0.0;
        if (type == SectionType::ElasticWithMomentCapacity) {
            const double Mc = nd.plasticMoment[k] / scale;
            const double lowerBound = run.mcTable->at(s, t).points[1].moment;
            // The table's first moment acts as a floor. While the plastic moment exceeds it, the
            // node stays elastic; otherwise the stiffness becomes Mc/|phi| so the moment cannot
            // pass Mc, and a zero curvature keeps the last stiffness.
            const double Mu = std::max(std::fabs(Mtable), lowerBound);
            if (Mc > Mu) {
                nd.R[k] = nd.elasticStiffness[k];
            } else if (k < N && phiSigned != 0.0) {
                nd.R[k] = std::fabs(Mc / phiSigned) * scale;
            }
            continue;
        }
        const double phi = std::fabs(phiSigned);
        double R = tableStiffness(run, s, t, k, Mtable, phi);
        const auto& table = run.mcTable->at(s, t);
        // A node counts as at moment capacity once its curvature reaches the table's last point
        // while its moment is above the first.
        if (table.pointCount > 0 && std::fabs(Mtable) > table.points[1].moment &&
            phi >= table.points[table.pointCount].curvature) {
            nd.atMomentCapacity[k] = true;
            run.loadCase.reachedMomentCapacity = true;
        }
        R *= scale;
        // Above level t's thrust, the stiffness is linear in thrust toward level t+1. For P0 =
        // 100, P1 = 200, P' = 150, R = 8 and Rn = 6, the result is 6 - (6 - 8) * 0.5 = 7.
        if (t < levels && Pprime > m.axialThrustValues[t]) {
            const double Rn = tableStiffness(run, s, t + 1, k, Mtable, phi) * scale;
            const double P0 = m.axialThrustValues[t];
            const double P1 = m.axialThrustValues[t + 1];
            R = Rn - (Rn - R) * (P1 - Pprime) / (P1 - P0);
        }
        nd.R[k] = R;
    }
    nd.R[3] = nd.R[2];
}

namespace {

// How the iteration of a load case or a trial ended.
enum class IterationEnd { Converged, ExcessDeflection, NoConvergence, Error };

// Steps shared by a load case and a trial before the first solution: the
// nodes of a pile of length L, their sections and layers, their starting
// stiffness, load term and soil modulus. `lrfdCase` is the combination
// whose factored distributed loads act (0: none).
void prepareNodes(Run& run, int number, double length, int lrfdCase) {
    // The state of the previous case is dropped first. InitNodeState needs the X and h that
    // DiscretizePile sets, and the LRFD hook is called only when it is set and a combination is
    // given.
    auto& m = *run.model;
    auto& nd = run.nodes;
    run.loadCase = LoadCaseState{};
    run.loadCase.number = number;
    DiscretizePile(m, nd, length);
    InitNodeState(m, nd);
    MapNodesToSections(m, nd);
    SetElasticPlasticNodes(run);
    MapNodesToLayers(m, nd, run.report);
    // A failure in the LRFD preparation stops before the soil movement is mapped.
    if (lrfdCase > 0 && run.lrfd.prepareLoadCase) {
        run.lrfd.prepareLoadCase(run, lrfdCase);
        if (run.failed()) return;
    }
    if (m.soilMovementCount >= 2) MapSoilMovement(m, nd);
}

// Deflections cleared, moduli of vuggy limestone from their initial slope.
void clearDeflections(Run& run) {
    auto& nd = run.nodes;
    // Deflections restart from zero in every case and trial, so no case inherits another's shape.
    nd.y.fill(0.0);
    for (int k = 1; k <= nd.count; ++k) nd.atMomentCapacity[k] = false;
    SetStartingModuliOfVuggyLimestone(run);
}

// Bending stiffness at the head's thrust, where the load-case iteration
// takes it from the section tables.
void updateStiffness(Run& run) {
    if (!nonlinearStiffness(run)) return;
    // The input checks let no run reach here without sections; never
    // follow a table that was not built.
    if (!run.mcTable) throw TableIndexError("the bending-stiffness tables of the sections were not built");
    // The thrust in table units selects the level and also drives the interpolation between
    // levels.
    UpdateBendingStiffness(run, ThrustLevel(*run.model, tableThrust(run)), tableThrust(run));
}

void recordIteration(LoadCaseState& lc, double headDeflection) {
    // Keeps the last two iterations as iteration number, head deflection and dYmax, with index 0
    // the older one.
    lc.lastIterations[0] = lc.lastIterations[1];
    lc.lastIterations[1] = {lc.iteration, headDeflection, lc.dYmax};
}

// Successive substitution from the prepared state with the head condition
// of run.loadCase. Runtime error 29 (a layer without nodes) is a load
// case's check only: a trial's shorter pile may pass a thin layer between
// two nodes.
IterationEnd iterate(Run& run, int c, bool checkThinLayers) {
    auto& nd = run.nodes;
    auto& lc = run.loadCase;
    const auto& o = run.model->options;
    updateStiffness(run);
    // The stable sign is recorded once per iteration run, against the starting stiffness.
    PrepareStabilityCheck(run);
    for (int it = 1; it <= o.maxIterations; ++it) {
        lc.iteration = it;
        ClearResponseMaxima(lc.maxima, false);
        SolvePile(run);
        if (run.failed()) return IterationEnd::Error;
        // A NaN would pass both comparisons below as false and iterate to the limit, so it is
        // caught here and the status is set to 228.
        if (std::isnan(nd.y[1]) || std::isnan(lc.dYmax)) {
            run.report.line("**** COMPUTATION ERROR 28 ****");
            run.report.line("Either top deflection or DYMAX is not a number after iteration " + edit::I0(it));
            run.status.set(228);
            return IterationEnd::Error;
        }
        recordIteration(lc, nd.y[1]);
        iterationLine(run, c, it);
        // Convergence is tested before the moduli are rebuilt, so a converged result keeps the
        // moduli it was solved with.
        if (Converged(lc.dYmax, o.convergenceTolerance, it)) return IterationEnd::Converged;
        if (ExcessDeflection(lc.dYmax, o.convergenceTolerance, it, nd.y[1], o.maxDeflection))
            return IterationEnd::ExcessDeflection;
        if (checkThinLayers)
            UpdateSoilModuli(run, it);
        else
            RunPyAnalysisPass(run);
        if (run.failed()) return IterationEnd::Error;
        updateStiffness(run);
    }
    return IterationEnd::NoConvergence;
}

}  // namespace

// Under LRFD, case c is also the combination whose factored loads act.
void RunLoadCase(Run& run, int c) {
    auto& m = *run.model;
    auto& nd = run.nodes;
    const bool lrfd = m.options.useLRFD;
    prepareNodes(run, c, m.pileLength, lrfd ? c : 0);
    if (run.failed()) return;
    FixedLine start;
    start.put("Computing lateral response of pile for load number ").integer(c);
    run.log.line(start.view());
    clearDeflections(run);
    if (run.failed()) return;

    auto& lc = run.loadCase;
    if (lrfd) {
        // A combination loads the head with its factored shear, moment and
        // thrust, and the nodes with the factored distributed loads.
        nd.W.fill(0.0);
        nd.distributedLoad.fill(0.0);
        for (int k = 1; k <= nd.count; ++k) nd.W[k] = nd.distributedLoad[k] = run.lrfd.factoredNodeLoad[k];
        const LrfdFactoredLoad& f = run.lrfd.factored[c];
        // A combination always loads the head by shear and moment.
        lc.head = {PileHeadType::ShearAndMoment, f.horizontal, f.moment, f.axial};
    } else {
        const PileHeadLoad& load = m.loads[c];
        lc.head = {load.type, load.condition1, load.condition2, load.axialThrust};
    }

    switch (iterate(run, c, true)) {
        case IterationEnd::Error:
            return;
        case IterationEnd::Converged:
            // A converged solution past the buckling load is still no answer, so buckling is
            // reported first.
            if (Buckled(run)) return BucklingError(run);
            run.log.line("Convergence Criteria Met");
            // The response maxima are cleared once more, with true, before the converged case's
            // results are taken.
            ClearResponseMaxima(lc.maxima, true);
            return;
        case IterationEnd::ExcessDeflection:
            return Buckled(run) ? BucklingError(run) : excessDeflection(run);
        case IterationEnd::NoConvergence:
            return Buckled(run) ? BucklingError(run) : noConvergence(run);
    }
}

TrialOutcome RunTrial(Run& run, const Trial& trial) {
    auto& nd = run.nodes;
    // A trial never acts as an LRFD combination, and the thin-layer check is off for it.
    prepareNodes(run, trial.number, trial.length, 0);
    if (run.failed()) return TrialOutcome::Error;
    // Without the trial's distributed load, the node loads set by InitNodeState are removed.
    if (!trial.distributedLoad)
        for (int k = 1; k <= nd.count; ++k) nd.W[k] = nd.distributedLoad[k] = 0.0;
    clearDeflections(run);
    if (run.failed()) return TrialOutcome::Error;
    run.loadCase.head = trial.head;
    const IterationEnd end = iterate(run, trial.number, false);
    if (end == IterationEnd::Error) return TrialOutcome::Error;
    // Deflections beyond the buckling load are no answer.
    if (Buckled(run)) return TrialOutcome::Buckled;
    if (end == IterationEnd::ExcessDeflection) return TrialOutcome::ExcessDeflection;
    if (end == IterationEnd::NoConvergence) return TrialOutcome::NoConvergence;
    ClearResponseMaxima(run.loadCase.maxima, true);
    return TrialOutcome::Converged;
}

}  // namespace drovi
