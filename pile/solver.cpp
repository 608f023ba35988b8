/*
 * Solves the pile for one set of stiffnesses and loads. SolvePile updates the tip shear, then
 * eliminateFromTip folds the difference equations from the tip upward into the recursion
 * coefficients A, B, C, E and pivots D in run.solver. assembleHead and SolveHeadSystem then fix
 * the deflections at and above the head, and the recursion is swept back down to the tip.
 * StableHeadSign and headSign run the same elimination and head assembly to compare determinant
 * signs. NodeResponse turns the deflections into moment, shear, slope, soil reaction and stress,
 * and must run after SolvePile. Every entry point first copies R[2] into R[1], so the head
 * stiffness is that of the second node.
 */
#include "pile/solver.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/pile_properties.h"
#include "model/run.h"

namespace drovi {
namespace {

// Smallest pivot magnitude SolveHeadSystem accepts before it reports runtime error 11.
constexpr double kSmallestPivot = 1E-20;

// Tip shear from the tip-shear curve at the tip's previous deflection.
double tipShear(const AnalysisModel& m, double yTip, double previous) {
    // The curve is read from index 1, so at most the table's size of points is used; no points
    // means no tip shear.
    const int n = std::min(m.tipShearPointCount, kMaxTipShearPoints);
    if (n < 1) return 0.0;
    const auto& t = m.tipShearCurve;
    // Interpolation is on the magnitude of the deflection; the sign of yTip is put back at the
    // end.
    const double a = std::fabs(yTip);
    double v = previous;
    auto lerp = [&](int i) {
        const double d0 = t[i - 1].displacement;
        const double d1 = t[i].displacement;
        // Interpolates between points i-1 and i; two points at the same displacement give the
        // upper point's shear rather than a division by zero. Example: points (0, 0) and (1, 10)
        // at a = 0.5 give 5.
        return d1 != d0 ? t[i - 1].shear + (t[i].shear - t[i - 1].shear) * (a - d0) / (d1 - d0) : t[i].shear;
    };
    if (n >= 2) {
        // Up to the second point, the first segment is used, even for a deflection below the first
        // point's displacement.
        if (a <= t[2].displacement) {
            v = lerp(2);
        } else {
            for (int i = 3; i <= n; ++i)
                if (t[i].displacement >= a) {
                    v = lerp(i);
                    break;
                }
        }
    }
    // Beyond the last point the shear is held at the last point's value. This also covers the loop
    // above finding no point at or past a. With one point and a within it, the previous shear is
    // kept.
    if (a > t[n].displacement) v = t[n].shear;
    return yTip < 0.0 ? -v : v;
}

// The recursion y(k) = B(k) y(k-1) - A(k) y(k-2) + C(k) + E(k), from the tip
// up, at the axial thrust P. The D(k) are the pivots of a Gaussian
// elimination of the symmetric difference equations from the tip: true when
// every one is positive.
bool eliminateFromTip(Run& run, double Rh, double P) {
    const auto& nd = run.nodes;
    auto& w = run.solver;
    const int N = nd.count;
    const double h = nd.h;
    const double h4 = h * h * h * h;
    const double Ph2 = P * h * h;
    const double Vt = run.loadCase.Vt;
    // Nodes at and above the head (k <= 1) all take the head stiffness Rh.
    auto R = [&](int k) { return k <= 1 ? Rh : nd.R[k]; };

    // Tip row: the tip's zero-moment and tip-shear conditions fold the rows below N into this
    // pivot. E carries only the tip-shear term, so it scales with Vt.
    w.D[N] = nd.Es[N] * h4 + R(N - 1) + R(N) - 2.0 * Ph2;
    w.A[N] = (R(N) + R(N - 1)) / w.D[N];
    w.B[N] = 2.0 * (R(N) + R(N - 1) - Ph2) / w.D[N];
    w.C[N] = nd.W[N] * h4 / w.D[N];
    w.E[N] = -2.0 * Vt * h * h * h / w.D[N];

    // The row next to the tip can use only the tip's coefficients, so it has its own form.
    const int M = N - 1;
    const double t = 2.0 * R(M) - Ph2;
    w.D[M] = R(M - 1) + 4.0 * R(M) + nd.Es[M] * h4 - 2.0 * Ph2 - w.B[N] * t;
    w.A[M] = R(M - 1) / w.D[M];
    w.B[M] = (2.0 * (R(M) * (1.0 - w.A[N]) + R(M - 1)) - (1.0 - w.A[N]) * Ph2) / w.D[M];
    w.C[M] = (nd.W[M] * h4 + w.C[N] * t) / w.D[M];
    w.E[M] = w.E[N] * t / w.D[M];

    // Every other row uses the coefficients of the two rows below it. The rows k = 1, 2, 3 are the
    // ones assembleHead needs.
    for (int k = N - 2; k >= 1; --k) {
        const double T = 2.0 * R(k) + (2.0 - w.B[k + 2]) * R(k + 1) - Ph2;
        w.D[k] = (2.0 * R(k) - Ph2) * (2.0 - w.B[k + 1]) + nd.Es[k] * h4 + R(k - 1) +
                 ((1.0 - w.A[k + 2]) - w.B[k + 1] * (2.0 - w.B[k + 2])) * R(k + 1);
        w.A[k] = R(k - 1) / w.D[k];
        w.B[k] = (2.0 * (R(k) + R(k - 1)) - (1.0 - w.A[k + 1]) * Ph2 -
                  w.A[k + 1] * (2.0 * R(k) + (2.0 - w.B[k + 2]) * R(k + 1))) /
                 w.D[k];
        w.C[k] = (nd.W[k] * h4 + w.C[k + 1] * T - w.C[k + 2] * R(k + 1)) / w.D[k];
        w.E[k] = (w.E[k + 1] * T - w.E[k + 2] * R(k + 1)) / w.D[k];
    }
    bool positive = true;
    // A non-positive pivot anywhere, including at the tip, makes the result false.
    for (int k = 1; k <= N; ++k) positive = positive && w.D[k] > 0.0;
    return positive;
}

void pivotFailure(Run& run, int row, double pivot) {
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"**** Runtime Error No. 11 ****", "", "Problem:  Solution failed due to small pivot value.",
                  "          Node number = " + edit::I0(row), "          Pivot value = " + edit::ES(pivot, 12, 5), "",
                  "Solution: This error usually occurs when a lateral bearing capacity failure",
                  "          occurs.  Reduce the load on the pile and repeat the analysis.",
                  "          You may also consider increasing pile diameter or pile length."});
    auto& w = run.solver;
    auto& r = run.report;
    r.blank(2);
    r.line("F Matrix ");
    r.blank();
    // Each printed line holds one column j of F, taken across the rows i.
    for (int j = 0; j < 5; ++j) {  // column by column
        std::string line;
        for (int i = 0; i < 5; ++i) line += edit::ES(w.F[i][j], 12, 4);
        r.line(line);
    }
    r.blank(2);
    r.line("G Vector ");
    r.blank();
    for (double g : w.G) r.line(edit::ES(g, 12, 4));
    r.blank(2);
    r.line("YG Vector");
    r.blank();
    for (double x : w.X) r.line(edit::ES(x, 12, 4));
    // Ends the run; the callers return at once on the false result that follows.
    run.terminate(ErrorCode::Runtime(11));
}

}  // namespace

