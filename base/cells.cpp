#include "base/cells.h"

#include <array>
#include <cmath>
#include <string>

#include "base/channel.h"
#include "base/edit_format.h"

namespace drovi {
namespace {

constexpr double kZeroCell = 1E-12;  // smaller magnitudes print as 0
constexpr double kTinyFixed = 1E-25;
constexpr double kLargestPlainFixed = 10000.0;

std::string fixedWidth(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

float singlePowerOfTen(int n) { return static_cast<float>(std::pow(10.0, n)); }

// The three thresholds of a cell of width W: powers of ten formed in single
// precision.
struct Thresholds {
    double t1 = 0.0;  // above: scientific
    double t2 = 0.0;  // above: W - 7 decimals
    double t3 = 0.0;  // from here: W - 5 decimals; below: scientific
};

Thresholds thresholdsOf(int W) {
    return {static_cast<double>(singlePowerOfTen(W - 3) - 1.0f), static_cast<double>(singlePowerOfTen(9 - W)),
            static_cast<double>(singlePowerOfTen(7 - W))};
}

// Formed once for the widths the reports use.
constexpr int kCommonWidths = 41;
const Thresholds* commonThresholds() {
    static const auto kTable = [] {
        std::array<Thresholds, kCommonWidths> t{};
        for (int w = 0; w < kCommonWidths; ++w) t[static_cast<std::size_t>(w)] = thresholdsOf(w);
        return t;
    }();
    return kTable.data();
}

constexpr std::string_view kNotANumber = "  Not-a-Number";

// Cells of width 2 .. kCellRoom - 1 are written into a buffer.
constexpr int kCellRoom = 64;

// The notation a cell of width W gives x: F with `decimals`, or ES with
// `decimals` when `scientific`.
struct Notation {
    bool scientific = false;
    int decimals = 0;
};

Notation notationOf(double x, int W) {
    const double ax = std::fabs(x);
    const int d8 = W > 8 ? W - 8 : 0;
    if (x == 0.0 || ax < kTinyFixed) return {false, d8};
    const Thresholds t = W >= 0 && W < kCommonWidths ? commonThresholds()[W] : thresholdsOf(W);
    if (ax > t.t1) return {true, d8};
    if (ax > kLargestPlainFixed) return {false, 0};
    if (ax > t.t2) return {false, W - 7};
    if (ax >= t.t3) return {false, W - 5};
    return {true, d8};
}

double cellValue(double x) { return std::fabs(x) < kZeroCell ? 0.0 : x; }

// One blank and the field, into `out` (kCellRoom characters) for W in
// 2 .. kCellRoom - 1; returns the length.
std::size_t putRealCell(char* out, double x, int W) {
    if (std::isnan(x)) return kNotANumber.copy(out, kNotANumber.size());
    x = cellValue(x);
    const Notation n = notationOf(x, W);
    out[0] = ' ';
    return 1 + (n.scientific ? edit::PutES(out + 1, x, W - 1, n.decimals) : edit::PutF(out + 1, x, W - 1, n.decimals));
}

}  // namespace

std::string RealCell(double x, int W) {
    if (W >= 2 && W < kCellRoom) {
        char cell[kCellRoom];
        return std::string(cell, putRealCell(cell, x, W));
    }
    if (std::isnan(x)) return std::string(kNotANumber);
    x = cellValue(x);
    const Notation n = notationOf(x, W);
    std::string cell(1, ' ');
    cell += n.scientific ? edit::ES(x, W - 1, n.decimals) : edit::F(x, W - 1, n.decimals);
    return cell;
}

void WriteRealCell(OutputChannel& report, double x, int W) {
    if (W < 2 || W >= kCellRoom) return report.write(RealCell(x, W));
    // Formed in the channel's own buffer where it can.
    if (char* at = report.reserve(kCellRoom)) return report.commit(putRealCell(at, x, W));
    char cell[kCellRoom];
    report.write(std::string_view(cell, putRealCell(cell, x, W)));
}

void WriteIntCell(OutputChannel& report, long long i, int w) {
    if (w < 1 || w > 16) w = 10;
    report.write(edit::I(i, w));
}

void WriteBlanks(OutputChannel& report, int n) {
    if (n > 0) report.write(std::string(static_cast<std::size_t>(n), ' '));
}

void WriteText8(OutputChannel& report, std::string_view s) {
    report.write(fixedWidth(s, 8));
    report.endLine();
}

void WriteText10(OutputChannel& report, std::string_view s) { report.write(fixedWidth(s, 10)); }

void EndLine(OutputChannel& report) { report.endLine(); }

std::string LabelAt56(std::string label) {
    label.resize(55, ' ');
    return label + "= ";
}

}  // namespace drovi
