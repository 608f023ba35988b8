// The echo of every pile section: its type, length and cross-section
// dimensions, the elastic properties of elastic sections and the input
// moment-stiffness tables of sections with user-defined bending stiffness.
#include <string>

#include "base/edit_format.h"
#include "model/run.h"
#include "report/echo/echo_blocks.h"
#include "report/echo/echo_layout.h"
#include "section/section_driver.h"

namespace drovi {
namespace {

// This class writes one section's echo according to its type. It holds references to the run and
// the section, so it must not outlive either of them.
class SectionEcho {
public:
    // The units are fetched once at construction and used by every helper.
    SectionEcho(Run& run, const PileSection& s) : run_(run), s_(s), u_(UnitsOf(run)) {}

    void write() {
        // Some cases print their label through SectionTypeName, and others print a fixed string.
        // RectangularConcrete prints only its type and length, with no cross-section dimension.
        switch (s_.sectionType) {
            case SectionType::RectangularConcrete:
                typeLabel();
                length();
                break;
            case SectionType::DrilledShaft:
                typeLabel();
                length();
                dimension("   Section Diameter", s_.diameter);
                break;
            case SectionType::DrilledShaftWithCasing:
                run_.report.line("   Section Type = Drilled Shaft with Permanent Casing  ");
                length();
                dimension("   Pile Width", s_.diameter);
                break;
            case SectionType::DrilledShaftWithCasingAndCore:
                // The core flag chooses between the concrete-filled and the void-core wording.
                run_.report.line(s_.coreFilled
                                     ? "   Section Type = Drilled Shaft with Casing and Concrete-filled Core   "
                                     : "   Section Type = Drilled Shaft with Casing and Void Core   ");
                length();
                dimension("   Section Diameter", s_.diameter);
                break;
            case SectionType::SteelPipe:
                run_.report.line("   Section Type = Steel Pipe Pile            ");
                length();
                dimension("   Pile Diameter", s_.diameter);
                break;
            case SectionType::CircularSolidPrestressed:
            // Circular and octagonal solid piles share this branch. typeLabel passes the actual
            // type to SectionTypeName, so each still gets its own label.
            case SectionType::OctagonalSolidPrestressed:
                typeLabel();
                length();
                dimension("   Pile Width", s_.diameter);
                break;
            case SectionType::CircularHollowPrestressed:
                run_.report.line("   Section Type = Circular Hollow Prestressed Pile    ");
                length();
                dimension("   Void Diameter", s_.voidDiameter);
                dimension("   Pile Width", s_.diameter);
                break;
            case SectionType::SquareSolidPrestressed:
                typeLabel();
                length();
                dimension("   Pile Width", s_.diameter);
                dimension("   Corner Chamfer", s_.chamfer);
                break;
            case SectionType::SquareHollowPrestressed:
                typeLabel();
                length();
                dimension("   Pile Width", s_.diameter);
                dimension("   Void Diameter", s_.voidDiameter);
                dimension("   Corner Chamfer", s_.chamfer);
                break;
            case SectionType::OctagonalHollowPrestressed:
                typeLabel();
                length();
                dimension("   Pile Width", s_.diameter);
                dimension("   Void Diameter", s_.voidDiameter);
                break;
            case SectionType::Elastic:
            case SectionType::ElasticWithMomentCapacity:
                elastic();
                break;
            case SectionType::UserDefinedNonlinearEI:
                userEI();
                break;
            case SectionType::Micropile:
                micropile();
                break;
        }
    }

private:
    void typeLabel() { EchoLabel(run_, "   Section Type", SectionTypeName(s_.sectionType, s_.coreFilled)); }
    void length() { EchoLabel(run_, "   Section Length", edit::F(s_.length, 15, 3), u_.pileLength); }
    // Cross-section lengths scale linearly, so a value of 0.5 with dimensionScale 12 prints 6.000.
    void dimension(const char* label, double v) {
        EchoLabel(run_, label, edit::F(v * u_.dimensionScale, 15, 3), u_.dimension);
    }
    void area(const char* label, double v) {
        // Areas scale by the square of the factor, so a factor of 12 turns 1 into 144. Areas print
        // to six decimals.
        const double scale = u_.dimensionScale * u_.dimensionScale;
        EchoLabel(run_, label, edit::F(v * scale, 15, 6), u_.area);
    }
    void inertia(const char* label, double v) {
        // Inertias scale by the fourth power of the factor, so a factor of 12 turns 1 into 20736.
        const double scale = u_.dimensionScale * u_.dimensionScale * u_.dimensionScale * u_.dimensionScale;
        EchoLabel(run_, label, edit::F(v * scale, 15, 3), u_.inertia);
    }

