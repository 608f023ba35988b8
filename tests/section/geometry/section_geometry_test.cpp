/*
 * Checks section geometry helpers on the fixtures from EveryKind. SectionKindOf must map each
 * fixture to its expected kind, and HasSliceModel must separate slice-modelled types from the
 * elastic and user-EI types. Each fixture's slice grid must span exactly its outline depth.
 * SectionDimensionFault must return an empty string for each valid fixture, and the expected
 * message once one dimension is spoiled, in inches or in SI millimetres.
 */
#include "section/geometry/section_geometry.h"

#include <gtest/gtest.h>

#include <functional>

#include "section/section_fixtures.h"

namespace drovi {
namespace {

using testing::EveryKind;

TEST(SectionGeometry, KindOfEverySectionType) {
    // The entries follow EveryKind's fixture order. Some kinds repeat because several section
    // types share one geometry.
    const SectionKind expected[] = {
        SectionKind::SquarePile,
        SectionKind::DrilledShaft,
        SectionKind::DrilledShaftWithCasing,
        SectionKind::DrilledShaftWithCasingAndCore,
        SectionKind::SteelPipePile,
        SectionKind::DrilledShaft,
        SectionKind::DrilledShaftWithPipeInsert,
        SectionKind::SquarePile,
        SectionKind::NoncircularPileShaft,
        SectionKind::SquarePileWithCore,
        SectionKind::CompositeShaft,
        SectionKind::NoncircularPileShaft,
        SectionKind::CompositeShaft,
        SectionKind::Micropile,
        SectionKind::Micropile,
    };
    const auto all = EveryKind();
    // Guards against a fixture being added without an expected kind; otherwise the indexed loop
    // would read past the array.
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t k = 0; k < all.size(); ++k) EXPECT_EQ(SectionKindOf(all[k].section), expected[k]) << all[k].name;
    EXPECT_TRUE(HasSliceModel(SectionType::RectangularConcrete));
    EXPECT_TRUE(HasSliceModel(SectionType::OctagonalHollowPrestressed));
    EXPECT_TRUE(HasSliceModel(SectionType::Micropile));
    EXPECT_FALSE(HasSliceModel(SectionType::Elastic));
    EXPECT_FALSE(HasSliceModel(SectionType::UserDefinedNonlinearEI));
}

TEST(SectionGeometry, PolygonalSectionsTakeTheirDepthFromTheOutline) {
    for (const auto& [name, section] : EveryKind()) {
        SectionGeometry g;
        DescribeSectionGeometry(section, g);
        const SliceGrid grid = MakeSliceGrid(g);
        // A rectangle's depth is its own field; every other fixture's depth is its diameter or
        // width.
        const double depth = section.sectionType == SectionType::RectangularConcrete ? section.depth : section.diameter;
        EXPECT_DOUBLE_EQ(grid.depth, depth) << name;
        EXPECT_DOUBLE_EQ(grid.boundary[0], depth / 2) << name;
        // The bottom boundary is only checked to a relative 1e-12, so small rounding along the
        // grid passes.
        EXPECT_NEAR(grid.boundary[kSliceCount], -depth / 2, 1e-12 * depth) << name;
    }
}

TEST(SectionGeometry, DimensionsThatMakeNoSection) {
    const auto all = EveryKind();
    const auto kind = [&](int k) { return all[static_cast<std::size_t>(k)].section; };
    // fixture is the index into EveryKind. spoil breaks one dimension. fault is the expected start
    // of the message.
    struct Case {
        int fixture;
        std::function<void(PileSection&)> spoil;
        const char* fault;
    };
    const Case cases[] = {
        {0, [](PileSection& s) { s.width = 0.0; }, "the section width 0.0000 in is not above zero"},
        {0, [](PileSection& s) { s.depth = -20.0; }, "the section depth -20.0000 in is not above zero"},
        {1, [](PileSection& s) { s.diameter = 0.0; }, "the section diameter or width 0.0000 in is not above zero"},
        {2, [](PileSection& s) { s.casingThickness = 24.0; },
         "the casing wall thickness 24.0000 in is not less than half the casing diameter 48.0000 in"},
        {2, [](PileSection& s) { s.casingThickness = -0.5; }, "the casing wall thickness -0.5000 in is negative"},
        {3, [](PileSection& s) { s.coreDiameter = 47.5; },
         "the core diameter 47.5000 in is wider than the inside diameter of the casing 47.0000 in"},
        {3, [](PileSection& s) { s.coreThickness = 10.0; },
         "the core wall thickness 10.0000 in is not less than half the core diameter 20.0000 in"},
        {3, [](PileSection& s) { s.coreDiameter = 0.0; }, "the core diameter 0.0000 in is not above zero"},
        {4, [](PileSection& s) { s.casingThickness = 0.0; }, "the pipe wall thickness 0.0000 in is not above zero"},
        {4, [](PileSection& s) { s.casingThickness = 12.0; },
         "the pipe wall thickness 12.0000 in is not less than half the pipe diameter 24.0000 in"},
        {6, [](PileSection& s) { s.voidDiameter = 36.0; },
         "the void diameter 36.0000 in does not fit inside the pile of diameter 36.0000 in"},
        {8, [](PileSection& s) { s.chamfer = 9.0; },
         "the corner chamfer 9.0000 in is not less than half the pile width 18.0000 in"},
        {9, [](PileSection& s) { s.voidDiameter = 24.0; },
         "the void diameter 24.0000 in does not fit inside the pile, whose inscribed circle has the diameter "
         "24.0000 in"},
        {12, [](PileSection& s) { s.voidDiameter = 24.0; }, "the void diameter 24.0000 in does not fit inside"},
        {1, [](PileSection& s) { s.barArea[3] = -1.0; }, "the area of bar or strand 3 is negative"},
        {5, [](PileSection& s) { s.barDiameter[2] = -0.5; }, "the diameter of bar or strand 2 -0.5000 in is negative"},
    };
    for (const auto& c : cases) {
        PileSection s = kind(c.fixture);
        // The fixture must pass first, so the message that follows can only come from the spoiled
        // dimension.
        EXPECT_EQ(SectionDimensionFault(s, false), "") << all[static_cast<std::size_t>(c.fixture)].name;
        c.spoil(s);
        // Testing that rfind at position 0 returns 0 is a prefix match. Messages may carry more
        // text, as in the fixture-12 case that gives only the start.
        EXPECT_EQ(SectionDimensionFault(s, false).rfind(c.fault, 0), 0u) << c.fault << "\n"
                                                                         << SectionDimensionFault(s, false);
    }
    // SI lengths are named in the millimetres the input gives.
    PileSection s = testing::ToSi(kind(4));
    s.casingThickness = 0.0;
    EXPECT_EQ(SectionDimensionFault(s, true), "the pipe wall thickness 0.0000 mm is not above zero");
    s = testing::ToSi(kind(6));
    s.voidDiameter = 1.0;
    // SI lengths are held in metres: a void of 1.0 prints as 1000 mm, and the 36 in pile as 914.4
    // mm.
    EXPECT_EQ(SectionDimensionFault(s, true),
              "the void diameter 1000.0000 mm does not fit inside the pile of diameter 914.4000 mm");
    // A chamfer wider than the flats would leave the void room: the chamfer
    // faces count too. 24 in with 10 in chamfers: faces at 14/sqrt 2 = 9.9 in.
    s = kind(10);
    s.chamfer = 10.0;
    s.voidDiameter = 19.9;
    EXPECT_NE(SectionDimensionFault(s, false), "");
    // 19.7 is under the 19.8 in diameter that the chamfer faces allow, though 19.9 would still
    // clear the 24 in flats.
    s.voidDiameter = 19.7;
    EXPECT_EQ(SectionDimensionFault(s, false), "");
}

}  // namespace
}  // namespace drovi
