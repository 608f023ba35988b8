// The lines of a current-format text being written, each with the readable
// path it came from, and the numbers written so that the reader gets back
// the very same double.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drovi {

class RecordLines {
public:
    // The readable path of the lines that follow.
    void from(std::string origin) { origin_ = std::move(origin); }
    const std::string& origin() const { return origin_; }

    void line(std::string_view text) {
        text_.append(text);
        text_ += '\n';
        origins_.push_back(origin_);
    }
    // One value record of several values.
    void values(std::initializer_list<std::string> items);

    // A value of a record; a value that is not a finite number fails.
    std::string number(double v);
    std::string number(int v);
    // A text record; one that holds a line break or is longer than a record
    // fails.
    void textRecord(const std::string& text, std::string_view what);

    // The first fault wins: it names what the current format cannot carry.
    void fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
    }
    bool failed() const { return !error_.empty(); }

    std::string& text() { return text_; }
    std::vector<std::string>& origins() { return origins_; }
    const std::string& error() const { return error_; }

private:
    std::string text_;
    std::vector<std::string> origins_;
    std::string origin_;
    std::string error_;
};

// Shortest text that reads back to `v`.
std::string Number(double v);
std::string Number(int v);
// The text whose value, divided by `factor` as the reader does, gives
// `stored` exactly (a length the reader takes in mm and stores in m, say).
// Fails `lines` when no such text exists.
std::string ScaledNumber(double stored, double factor, RecordLines& lines, std::string_view what);
// The text whose value in degrees the reader turns into `radians`.
std::string DegreesNumber(double radians, RecordLines& lines, std::string_view what);

// "pile.sections[1]": a readable item path with a 0-based index from a
// 1-based table index.
std::string Item(std::string_view list, int oneBased);

}  // namespace drovi
