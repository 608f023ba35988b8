/*
 * Reports one converged load case and checks its finite-difference solution. WriteLoadCaseResults
 * runs a fixed sequence over run.nodes: the banner and head block, then one pass over the nodes
 * that calls NodeResponse, tracks the maxima, writes a plot record and optionally a table row,
 * then the equilibrium check and its verdict. After that, keepResult copies the head values into
 * run.results[c] before the output summary prints them. CheckStiffnessCase repeats the node pass
 * and the check but prints nothing except a possible warning. Which blocks appear depends on
 * summary-only mode, the unit system and the analysis type.
 */
#include "report/load_case_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/run.h"
#include "model/unit_labels.h"
#include "pile/solver.h"
#include "report/plot_records.h"

namespace drovi {
namespace {

// Prints SI labels for SI and USCS labels for anything else, though WriteLoadCaseResults calls
// this only for USCS or SI. condition1 and condition2 mean different quantities for each head
// type, as each case's labels show; P is the axial load in every case.
void pileHeadBlock(Run& run, const LoadCaseState& lc) {
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    auto& r = run.report;
    const auto& h = lc.head;
    auto fixed = [](double v, int d) { return edit::F(v, 15, d); };
    auto sci = [](double v) { return edit::ES(v, 15, 3); };
    switch ((h.type)) {
        case PileHeadType::ShearAndMoment:
            r.line("Pile-head conditions are Shear and Moment (Loading Type 1)");
            r.blank();
            r.line(LabelAt56("Horizontal shear force at pile head") + fixed(h.condition1, 3) + (si ? " kN" : " lbs"));
            r.line(LabelAt56("Applied moment at pile head        ") + fixed(h.condition2, 3) +
                   (si ? " kN-m" : " in-lbs"));
            r.line(LabelAt56("Axial thrust load on pile head     ") + fixed(h.P, 3) + (si ? " kN" : " lbs"));
            r.blank();
            break;
        case PileHeadType::ShearAndSlope:
            r.line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
            r.blank();
            r.line(LabelAt56("Shear force at pile head") + fixed(h.condition1, 3) + (si ? " kN" : " lbs"));
            r.line(LabelAt56("Rotation of pile head   ") + sci(h.condition2) + " radians");
            r.line(LabelAt56("Axial load at pile head ") + fixed(h.P, 3) + (si ? " kN" : " lbs"));
            r.blank();
            // Only an exact zero rotation is read as a fixed head. Any nonzero value, however
            // small, prints the rotated-head note.
            r.line(h.condition2 == 0.0 ? "(Zero slope for this load indicates fixed-head conditions)"
                                       : "(Non-zero slope for this load does indicates rotated pile-head condition)");
            r.blank();
            break;
        case PileHeadType::ShearAndRotationalStiffness:
            r.line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
            r.line(LabelAt56("Shear force at pile head") + fixed(h.condition1, 3) + (si ? " kN" : " lb"));
            r.line(LabelAt56("Rotational stiffness    ") + fixed(h.condition2, 3) + (si ? " kN-m/rad" : " in-lb/rad"));
            r.line(LabelAt56("Axial load at pile head ") + fixed(h.P, 3) + (si ? " kN" : " lbs"));
            r.blank();
            break;
        case PileHeadType::DeflectionAndMoment:
            r.line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
            r.line(LabelAt56("Displacement of pile head") + fixed(h.condition1, 6) + (si ? " meters" : " inches"));
            r.line(LabelAt56("Moment at pile head      ") + fixed(h.condition2, 3) + (si ? " kN-m" : " in-lbs"));
            r.line(LabelAt56("Axial load at pile head  ") + fixed(h.P, 3) + (si ? " kN" : " lbs"));
            r.blank();
            break;
        case PileHeadType::DeflectionAndSlope:
            r.line("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
            r.line(LabelAt56("Displacement of pile head") + fixed(h.condition1, 6) + (si ? " meters" : " inches"));
            r.line(LabelAt56("Rotation of pile head    ") + sci(h.condition2) + " radians");
            r.line(LabelAt56("Axial load on pile head  ") + fixed(h.P, 3) + (si ? " kN" : " lbs"));
            r.blank();
            break;
    }
}

void tableHead(Run& run) {
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    auto& r = run.report;
    r.line(
        "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  Soil Spr.   "
        "Distrib. ");
    r.line(
        "     X         y        Moment     Force         S       Stress   Stiffness      p         Es*h    Lat. "
        "Load ");
    r.line(si ? "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m        kN/m      "
                "kN/m    "
              : "   inches    inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in      lb/inch    "
                "lb/inch ");
    // Builds ten dashed columns: one 10 wide, then nine of a space plus 10 dashes, 109 characters
    // in all. This matches the 10-wide depth cell and the 11-wide cells in the rows nodalResults
    // writes.
    std::string rule(10, '-');
    for (int i = 1; i < 10; ++i) rule.append(1, ' ').append(10, '-');
    r.line(rule);
}

// The same explanation goes to both the log and the report. The log lines add the node numbers and
// use an ES field, while the report lines omit the nodes and use RealCell. The moment unit is the
// trimmed length label, a hyphen, then the trimmed force label.
void solutionWarning(Run& run, const EquilibriumImbalance& e) {
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    const std::string force = Trimmed(run.labels.force);
    const std::string moment = Trimmed(run.labels.length) + "-" + force;
    const char* explanation[] = {
        "Force and moment imbalances may be too large for a good solution.",
        "",
        "The cause of the imbalance may be due to extreme changes in magnitude",
        "of nonlinear bending stiffness within three nodal points of the top of the pile",
        "which may affect the finite difference computation of shear force.",
        "",
        "Please examine curves and printed output for deflection, moment, shear force,",
        "and number of iterations to determine if computed values are reasonable.",
        "If the shear force shows large changes, increase the number of nodal points",
        "(pile increments) and repeat the analysis.",
    };
    auto& g = run.log;
    g.blank(2);
    g.line(si ? "**** Warning - Possible Solution Error 550 ****" : "**** Warning - POSSIBLE SOLUTION ERROR 550 ****");
    g.blank();
    for (const char* l : explanation) g.line(l);
    g.blank();
    g.line("Maximum internal moment imbalance for pile solution         = " + edit::ES(e.moment, 12, 5) + " " + moment +
           " at node " + edit::I0(e.momentNode));
    g.line("Maximum internal lateral force imbalance for pile  solution = " + edit::ES(e.force, 12, 5) + " " + force +
           " at node " + edit::I0(e.forceNode));
    auto& r = run.report;
    r.blank(2);
    r.line(si ? "**** Warning - Possible Solution Error 5501 ****"
              : "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****");
    r.blank();
    for (const char* l : explanation) r.line(l);
    r.blank();
    r.line("Maximum internal moment imbalance for pile        = " + RealCell(e.moment, 14) + " " + moment);
    r.line("Maximum internal lateral force imbalance for pile = " + RealCell(e.force, 14) + " " + force);
}

}  // namespace

// headMoment stands in for M at node 1, and the tip moment and tip shear are taken as zero. The
// node-1 shear uses a central third difference of y scaled by R[1], which reads y[0] and y[-1], so
// the deflection array has to hold points above the head.
EquilibriumImbalance CheckEquilibrium(const Run& run, double headMoment) {
    const auto& n = run.nodes;
    const int N = n.count;
    const double h = n.h;
    const double P = run.loadCase.head.P;
    const auto& y = n.y;
    auto q = [&](int m) { return n.W[m] - n.Es[m] * y[m]; };
    auto moment = [&](int m) { return m == 1 ? headMoment : m == N ? 0.0 : n.M[m]; };
    auto shear = [&](int m) {
        if (m == 1) {
            const double S = (y[2] - y[0]) / (2.0 * h);
            return n.R[1] * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (2.0 * h * h * h) + P * S;
        }
        if (m == N) return 0.0;  // Vb(N) = -P S(N)
        return (n.M[m + 1] - n.M[m - 1]) / (2.0 * h) + P * (y[m + 1] - y[m - 1]) / (2.0 * h);
    };
    EquilibriumImbalance e;
    // k runs from 3 to N + 1 so that i = k - 2 and j = k - 1 cover the increments from 1-2 through
    // (N-1)-N. With N = 4, k takes 3, 4 and 5, and Vt is subtracted only at k = 5, the increment
    // that ends at the tip.
    for (int k = 3; k <= N + 1; ++k) {
        const int i = k - 2, j = k - 1;
        double F = shear(i) - shear(j) + h * (q(i) + q(j)) / 2.0;
        if (k == N + 1) F -= run.loadCase.Vt;
        const double Mi = moment(i) - moment(j) + h * shear(i) + h * h * q(i) / 2.0 + P * (y[i] - y[j]);
        // Only a strictly larger magnitude replaces the kept value, so ties keep the earlier
        // increment. If every imbalance is exactly zero, the node stays 0.
        if (std::fabs(F) > std::fabs(e.force)) e.force = F, e.forceNode = k;
        if (std::fabs(Mi) > std::fabs(e.moment)) e.moment = Mi, e.momentNode = k;
    }
    return e;
}

// For k = N this reads y[k + 1], one past the last node. A node of exactly zero breaks a crossing:
// y = 0.2, -0.1, 0.3 counts 2, but 0.2, 0.0, -0.1 counts 0.
int CountZeroDeflectionPoints(const PileNodes& n) {
    int count = 0;
    for (int k = 1; k <= n.count; ++k)
        if ((n.y[k] > 0.0 && n.y[k + 1] < 0.0) || (n.y[k] < 0.0 && n.y[k + 1] > 0.0)) ++count;
    return count;
}

namespace {

// With LRFD on, c indexes lrfdCombinations directly to find the combination name, so case numbers
// count from 1 into that list.
void caseBanner(Run& run, int c) {
    auto& r = run.report;
    const std::string dashes(80, '-');
    r.blank(2);
    r.line(dashes);
    r.line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    const auto& m = *run.model;
    if (!m.options.useLRFD) {
        r.line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " + edit::I0(c));
        r.line(dashes);
        r.blank();
        return;
    }
    r.line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + edit::I0(c));
    r.line(dashes);
    r.blank();
    r.line("Load Case No. " + edit::I0(c) + ":  " + m.lrfdCombinations[c].name);
    r.blank(2);
}

// Moment, shear, slope and reaction of every node, with `plot` its plot
// record and, with `table`, the printed row of every printIncrement-th node;
// the largest moment and shear with their depths go into `res`.
void nodalResults(Run& run, bool plot, bool table, LoadCaseResult& res) {
    auto& n = run.nodes;
    auto& r = run.report;
    const int N = n.count;
    // A print increment of 0 or less is raised to 1, so every node prints. With a step of 3 the
    // rows are nodes 1, 4, 7 and so on, and node N prints only when N - 1 is a multiple of the
    // step.
    const int step = std::max(run.model->options.printIncrement, 1);
    for (int k = 1; k <= N; ++k) {
        // NodeResponse runs for node k before any of that node's values are read for the maxima,
        // the plot record or the row.
        NodeResponse(run, k);
        // Magnitudes are compared strictly, so the first node with the largest magnitude wins and
        // keeps its sign. The comparison starts from whatever res holds, and both callers reset
        // res to zero first.
        if (std::fabs(n.M[k]) > std::fabs(res.maxMoment)) res.maxMoment = n.M[k], res.depthOfMaxMoment = n.X[k];
        if (std::fabs(n.V[k]) > std::fabs(res.maxShear)) res.maxShear = n.V[k], res.depthOfMaxShear = n.X[k];
        if (plot) WritePlotLine10(run.plot, k, n.X[k], n.y[k], n.M[k], n.V[k], n.p[k], n.R[k]);
        if (!table || (k - 1) % step != 0) continue;
        WriteRealCell(r, n.X[k], 10);
        for (double v : {n.y[k], n.M[k], n.V[k], n.S[k], n.stress[k], n.R[k], n.p[k]}) WriteRealCell(r, v, 11);
        // The end nodes show half of Es*h. For example, with Es = 100 and h = 12 the head and tip
        // show 600, and an interior node shows 1200.
        const double spring = (k == 1 || k == N) ? n.Es[k] * n.h / 2.0 : n.Es[k] * n.h;
        WriteRealCell(r, spring, 11);
        WriteRealCell(r, n.W[k], 11);
        EndLine(r);
    }
}

void nonlinearStressNote(Run& run) {
    auto& r = run.report;
    r.blank();
    r.line("* This analysis makes computations of pile response using nonlinear moment-curvature relationships. ");
    r.line("  The above values of total stress are computed for combined axial stress and do not equal the ");
    r.line("  actual stresses in concrete and steel in the range of nonlinear bending. ");
    r.blank();
}

// The equilibrium check of the solution and its verdict. Every load case
// reported in full says that it passed, the stiffness option on or off; the
// cases of the stiffness matrix (`summaryOnly`) only warn.
void verification(Run& run, bool unitBlocks, bool summaryOnly) {
    const auto& o = run.model->options;
    const auto& lc = run.loadCase;
    // The head moment the check uses: the applied one, or the computed one.
    const bool momentApplied =
        lc.head.type == PileHeadType::ShearAndMoment || lc.head.type == PileHeadType::DeflectionAndMoment;
    const EquilibriumImbalance e = CheckEquilibrium(run, momentApplied ? lc.head.condition2 : lc.headMoment);
    const double limit = o.unitSystem == UnitSystem::SI ? kMomentImbalanceLimitSi : kMomentImbalanceLimitUscs;
    // Both the warning and the pass message need USCS or SI; under general units the imbalance is
    // computed but no verdict is printed. Under USCS a moment imbalance of 1.5 in-lb exceeds the
    // 1.0 limit and warns even in summary-only mode, while a passing summary-only case prints
    // nothing.
    if (unitBlocks && std::fabs(e.moment) > limit) {
        solutionWarning(run, e);
    } else if (unitBlocks && !summaryOnly) {
        run.report.blank();
        run.report.line("Output Verification: Computed forces and moments are within specified convergence limits.");
        run.report.blank();
    }
}

// What the summaries keep of the converged load case.
void keepResult(Run& run, LoadCaseResult& res) {
    // Copies the head values and the iteration count but leaves alone the maxima and depths that
    // nodalResults placed in res, so it must run after the node pass. A section whose maximum node
    // is 0 or less gets 0.0.
    const auto& lc = run.loadCase;
    const auto& n = run.nodes;
    res.type = lc.head.type;
    res.condition1 = lc.head.condition1;
    res.condition2 = lc.head.condition2;
    res.axialThrust = lc.head.P;
    res.headDeflection = n.y[1];
    res.headRotation = lc.headSlope;
    res.headShear = lc.headShear;
    res.headMoment = lc.headMoment;
    res.iterations = lc.iteration;
    for (int s = 1; s <= kMaxSections; ++s) {
        const int km = lc.maxima.sectionMomentNode[s];
        const int kv = lc.maxima.sectionShearNode[s];
        res.sectionMaxMoment[s] = km > 0 ? n.M[km] : 0.0;
        res.sectionMaxShear[s] = kv > 0 ? n.V[kv] : 0.0;
    }
    res.zeroDeflectionPoints = CountZeroDeflectionPoints(n);
}

// Reads both the maxima set by nodalResults and the values copied by keepResult, so it has to run
// after both.
void outputSummary(Run& run, int c, const LoadCaseResult& res) {
    const bool si = run.model->options.unitSystem == UnitSystem::SI;
    auto& r = run.report;
    r.blank();
    r.line("Output Summary for Load Case No. " + edit::I0(c) + ":");
    r.blank();
    auto row = [&](const char* label, double v, const char* uscs, const char* siUnit) {
        r.line(std::string(label) + RealCell(v, 14) + (si ? siUnit : uscs));
    };
    row("Pile-head deflection             = ", res.headDeflection, " inches", " meters");
    row("Computed slope at pile head      = ", res.headRotation, " radians", " radians");
    row("Maximum bending moment           = ", res.maxMoment, " inch-lbs", " kN-m");
    row("Maximum shear force              = ", res.maxShear, " lbs", " kN");
    row("Depth of maximum bending moment  = ", res.depthOfMaxMoment, " inches below pile head",
        " meters below pile head");
    row("Depth of maximum shear force     = ", res.depthOfMaxShear, " inches below pile head",
        " meters below pile head");
    r.line("Number of iterations             = " + edit::I(res.iterations, 14));
    r.line("Number of zero deflection points = " + edit::I(res.zeroDeflectionPoints, 14));
}

}  // namespace

void WriteLoadCaseResults(Run& run, int c) {
    const auto& m = *run.model;
    const auto& o = m.options;
    const bool summaryOnly = o.printSummaryOnly;
    // Only USCS and SI get the head block, the verdict and the output summary. General units get
    // the banner, the table and the plot records.
    const bool unitBlocks = o.unitSystem == UnitSystem::USCS || o.unitSystem == UnitSystem::SI;
    // The nodal table belongs to analysis types 3 to 5 (type 4 included,
    // whose stiffness is constant).
    const bool table = o.analysisType != AnalysisType::ConstantEI && !summaryOnly;

    if (!summaryOnly) caseBanner(run, c);
    if (c == 1) WritePlotLine9(run.plot, m.loadCount, run.nodes.count, static_cast<int>(o.unitSystem));
    if (!summaryOnly && unitBlocks) pileHeadBlock(run, run.loadCase);
    if (table) tableHead(run);
    // Result slot c is reset before the node pass because the maxima only grow from what the slot
    // already holds.
    LoadCaseResult& res = run.results[c];
    res = LoadCaseResult{};
    // Plot records are written for every node of every case, summary-only mode included.
    nodalResults(run, true, table, res);
    if (o.analysisType == AnalysisType::NonlinearEI && !summaryOnly) nonlinearStressNote(run);
    verification(run, unitBlocks, summaryOnly);
    keepResult(run, res);
    if (!summaryOnly && unitBlocks) outputSummary(run, c, res);
}

// Runs the same node pass and check as a load case, but with no plot records or rows. Verification
// is told it is summary-only, so a passing case prints nothing, while a failing case under USCS or
// SI still warns.
void CheckStiffnessCase(Run& run, LoadCaseResult& res) {
    const auto& o = run.model->options;
    const bool unitBlocks = o.unitSystem == UnitSystem::USCS || o.unitSystem == UnitSystem::SI;
    res = LoadCaseResult{};
    nodalResults(run, false, false, res);
    verification(run, unitBlocks, true);
    keepResult(run, res);
}

}  // namespace drovi
