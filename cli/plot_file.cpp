/*
 * Reads a plot file line by line into a PlotFile, finding each record by its "Line n" label (n
 * from 1 to 14) and checking that the records come in the order the format requires. Parser keeps
 * two layers of state. A phase moves forward only, from the head through sections, p-y curves,
 * load cases and summary to stiffness. A group holds records announced by a count (curve points,
 * the nodes of a load case, trial lengths) and rejects every other record until all of them are
 * read. Fields are fixed width, five characters for an integer and fifteen for a real, laid out
 * from column zero up to the label, and any breach throws PlotFileError.
 */
#include "cli/plot_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <string_view>

namespace drovi::host {
namespace {

// A record's integers and reals sit at multiples of these widths, counted from column zero or from
// a given start column.
constexpr int kIntWidth = 5;
constexpr int kRealWidth = 15;
constexpr int kStiffnessLevels = 10;

// Strips only blanks, which is what pads the fixed-width fields.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// An empty field is not all digits, so a bare sign or a blank field fails as an integer or
// exponent.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A real as the engine writes it: "-1.2345678E-01", the three-digit exponent
// form without the letter ("1.0000000+100"), "NaN" or "[-]Infinity".
bool parseReal(std::string_view text, double& value) {
    const std::string_view s = trim(text);
    if (s == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (s == "Infinity" || s == "+Infinity" || s == "-Infinity") {
        value = s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // Scans an optional sign, integer digits, an optional point and fraction digits, leaving i at
    // the first character of any exponent.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i < s.size() && s[i] == '.') ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    // Rejects a mantissa without a digit, such as "", "-", "." or "-.", while "5." and ".5" pass.
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return false;
    // Mantissa and exponent in a fixed buffer: a plot file holds thousands
    // of numbers, and the host's share of a run is kept small.
    char number[48];
    // Fields too long for the buffer are rejected rather than cut short.
    if (s.size() + 1 > sizeof number) return false;
    // Copies only the mantissa; the exponent is rebuilt below with its letter.
    std::size_t n = s.copy(number, i);
    if (i < s.size()) {
        std::string_view exponent = s.substr(i);
        // "1.2345678E-01" leaves the exponent "-01" once the letter is dropped; "1.0000000+100"
        // has no letter and passes only because "+100" is four characters long.
        if (exponent[0] == 'E' || exponent[0] == 'e') {
            exponent.remove_prefix(1);
        } else if (exponent.size() != 4) {
            return false;  // the form without the letter always has three digits
        }
        // Either form must carry a sign on its exponent, so "1.5E3" is rejected.
        if (exponent.empty() || (exponent[0] != '+' && exponent[0] != '-')) return false;
        if (!allDigits(exponent.substr(1))) return false;
        // Inserting the letter makes "1.0000000+100" read as "1.0000000E+100", so from_chars and
        // strtod handle both forms alike.
        number[n++] = 'E';
        n += exponent.copy(number + n, exponent.size());
    }
    // from_chars rounds as strtod does, without the locale; it takes no
    // leading '+' and leaves values out of range to strtod.
    const char* first = number[0] == '+' ? number + 1 : number;
    // The number is accepted only if the whole buffer is consumed, so trailing text in the field
    // fails.
    const auto [end, error] = std::from_chars(first, number + n, value);
    if (error == std::errc{}) return end == number + n;
    // On an error, such as a value out of range, strtod parses the same text again and needs it
    // NUL-terminated; acceptance again requires the whole text to be consumed.
    number[n] = '\0';
    char* stop = nullptr;
    value = std::strtod(number, &stop);
    return stop == number + n;
}

bool parseInt(std::string_view text, int& value) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // At most nine digits keep atoi within int range, since 999999999 is below 2147483647; a
    // leading '+' is accepted.
    if (!allDigits(s) || s.size() > 9) return false;
    value = std::atoi(std::string(s).c_str());
    if (negative) value = -value;
    return true;
}

// Names the position of a real field in error messages, index 0 being "1st"; an index past the
// eighth reads "next".
const char* ordinal(int i) {
    static const char* const names[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    return i >= 0 && i < 8 ? names[i] : "next";
}

class Parser {
public:
    // Strips a trailing carriage return so CRLF files read like LF ones, and leaves the
    // end-of-file checks to finish.
    PlotFile run(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            ++lineNo_;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            line_ = text;
            record();
        }
        finish();
        return std::move(file_);
    }

private:
    // Phases follow the order of the file's parts, and each record handler checks the phase before
    // it changes it.
    enum class Phase { Start, Head, Sections, PyCurves, LoadCases, Summary, Stiffness };
    // Records announced by a count and not yet read.
    enum class Group { None, SectionPoints, PyPoints, Nodes, AwaitLine11, LengthTrials };

    // The message gives both the physical line number and the record number of the failing line.
    [[noreturn]] void fail(const std::string& what) const {
        throw PlotFileError(lineNo_,
                            "line " + std::to_string(lineNo_) + " (Line " + std::to_string(number_) + "): " + what);
    }

    // Finds the label "Line n" and checks that the numeric columns before it
    // hold `width` characters and nothing else but blanks after them.
    void label(int width) {
        if (labelAt_ < static_cast<std::size_t>(width)) fail("the record is too short for its numbers");
        if (trim(std::string_view(line_).substr(width, labelAt_ - width)).size() != 0)
            fail("unexpected text between the numbers and the label");
    }

    double real(int index, int start = 0) {
        double v = 0.0;
        const auto at = static_cast<std::size_t>(start + index * kRealWidth);
        const std::string_view field = std::string_view(line_).substr(at, kRealWidth);
        if (!parseReal(field, v))
            fail(std::string("the ") + ordinal(index) + " number \"" + std::string(trim(field)) + "\" is not a number");
        return v;
    }

    int integer(int start, const char* what) {
        int v = 0;
        const std::string_view field = std::string_view(line_).substr(start, kIntWidth);
        if (!parseInt(field, v))
            fail(std::string("the ") + what + " \"" + std::string(trim(field)) + "\" is not an integer");
        return v;
    }

    // A count of zero is allowed and opens no group.
    int count(int start, const char* what) {
        const int n = integer(start, what);
        if (n < 0) fail(std::string("the ") + what + " " + std::to_string(n) + " is negative");
        return n;
    }

    // The integer that follows `key` in the label, e.g. "Sect#=".
    int labelNumber(std::string_view key, std::string_view stop) {
        // The number runs from just after the key to the first `stop` or to the end of the line,
        // so "Sect#=3," with key "Sect#=" and stop "," gives "3"; parseInt trims the blanks.
        const std::string_view lab = std::string_view(line_).substr(labelAt_);
        const auto at = lab.find(key);
        if (at == std::string_view::npos) fail("the label lacks \"" + std::string(key) + "\"");
        std::string_view rest = lab.substr(at + key.size());
        rest = rest.substr(0, rest.find(stop));
        int v = 0;
        if (!parseInt(rest, v)) fail("the label's number after \"" + std::string(key) + "\" is not an integer");
        return v;
    }

    void expectGroup(Group g, const char* where) {
        if (group_ != g) fail(std::string("record out of place: ") + where);
    }

    void requirePhase(bool ok, const char* where) {
        if (!ok) fail(std::string("record out of place: ") + where);
    }

    void record() {
        labelAt_ = std::string::npos;
        // The label is the first "Line " followed by a digit; any "Line " without a digit after it
        // is skipped.
        for (std::size_t at = line_.find("Line "); at != std::string::npos; at = line_.find("Line ", at + 1)) {
            if (at + 5 < line_.size() && line_[at + 5] >= '0' && line_[at + 5] <= '9') {
                labelAt_ = at;
                break;
            }
        }
        if (labelAt_ == std::string::npos)
            throw PlotFileError(lineNo_, "line " + std::to_string(lineNo_) + ": no record label (\"Line n\")");
        number_ = std::atoi(line_.c_str() + labelAt_ + 5);
        if (number_ < 1 || number_ > 14) fail("no such record in a plot file");
        if (phase_ == Phase::Start && number_ != 1) fail("the file must begin with Line 1");
        // While a group is open only its own record may come, so a count that is too large or too
        // small shows up here or in finish.
        if (group_ == Group::SectionPoints && number_ != 5) fail(pending("Line 5"));
        if (group_ == Group::PyPoints && number_ != 8) fail(pending("Line 8"));
        if (group_ == Group::Nodes && number_ != 10) fail(pending("Line 10"));
        if (group_ == Group::AwaitLine11 && number_ != 11) fail("Line 11 must follow the last node of a load case");
        if (group_ == Group::LengthTrials && number_ != 12) fail(pending("Line 12"));
        switch (number_) {
            case 1:
                return line1();
            case 2:
                return line2();
            case 3:
                return line3();
            case 4:
                return line4();
            case 5:
                return line5();
            case 6:
                return line6();
            case 7:
                return line7();
            case 8:
                return line8();
            case 9:
                return line9();
            case 10:
                return line10();
            case 11:
                return line11();
            case 12:
                return line12();
            case 13:
                return line13();
            // Records above 14 are refused above, so only 14 reaches the default.
            default:
                return line14();
        }
    }

    std::string pending(const char* what) const {
        return std::to_string(remaining_) + " more " + what + " records were announced";
    }

    // A count of zero leaves no group open, so the next record may be any that the phase allows.
    void open(Group g, int n) {
        group_ = n > 0 ? g : Group::None;
        remaining_ = n;
    }

    // Only reached with a group open, so remaining_ is positive here; the last announced record
    // closes the group.
    void consume() {
        if (--remaining_ == 0) group_ = Group::None;
    }

    void line1() {
        requirePhase(phase_ == Phase::Start, "Line 1 appears twice");
        label(4 * kIntWidth);
        file_.analysisType = integer(0, "analysis type");
        const int units = integer(kIntWidth, "unit system");
        if (units < 1 || units > 3) fail("unit system " + std::to_string(units) + " is not 1, 2 or 3");
        file_.units = static_cast<Units>(units);
        // Both options are read only to check that they are integers; their values are not kept.
        integer(2 * kIntWidth, "pile-length option");
        integer(3 * kIntWidth, "stiffness-matrix option");
        phase_ = Phase::Head;
    }

    void line2() {
        requirePhase(phase_ == Phase::Head, "Line 2 must follow Line 1");
        label(kIntWidth);
        file_.sectionCount = count(0, "number of sections");
        phase_ = Phase::Sections;
    }

    void line3() {
        requirePhase(phase_ == Phase::Sections, "section records belong after Line 2");
        label(kIntWidth);
        count(0, "number of axial thrusts");
    }

    void line4() {
        requirePhase(phase_ == Phase::Sections, "section records belong after Line 2");
        // Layout: the point count in columns 0 to 4, blanks up to column 14, the thrust at 15, the
        // capacity at 30 and the label at 45 or later.
        const int start = 3 * kIntWidth;
        label(start + 2 * kRealWidth);
        if (trim(std::string_view(line_).substr(kIntWidth, start - kIntWidth)).size() != 0)
            fail("unexpected text between the point count and the thrust");
        SectionCurve c;
        const int points = count(0, "number of points");
        c.thrust = real(0, start);
        c.capacity = real(1, start);
        file_.sectionCurves.push_back(c);
        open(Group::SectionPoints, points);
    }

    void line5() {
        expectGroup(Group::SectionPoints, "Line 5 without its Line 4");
        label(3 * kRealWidth);
        auto& c = file_.sectionCurves.back();
        const std::string_view lab = std::string_view(line_).substr(labelAt_);
        const auto colon = lab.find(':');
        const auto comma = lab.find(", EI, Curvature");
        if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon)
            fail("the label does not read \"Line 5 : <moment>, EI, Curvature ...\"");
        // The moment kind is the label text between the colon and ", EI, Curvature".
        const std::string kind(trim(lab.substr(colon + 1, comma - colon - 1)));
        const int s = labelNumber("Sect#=", ",");
        const int t = labelNumber("AxLd#=", ",");
        const int k = labelNumber("CurvPnt#=", " ");
        // Points must be numbered 1, 2, 3 and so on, in step with the table's length.
        const int expected = static_cast<int>(c.moment.size()) + 1;
        if (k != expected) fail("point " + std::to_string(k) + " where point " + std::to_string(expected) + " belongs");
        // The first point sets the section, thrust index and kind for the whole table, and later
        // points must repeat them.
        if (k == 1) {
            c.section = s;
            c.thrustIndex = t;
            c.kind = kind;
        } else if (s != c.section || t != c.thrustIndex || kind != c.kind) {
            fail("the label changes section or thrust within one table");
        }
        c.moment.push_back(real(0));
        c.stiffness.push_back(real(1));
        c.curvature.push_back(real(2));
        consume();
    }

    void line6() {
        requirePhase(phase_ == Phase::Sections, "Line 6 belongs after the section records, once");
        label(kIntWidth);
        count(0, "number of p-y curves");
        phase_ = Phase::PyCurves;
    }

    void line7() {
        requirePhase(phase_ == Phase::PyCurves, "p-y curve records belong after Line 6");
        // The depth is at column 0, the point count at 15 and the label at 20 or later.
        label(kRealWidth + kIntWidth);
        PyCurve c;
        c.depth = real(0);
        const int points = count(kRealWidth, "number of points");
        const std::string_view lab = std::string_view(line_).substr(labelAt_);
        const auto in = lab.find("depth in ");
        const auto end = lab.find(", no. p-y points");
        // The soil text is optional; 9 is the length of "depth in ", and without both markers the
        // soil keeps its default.
        if (in != std::string_view::npos && end != std::string_view::npos && end > in)
            c.soil = std::string(lab.substr(in + 9, end - in - 9));
        file_.pyCurves.push_back(c);
        open(Group::PyPoints, points);
    }

    void line8() {
        expectGroup(Group::PyPoints, "Line 8 without its Line 7");
        label(2 * kRealWidth);
        auto& c = file_.pyCurves.back();
        const int i = labelNumber("Line 8(", ")");
        const int expected = static_cast<int>(c.y.size()) + 1;
        if (i != expected) fail("point " + std::to_string(i) + " where point " + std::to_string(expected) + " belongs");
        c.y.push_back(real(0));
        c.p.push_back(real(1));
        consume();
    }

    void line9() {
        requirePhase(phase_ == Phase::Sections || phase_ == Phase::PyCurves, "Line 9 appears once, before the nodes");
        label(3 * kIntWidth);
        file_.loadCaseCount = count(0, "number of load cases");
        file_.nodeCount = count(kIntWidth, "number of nodes");
        if (file_.nodeCount < 2) fail("a pile has at least two nodes");
        const int units = integer(2 * kIntWidth, "unit system");
        if (units != static_cast<int>(file_.units))
            fail("unit system " + std::to_string(units) + " differs from the " +
                 std::to_string(static_cast<int>(file_.units)) + " of Line 1");
        phase_ = Phase::LoadCases;
    }

    void line10() {
        requirePhase(phase_ == Phase::LoadCases, "nodal records belong after Line 9");
        label(6 * kRealWidth);
        if (group_ == Group::None) {
            if (static_cast<int>(file_.loadCases.size()) == file_.loadCaseCount)
                fail("more load cases than the " + std::to_string(file_.loadCaseCount) + " of Line 9");
            file_.loadCases.emplace_back();
            open(Group::Nodes, file_.nodeCount);
        }
        auto& nodes = file_.loadCases.back().nodes;
        const int k = labelNumber("Line 10(", ")");
        const int expected = static_cast<int>(nodes.size()) + 1;
        if (k != expected) fail("node " + std::to_string(k) + " where node " + std::to_string(expected) + " belongs");
        nodes.push_back({real(0), real(1), real(2), real(3), real(4), real(5)});
        consume();
        if (group_ == Group::None) group_ = Group::AwaitLine11;
    }

    void line11() {
        expectGroup(Group::AwaitLine11, "Line 11 must follow the last node of a load case");
        label(kIntWidth);
        const int points = count(0, "number of trial lengths");
        file_.loadCases.back().lengthStudyRun = points > 0;
        group_ = Group::None;
        open(Group::LengthTrials, points);
    }

    void line12() {
        expectGroup(Group::LengthTrials, "Line 12 without its Line 11");
        label(4 * kRealWidth);
        file_.loadCases.back().lengthStudy.push_back({real(0), real(1), real(2), real(3)});
        consume();
    }

    void line13() {
        if (phase_ != Phase::Summary) {
            requirePhase(phase_ == Phase::LoadCases, "the summary belongs after the load cases");
            const int written = static_cast<int>(file_.loadCases.size());
            if (written != file_.loadCaseCount)
                fail("the summary begins after " + std::to_string(written) + " of the " +
                     std::to_string(file_.loadCaseCount) + " load cases of Line 9");
            phase_ = Phase::Summary;
        }
        label(5 * kRealWidth);
        if (static_cast<int>(file_.summary.size()) == file_.loadCaseCount)
            fail("more summary records than the " + std::to_string(file_.loadCaseCount) + " load cases");
        file_.summary.push_back({real(0), real(1), real(2), real(3), real(4)});
    }

    void line14() {
        // Stiffness records need the whole summary first; after the first one the phase stays
        // Stiffness.
        requirePhase(phase_ == Phase::Stiffness || (phase_ == Phase::Summary && summaryComplete()),
                     "the stiffness records belong after the whole summary");
        phase_ = Phase::Stiffness;
        label(8 * kRealWidth);
        if (static_cast<int>(file_.stiffness.size()) == kStiffnessLevels) fail("more than ten stiffness records");
        file_.stiffness.push_back({real(0), real(1), real(2), real(3), real(4), real(5), real(6), real(7)});
    }

    bool summaryComplete() const { return static_cast<int>(file_.summary.size()) == file_.loadCaseCount; }

    void finish() {
        // An empty file is an error with line number 0.
        if (lineNo_ == 0) throw PlotFileError(0, "the file is empty");
        const std::string after = "the file ends after line " + std::to_string(lineNo_) + ": ";
        switch (group_) {
            case Group::SectionPoints:
                throw PlotFileError(lineNo_, after + pending("Line 5"));
            case Group::PyPoints:
                throw PlotFileError(lineNo_, after + pending("Line 8"));
            case Group::Nodes:
                throw PlotFileError(lineNo_, after + pending("Line 10"));
            case Group::AwaitLine11:
                throw PlotFileError(lineNo_, after + "Line 11 of the last load case is missing");
            case Group::LengthTrials:
                throw PlotFileError(lineNo_, after + pending("Line 12"));
            case Group::None:
                break;
        }
        // A file may end partway through the load cases without an error; only a summary or
        // stiffness part that has begun must be whole.
        if (phase_ == Phase::Summary && !summaryComplete())
            throw PlotFileError(lineNo_, after + "the summary holds " + std::to_string(file_.summary.size()) + " of " +
                                             std::to_string(file_.loadCaseCount) + " load cases");
        if (phase_ == Phase::Stiffness && file_.stiffness.size() != kStiffnessLevels)
            throw PlotFileError(
                lineNo_, after + "only " + std::to_string(file_.stiffness.size()) + " of the ten stiffness records");
        // complete is true only when the summary or stiffness part was reached, or for analysis
        // type 2 ending in the section phase.
        const bool sectionsOnly = file_.analysisType == 2 && phase_ == Phase::Sections;
        file_.complete = sectionsOnly || phase_ == Phase::Summary || phase_ == Phase::Stiffness;
    }

    PlotFile file_;
    std::string line_;
    // Counts physical lines from one, for error messages.
    int lineNo_ = 0;
    // The record number n of the current line, for error messages.
    int number_ = 0;
    std::size_t labelAt_ = 0;
    Phase phase_ = Phase::Start;
    Group group_ = Group::None;
    // Records still owed to the open group.
    int remaining_ = 0;
};

}  // namespace

// Each call uses a fresh Parser, so no state carries over between files.
PlotFile ParsePlotFile(std::istream& in) { return Parser().run(in); }

PlotFile ReadPlotFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing path or a directory through the return value
    // instead of throwing a filesystem error.
    if (!std::filesystem::is_regular_file(path, ec)) throw PlotFileError(0, "is not a readable file");
    // Binary mode keeps carriage returns, which run then strips from each line.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlotFileError(0, "cannot be opened");
    PlotFile plot = ParsePlotFile(in);
    plot.report = ReadReportFactsBeside(path);
    return plot;
}

