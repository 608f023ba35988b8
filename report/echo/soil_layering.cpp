// The echo of the ground slope and pile batter and of the soil layers: the
// criterion of every layer, its depths and the values its curves start from.
#include <algorithm>
#include <string>

#include "base/edit_format.h"
#include "base/warnings.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Used only by angle(). For example, 0.1 radians prints as 5.730 degrees.
constexpr double kRadiansToDegrees = 180.0 / 3.141592653589793;
// A k at or below this asks for the criterion's default.
constexpr double kDefaultK = 1.0E-10;
// The recommended depth limit of the liquefied-sand criteria below the
// ground surface: 6 m, in inches (single precision) and in metres.
constexpr double kLiquefiedSandLimitInches = static_cast<double>(236.22f);
constexpr double kLiquefiedSandLimitMetres = 6.0;
constexpr double kInchesPerFoot = 12.0;
// Recorded once for each liquefied-sand layer that crosses the depth limit.
constexpr int kWarningLiquefiedSandDepth = -354;

// Prints the angle twice: in degrees on the labelled line, then in radians on the next line,
// indented 57 spaces to sit under the value column.
void angle(Run& run, const char* label, double radians) {
    EchoLabel(run, label, edit::F(radians * kRadiansToDegrees, 12, 3), "degrees");
    run.report.line(std::string(57, ' ') + edit::F(radians, 12, 3) + " radians");
}

// Echoes one soil layer. It holds references to the run and its model, so it lives only for the
// single write() call made for each layer in EchoSoilLayering.
class LayerEcho {
public:
    LayerEcho(Run& run, int b) : run_(run), m_(*run.model), b_(b), u_(UnitsOf(run)) {}

    // Writes the layer's criterion and depths, then a block for its criterion. It always ends with
    // EchoSoilDefaults, whatever the criterion.
    void write() {
        const SoilLayer& layer = m_.layers[b_];
        auto& r = run_.report;
        r.blank();
        r.line("Layer " + edit::I0(b_) + " " + description(layer.model));
        value("Distance from top of pile to top of layer", edit::F(layer.topDepth, 12, 3), u_.pileLength);
        value("Distance from top of pile to bottom of layer", edit::F(layer.bottomDepth, 12, 3), u_.pileLength);
        // Both ends are read for every layer, though only the loess, Piedmont and elastic-subgrade
        // blocks use them.
        const StrengthPoint top = StrengthAtLayerEnd(m_, b_, LayerEnd::Top);
        const StrengthPoint bottom = StrengthAtLayerEnd(m_, b_, LayerEnd::Bottom);
        // Soft clay, stiff clay without free water (without k), vuggy limestone, user p-y curves
        // and frozen soil reach the default branch. They show only their depths here.
        switch (layer.model) {
            case SoilModel::StiffClayWithFreeWater:
            case SoilModel::StiffClayWithoutFreeWaterK:
            case SoilModel::Sand:
            case SoilModel::ApiSand:
            case SoilModel::CementedSilt:
                value("p-y subgrade modulus k for top of soil layer", edit::F(layer.kTop, 12, 3), u_.subgradeModulus);
                value("p-y subgrade modulus k for bottom of layer", edit::F(layer.kBottom, 12, 3), u_.subgradeModulus);
                defaultNote(layer);
                break;
            // Weak rock keeps its rock modulus in the kTop and kBottom fields, and prints it in
            // exponent form in stress units.
            case SoilModel::WeakRock:
                value("Initial modulus of rock at top of layer", edit::ES(layer.kTop, 12, 4), u_.sectionStress);
                value("Initial modulus of rock at bottom of layer", edit::ES(layer.kBottom, 12, 4), u_.sectionStress);
                defaultNote(layer);
                break;
            // Massive rock also keeps its modulus in kTop and kBottom, but gets no default note.
            case SoilModel::MassiveRock:
                value("Rock mass modulus at top of layer", edit::ES(layer.kTop, 12, 4), u_.sectionStress);
                value("Rock mass modulus at bottom of layer", edit::ES(layer.kBottom, 12, 4), u_.sectionStress);
                break;
            case SoilModel::LiquefiedSand:
                depthWarning(layer);
                break;
            case SoilModel::Loess:
                coneTip(top, bottom);
                break;
            case SoilModel::Piedmont:
                piedmont(top, bottom);
                break;
            case SoilModel::ElasticSubgrade:
                value("Elastic subgrade at top of layer", edit::F(top.subgradeModulus, 12, 3), u_.subgradeModulus);
                value("Elastic subgrade at bottom of layer", edit::F(bottom.subgradeModulus, 12, 3),
                      u_.subgradeModulus);
                break;
            default:
                break;
        }
        EchoSoilDefaults(run_, b_);
    }

private:
    // Any value outside the listed cases falls through the switch to the undefined text.
    static const char* description(SoilModel model) {
        switch (model) {
            case SoilModel::SoftClay:
                return "is soft clay, p-y criteria by Matlock, 1970";
            case SoilModel::StiffClayWithFreeWater:
                return "is stiff clay with water-induced erosion";
            case SoilModel::StiffClayWithoutFreeWater:
                return "is stiff clay without free water";
            case SoilModel::StiffClayWithoutFreeWaterK:
                return "is stiff clay without free water using initial selected k, 2004";
            case SoilModel::Sand:
                return "is sand, p-y criteria by Reese et al., 1974";
            case SoilModel::ApiSand:
                return "is sand, p-y criteria by API RP-2A, 1987";
            case SoilModel::LiquefiedSand:
                return "is liquefiable sand, by Rollins et al., 2004";
            case SoilModel::WeakRock:
                return "is weak rock, p-y criteria by Reese, 1997";
            case SoilModel::VuggyLimestone:
                return "is strong rock (vuggy limestone)";
            case SoilModel::Piedmont:
                return "is Piedmont residual soil";
            case SoilModel::CementedSilt:
                return "is cemented silt with cohesion and friction";
            case SoilModel::Loess:
                return "is loess silt";
            case SoilModel::ElasticSubgrade:
                return "is modelled using an elastic subgrade modulus";
            case SoilModel::UserPy:
                return "is modelled using user-specified p-y curves";
            case SoilModel::FrozenSoil:
                return "is frozen soil";
            case SoilModel::MassiveRock:
                return "is massive rock";
        }
        return "is of an undefined soil type";
    }

