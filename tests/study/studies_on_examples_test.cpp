// The bundled examples with both studies switched on (the stiffness matrix,
// and the embedment length of every load case) end normally with the new
// blocks and records, judged as every whole run is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_judge.h"
#include "support/temp_dir.h"
#include "support/whole_run.h"

namespace drovi {
namespace {

using testing::Lines;

// ComputeKmatrix YES and the last field of every load case 0.
std::string withStudies(std::string input) {
    input.replace(input.find("ComputeKmatrix NO"), 17, "ComputeKmatrix YES");
    auto lines = Lines(input);
    std::size_t i = 0;
    while (lines[i] != "LOADING") ++i;
    const int count = std::stoi(lines[i + 1]);
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string line = lines[k];
        if (k >= i + 2 && k < i + 2 + static_cast<std::size_t>(count)) line.back() = '0';
        out += line + "\n";
    }
    return out;
}

TEST(StudiesOnExamples, EndNormallyWithTheirBlocksAndRecords) {
    for (const char* name : {"elastic_pile_in_soft_clay", "steel_pipe_pile_si", "drilled_shaft_layered_soil"}) {
        SCOPED_TRACE(name);
        const std::string input = withStudies(testing::ReadFile(std::string(DROVI_EXAMPLES_DIR) + "/" + name + ".inp"));
        const auto out = testing::RunDeck(input);
        EXPECT_LE(out.status, 0) << out.report;
        EXPECT_EQ(testing::JudgeRun(out.status, out.report, out.plot, out.log), "");
        const int cases = testing::Occurrences(out.report, "Output Summary for Load Case No. ");
        ASSERT_GE(cases, 1);
        EXPECT_EQ(testing::Occurrences(out.report, "Pile-head Deflection vs. Pile Length for Load Case "), cases);
        EXPECT_EQ(testing::Occurrences(out.report, "Computed Pile-head Stiffness Matrix Values"), 1);
        // Each Line 11 announces the Line 12 records that follow it; the ten
        // Line 14 records come last.
        int announced = 0, line11 = 0, line14 = 0;
        for (const auto& line : Lines(out.plot)) {
            if (line.find("Line 11: Num. points on Ytop vs. pile length curve for load case ") != std::string::npos) {
                EXPECT_EQ(announced, 0);
                announced = std::stoi(line.substr(0, 5));
                EXPECT_GE(announced, 1);
                ++line11;
            } else if (line.find("Line 12: pile length, Ytop, Mmax, Vmax") != std::string::npos) {
                --announced;
            } else if (line.find("Line 14: V, M, K22, K23, K32, K33, ytop, theta") != std::string::npos) {
                ++line14;
            } else {
                EXPECT_EQ(announced, 0) << line;
                EXPECT_EQ(line14, 0) << line;
            }
        }
        EXPECT_EQ(line11, cases);
        EXPECT_EQ(line14, 10);
    }
}

}  // namespace
}  // namespace drovi
