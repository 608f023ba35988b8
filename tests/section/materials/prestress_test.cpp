/*
 * Checks ComputePrestress against an 18-in square pile worked by hand, then the per-type moment
 * factor, the faults for zero concrete or zero steel area, and the report text. ComputePrestress
 * fills a Prestress from a PrestressInput and returns a PrestressFault. ReportPrestressFault turns
 * a fault into the run's status and message. WritePrestressBlock prints a computed Prestress into
 * the run's report, so it needs ComputePrestress to have run first.
 */
#include "section/materials/prestress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cells.h"
#include "section/report/prestress_report.h"
#include "support/test_run.h"

namespace drovi {
namespace {

// Expected factors are written as float literals widened through sp, so 1e-9 tolerances match
// values rounded to single precision rather than exact decimals.
constexpr double sp(float v) { return static_cast<double>(v); }

// An 18-in square pile of 6 ksi concrete with twelve 0.5-in PCI 270 strands
// (0.153 in^2 each), 350 kips initial force and 20 % loss, by hand:
//   As = 1.836 in^2, Ac = 324 - 1.836 = 322.164 in^2, Pe = 280 kips
//   Ec = 57 sqrt(6000) = 4415.20 ksi, Es = 28000 ksi
//   strand prestrain -280/(28000 x 1.836) = -0.0054466
//   concrete precompression 280/(4415.20 x 322.164) = 0.00019685, fpc = 0.86912 ksi
//   Pn = (5.1 - 0.6 x 0.86912) x 324 = 1483.4 kips, Nt = -495.72 kips,
//   Mn = 0.37 x 18 x 1.836 x 270 = 3301.5 in-kips
PrestressInput squarePile() {
    PrestressInput in;
    in.sectionType = SectionType::SquareSolidPrestressed;
    in.Pi = 350.0;
    in.loss = 0.2;
    in.As = 12 * 0.153;
    // Ac is the gross 18 x 18 = 324 in^2 less the strand area, so concrete and steel do not
    // overlap.
    in.Ac = 324.0 - in.As;
    in.Ec = 57.0 * std::sqrt(6000.0);
    in.Es = 28000.0;
    in.fc = 6.0;
    in.fpu = 270.0;
    in.D = 18.0;
    return in;
}

TEST(Prestress, EighteenInchSquarePileByHand) {
    Prestress p;
    ASSERT_EQ(ComputePrestress(squarePile(), p), PrestressFault::None);
    EXPECT_NEAR(p.Pe, 280.0, 1e-12);
    EXPECT_NEAR(p.epsSteel, -0.0054466, 1e-7);
    EXPECT_NEAR(p.epsConcrete, 0.00019685, 1e-8);
    EXPECT_NEAR(p.fpc, 0.86912, 1e-5);
    // The strand stress is Es times the prestrain: 28000 x -0.0054466 = -152.505 ksi.
    EXPECT_NEAR(p.steelStress, -152.505, 1e-3);
    EXPECT_NEAR(p.axialCapacity, (sp(0.85f) * 6 - sp(0.6f) * 280 / 322.164) * 324, 1e-9);
    EXPECT_NEAR(p.axialCapacity, 1483.4, 0.05);
    // The service capacity uses the factors 0.33 and 0.27 in place of 0.85 and 0.6.
    EXPECT_NEAR(p.serviceAxialCapacity, (sp(0.33f) * 6 - sp(0.27f) * 280 / 322.164) * 324, 1e-9);
    // Nt is -As fpu = -1.836 x 270 = -495.72 kips, negative for tension.
    EXPECT_NEAR(p.tensileCapacity, -495.72, 1e-9);
    EXPECT_NEAR(p.momentCapacity, 3301.495, 0.001);
    EXPECT_STREQ(p.momentLabel, "Mn = 0.37 D As fpu");
}

TEST(Prestress, FactorOfEveryPrestressedType) {
    const struct {
        SectionType type;
        double k;
        const char* label;
    } cases[] = {
        {SectionType::CircularSolidPrestressed, sp(0.32f), "Mn = 0.32 D As fpu "},
        {SectionType::CircularHollowPrestressed, sp(0.34f), "Mn = 0.34 D As fpu"},
        {SectionType::SquareSolidPrestressed, sp(0.37f), "Mn = 0.37 D As fpu"},
        {SectionType::SquareHollowPrestressed, sp(0.38f), "Mn = 0.38 D As fpu"},
        {SectionType::OctagonalSolidPrestressed, sp(0.32f), "Mn = 0.32 D As fpu"},
        {SectionType::OctagonalHollowPrestressed, sp(0.34f), "Mn = 0.34 D As fpu"},
    };
    for (const auto& c : cases) {
        PrestressInput in = squarePile();
        in.sectionType = c.type;
        Prestress p;
        // The fault is not checked because only the section type differs from the valid square
        // pile. The moment is k x D x As x fpu with D = 18 and fpu = 270.
        ComputePrestress(in, p);
        EXPECT_DOUBLE_EQ(p.momentCapacity, c.k * 18 * in.As * 270) << c.label;
        EXPECT_STREQ(p.momentLabel, c.label);
    }
}

TEST(Prestress, NoConcreteOrNoStrandsMakeNoPrestressedSection) {
    PrestressInput in = squarePile();
    Prestress p;
    in.Ac = 0.0;
    EXPECT_EQ(ComputePrestress(in, p), PrestressFault::ConcreteArea);
    in = squarePile();
    in.As = 0.0;
    EXPECT_EQ(ComputePrestress(in, p), PrestressFault::SteelArea);

    testing::TestRun t;
    // p is whatever the failed call left. The report prints the steel area as 0.00000 and the
    // status becomes 215.
    ReportPrestressFault(t.run, PrestressFault::SteelArea, p);
    EXPECT_EQ(t.run.status.value(), 215);
    EXPECT_NE(t.report().find("**** Runtime Error No. 15 ****\n\nAn error occurred in prestressing computations\n"
                              "The computed area of steel in the section is less than 0.0 =         0.00000\n"),
              std::string::npos)
        << t.report();
}

TEST(Prestress, ReportBlock) {
    testing::TestRun t;
    Prestress p;
    ComputePrestress(squarePile(), p);
    // false selects the USCS labels, so the expected lines read kips, Sq. in and ksi.
    WritePrestressBlock(t.run.report, p, MakeSectionUnitLabels(false), false);
    const std::string r = t.report();
    // at56 aligns each label through LabelAt56 and ends the line, so only the value text has to be
    // spelled out.
    const auto at56 = [](const char* label, const std::string& rest) { return LabelAt56(label) + rest + "\n"; };
    const std::string expected =
        "\nComputation of Loss of Prestress:\n---------------------------------\n\n" +
        at56("Initial Prestressing Force", "        350.000 kips") +
        at56("Fraction of Loss of Prestress", "          0.200") +
        at56("Effective Prestressing Force", "        280.000 kips") +
        at56("Area of Concrete, Ac", "        322.164 Sq. in") + at56("Area of Steel, As", "          1.836 Sq. in") +
        at56("Stress in Concrete After Losses, f_pc", "          0.869 ksi    ") +
        at56("Stress in Steel After Losses", "       -152.505 ksi    ") +
        at56("Compressive Strain in Concrete", "      0.0001968") + at56("Tensile Strain in Steel", "     -0.0054466") +
        "\nEstimated Structural Capacities Computed Using PCI Equations:\n" + std::string(61, '-') + "\n\n";
    // Only the block up to the capacities heading is compared exactly. The capacity lines after it
    // are searched for, so their order is not fixed here.
    EXPECT_EQ(r.substr(0, expected.size()), expected) << r;
    EXPECT_NE(r.find(at56("Nom. Moment Capacity, Mn = 0.37 D As fpu", "       3301.495 in-kip ") + "\n" +
                     "Note:  The above value of nominal moment capacity is based on equations that\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(at56("Axial Capacity in Tension, Nt = As fpu", "       -495.720 kips   ")), std::string::npos);
    EXPECT_NE(r.find("only as an approximate check.\n\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
