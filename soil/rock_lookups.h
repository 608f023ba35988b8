// Look-ups of the rock criteria by vertical depth x: RQD and krm from the
// strength list, the rock mass modulus of a layer, and the check that a
// rock layer gives the properties its criterion has no default for. A
// look-up that fails writes its message, ends the run and returns 0.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct Run;

// RQD in percent at x, interpolated on the profile (on an interface the
// mean of the two layers' values, or the one given). Input error 31 below
// the profile, 49 for a value outside 0..100.
double rqdAtDepth(Run& run, double x);

// krm at x: linear in the first segment of the profile that holds x; on an
// interface (not at the pile tip) the value at the top of the lower layer;
// 0 when no segment holds x.
double krmAtDepth(const AnalysisModel& model, double x);

// The rock mass modulus of a weak or massive rock layer at x, linear from
// kTop to kBottom. Runtime error 20 for a layer without thickness.
double rockModulusAtDepth(Run& run, int layer, double x);

// A rock layer's property that its criterion needs and has no default for
// must be above 0 at the layer's top and bottom; otherwise input error 78,
// which names the layer, the criterion and the property. False when the
// run ended.
bool RequireRockProperty(Run& run, int layer, const char* criterion, const char* property, double top, double bottom);

inline constexpr int kErrorRockPropertyMissing = 78;

}  // namespace drovi
