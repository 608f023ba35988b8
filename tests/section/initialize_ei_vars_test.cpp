#include "section/initialize_ei_vars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "base/cells.h"
#include "section/geometry/section_outline.h"
#include "section/section_driver.h"
#include "section/section_fixtures.h"
#include "support/test_run.h"

namespace drovi {
namespace {

using testing::EveryKind;
using testing::TestRun;
using testing::ToSi;

constexpr double kPi = 3.141592653589793;
constexpr double kArea = testing::kMetresPerInch * testing::kMetresPerInch;
constexpr double kKnPerKip = 4.4482216152605;
constexpr double kKnMPerKipIn = kKnPerKip * testing::kMetresPerInch;

// Section 1 of a run in the given units, through Initialize_EI_Vars.
struct Analysed {
    explicit Analysed(const PileSection& section, UnitSystem units = UnitSystem::USCS) : t(units) {
        t.model().sectionCount = 1;
        t.model().sections[1] = section;
        Initialize_EI_Vars(t.run, 1, *state);
    }
    TestRun t;
    std::unique_ptr<SectionState> state = std::make_unique<SectionState>();
};

void expectConverted(double si, double us, double factor, double relative, const std::string& what) {
    EXPECT_NEAR(si, us * factor, relative * std::fabs(us * factor) + 1e-300) << what;
}

// The same physical section gives the same physical answer in both unit
// systems: areas by 0.0254^2, stresses by 6894.757, forces by 4.448,
// moments by 0.11298, strains equal.
TEST(InitializeEIVars, EveryKindGivesTheSameAnswerInSiAndUsCustomary) {
    for (const auto& [name, section] : EveryKind()) {
        Analysed us(section);
        Analysed si(ToSi(section), UnitSystem::SI);
        ASSERT_FALSE(us.t.run.failed()) << name;
        ASSERT_FALSE(si.t.run.failed()) << name;
        const SectionState& a = *us.state;
        const SectionState& b = *si.state;
        expectConverted(b.slices.grid.depth, a.slices.grid.depth, testing::kMetresPerInch, 1e-12, name + " depth");
        const double scale = a.slices.grid.depth * a.slices.grid.depth * kArea * 1e-11;
        for (int i = 1; i <= kSliceCount; ++i) {
            EXPECT_NEAR(b.slices.areas.concrete[i], a.slices.areas.concrete[i] * kArea, scale) << name << " " << i;
            EXPECT_NEAR(b.slices.areas.steelBar[i], a.slices.areas.steelBar[i] * kArea, scale) << name << " " << i;
            EXPECT_NEAR(b.slices.areas.casing[i], a.slices.areas.casing[i] * kArea, scale) << name << " " << i;
            EXPECT_NEAR(b.slices.areas.coreSteel[i], a.slices.areas.coreSteel[i] * kArea, scale) << name << " " << i;
            EXPECT_NEAR(b.slices.areas.coreConcrete[i], a.slices.areas.coreConcrete[i] * kArea, scale)
                << name << " " << i;
        }
        const SectionMaterials& ma = a.materials;
        const SectionMaterials& mb = b.materials;
        EXPECT_EQ(ma.reinforcement, mb.reinforcement) << name;
        EXPECT_EQ(ma.outerConcrete, mb.outerConcrete) << name;
        EXPECT_EQ(ma.coreConcrete, mb.coreConcrete) << name;
        for (auto [x, y, what] :
             {std::tuple{mb.concrete.fc, ma.concrete.fc, "fc"}, std::tuple{mb.concrete.Ec, ma.concrete.Ec, "Ec"},
              std::tuple{mb.concrete.fr, ma.concrete.fr, "fr"}, std::tuple{mb.fy, ma.fy, "fy"},
              std::tuple{mb.casing.fy, ma.casing.fy, "casing fy"}, std::tuple{mb.casing.Es, ma.casing.Es, "casing Es"},
              std::tuple{mb.core.fy, ma.core.fy, "core fy"}})
            expectConverted(x, y, kKpaPerKsi, 1e-7, name + " " + what);
        expectConverted(mb.Es, ma.Es, kKpaPerKsi, 2e-6, name + " Es");
        EXPECT_EQ(mb.concrete.crushedStress, ma.concrete.crushedStress) << name << ": 0.001 ksi or kPa";
        EXPECT_NEAR(mb.concrete.eps0, ma.concrete.eps0, 1e-15) << name;
        // The strand table's SI modulus of bars, 199947760 kPa, is 1 ppm off
        // 29000 ksi: prestrains and strand stresses agree to that.
        for (double e : {-0.012, -0.004, -0.0001, 0.0, 0.0003, 0.002, 0.0037, 0.009}) {
            EXPECT_NEAR(mb.strands.stress(e), ma.strands.stress(e) * kKpaPerKsi, 2e-6 * mb.fy) << name << " " << e;
            expectConverted(mb.bars.stress(e), ma.bars.stress(e), kKpaPerKsi, 1e-7, name + " bar stress");
            expectConverted(mb.casing.stress(e), ma.casing.stress(e), kKpaPerKsi, 1e-7, name + " casing stress");
        }
        if (!IsPrestressing(ma.reinforcement)) continue;
        const Prestress& p = a.prestress;
        const Prestress& q = b.prestress;
        EXPECT_GT(p.Pe, 0.0) << name;
        expectConverted(q.Pe, p.Pe, kKnPerKip, 1e-9, name + " Pe");
        expectConverted(q.epsSteel, p.epsSteel, 1.0, 2e-6, name + " strand prestrain");
        expectConverted(q.epsConcrete, p.epsConcrete, 1.0, 1e-6, name + " concrete prestrain");
        expectConverted(q.fpc, p.fpc, kKpaPerKsi, 1e-6, name + " fpc");
        expectConverted(q.axialCapacity, p.axialCapacity, kKnPerKip, 1e-6, name + " Pn");
        expectConverted(q.tensileCapacity, p.tensileCapacity, kKnPerKip, 1e-6, name + " Nt");
        expectConverted(q.momentCapacity, p.momentCapacity, kKnMPerKipIn, 1e-6, name + " Mn");
    }
}

// Axial force and moment about mid-depth of a uniform strain over the slices.
struct Resultant {
    double N = 0.0;
    double M = 0.0;
};

Resultant uniformStrain(const SectionState& st, double eps) {
    Resultant r;
    const auto& a = st.slices.areas;
    bool cracked = false;
    const double D = st.slices.grid.depth;
    for (int i = 1; i <= kSliceCount; ++i) {
        const double force = ConcreteStress(st.materials.concrete, eps, cracked) * a.concrete[i] +
                             st.materials.strands.stress(eps) * a.steelBar[i];
        r.N += force;
        r.M += force * (D / 2 - st.slices.grid.sliceDepth[i]);
    }
    return r;
}

// Strain at which the strands' prestress and the concrete balance.
double equilibriumStrain(const SectionState& st) {
    double lo = 0.0;
    double hi = 0.002;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (uniformStrain(st, mid).N < 0.0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// At zero curvature and zero thrust a symmetric prestressed section is in
// equilibrium at a uniform precompression and carries no moment. With the
// strands' area closed at their lowest slice (each strand's circle area
// above, the given area less it in the last slice), the 18-in square pile
// would carry -14 kip-in: the strand force times the strands' centroids,
// lifted by the circle area above the closing slice.
TEST(InitializeEIVars, SymmetricPrestressedSectionCarriesNoMomentAtZeroCurvature) {
    for (const auto& [name, section] : EveryKind()) {
        if (section.sectionType < SectionType::CircularSolidPrestressed ||
            section.sectionType > SectionType::OctagonalHollowPrestressed)
            continue;
        Analysed s(section);
        ASSERT_FALSE(s.t.run.failed()) << name;
        const double eps = equilibriumStrain(*s.state);
        const Resultant r = uniformStrain(*s.state, eps);
        EXPECT_NEAR(r.N, 0.0, 1e-9 * s.state->prestress.Pe) << name;
        EXPECT_NEAR(r.M, 0.0, 1e-9 * s.state->prestress.Pe * s.state->slices.grid.depth) << name;
    }
    // The closing rule, written out for the 18-in square pile.
    const PileSection square = EveryKind()[7].section;
    Analysed s(square);
    const SliceGrid& g = s.state->slices.grid;
    SliceValues closing;
    for (int j = 1; j <= square.barCount; ++j) {
        const double d = square.barDiameter[j];
        const double top = square.barY[j] + d / 2;
        const int first = fn_FindSliceY(g, top);
        const int last = fn_FindSliceY(g, top - d);
        double above = 0.0;
        for (int k = first; k <= last; ++k) {
            const double cumulative =
                k == last ? square.barArea[j] : circularSegmentArea(d, top - g.boundary[static_cast<std::size_t>(k)]);
            closing[k] += cumulative - above;
            above = cumulative;
        }
    }
    double minimum = 0.0;
    double firstMoment = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) {
        minimum = std::min(minimum, closing[i]);
        firstMoment += closing[i] * (9.0 - g.sliceDepth[i]);
    }
    const double eps = equilibriumStrain(*s.state);
    const double strandMoment = s.state->materials.strands.stress(eps) * firstMoment;
    EXPECT_GE(minimum, -0.05);
    EXPECT_NEAR(strandMoment, -14.08, 0.01);  // kip-in at zero curvature
}

// The strands carry the prestrain, so the equilibrium strain plane already
// holds the concrete's precompression. For the 18-in square pile (6 ksi,
// twelve 0.153 in^2 strands, Pe = 280 kips) the uniform strain solves
//   fc (2u - u^2) Ac + 28500 (eps + epsSteel) As = 0,  u = eps/eps0,
// a quadratic: eps = 1.713e-4, while the concrete precompression of the
// prestress block is 1.968e-4. A strain plane that adds the latter again
// counts the prestress twice.
TEST(InitializeEIVars, EquilibriumAlreadyHoldsThePrecompression) {
    Analysed s(EveryKind()[7].section);
    const SectionState& st = *s.state;
    const double Ac = st.slices.areas.totalConcrete;
    const double As = st.slices.areas.totalSteelBar;
    const double fc = 6.0;
    const double eps0 = st.materials.concrete.eps0;
    const double strand = 28500.0 * As;
    // -(fc Ac/eps0^2) eps^2 + (2 fc Ac/eps0 + strand) eps + strand epsSteel = 0
    const double qa = -fc * Ac / (eps0 * eps0);
    const double qb = 2 * fc * Ac / eps0 + strand;
    const double qc = strand * st.prestress.epsSteel;
    const double root = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    EXPECT_NEAR(equilibriumStrain(st), root, 1e-12);
    EXPECT_NEAR(root, 1.713e-4, 0.001e-4);
    EXPECT_NEAR(st.prestress.epsConcrete, 1.968e-4, 0.001e-4);
}

TEST(InitializeEIVars, PrestressBlockOncePerSection) {
    Analysed s(EveryKind()[7].section);
    Initialize_EI_Vars(s.t.run, 1, *s.state);  // a further thrust of the same section
    const std::string r = s.t.report();
    const auto first = r.find("Computation of Loss of Prestress:");
    ASSERT_NE(first, std::string::npos) << r;
    EXPECT_EQ(r.find("Computation of Loss of Prestress:", first + 1), std::string::npos);
}

// SI prints the initial force in kN as the input gives it.
TEST(InitializeEIVars, SiPrestressForceIsInKilonewtons) {
    Analysed s(ToSi(EveryKind()[7].section), UnitSystem::SI);
    const std::string r = s.t.report();
    EXPECT_NE(r.find(LabelAt56("Initial Prestressing Force") + "       1556.878 kN  \n"), std::string::npos) << r;
    EXPECT_NE(r.find(LabelAt56("Area of Steel, As") + "       0.001185 Sq. m\n"), std::string::npos) << r;
}

TEST(InitializeEIVars, SectionsThatCannotBeAnalysedEndInOrder) {
    const auto all = EveryKind();
    struct Case {
        int fixture;
        std::function<void(PileSection&)> spoil;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {1, [](PileSection& s) { s.diameter = 0.0; }, 176,
         "**** Input Data Error No. 76 ****\n\nProblem:  The dimensions of section 1 (Drilled Shaft (Bored Pile)) "
         "make no cross section:\n          the section diameter or width 0.0000 in is not above zero.\n"
         "Solution: Correct the diameters, widths and wall thicknesses of the section.\n"},
        {3, [](PileSection& s) { s.coreDiameter = 60.0; }, 176, "the core diameter 60.0000 in is wider than"},
        {1, [](PileSection& s) { s.concrete.compressiveStrength = 0.0; }, 177,
         "**** Input Data Error No. 77 ****\n\nProblem:  The material data of section 1 (Drilled Shaft (Bored Pile)) "
         "cannot be used:\n          the concrete compressive strength 0.000 psi is not above zero.\n"},
        {4, [](PileSection& s) { s.steelModulus = -29e6; }, 177, "the elastic modulus of the pipe"},
        {3, [](PileSection& s) { s.coreYield = 0.0; }, 177, "the yield stress of the core 0.000 psi"},
        {5, [](PileSection& s) { s.strands.grade = 7; }, 177, "the strand grade 7 is not one of the grades 0 to 5"},
        {5, [](PileSection& s) { s.strands.prestressLossFraction = 1.2; }, 177,
         "the fraction of loss of prestress 1.200 is not between 0 and 1"},
        {1, [](PileSection& s) { s.barCount = 301; }, 134,
         "  Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)\n"},
        {5, [](PileSection& s) { s.barCount = 0; }, 215,
         "**** Runtime Error No. 15 ****\n\nAn error occurred in prestressing computations\n"
         "The computed area of steel in the section is less than 0.0 =         0.00000\n"},
        // One bar filling the whole circle leaves no concrete in any slice.
        {5,
         [](PileSection& s) {
             s.barCount = 1;
             s.barDiameter[1] = 24.0;
             s.barArea[1] = 500.0;
             s.barX[1] = s.barY[1] = 0.0;
         },
         214,
         "**** Runtime Error No. 14 ****\n\nAn error occurred in prestressing computations\n"
         "The computed area of concrete in the section is less than 0.0 =         0.00000\n"},
    };
    for (const auto& c : cases) {
        PileSection s = all[static_cast<std::size_t>(c.fixture)].section;
        c.spoil(s);
        Analysed a(s);
        EXPECT_EQ(a.t.run.status.value(), c.status) << c.message;
        const std::string report = a.t.report();
        EXPECT_NE(report.find(c.message), std::string::npos) << report;
    }
}

// The section driver checks the section before anything of it is printed:
// a sound section gets its table, an unsound one ends with its input error.
TEST(InitializeEIVars, TheSectionDriverChecksTheSectionFirst) {
    TestRun t;
    t.model().sectionCount = 1;
    t.model().sections[1] = EveryKind()[1].section;
    t.model().axialThrustCount = 1;
    Analyze_Pile_Section(t.run, 1);
    EXPECT_EQ(t.run.status.value(), 0) << t.report();
    EXPECT_GT(t.run.mcTable->at(1, 1).pointCount, 0);
    TestRun bad;
    bad.model().sectionCount = 1;
    bad.model().sections[1] = EveryKind()[1].section;
    bad.model().sections[1].diameter = -1.0;
    bad.model().axialThrustCount = 1;
    Analyze_Pile_Section(bad.run, 1);
    EXPECT_EQ(bad.run.status.value(), 176);
    EXPECT_EQ(bad.report().find("Dimensions and Properties"), std::string::npos);
}

}  // namespace
}  // namespace drovi
