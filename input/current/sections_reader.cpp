// The SECTIONS section: the pile as a stack of sections from the head down.
#include <cmath>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "model/run.h"
#include "section/geometry/bar_layouts.h"
#include "section/geometry/strand_table.h"

namespace drovi {
namespace {

// Reads the SECTIONS records into the model's pile sections, using one SectionReader per section
// in order from section 1. A reader checks the section number and reads the type and the
// dimensions that kDimensions lists for that type. It then reads the concrete, rebar, strand,
// elastic or user bending-stiffness records the type calls for, and finally appends the section to
// the pile's depth profile. In SI, lengths across a section are divided by 1000, areas by 10^6 and
// inertias by 10^12, so that they agree with one another. Every failure writes its message,
// terminates the run and returns false, and each caller stops at once.
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kSquareMillimetres = 1.0E6;
constexpr double kQuarticMillimetres = 1.0E12;
constexpr double kPi = 3.141592653589793;

constexpr int kErrorBarLayout = 37;

// Each entry names the PileSection member to fill, whether read() divides it by lengthScale(), and
// the label passed with the value to the reader. The section length, stresses and moduli are left
// as given; only dimensions across the section are scaled.
const SectionDimension kLength{&PileSection::length, false, "section length"};
const SectionDimension kDiameter{&PileSection::diameter, true, "section diameter or width"};
const SectionDimension kCasing{&PileSection::casingThickness, true, "casing or pipe wall thickness"};
const SectionDimension kYield{&PileSection::steelYield, false, "steel yield stress"};
const SectionDimension kModulus{&PileSection::steelModulus, false, "steel elastic modulus"};
const SectionDimension kVoid{&PileSection::voidDiameter, true, "void diameter"};
const SectionDimension kChamfer{&PileSection::chamfer, true, "corner chamfer"};

// A casing and a steel core: cased shafts with a core.
const std::vector<SectionDimension> kCasedWithCore = {kLength,
                                                      kDiameter,
                                                      kCasing,
                                                      kYield,
                                                      kModulus,
                                                      {&PileSection::coreDiameter, true, "core diameter"},
                                                      {&PileSection::coreThickness, true, "core wall thickness"},
                                                      {&PileSection::coreYield, false, "core yield stress"},
                                                      {&PileSection::coreModulus, false, "core elastic modulus"}};

// A micropile: casing (wall 0 where uncased) and central bar (wall 0 for a
// solid bar) in the places of the cased shaft's casing and core.
const std::vector<SectionDimension> kMicropile = {kLength,
                                                  {&PileSection::diameter, true, "micropile diameter"},
                                                  {&PileSection::casingThickness, true, "casing wall thickness"},
                                                  {&PileSection::steelYield, false, "casing yield stress"},
                                                  {&PileSection::steelModulus, false, "casing elastic modulus"},
                                                  {&PileSection::coreDiameter, true, "bar diameter"},
                                                  {&PileSection::coreThickness, true, "bar wall thickness"},
                                                  {&PileSection::coreYield, false, "bar yield stress"},
                                                  {&PileSection::coreModulus, false, "bar elastic modulus"}};

// Records after the type, by section type (0..14; 11 and 12 read the length
// here and their shape data apart; a micropile's grout is its concrete).
const std::vector<SectionDimension> kDimensions[] = {
    {kLength, {&PileSection::depth, true, "section depth"}, {&PileSection::width, true, "section width"}},
    {kLength, kDiameter},
    {kLength, kDiameter, kCasing, kYield, kModulus},
    kCasedWithCore,
    {kLength, kDiameter, kCasing, kYield, kModulus},
    {kLength, kDiameter},
    {kLength, kDiameter, kVoid},
    {kLength, kDiameter, kChamfer},
    {kLength, kDiameter, kVoid, kChamfer},
    {kLength, kDiameter},
    {kLength, kDiameter, kVoid},
    {kLength},
    {kLength},
    {kLength, kDiameter},
    kMicropile,
};

enum class Content { Concrete, Rebar, Strands };

// Ranges of raw type codes: 0 to 3 carry concrete and rebar, and 5 to 10 carry concrete and
// prestressing strands; 4 lies in neither range.
bool isRebarType(int t) { return t >= 0 && t <= 3; }
bool isPrestressedType(int t) { return t >= 5 && t <= 10; }

// Reads one section into m_.sections[i_] and keeps references to the record reader, the run and
// that section for a single read() call; ReadSections builds a fresh reader for each section.
class SectionReader {
public:
    // Binds s_ to the section's own slot, so every read writes straight into the model; si_ is
    // fixed once from the run's unit system.
    SectionReader(RecordReader& in, int number)
        : in_(in),
          run_(in.run()),
          m_(*run_.model),
          s_(m_.sections[number]),
          i_(number),
          si_(m_.options.unitSystem == UnitSystem::SI) {}