    // Stresses and moduli print unscaled. Callers choose 3 decimals for strengths and 0 for
    // moduli.
    void stress(const char* label, double v, int decimals) {
        EchoLabel(run_, label, edit::F(v, 15, decimals), u_.sectionStress);
    }

    // Its outside diameter is its width for the p-y curves.
    void micropile() {
        // The casing is echoed from the section's steel fields, and the bar from its core fields.
        typeLabel();
        length();
        dimension("   Pile Width", s_.diameter);
        dimension("   Casing Wall Thickness", s_.casingThickness);
        stress("   Casing Yield Stress", s_.steelYield, 3);
        stress("   Casing Elastic Modulus", s_.steelModulus, 0);
        dimension("   Bar Outside Diameter", s_.coreDiameter);
        dimension("   Bar Wall Thickness", s_.coreThickness);
        stress("   Bar Yield Stress", s_.coreYield, 3);
        stress("   Bar Elastic Modulus", s_.coreModulus, 0);
        stress("   Grout Compressive Strength", s_.concrete.compressiveStrength, 3);
    }

    void elastic() {
        const ElasticSectionData& e = s_.elastic;
        // With moment capacity, the same geometry is printed and the top and bottom plastic
        // moments are added at the end.
        const bool capacity = s_.sectionType == SectionType::ElasticWithMomentCapacity;
        EchoLabel(run_, "   Section Type", capacity ? "Elastic with Specified Moment Capacity " : "Elastic Pile");
        static constexpr const char* kShapes[] = {"Rectangular",   "Circular",    "Circular Pipe",
                                                  "Strong H-Pile", "Weak H-Pile", "Embedded Circular Pole"};
        // The shape is read as a 1-based value. Anything outside 1..6 prints Undefined instead of
        // indexing past kShapes.
        const int shape = static_cast<int>(e.shape);
        EchoLabel(run_, "   Cross-sectional Shape", shape >= 1 && shape <= 6 ? kShapes[shape - 1] : "Undefined");
        length();
        switch (e.shape) {
            case ElasticShape::Rectangular:
                dimension("   Width at Top", e.topWidth);
                dimension("   Width at Bottom", e.bottomWidth);
                dimension("   Depth at Top", e.topDepthOrThickness);
                dimension("   Depth at Bottom", e.bottomDepthOrThickness);
                break;
            case ElasticShape::Circular:
            case ElasticShape::EmbeddedCircularPole:
                dimension("   Diameter at Top", e.topWidth);
                dimension("   Diameter at Bottom", e.bottomWidth);
                break;
            case ElasticShape::CircularPipe:
                dimension("   Diameter at Top", e.topWidth);
                dimension("   Diameter at Bottom", e.bottomWidth);
                dimension("   Wall Thickness at Top", e.topDepthOrThickness);
                dimension("   Wall Thickness at Bottom", e.bottomDepthOrThickness);
                break;
            // H-piles print their area and inertia from the top values only. The block after the
            // switch is skipped for them, so these values are not printed twice.
            case ElasticShape::StrongHPile:
            case ElasticShape::WeakHPile:
                dimension("   Flange Width", e.topWidth);
                dimension("   Section Depth", e.topDepthOrThickness);
                // Held as entered, not scaled (used by this echo only).
                EchoLabel(run_, "   Flange Thickness", edit::F(e.flangeThickness, 15, 3), u_.dimension);
                EchoLabel(run_, "   Web Thickness", edit::F(e.webThickness, 15, 3), u_.dimension);
                area("   Cross-sectional Area", e.topArea);
                inertia("   Moment of Inertia", e.topInertia);
                break;
        }
        if (e.shape != ElasticShape::StrongHPile && e.shape != ElasticShape::WeakHPile) {
            area("   Cross-sectional Area at Top", e.topArea);
            area("   Cross-sectional Area at Bottom", e.bottomArea);
            inertia("   Moment of Inertia at Top", e.topInertia);
            inertia("   Moment of Inertia at Bottom", e.bottomInertia);
        }
        // The modulus prints unscaled and with no decimals, in the stress unit.
        EchoLabel(run_, "   Elastic Modulus", edit::F(e.elasticModulus, 15, 0), u_.sectionStress);
        if (capacity) {
            EchoLabel(run_, "   Top Plastic Moment Capacity", edit::F(e.topPlasticMoment, 15, 3), u_.moment);
            EchoLabel(run_, "   Bot Plastic Moment Capacity", edit::F(e.bottomPlasticMoment, 15, 3), u_.moment);
        }
        // The drilled hole of an embedded pole is taken from the section's diameter field, not
        // from the elastic data.
        if (e.shape == ElasticShape::EmbeddedCircularPole) dimension("   Drilled Hole Diameter", s_.diameter);
    }

