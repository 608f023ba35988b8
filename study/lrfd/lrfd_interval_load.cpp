#include "study/lrfd/lrfd_interval_load.h"

namespace drovi {

double LrfdLoadOverInterval(const LrfdLoadPoints& p, int n, double a, double b) {
    if (n < 1 || b <= a) return 0.0;
    auto z = [&p](int j) { return p[j].depth; };
    auto q = [&p](int j) { return p[j].value; };
    // B: the first point at or below the top of the interval.
    int B = 1;
    while (B <= n && z(B) < a) ++B;
    if (B > n || b <= z(1)) return 0.0;
    double qa = 0.0;
    if (B > 1) {
        qa = q(B - 1) + (a - z(B - 1)) * (q(B) - q(B - 1)) / (z(B) - z(B - 1));
    } else {
        // The interval starts at or above the first point: from the first point on.
        a = z(1);
        qa = q(1);
    }
    if (B < n && a == z(B) && z(B) == z(B + 1)) {
        ++B;
        qa = q(B);  // below the step
    }
    // E: the first point at or below the bottom of the interval.
    int E = B;
    while (E <= n && z(E) < b) ++E;
    double qb = 0.0;
    if (E > n) {
        E = n;
        b = z(n);
        qb = q(n);
    } else if (b == z(E)) {
        qb = q(E);  // above a step
    } else {
        qb = q(E - 1) + (b - z(E - 1)) * (q(E) - q(E - 1)) / (z(E) - z(E - 1));
    }
    if (b <= a) return 0.0;
    if (E == B) return (qa + qb) * (b - a) / 2.0;
    double e = (z(B) - a) * (qa + q(B)) / 2.0;
    for (int j = B; j <= E - 2; ++j) e += (z(j + 1) - z(j)) * (q(j) + q(j + 1)) / 2.0;
    return e + (b - z(E - 1)) * (q(E - 1) + qb) / 2.0;
}

}  // namespace drovi
