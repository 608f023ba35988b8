// Records of the input file as the readers see them.
//
// Text records (headings, keywords, titles, names) are the whole line, cut
// at 256 characters, compared without their trailing blanks.
// Value records are free-format: values separated by blanks or commas; a
// record with more values than asked has the rest ignored (stored files rely
// on it) with a warning that names the line, for a comma typed in a number
// ("2,000") reads as two values; one with fewer continues on the next line; "/" ends the list leaving the remaining
// items as they are; ",," is a null value (item unchanged); "r*v" repeats v r times.
//
// Every failure (a token that is not the number asked for, the end of the
// file before "END") ends the run with a numbered input error that names
// the line and what was expected there; the caller then returns.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace drovi {

struct Run;

// Input errors of the readers for faults the input format has no message of
// its own for.
inline constexpr int kErrorUnreadableValue = 32;
inline constexpr int kErrorEndOfFile = 33;
inline constexpr int kErrorCountOutOfRange = 34;
// A value record held more values than were read from it.
inline constexpr int kWarningExtraValues = -506;

// One item of a value record.
struct ValueItem {
    enum class Kind { Integer, Real, Text, Label };
    Kind kind;
    void* target;
    const char* what;           // for messages: "number of sections"
    std::size_t maxLength = 0;  // Text: tokens are cut to this length

    static ValueItem Int(int& v, const char* what) { return {Kind::Integer, &v, what}; }
    static ValueItem Real(double& v, const char* what) { return {Kind::Real, &v, what}; }
    static ValueItem Text(std::string& v, std::size_t maxLength, const char* what) {
        return {Kind::Text, &v, what, maxLength};
    }
    // A leading label or running number that is read and not used.
    static ValueItem Skip(const char* what = "a label") { return {Kind::Label, nullptr, what}; }
};

class RecordReader {
public:
    explicit RecordReader(Run& run) : run_(run) {}

    // The heading of the section being read, named in messages.
    void setSection(std::string_view heading) {
        place_ = heading.empty() ? std::string() : "section " + std::string(heading);
    }
    // The part of a file without headings being read, named in messages as
    // given ("the soil layers of the DROVIP5 format").
    void setPlace(std::string_view place) { place_ = place; }
    // A file without the END line: the message of an early end of the file
    // does not ask for one.
    void setNoEndLine() { endLine_ = false; }

    // A text record, cut at 256 characters. At the end of the file the run
    // ends with an input error and false is returned.
    bool text(std::string& line, const char* expecting);
    // A text record that may be missing: false at the end of the file, with
    // no error.
    bool textOrEnd(std::string& line);

    // The next `count` records that are not blank (fewer at the end of the
    // file), left unread: for a layout that must be recognised before it
    // is read.
    struct PeekedRecord {
        int line = 0;
        std::string text;
    };
    std::vector<PeekedRecord> peekRecords(int count);

    // One value record with the items in order.
    bool values(std::initializer_list<ValueItem> items) { return values(items.begin(), items.size()); }
    // One value record of a number of items known only while reading.
    bool values(const std::vector<ValueItem>& items) { return values(items.data(), items.size()); }

    // The line number of the last record read.
    int lineNumber() const;
    // The last record read, as read.
    const std::string& lastRecord() const { return record_; }

    // Ends the run: the last record should give `what` but holds `token`.
    void unreadableValue(const std::string& what, const std::string& token);
    // Ends the run: `count` of `what` lies outside lo..hi.
    void countOutOfRange(const char* what, long long count, int lo, int hi);

    Run& run() { return run_; }

private:
    struct Token {
        std::string text;
        bool null = false;
        bool quoted = false;
    };
    bool values(const ValueItem* items, std::size_t count);
    bool nextToken(Token& token, bool& endOfList, const ValueItem& item);
    void tokenize();
    void endOfFile(const char* expecting);
    void extraValues();

    Run& run_;
    std::string place_;
    bool endLine_ = true;
    std::string record_;
    std::vector<std::string> valueLines_;  // the lines of the value record being read
    int valueFirstLine_ = 0;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    bool slash_ = false;
};

// A text record without its trailing blanks.
std::string_view TrimRight(std::string_view s);

// Parses a number the way free-format input reads it; false when the text
// is not one (letters, a point in an integer, out of range, NaN, infinity).
bool ParseInteger(std::string_view text, int& value);
bool ParseReal(std::string_view text, double& value);

}  // namespace drovi
