/*
 * Places bar and strand centres into the section's 1-based barX/barY arrays, either as bundles on
 * a circle or around the perimeter of a square. Both layouts zero every position first, so any
 * slot a layout does not write, such as a centre strand, reads (0, 0). LayoutCircle rejects bad
 * input before it clears anything. LayoutSquare can clear the positions and then still return
 * false when the square has no room.
 */
#include "section/geometry/bar_layouts.h"

#include <cmath>

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfRootThree = 0.8660254037844386;
constexpr double kLargestBarDiameter = 100.0;  // larger entries are taken as 0

void clearPositions(PileSection& s) {
    s.barX.fill(0.0);
    s.barY.fill(0.0);
}

}  // namespace

bool LayoutCircle(PileSection& s, double D, double c, double d, int n, int m) {
    // With d set to 0, delta is 0 and the bars of a bundle share one point.
    if (std::fabs(d) > kLargestBarDiameter) d = 0.0;
    if (D <= 0.0 || D < d || c <= 0.0 || n < 1 || n > kMaxBars || m < 1 || m > 3 || n * m > kMaxBars) return false;
    const double R = (D - d) / 2.0 - c;
    // A lone bar, or a lone pair side by side at the centre, needs no circle. A lone bundle of
    // three still needs R for its inner bar.
    const bool needsRadius = n > 1 || m == 3;
    if (needsRadius && R <= 0.0) return false;
    clearPositions(s);
    if (n == 1 && m == 1) return true;  // one bar at the centre
    // The pair touches at the centre: bars 1 and 2 sit at x = -d/2 and x = +d/2.
    if (n == 1 && m == 2) {
        s.barX[1] = -d / 2.0;
        s.barX[2] = d / 2.0;
        return true;
    }
    // This is the angle between the two bars of a bundle. For d = 1 and R = 10, delta = 0.1 rad,
    // so the bars sit at theta - 0.05 and theta + 0.05.
    const double delta = d / R;
    const double w = 2.0 * kPi / n;
    for (int k = 0; k < n; ++k) {
        const double theta = k * w;
        if (m == 1) {
            s.barX[k + 1] = R * std::cos(theta);
            s.barY[k + 1] = R * std::sin(theta);
            continue;
        }
        // Bundle k takes slots m*k+1 to m*k+m. For m = 3 and k = 2, that is slots 7, 8 and 9.
        const int first = m * k + 1;
        s.barX[first] = R * std::cos(theta - delta / 2.0);
        s.barY[first] = R * std::sin(theta - delta / 2.0);
        s.barX[first + 1] = R * std::cos(theta + delta / 2.0);
        s.barY[first + 1] = R * std::sin(theta + delta / 2.0);
        if (m == 3) {
            // The inward bar sits at R - d*sqrt(3)/2, which makes a near-equilateral triangle with
            // the pair.
            const double inner = R - d * kHalfRootThree;
            s.barX[first + 2] = inner * std::cos(theta);
            s.barY[first + 2] = inner * std::sin(theta);
        }
    }
    return true;
}

bool LayoutSquare(PileSection& s, double W, double c, double d, int n, int pattern) {
    if (n < 1 || n > kMaxBars) return false;
    const double a = (W - d) / 2.0 - c;
    const int m = (n % 2 == 0) ? n : n - 1;  // strands on the perimeter
    clearPositions(s);
    // Pattern 2 puts even two strands at the centre. Only pattern 1 spreads two strands to the
    // corners.
    if (pattern == 2 && m < 4) return true;  // all at the centre
    if (m > 0 && a <= 0.0) return false;
    if (m < 4) {
        // Pattern 1 with two strands: opposite corners.
        if (m == 2) {
            s.barX[1] = -a;
            s.barY[1] = -a;
            s.barX[2] = a;
            s.barY[2] = a;
        }
        return true;  // an odd strand stays at the centre
    }
    // Worked counts: for m = 12, b = 3, t = 4 and sides = 2, giving 4+2+4+2. For m = 10, pattern 1
    // gives t = 4 and sides = 1 (4+1+4+1), and pattern 2 gives t = 3 and sides = 2 (3+2+3+2).
    const int b = m / 4;
    int t = b + 1;
    int sides = b - 1;
    if (m % 4 == 2) {
        if (pattern == 1)
            t = b + 2;
        else
            sides = b;
    }
    int k = 1;
    // The top and bottom rows include both corners, so a row has t-1 gaps. The side columns
    // exclude the corners, so a column has sides+1 gaps.
    const double along = 2.0 * a / (t - 1);
    const double up = 2.0 * a / (sides + 1);
    for (int i = 0; i < t; ++i, ++k) {  // bottom, left to right
        s.barX[k] = -a + i * along;
        s.barY[k] = -a;
    }
    for (int i = 1; i <= sides; ++i, ++k) {  // right side, upward
        s.barX[k] = a;
        s.barY[k] = -a + i * up;
    }
    for (int i = 0; i < t; ++i, ++k) {  // top, right to left
        s.barX[k] = a - i * along;
        s.barY[k] = a;
    }
    for (int i = 1; i <= sides; ++i, ++k) {  // left side, downward
        s.barX[k] = -a;
        s.barY[k] = a - i * up;
    }
    return true;
}

}  // namespace drovi
