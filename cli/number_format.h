// Numbers as an engineer writes them in a table: a fixed number of
// significant digits for the largest value of a column, the same decimals for
// the rest of it, and values below that resolution written as zero.
#pragma once

#include <string>
#include <vector>

namespace drovi::host {

// Formats a column of values. The largest magnitude gets `digits`
// significant digits; the others share its resolution. Magnitudes of 1e9 and
// more, or below 1e-5, are written in scientific notation.
std::vector<std::string> FormatColumn(const std::vector<double>& values, int digits);

// One value with `digits` significant digits, in scientific notation from
// 1e6 up and below 1e-3, where a lone number is hard to read otherwise.
std::string FormatValue(double value, int digits);

}  // namespace drovi::host
