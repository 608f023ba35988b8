// Numbers of the answer table and the page: digits fixed per column, no noise.
#include "cli/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drovi::host {
namespace {

TEST(NumberFormat, ColumnsKeepTheResolutionOfTheirLargestValue) {
    const struct {
        const char* what;
        std::vector<double> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"deflections", {0.190654, 1.0298, 0.169422, 0.5}, {"0.191", "1.030", "0.169", "0.500"}},
        {"a fixed head's rotation among others",
         {-0.00151902, -9.63735e-18, -0.000301984, -0.00746233},
         {"-0.001519", "0.000000", "-0.000302", "-0.007462"}},
        {"moments rounded to four digits", {671939.0, 2502384.0, -1630695.0}, {"672000", "2502000", "-1631000"}},
        {"rounding that gains a digit", {9.99996, 1.0}, {"10.00", "1.00"}},
        {"noise alone", {-9.6e-18, 1e-17}, {"0", "0"}},
        {"large values", {2.5e12, 1.0e9, 3.0}, {"2.500E+12", "1.000E+09", "0"}},
        {"small values", {2.5e-7, -1.0e-7}, {"2.500E-07", "-1.000E-07"}},
        {"not numbers", {NAN, INFINITY, 1.5}, {"NaN", "Infinity", "1.500"}},
        {"a negative zero", {-0.00001, 5.0}, {"0.000", "5.000"}},
        {"whole numbers", {20000.0, 17125.05, 0.0}, {"20000", "17130", "0"}},
    };
    // The 4 is the number of significant digits. In the moment case, 2502384 has seven integer
    // digits, so every entry rounds to thousands and 671939 becomes "672000".
    for (const auto& c : cases) EXPECT_EQ(FormatColumn(c.values, 4), c.expected) << c.what;
}

// 999999 rounds up to 1.000E+06 rather than "1000000". The values 0.5 and 48 stay fixed-point,
// padded to four significant digits.
TEST(NumberFormat, LoneValuesTurnScientificWhenLong) {
    EXPECT_EQ(FormatValue(3.2e7, 4), "3.200E+07");
    EXPECT_EQ(FormatValue(-2.5e-4, 4), "-2.500E-04");
    EXPECT_EQ(FormatValue(999999.0, 4), "1.000E+06");
    EXPECT_EQ(FormatValue(0.5, 4), "0.5000");
    EXPECT_EQ(FormatValue(48.0, 4), "48.00");
    EXPECT_EQ(FormatValue(0.0, 4), "0");
}

}  // namespace
}  // namespace drovi::host