// at() throws std::out_of_range for a load case index that does not exist.
std::vector<double> NodalSlopes(const PlotFile& plot, std::size_t loadCase) {
    const auto& n = plot.loadCases.at(loadCase).nodes;
    const std::size_t N = n.size();
    std::vector<double> S(N, 0.0);
    // With fewer than two nodes the slopes stay zero, and with no nodes the result is empty.
    if (N < 2) return S;
    // Interior nodes take central differences: depths 0, 1, 2 with deflections 0.3, 0.2, 0.12 give
    // S[1] = (0.12 - 0.3) / 2 = -0.09.
    for (std::size_t k = 1; k + 1 < N; ++k)
        S[k] = (n[k + 1].deflection - n[k - 1].deflection) / (n[k + 1].depth - n[k - 1].depth);
    // The last node takes a backward difference; in the same example (0.12 - 0.2) / 1 = -0.08.
    S[N - 1] = (n[N - 1].deflection - n[N - 2].deflection) / (n[N - 1].depth - n[N - 2].depth);
    // The head takes that load case's rotation from the summary when there is a row for it, and
    // otherwise a forward difference, -0.1 in the same example.
    S[0] = loadCase < plot.summary.size() ? plot.summary[loadCase].rotation
                                          : (n[1].deflection - n[0].deflection) / (n[1].depth - n[0].depth);
    return S;
}

}  // namespace drovi::host
