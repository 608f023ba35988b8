// Micropile sections (a grout circle, a casing ring over the cased length, a
// solid or hollow central bar whose bore holds grout): their slices, axial
// capacities, uncracked stiffness and steel-only limit against closed forms
// worked by hand, the same sections in SI and USCS, and their report.
// The sections are those of the fibre oracle tests/oracles/micropile_fibre.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "section/built_section.h"
#include "section/moment_curvature/neutral_axis.h"
#include "section/section_driver.h"
#include "section/section_fixtures.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::kKnPerLb;
using testing::kMetresPerInch;
using testing::TestRun;
using testing::ToSi;

constexpr double kPi = 3.141592653589793;
const double k085 = static_cast<double>(0.85f);
const double kKnMPerKipIn = kKnPerLb * 1000.0 * kMetresPerInch;

struct Micropile {
    const char* name;
    double D, t, casingFy, Dc, tc, barFy, fc;  // in, psi
};

// Casing and bar E = 29000 ksi; thrusts in kips, + compression.
const Micropile kCased{"cased", 7.625, 0.5, 80000.0, 2.5, 0.0, 75000.0, 5000.0};
const Micropile kUncased{"uncased", 10.0, 0.0, 0.0, 2.0, 0.35, 80000.0, 5000.0};
const Micropile kSteelOnly{"steel-only", 7.625, 0.5, 80000.0, 2.5, 0.0, 75000.0, 1.0};

PileSection section(const Micropile& c) {
    PileSection s;
    s.sectionType = SectionType::Micropile;
    s.length = 120.0;
    s.diameter = c.D;
    s.casingThickness = c.t;
    s.steelYield = c.casingFy;
    s.steelModulus = c.t > 0.0 ? 29e6 : 0.0;
    s.coreDiameter = c.Dc;
    s.coreThickness = c.tc;
    s.coreYield = c.barFy;
    s.coreModulus = 29e6;
    s.concrete.compressiveStrength = c.fc;
    s.concrete.aggregateSize = 0.375;
    return s;
}

double circle(double d) { return kPi / 4.0 * d * d; }
double circleInertia(double d) { return kPi / 64.0 * d * d * d * d; }

// Areas and second moments by hand: the casing ring, the bar (ring or
// circle), the grout inside the casing less the bar's steel.
struct ByHand {
    explicit ByHand(const Micropile& c) {
        const double Di = c.D - 2.0 * c.t, bore = c.tc > 0.0 ? c.Dc - 2.0 * c.tc : 0.0;
        casing = circle(c.D) - circle(Di);
        bar = circle(c.Dc) - circle(bore);
        grout = circle(Di) - bar;
        Icasing = circleInertia(c.D) - circleInertia(Di);
        Ibar = circleInertia(c.Dc) - circleInertia(bore);
        Igrout = circleInertia(Di) - Ibar;
        Zring = (c.D * c.D * c.D - Di * Di * Di) / 6.0;
        Zbar = (c.Dc * c.Dc * c.Dc - bore * bore * bore) / 6.0;
    }
    double casing, bar, grout, Icasing, Ibar, Igrout, Zring, Zbar;
};

PileSection modelSection(const Micropile& c, bool si) { return si ? ToSi(section(c)) : section(c); }
UnitSystem unitsOf(bool si) { return si ? UnitSystem::SI : UnitSystem::USCS; }

struct Built : testing::BuiltSection {
    Built(const Micropile& c, bool si) : BuiltSection(modelSection(c, si), unitsOf(si)) {}
};

// P in kips, converted for SI.
struct Curve : testing::SectionCurve {
    Curve(const Micropile& c, bool si, double Pkips)
        : SectionCurve(modelSection(c, si), unitsOf(si), si ? Pkips * 1000.0 * kKnPerLb : Pkips) {}
};

double sum(const SliceValues& v) {
    double s = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) s += v[i];
    return s;
}

