/*
 * Checks the strand and bar stress-strain laws that StrandStressKsi evaluates per
 * ReinforcementType. It covers sample points, the elastic limits from StrandElasticLimit,
 * continuity and odd symmetry at those limits, the bound by each law's strength, and the
 * grade-to-law table. It also checks StrandLaw, which shifts the strain by a prestrain and scales
 * the stress into the section's unit.
 */
#include "section/materials/strand_laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/materials/section_units.h"

namespace drovi {
namespace {

using RT = ReinforcementType;

// Widens float literals so limits such as 0.0076f are matched at the law's own rounding.
constexpr double sp(float v) { return static_cast<double>(v); }

TEST(StrandLaws, SamplePoints) {
    struct Case {
        RT type;
        double e;
        double ksi;
        double tolerance;
    };
    // The elastic branches give worked values: PCI 270 at -0.005 is 28500 x 0.005 = 142.5 ksi, and
    // SmoothBar145 at 0.004 is 29000 x 0.004 = 116. SmoothBar160 at -0.005 is still elastic at
    // 145, short of its 160 strength.
    const Case cases[] = {
        {RT::StrandPci250, sp(0.0076f), 216.6, 1e-4},
        {RT::StrandPci250, 0.01, 250 - 0.04 / (0.01 - 0.0064), 1e-5},  // 238.89
        {RT::StrandPci250, -0.01, -238.89, 0.005},
        {RT::StrandPci250, 0.003, 85.5, 1e-12},
        {RT::StrandPci270, 0.02, 270 - 0.04 / 0.013, 1e-5},
        {RT::StrandPci270, -0.005, -142.5, 1e-12},
        {RT::StrandGrade300, -0.01, -(300 - 0.0835 / 0.0029), 1e-4},  // -271.21
        {RT::StrandGrade300, -0.01, -271.21, 0.005},
        {RT::SmoothBar145, -0.005, -145.0, 0.0},
        {RT::SmoothBar145, 0.004, 116.0, 1e-12},
        {RT::SmoothBar145, 0.02, 145.0, 0.0},
        {RT::SmoothBar160, 0.0056, 160.0, 0.0},
        {RT::SmoothBar160, -0.005, -145.0, 1e-12},
    };
    // The third argument is the yield stress used by DeformedBar. The other types are given 0.0
    // and still reach their own strengths.
    for (const auto& c : cases)
        EXPECT_NEAR(StrandStressKsi(c.type, c.e, 0.0), c.ksi, c.tolerance) << static_cast<int>(c.type) << " at " << c.e;
    EXPECT_DOUBLE_EQ(StrandStressKsi(RT::DeformedBar, 0.01, 157.0), 157.0);
    // -157/29000 is exactly the deformed bar's yield strain, so it sits at -157 on the elastic
    // line.
    EXPECT_DOUBLE_EQ(StrandStressKsi(RT::DeformedBar, -157.0 / 29000, 157.0), -157.0);
    // The limit of SmoothBar160 is 160/29000.
    EXPECT_DOUBLE_EQ(StrandElasticLimit(RT::SmoothBar160, 0.0), 0.005517241379310344);
}

// The power laws meet the elastic line within a tenth of a ksi at their
// limits (the published fits: 216.6 against 216.67 for PCI 250, 245.1
// against 245.0 for PCI 270); the bar laws meet exactly. No law exceeds its
// strength.
TEST(StrandLaws, BranchesMeetAtTheElasticLimits) {
    for (RT t : {RT::StrandPci250, RT::StrandPci270, RT::StrandGrade300, RT::SmoothBar145, RT::SmoothBar160,
                 RT::DeformedBar}) {
        // fyd 150 only sets the deformed bar's strength and bound.
        const double fyd = 150.0;
        const double el = StrandElasticLimit(t, fyd);
        const bool bar = t == RT::SmoothBar145 || t == RT::SmoothBar160 || t == RT::DeformedBar;
        // The factor 1 + 1e-12 steps just past the limit onto the other branch, so the difference
        // measures the branches' jump.
        const double jump = std::fabs(StrandStressKsi(t, el * (1 + 1e-12), fyd) - StrandStressKsi(t, el, fyd));
        EXPECT_LT(jump, bar ? 1e-6 : 0.11) << static_cast<int>(t);
        // The stresses at mirrored strains must cancel, so tension and compression follow the same
        // law.
        const double mirrored =
            std::fabs(StrandStressKsi(t, -el * (1 + 1e-12), fyd) + StrandStressKsi(t, el * (1 + 1e-12), fyd));
        EXPECT_LT(mirrored, 1e-6) << static_cast<int>(t);
        // Strains run from -0.05 to 0.05 in steps of 0.0005.
        for (double e = -0.05; e <= 0.05; e += 0.0005) {
            const double s = StrandStressKsi(t, e, fyd);
            EXPECT_LE(std::fabs(s), t == RT::StrandPci250     ? 250.0
                                    : t == RT::StrandPci270   ? 270.0
                                    : t == RT::StrandGrade300 ? 300.0
                                    : t == RT::SmoothBar145   ? 145.0
                                    : t == RT::SmoothBar160   ? 160.0
                                                              : fyd);
        }
    }
}

// At e = -el the PCI 250 and Grade 300 laws take their tension formula, the
// PCI 270 law its elastic line.
TEST(StrandLaws, NegativeLimitBelongsToTheBranchTheLawNames) {
    const double el250 = sp(0.0076f);
    EXPECT_DOUBLE_EQ(StrandStressKsi(RT::StrandPci250, -el250, 0), -250.0 + sp(0.04f) / (el250 - sp(0.0064f)));
    const double el270 = sp(0.0086f);
    EXPECT_DOUBLE_EQ(StrandStressKsi(RT::StrandPci270, -el270, 0), -28500.0 * el270);
    const double el300 = sp(0.0088846f);
    EXPECT_DOUBLE_EQ(StrandStressKsi(RT::StrandGrade300, -el300, 0), -300.0 + sp(0.0835f) / (el300 - sp(0.0071f)));
}

TEST(StrandLaws, GradesOfTheStrandTable) {
    EXPECT_EQ(StrandLawOfGrade(0), RT::StrandPci250);
    EXPECT_EQ(StrandLawOfGrade(2), RT::StrandGrade300);
    EXPECT_EQ(StrandLawOfGrade(5), RT::DeformedBar);
    // Grades outside 0 to 5 map to None.
    EXPECT_EQ(StrandLawOfGrade(6), RT::None);
    EXPECT_EQ(StrandLawOfGrade(-1), RT::None);
    EXPECT_TRUE(IsPrestressing(RT::SmoothBar145));
    EXPECT_FALSE(IsPrestressing(RT::Rebar));
}

// A section's law adds the prestrain and states the stress in its unit.
TEST(StrandLaws, SectionLawInKsiAndKpa) {
    // The fields are the law, yield stress, prestrain and unit factor. At e = 0 the strain is
    // -0.0055, below the PCI 270 limit, giving -28500 x 0.0055 = -156.75 ksi.
    const StrandLaw us{RT::StrandPci270, 0.0, -0.0055, 1.0};
    const StrandLaw si{RT::StrandPci270, 0.0, -0.0055, kKpaPerKsi};
    for (double e : {-0.01, -0.003, 0.0, 0.0002, 0.004, 0.02}) {
        EXPECT_DOUBLE_EQ(us.stress(e), StrandStressKsi(RT::StrandPci270, e - 0.0055, 0.0));
        EXPECT_NEAR(si.stress(e), us.stress(e) * kKpaPerKsi, 1e-9 * std::fabs(si.stress(e)));
    }
}

}  // namespace
}  // namespace drovi
