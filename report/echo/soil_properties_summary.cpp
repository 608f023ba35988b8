// The echo of the soil properties as one table: two rows per layer (its top
// and its bottom) with every property a criterion reads.
#include <algorithm>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"

namespace drovi {
namespace {

// Both fill one 10-wide cell, the same width kCell gives a number. A dash marks a column the
// layer's criterion does not read. "default" marks a modulus of zero.
constexpr std::string_view kUnused = "    --    ";
constexpr std::string_view kDefault = "  default ";
constexpr int kCell = 10;
// The longest name, "Stiff Clay w/o Free Water, using k", is exactly 34 characters, so no name is
// cut.
constexpr int kNameWidth = 34;

const char* longName(SoilModel model) {
    static constexpr const char* kNames[] = {"Soft Clay",
                                             "Stiff Clay with Free Water",
                                             "Stiff Clay w/o Free Water",
                                             "Stiff Clay w/o Free Water, using k",
                                             "Sand (Reese, et al.)",
                                             "API Sand",
                                             "Liquefied Sand",
                                             "Weak Rock",
                                             "Vuggy Limestone",
                                             "Piedmont Residual",
                                             "Cemented Silt",
                                             "Loess",
                                             "Elastic Subgrade",
                                             "User Input p-y Curves",
                                             "Frozen Soil",
                                             "Hard Rock"};
    const int code = static_cast<int>(model);
    // The enum value minus one indexes the table, so its order must follow the enum's codes 1 to
    // 16. Any other code prints "Undefined".
    return code >= 1 && code <= 16 ? kNames[code - 1] : "Undefined";
}

// Which columns a criterion reads.
struct Uses {
    // One flag per table column. A cleared flag prints a dash in place of the value.
    bool cohesion = false, friction = false, qu = false, rqd = false, e50 = false, kpy = false, emass = false,
         krm = false, fieldTest = false, subgrade = false;
};

// Liquefied sand, user p-y curves, frozen soil and any unlisted criterion set no flag. Their rows
// show only depth, unit weight and dashes.
Uses usesOf(SoilModel model) {
    Uses u;
    switch (model) {
        case SoilModel::SoftClay:
        case SoilModel::StiffClayWithoutFreeWater:
            u.cohesion = u.e50 = true;
            break;
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK:
            u.cohesion = u.e50 = u.kpy = true;
            break;
        case SoilModel::Sand:
        case SoilModel::ApiSand:
            u.friction = u.kpy = true;
            break;
        case SoilModel::WeakRock:
            u.qu = u.rqd = u.emass = u.krm = true;
            break;
        case SoilModel::VuggyLimestone:
            u.qu = true;
            break;
        case SoilModel::MassiveRock:
            u.qu = u.emass = true;
            break;
        case SoilModel::CementedSilt:
            u.cohesion = u.friction = u.e50 = u.kpy = true;
            break;
        case SoilModel::Piedmont:
        case SoilModel::Loess:
            u.fieldTest = true;
            break;
        case SoilModel::ElasticSubgrade:
            u.subgrade = true;
            break;
        default:
            break;
    }
    return u;
}

void cell(OutputChannel& r, bool used, double v) {
    if (used)
        WriteRealCell(r, v, kCell);
    else
        r.write(kUnused);
}

// A modulus of 0 asks for the criterion's default.
void modulusCell(OutputChannel& r, bool used, double v) {
    // The default marker needs both a column the criterion reads and a value exactly 0. An unused
    // column shows a dash whatever the value.
    if (used && v == 0.0)
        r.write(kDefault);
    else
        cell(r, used, v);
}

void fieldTestCells(OutputChannel& r, SoilModel model, const StrengthPoint& p) {
    static constexpr const char* kTests[] = {"    SPT      ", "    CPT      ", "    DMT      ", "    PMT      "};
    // Loess always shows the CPT tip resistance. Piedmont shows the test its code names. Every
    // other criterion is forced to code 0 and gets dashes.
    int test = model == SoilModel::Loess ? 2 : p.fieldTest;
    if (model != SoilModel::Piedmont && model != SoilModel::Loess) test = 0;
    const double values[] = {p.blowCountN60, p.coneTipResistance, p.dilatometerModulus, p.pressuremeterModulus};
    if (test >= 1 && test <= 4) {
        r.write(kTests[test - 1]);
        WriteRealCell(r, values[test - 1], kCell);
    } else if (model == SoilModel::Piedmont) {
        // Thirteen spaces match the test-name text and kCell matches the value cell, so the
        // columns to the right stay aligned.
        r.write(std::string(13 + kCell, ' '));  // a test the criterion does not know: both left blank
    } else {
        r.write("    --       ");
        r.write(kUnused);
    }
}

// The row of layer b at its top or its bottom: the layer's two points in
// the current format, the values of the free lists there in the older ones.
void row(Run& run, int b, LayerEnd end, double k) {
    const auto& m = *run.model;
    const SoilModel model = m.layers[b].model;
    const StrengthPoint p = StrengthAtLayerEnd(m, b, end);
    const Uses u = usesOf(model);
    auto& r = run.report;
    WriteIntCell(r, b, 5);
    std::string name = longName(model);
    // resize pads the name with spaces to 34 characters, or cuts a longer one.
    name.resize(kNameWidth, ' ');
    r.write("  " + name);
    WriteRealCell(r, p.strengthDepth, kCell);
    WriteRealCell(r, UnitWeightAtLayerEnd(m, b, end), kCell);
    cell(r, u.cohesion, p.cohesion);
    cell(r, u.friction, p.frictionAngle);
    // The qu column shows the same cohesion field as the cohesion column. The criterion's flags
    // decide which of the two prints the value: weak rock shows it under qu, clays under cohesion.
    cell(r, u.qu, p.cohesion);
    cell(r, u.rqd, p.rqd);
    cell(r, u.e50, p.e50);
    // The one modulus k feeds both kpy and Rock Emass. Clays, sands and cemented silt show it
    // under kpy; weak and massive rock show it under Emass.
    modulusCell(r, u.kpy, k);
    modulusCell(r, u.emass, k);
    // krm is taken from the strength point's e50 field.
    cell(r, u.krm, p.e50);
    fieldTestCells(r, model, p);
    cell(r, u.subgrade, p.subgradeModulus);
    EndLine(r);
}

// Builds one header line to the row widths: a 5-wide layer cell, two spaces and a 34-wide name (41
// columns in all). Then come the 10-wide cells, the 13-character test text and the last two cells.
std::string head(const char* layer, const char* name, std::initializer_list<std::string> cells, const char* test,
                 std::initializer_list<std::string> last) {
    std::string line = edit::A(layer, 5) + "  " + name;
    line.resize(5 + 2 + kNameWidth, ' ');
    for (const auto& c : cells) line += edit::A(c, kCell);
    line += test;
    for (const auto& c : last) line += edit::A(c, kCell);
    return line;
}

}  // namespace

// Writes four header lines, then two rows per layer, clamped to kMaxLayerSlots. The first row is
// the top, with kTop, and the second the bottom, with kBottom.
void EchoSoilPropertiesSummary(Run& run) {
    const auto& m = *run.model;
    const EchoUnits u = UnitsOf(run);
    auto& r = run.report;
    EchoHeading(run, 27, "Summary of Soil Properties", 1);
    r.line(head("Layer", "Soil Type",
                {"Depth", "Eff. Unit", "Cohesion", "Friction", "qu", "RQD", "Epsilon", "kpy", "Rock", "krm"},
                "    Test     ", {"Test", "Elas."}));
    r.line(head("Num.", "", {"", "Weight", "", "Angle", "", "", "50", "", "Emass", ""}, "    Type     ",
                {"Prop.", "Subgr."}));
    // The units row follows the column order above, with blank units for columns that have none.
    r.line(head("", "",
                {u.pileLength, u.unitWeight, u.soilStress, "deg.", u.sectionStress, "%", "", u.subgradeModulus,
                 u.sectionStress, ""},
                "             ", {"", u.subgradeModulus}));
    std::string rule = head("-----", "----------------------------------",
                            {"---------", "---------", "---------", "---------", "---------", "---------", "---------",
                             "---------", "---------", "---------"},
                            "  ---------- ", {"---------", "---------"});
    r.line(rule);
    const int layers = std::min(m.layerCount, kMaxLayerSlots);
    for (int b = 1; b <= layers; ++b) {
        row(run, b, LayerEnd::Top, m.layers[b].kTop);
        row(run, b, LayerEnd::Bottom, m.layers[b].kBottom);
    }
}

}  // namespace drovi
