#include "cli/report_facts.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <sstream>

namespace drovi::host {
namespace {

constexpr int kTableLookAhead = 8;  // lines from "Axial Thrust Force =" to the table's rule

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// A number as the report prints it; a field of asterisks is not one.
double number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' ? v : std::numeric_limits<double>::quiet_NaN();
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The number after "= " of a property line (the echo's moments are in the
// plot file's unit: in-lbs or kN-m).
double valueAfterEquals(const std::string& line) {
    const auto eq = line.find('=');
    const auto t = eq == std::string::npos ? std::vector<std::string>{} : tokens(line.substr(eq + 1));
    return t.empty() ? std::numeric_limits<double>::quiet_NaN() : number(t[0]);
}

// The value and unit after "= " of a property line, the length converted to
// the plot file's unit (inches in US customary units, metres in SI).
double lengthAfterEquals(const std::string& line) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    const auto t = tokens(line.substr(eq + 1));
    if (t.empty()) return std::numeric_limits<double>::quiet_NaN();
    const double v = number(t[0]);
    const std::string unit = t.size() > 1 ? t[1] : "";
    if (unit == "ft") return 12.0 * v;
    if (unit == "mm") return 0.001 * v;
    if (unit == "cm") return 0.01 * v;
    return v;  // in, m, or the general units' own
}

// A row of the summary of the load cases: "  1     1   V =  60000.  M =  1200000.  400000. ...".
bool loadRow(const std::string& line, LoadCaseLoads& row) {
    const auto t = tokens(line);
    if (t.size() < 9 || t[3] != "=" || t[6] != "=") return false;
    row.type = std::atoi(t[1].c_str());
    row.condition1 = number(t[4]);
    row.condition2 = number(t[7]);
    row.axial = number(t[8]);
    return row.type >= 1 && row.type <= 5;
}

class Reader {
public:
    explicit Reader(std::istream& in) {
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(std::move(line));
        }
    }

    ReportFacts run() {
        ReportFacts f;
        f.read = true;
        int section = 0;
        int tableOfSection = 0;
        bool sectionsEchoed = false;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& line = lines_[i];
            if (startsWith(line, "Pile Section No. ")) {
                section = std::atoi(line.c_str() + 17);
                tableOfSection = 0;
            } else if (startsWith(line, "   Section Type") && !sectionsEchoed) {
                const auto eq = line.find('=');
                std::string type = eq == std::string::npos ? "" : line.substr(eq + 1);
                while (!type.empty() && type.front() == ' ') type.erase(0, 1);
                while (!type.empty() && type.back() == ' ') type.pop_back();
                f.sectionTypes.push_back(type);
            } else if (startsWith(line, "   Top Plastic Moment Capacity") && !sectionsEchoed) {
                f.plasticMoments.push_back({section, valueAfterEquals(line), valueAfterEquals(line)});
            } else if (startsWith(line, "   Bot Plastic Moment Capacity") && !sectionsEchoed &&
                       !f.plasticMoments.empty() && f.plasticMoments.back().section == section) {
                f.plasticMoments.back().bottom = valueAfterEquals(line);
            } else if (startsWith(line, "   Section Length") && !sectionsEchoed) {
                f.sectionLengths.push_back(lengthAfterEquals(line));
            } else if (startsWith(line, "Axial Thrust Force =")) {
                sectionsEchoed = true;
                SectionFlags table{section, ++tableOfSection, {}};
                if (flagsOfTable(i + 1, table.rows)) f.flags.push_back(std::move(table));
            } else if (startsWith(line, "----  ----  --------------")) {
                f.loads.clear();
                LoadCaseLoads row;
                for (std::size_t k = i + 1; k < lines_.size() && loadRow(lines_[k], row); ++k) f.loads.push_back(row);
            }
        }
        return f;
    }

private:
    // The rule of the table holds one run of dashes per numeric column; what
    // follows those columns on a row is its run message.
    bool flagsOfTable(std::size_t from, std::vector<std::string>& rows) const {
        for (std::size_t i = from; i < lines_.size() && i < from + kTableLookAhead; ++i) {
            const auto rule = tokens(lines_[i]);
            if (rule.empty() || rule[0] != "-------------") continue;
            std::size_t columns = 0;
            while (columns < rule.size() && rule[columns] == "-------------") ++columns;
            for (std::size_t k = i + 1; k < lines_.size(); ++k) {
                const auto t = tokens(lines_[k]);
                if (t.size() < columns || std::isnan(number(t[0]))) break;
                std::string flag;
                for (std::size_t j = columns; j < t.size(); ++j) flag += t[j];
                rows.push_back(flag);
            }
            return !rows.empty();
        }
        return false;
    }

    std::vector<std::string> lines_;
};

}  // namespace

ReportFacts ParseReportFacts(std::istream& in) { return Reader(in).run(); }

ReportFacts ReadReportFactsBeside(const std::string& plotPath) {
    const std::string report = std::filesystem::path(plotPath).replace_extension(".out").string();
    std::error_code ec;
    if (report == plotPath || !std::filesystem::is_regular_file(report, ec)) return {};
    std::ifstream in(report, std::ios::binary);
    if (!in) return {};
    return ParseReportFacts(in);
}

}  // namespace drovi::host
