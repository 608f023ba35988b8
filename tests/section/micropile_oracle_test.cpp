// Micropile sections against the independent fibre oracle
// tests/oracles/micropile_fibre.py (2000 strips, written from the published
// material laws without the engine's code; its output,
// tests/oracles/micropile_tables.txt, is included as it is): the cased, uncased and steel-only
// micropiles the oracle defines, in USCS and SI, their
// material constants and capacities, every point of their moment-curvature
// tables at three thrusts, the nominal capacity, the stiffness at zero
// curvature and the plastic moment of the steel alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "section/built_section.h"
#include "section/moment_curvature/neutral_axis.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

struct MicropileSection {
    const char* name;
    UnitSystem units;
    double D, t, casingFy, casingE, Dc, tc, barFy, barE, fc;  // section-analysis units (ksi, kPa)
};

struct MicropileProperties {
    const char* name;
    UnitSystem units;
    double byHand[4];  // grout between casing and bar, bore grout, casing, bar
    double fibre[4];
    double Ec, fr, eps0, epsT, squash, tension, cracking;
};

struct MicropilePoint {
    int k;
    double phi, M, EI, c, epsTop;
    const char* flags;
};

struct MicropileCurve {
    const char* name;
    UnitSystem units;
    double P, Mcr, phiCr, Mn, MnDirect, phiMn, fibreEI0, handEI;
    std::vector<MicropilePoint> points;
};

#include "oracles/micropile_tables.txt"

const MicropileSection& sectionOf(const std::string& name, UnitSystem units) {
    for (const auto& s : kMicropileSections)
        if (name == s.name && units == s.units) return s;
    throw std::runtime_error("no micropile " + name);
}

// The model holds psi in USCS, kPa in SI.
PileSection modelSection(const MicropileSection& o) {
    const double stress = o.units == UnitSystem::USCS ? 1000.0 : 1.0;
    PileSection s;
    s.sectionType = SectionType::Micropile;
    s.length = 120.0;
    s.diameter = o.D;
    s.casingThickness = o.t;
    s.steelYield = o.casingFy * stress;
    s.steelModulus = o.casingE * stress;
    s.coreDiameter = o.Dc;
    s.coreThickness = o.tc;
    s.coreYield = o.barFy * stress;
    s.coreModulus = o.barE * stress;
    s.concrete.compressiveStrength = o.fc * stress;
    return s;
}

struct Built : testing::BuiltSection {
    explicit Built(const MicropileSection& o) : BuiltSection(modelSection(o), o.units) {}
};

std::string nameOf(const char* name, UnitSystem units, double P = 0.0) {
    return std::string(name) + (units == UnitSystem::SI ? " SI" : " USCS") + " at " + std::to_string(P);
}

double sum(const SliceValues& v) {
    double s = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) s += v[i];
    return s;
}

// The slices hold the oracle's areas; the grout's constants, the tensile
// capacity and the cracking load are the oracle's. The squash load counts
// the grout in a hollow bar's bore, as the cased shaft counts a filled core's
// concrete; the oracle leaves it out, so the two differ by 0.85 f'c of the bore.
TEST(MicropileOracle, AreasConstantsAndCapacities) {
    for (const auto& o : kMicropileProperties) {
        const std::string what = nameOf(o.name, o.units);
        Built b(sectionOf(o.name, o.units));
        ASSERT_FALSE(b.t.run.failed()) << what << b.t.report();
        const SliceAreas& a = b.state->slices.areas;
        const double slices[4] = {sum(a.concrete), sum(a.coreConcrete), sum(a.casing), sum(a.coreSteel)};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(slices[i], o.fibre[i], 1e-9 * o.byHand[0]) << what << " area " << i;
        const ConcreteLaw& c = b.state->materials.concrete;
        EXPECT_NEAR(c.Ec, o.Ec, 1e-6 * o.Ec) << what;
        EXPECT_NEAR(c.eps0, o.eps0, 1e-6 * o.eps0) << what;
        EXPECT_NEAR(c.epsT, o.epsT, 1e-6 * std::fabs(o.epsT)) << what;
        // fr: 0.0075 in single precision against the oracle's 7.5/1000.
        EXPECT_NEAR(c.fr, o.fr, 1e-7 * std::fabs(o.fr)) << what;
        const AxialCapacities& cap = b.state->capacities;
        EXPECT_NEAR(cap.tension, o.tension, 1e-9 * std::fabs(o.tension)) << what;
        EXPECT_NEAR(cap.cracking, o.cracking, 1e-6 * std::fabs(o.cracking)) << what;
        const double bore = static_cast<double>(0.85f) * c.fc * o.byHand[1];
        EXPECT_NEAR(cap.compression - bore, o.squash, 1e-6 * o.squash) << what;
    }
}

