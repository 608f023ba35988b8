// The echo of the effective unit weight of the soil with depth, and its
// range check.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "base/warnings.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Plausible effective unit weights, bounds included in the warning: 20 to
// 140 pcf, and 3.15 (single precision) to 22 kN/m3.
constexpr double kLightestUscs = 20.0;
constexpr double kHeaviestUscs = 140.0;
constexpr double kLightestSi = static_cast<double>(3.15f);
constexpr double kHeaviestSi = 22.0;

// Codes under which the warnings reach the warning summary and the status.
constexpr int kWarningUnitWeightUscs = -351;
constexpr int kWarningUnitWeightSi = -352;
constexpr int kWarningUnitWeightUnchecked = -353;

// Warns at most once per call, chosen by unit system. USCS and SI warn when the lightest weight is
// at or below the lower bound or the heaviest is at or above the upper bound, so exactly 140 pcf
// still warns. General units warn on every call because no bounds apply to them. Each branch
// records its own code.
void rangeWarning(Run& run, double lightest, double heaviest) {
    const auto units = run.model->options.unitSystem;
    const std::string header = "**** Warning - Possible Input Data Error ****";
    const std::string first = "Values entered for effective unit weights of soil were outside";
    if (units == UnitSystem::USCS && (lightest <= kLightestUscs || heaviest >= kHeaviestUscs)) {
        WriteMessage(run, MessageTo::LogThenReport,
                     {"", header, "", first, "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
                      "This data may be erroneous.  Please check your data.", ""});
        RecordWarning(run.warnings, kWarningUnitWeightUscs);
    } else if (units == UnitSystem::SI && (lightest <= kLightestSi || heaviest >= kHeaviestSi)) {
        // SI sends separate texts to the log and to the report, differing only in their last line,
        // whereas USCS sends one text to both.
        WriteMessage(run, MessageTo::Log,
                     {"", header, "", first, "the limits of 3.15 kN/m3 or 22 kN/m3.",
                      "The input data may be erroneous. Please check your data.", ""});
        WriteMessage(run, MessageTo::Report,
                     {"", header, "", first, "the limits of 3.15 kN/m3 or 22 kN/m3.",
                      "The input data for effective unit weight may be erroneous. Please check your data.", ""});
        RecordWarning(run.warnings, kWarningUnitWeightSi);
    } else if (units == UnitSystem::GENERAL) {
        WriteMessage(run, MessageTo::LogThenReport,
                     {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                      "general units have been selected.", ""});
        RecordWarning(run.warnings, kWarningUnitWeightUnchecked);
    }
}

}  // namespace

// The count is clamped to kMaxProfilePoints, and a count of 0 or less writes nothing, not even the
// warning. Points are read from index 1 through n.
void EchoUnitWeights(Run& run) {
    const auto& m = *run.model;
    const int n = std::min(m.profilePointCount, kMaxProfilePoints);
    if (n <= 0) return;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 20, "Effective Unit Weight of Soil vs. Depth", 1);
    r.line("Effective unit weight of soil with depth defined using " + edit::I0(n) + " points");
    r.blank();
    r.line("Point" + edit::A("Depth X", 15) + edit::A("Eff. Unit", 15));
    r.line(edit::A("No.", 3) + edit::A(u.pileLength, 17) + edit::A("Weight, " + u.unitWeight, 15));
    r.line(edit::A("---", 3) + edit::A("-------", 17) + edit::A("-----------", 15));
    // The range starts at point 1 and widens over points 1..n. A one-point profile of 18 pcf gives
    // lightest = heaviest = 18, which is at or below 20 and warns under USCS.
    double lightest = m.unitWeightPoints[1].unitWeight;
    double heaviest = lightest;
    for (int k = 1; k <= n; ++k) {
        const UnitWeightPoint& p = m.unitWeightPoints[k];
        r.line(edit::I(k, 3) + edit::F(p.profileDepth, 17, 2) + edit::F(p.unitWeight, 15, 5));
        lightest = std::min(lightest, p.unitWeight);
        heaviest = std::max(heaviest, p.unitWeight);
    }
    // The check runs after the table, so any warning sent to the report follows the values it
    // refers to.
    rangeWarning(run, lightest, heaviest);
}

}  // namespace drovi
