/*
 * Checks the exact fixed-width text of each plot record writer and the count of zero-deflection
 * points along a pile. Each writer call goes through a PlotWriter opened on a file in a temporary
 * directory, and the file is read back whole to compare.
 */
#include "report/plot_records.h"

#include <gtest/gtest.h>

#include "report/load_case_report.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

std::string written(void (*write)(PlotWriter&)) {
    testing::TempDir dir;
    {
        // The writer lives in this inner block so it is destroyed before the file is read back.
        PlotWriter plot;
        plot.open(dir.file("plot"));
        write(plot);
    }
    return dir.read("plot");
}

TEST(PlotRecords, ColumnsAndLabels) {
    // Field k of a record holds the value k, so a swapped column shows.
    auto E = [](int k) { return "  " + std::to_string(k) + ".0000000E+00"; };
    // Es(n) joins fields 1 to n, each 15 characters wide; for example, Es(2) is "  1.0000000E+00
    // 2.0000000E+00".
    auto Es = [&E](int n) {
        std::string s;
        for (int k = 1; k <= n; ++k) s += E(k);
        return s;
    };
    struct Case {
        void (*write)(PlotWriter&);
        std::string expected;
    };
    // Count-only records pad to 80 characters before their label, so the label starts at column
    // 81: "    0" plus 75 spaces, or "    3  101    1" plus 65 spaces.
    const Case cases[] = {
        {[](PlotWriter& p) { WritePlotLine9(p, 3, 101, 1); },
         "    3  101    1" + std::string(65, ' ') + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n"},
        {[](PlotWriter& p) { WritePlotLine10(p, 5, 1, 2, 3, 4, 5, 6); },
         Es(6) + " Line 10(  5): nodal depth, y, M, V, p, EI\n"},
        {[](PlotWriter& p) { WritePlotLine10(p, 501, 1, 2, 3, 4, 5, 6); },
         Es(6) + " Line 10(501): nodal depth, y, M, V, p, EI\n"},
        {[](PlotWriter& p) { WritePlotLine11NotRun(p, 2, false); },
         "    0" + std::string(75, ' ') + "Line 11: Num. points on Ytop vs. Length curve for load case 2\n"},
        {[](PlotWriter& p) { WritePlotLine11NotRun(p, 2, true); },
         "    0" + std::string(75, ' ') + "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2\n"},
        {[](PlotWriter& p) { WritePlotLine11(p, 1, 12); },
         "   12" + std::string(75, ' ') + "Line 11: Num. points on Ytop vs. pile length curve for load case 1\n"},
        {[](PlotWriter& p) { WritePlotLine12(p, 1, 2, 3, 4); },
         Es(4) + std::string(20, ' ') + "Line 12: pile length, Ytop, Mmax, Vmax\n"},
        {[](PlotWriter& p) { WritePlotLine13(p, true, 1, 2, 3, 4, 5); },
         Es(5) + "     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)\n"},
        {[](PlotWriter& p) { WritePlotLine13(p, false, 1, 2, 3, 4, 5); },
         Es(5) + "     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)\n"},
        {[](PlotWriter& p) {
             WritePlotLine14(p, {1, 2, 3, 4, 5, 6, 7, 8});
         },
         Es(8) + "  Line 14: V, M, K22, K23, K32, K33, ytop, theta\n"},
        {[](PlotWriter& p) { WritePlotLine6(p, 0); },
         "    0" + std::string(75, ' ') + "Line 6 : number of output p-y curves\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.write), c.expected);
}

TEST(ZeroDeflectionPoints, StrictSignChangesOnly) {
    PileNodes n;
    n.count = 6;
    // Signs run +, +, -, -, 0, +, +, so the only strict change is between nodes 2 and 3.
    const double y[] = {1.0, 0.5, -0.5, -1.0, 0.0, 1.0, 2.0};  // nodes 1..7 (7 = N + 1)
    for (int k = 1; k <= 7; ++k) n.y[k] = y[k - 1];
    EXPECT_EQ(CountZeroDeflectionPoints(n), 1);  // the zero at node 5 does not count
    // A negative node 7 adds a change after node 6, so the count reaches node count plus one.
    n.y[7] = -2.0;
    EXPECT_EQ(CountZeroDeflectionPoints(n), 2);
}

}  // namespace
}  // namespace drovi
