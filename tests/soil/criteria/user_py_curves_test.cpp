// User-input p-y curves against tests/oracles/user_curves.py: a layer from
// 168 to 240 in with a curve of five points at its top and of three at its
// bottom, interpolated in depth; the curves the criterion cannot read.
#include "soil/criteria/user_py_curves.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/one_layer.h"

namespace drovi {
namespace {

using testing::Near;
using testing::OneLayer;
using testing::Strength;

using Points = std::vector<std::pair<double, double>>;

// Fills a curve's 1-based slots: points[1] to points[pointCount] take the (deflection, resistance)
// pairs in order. pointCount is the vector's size, so an empty vector leaves a curve of 0 points
// and a single pair a curve of 1, which the error test relies on.
void setCurve(UserPyCurve& c, double depth, const Points& points) {
    c.depth = depth;
    c.pointCount = static_cast<int>(points.size());
    for (int i = 1; i <= c.pointCount; ++i) c.points[i] = {points[i - 1].first, points[i - 1].second};
}

// The top curve starts with slope 100 / 0.1 = 1000 and ends at p = 200; the bottom one starts with
// 300 / 0.5 = 600 and ends at 400. Hence at 168 in Es(0) = 1000 and Es(5) = 200 / 5 = 40, and at
// 240 in they are 600 and 400 / 5 = 80.
const Points kTop = {{0.0, 0.0}, {0.1, 100.0}, {0.2, 150.0}, {0.5, 180.0}, {1.0, 200.0}};
const Points kBottom = {{0.0, 0.0}, {0.5, 300.0}, {2.0, 400.0}};

// A pile of width 24 in, in increments of 12 in, whose top 168 in stand
// above the ground; the layer of user curves reaches 240 in, and so does
// the pile unless it is longer.
struct UserCurves : OneLayer {
    // Curve 1 sits at the layer's top depth of 168 in and curve 2 at its bottom of 240 in. L / 12
    // gives the number of increments, so L = 264 makes 22 of them and puts nodes at 252 and 264
    // in, below the bottom curve.
    explicit UserCurves(const Points& top = kTop, const Points& bottom = kBottom, double L = 240.0)
        : OneLayer(UnitSystem::USCS, SoilModel::UserPy, L, 24.0, static_cast<int>(L / 12.0), 168.0, 240.0, Strength(0),
                   Strength(0), 0.05, 0.05) {
        setCurve(model().userPyCurves[1], 168.0, top);
        setCurve(model().userPyCurves[2], 240.0, bottom);
    }
};

// x is the depth below the pile head, y the deflection set at every node, and Es the secant
// modulus expected at x.
struct UserCase {
    double x, y, Es;
};

TEST(UserPyCurves, InterpolatedInDeflectionAndDepth) {
    // user_curves.py: Es(0.3), Es(5) beyond both last points, and at zero
    // deflection the initial slope; at 252 in, below the bottom curve, no
    // resistance.
    const UserCase cases[] = {{168, 0.3, 533.3333333333334},
                              {192, 0.3, 555.5555555555555},
                              {240, 0.3, 600.0},
                              {168, 5.0, 40.0},
                              {192, 5.0, 53.33333333333333},
                              {240, 5.0, 80.0},
                              {168, 0.0, 1000.0},
                              {192, 0.0, 866.6666666666667},
                              {240, 0.0, 600.0},
                              {252, 0.3, 0.0},
                              {252, 0.0, 0.0}};
    // At 192 in, a third of the way down, p is interpolated at equal y. For y = 0.3 the top curve
    // gives 150 + 30 / 3 = 160 and the bottom 180, so p = 166.67 and Es = 555.56. The node range
    // passed to analyse runs to 264 in, past the layer, where Es is 0.
    for (const auto& c : cases) {
        UserCurves s(kTop, kBottom, 264.0);
        s.analyse(Compute_PY_UserInput, c.y, s.node(168.0), s.node(264.0));
        ASSERT_FALSE(s.t.run.failed());
        EXPECT_TRUE(Near(s.Es(c.x), c.Es, 1e-12)) << c.x << " " << c.y << ": " << s.Es(c.x);
    }
    // Multipliers pm = 0.5, ym = 2 at 192 in.
    for (double y : {0.0, 0.6}) {
        // With pm = 0.5 and ym = 2, y = 0 gives 866.67 × 0.5 / 2 = 216.67. y = 0.6 reads the curve
        // at 0.3, where p = 166.67, and then gives 0.5 × 166.67 / 0.6 = 138.89.
        UserCurves s;
        s.multipliers(0.5, 2.0);
        s.analyse(Compute_PY_UserInput, y);
        EXPECT_TRUE(Near(s.Es(192.0), y == 0.0 ? 216.66666666666669 : 138.88888888888889, 1e-12)) << y;
    }
}

// Below a first point above y = 0, the straight line from the origin.
TEST(UserPyCurves, FirstPointAboveZeroDeflection) {
    // user_curves.py, halfway between the two curves.
    const UserCase cases[] = {{204, 0.0, 500.0},
                              {204, 0.1, 500.0},
                              {204, 0.3, 458.33333333333337},
                              {204, 1.5, 235.41666666666666},
                              {204, 3.0, 133.33333333333334}};
    // Both curves start with slope 500 (100 / 0.2 and 200 / 0.4), hence Es = 500 up to y = 0.1. At
    // y = 3 each curve holds its last p, 300 and 500, and their mean of 400 gives 400 / 3 =
    // 133.33.
    for (const auto& c : cases) {
        UserCurves s({{0.2, 100.0}, {1.0, 300.0}}, {{0.4, 200.0}, {2.0, 500.0}});
        s.analyse(Compute_PY_UserInput, c.y);
        EXPECT_TRUE(Near(s.Es(c.x), c.Es, 1e-12)) << c.y << ": " << s.Es(c.x);
    }
}

// The resistance beyond the curves' last points over each node's increment.
TEST(UserPyCurves, LayerResistance) {
    UserCurves s;
    s.analyse(Compute_PY_UserInput, 0.3);
    double expected = 0.0;
    // Seven nodes, 168 to 240 in, each take 12 in times the last-point p. That p runs 200, 233.3,
    // ... 400 and sums to 2100, so the total is 25200. x steps by exactly 12 in doubles, so 240 is
    // reached.
    for (double x = 168.0; x <= 240.0; x += 12.0) expected += 12.0 * (200.0 + 200.0 * (x - 168.0) / 72.0);
    EXPECT_NEAR(s.t.run.soil.layerResistance[1], expected, 1e-9);
}

TEST(UserPyCurves, CurvesThatCannotBeReadEndTheRun) {
    struct Case {
        Points bottom;
        const char* problem;
    };
    const Case cases[] = {
        {{{0.0, 0.0}}, "Problem:  The curve has 1 point(s); a p-y curve needs at least two."},
        {{}, "Problem:  The curve has 0 point(s); a p-y curve needs at least two."},
        {{{0.0, 0.0}, {0.5, 1.0}, {0.5, 2.0}},
         "Problem:  The deflection of point 3 is not larger than that of the point before."},
        {{{0.0, 5.0}, {1.0, 6.0}},
         "Problem:  The curve starts at zero deflection with a soil resistance that is not zero."},
        {{{-0.1, 0.0}, {1.0, 6.0}}, "Problem:  Point 1 has a negative deflection or soil resistance."},
        {{{0.0, 0.0}, {1.0, -6.0}}, "Problem:  Point 2 has a negative deflection or soil resistance."},
    };
    for (const auto& c : cases) {
        // Only the bottom curve is broken, which is why the expected message names the bottom of
        // layer 1.
        UserCurves s(kTop, c.bottom);
        s.analyse(Compute_PY_UserInput, 0.3);
        // The run status and the report's error number are checked together, and the problem line
        // must appear both in the report and in the log.
        EXPECT_EQ(s.t.run.status.value(), 181) << c.problem;
        const std::string report = s.t.report();
        EXPECT_NE(report.find("**** Input Data Error No. 81 ****\n\nAn error was found in the user-input p-y curve at "
                              "the bottom of soil layer 1.\n\n" +
                              std::string(c.problem) + "\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(s.t.log().find(c.problem), std::string::npos);
    }
}

TEST(UserPyCurves, PrintedCurve) {
    UserCurves s;
    const std::string report = s.printAt(Compute_PY_UserInput, 192.0);
    // user_curves.py at 192 in: 0, 0.001, b x 0.00625 ... 0.075, 0.2, 0.375, 0.5 b.
    const double expected[17] = {0.0,
                                 0.8666667078311245,
                                 113.33333452542622,
                                 166.66666785875955,
                                 206.66667143503824,
                                 224.88888932598962,
                                 232.22222222222223,
                                 239.55555730395847,
                                 245.55555515819125,
                                 248.88888928625317,
                                 252.22222142749362,
                                 255.55555555555554,
                                 258.8888896836175,
                                 262.22222381167944,
                                 266.66666666666663,
                                 266.66666666666663,
                                 266.66666666666663};
    // The last three p equal 200 + 200 / 3 = 266.67, the interpolated last points. Point 2, at y =
    // 0.001, is 866.67 × 0.001 = 0.867. The last y is 0.5 b = 12 in for b = 24.
    const auto points = s.plotted();
    ASSERT_EQ(points.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(Near(points[i].second, expected[i], 1e-6)) << i;
    EXPECT_TRUE(Near(points[16].first, 12.0, 1e-7));
    EXPECT_NE(report.find("\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n"
                          "Soil Layer Number           =            1\n"
                          "Depth below pile head       =      192.000 in\n"
                          "Depth below ground surface  =       24.000 in\n"
                          "Pile diameter               =       24.000 in\n"
                          "p-multiplier                =        1.000\n"
                          "y-multiplier                =        1.000\n\n"
                          "        y, in        p, lbs/in\n"
                          "----------------    ----------------\n"
                          "         0.0000            0.000\n"
                          "         0.0010            0.867\n"),
              std::string::npos)
        << report;
    const std::string plot = s.t.plot();
    EXPECT_NE(plot.find("Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. 1\n"),
              std::string::npos);
    // The plot file labels the 17 points with a line preceded by 20 spaces.
    EXPECT_NE(plot.find(std::string(20, ' ') + "Line 8(17): y, p, for user-input p-y curve\n"), std::string::npos);
}

}  // namespace
}  // namespace drovi