// Every stored point within 0.5 % of the oracle's moment at the same
// curvature, the table's length within one point, the nominal capacity
// within 0.5 %, and the stiffness at zero curvature (the first point's
// secant, a curvature step from it) within 0.5 % of the oracle's.
TEST(MicropileOracle, MomentCurvatureTablesAndNominalCapacity) {
    for (const auto& o : kMicropileCurves) {
        const std::string what = nameOf(o.name, o.units, o.P);
        Built b(sectionOf(o.name, o.units));
        ASSERT_FALSE(b.t.run.failed()) << what;
        auto curve = std::make_unique<MomentCurvatureCurve>();
        auto work = std::make_unique<PlaneEvaluation>();
        ASSERT_TRUE(Compute_Moment_Curvature(*b.state, o.P, *curve, *work)) << what;
        const int n = curve->count;
        const int no = static_cast<int>(o.points.size());
        EXPECT_LE(std::abs(n - no), 1) << what << ": " << n << " points against " << no;
        for (int k = 1; k <= std::min(n, no); ++k) {
            const MicropilePoint& p = o.points[static_cast<std::size_t>(k - 1)];
            const CurvePoint& e = curve->points[static_cast<std::size_t>(k)];
            EXPECT_NEAR(e.phi, p.phi, 1e-7 * p.phi) << what << " k " << k;
            EXPECT_NEAR(e.M, p.M, 0.005 * std::fabs(p.M)) << what << " k " << k;
        }
        EXPECT_NEAR(curve->Mn, o.Mn, 0.005 * o.Mn) << what;
        EXPECT_NEAR(curve->points[1].EI, o.fibreEI0, 0.005 * o.fibreEI0) << what;
        EXPECT_NEAR(o.fibreEI0, o.handEI, 1e-5 * o.handEI) << what << ": the oracle against its transformed section";
    }
}

// Grout of negligible strength, all steel yielded: the slices' moment is the
// plastic moment of a ring plus a circle (the oracle's hand value and its
// fibre moment at the same strain).
TEST(MicropileOracle, SteelOnlyLimit) {
    const MicropileSection& o = sectionOf("steel_only", UnitSystem::USCS);
    Built b(o);
    ASSERT_FALSE(b.t.run.failed());
    auto plane = std::make_unique<PlaneEvaluation>();
    // The oracle's top strain of 1.37931, 500 yield strains, over half the depth.
    const double phi = 1.37931 / (o.D / 2.0);
    const NeutralAxis axis = Find_Neutral_Axis(*b.state, phi, 0.0, false, o.D / 2.0, *plane);
    ASSERT_EQ(axis.outcome, NeutralAxisOutcome::Found);
    const double M = PlaneMoment(*b.state, *plane);
    EXPECT_NEAR(M, kMicropilePlastic[0], 0.002 * kMicropilePlastic[0]);
    EXPECT_NEAR(M, kMicropilePlastic[1], 0.002 * kMicropilePlastic[1]);
}

// Head deflection, largest moment (Line 13) of every load case of a run.
std::vector<std::pair<double, double>> headAnswers(const std::string& plot) {
    std::vector<std::pair<double, double>> out;
    for (const std::string& line : testing::Lines(plot))
        if (line.find("Line 13:") != std::string::npos)
            out.emplace_back(std::strtod(line.substr(15, 15).c_str(), nullptr),
                             std::strtod(line.substr(30, 15).c_str(), nullptr));
    return out;
}

// A whole lateral run of the cased micropile against the same pile whose
// stiffness is the oracle's M-EI table of it (a user-EI section): the pile
// takes each node's stiffness from its section's table in both, so the head
// deflection and the largest moment agree to the tables' difference (each
// table's EI between its points is interpolated, the user's linearly in M).
TEST(MicropileOracle, LateralRunAgainstTheOraclesStiffnessTable) {
    const std::string head =
        "DROVIP6\nTITLE\nCased micropile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
        "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     0\n"
        "MaxIterations 500\nMaxDeflection 20.0\nTolerance 1.0E-5\nIncrements 150\nPrintSummaryOnly YES\n"
        "PrintIncrement 1\nPrintPYCurves NO\nComputeInteraction NO\nSECTIONS\n1\n1\n";
    const std::string tail =
        "SOIL LAYERS\n1\n1 0.0 40.0\n110.0 300.0 0.02\n110.0 900.0 0.01\nLOADING\n2\n1 1 4000.0 0.0 0.0 1\n"
        "2 1 9000.0 0.0 0.0 1\n0\nEND\n";
    const std::string micropile =
        "14\n30.0\n7.625\n0.5\n80000.0\n29000000.0\n2.5\n0.0\n75000.0\n29000000.0\n5000.0\n0.375\n"
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    const int n = static_cast<int>(std::size(kMicropileUserEI));
    std::string user = "13\n30.0\n7.625\n1\n0.0\n" + std::to_string(n) + "\n";
    char buffer[64];
    for (const auto& p : kMicropileUserEI) {
        std::snprintf(buffer, sizeof buffer, "%.17g\n%.17g\n", p[0], p[1]);
        user += buffer;
    }
    const testing::RunOutput ours = testing::RunDeck(head + micropile + tail);
    const testing::RunOutput theirs = testing::RunDeck(head + user + tail);
    ASSERT_EQ(ours.status, 0) << ours.report;
    ASSERT_EQ(theirs.status, 0) << theirs.report;
    const auto a = headAnswers(ours.plot), b = headAnswers(theirs.plot);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t c = 0; c < a.size(); ++c) {
        EXPECT_NEAR(a[c].first, b[c].first, 0.002 * std::fabs(b[c].first)) << "load case " << c + 1;
        EXPECT_NEAR(a[c].second, b[c].second, 0.002 * std::fabs(b[c].second)) << "load case " << c + 1;
    }
    // The larger load cracks the grout: the answers differ from the smaller
    // load's by more than the shear's ratio.
    EXPECT_GT(a[1].first / a[0].first, 1.05 * 9000.0 / 4000.0);
}

}  // namespace
}  // namespace drovi
