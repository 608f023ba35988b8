#include "model/soil_profile_layers.h"

#include <gtest/gtest.h>

#include <memory>

namespace drovi {
namespace {

// Layers 0-20, 20-40, 40-60 and a strength list with a step at 20, a single
// point on the boundary at 40, points inside the layers and beyond them.
std::unique_ptr<AnalysisModel> threeLayers(bool older) {
    auto m = std::make_unique<AnalysisModel>();
    m->olderFormat = older;
    m->layerCount = 3;
    m->layers[1] = {SoilModel::SoftClay, 0.0, 20.0, 0.0, 0.0};
    m->layers[2] = {SoilModel::WeakRock, 20.0, 40.0, 0.0, 0.0};
    m->layers[3] = {SoilModel::SoftClay, 40.0, 60.0, 0.0, 0.0};
    const double depth[] = {-5.0, 10.0, 20.0, 20.0, 30.0, 40.0, 70.0};
    const double c[] = {100.0, 200.0, 300.0, 900.0, 1000.0, 1100.0, 2000.0};
    m->strengthPointCount = 7;
    for (int i = 1; i <= 7; ++i) m->strengthPoints[i] = StrengthPoint{depth[i - 1], c[i - 1]};
    m->profilePointCount = 2;
    m->unitWeightPoints[1] = {0.0, 50.0};
    m->unitWeightPoints[2] = {60.0, 80.0};
    return m;
}

TEST(SoilProfileLayers, StrengthPointsServeTheLayerOfTheirDepth) {
    const auto older = threeLayers(true);
    // Above the first layer; inside; the first of the step at 20 (above it)
    // and the second (below); inside; single on the boundary at 40 (the
    // layer below); below the last layer.
    const int layer[] = {1, 1, 1, 2, 2, 3, 3};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(LayerOfStrengthPoint(*older, i), layer[i - 1]) << i;
    // The current format pairs the points with the layers.
    const auto current = threeLayers(false);
    const int paired[] = {1, 1, 2, 2, 3, 3, 3};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(LayerOfStrengthPoint(*current, i), paired[i - 1]) << i;
}

TEST(SoilProfileLayers, SinglePointsOnBoundaries) {
    const auto m = threeLayers(true);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(LayerAboveSinglePointBoundary(*m, i), i == 6 ? 2 : 0) << i;
    EXPECT_EQ(LayerAboveSinglePointBoundary(*threeLayers(false), 6), 0);
}

TEST(SoilProfileLayers, ValuesAtTheEndsOfALayer) {
    const auto m = threeLayers(true);
    struct Case {
        int layer;
        LayerEnd end;
        double cohesion;
        double unitWeight;
    };
    const Case cases[] = {
        {1, LayerEnd::Top, 100.0 + 5.0 / 15.0 * 100.0, 50.0},  // between -5 and 10
        {1, LayerEnd::Bottom, 300.0, 60.0},                    // the step's upper value
        {2, LayerEnd::Top, 900.0, 60.0},                       // and its lower one
        {2, LayerEnd::Bottom, 1100.0, 70.0},                   // a single point serves both
        {3, LayerEnd::Top, 1100.0, 70.0},
        {3, LayerEnd::Bottom, 1100.0 + 20.0 / 30.0 * 900.0, 80.0},
    };
    for (const Case& c : cases) {
        const StrengthPoint p = StrengthAtLayerEnd(*m, c.layer, c.end);
        EXPECT_DOUBLE_EQ(p.cohesion, c.cohesion) << c.layer;
        EXPECT_DOUBLE_EQ(UnitWeightAtLayerEnd(*m, c.layer, c.end), c.unitWeight) << c.layer;
    }
    // The current format reads the layer's own two points.
    const auto current = threeLayers(false);
    EXPECT_DOUBLE_EQ(StrengthAtLayerEnd(*current, 2, LayerEnd::Top).cohesion, 300.0);
    EXPECT_DOUBLE_EQ(StrengthAtLayerEnd(*current, 2, LayerEnd::Bottom).cohesion, 900.0);
    // Empty lists give zeros.
    AnalysisModel empty;
    empty.olderFormat = true;
    empty.layerCount = 1;
    empty.layers[1].bottomDepth = 10.0;
    EXPECT_EQ(StrengthAtLayerEnd(empty, 1, LayerEnd::Top).cohesion, 0.0);
    EXPECT_EQ(UnitWeightAtLayerEnd(empty, 1, LayerEnd::Bottom), 0.0);
}

}  // namespace
}  // namespace drovi