// Grout, casing and bar areas of the slices sum to the closed forms; the
// grout in the bore is the core's concrete, confined by the bar; the slices
// are symmetric about mid-depth; the bar lies in the slices of its circle.
TEST(Micropile, SlicesHoldTheGroutCasingAndBar) {
    for (const Micropile& c : {kCased, kUncased}) {
        Built b(c, false);
        ASSERT_FALSE(b.t.run.failed()) << c.name << b.t.report();
        const SliceAreas& a = b.state->slices.areas;
        const ByHand h(c);
        const double bore = c.tc > 0.0 ? circle(c.Dc - 2.0 * c.tc) : 0.0;
        EXPECT_NEAR(sum(a.concrete), h.grout - bore, 1e-9 * h.grout) << c.name;
        EXPECT_NEAR(sum(a.coreConcrete), bore, 1e-9 * h.grout) << c.name;
        EXPECT_NEAR(sum(a.casing), h.casing, 1e-9 * (h.casing + 1.0)) << c.name;
        EXPECT_NEAR(sum(a.coreSteel), h.bar, 1e-9 * h.bar) << c.name;
        EXPECT_EQ(sum(a.steelBar), 0.0) << c.name;
        for (int i = 1; i <= kSliceCount / 2; ++i) {
            EXPECT_NEAR(a.concrete[i], a.concrete[kSliceCount + 1 - i], 1e-9) << c.name << " slice " << i;
            EXPECT_NEAR(a.coreSteel[i], a.coreSteel[kSliceCount + 1 - i], 1e-9) << c.name << " slice " << i;
        }
        // The bar's slices lie symmetric about mid-depth; no steel of it outside them.
        EXPECT_NEAR(a.firstCoreSlice + a.lastCoreSlice, kSliceCount + 1, 1) << c.name;
        for (int i = 1; i <= kSliceCount; ++i) {
            const bool outside = i < a.firstCoreSlice || i > a.lastCoreSlice;
            EXPECT_TRUE(!outside || a.coreSteel[i] == 0.0) << c.name << " slice " << i;
        }
    }
}

// Squash load and tensile capacity by hand, each steel at its own yield
// stress, 0.85 f'c on the grout inside the casing and the bar's bore; the
// cracking load from every material's stiffness; SI the same forces in kN.
TEST(Micropile, AxialCapacitiesByHand) {
    for (const Micropile& c : {kCased, kUncased}) {
        const ByHand h(c);
        const double steel = c.casingFy / 1000.0 * h.casing + c.barFy / 1000.0 * h.bar;
        const double Pn = steel + k085 * c.fc / 1000.0 * h.grout;
        const double fc = c.fc / 1000.0, Ec = 57.0 * std::sqrt(c.fc);
        const double fr = -static_cast<double>(0.0075f) * std::sqrt(c.fc);
        const double eps0 = static_cast<double>(1.7f) * fc / Ec;
        const double epsT = -(1.0 - std::sqrt(fr / fc + 1.0)) * eps0;
        const double Pcr = (29000.0 * (h.casing + h.bar) + Ec * h.grout) * epsT;
        for (bool si : {false, true}) {
            Built b(c, si);
            ASSERT_FALSE(b.t.run.failed()) << c.name << b.t.report();
            const AxialCapacities& cap = b.state->capacities;
            const double scale = si ? 1000.0 * kKnPerLb : 1.0;
            EXPECT_NEAR(cap.compression, Pn * scale, 1e-6 * Pn * scale) << c.name << si;
            EXPECT_NEAR(cap.tension, -steel * scale, 1e-6 * steel * scale) << c.name << si;
            EXPECT_NEAR(cap.cracking, Pcr * scale, 1e-5 * std::fabs(Pcr) * scale) << c.name << si;
        }
    }
}

// Below cracking the first point's stiffness is the transformed section's,
// the grout at the initial slope of its parabola 2 f'c / eps0 (= 2 Ec / 1.7).
TEST(Micropile, UncrackedStiffnessIsTheTransformedSection) {
    for (const Micropile& c : {kCased, kUncased}) {
        const ByHand h(c);
        const double Eg = 2.0 * 57.0 * std::sqrt(c.fc) / static_cast<double>(1.7f);
        const double EI = Eg * h.Igrout + 29000.0 * (h.Icasing + h.Ibar);
        const Curve e(c, false, 0.0);
        ASSERT_TRUE(e.ok) << c.name;
        EXPECT_EQ(e.at(1).cracked, ' ') << c.name;
        EXPECT_NEAR(e.at(1).EI, EI, 0.003 * EI) << c.name;
    }
}

