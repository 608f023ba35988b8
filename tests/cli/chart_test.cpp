// The axes and curves of the page's charts.
#include "cli/chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drovi::host {
namespace {

// Each case gives a range, a rough tick count and the round ticks expected. For 0 to 1.0298 with 6
// asked for, the step is 0.25 and the last tick, 1.25, lies beyond the data. For 0 to 720 with 7
// asked for, only five ticks of 200 come back.
TEST(Chart, TicksAreRoundAndCoverTheData) {
    const struct {
        double lo, hi;
        int target;
        std::vector<double> expected;
    } cases[] = {
        {0.0, 1.0298, 6, {0.0, 0.25, 0.5, 0.75, 1.0, 1.25}},
        {0.0, 720.0, 7, {0.0, 200.0, 400.0, 600.0, 800.0}},
        {-1.63e6, 2.5e6, 6, {-2e6, -1e6, 0.0, 1e6, 2e6, 3e6}},
        {-0.0075, 0.0, 6, {-0.008, -0.006, -0.004, -0.002, 0.0}},
        {0.1, 0.3, 3, {0.1, 0.2, 0.3}},
    };
    for (const auto& c : cases) {
        const auto ticks = NiceTicks(c.lo, c.hi, c.target);
        ASSERT_EQ(ticks.size(), c.expected.size()) << c.lo << " " << c.hi;
        // One absolute tolerance, 3e-6, is scaled to the largest tick magnitude in the cases.
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.expected[i], 1e-12 * 3e6);
    }
}

// TickLabels writes the shared power of ten into its out-parameter. For 2e6 the label is "2" with
// power 6, and for 2.5e-4 it is "250" with power -6. Without a power, labels keep two decimals.
TEST(Chart, TickLabelsTakeOutThePowerOfTen) {
    int power = 0;
    EXPECT_EQ(TickLabels({-2e6, 0.0, 2e6, 4e6}, power), (std::vector<std::string>{"\u22122", "0", "2", "4"}));
    EXPECT_EQ(power, 6);
    EXPECT_EQ(TickLabels({0.0, 0.25, 0.5}, power), (std::vector<std::string>{"0.00", "0.25", "0.50"}));
    EXPECT_EQ(power, 0);
    EXPECT_EQ(TickLabels({0.0, 2.5e-4, 5.0e-4}, power), (std::vector<std::string>{"0", "250", "500"}));
    EXPECT_EQ(power, -6);
}

TEST(Chart, DrawsEveryFinitePointOfEverySeries) {
    Chart c;
    c.id = "moment";
    c.title = "Bending <moment>";
    c.x = {"Moment", "in-lb"};
    c.y = {"Depth", "in", true};
    // The NAN breaks the first series. Only its three finite points count.
    c.series.push_back({"Load case 1", {1.0, 2.0, NAN, 3.0}, {0.0, 1.0, 2.0, 3.0}});
    c.series.push_back({"Load case 2", {1.0, 2.0}, {0.0, 1.0}});
    const std::string svg = RenderChart(c);
    EXPECT_NE(svg.find("data-chart=\"moment\""), std::string::npos);
    // The point count only includes finite values: four given, three drawn.
    EXPECT_NE(svg.find("data-name=\"Load case 1\" data-points=\"3\""), std::string::npos);
    // The title's angle brackets must be escaped for the SVG.
    EXPECT_NE(svg.find("Bending &lt;moment&gt;"), std::string::npos);
    // The point that is not a number breaks the first curve in two.
    std::size_t polylines = 0;
    for (auto at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++polylines;
    // Three polylines: the first series split in two by the NAN, plus the second series whole.
    EXPECT_EQ(polylines, 3u);
    EXPECT_NE(svg.find("<ul class=\"legend\">"), std::string::npos);
}

}  // namespace
}  // namespace drovi::host
