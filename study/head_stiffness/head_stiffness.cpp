/*
 * Computes pile-head stiffness terms from single-load trials scaled from load case 1. The base
 * shear V0 and moment M0 come from that case's input where the load is applied, and otherwise from
 * its computed head values. A zero base takes a unit-system default; in general units it is an
 * input error that ends the run. Cases 1..kStiffnessLevels apply shear with zero slope and the
 * remaining cases apply moment with zero deflection. Every case must converge, or a runtime error
 * ends the run. FormStiffnessTerms then divides loads and reactions by displacements for each
 * level before the report is written.
 */
#include "study/head_stiffness/head_stiffness.h"

#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "model/unit_labels.h"
#include "pile/load_case.h"
#include "report/load_case_report.h"
#include "study/head_stiffness/head_stiffness_report.h"

namespace drovi {
namespace {

// Single-precision constants of the study, widened.
constexpr double kFirstLevel = static_cast<double>(0.1f);
// A load whose magnitude is below 1e-7 counts as zero.
constexpr double kZeroLoad = static_cast<double>(1E-7f);
constexpr double kDefaultShearUscs = 10.0;                             // lbs
constexpr double kDefaultMomentUscs = 100.0;                           // in-lbs
// These SI defaults are the USCS defaults of 10 lbs and 100 in-lbs, expressed in kN and kN-m.
constexpr double kDefaultShearSi = static_cast<double>(0.0444822f);    // kN
constexpr double kDefaultMomentSi = static_cast<double>(0.01129848f);  // kN-m

// These are the types whose condition1 is an applied shear.
bool shearApplied(PileHeadType t) {
    return t == PileHeadType::ShearAndMoment || t == PileHeadType::ShearAndSlope ||
           t == PileHeadType::ShearAndRotationalStiffness;
}

// These are the types whose condition2 is an applied moment.
bool momentApplied(PileHeadType t) {
    return t == PileHeadType::ShearAndMoment || t == PileHeadType::DeflectionAndMoment;
}

// A zero base takes the default of the unit system; general units have none.
void defaulted(double& value, bool& isZero, UnitSystem units, double uscs, double si) {
    // A nonzero value is left unchanged. isZero is set only in general units, where no default
    // exists.
    if (std::fabs(value) >= kZeroLoad) return;
    if (units == UnitSystem::USCS)
        value = uscs;
    else if (units == UnitSystem::SI)
        value = si;
    else
        isZero = true;
}

void zeroBase(Run& run, const StiffnessBase& base) {
    // Chooses the wording from which base is zero; both flags together give "shear and moment
    // are".
    const char* what = base.shearZero && base.momentZero ? "shear and moment are"
                       : base.shearZero                  ? "shear is"
                                                         : "moment is";
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "**** Input Data Error No. " + edit::I0(kErrorStiffnessBaseZero) + " ****", "",
                  std::string("Problem:  The pile-head stiffness matrix takes its loads from load case 1, whose "
                              "pile-head ") +
                      what + " zero.",
                  "          In general units no default load can be chosen, and zero loads give no stiffness.",
                  "Solution: Give load case 1 a pile-head shear and moment other than zero, or compute the",
                  "          stiffness matrix in US customary or SI units.", ""});
    run.terminate(ErrorCode::Input(kErrorStiffnessBaseZero));
}

void caseFailed(Run& run, int c, double load, TrialOutcome outcome) {
    // Cases up to kStiffnessLevels are shear cases, and later ones are moment cases.
    const bool shear = c <= kStiffnessLevels;
    const std::string force = Trimmed(run.labels.force);
    const std::string moment = Trimmed(run.labels.moment);
    std::string value = edit::ES(load, 11, 4);
    // Leading blanks of the fixed-width field are stripped before the value goes into the
    // sentence.
    value.erase(0, value.find_first_not_of(' '));
    const char* why = outcome == TrialOutcome::ExcessDeflection
                          ? "the computed pile-head deflection exceeds the specified excess deflection limit."
                      : outcome == TrialOutcome::Buckled ? "the pile buckles under the axial thrust."
                                                         : "the analysis did not converge within the iteration limit.";
    WriteMessage(
        run, MessageTo::ReportThenLog,
        {"", "", "**** Runtime Error No. " + edit::I0(kErrorStiffnessCaseFailed) + " ****", "",
         "Problem:  Case " + edit::I0(c) + " of the pile-head stiffness matrix, a pile-head " +
             (shear ? "shear of " + value + " " + force + " with zero rotation,"
                    : "moment of " + value + " " + moment + " with zero deflection,"),
         std::string("          gave no answer: ") + why, "          No pile-head stiffness matrix was computed.",
         "Solution: The stiffness cases take their loads from load case 1: reduce its pile-head loads,",
         "          or raise the excess deflection limit or the number of iterations.", ""});
    run.terminate(ErrorCode::Runtime(kErrorStiffnessCaseFailed));
}

}  // namespace

