#include "section/materials/concrete.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/materials/section_units.h"
#include "section/materials/steel.h"

namespace drovi {
namespace {

constexpr double sp(float v) { return static_cast<double>(v); }

// f'c = 4 ksi: Ec = 57 sqrt(4000) = 3604.9965 ksi, fr = -7.5 sqrt(4000) psi =
// -0.4743 ksi with bars and -4 sqrt(4000) psi = -0.2530 ksi prestressed,
// eps0 = 1.7 x 4 / Ec = 0.001886.
TEST(ConcreteLaw, ConstantsOfA4KsiConcrete) {
    const ConcreteLaw bars = MakeConcreteLaw(4.0, 1.0, false);
    const ConcreteLaw prestressed = MakeConcreteLaw(4.0, 1.0, true);
    EXPECT_NEAR(bars.Ec, 3604.9965, 0.0001);
    EXPECT_NEAR(bars.fr, -0.47434, 0.00001);
    EXPECT_NEAR(prestressed.fr, -0.25298, 0.00001);
    EXPECT_NEAR(bars.eps0, 0.0018863, 0.0000001);
    EXPECT_DOUBLE_EQ(bars.crushedStress, sp(0.001f));
    // epsT: the tension parabola -fc (2u - u^2) reaches fr there.
    for (const ConcreteLaw& law : {bars, prestressed}) {
        const double u = -law.epsT / law.eps0;
        EXPECT_NEAR(-law.fc * (2 * u - u * u), law.fr, 1e-12);
    }
}

TEST(ConcreteLaw, HognestadParabolaAndDescendingLine) {
    const ConcreteLaw law = MakeConcreteLaw(4.0, 1.0, false);
    bool cracked = false;
    const double e0 = law.eps0;
    EXPECT_DOUBLE_EQ(ConcreteStress(law, e0, cracked), 4.0);
    EXPECT_NEAR(ConcreteStress(law, e0 / 2, cracked), 4.0 * 0.75, 1e-12);
    EXPECT_NEAR(ConcreteStress(law, sp(0.0038f), cracked), 0.85 * 4.0, 1e-6);
    EXPECT_DOUBLE_EQ(ConcreteStress(law, 0.00381, cracked), sp(0.001f));  // crushed
    EXPECT_FALSE(cracked);
    // Continuity at the peak and along the line.
    EXPECT_NEAR(ConcreteStress(law, e0 * (1 - 1e-9), cracked), ConcreteStress(law, e0 * (1 + 1e-9), cracked), 1e-7);
    const double mid = (e0 + sp(0.0038f)) / 2;
    EXPECT_NEAR(ConcreteStress(law, mid, cracked), 4.0 * (1 - 0.075), 1e-6);
    EXPECT_EQ(ConcreteStress(law, 0.0, cracked), 0.0);
}

TEST(ConcreteLaw, TensionUntilTheModulusOfRuptureThenCracked) {
    const ConcreteLaw law = MakeConcreteLaw(4.0, 1.0, false);
    bool cracked = false;
    // Just short of fr in magnitude: kept.
    const double near = law.epsT * (1 - 1e-6);
    const double s = ConcreteStress(law, near, cracked);
    EXPECT_LT(s, 0.0);
    EXPECT_GT(s, law.fr);
    EXPECT_FALSE(cracked);
    // Beyond it: zero, and every tension slice after it too.
    EXPECT_EQ(ConcreteStress(law, law.epsT * 1.01, cracked), 0.0);
    EXPECT_TRUE(cracked);
    EXPECT_EQ(ConcreteStress(law, near / 10, cracked), 0.0);
    // Compression is unaffected by the crack state.
    EXPECT_DOUBLE_EQ(ConcreteStress(law, law.eps0, cracked), 4.0);
    EXPECT_TRUE(CracksAtBottom(law, law.epsT * 1.0001));
    EXPECT_FALSE(CracksAtBottom(law, law.epsT));
}

// Below about 4 ksi the core parabola continued past 2 eps0 would turn to
// tension under compression; it stays at zero there.
TEST(ConcreteLaw, CoreConcreteParabolaNeverGoesNegative) {
    const ConcreteLaw law = MakeConcreteLaw(3.0, 1.0, false);
    ASSERT_LT(2 * law.eps0, sp(0.0038f));
    bool cracked = false;
    EXPECT_DOUBLE_EQ(CoreConcreteStress(law, law.eps0, cracked), 3.0);
    const double u = 1.5;
    EXPECT_NEAR(CoreConcreteStress(law, u * law.eps0, cracked), 3.0 * (2 * u - u * u), 1e-12);
    EXPECT_EQ(CoreConcreteStress(law, 2 * law.eps0 * 1.01, cracked), 0.0);
    EXPECT_EQ(CoreConcreteStress(law, sp(0.0038f), cracked), 0.0);
    EXPECT_DOUBLE_EQ(CoreConcreteStress(law, 0.004, cracked), sp(0.001f));
    // Continuity at 2 eps0.
    EXPECT_NEAR(CoreConcreteStress(law, 2 * law.eps0 * (1 - 1e-9), cracked), 0.0, 1e-7);
}

// Above about 16.2 ksi the peak strain passes the crushing strain 0.0038:
// the descending line has no length and no stress divides by zero.
TEST(ConcreteLaw, PeakBeyondTheCrushingStrain) {
    ConcreteLaw law = MakeConcreteLaw(20.0, 1.0, false);
    ASSERT_GT(law.eps0, sp(0.0038f));
    double previous = 0.0;
    bool cracked = false;
    for (double e = 0.0002; e <= sp(0.0038f); e += 0.0002) {
        const double s = ConcreteStress(law, e, cracked);
        EXPECT_GT(s, previous);
        previous = s;
    }
    law.eps0 = sp(0.0038f);  // the limit itself
    EXPECT_DOUBLE_EQ(ConcreteStress(law, sp(0.0038f), cracked), law.fc);
}

// The same concrete in kPa: constants and stresses 6894.757 times the ksi
// values, strains equal; the crushed residue is 0.001 in either unit.
TEST(ConcreteLaw, SiIsUsCustomaryConverted) {
    for (bool prestressed : {false, true}) {
        const ConcreteLaw us = MakeConcreteLaw(5.0, 1.0, prestressed);
        const ConcreteLaw si = MakeConcreteLaw(5.0 * kKpaPerKsi, kKpaPerKsi, prestressed);
        EXPECT_NEAR(si.Ec, us.Ec * kKpaPerKsi, 1e-9 * si.Ec);
        EXPECT_NEAR(si.fr, us.fr * kKpaPerKsi, 1e-9 * -si.fr);
        EXPECT_NEAR(si.eps0, us.eps0, 1e-15);
        EXPECT_NEAR(si.epsT, us.epsT, 1e-15);
        EXPECT_DOUBLE_EQ(si.crushedStress, us.crushedStress);
        for (double e : {-0.0001, -0.00001, 0.0005, 0.002, 0.0035}) {
            bool a = false;
            bool b = false;
            EXPECT_NEAR(ConcreteStress(si, e, a), ConcreteStress(us, e, b) * kKpaPerKsi, 1e-6) << e;
            EXPECT_NEAR(CoreConcreteStress(si, e, a), CoreConcreteStress(us, e, b) * kKpaPerKsi, 1e-6) << e;
            EXPECT_EQ(a, b) << e;
        }
    }
}

TEST(SteelLaw, ElasticPerfectlyPlastic) {
    const SteelLaw bars{60.0, 29000.0};
    const double ey = 60.0 / 29000.0;
    EXPECT_DOUBLE_EQ(bars.stress(ey / 2), 30.0);
    EXPECT_NEAR(bars.stress(ey), 60.0, 1e-12);
    EXPECT_FALSE(bars.yields(ey / (1 + 1e-12)));
    EXPECT_DOUBLE_EQ(bars.stress(ey * 1.01), 60.0);
    EXPECT_TRUE(bars.yields(ey * 1.01));
    EXPECT_DOUBLE_EQ(bars.stress(-0.01), -60.0);
    EXPECT_TRUE(bars.yields(-0.01));
}

}  // namespace
}  // namespace drovi
