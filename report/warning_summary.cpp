/*
 * Writes the end-of-run summary of the warnings the run recorded. During the run, each warning
 * only raises the count kept under its positive code in run.warnings. The summary walks those
 * counts in ascending code order and, for each nonzero one, writes how many times it was reported
 * followed by the fixed message text. That text is found by negating the code and searching two
 * static tables: one for checks made before the analysis, one for all other warnings. When no code
 * was recorded, a single no-warnings line replaces the whole section.
 */
#include "report/warning_summary.h"

#include <initializer_list>
#include <string>

#include "base/edit_format.h"
#include "model/run.h"

namespace drovi {
namespace {

// One warning message: its negative code and its fixed report lines. The blank lines are part of
// each text, so the spacing around a message comes from the table entry, not from the writer. Some
// entries start or end with "" and others do not.
struct WarningText {
    // Stored negative, while run.warnings.count is indexed by the positive value. Code -302 is
    // therefore found from count[302].
    int code;
    std::initializer_list<const char*> lines;  // "" is a blank line
};

// Messages for warnings raised during input echo, section computation and LRFD checks. Several
// codes come in unit pairs or quartets for one check, such as -3041 and -3042, or -3051 to -3054
// for the lower and upper limits in two unit systems. A code here is written only if the counting
// loop reaches its magnitude, so -3041 appears only when kMaxWarningCode is at least 3041. Order
// in this table does not affect report order, which follows the code's magnitude. The -400 entry
// is the text behind kWarningLrfdFailure from the response summary.
const WarningText kTexts[] = {
    {-302,
     {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified",
      "for a soil layer defined uisng the sand criteria.  The input value is",
      "either smaller than 20 degrees or higher than 48 degrees.  The input", "data should be checked for correctness.",
      ""}},
    {-303,
     {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a",
      "soil layer defined uisng the API sand criteria.  The input value is either",
      "smaller than 20 degrees or higher than 48 degrees.  The input data should", "be checked for correctness.", ""}},
    {-305,
     {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
      "This may indicate that the pile is too weak or is under-reinforced,",
      "where all reinforcing steel has yielded.  You should examine your input",
      "data and increase the amount of steel reinforcement if necessary."}},
    {-306,
     {"", "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
      "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel",
      "has yielded.", "You should examine your input data and increase the amount of steel reinforcement if necessary.",
      ""}},
    {-3041,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil",
      "defined using the soft clay criteria.  The input value is greater than 8.68",
      "psi (1,250 psf).  You should check your input data for correctness.", ""}},
    {-3042,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil",
      "defined using the soft clay criteria.",
      "The input value is greater than 59.85 kN/m2. You should check your input data for correctness.", ""}},
    {-3051,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria.  The input value is",
      "less than 3.47 psi (500 psf). You should check your input data for correctness.", ""}},
    {-3052,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria.  The input value is",
      "greater than 55.55 psi (8,000 psf).  You should check your input data for", "correctness.", ""}},
    {-3053,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria.  The input value is",
      "less than 23.94 kN/m2.  You should check your input data for correctness.", ""}},
    {-3054,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria.  The input value is",
      "greater than 383.04 kN/m2.  You should check your input data for correctness.", ""}},
    {-3061,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria.  The input value is",
      "less than 3.47 psi (500 psf).  You should check your input data for correctness.", ""}},
    {-3062,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria.  The input value is",
      "greater than 8,000 psf (55.55 psi).  You should check your input data for correctness.", ""}},
    {-3063,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria.  The input value is",
      "less than 23.94 kN/m2.  You should check your input data for correctness.", ""}},
    {-3064,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria.  The input value is",
      "greater than 383.04 kN/m2.  You should check your input data for correctness.", ""}},
    {-3261,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.",
      "The input value is less than 500 psf (3.47 psi).", "You should check your input data for correctness.", ""}},
    {-3262,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.",
      "The input value is greater than 8,000 psf (55.55 psi).", "You should check your input data for correctness.",
      ""}},
    {-3263,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kN/m2.",
      "You should check your input data for correctness.", ""}},
    {-3264,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.",
      "The input value is greater than 383.04 kN/m2.", "You should check your input data for correctness.", ""}},
    {-3071,
     {"", "**** Warning ****", "", "An unreasonable input value for the compressive strength has been specified",
      "for a soil defined using the weak rock criteria.  The input value is less",
      "than 100 psi.  You should check your input data for correctness.", ""}},
    {-3072,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been",
      "specified for a soil defined using the weak rock criteria.  The input value",
      "is greater than 1000 psi.  You should check your input data for correctness.", ""}},
    {-3073,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been",
      "specified for a soil defined using the weak rock criteria.  The input value",
      "is less than  689.5 kN/m2.  You should check your input data for correctness.", ""}},
    {-3074,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been",
      "specified for a soil defined using the weak rock criteria.  The input value",
      "is greater than 6895 kN/m2.  You should check your input data for correctness.", ""}},
    {-316,
     {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than",
      "0.00005.  This value is outside the recommended range of 0.00005 to 0.0005.",
      "You should check your input data for accuracy.", ""}},
    {-317,
     {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is",
      "greater than 0.0005.  This value is outside the recommended",
      "range of 0.00005 to 0.005.  You should check your input data", "for accuracy.", ""}},
    {-354,
     {"", "**** Warning - Possible Modelling Error ****", "",
      "The depth of this liquefied sand layer is deeper than the recommended depth",
      "limit of 6 meters for using the p-y criteria for liquefied sand.",
      "Please consult the Drovi Technical Manual for additional background",
      "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    // The effective unit weights of the input echo: out of range in US
    // customary units and in SI, and not checked in general units.
    {-351,
     {"", "**** Warning - Possible Input Data Error ****", "",
      "Values entered for effective unit weights of soil were outside",
      "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
      "This data may be erroneous.  Please check your data.", ""}},
    {-352,
     {"", "**** Warning - Possible Input Data Error ****", "",
      "Values entered for effective unit weights of soil were outside", "the limits of 3.15 kN/m3 or 22 kN/m3.",
      "The input data for effective unit weight may be erroneous. Please check your data.", ""}},
    {-353,
     {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
      "general units have been selected.", ""}},
    {-308,
     {"", "**** Warning ****", "", "An unreasonable input value for uniaxial compressive strength has been",
      "specified for a soil defined using the vuggy limestone criteria.",
      "The input value is outside of the range of 1,000 to 2,500 psi (6,895 to 17,237 kPa).",
      "You should check your input data for correctness.", ""}},
    {-400,
     {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
      "This warning message is provided to alert the user that one or more of",
      "LRFD load cases has overloaded the structural capacity of the pile."}},
};

// The warnings of the checks made before the analysis; the report carries
// their details where they were found.
const WarningText kInputCheckTexts[] = {
    {-501,
     {"", "**** Warning ****", "", "A negative strain factor E50 was input for a clay layer.",
      "The default E50 for the shear strength of the clay was used.", ""}},
    {-502,
     {"", "**** Warning ****", "", "A negative p-y subgrade modulus k was input at the top of a soil layer.",
      "The internal default values of k were used for the layer.", ""}},
    {-503,
     {"", "**** Warning ****", "", "p-y curves were asked for at user-specified depths, but no depth was given.",
      "No such curves were printed.", ""}},
    {-504,
     {"", "**** Warning ****", "", "The AXIAL THRUST LOADS section, read after the LOADING section, changed the",
      "number of load cases and their axial thrusts.", ""}},
    {-505,
     {"", "**** Warning ****", "", "The profile holds frozen-soil layers, for which this version has no p-y curves.",
      "Their nodes kept the starting soil modulus of the iteration.", ""}},
    {-506,
     {"", "**** Warning ****", "", "A value record of the input data file held more values than were read from it;",
      "the values beyond those read were ignored. The report names each such line where it was read.", ""}},
    {-507,
     {"", "**** Warning ****", "", "The input data file asks for fewer pile increments than the 40 to 500 of the",
      "current input format; the computed deflections and moments may be coarse.", ""}},
};

// Linear search, input-check texts first, then kTexts. The first match wins, so a code present in
// both tables would use its input-check text.
const WarningText* findText(int code) {
    for (const auto& t : kInputCheckTexts)
        if (t.code == code) return &t;
    for (const auto& t : kTexts)
        if (t.code == code) return &t;
    // With no entry for the code, the caller still writes the count line but no message under it.
    return nullptr;
}

}  // namespace