    // Each thrust's moment-stiffness table is echoed as entered. Both loops are bounded by the
    // input counts and by kMaxUserEIThrusts and kMaxUserEIPoints.
    void userEI() {
        const UserEITable& t = s_.userEI;
        auto& r = run_.report;
        EchoLabel(run_, "   Section Type", "Pile with User-defined Nonlinear EI");
        length();
        dimension("   Section Width", s_.diameter);
        EchoLabel(run_, "   Number of Axial Thrusts", edit::I(t.thrustCount, 15));
        // The stiffness unit label is built from the force unit and the square of the deflection
        // unit.
        const std::string stiffness = u_.force + "-" + u_.deflection + "**2";
        for (int i = 1; i <= t.thrustCount && i <= kMaxUserEIThrusts; ++i) {
            const UserEIThrust& thrust = t.thrusts[i];
            r.blank();
            EchoLabel(run_, "   Axial Thrust", edit::F(thrust.axialThrust, 15, 3), u_.force);
            EchoLabel(run_, "   Number of M-EI Points", edit::I(thrust.pointCount, 15));
            r.blank();
            r.line(edit::A("Point", 7) + edit::A("Bending Moment", 20) + edit::A("Bending Stiffness", 25) +
                   edit::A("Bending Curvature", 21));
            r.line(edit::A("No.", 7) + edit::A(u_.moment, 20) + edit::A(stiffness, 25) + edit::A(u_.curvature, 21));
            r.line(edit::A("-----", 7) + edit::A("--------------", 20) + edit::A("-----------------", 25) +
                   edit::A("-----------------", 21));
            for (int k = 1; k <= thrust.pointCount && k <= kMaxUserEIPoints; ++k) {
                const UserEIPoint& p = thrust.points[k];
                // The curvature is derived as M / EI, so 1000 / 500000 prints 0.0020000000. A zero
                // stiffness prints 0 instead of dividing by zero.
                const double curvature = p.bendingStiffness != 0.0 ? p.moment / p.bendingStiffness : 0.0;
                r.line(edit::I(k, 7) + edit::F(p.moment, 20, 3) + edit::F(p.bendingStiffness, 25, 3) +
                       edit::F(curvature, 21, 10));
            }
        }
    }

    Run& run_;
    const PileSection& s_;
    EchoUnits u_;
};

}  // namespace

// Sections are numbered from 1, and the loop stops at sectionCount or kMaxSections, whichever is
// smaller.
void EchoPileSections(Run& run) {
    const auto& m = *run.model;
    run.report.blank();
    run.report.line("Input Structural Properties:");
    for (int i = 1; i <= m.sectionCount && i <= kMaxSections; ++i) {
        run.report.blank();
        run.report.line("Pile Section No. " + edit::I0(i) + ":");
        // The temporary SectionEcho lives only for this statement, so its references to the run
        // and the section stay valid.
        SectionEcho(run, m.sections[i]).write();
    }
}

}  // namespace drovi