    void value(const char* label, const std::string& v, const std::string& unit) { EchoLabel(run_, label, v, unit); }

    // Only the k at the top decides the note. A k of zero at the bottom alone prints nothing here.
    void defaultNote(const SoilLayer& layer) {
        if (layer.kTop > kDefaultK) return;
        run_.report.line("NOTE:  Internal default values for p-y subgrade modulus will be computed for");
        run_.report.line("the above soil layer.");
    }

    void coneTip(const StrengthPoint& top, const StrengthPoint& bottom) {
        value("Cone tip resistance at top of layer", edit::F(top.coneTipResistance, 12, 1), u_.sectionStress);
        value("Cone tip resistance at bottom of layer", edit::F(bottom.coneTipResistance, 12, 1), u_.sectionStress);
    }

    // The field-test code of the layer's top point selects both the text and the values shown.
    // Codes 1 to 3 pick SPT, CPT and DMT. Any other code, including 0, takes the pressuremeter
    // branch.
    void piedmont(const StrengthPoint& top, const StrengthPoint& bottom) {
        auto& r = run_.report;
        switch (top.fieldTest) {
            case 1:
                r.line("The type of field test is the Standard Penetration Test (SPT)");
                value("N60 at top of layer", edit::F(top.blowCountN60, 12, 1), "blows/" + u_.pileLength);
                value("N60 at bottom of layer", edit::F(bottom.blowCountN60, 12, 1), "blows/" + u_.pileLength);
                break;
            case 2:
                r.line("The type of field test is the Cone Penetration Test (CPT)");
                coneTip(top, bottom);
                break;
            case 3:
                r.line("The type of field test is the Dilatometer Test (DMT)");
                value("Dilatometer modulus at top of layer", edit::F(top.dilatometerModulus, 12, 1), u_.sectionStress);
                value("Dilatometer modulus at bottom of layer", edit::F(bottom.dilatometerModulus, 12, 1),
                      u_.sectionStress);
                break;
            default:
                r.line("The type of field test is the Pressuremeter Test (DMT)");
                value("Pressuremeter modulus at top of layer", edit::F(top.pressuremeterModulus, 12, 1),
                      u_.sectionStress);
                value("Pressuremeter modulus at bottom of layer", edit::F(bottom.pressuremeterModulus, 12, 1),
                      u_.sectionStress);
                break;
        }
    }

    // Depths are still in feet or metres here; the limit is 6 m in either.
    void depthWarning(const SoilLayer& layer) {
        // Measured from the ground surface to the layer's bottom. US customary: a bottom at 25 ft
        // with the ground at 3 ft gives 22 × 12 = 264 in, which exceeds 236.22 and warns. SI: 7 m
        // below the ground warns and 6 m does not. Other unit systems never warn.
        const double below = layer.bottomDepth - m_.groundSurfaceDepth;
        bool deep = false;
        if (m_.options.unitSystem == UnitSystem::USCS) deep = below * kInchesPerFoot > kLiquefiedSandLimitInches;
        if (m_.options.unitSystem == UnitSystem::SI) deep = below > kLiquefiedSandLimitMetres;
        if (!deep) return;
        auto& r = run_.report;
        r.line("Warning : The depth of this layer is deeper than the recommended depth limit ");
        r.line("for using the p-y criteria for liquefied sand.");
        r.line("Please consult the Drovi Technical Manual for additional background ");
        r.line("information regarding limitations on the use of the liquefied sand criteria.");
        RecordWarning(run_.warnings, kWarningLiquefiedSandDepth);
    }

    Run& run_;
    const AnalysisModel& m_;
    int b_;
    EchoUnits u_;
};

}  // namespace

// Both angles are stored in radians and echoed in degrees and radians, with a blank line between
// them.
void EchoSlopeAndBatter(Run& run) {
    EchoHeading(run, 22, "Ground Slope and Pile Batter Angles");
    angle(run, "Ground Slope Angle", run.model->groundSlope);
    run.report.blank();
    angle(run, "Pile Batter Angle", run.model->pileBatter);
}

void EchoSoilLayering(Run& run) {
    const auto& m = *run.model;
    EchoHeading(run, 23, "Soil and Rock Layering Information");
    // The count shown is the one read from the input. The loop below stops at kMaxLayerSlots.
    run.report.line("The soil profile is modelled using " + edit::I0(m.layerCount) + " layers");
    const int layers = std::min(m.layerCount, kMaxLayerSlots);
    for (int b = 1; b <= layers; ++b) LayerEcho(run, b).write();
    // With no layers, the line on how far the profile extends below the tip is left out.
    if (layers < 1) return;
    // A layer bottom at 65 under a pile of 60 prints 5.00. The value is negative when the profile
    // ends above the tip.
    const double below = m.layers[layers].bottomDepth - m.pileLength;
    run.report.blank();
    run.report.line("(Depth of lowest layer extends " + edit::F(below, 7, 2) + " " + UnitsOf(run).pileLength +
                    " below pile tip)");
}

}  // namespace drovi