// Grout of negligible strength at a curvature where all steel has yielded:
// the slices' moment is the plastic moment of a ring plus a circle. The
// table itself ends at the grout's crushing strain, short of it.
TEST(Micropile, SteelOnlyLimitIsThePlasticMoment) {
    const ByHand h(kSteelOnly);
    const double Mp = h.Zring * kSteelOnly.casingFy / 1000.0 + h.Zbar * kSteelOnly.barFy / 1000.0;
    Built b(kSteelOnly, false);
    ASSERT_FALSE(b.t.run.failed()) << b.t.report();
    auto plane = std::make_unique<PlaneEvaluation>();
    const double phi = 0.5;  // yield strain 0.0028 within 0.006 in of the axis
    const NeutralAxis axis = Find_Neutral_Axis(*b.state, phi, 0.0, false, kSteelOnly.D / 2.0, *plane);
    ASSERT_EQ(axis.outcome, NeutralAxisOutcome::Found);
    EXPECT_NEAR(axis.x, kSteelOnly.D / 2.0, kSteelOnly.D / kSliceCount);
    EXPECT_NEAR(PlaneMoment(*b.state, *plane), Mp, 0.002 * Mp);
    const Curve e(kSteelOnly, false, 0.0);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.curve->end, CurveEnd::StrainLimit);
    EXPECT_LT(e.curve->Mn, Mp);
    EXPECT_EQ(e.at(e.curve->count).steel, 'Y');
}

