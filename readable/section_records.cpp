// The SECTIONS block: each section in the records its type reads, with the
// dimensions the reader scales (SI input in mm, stored in m) scaled back.
#include <string>
#include <vector>

#include "input/current/current_format.h"
#include "readable/current_records.h"

namespace drovi {
namespace {

// These are the SI factors from the stored unit to the entered unit: metres to mm, m² to mm², and
// m⁴ to mm⁴.
constexpr double kMillimetres = 1000.0;
constexpr double kSquareMillimetres = 1.0E6;
constexpr double kQuarticMillimetres = 1.0E12;

// Writes one section into the shared RecordLines, in the order the reader takes the records. The
// calls in each method must keep that order. si_ decides whether dimensions are scaled back to
// millimetres.
class SectionWriter {
public:
    SectionWriter(RecordLines& out, const PileSection& s, int number, bool si)
        : out_(out), s_(s), number_(number), si_(si) {}

    void write();

private:
    // Each value goes on its own line. A non-finite value records a fault through number.
    void real(double v) { out_.line(out_.number(v)); }
    void integer(int v) { out_.line(out_.number(v)); }
    // Outside SI the factor becomes 1, so the stored value is written as is. In SI, 0.025 m
    // becomes "25".
    std::string scaled(double v, double factor, const char* what) {
        return ScaledNumber(v, si_ ? factor : 1.0, out_, where(what));
    }
    void length(double v, const char* what) { out_.line(scaled(v, kMillimetres, what)); }
    // Names the value and the section for any failure message, e.g. "bar area of section 2".
    std::string where(const char* what) const { return std::string(what) + " of section " + out_.number(number_); }

    void concrete();
    void rebar();
    void strands();
    void elastic(bool withMomentCapacity);
    void userEI();

