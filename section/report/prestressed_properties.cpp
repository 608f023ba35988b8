/*
 * Writes the geometry and strand block of a prestressed pile section's report. The section type
 * chooses a title and its dimension lines, and the reinforcement type chooses the strand
 * description and, for the three strand grades, the stress-strain law. A per-strand table follows,
 * read from the 1-based bar arrays. Values align on columns by LabelAt56, by fixed-width cells, or
 * by columnAt padding.
 */
#include "section/report/prestressed_properties.h"

#include <string>
#include <utility>
#include <vector>

#include "base/cells.h"
#include "base/channel.h"
#include "base/edit_format.h"
#include "model/unit_labels.h"

namespace drovi {
namespace {

// In US units the section length is divided by this and labelled in feet; for example, 480 becomes
// 40 ft.
constexpr double kInchesPerFoot = 12.0;

struct Dimensions {
    const char* title;
    std::vector<std::pair<const char*, double>> lines;
};

// Each case gives the title and the list of labelled dimensions to print. The default branch
// serves the hollow octagonal section and any other type.
Dimensions dimensions(const PileSection& s) {
    switch (s.sectionType) {
        case SectionType::CircularSolidPrestressed:
            return {"Dimensions and Properties of Circular Prestressed Pile:", {{"Diameter", s.diameter}}};
        case SectionType::CircularHollowPrestressed:
            return {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
                    {{"Outside Diameter", s.diameter}, {"Inside Diameter", s.voidDiameter}}};
        case SectionType::SquareSolidPrestressed:
            return {"Dimensions of Square Prestressed Pile Section:",
                    {{"Pile Width", s.diameter}, {"Corner Chamfer", s.chamfer}}};
        case SectionType::SquareHollowPrestressed:
            return {
                "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
                {{"Pile Width", s.diameter}, {"Corner Chamfer", s.chamfer}, {"Inside Void Diameter", s.voidDiameter}}};
        case SectionType::OctagonalSolidPrestressed:
            return {"Dimensions and Properties of Octagonal Prestressed Pile:", {{"Pile Width", s.diameter}}};
        default:
            return {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
                    {{"Pile Width", s.diameter}, {"Inside Void Diameter", s.voidDiameter}}};
    }
}

// Bar types fall to the default text unless they are one of the two smooth bars.
const char* strandType(ReinforcementType t) {
    switch (t) {
        case ReinforcementType::StrandPci250:
            return "=    PCI 250";
        case ReinforcementType::StrandPci270:
            return "=    PCI 270";
        case ReinforcementType::StrandGrade300:
            return "=    PCI 300";
        case ReinforcementType::SmoothBar145:
            return "= Smooth 145 ksi bars";
        case ReinforcementType::SmoothBar160:
            return "= Smooth 160 ksi bars";
        default:
            return "= Deformed bars (150-160 ksi)";
    }
}

// Only the three strand grades print a stress-strain law; bars print nothing.
void strandLaw(OutputChannel& r, ReinforcementType t) {
    switch (t) {
        case ReinforcementType::StrandPci250:
            r.line("Stress-Strain Curve for Reinforcement Defined Using PCI 250 Lo-lax Equation");
            r.line("If eps > 0.008, fps = 248 - 0.058/(eps-0.006) < 0.98 fpu (ksi)");
            return;
        case ReinforcementType::StrandPci270:
            r.line("Stress-Strain Curve for Reinforcement Defined Using PCI 270 Lo-lax Equation");
            r.line("If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)");
            return;
        case ReinforcementType::StrandGrade300:
            r.line("Stress-Strain Curve for Reinforcement Defined Using Grade 300 Equation");
            r.line("If eps > 0.0088846 fpu = 300.0-(0.0835/(eps-0.0071))) < 300 (ksi)");
            return;
        default:
            return;
    }
}

// Pads or cuts the line to column-1 characters, so the text starts at that 1-based column. For
// example, "  No." at column 12 becomes five characters, six blanks, then the unit.
std::string columnAt(std::string line, int column, const std::string& text) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    return line + text;
}

}  // namespace

void WritePrestressedProperties(OutputChannel& r, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const bool si = st.units.si;
    const std::string length = Trimmed(u.length);
    const Dimensions d = dimensions(s);
    r.line(d.title);
    r.line(std::string(std::string(d.title).size(), '-'));
    r.blank();
    // SI lengths print as stored in metres; other lengths are converted to feet.
    r.line(LabelAt56("Length of Section") + RealCell(si ? s.length : s.length / kInchesPerFoot, 10) +
           (si ? " m" : " ft"));
    for (const auto& [label, value] : d.lines) r.line(LabelAt56(label) + edit::F(value, 10, 3) + length);
    r.blank();
    r.line("Prestressing Strand Details:");
    r.line(std::string(28, '-'));
    r.blank();
    const SectionMaterials& m = st.materials;
    std::string type = "Strand Type";
    // Padding to 55 characters puts the "=" that starts each strand-type text in the 56th column.
    type.resize(55, ' ');
    r.line(type + strandType(m.reinforcement));
    r.line(LabelAt56("Yield Stress, fpu") + edit::F(m.fy, 10, 0) + u.stress);
    strandLaw(r, m.reinforcement);
    r.line(LabelAt56("Number of Reinforcing Strands") + edit::I(s.barCount, 10));
    // The single-strand area gets 7 decimals in SI and 3 otherwise; the cover gets 5 and 3.
    r.line(LabelAt56("Cross-sectional Area of Single Strand") + edit::F(s.strands.firstStrandArea, 10, si ? 7 : 3) +
           u.area);
    r.line(LabelAt56("Concrete Cover Thickness Over Strands") + edit::F(s.strands.cover, 10, si ? 5 : 3) + u.length);
    r.blank();
    r.line("Prestressing Strand Geometry:");
    r.line(std::string(29, '-'));
    r.blank();
    r.line("Strand     Diameter       Area            X             Y");
    const std::string bare = length.substr(1);  // "in" or "m"
    // Each unit is placed by its column so it sits under its heading in the strand table.
    std::string units = columnAt("  No.", 12, bare);
    units = columnAt(units, 29, "Sq. " + bare);
    units = columnAt(units, 43, bare);
    r.line(columnAt(units, 57, bare));
    r.line("------    ---------    ----------    ----------    ----------");
    const int decimals = si ? 6 : 3;
    // Strands are read 1..barCount from the diameter, area, X and Y arrays, each in a 14-wide cell
    // after the 4-wide index.
    for (int j = 1; j <= s.barCount; ++j)
        r.line(edit::I(j, 4) + edit::F(s.barDiameter[j], 14, decimals) + edit::F(s.barArea[j], 14, decimals) +
               edit::F(s.barX[j], 14, decimals) + edit::F(s.barY[j], 14, decimals));
}

}  // namespace drovi
