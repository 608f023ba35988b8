/*
 * Two checks of a 1-based thrust list against a section's axial capacities: one copies the thrusts
 * lying strictly inside the range, and the other stops at the first thrust outside it.
 */
#include "section/moment_curvature/thrust_list.h"

namespace drovi {

ThrustList ThrustsInValidRange(const ThrustList& thrusts, const AxialCapacities& c, bool& dropped) {
    ThrustList kept;
    dropped = false;
    for (int t = 1; t <= thrusts.count; ++t) {
        const double P = thrusts.values[static_cast<std::size_t>(t)];
        if (c.tension < P && P < c.compression)
            kept.values[static_cast<std::size_t>(++kept.count)] = P;
        else
            dropped = true;
    }
    return kept;
}

ThrustBeyondCapacity FirstThrustBeyondCapacity(const ThrustList& thrusts, const AxialCapacities& c) {
    for (int t = 1; t <= thrusts.count; ++t) {
        const double P = thrusts.values[static_cast<std::size_t>(t)];
        // A thrust exactly equal to a capacity passes both tests here, yet ThrustsInValidRange
        // drops it.
        if (P > c.compression) return {t, true};
        if (P < c.tension) return {t, false};
    }
    return {};
}

}  // namespace drovi
