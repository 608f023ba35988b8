/*
 * RecordReader reads value records from the run's input file: values fills its items in order,
 * taking tokens from as many lines as it needs, and tokenize splits each line on blanks and
 * commas, handling quotes, repeat counts and a slash that closes the record. Values left on the
 * record's last line cause a warning, while errors 32, 33 and 34 are written and terminate the
 * run, after which each read returns false. record_ keeps the last line read so that messages can
 * echo it. ParseInteger and ParseReal accept only a whole token.
 */
#include "input/record_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"

namespace drovi {

// The number of the record last read, so messages name the line just taken.
int RecordReader::lineNumber() const { return run_.input.recordNumber(); }

// Only spaces are trimmed, not tabs; a text of blanks gives an empty view.
std::string_view TrimRight(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

// An optional "+" is skipped; from_chars accepts a leading "-" itself, so "-12" reads while "+-12"
// is rejected. Trailing characters ("12a") or values outside the int range fail.
bool ParseInteger(std::string_view text, int& value) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '+') ++i;
    if (i >= text.size()) return false;
    long long v = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || (text[i] == '-' && i > 0)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

// Accepts a Fortran-style exponent letter, rewritten to E, so "1.5D3" reads as 1500; "E5", "." and
// "1E" fail, and a result that overflows, such as "1E999", is rejected as non-finite.
bool ParseReal(std::string_view text, double& value) {
    // sign, digits with an optional point, optional exponent E/D with sign
    std::string s;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) s += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) s += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        s += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) s += text[i++], ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." both pass.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        s += 'E';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) s += text[i++];
        std::size_t expDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) s += text[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    // Any character left over, a blank included, fails the whole token.
    if (i != text.size()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

namespace {

// Characters past kTextRecordLength are dropped before tokenizing or echoing, so values beyond
// them are never read.
std::string cutRecord(std::string line) {
    if (line.size() > kTextRecordLength) line.resize(kTextRecordLength);
    return line;
}

const char* kindText(ValueItem::Kind kind) {
    switch (kind) {
        case ValueItem::Kind::Integer:
            return "a whole number";
        case ValueItem::Kind::Real:
            return "a number";
        default:
            return "a text";
    }
}

}  // namespace

// Reads a whole line as text, with no tokens; record_ is set so an error can echo it. At end of
// file it returns false without a message, and text adds error 33.
bool RecordReader::textOrEnd(std::string& line) {
    if (!run_.input.readRecord(line)) return false;
    line = cutRecord(std::move(line));
    record_ = line;
    return true;
}

// The input position is restored, so the next read sees the same records; lines holding only
// spaces or tabs are skipped without being counted, and fewer than count records come back near
// the end of the file.
std::vector<RecordReader::PeekedRecord> RecordReader::peekRecords(int count) {
    const InputFile::Position start = run_.input.position();
    std::vector<PeekedRecord> records;
    std::string line;
    while (static_cast<int>(records.size()) < count && run_.input.readRecord(line))
        if (line.find_first_not_of(" \t") != std::string::npos)
            records.push_back({run_.input.recordNumber(), cutRecord(std::move(line))});
    run_.input.seek(start);
    return records;
}

bool RecordReader::text(std::string& line, const char* expecting) {
    if (textOrEnd(line)) return true;
    endOfFile(expecting);
    return false;
}

void RecordReader::tokenize() {
    tokens_.clear();
    next_ = 0;
    slash_ = false;
    const std::string& s = record_;
    std::size_t i = 0;
    // Makes a comma right after a value a separator only: "1,,3" and "1, ,3" give 1, a null token
    // and 3, and ",5" gives a null and then 5.
    bool afterValue = false;  // a comma right after a value only separates
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        if (i >= s.size()) break;
        const char c = s[i];
        if (c == ',') {
            if (!afterValue) tokens_.push_back(Token{"", true, false});
            afterValue = false;
            ++i;
            continue;
        }
        // The rest of the line is ignored, and nextToken reports the end of the list once the
        // tokens before the slash are used.
        if (c == '/') {
            slash_ = true;
            break;
        }
        Token t;
        // An unclosed quote takes the rest of the line; a quoted token is always text, so the
        // number kinds reject it.
        if (c == '\'' || c == '"') {
            t.quoted = true;
            ++i;
            while (i < s.size()) {
                if (s[i] == c) {
                    if (i + 1 < s.size() && s[i + 1] == c) {  // doubled quote
                        t.text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += s[i++];
            }
            tokens_.push_back(t);
        } else {
            const std::size_t start = i;
            while (i < s.size() && !isBlank(s[i]) && s[i] != ',' && s[i] != '/') ++i;
            t.text = s.substr(start, i - start);
            // r*v: v repeated r times (r* alone: r null values).
            const auto star = t.text.find('*');
            int repeat = 0;
            if (star != std::string::npos && star > 0 && ParseInteger(t.text.substr(0, star), repeat) && repeat > 0 &&
                repeat <= kMaxBars) {
                const std::string v = t.text.substr(star + 1);
                for (int k = 0; k < repeat; ++k) tokens_.push_back(Token{v, v.empty(), false});
            } else {
                tokens_.push_back(t);
            }
        }
        afterValue = true;
    }
}

// While tokens are used up and no slash was seen, reads further records, so blank lines are passed
// over and a record may span lines; end of file reports error 33 naming the item.
bool RecordReader::nextToken(Token& token, bool& endOfList, const ValueItem& item) {
    endOfList = false;
    for (;;) {
        if (next_ < tokens_.size()) {
            token = tokens_[next_++];
            return true;
        }
        if (slash_) {
            endOfList = true;
            return true;
        }
        std::string line;
        if (!run_.input.readRecord(line)) {
            std::string expecting = std::string(item.what) + " (" + kindText(item.kind) + ")";
            endOfFile(expecting.c_str());
            return false;
        }
        record_ = cutRecord(std::move(line));
        // Remembers the first line of this record for the warning in extraValues.
        if (valueLines_.empty()) valueFirstLine_ = lineNumber();
        valueLines_.push_back(record_);
        tokenize();
    }
}

// Each item takes the next token; a null token leaves its target unchanged, and a slash leaves all
// remaining items unchanged, so callers preset their defaults.
bool RecordReader::values(const ValueItem* items, std::size_t count) {
    // Every value record starts on a new line.
    tokens_.clear();
    next_ = 0;
    slash_ = false;
    valueLines_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const ValueItem& item = items[i];
        Token token;
        bool endOfList = false;
        if (!nextToken(token, endOfList, item)) return false;
        if (endOfList) break;
        if (token.null) continue;
        switch (item.kind) {
            case ValueItem::Kind::Integer:
                if (token.quoted || !ParseInteger(token.text, *static_cast<int*>(item.target))) {
                    unreadableValue(std::string(item.what) + " (" + kindText(item.kind) + ")", token.text);
                    return false;
                }
                break;
            case ValueItem::Kind::Real:
                if (token.quoted || !ParseReal(token.text, *static_cast<double*>(item.target))) {
                    unreadableValue(std::string(item.what) + " (" + kindText(item.kind) + ")", token.text);
                    return false;
                }
                break;
            case ValueItem::Kind::Text: {
                auto& s = *static_cast<std::string*>(item.target);
                // A text is cut to the item's maxLength; a label token is consumed and its value
                // discarded.
                s = token.text.substr(0, item.maxLength);
                break;
            }
            case ValueItem::Kind::Label:
                break;
        }
    }
    // Runs before the tokens are cleared, since it reads those from next_ onward.
    extraValues();
    tokens_.clear();
    next_ = 0;
    return true;
}

// The values left on the record's last line are ignored, as stored files
// expect; a warning names them, for "2,000" reads as the two values 2 and 000
// and shifts what follows into the next field.
void RecordReader::extraValues() {
    std::string ignored;
    // Null tokens are not reported; quoted ones are shown in single quotes.
    for (std::size_t k = next_; k < tokens_.size(); ++k) {
        if (tokens_[k].null) continue;
        ignored += (ignored.empty() ? "" : " ") + (tokens_[k].quoted ? "'" + tokens_[k].text + "'" : tokens_[k].text);
    }
    if (ignored.empty()) return;
    // Names one line, or the range of lines the record spanned.
    const int last = lineNumber();
    const std::string where = valueFirstLine_ == last
                                  ? "Line " + edit::I0(last)
                                  : "The record on lines " + edit::I0(valueFirstLine_) + " to " + edit::I0(last);
    std::vector<std::string> lines = {"", "**** Warning ****", "",
                                      where + " of the input data file" +
                                          (place_.empty() ? "" : ", in " + place_ + ",") +
                                          " holds more values than are read from it:"};
    for (const auto& l : valueLines_) lines.push_back("          " + l);
    lines.push_back("Values ignored: " + ignored);
    lines.push_back("A comma separates two values: a number typed with a thousands separator, such as");
    lines.push_back("2,000, is read as 2 and 000. Check the values read from this record in the input echo.");
    lines.push_back("");
    WriteMessage(run_, MessageTo::ReportThenLog, lines);
    RecordWarning(run_.warnings, kWarningExtraValues);
}

// Echoes record_, the last line read, which for a record spanning lines is the line holding the
// bad token.
void RecordReader::unreadableValue(const std::string& what, const std::string& token) {
    WriteMessage(
        run_, MessageTo::ReportThenLog,
        {"", "**** Input Data Error No. 32 ****", "",
         "Problem:  Line " + edit::I0(lineNumber()) + " of the input data file, in " + place_ + ", should give",
         "          the " + what + ", but \"" + token + "\" was found:", "          " + record_,
         "Solution: Correct this value in the input data file.", ""});
    run_.terminate(ErrorCode::Input(kErrorUnreadableValue));
}

// When endLine_ is set, the solution adds that the file must end with END.
void RecordReader::endOfFile(const char* expecting) {
    WriteMessage(run_, MessageTo::ReportThenLog,
                 {"", "**** Input Data Error No. 33 ****", "",
                  "Problem:  The input data file ends after line " + edit::I0(lineNumber()) +
                      (place_.empty() ? std::string() : ", in " + place_ + ","),
                  "          where " + std::string(expecting) + " was expected.",
                  endLine_ ? "Solution: Complete the input data file; its last line must be END."
                           : "Solution: Complete the input data file.",
                  ""});
    run_.terminate(ErrorCode::Input(kErrorEndOfFile));
}

// A count taken as long long can be shown even when it lies outside the int range.
void RecordReader::countOutOfRange(const char* what, long long count, int lo, int hi) {
    WriteMessage(run_, MessageTo::ReportThenLog,
                 {"", "**** Input Data Error No. 34 ****", "",
                  "Problem:  The number of " + std::string(what) + " on line " + edit::I0(lineNumber()) + " (" +
                      place_ + ") is " + edit::I0(count) + ".",
                  "          It must be between " + edit::I0(lo) + " and " + edit::I0(hi) + ".",
                  "Solution: Correct the number in the input data file.", ""});
    run_.terminate(ErrorCode::Input(kErrorCountOutOfRange));
}

}  // namespace drovi