// Gaussian elimination in the given row order; false on a vanishing pivot.
bool SolveHeadSystem(Run& run, int n) {
    auto& w = run.solver;
    for (int j = 0; j < n - 1; ++j) {
        // Rows are neither exchanged nor scaled, so the row order chosen by assembleHead decides
        // the pivots. The reported row number is 1-based.
        if (std::fabs(w.F[j][j]) < kSmallestPivot) {
            pivotFailure(run, j + 1, w.F[j][j]);
            return false;
        }
        for (int i = j + 1; i < n; ++i) {
            // Entries that are already zero need no elimination.
            if (w.F[i][j] == 0.0) continue;
            const double f = w.F[i][j] / w.F[j][j];
            for (int c = j; c < n; ++c) w.F[i][c] -= f * w.F[j][c];
            w.G[i] -= f * w.G[j];
        }
    }
    // Back substitution from the last unknown upward fills X in the order of the columns.
    for (int i = n - 1; i >= 0; --i) {
        double sum = w.G[i];
        for (int c = i + 1; c < n; ++c) sum -= w.F[i][c] * w.X[c];
        w.X[i] = sum / w.F[i][i];
    }
    return true;
}

namespace {

// The three loading types with a shear at the head, all solved with five unknowns.
bool headSystemType(PileHeadType type) {
    return type == PileHeadType::ShearAndMoment || type == PileHeadType::ShearAndSlope ||
           type == PileHeadType::ShearAndRotationalStiffness;
}

// The head system of the load case's loading type at P h^2 = Ph2, in F and
// G, after the elimination from the tip; returns its order. Loading type 5
// is solved directly; its system here (unknowns y(2), y(1), y(0), y(-1))
// serves the determinant only.
int assembleHead(const Run& run, double Rh, double Ph2, double (&F)[5][5], double (&G)[5]) {
    const auto& nd = run.nodes;
    const auto& w = run.solver;
    const auto& head = run.loadCase.head;
    const double h = nd.h;
    const double c1 = head.condition1;
    const double c2 = head.condition2;
    // Clears every entry first, because each loading type fills only its own rows and columns.
    for (auto& row : F)
        for (double& v : row) v = 0.0;
    for (double& v : G) v = 0.0;
    if (headSystemType(head.type)) {
        // Unknowns y(3), y(2), y(1), y(0), y(-1).
        const double a = 2.0 - Ph2 / Rh;
        F[0][0] = 1.0, F[0][1] = -a, F[0][3] = a, F[0][4] = -1.0, G[0] = 2.0 * c1 * h * h * h / Rh;
        // Rows 1, 2 and 4 are the tip recursion at k = 3, 2 and 1, rearranged as y(k) - B(k)
        // y(k-1) + A(k) y(k-2) = C(k) + E(k).
        F[1][0] = 1.0, F[1][1] = -w.B[3], F[1][2] = w.A[3], G[1] = w.C[3] + w.E[3];
        F[2][1] = 1.0, F[2][2] = -w.B[2], F[2][3] = w.A[2], G[2] = w.C[2] + w.E[2];
        if (head.type == PileHeadType::ShearAndMoment) {
            F[3][1] = 1.0, F[3][2] = -2.0, F[3][3] = 1.0, G[3] = c2 * h * h / Rh;
        } else if (head.type == PileHeadType::ShearAndSlope) {
            F[3][1] = 1.0, F[3][3] = -1.0, G[3] = 2.0 * h * c2;
        } else {
            // Rotational stiffness: the head moment Rh (y2 - 2y1 + y0)/h^2 equals c2 times the
            // slope (y2 - y0)/(2h). Multiplied by h^2/Rh, this gives these coefficients.
            const double kappa = h * c2 / (2.0 * Rh);
            F[3][1] = 1.0 - kappa, F[3][2] = -2.0, F[3][3] = 1.0 + kappa, G[3] = 0.0;
        }
        F[4][2] = 1.0, F[4][3] = -w.B[1], F[4][4] = w.A[1], G[4] = w.C[1] + w.E[1];
        return 5;
    }
    if (head.type == PileHeadType::DeflectionAndMoment) {
        // Unknowns y(2), y(1), y(0), y(-1).
        F[0][0] = 1.0, F[0][1] = -2.0, F[0][2] = 1.0, G[0] = c2 * h * h / Rh;
        F[1][1] = 1.0, G[1] = c1;
        F[2][0] = 1.0, F[2][1] = -w.B[2], F[2][2] = w.A[2], G[2] = w.C[2] + w.E[2];
        F[3][1] = 1.0, F[3][2] = -w.B[1], F[3][3] = w.A[1], G[3] = w.C[1] + w.E[1];
        return 4;
    }
    // Type 5 rows: the head deflection, the slope difference y(2) - y(0), and the recursion at k =
    // 2 and 1. G stays zero because only the determinant is taken.
    F[0][1] = 1.0;
    F[1][0] = 1.0, F[1][2] = -1.0;
    F[2][0] = 1.0, F[2][1] = -w.B[2], F[2][2] = w.A[2];
    F[3][1] = 1.0, F[3][2] = -w.B[1], F[3][3] = w.A[1];
    return 0;
}

// Sign of the determinant of the n x n system F (destroyed), by elimination
// with row exchanges; 0 when it is singular or not a number.
int determinantSign(double (&F)[5][5], int n) {
    int sign = 1;
    // Partial pivoting. The sign is the parity of the row exchanges times the signs of the pivots.
    for (int j = 0; j < n; ++j) {
        int p = j;
        for (int i = j + 1; i < n; ++i)
            if (std::fabs(F[i][j]) > std::fabs(F[p][j])) p = i;
        // A largest pivot candidate of zero, NaN (which fails the > test) or infinity gives 0.
        if (!(std::fabs(F[p][j]) > 0.0) || !std::isfinite(F[p][j])) return 0;
        if (p != j) {
            for (int c = 0; c < n; ++c) std::swap(F[p][c], F[j][c]);
            sign = -sign;
        }
        if (F[j][j] < 0.0) sign = -sign;
        for (int i = j + 1; i < n; ++i) {
            const double f = F[i][j] / F[j][j];
            for (int c = j; c < n; ++c) F[i][c] -= f * F[j][c];
        }
    }
    return sign;
}

// Sign of the determinant of the head system after an elimination at P.
int headSign(const Run& run, double Rh, double P) {
    const double h = run.nodes.h;
    double F[5][5];
    double G[5];
    const int n = assembleHead(run, Rh, P * h * h, F, G);
    // Type 5 returns order 0 from assembleHead, but its system has four unknowns.
    return determinantSign(F, n > 0 ? n : 4);
}

}  // namespace