// Relies on run.warnings holding one count per positive code, with index 0 unused and indexes 1 to
// kMaxWarningCode valid.
void WriteWarningSummary(Run& run) {
    auto& r = run.report;
    // An empty registry writes only the no-warnings line and returns before the section title, so
    // no dashed rules appear.
    if (CountRecordedWarningCodes(run.warnings) == 0) {
        r.blank(2);
        r.line("No error or warning messages were generated by this analysis.");
        r.blank();
        return;
    }
    const std::string dashes(80, '-');
    r.blank(2);
    r.line(dashes);
    r.line(std::string(26, ' ') + "Summary of Warning Messages");
    r.line(dashes);
    r.blank();
    // Each code appears once, so each message is written once.
    for (int k = 1; k <= kMaxWarningCode; ++k) {
        // For example, two failing LRFD rows leave count[400] at 2. That writes "reported 2
        // times", a blank line, then the -400 text. Messages follow ascending magnitude: -302
        // before -316, before -400, before -501, before -3041.
        const int count = run.warnings.count[k];
        if (count == 0) continue;
        r.line("The following warning was reported " + edit::I0(count) + " times");
        r.blank();
        // The negation maps the positive count index back to the negative codes of the tables.
        if (const WarningText* t = findText(-k))
            for (const char* l : t->lines) r.line(l);
    }
}

}  // namespace drovi