    RecordLines& out_;
    const PileSection& s_;
    int number_;
    bool si_;
};

// The record order is: the section number, the type code, the type's dimensions, then the records
// of the material that type reads.
void SectionWriter::write() {
    const int type = static_cast<int>(s_.sectionType);
    integer(number_);
    // A cased shaft with a void core is type 3 given as -3.
    integer(s_.sectionType == SectionType::DrilledShaftWithCasingAndCore && !s_.coreFilled ? -3 : type);
    // Only the dimensions the table marks as scaled are converted; the rest are written as stored.
    for (const SectionDimension& d : SectionDimensions(s_.sectionType)) {
        if (d.scaled)
            length(s_.*d.field, d.what);
        else
            real(s_.*d.field);
    }
    // Types up to 3 take concrete and rebar, and types 5 to 10 take concrete and strands. The
    // other types are matched by name, and a type none of these branches matches writes only its
    // dimensions.
    if (type <= 3) {
        concrete();
        rebar();
    } else if (type >= 5 && type <= 10) {
        concrete();
        strands();
    } else if (s_.sectionType == SectionType::Elastic) {
        elastic(false);
    } else if (s_.sectionType == SectionType::ElasticWithMomentCapacity) {
        elastic(true);
    } else if (s_.sectionType == SectionType::UserDefinedNonlinearEI) {
        userEI();
    } else if (s_.sectionType == SectionType::Micropile) {
        concrete();
    }
}

// The tensile strength value follows only the override line. Curve points are 1-based, and each
// record holds the index, the strain and the stress.
void SectionWriter::concrete() {
    const auto& c = s_.concrete;
    real(c.compressiveStrength);
    length(c.aggregateSize, "maximum coarse aggregate size");
    if (c.defaultTensileStrength) {
        out_.line("Use default concrete tensile strength");
    } else {
        out_.line("Override concrete tensile strength");
        real(c.tensileStrength);
    }
    if (!c.userStressStrain) {
        out_.line("Use internal stress-strain curve for concrete");
        return;
    }
    out_.line("Input stress-strain curve for concrete");
    integer(c.curvePointCount);
    for (int k = 1; k <= c.curvePointCount; ++k)
        out_.values({out_.number(k), out_.number(c.curveStrain[k]), out_.number(c.curveStress[k])});
}

void SectionWriter::rebar() {
    const auto& r = s_.rebar;
    // A pattern is inferred from any bar count or any nonzero material value. With a bar count of
    // 0, yield stress 0 and modulus 0 there is no pattern.
    const bool pattern = !r.inCircle && (s_.barCount > 0 || r.yieldStress != 0.0 || r.elasticModulus != 0.0);
    // "No rebar" is written only when there is no circle, no pattern and no link to the section
    // above.
    if (!r.inCircle && !pattern && !r.sameAsSectionAbove) {
        out_.line("No rebar");
        return;
    }
    out_.line(r.sameAsSectionAbove ? "Rebar Arrangement Same As Section Above"
                                   : "Rebar Arrangement Not Same As Section Above");
    if (!r.inCircle && !pattern) {
        // Any line but a pattern ends the arrangement without bars.
        out_.line("No rebar pattern");
        return;
    }
    out_.line(r.inCircle ? "Rebar in circle" : "Rebar in noncircular pattern");
    real(r.yieldStress);
    real(r.elasticModulus);
    // A circle arrangement gives its counts, then the bar diameter, area, cover and bar length,
    // each scaled.
    if (r.inCircle) {
        integer(r.positionCount);
        integer(r.barsPerBundle);
        length(r.barDiameterInput, "bar diameter");
        out_.line(scaled(r.barAreaInput, kSquareMillimetres, "bar area"));
        length(r.cover, "concrete cover");
        length(r.unusedLength, "bar length");
        return;
    }
    // The bar count comes first, then one record per bar: its index, size index, diameter, area, x
    // and y.
    integer(s_.barCount);
    for (int k = 1; k <= s_.barCount; ++k)
        out_.values({out_.number(k), out_.number(r.barSizeIndex[k]),
                     scaled(s_.barDiameter[k], kMillimetres, "bar diameter"),
                     scaled(s_.barArea[k], kSquareMillimetres, "bar area"),
                     scaled(s_.barX[k], kMillimetres, "bar x coordinate"),
                     scaled(s_.barY[k], kMillimetres, "bar y coordinate")});
}

void SectionWriter::strands() {
    const auto& st = s_.strands;
    // Autopositioned strands give a pattern code. Manually positioned strands repeat the grade on
    // each strand record.
    if (st.autoPosition) {
        out_.line("Autoposition strands");
        integer(st.grade);
        integer(st.sizeCode);
        integer(s_.barCount);
        real(st.initialPrestressForce);
        real(st.prestressLossFraction);
        length(st.cover, "strand cover");
        integer(st.pattern);
        return;
    }
    out_.line("Manually-positioned strands");
    integer(st.grade);
    integer(s_.barCount);
    real(st.initialPrestressForce);
    real(st.prestressLossFraction);
    for (int k = 1; k <= s_.barCount; ++k)
        out_.values({out_.number(k), out_.number(st.grade), out_.number(st.sizeCodes[k]),
                     scaled(s_.barX[k], kMillimetres, "strand x coordinate"),
                     scaled(s_.barY[k], kMillimetres, "strand y coordinate")});
}

void SectionWriter::elastic(bool withMomentCapacity) {
    const auto& e = s_.elastic;
    // The shape code comes first. H-piles take only top values and no bottom plastic moment.
    integer(static_cast<int>(e.shape));
    const bool hPile = e.shape == ElasticShape::StrongHPile || e.shape == ElasticShape::WeakHPile;
    real(e.elasticModulus);
    if (withMomentCapacity) {
        real(e.topPlasticMoment);
        if (!hPile) real(e.bottomPlasticMoment);
    }
    if (hPile) {
        length(e.topWidth, "flange width");
        length(e.topDepthOrThickness, "section depth");
        real(e.flangeThickness);
        real(e.webThickness);
        out_.line(scaled(e.topArea, kSquareMillimetres, "cross-section area"));
        out_.line(scaled(e.topInertia, kQuarticMillimetres, "moment of inertia"));
        return;
    }
    length(e.topWidth, "width at the top");
    length(e.bottomWidth, "width at the bottom");
    // Only the rectangular and circular pipe shapes carry a depth or wall thickness.
    if (e.shape == ElasticShape::Rectangular || e.shape == ElasticShape::CircularPipe) {
        length(e.topDepthOrThickness, "depth or wall thickness at the top");
        length(e.bottomDepthOrThickness, "depth or wall thickness at the bottom");
    }
    out_.line(scaled(e.topArea, kSquareMillimetres, "area at the top"));
    out_.line(scaled(e.bottomArea, kSquareMillimetres, "area at the bottom"));
    out_.line(scaled(e.topInertia, kQuarticMillimetres, "moment of inertia at the top"));
    out_.line(scaled(e.bottomInertia, kQuarticMillimetres, "moment of inertia at the bottom"));
    // The embedded pole adds the drilled hole diameter, taken from the section's own diameter.
    if (e.shape == ElasticShape::EmbeddedCircularPole) length(s_.diameter, "drilled hole diameter");
}

// Values are written unscaled. Each thrust gives its point count, then pairs of moment and bending
// stiffness, with 1-based arrays.
void SectionWriter::userEI() {
    const auto& t = s_.userEI;
    integer(t.thrustCount);
    for (int j = 1; j <= t.thrustCount; ++j) {
        const auto& thrust = t.thrusts[j];
        real(thrust.axialThrust);
        integer(thrust.pointCount);
        for (int k = 1; k <= thrust.pointCount; ++k) {
            real(thrust.points[k].moment);
            real(thrust.points[k].bendingStiffness);
        }
    }
}

}  // namespace

// The header and the count are tagged "pile.sections". Each section carries its 0-based item path,
// so model section 1 becomes "pile.sections[0]".
void WriteSections(RecordLines& out, const AnalysisModel& m) {
    out.from("pile.sections");
    out.line("SECTIONS");
    out.line(out.number(m.sectionCount));
    const bool si = m.options.unitSystem == UnitSystem::SI;
    for (int i = 1; i <= m.sectionCount; ++i) {
        out.from(Item("pile.sections", i));
        SectionWriter(out, m.sections[i], i, si).write();
    }
}

}  // namespace drovi