int StableHeadSign(Run& run) {
    auto& nd = run.nodes;
    nd.R[1] = nd.R[2];
    const double Rh = nd.R[1];
    // Elimination without thrust; a non-positive pivot gives 0. The solver arrays are left holding
    // this elimination, and SolvePile recomputes them.
    if (!eliminateFromTip(run, Rh, 0.0)) return 0;
    return headSign(run, Rh, 0.0);
}

void SolvePile(Run& run) {
    auto& nd = run.nodes;
    auto& w = run.solver;
    auto& lc = run.loadCase;
    const int N = nd.count;
    const double h = nd.h;
    nd.R[1] = nd.R[2];
    const double Rh = nd.R[1];
    // Looks up the tip shear at the tip deflection of the previous solution, falling back on the
    // previous shear; no curve means zero tip shear.
    lc.Vt = run.model->tipShearPointCount > 0 ? tipShear(*run.model, nd.y[N], lc.Vt) : 0.0;
    const double P = lc.head.P;
    const bool pivotsPositive = eliminateFromTip(run, Rh, P);
    // Under compression the system of this solution is stable while every
    // pivot from the tip is positive and the head system's determinant keeps
    // the sign it has without thrust; buckling changes one or the other.
    if (P > 0.0 && lc.stableHeadSign != 0) lc.unstable = !pivotsPositive || headSign(run, Rh, P) != lc.stableHeadSign;

    const PileHeadType type = lc.head.type;
    const double c1 = lc.head.condition1;
    const double c2 = lc.head.condition2;
    // Old head deflections, kept for the change of deflection.
    const double y1 = nd.y[1];
    const double y2 = nd.y[2];
    // Cleared so that a pivot dump shows no values from an earlier solution.
    for (double& v : w.X) v = 0.0;
    const int order = assembleHead(run, Rh, P * h * h, w.F, w.G);
    if (headSystemType(type)) {
        if (!SolveHeadSystem(run, order)) return;
        nd.y[3] = w.X[0], nd.y[2] = w.X[1], nd.y[1] = w.X[2], nd.y[0] = w.X[3], nd.y[-1] = w.X[4];
    } else if (type == PileHeadType::DeflectionAndMoment) {
        if (!SolveHeadSystem(run, order)) return;
        nd.y[2] = w.X[0], nd.y[1] = w.X[1], nd.y[0] = w.X[2], nd.y[-1] = w.X[3];
    } else {
        // Type 5: the slope fixes y(2) - y(0) = 2h c2. The head deflection is taken relative to
        // the soil movement at the head.
        const double g = 2.0 * h * c2;
        nd.y[1] = c1 + nd.ysm[1];
        // Recursion at k = 2 with y(0) = y(2) - g, solved for y(2): y2 (1 + A2) = B2 y1 + A2 g +
        // C2 + E2.
        nd.y[2] = (w.B[2] * nd.y[1] + w.A[2] * g + w.C[2] + w.E[2]) / (1.0 + w.A[2]);
        nd.y[0] = nd.y[2] - g;
        // Recursion at k = 1, solved for the second node above the head.
        nd.y[-1] = (w.B[1] * nd.y[0] - nd.y[1] + w.C[1] + w.E[1]) / w.A[1];
    }

    // dYmax starts from the two head nodes and grows as each deeper node is swept and compared
    // with its old value.
    double dYmax = std::max(std::fabs(nd.y[1] - y1), std::fabs(nd.y[2] - y2));
    for (int k = 3; k <= N; ++k) {
        const double y = w.B[k] * nd.y[k - 1] - w.A[k] * nd.y[k - 2] + w.C[k] + w.E[k];
        dYmax = std::max(dYmax, std::fabs(y - nd.y[k]));
        nd.y[k] = y;
    }
    // Zero curvature at the tip, so the tip moment is zero. NodeResponse at node N-1 reads this
    // node.
    nd.y[N + 1] = 2.0 * nd.y[N] - nd.y[N - 1];
    lc.dYmax = dYmax;
}