    bool read();

private:
    // Reads one value through in_.values; a false result ends the whole section read, since every
    // caller passes it straight back.
    bool real(double& v, const char* what) { return in_.values({ValueItem::Real(v, what)}); }
    bool integer(int& v, const char* what) { return in_.values({ValueItem::Int(v, what)}); }
    // Divisor for lengths across the section: 1000 in SI, where a diameter of 900 becomes 0.9, and
    // 1 in the other unit systems.
    double lengthScale() const { return si_ ? kMillimetresPerMetre : 1.0; }
    // Reports input error 95 and terminates the run; the false result lets callers write return
    // fail95(...).
    bool fail95(std::initializer_list<std::string> lines) {
        WriteMessage(run_, MessageTo::Report, lines);
        run_.terminate(ErrorCode::Input(95));
        return false;
    }

    bool readConcrete();
    bool readRebar();
    bool readRebarCircle();
    bool readRebarPattern();
    bool readStrands();
    bool applyStrandTable(int k, int grade, int size);
    bool readElastic(bool withMomentCapacity);
    bool readUserEI();
    bool layoutFailed(const std::string& what);
    void buildProfile();

    RecordReader& in_;
    Run& run_;
    AnalysisModel& m_;
    PileSection& s_;
    int i_;
    bool si_;
};

// Reads the section number and type, the dimensions in kDimensions[type] and the records of that
// type's contents, then adds the section to the depth profile. The number must equal i_, so
// sections arrive as 1, 2, 3 and buildProfile can stack them one below another.
bool SectionReader::read() {
    int number = 0;
    if (!integer(number, "section number")) return false;
    if (number != i_)
        return fail95(
            {"SECTION DATA OUT-OF-ORDER", "",
             "Expecting section number " + edit::I0(i_) + ", but section number " + edit::I0(number) + " was found"});
    int type = 0;
    if (!integer(type, "section type")) return false;
    // A section read again starts from nothing.
    ResetRecord(s_);
    // coreFilled is taken from the raw code before -3 becomes 3: code 3 gives type 3 with a filled
    // core, and code -3 gives the same type 3 with coreFilled false.
    s_.coreFilled = type == 3;
    if (type == -3) type = 3;
    // This range check also guards the kDimensions index below, which has rows 0 to 14 only.
    if (type < 0 || type > 14)
        return fail95(
            {"", "INPUT ERROR - Unrecognized section type " + edit::I0(type) + " for section number " + edit::I0(i_)});
    const SectionType kind = static_cast<SectionType>(type);
    s_.sectionType = kind;
    // Values are read in the row's order. For example, in a row of length, diameter and void, an
    // SI void of 300 is stored as 0.3 while the length stays as read.
    for (const SectionDimension& d : kDimensions[type]) {
        if (!real(s_.*d.field, d.what)) return false;
        if (d.scaled) s_.*d.field /= lengthScale();
        // For a micropile, MicropileRecordsFollow is called right after the length and before its
        // diameter and steel values; if it fails, the read ends.
        if (kind == SectionType::Micropile && d.field == &PileSection::length && !MicropileRecordsFollow(in_, i_))
            return false;
    }
    // A rectangular section also stores its depth as its diameter, so code that uses the diameter
    // of any section sees the depth.
    if (kind == SectionType::RectangularConcrete) s_.diameter = s_.depth;

    bool ok = true;
    // The content records follow the dimensions; a type matched by none of these branches reads
    // nothing more and keeps ok true.
    if (isRebarType(type)) {
        ok = readConcrete() && readRebar();
    } else if (kind == SectionType::Micropile) {
        ok = readConcrete();
    } else if (isPrestressedType(type)) {
        ok = readConcrete() && readStrands();
    } else if (kind == SectionType::Elastic) {
        ok = readElastic(false);
    } else if (kind == SectionType::ElasticWithMomentCapacity) {
        ok = readElastic(true);
    } else if (kind == SectionType::UserDefinedNonlinearEI) {
        ok = readUserEI();
    }
    if (!ok) return false;
    // buildProfile runs only after every record has succeeded, so a failed section adds nothing to
    // m_.pileLength.
    buildProfile();
    return true;
}

// Reads the strength and the aggregate size, then two option lines matched exactly once trailing
// blanks are trimmed; any other text is input error 95. Of these values, only the aggregate size
// is scaled.
bool SectionReader::readConcrete() {
    auto& c = s_.concrete;
    if (!real(c.compressiveStrength, "concrete compressive strength")) return false;
    if (!real(c.aggregateSize, "maximum coarse aggregate size")) return false;
    c.aggregateSize /= lengthScale();
    std::string line;
    if (!in_.text(line, "the concrete tensile strength option")) return false;
    const std::string_view tensile = TrimRight(line);
    if (tensile == "Use default concrete tensile strength") {
        c.defaultTensileStrength = true;
    } else if (tensile == "Override concrete tensile strength") {
        c.defaultTensileStrength = false;
        // The tensile strength is read only under the override line, and it is not scaled.
        if (!real(c.tensileStrength, "concrete tensile strength")) return false;
    } else {
        return fail95({"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"});
    }
    if (!in_.text(line, "the concrete stress-strain option")) return false;
    const std::string_view curve = TrimRight(line);
    if (curve == "Use internal stress-strain curve for concrete") {
        c.userStressStrain = false;
        return true;
    }
    if (curve != "Input stress-strain curve for concrete")
        return fail95({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"});
    c.userStressStrain = true;
    // The count must lie between 1 and kMaxConcreteCurvePoints, which keeps the 1-based strain and
    // stress arrays in bounds.
    if (!ReadCount(in_, c.curvePointCount, "points of the concrete stress-strain curve", 1, kMaxConcreteCurvePoints))
        return false;
    for (int k = 1; k <= c.curvePointCount; ++k) {
        int line = 0;
        if (!in_.values({ValueItem::Int(line, "line number of the stress-strain point"),
                         ValueItem::Real(c.curveStrain[k], "concrete strain"),
                         ValueItem::Real(c.curveStress[k], "concrete stress")}))
            return false;
        // Each record must carry its own line number k; a record numbered out of turn, such as 3
        // where 2 is expected, stops the read after its values have been stored.
        if (line != k)
            return fail95({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                           "Expecting line no. " + edit::I0(k) + " but line no. " + edit::I0(line) + " was read", "",
                           ""});
    }
    return true;
}

// Reads up to two text lines. "No rebar" sets zero bars and reads no second line; otherwise the
// continuation line sets sameAsSectionAbove and the pattern line chooses the circle or the
// explicit bar list.
bool SectionReader::readRebar() {
    std::string line;
    if (!in_.text(line, "the rebar arrangement")) return false;
    const std::string_view first = TrimRight(line);
    if (first == "No rebar") {
        s_.barCount = 0;
        return true;
    }
    if (first == "Rebar Arrangement Same As Section Above") {
        s_.rebar.sameAsSectionAbove = true;
    } else if (first == "Rebar Arrangement Not Same As Section Above") {
        s_.rebar.sameAsSectionAbove = false;
    } else {
        return fail95({"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"});
    }
    if (!in_.text(line, "the rebar pattern")) return false;
    const std::string_view pattern = TrimRight(line);
    if (pattern == "Rebar in circle") return readRebarCircle();
    if (pattern == "Rebar in noncircular pattern") return readRebarPattern();
    return true;  // any other line ends the arrangement
}

// Reads eight values in one chain that stops at the first failed read, places the bars on a circle
// with LayoutCircle, and gives every bar the same diameter and area.
bool SectionReader::readRebarCircle() {
    auto& r = s_.rebar;
    r.inCircle = true;
    if (!(real(r.yieldStress, "rebar yield stress") && real(r.elasticModulus, "rebar elastic modulus") &&
          integer(r.positionCount, "number of bar positions") &&
          integer(r.barsPerBundle, "number of bars per bundle") && real(r.barDiameterInput, "bar diameter") &&
          real(r.barAreaInput, "bar area") && real(r.cover, "concrete cover") && real(r.unusedLength, "length")))
        return false;
    // In SI, the diameter, cover and length are divided by 1000 and the area by 10^6, so a 25 mm
    // bar of 491 mm² becomes 0.025 and 0.000491.
    if (si_) {
        r.barDiameterInput /= kMillimetresPerMetre;
        r.cover /= kMillimetresPerMetre;
        r.unusedLength /= kMillimetresPerMetre;
        r.barAreaInput /= kSquareMillimetres;
    }
    // In a cased shaft the cover counts from the inside of the casing, as the
    // report states it, so that no bar lands in the casing wall.
    const bool cased = s_.sectionType == SectionType::DrilledShaftWithCasing ||
                       s_.sectionType == SectionType::DrilledShaftWithCasingAndCore;
    // Example: a shaft of diameter 1.2 with a casing of 0.025 lays out its bars within 1.2 - 2 ×
    // 0.025 = 1.15.
    const double outside = cased ? s_.diameter - 2.0 * s_.casingThickness : s_.diameter;
    if (!LayoutCircle(s_, outside, r.cover, r.barDiameterInput, r.positionCount, r.barsPerBundle))
        return layoutFailed(edit::I0(r.positionCount) + " positions of " + edit::I0(r.barsPerBundle) +
                            " bars of diameter " + edit::Decimal(r.barDiameterInput, 4) + " with cover " +
                            edit::Decimal(r.cover, 4) + " in a section of diameter " + edit::Decimal(outside, 4) +
                            (cased ? " inside the casing" : ""));
    // Each position holds one bundle, so 8 positions of 2 bars give 16 bars, indexed 1 to 16.
    s_.barCount = r.positionCount * r.barsPerBundle;
    for (int k = 1; k <= s_.barCount; ++k) {
        s_.barDiameter[k] = r.barDiameterInput;
        s_.barArea[k] = r.barAreaInput;
    }
    return true;
}

// Reads the yield stress, the modulus and a bar count from 0 to kMaxBars, then one record per bar.
// The bar number is skipped, not checked, so bars are stored in record order.
bool SectionReader::readRebarPattern() {
    auto& r = s_.rebar;
    r.inCircle = false;
    if (!(real(r.yieldStress, "rebar yield stress") && real(r.elasticModulus, "rebar elastic modulus"))) return false;
    if (!ReadCount(in_, s_.barCount, "reinforcing bars", 0, kMaxBars)) return false;
    for (int k = 1; k <= s_.barCount; ++k) {
        if (!in_.values({ValueItem::Skip("bar number"), ValueItem::Int(r.barSizeIndex[k], "bar size index"),
                         ValueItem::Real(s_.barDiameter[k], "bar diameter"), ValueItem::Real(s_.barArea[k], "bar area"),
                         ValueItem::Real(s_.barX[k], "bar x coordinate"),
                         ValueItem::Real(s_.barY[k], "bar y coordinate")}))
            return false;
        // In SI, the diameter and coordinates are divided by 1000 and the area by 10^6; the size
        // index is kept as read.
        if (si_) {
            s_.barDiameter[k] /= kMillimetresPerMetre;
            s_.barX[k] /= kMillimetresPerMetre;
            s_.barY[k] /= kMillimetresPerMetre;
            s_.barArea[k] /= kSquareMillimetres;
        }
    }
    return true;
}

// Grade and size of strand k from the strand table, in the run's units.
bool SectionReader::applyStrandTable(int k, int grade, int size) {
    // The grade and the size must both be found; a size code missing for the grade is input error
    // 95, naming strand k. The shared ultimateStrength and strandModulus are overwritten on each
    // call, so they end up holding the values of the last strand applied.
    auto& st = s_.strands;
    const StrandGrade* g = FindStrandGrade(grade);
    const StrandSize* z = FindStrandSize(grade, size);
    if (!g || !z)
        return fail95({"",
                       "INPUT ERROR - Strand grade " + edit::I0(grade) + " has no size code " + edit::I0(size) +
                           " (strand no. " + edit::I0(k) + " of section " + edit::I0(i_) + ")",
                       ""});
    // Grade 5 takes its ultimate strength from the size entry; every other grade takes it from the
    // grade entry.
    st.ultimateStrength = grade == 5 ? z->ultimateStrength : g->ultimateStrength;
    // The USCS modulus entry is used only in USCS; SI and general units both take the other entry.
    st.strandModulus = m_.options.unitSystem == UnitSystem::USCS ? g->modulusUscs : g->modulusOther;
    st.sizeCodes[k] = size;
    s_.barDiameter[k] = z->diameter;
    s_.barArea[k] = z->area;
    // Table diameters and areas are scaled by kStrandInchToMetre and its square in SI only; in the
    // other systems they stay in the table's units.
    if (si_) {
        s_.barDiameter[k] *= kStrandInchToMetre;
        s_.barArea[k] *= kStrandInchToMetre * kStrandInchToMetre;
    }
    return true;
}

// One option line chooses automatic or manual placement, and any other line is input error 95.
// Both paths require at least one strand, so index 1 exists when firstStrandDiameter and
// firstStrandArea are copied from it.
bool SectionReader::readStrands() {
    auto& st = s_.strands;
    std::string line;
    if (!in_.text(line, "the strand positioning option")) return false;
    const std::string_view how = TrimRight(line);
    if (how == "Autoposition strands") {
        st.autoPosition = true;
        if (!(integer(st.grade, "strand grade") && integer(st.sizeCode, "strand size code"))) return false;
        if (!ReadCount(in_, s_.barCount, "strands", 1, kMaxBars)) return false;
        if (!(real(st.initialPrestressForce, "initial prestressing force") &&
              real(st.prestressLossFraction, "fraction of prestress loss") && real(st.cover, "strand cover") &&
              integer(st.pattern, "strand pattern")))
            return false;
        // The cover is divided by lengthScale(), so it is in the same unit as the section diameter
        // handed to the layout.
        st.cover /= lengthScale();
        if (st.pattern < 0 || st.pattern > 2)
            return fail95({"", "INPUT ERROR - Unrecognized strand pattern " + edit::I0(st.pattern) +
                                   " for section number " + edit::I0(i_)});
        // All strands take the single grade and size code read above.
        for (int k = 1; k <= s_.barCount; ++k)
            if (!applyStrandTable(k, st.grade, st.sizeCode)) return false;
        st.firstStrandDiameter = s_.barDiameter[1];
        st.firstStrandArea = s_.barArea[1];
        // Pattern 0 is a circle with one strand per position; patterns 1 and 2 are passed to
        // LayoutSquare as its pattern.
        const bool placed =
            st.pattern == 0 ? LayoutCircle(s_, s_.diameter, st.cover, st.firstStrandDiameter, s_.barCount, 1)
                            : LayoutSquare(s_, s_.diameter, st.cover, st.firstStrandDiameter, s_.barCount, st.pattern);
        if (!placed)
            return layoutFailed(edit::I0(s_.barCount) + " strands of diameter " +
                                edit::Decimal(st.firstStrandDiameter, 4) + " with cover " + edit::Decimal(st.cover, 4) +
                                " in a pile of width " + edit::Decimal(s_.diameter, 4));
        return true;
    }
    if (how == "Manually-positioned strands") {
        st.autoPosition = false;
        if (!integer(st.grade, "strand grade")) return false;
        if (!ReadCount(in_, s_.barCount, "strands", 1, kMaxBars)) return false;
        if (!(real(st.initialPrestressForce, "initial prestressing force") &&
              real(st.prestressLossFraction, "fraction of prestress loss")))
            return false;
        for (int k = 1; k <= s_.barCount; ++k) {
            int number = 0;
            int size = 0;
            // Each strand record repeats the grade and overwrites st.grade, so the section keeps
            // the grade of its last strand.
            if (!in_.values({ValueItem::Int(number, "strand number"), ValueItem::Int(st.grade, "strand grade"),
                             ValueItem::Int(size, "strand size code"),
                             ValueItem::Real(s_.barX[k], "strand x coordinate"),
                             ValueItem::Real(s_.barY[k], "strand y coordinate")}))
                return false;
            if (number != k) return fail95({"INPUT ERROR - Input out-of-order for strand no."});
            // Coordinates are scaled like other lengths across the section; the diameter and area
            // come from the table in applyStrandTable.
            s_.barX[k] /= lengthScale();
            s_.barY[k] /= lengthScale();
            if (!applyStrandTable(k, st.grade, size)) return false;
        }
        st.firstStrandDiameter = s_.barDiameter[1];
        st.firstStrandArea = s_.barArea[1];
        return true;
    }
    return fail95({"INPUT ERROR - Unrecognized input for strand no. 0", ""});
}

// Builds the list of fields in record order, which depends on the shape and on withMomentCapacity,
// then reads them one by one. A rectangular shape with moment capacity reads eleven values: the
// modulus, the top and bottom moments, then the widths, depths, areas and inertias, each top
// before bottom.
bool SectionReader::readElastic(bool withMomentCapacity) {
    auto& e = s_.elastic;
    int shape = 0;
    if (!integer(shape, "elastic section shape")) return false;
    // Shape codes 1 to 6 map directly onto ElasticShape; any other code is input error 95.
    if (shape < 1 || shape > 6)
        return fail95({"", "INPUT ERROR - Unrecognized elastic section shape " + edit::I0(shape) +
                               " for section number " + edit::I0(i_)});
    e.shape = static_cast<ElasticShape>(shape);
    // An H-pile is uniform along the section: it reads one set of flange and web data and no
    // bottom moment.
    const bool hPile = e.shape == ElasticShape::StrongHPile || e.shape == ElasticShape::WeakHPile;
    std::vector<std::pair<double*, const char*>> fields = {{&e.elasticModulus, "elastic modulus"}};
    if (withMomentCapacity) {
        fields.push_back({&e.topPlasticMoment, "plastic moment capacity at the top"});
        if (!hPile) fields.push_back({&e.bottomPlasticMoment, "plastic moment capacity at the bottom"});
    }
    if (hPile) {
        fields.insert(fields.end(), {{&e.topWidth, "flange width"},
                                     {&e.topDepthOrThickness, "section depth"},
                                     {&e.flangeThickness, "flange thickness"},
                                     {&e.webThickness, "web thickness"},
                                     {&e.topArea, "cross-section area"},
                                     {&e.topInertia, "moment of inertia"}});
    } else {
        fields.insert(fields.end(), {{&e.topWidth, "width at the top"}, {&e.bottomWidth, "width at the bottom"}});
        if (e.shape == ElasticShape::Rectangular)
            fields.insert(fields.end(), {{&e.topDepthOrThickness, "section depth at the top"},
                                         {&e.bottomDepthOrThickness, "section depth at the bottom"}});
        if (e.shape == ElasticShape::CircularPipe)
            fields.insert(fields.end(), {{&e.topDepthOrThickness, "wall thickness at the top"},
                                         {&e.bottomDepthOrThickness, "wall thickness at the bottom"}});
        fields.insert(fields.end(), {{&e.topArea, "area at the top"},
                                     {&e.bottomArea, "area at the bottom"},
                                     {&e.topInertia, "moment of inertia at the top"},
                                     {&e.bottomInertia, "moment of inertia at the bottom"}});
        // Only the embedded circular pole reads a drilled hole diameter, which is stored in
        // s_.diameter.
        if (e.shape == ElasticShape::EmbeddedCircularPole) fields.push_back({&s_.diameter, "drilled hole diameter"});
    }
    for (auto& [field, what] : fields)
        if (!real(*field, what)) return false;
    // The single H-pile values are copied to the bottom so later code can read both ends alike;
    // the bottom inertia is not copied, and buildProfile uses the top inertia for both ends.
    if (hPile) {
        e.bottomDepthOrThickness = e.topDepthOrThickness;
        e.bottomArea = e.topArea;
        if (withMomentCapacity) e.bottomPlasticMoment = e.topPlasticMoment;
    }
    // Lengths are divided by 1000, areas by 10^6 and inertias by 10^12, while the modulus and the
    // plastic moments stay as read. s_.diameter is scaled for every shape, whether it was read or
    // not.
    if (si_) {
        for (double* v : {&s_.diameter, &e.topWidth, &e.bottomWidth, &e.topDepthOrThickness, &e.bottomDepthOrThickness})
            *v /= kMillimetresPerMetre;
        e.topArea /= kSquareMillimetres;
        e.bottomArea /= kSquareMillimetres;
        e.topInertia /= kQuarticMillimetres;
        e.bottomInertia /= kQuarticMillimetres;
    }
    return true;
}

// Reads between 1 and kMaxUserEIThrusts tables, each an axial thrust followed by 1 to
// kMaxUserEIPoints pairs of moment and stiffness, stored from index 1. Nothing here is scaled and
// the thrusts keep their read order; checkSection later compares the table count with the run's
// thrusts.
bool SectionReader::readUserEI() {
    auto& t = s_.userEI;
    if (!ReadCount(in_, t.thrustCount, "axial thrusts of the user-defined bending stiffness", 1, kMaxUserEIThrusts))
        return false;
    for (int j = 1; j <= t.thrustCount; ++j) {
        auto& thrust = t.thrusts[j];
        if (!real(thrust.axialThrust, "axial thrust")) return false;
        if (!ReadCount(in_, thrust.pointCount, "moment and bending stiffness points", 1, kMaxUserEIPoints))
            return false;
        for (int k = 1; k <= thrust.pointCount; ++k) {
            if (!real(thrust.points[k].moment, "bending moment")) return false;
            if (!real(thrust.points[k].bendingStiffness, "bending stiffness")) return false;
        }
    }
    return true;
}

// Writes input data error 37 to the log and then the report, with the description of the layout
// that could not be placed, and terminates the run.
bool SectionReader::layoutFailed(const std::string& what) {
    WriteMessage(
        run_, MessageTo::LogThenReport,
        {"", "**** Input Data Error No. 37 ****", "",
         "Problem:  The bars or strands of section " + edit::I0(i_) + " cannot be placed:", "          " + what + ".",
         "Solution: Check the section dimensions, the cover, the bar size and the number of bars.", ""});
    run_.terminate(ErrorCode::Input(kErrorBarLayout));
    return false;
}

// Appends the section below those already read. Its top is the current pile length and its bottom
// adds its length; it fills profile points 2i-1 (top) and 2i (bottom). For sections of length 10
// and 5, points 1 to 4 lie at depths 0, 10, 10 and 15.
void SectionReader::buildProfile() {
    const double top = m_.pileLength;
    m_.pileLength += s_.length;
    const double bottom = m_.pileLength;
    DimensionPoint& p1 = m_.dimensionProfile[2 * i_ - 1];
    DimensionPoint& p2 = m_.dimensionProfile[2 * i_];
    // Both points are reset so that they carry only the values set below; types that set no
    // modulus, inertia or area keep the defaults.
    p1 = DimensionPoint{};
    p2 = DimensionPoint{};
    p1.depth = top;
    p2.depth = bottom;
    const SectionType type = s_.sectionType;
    const auto& e = s_.elastic;
    if (type == SectionType::RectangularConcrete) {
        p1.width = p2.width = s_.width;
    } else if (type == SectionType::Elastic || type == SectionType::ElasticWithMomentCapacity) {
        // A strong-axis H-pile shows its flange width and a weak-axis one its section depth; the
        // pole uses its hole diameter, and the other shapes run from the top width to the bottom
        // width.
        switch (e.shape) {
            case ElasticShape::StrongHPile:
                p1.width = p2.width = e.topWidth;
                break;
            case ElasticShape::WeakHPile:
                p1.width = p2.width = e.topDepthOrThickness;
                break;
            case ElasticShape::EmbeddedCircularPole:
                p1.width = p2.width = s_.diameter;
                break;
            default:
                p1.width = e.topWidth;
                p2.width = e.bottomWidth;
        }
        const bool hPile = e.shape == ElasticShape::StrongHPile || e.shape == ElasticShape::WeakHPile;
        p1.modulus = p2.modulus = e.elasticModulus;
        p1.inertia = e.topInertia;
        p2.inertia = hPile ? e.topInertia : e.bottomInertia;
        p1.area = e.topArea;
        p2.area = hPile ? e.topArea : e.bottomArea;
    } else {
        p1.width = p2.width = s_.diameter;
    }
    // A steel pipe's inertia and area come from its outer and inner diameters. For example, D =
    // 0.6 with a wall of 0.01 gives an inner diameter of 0.58, an area of about 0.018535 and an
    // inertia of about 0.000807.
    if (type == SectionType::SteelPipe) {
        const double D = s_.diameter;
        const double inner = D - 2.0 * s_.casingThickness;
        p1.inertia = p2.inertia = kPi / 64.0 * (std::pow(D, 4) - std::pow(inner, 4));
        p1.area = p2.area = kPi / 4.0 * (D * D - inner * inner);
        p1.modulus = p2.modulus = s_.steelModulus;
    }
    // Only these two types record their depth range in the section itself.
    if (type == SectionType::RectangularConcrete || type == SectionType::ElasticWithMomentCapacity) {
        s_.topDepth = top;
        s_.bottomDepth = bottom;
    }
}

}  // namespace

// Returns the dimension row of a section type; the type's value must lie in 0 to 14, the rows of
// kDimensions.
const std::vector<SectionDimension>& SectionDimensions(SectionType type) { return kDimensions[static_cast<int>(type)]; }

// Reads the section count (0 to kMaxSections), resets the pile length and the first profile depth,
// then reads sections 1 to n in order and stops at the first failure. The counts are set from n
// before any section is read, with two profile points for each section.
void ReadSections(RecordReader& in) {
    auto& m = *in.run().model;
    int n = 0;
    if (!ReadCount(in, n, "pile sections", 0, kMaxSections)) return;
    m.sectionCount = n;
    m.dimensionPointCount = 2 * n;
    m.pileLength = 0.0;
    m.dimensionProfile[1].depth = 0.0;
    for (int i = 1; i <= n; ++i) {
        SectionReader section(in, i);
        if (!section.read()) return;
    }
}

}  // namespace drovi