// Level 1 is 0.1 because log10(1) would be zero; levels 2 and 10 give 0.301 and 1.0.
double StiffnessLoadLevel(int i) { return i <= 1 ? kFirstLevel : std::log10(static_cast<double>(i)); }

StiffnessBase StiffnessBaseLoads(const LoadCaseResult& first, UnitSystem units) {
    StiffnessBase b;
    // If load case 1 applies no shear, its computed head shear becomes the base.
    b.V0 = shearApplied(first.type) ? first.condition1 : first.headShear;
    b.M0 = momentApplied(first.type) ? first.condition2 : first.headMoment;
    b.P0 = first.axialThrust;
    defaulted(b.V0, b.shearZero, units, kDefaultShearUscs, kDefaultShearSi);
    defaulted(b.M0, b.momentZero, units, kDefaultMomentUscs, kDefaultMomentSi);
    return b;
}

double StiffnessCaseLoad(const StiffnessBase& b, int c) {
    const bool shear = c <= kStiffnessLevels;
    // For example, c = kStiffnessLevels + 2 gives log10(2) times M0, about 0.301 M0.
    return StiffnessLoadLevel(shear ? c : c - kStiffnessLevels) * (shear ? b.V0 : b.M0);
}

void FormStiffnessTerms(HeadStiffness& hs) {
    for (int i = 1; i <= kStiffnessLevels; ++i) {
        const StiffnessCase& s = hs.cases[i];
        const StiffnessCase& m = hs.cases[kStiffnessLevels + i];
        // In a shear case the slope is held at zero, so shear over deflection gives K22, and the
        // negated head moment over deflection gives K32.
        hs.K22[i] = s.applied / s.deflection;
        hs.K32[i] = -s.moment / s.deflection;
        // In a moment case the deflection is held at zero, so the head shear and the negated
        // applied moment are divided by the rotation.
        hs.K23[i] = m.shear / m.rotation;
        hs.K33[i] = -m.applied / m.rotation;
    }
}

void ComputeHeadStiffness(Run& run) {
    const auto& m = *run.model;
    const UnitSystem units = m.options.unitSystem;
    const StiffnessBase base = StiffnessBaseLoads(run.results[1], units);
    // A zero base ends the computation before any trial runs.
    if (base.shearZero || base.momentZero) return zeroBase(run, base);
    HeadStiffness hs;
    for (int c = 1; c <= kStiffnessCases; ++c) {
        const double load = StiffnessCaseLoad(base, c);
        Trial trial;
        trial.number = c;
        trial.length = m.pileLength;
        // The terms are quotients of head loads and head displacements: no
        // other load may act.
        trial.distributedLoad = false;
        // Shear cases use ShearAndSlope with slope 0, and moment cases use DeflectionAndMoment
        // with deflection 0. All cases use the axial thrust of load case 1.
        trial.head = c <= kStiffnessLevels ? HeadCondition{PileHeadType::ShearAndSlope, load, 0.0, base.P0}
                                           : HeadCondition{PileHeadType::DeflectionAndMoment, 0.0, load, base.P0};
        const TrialOutcome outcome = RunTrial(run, trial);
        // An Error outcome returns at once and writes nothing here; other failures report the case
        // through caseFailed.
        if (outcome == TrialOutcome::Error) return;
        if (outcome != TrialOutcome::Converged) return caseFailed(run, c, load, outcome);
        LoadCaseResult res;
        CheckStiffnessCase(run, res);
        // Each case stores its applied load and its head deflection, rotation, shear and moment
        // for FormStiffnessTerms.
        hs.cases[c] = {load, res.headDeflection, res.headRotation, res.headShear, res.headMoment};
    }
    // The terms are formed and written only after every case has converged.
    FormStiffnessTerms(hs);
    WriteHeadStiffness(run, hs);
}

}  // namespace drovi