void ClearResponseMaxima(ResponseMaxima& m, bool sectionsToo) {
    m.moment = m.momentDepth = m.shear = m.shearDepth = m.stress = 0.0;
    // The section maxima survive unless sectionsToo is set.
    if (!sectionsToo) return;
    m.sectionMoment.fill(0.0);
    m.sectionShear.fill(0.0);
    m.sectionMomentNode.fill(0);
    m.sectionShearNode.fill(0);
}

namespace {

// Width for the bending stress: the pile's, or for an embedded pole the
// pole's own width rather than the drilled hole's.
double stressWidth(const AnalysisModel& m, int section, double x, double profileWidth) {
    const PileSection& s = m.sections[section];
    const bool elastic =
        s.sectionType == SectionType::Elastic || s.sectionType == SectionType::ElasticWithMomentCapacity;
    // Only an elastic section shaped as an embedded circular pole gets a width of its own.
    if (!elastic || s.elastic.shape != ElasticShape::EmbeddedCircularPole) return profileWidth;
    // Section s spans profile entries 2s-1 (top) and 2s (bottom); its width varies linearly with
    // depth between them.
    const double top = m.dimensionProfile[2 * section - 1].depth;
    const double bottom = m.dimensionProfile[2 * section].depth;
    // A zero or inverted span gives the top width.
    const double f = bottom > top ? (x - top) / (bottom - top) : 0.0;
    return s.elastic.topWidth + (s.elastic.bottomWidth - s.elastic.topWidth) * f;
}

}  // namespace

