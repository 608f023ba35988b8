// The pile-head stiffness matrix: the springs a frame program puts at the
// pile head. Ten cases of growing shear on a head held against rotation
// and ten of growing moment on a head held against deflection, each a
// trial of the full pile under its head loads alone, give the terms
// K22, K32 (per head deflection) and K23, K33 (per head rotation) at ten
// load levels.
#pragma once

#include "base/fixed_table.h"
#include "model/analysis_model.h"
#include "model/load_case_state.h"

namespace drovi {

struct Run;

inline constexpr int kStiffnessLevels = 10;
inline constexpr int kStiffnessCases = 2 * kStiffnessLevels;

// Input data error: in general units a zero base shear or moment has no
// default, and zero loads give no stiffness.
inline constexpr int kErrorStiffnessBaseZero = 84;
// Runtime error: a stiffness case gave no answer.
inline constexpr int kErrorStiffnessCaseFailed = 35;

// Load level i = 1..10: 0.1 (a single-precision constant), then log10(i).
double StiffnessLoadLevel(int i);

// The base loads of the stiffness cases, from load case 1 as it was
// analysed (with LRFD, combination 1). A zero shear or moment (below 1E-7)
// takes the default of its unit system: 10 lbs and 100 in-lbs, or
// 0.0444822 kN and 0.01129848 kN-m. The shear is the load case's applied
// shear, or for a head with an imposed deflection (types 4 and 5) the head
// shear it produced; the moment likewise is the applied moment (types 1
// and 4), or the head moment the imposed slope or restraint produced.
struct StiffnessBase {
    double V0 = 0.0;
    double M0 = 0.0;
    double P0 = 0.0;
    bool shearZero = false;  // zero and no default (general units)
    bool momentZero = false;
};
StiffnessBase StiffnessBaseLoads(const LoadCaseResult& firstCase, UnitSystem units);

// Shear (cases 1..10) or moment (cases 11..20) applied in stiffness case c:
// the level times the base (in SI with the default shear, case 1 carries
// 0.1 x 0.0444822 = 0.004448220200065078 kN).
double StiffnessCaseLoad(const StiffnessBase& base, int c);

// What a stiffness case applied and what it gave at the head.
struct StiffnessCase {
    double applied = 0.0;  // shear of cases 1..10, moment of cases 11..20
    double deflection = 0.0;
    double rotation = 0.0;
    double shear = 0.0;
    double moment = 0.0;
};

// The terms, signed as the sign conventions of the solution make them all
// positive for a pile in soil ([V, -M] = K [y, theta]):
//   K22(i) =  Vapp(i) / y(i)      K32(i) = -M(i) / y(i)        cases 1..10
//   K23(j) =  V(j) / theta(j)     K33(j) = -Mapp(j) / theta(j)  cases 11..20
// stored by load level i = 1..10 (j = 10 + i).
struct HeadStiffness {
    Table<StiffnessCase, kStiffnessCases> cases;
    Table<double, kStiffnessLevels> K22, K32, K23, K33;
};
void FormStiffnessTerms(HeadStiffness& hs);

// The twenty cases, their terms, the report block and plot Line 14. Called
// after the summary of the load cases. A case without an answer ends the
// run with runtime error 35 and no terms.
void ComputeHeadStiffness(Run& run);

}  // namespace drovi
