/*
 * Writes the report's property block for one pile section. WriteSectionProperties picks a writer
 * by section type, and each writer prints through one PropertyBlock, which holds the output
 * channel, the section and its computed state. A writer prints a heading with the section length,
 * then dimensions, materials and areas from ClosedFormAreas, then the axial capacities already
 * held in the state, and for the concrete shaft types a table of bar sizes and positions. Most
 * values print in 15-wide fields after a label from LabelAt56. Any type not listed in the switch
 * goes to WritePrestressedProperties.
 */
#include "section/report/section_properties.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/channel.h"
#include "base/edit_format.h"
#include "model/unit_labels.h"
#include "section/moment_curvature/axial_capacities.h"
#include "section/report/prestressed_properties.h"

namespace drovi {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInchesPerFoot = 12.0;
// Threshold below which a bar coordinate prints as a fixed zero string rather than as a tiny
// nonzero number.
constexpr double kNegligibleCoordinate = static_cast<double>(9.9999e-6f);

// Second moment of area of a ring of outer diameter D and wall t, pi/64 (D^4 - Di^4). For D = 2
// and t = 0.5, Di = 1, which gives 15 pi / 64, about 0.736. A wall of D/2 makes Di zero and gives
// the solid disc.
double ringInertia(double D, double t) {
    const double Di = D - 2.0 * t;
    return kPi / 64.0 * (D * D * D * D - Di * Di * Di * Di);
}

// Centre distance of bar 2 and bar b + 1 (bars 1 and 2 for single bars),
// b the bars per bundle, less the bar diameter: the clear gap between
// neighbouring bundles.
double edgeToEdgeSpacing(const PileSection& s) {
    // Bundles count only for bars laid in a circle. With 3 bars per bundle, i = 2 and j = 4, so
    // the distance runs from a bar of the first bundle to the matching bar of the next. With
    // single bars, bars 1 and 2 are measured.
    const int b = s.rebar.inCircle && s.rebar.barsPerBundle > 1 ? s.rebar.barsPerBundle : 1;
    const int i = b == 1 ? 1 : 2;
    const int j = b + 1;
    // Fewer bars than j leaves no neighbouring bundle, so the spacing prints as zero.
    if (j > s.barCount) return 0.0;
    // Subtracts only the first bar's diameter, so it assumes every bar has that diameter.
    return std::hypot(s.barX[j] - s.barX[i], s.barY[j] - s.barY[i]) - s.barDiameter[1];
}

// Gathers the report channel, section and state so that each section writer can print labelled
// lines without passing all three to every call. It holds references only, so it must not outlive
// the call to WriteSectionProperties.
class PropertyBlock {
public:
    PropertyBlock(OutputChannel& r, const PileSection& s, const SectionState& st) : r_(r), s_(s), st_(st) {}

    // Underlines the title with dashes as long as the text, then prints the section length. In SI
    // units the stored length prints in metres. Otherwise it is divided by 12 and printed in feet,
    // so 480 becomes 40 ft.
    void title(const std::string& text, bool blankBefore) {
        if (blankBefore) r_.blank();
        r_.line(text);
        r_.line(std::string(text.size(), '-'));
        r_.blank();
        const bool si = st_.units.si;
        r_.line(LabelAt56("Length of Section") + RealCell(si ? s_.length : s_.length / kInchesPerFoot, 15) +
                (si ? " m" : " ft"));
    }
    void value(const char* label, double x, const std::string& unit) {
        r_.line(LabelAt56(label) + RealCell(x, 15) + unit);
    }
    // Two fixed decimals, unlike value(), which uses RealCell.
    void percent(const char* label, double x) { r_.line(LabelAt56(label) + edit::F(x, 15, 2) + " percent"); }
    void bars(const char* unit) { r_.line(LabelAt56("Number of Reinforcing Bars") + edit::I(s_.barCount, 15) + unit); }
    // Reports the first bar's area as the area of a single bar; returns zero when there are no
    // bars, so bar arrays are not read.
    double barArea() const { return s_.barCount > 0 ? s_.barArea[1] : 0.0; }

