// The echo of what only the older formats give: free soil lists shown at
// the ends of every layer, the free list of user-input p-y curves, and a
// dimension profile the readers take point by point.
#include <gtest/gtest.h>

#include <string>

#include "base/cells.h"
#include "support/older_decks.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::EarlierDeck;
using testing::Lines;
using testing::OlderDeck;
using testing::RunDeck;

std::string rowOf(const std::string& report, const std::string& start, int occurrence) {
    int seen = 0;
    for (const auto& line : Lines(report))
        if (line.rfind(start, 0) == 0 && ++seen == occurrence) return line;
    return "";
}

// Two clay layers over one strength list and one unit-weight list, each of
// two points: the summary shows the values at each layer's top and bottom.
TEST(OlderFormatEcho, FreeListsAtTheEndsOfEveryLayer) {
    OlderDeck d = EarlierDeck();
    d.counts = "2 2 2 0 0\n";
    d.layers = "1 0.0 20.0 0.0 0.0\n1 20.0 60.0 0.0 0.0\n";
    d.weights = "0.0 50.0\n60.0 80.0\n";
    const auto out = RunDeck(d.text());
    ASSERT_EQ(out.status, 0) << out.report;
    struct Row {
        const char* start;
        int occurrence;
        double depth, unitWeight, cohesion;
    };
    const Row rows[] = {{"    1  Soft Clay", 1, 0.0, 50.0, 400.0},
                        {"    1  Soft Clay", 2, 20.0, 60.0, 400.0 + 800.0 / 3.0},
                        {"    2  Soft Clay", 1, 20.0, 60.0, 400.0 + 800.0 / 3.0},
                        {"    2  Soft Clay", 2, 60.0, 80.0, 1200.0}};
    for (const Row& r : rows) {
        const std::string line = rowOf(out.report, r.start, r.occurrence);
        const std::string cells = RealCell(r.depth, 10) + RealCell(r.unitWeight, 10) + RealCell(r.cohesion, 10);
        EXPECT_NE(line.find(cells), std::string::npos) << line << "\n" << cells;
    }
}

TEST(OlderFormatEcho, FreeListOfUserCurves) {
    OlderDeck d = EarlierDeck();
    d.counts = "1 0 0 3 0\n";
    d.layers = "14 0.0 60.0 0.0 0.0\n";
    d.weights = d.strengths = "";
    d.curves = "0.0 2\n0 0\n1 100\n30.0 2\n0 0\n1 300\n60.0 2\n0 0\n1 500\n";
    const auto out = RunDeck(d.text());
    ASSERT_EQ(out.status, 0) << out.report;
    EXPECT_NE(out.report.find("- User-specified p-y curves used in analysis"), std::string::npos);
    EXPECT_NE(out.report.find("\nNumber of user-input p-y curves = 3\n"), std::string::npos);
    EXPECT_NE(out.report.find("\nUser-input p-y curve no. 2, Depth =     30.000 ft\n"), std::string::npos);
}

// The readers take the dimension points as given: the echo's count check
// catches a profile of one point.
TEST(OlderFormatEcho, OneDimensionPoint) {
    OlderDeck d = EarlierDeck();
    d.run = "1 1 0 0 0\n";
    d.pile = "100 1 0.0 60.0 0.0\n";
    d.points = "0.0 24.0 2549.35 36.91 29000000.0\n";
    const auto out = RunDeck(d.text());
    EXPECT_EQ(out.status, 117);
    EXPECT_NE(out.report.find("is 2 to 40, not the input value of          1"), std::string::npos);
}

}  // namespace
}  // namespace drovi