void NodeResponse(Run& run, int k) {
    auto& nd = run.nodes;
    auto& lc = run.loadCase;
    const auto& m = *run.model;
    const int N = nd.count;
    const double h = nd.h;
    const double P = lc.head.P;
    const bool type5 = lc.head.type == PileHeadType::DeflectionAndSlope;
    nd.R[1] = nd.R[2];
    const auto& y = nd.y;
    double M = 0.0, V = 0.0, S = 0.0;
    // Head: central differences over the nodes above the head, using the head stiffness.
    if (k == 1) {
        const double Rh = nd.R[1];
        M = Rh * (y[2] - 2.0 * y[1] + y[0]) / (h * h);
        V = 0.5 * Rh * (y[3] - 2.0 * y[2] + 2.0 * y[0] - y[-1]) / (h * h * h) + 0.5 * P * (y[2] - y[0]) / h;
        S = (y[2] - y[0]) / (2.0 * h);
        // Deflection and slope at the head: one-sided second-order differences downward. M3 is
        // stored for node 2, so node 1 must be processed before node 2.
        if (type5) {
            lc.M1 = M;
            const double M2 = Rh * (y[1] - 2.0 * y[2] + y[3]) / (h * h);
            lc.M3 = Rh * (y[2] - 2.0 * y[3] + y[4]) / (h * h);
            S = (4.0 * y[2] - 3.0 * y[1] - y[3]) / (2.0 * h);
            V = P * S + (4.0 * M2 - 3.0 * lc.M1 - lc.M3) / (2.0 * h);
        }
        lc.headShear = V;
        lc.headMoment = M;
        // For type 5 the reported slope is the given one.
        lc.headSlope = type5 ? lc.head.condition2 : S;
    } else if (k < N) {
        M = nd.R[k] * (y[k + 1] - 2.0 * y[k] + y[k - 1]) / (h * h);
        S = (y[k + 1] - y[k - 1]) / (2.0 * h);
        // Shear as the difference of the moments at k+1 and k-1, plus the thrust term. At k = N-1
        // this reads y(N+1).
        if (k >= 3) {
            V = 0.5 * P * (y[k + 1] - y[k - 1]) / h +
                0.5 * nd.R[k + 1] * (y[k + 2] - 2.0 * y[k + 1] + y[k]) / (h * h * h) -
                0.5 * nd.R[k - 1] * (y[k] - 2.0 * y[k - 1] + y[k - 2]) / (h * h * h);
        } else if (type5) {
            // Node 2 under type 5: central difference of the moments stored at node 1.
            V = (lc.M3 - lc.M1) / (2.0 * h) + P * (y[3] - y[1]) / (2.0 * h);
        } else {
            V = 0.5 * P * (y[3] - y[1]) / h + 0.5 * nd.R[2] * (y[4] - 2.0 * y[3] + 2.0 * y[1] - y[0]) / (h * h * h);
        }
    } else {
        M = 0.0;
        V = lc.Vt;
        S = (y[N] - y[N - 1]) / h;
    }
    nd.M[k] = M;
    nd.V[k] = V;
    nd.S[k] = S;
    // With soil movement, the reaction acts on the deflection relative to the soil, less the
    // average distributed load near the node.
    nd.p[k] = m.soilMovementCount > 0 ? -nd.Es[k] * (y[k] - nd.ysm[k]) - distributedLoadAverage(m, nd.X[k], h)
                                      : -nd.Es[k] * y[k];

    auto& mx = lc.maxima;
    // Maxima are compared on magnitudes; a strictly greater value is needed, so the first node to
    // reach a maximum keeps its depth.
    if (std::fabs(M) > mx.moment) mx.moment = std::fabs(M), mx.momentDepth = nd.X[k];
    if (std::fabs(V) > mx.shear) mx.shear = std::fabs(V), mx.shearDepth = nd.X[k];
    const int s = nd.sectionOfNode[k];
    // Nodes without a valid section update neither the section maxima nor their stress.
    if (s >= 1 && s <= kMaxSections) {
        if (std::fabs(M) > mx.sectionMoment[s]) mx.sectionMoment[s] = std::fabs(M), mx.sectionMomentNode[s] = k;
        if (std::fabs(V) > mx.sectionShear[s]) mx.sectionShear[s] = std::fabs(V), mx.sectionShearNode[s] = k;
        const PileProperties props = pilePropertiesAt(m, nd.X[k]);
        double stress = 0.0;
        // A zero area or inertia leaves the stress at zero.
        if (props.area != 0.0 && props.inertia != 0.0) {
            const double b = stressWidth(m, s, nd.X[k], props.width);
            // Axial stress plus bending stress at the outer fibre. Example: P = 100, area 10, M =
            // 50, b = 2, I = 5 give 10 + 50 x 1 / 5 = 20.
            stress = std::fabs(P) / props.area + std::fabs(M) * (b / 2.0) / props.inertia;
        }
        nd.stress[k] = stress;
        if (stress > mx.stress) mx.stress = stress;
    }
}

}  // namespace drovi