    // Prints the capacities already computed in the state; nothing is recomputed here. A pipe has
    // no concrete, so its label drops the 0.85 Fc Ac term and the cracking line is skipped.
    void capacities(bool pipe) {
        const AxialCapacities& c = st_.capacities;
        const std::string& force = st_.labels.force;
        r_.blank();
        r_.line("Axial Structural Capacities:");
        r_.line(std::string(28, '-'));
        r_.blank();
        r_.line(LabelAt56(pipe ? "Nom. Axial Structural Capacity = Fy As"
                               : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As") +
                edit::F(c.compression, 15, 3) + force);
        if (!pipe) r_.line(LabelAt56("Tensile Load for Cracking of Concrete") + edit::F(c.cracking, 15, 3) + force);
        r_.line(LabelAt56("Nominal Axial Tensile Capacity  ") + edit::F(c.tension, 15, 3) + force);
        r_.blank(2);
    }

    void barTable();
    void barDetails();

private:
    OutputChannel& r_;
    const PileSection& s_;
    const SectionState& st_;
};

// Keeps the 12-character column whether or not the value is negligible; a value of magnitude up to
// the threshold prints as the literal zero field.
std::string coordinate(double v) { return std::fabs(v) > kNegligibleCoordinate ? RealCell(v, 12) : "     0.00000"; }

// Lists bars 1 through barCount with diameter, area and X, Y from the section arrays. The unit
// headings switch on the SI flag, while the values print as stored.
void PropertyBlock::barTable() {
    r_.line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    r_.blank();
    r_.line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    r_.line(st_.units.si ? "    Number         meters         sq. m.         meters         meters  "
                         : "    Number         inches         sq. in.        inches         inches  ");
    r_.line("  ----------     ----------     ----------     ----------     ----------");
    for (int j = 1; j <= s_.barCount; ++j)
        r_.line(edit::I(j, 7) + " " + RealCell(s_.barDiameter[j], 12) + " " + RealCell(s_.barArea[j], 12) + " " +
                coordinate(s_.barX[j]) + " " + coordinate(s_.barY[j]));
    r_.blank(2);
}

// Bars entered one by one in a rectangular pile.
void PropertyBlock::barDetails() {
    const SectionUnitLabels& u = st_.labels;
    // Pads each unit label and a trailing blank into a 9-character field, so the unit headings
    // line up over the 12-wide value columns.
    const auto unit9 = [](const std::string& label) { return edit::A(label + " ", 9); };
    r_.line("Reinforcing Bar Details:");
    r_.blank();
    r_.line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    r_.line("  Number           Index" + std::string(5, ' ') + std::string(8, ' ') + unit9(u.length) +
            std::string(8, ' ') + unit9(u.area) + std::string(8, ' ') + unit9(u.length) + std::string(8, ' ') +
            unit9(u.length));
    r_.line("----------     ------------     ------------     ------------     ------------     ------------");
    for (int j = 1; j <= s_.barCount; ++j)
        r_.line(edit::I(j, 5) + edit::I(s_.rebar.barSizeIndex[j], 17) + std::string(5, ' ') +
                edit::F(s_.barDiameter[j], 12, 6) + std::string(5, ' ') + edit::F(s_.barArea[j], 12, 6) +
                std::string(5, ' ') + edit::F(s_.barX[j], 12, 6) + std::string(5, ' ') + edit::F(s_.barY[j], 12, 6));
    r_.blank();
}

// Depth is taken from the geometry's diameter field. Bar details print only when the bars are not
// laid in a circle and there is at least one.
void rectangular(PropertyBlock& b, OutputChannel& r, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionMaterials& m = st.materials;
    const SectionAreas a = ClosedFormAreas(st.geometry);
    b.title("Dimensions and Properties of Rectangular Concrete Pile:", true);
    b.value("Depth of Section", st.geometry.diameter, u.length);
    b.value("Width of Section", st.geometry.width, u.length);
    b.bars(" bars   ");
    b.value("Yield Stress of Reinforcing Bars", m.fy, u.stress);
    b.value("Modulus of Elasticity of Reinforcing Bars", m.Es, u.stress);
    b.value("Compressive Strength of Concrete", m.concrete.fc, u.stress);
    b.value("Modulus of Rupture of Concrete", m.concrete.fr, u.stress);
    b.value("Gross Area of Pile", a.gross, u.area);
    b.value("Total Area of Reinforcing Steel", a.bars, u.area);
    // Steel ratio as a percent: 10 of steel over 1000 gross gives 10 / (0.01 x 1000) = 1.0. It is
    // printed with RealCell, not with percent().
    r.line(LabelAt56("Area Ratio of Steel Reinforcement") + RealCell(a.bars / (0.01 * a.gross), 15) + " percent");
    b.capacities(false);
    if (!s.rebar.inCircle && s.barCount > 0) b.barDetails();
}

// A bar table follows the capacities, and the edge-to-edge spacing comes from the bar coordinates.
void drilledShaft(PropertyBlock& b, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionMaterials& m = st.materials;
    const SectionAreas a = ClosedFormAreas(st.geometry);
    b.title("Dimensions and Properties of Drilled Shaft:", true);
    b.value("Shaft Diameter ", st.geometry.diameter, u.length);
    b.value("Concrete Cover Thickness", s.rebar.cover, u.length);
    b.bars(" bars    ");
    b.value("Yield Stress of Reinforcing Bars", m.fy, u.stress);
    b.value("Modulus of Elasticity of Reinforcing Bars", m.Es, u.stress);
    b.value("Gross Area of Shaft", a.gross, u.area);
    b.value("Total Area of Reinforcing Steel", a.bars, u.area);
    b.percent("Area Ratio of Steel Reinforcement ", a.bars / (0.01 * a.gross));
    b.value("Edge-to-Edge Bar Spacing", edgeToEdgeSpacing(s), u.length);
    b.capacities(false);
    b.barTable();
}

// The casing's own steel is listed separately from the bar steel; the concrete area is what
// remains of the gross area after both.
void casedShaft(PropertyBlock& b, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionMaterials& m = st.materials;
    const SectionAreas a = ClosedFormAreas(st.geometry);
    b.title("Dimensions and Properties of Drilled Shaft with Permanent Casing:", true);
    b.value("Outer Diameter of Casing", st.geometry.diameter, u.length);
    b.value("Concrete Cover Thickness Inside Casing", s.rebar.cover, u.length);
    b.value("Casing Wall Thickness", st.geometry.casingThickness, u.length);
    b.value("Yield Stress of Casing", m.casing.fy, u.stress);
    b.value("Elastic Modulus of Casing", m.casing.Es, u.stress);
    b.bars(" bars   ");
    b.value("Area of Single Reinforcing Bar", b.barArea(), u.area);
    b.value("Edge-to-Edge Bar Spacing", edgeToEdgeSpacing(s), u.length);
    b.value("Yield Stress of Reinforcing Bars", m.fy, u.stress);
    b.value("Elastic Modulus of Reinforcing Bars", m.Es, u.stress);
    // Gross minus casing minus bars: 1000 - 50 - 20 = 930.
    b.value("Area of Concrete", a.gross - a.casing - a.bars, u.area);
    b.value("Cross-sectional Area of Steel Casing", a.casing, u.area);
    b.value("Area of All Steel (Casing and Bars)", a.casing + a.bars, u.area);
    // Ratio of casing plus bars to the gross area: (50 + 20) / 1000 gives 7.00 percent.
    b.percent("Area Ratio of All Steel", 100.0 * (a.casing + a.bars) / a.gross);
    b.capacities(false);
    b.barTable();
}

// The inertia of the casing and of the core are each computed from diameter and wall with
// ringInertia. The bar lines print only when bars exist.
void casedShaftWithCore(PropertyBlock& b, OutputChannel& r, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionMaterials& m = st.materials;
    const SectionGeometry& g = st.geometry;
    const SectionAreas a = ClosedFormAreas(g);
    b.title("Dimensions and Properties of Drilled Shaft with Casing and Core:", true);
    b.value("Outside Diameter of Casing", g.diameter, u.length);
    b.value("Concrete Cover Thickness Inside Casing", s.rebar.cover, u.length);
    b.value("Casing Wall Thickness", g.casingThickness, u.length);
    b.value("Moment of Inertia of Steel Casing", ringInertia(g.diameter, g.casingThickness), u.inertia);
    b.value("Outside Diameter of Core", g.core.diameter, u.length);
    b.value("Core Wall Thickness", g.core.wall, u.length);
    b.value("Moment of Inertia of Steel Core", ringInertia(g.core.diameter, g.core.wall), u.inertia);
    b.value("Yield Stress of Casing and Core", m.casing.fy, u.stress);
    b.value("Elastic Modulus of Casing and Core", m.casing.Es, u.stress);
    b.bars(" bars   ");
    if (s.barCount > 0) {
        b.value("Area of Single Reinforcing Bar", b.barArea(), u.area);
        b.value("Area of All Reinforcing Bars", a.bars, u.area);
        b.value("Edge-to-Edge Bar Spacing", edgeToEdgeSpacing(s), u.length);
        b.value("Yield Stress of Reinforcing Bars", m.fy, u.stress);
        b.value("Elastic Modulus of Reinforcing Bars", m.Es, u.stress);
    }
    // Concrete between the casing and the core: the outer disc less the core's full disc, then
    // less casing and bar steel. Concrete inside a filled core is reported on its own line.
    const double outerConcrete =
        kPi / 4.0 * (g.diameter * g.diameter - g.core.diameter * g.core.diameter) - a.casing - a.bars;
    b.value("Area of Concrete", outerConcrete, u.area);
    b.value("Cross-sectional Area of Steel Casing", a.casing, u.area);
    b.value("Cross-sectional Area of Steel Core", a.core, u.area);
    b.value("Area of All Steel (Casing, Core, and Bars)", a.casing + a.core + a.bars, u.area);
    b.percent("Area Ratio of All Steel", 100.0 * (a.casing + a.core + a.bars) / a.gross);
    if (g.core.filled) b.value("Area of Concrete Inside Core", a.coreInside, u.area);
    r.blank();
    // The note prints whether the core is filled or void, so the reader always sees which case was
    // used.
    r.line(g.core.filled ? "Note that the core is filled with concrete"
                         : "Note that the core is assumed to be void of concrete");
    b.capacities(false);
    b.barTable();
}

// Casing and bar each with their own steel; grout outside the casing, where
// the hole is wider, is not counted.
void micropile(PropertyBlock& b, OutputChannel& r, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionMaterials& m = st.materials;
    const SectionGeometry& g = st.geometry;
    const SectionAreas a = ClosedFormAreas(g);
    // A positive casing thickness marks a cased micropile and a positive core diameter marks a
    // central bar. Each group of lines is printed only for the parts present.
    const bool cased = g.casingThickness > 0.0;
    const bool bar = g.core.diameter > 0.0;
    b.title("Dimensions and Properties of Micropile:", true);
    b.value(cased ? "Outside Diameter of Casing" : "Diameter of Grout Body", g.diameter, u.length);
    // Printed even without a casing, when it shows zero.
    b.value("Casing Wall Thickness", g.casingThickness, u.length);
    if (cased) {
        b.value("Yield Stress of Casing", m.casing.fy, u.stress);
        b.value("Elastic Modulus of Casing", m.casing.Es, u.stress);
        b.value("Moment of Inertia of Steel Casing", ringInertia(g.diameter, g.casingThickness), u.inertia);
    }
    b.value("Outside Diameter of Bar", g.core.diameter, u.length);
    // A hollow-bar note needs a positive wall in coreThickness; a zero wall reports the bar as
    // solid.
    if (bar) {
        b.value("Bar Wall Thickness", s.coreThickness, u.length);
        b.value("Yield Stress of Bar", m.core.fy, u.stress);
        b.value("Elastic Modulus of Bar", m.core.Es, u.stress);
        b.value("Moment of Inertia of Bar", ringInertia(g.core.diameter, g.core.wall), u.inertia);
    }
    b.value("Compressive Strength of Grout", m.concrete.fc, u.stress);
    b.value("Elastic Modulus of Grout", m.concrete.Ec, u.stress);
    b.value("Area of Grout", a.concrete, u.area);
    b.value("Cross-sectional Area of Steel Casing", a.casing, u.area);
    b.value("Cross-sectional Area of Bar", a.core, u.area);
    b.value("Area of All Steel (Casing and Bar)", a.casing + a.core, u.area);
    b.percent("Area Ratio of All Steel", 100.0 * (a.casing + a.core) / a.gross);
    r.blank();
    if (bar)
        r.line(s.coreThickness > 0.0 ? "Note that the bore of the hollow bar is filled with grout"
                                     : "Note that the bar is solid");
    if (cased) r.line("Note that grout outside the casing is not counted");
    // No bar table follows for a micropile.
    b.capacities(false);
}

// Pipe properties come straight from diameter and wall rather than ClosedFormAreas. Z is the
// plastic modulus of a tube, (D^3 - Di^3) / 6. For D = 10 and wall 0.5, Di = 9, which gives (1000
// - 729) / 6, about 45.17.
void steelPipe(PropertyBlock& b, const PileSection& s, const SectionState& st) {
    const SectionUnitLabels& u = st.labels;
    const SectionGeometry& g = st.geometry;
    const SectionMaterials& m = st.materials;
    const double D = g.diameter;
    const double Di = D - 2.0 * g.casingThickness;
    const double I = ringInertia(D, g.casingThickness);
    const double Z = D * D * D / 6.0 - Di * Di * Di / 6.0;
    // Unlike the other types, no blank line is written before this title.
    b.title("Dimensions and Properties of Steel Pipe Pile:", false);
    b.value("Outer Diameter of Pipe", D, u.length);
    b.value("Pipe Wall Thickness", g.casingThickness, u.length);
    b.value("Yield Stress of Pipe", m.casing.fy, u.stress);
    b.value("Elastic Modulus", m.casing.Es, u.stress);
    b.value("Cross-sectional Area", kPi / 4.0 * (D * D - Di * Di), u.area);
    b.value("Moment of Inertia", I, u.inertia);
    // The modulus as the input gives it: psi times in^4 is lb-in^2.
    b.value("Elastic Bending Stiffness", s.steelModulus * I, u.stiffness);
    b.value("Plastic Modulus, Z", Z, Trimmed(u.length) + "^3");
    // Fy Z as the plastic moment; the nominal capacity of the moment-curvature
    // table is the moment at the pipe's strain limit, a little below it.
    b.value("Plastic Moment Capacity = Fy Z", m.casing.fy * Z, u.moment);
    // Pipe mode skips the concrete terms and the cracking line.
    b.capacities(true);
}

}  // namespace

// Builds one PropertyBlock and hands it to the writer for the section type. Each case returns at
// once, so exactly one block is printed.
void WriteSectionProperties(OutputChannel& r, const PileSection& s, const SectionState& st) {
    PropertyBlock b(r, s, st);
    switch (s.sectionType) {
        case SectionType::RectangularConcrete:
            return rectangular(b, r, s, st);
        case SectionType::DrilledShaft:
            return drilledShaft(b, s, st);
        case SectionType::DrilledShaftWithCasing:
            return casedShaft(b, s, st);
        case SectionType::DrilledShaftWithCasingAndCore:
            return casedShaftWithCore(b, r, s, st);
        case SectionType::SteelPipe:
            return steelPipe(b, s, st);
        case SectionType::Micropile:
            return micropile(b, r, s, st);
        // All types not named above, including the prestressed piles, are printed by the
        // prestressed writer.
        default:
            return WritePrestressedProperties(r, s, st);
    }
}

}  // namespace drovi
