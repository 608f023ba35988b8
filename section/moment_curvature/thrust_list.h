// The axial thrusts at which a section's moment-curvature table is
// computed, checked against the section's axial capacities (forces in kips
// or kN).
#pragma once

#include <array>

#include "model/analysis_model.h"
#include "section/moment_curvature/section_state.h"

namespace drovi {

struct ThrustList {
    int count = 0;
    std::array<double, kMaxAxialThrusts + 1> values{};  // 1..count
};

// The thrusts strictly between the tensile and the compressive capacity,
// in order (a table of section capacities only); `dropped` tells whether
// any was left out.
ThrustList ThrustsInValidRange(const ThrustList& thrusts, const AxialCapacities& capacities, bool& dropped);

// The first thrust beyond a capacity, the compression test of a thrust
// before its tension test (a lateral analysis needs every table): its
// index, 0 when all lie within.
struct ThrustBeyondCapacity {
    int index = 0;
    bool compression = false;
};

ThrustBeyondCapacity FirstThrustBeyondCapacity(const ThrustList& thrusts, const AxialCapacities& capacities);

}  // namespace drovi