// The same sections in SI: every point's curvature, moment and depth of the
// neutral axis converted, and the nominal capacity.
TEST(Micropile, SiCurvesAreTheUscsCurves) {
    struct Case {
        const Micropile& c;
        double P;
    };
    const Case cases[] = {{kCased, 0.0},   {kCased, 200.0},   {kCased, -100.0},
                          {kUncased, 0.0}, {kUncased, 150.0}, {kUncased, -60.0}};
    for (const Case& k : cases) {
        const std::string what = std::string(k.c.name) + " at " + edit::Decimal(k.P, 0);
        const Curve us(k.c, false, k.P), si(k.c, true, k.P);
        ASSERT_TRUE(us.ok && si.ok) << what;
        ASSERT_EQ(us.curve->count, si.curve->count) << what;
        EXPECT_GT(us.curve->count, 40) << what;
        for (int i = 1; i <= us.curve->count; ++i) {
            EXPECT_NEAR(si.at(i).phi * kMetresPerInch, us.at(i).phi, 1e-6 * us.at(i).phi) << what << " " << i;
            EXPECT_NEAR(si.at(i).M, us.at(i).M * kKnMPerKipIn, 2e-5 * us.at(i).M * kKnMPerKipIn) << what << " " << i;
            EXPECT_NEAR(si.at(i).c, us.at(i).c * kMetresPerInch, 1e-5 * k.c.D * kMetresPerInch) << what << " " << i;
        }
        EXPECT_NEAR(si.curve->Mn, us.curve->Mn * kKnMPerKipIn, 2e-5 * us.curve->Mn * kKnMPerKipIn) << what;
    }
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Dimensions that make no micropile (input error 76) and material data that
// cannot be used (77) name the value in the input's unit; an uncased
// micropile's casing steel is not asked for.
TEST(Micropile, ChecksNameTheValueInTheInputUnits) {
    struct Case {
        void (*change)(PileSection&);
        bool si;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {[](PileSection& s) { s.coreDiameter = 7.0; }, false, 176,
         "the bar diameter 7.0000 in is wider than the inside diameter of the casing 6.6250 in"},
        {[](PileSection& s) { s.coreDiameter = 7.0; }, true, 176,
         "the bar diameter 177.8000 mm is wider than the inside diameter of the casing 168.2750 mm"},
        {[](PileSection& s) { s.casingThickness = 4.0; }, false, 176,
         "the casing wall thickness 4.0000 in is not less than half the micropile diameter 7.6250 in"},
        {[](PileSection& s) { s.coreThickness = 1.25; }, false, 176,
         "the bar wall thickness 1.2500 in is not less than half the bar diameter 2.5000 in"},
        {[](PileSection& s) { s.coreDiameter = -2.5; }, false, 176, "the bar diameter -2.5000 in is negative"},
        {[](PileSection& s) { s.casingThickness = 0.0, s.coreDiameter = 0.0; }, false, 176,
         "a micropile of grout alone, without a casing or a bar"},
        {[](PileSection& s) { s.concrete.compressiveStrength = 0.0; }, false, 177,
         "the compressive strength of the grout 0.000 psi is not above zero"},
        {[](PileSection& s) { s.coreYield = -1.0; }, true, 177,
         "the yield stress of the bar -6.895 kPa is not above zero"},
        {[](PileSection& s) { s.steelModulus = 0.0; }, false, 177,
         "the elastic modulus of the casing 0.000 psi is not above zero"},
        {[](PileSection& s) { s.casingThickness = 0.0, s.steelYield = s.steelModulus = 0.0; }, false, 0, ""},
    };
    for (const Case& c : cases) {
        TestRun t(c.si ? UnitSystem::SI : UnitSystem::USCS);
        PileSection s = section(kCased);
        c.change(s);
        if (c.si) s = ToSi(s);
        t.model().sectionCount = 1;
        t.model().sections[1] = s;
        const auto st = std::make_unique<SectionState>();
        Initialize_EI_Vars(t.run, 1, *st);
        EXPECT_EQ(t.run.status.value(), c.status) << c.message;
        EXPECT_TRUE(has(t.report(), c.message)) << t.report();
    }
}

// The property block names the micropile's own parts; the table has a grout,
// a casing and a bar column and no bar-reinforcement column.
TEST(Micropile, SectionReport) {
    TestRun t;
    auto& m = t.model();
    m.options.analysisType = AnalysisType::SectionCapacityOnly;
    m.sectionCount = 2;
    m.sections[1] = section(kCased);
    m.sections[2] = section(kUncased);
    m.axialThrustCount = 1;
    m.axialThrustValues[1] = 0.0;
    Analyze_Pile_Section(t.run, 1);
    Analyze_Pile_Section(t.run, 2);
    ASSERT_FALSE(t.run.failed()) << t.report();
    const std::string r = t.report();
    const ByHand cased(kCased), uncased(kUncased);
    EXPECT_TRUE(has(r, "Dimensions and Properties of Micropile:\n---------------------------------------\n")) << r;
    EXPECT_TRUE(has(r, LabelAt56("Outside Diameter of Casing") + RealCell(7.625, 15) + " in"));
    EXPECT_TRUE(has(r, LabelAt56("Diameter of Grout Body") + RealCell(10.0, 15) + " in"));
    EXPECT_TRUE(has(r, LabelAt56("Area of Grout") + RealCell(cased.grout, 15) + " sq. in."));
    EXPECT_TRUE(has(r, LabelAt56("Cross-sectional Area of Steel Casing") + RealCell(cased.casing, 15)));
    EXPECT_TRUE(has(r, LabelAt56("Cross-sectional Area of Bar") + RealCell(uncased.bar, 15)));
    EXPECT_TRUE(has(r, LabelAt56("Yield Stress of Bar") + RealCell(75.0, 15) + " ksi"));
    EXPECT_TRUE(has(r, "Note that the bar is solid\nNote that grout outside the casing is not counted\n"));
    EXPECT_TRUE(has(r, "Note that the bore of the hollow bar is filled with grout\n"));
    EXPECT_TRUE(has(r, "Modulus of Rupture of Concrete"));
    EXPECT_TRUE(has(r, "Max Tens     Max Grout    Max Casing     Max Bar      Run\n")) << r;
    EXPECT_FALSE(has(r, "Max Steel"));
    // Rows of nine values and the run messages.
    const auto row = r.find("\n" + RealCell(t.run.mcTable->at(1, 1).points[1].curvature, 14));
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(r.find('\n', row + 1) - row - 1, 9u * 14u + 4u);
}

}  // namespace
}  // namespace drovi
