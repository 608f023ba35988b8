// A micropile's records after its length, recognised before they are read.
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "model/run.h"

namespace drovi {
namespace {

constexpr int kErrorMicropile = 36;

// What each record after a micropile's length holds, for the message of a
// file that does not give them.
constexpr const char* kMicropileRecords[] = {"its outside diameter",
                                             "the casing wall thickness",
                                             "the casing yield stress",
                                             "the casing elastic modulus",
                                             "the outside diameter of the bar",
                                             "the wall thickness of the bar",
                                             "the bar yield stress",
                                             "the bar elastic modulus",
                                             "the grout's compressive strength",
                                             "the grout's aggregate size",
                                             "the grout's tensile strength option"};
constexpr int kMicropileRecordCount = 11;

// A value record's first item: a number, a repeat "r*v" or a null value.
bool holdsValue(std::string_view record) {
    const auto start = record.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    if (record[start] == ',' || record[start] == '/') return true;
    std::string_view token = record.substr(start);
    token = token.substr(0, token.find_first_of(" \t,/"));
    if (const auto star = token.find('*'); star != std::string_view::npos) token = token.substr(star + 1);
    double v = 0.0;
    return token.empty() || ParseReal(token, v);
}

bool isTensileOption(std::string_view record) {
    const std::string_view r = TrimRight(record);
    return r == "Use default concrete tensile strength" || r == "Override concrete tensile strength";
}

}  // namespace

// Files of the earlier layout gave a micropile its length alone, and the
// next section or heading follows it. Read ahead before reading on: the
// eight values and the grout's two must be followed by its tensile strength
// option, which no other layout puts there.
bool MicropileRecordsFollow(RecordReader& in, int section) {
    const int lengthLine = in.lineNumber();
    const auto ahead = in.peekRecords(kMicropileRecordCount);
    int k = 0;
    while (k < static_cast<int>(ahead.size()) &&
           (k + 1 < kMicropileRecordCount ? holdsValue(ahead[k].text) : isTensileOption(ahead[k].text)))
        ++k;
    if (k == kMicropileRecordCount) return true;
    const std::string found = k < static_cast<int>(ahead.size()) ? "line " + edit::I0(ahead[k].line) + " holds \"" +
                                                                       std::string(TrimRight(ahead[k].text)) + "\""
                                                                 : "the input ends";
    WriteMessage(in.run(), MessageTo::LogThenReport,
                 {"", "**** Input Data Error No. 36 ****", "",
                  "Problem:  Section " + edit::I0(section) +
                      " is a micropile (section type 14) whose cross section does not follow its",
                  "          length (line " + edit::I0(lengthLine) + "): " + found + " where " + kMicropileRecords[k] +
                      " belongs.",
                  "          (Files of the earlier layout gave a micropile its length alone.)",
                  "Solution: After the length of a micropile give, one per line: its outside diameter, the casing",
                  "          wall thickness (0 where uncased), the casing yield stress and elastic modulus, the",
                  "          outside diameter of the central bar (0 for none), its wall thickness (0 for a solid",
                  "          bar), its yield stress and elastic modulus; then the grout's records as the concrete",
                  "          of a drilled shaft: compressive strength, aggregate size, tensile strength option and",
                  "          stress-strain option.", ""});
    in.run().terminate(ErrorCode::Input(kErrorMicropile));
    return false;
}

}  // namespace drovi
