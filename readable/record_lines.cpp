/*
 * Writes current-format records line by line, tagging each line with the readable path it came
 * from, and turns doubles into text the reader parses back to the same value. Number relies on
 * std::to_chars, whose plain form is the shortest text that round-trips. ScaledNumber and
 * DegreesNumber cover values the reader converts after parsing: they search around the converted
 * value for a text whose parsed and reconverted value equals the stored one. When no such text
 * exists they record a fault on the RecordLines, where only the first fault is kept.
 */
#include "readable/record_lines.h"

#include <charconv>
#include <cmath>

#include "input/record_reader.h"
#include "model/analysis_model.h"

namespace drovi {
namespace {

// Used twice: to form the first guess, and inside the check as the reader's own degrees-to-radians
// conversion.
constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;
// Neighbours of the first guess tried on either side; a correctly rounded
// product or quotient is never more than one or two steps away.
constexpr int kNeighbours = 8;

// Parses with ParseReal, the reader's own parser, so a candidate is accepted only if the reader
// gets back the same double.
bool readsBack(const std::string& text, double& value) { return ParseReal(text, value); }

// A text t with convert(parse(t)) == stored, from the guess and its
// neighbours, or "" when none.
template <typename Convert>
std::string inverted(double stored, double guess, Convert convert) {
    // A non-finite guess yields "", which the callers turn into a failure. Round i tries the guess
    // moved i steps down and i steps up, so at most 17 distinct candidates are tried. For example,
    // stored 0.3 with factor 1000 gives the guess 300; "300" reads back as 300, and 300 / 1000
    // gives 0.3, so "300" is returned at once.
    if (!std::isfinite(guess)) return {};
    double below = guess;
    double above = guess;
    for (int i = 0; i <= kNeighbours; ++i) {
        for (double candidate : {below, above}) {
            const std::string text = Number(candidate);
            double read = 0.0;
            if (readsBack(text, read) && convert(read) == stored) return text;
        }
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
    }
    return {};
}

}  // namespace

// Items are joined by single blanks into one record. An empty item adds no blank in front of the
// next item.
void RecordLines::values(std::initializer_list<std::string> items) {
    std::string record;
    for (const auto& item : items) {
        if (!record.empty()) record += ' ';
        record += item;
    }
    line(record);
}

std::string RecordLines::number(double v) {
    // The text is still returned after the failure, so writing goes on and the first fault stays
    // the one reported.
    if (!std::isfinite(v)) fail("a value that is not a finite number (" + Number(v) + ") in " + origin_);
    return Number(v);
}

std::string RecordLines::number(int v) { return Number(v); }

void RecordLines::textRecord(const std::string& text, std::string_view what) {
    // A line break would split the text into two records. Either fault is only recorded, and the
    // text is written anyway.
    if (text.find_first_of("\r\n") != std::string::npos)
        fail(std::string(what) + " that holds a line break");
    else if (text.size() > kTextRecordLength)
        fail(std::string(what) + " longer than " + Number(static_cast<int>(kTextRecordLength)) + " characters");
    line(text);
}

std::string Number(double v) {
    char buffer[64];
    // With no format argument, to_chars gives the shortest round-trip text. If the buffer were too
    // small the result would be "0".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Number(int v) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

std::string ScaledNumber(double stored, double factor, RecordLines& lines, std::string_view what) {
    // With a factor of 1 the reader applies no conversion, so the shortest text is already exact.
    if (factor == 1.0) return Number(stored);
    // The reader divides by the factor, so the search starts from stored × factor.
    std::string text = inverted(stored, stored * factor, [factor](double read) { return read / factor; });
    if (text.empty())
        lines.fail(std::string(what) + " (" + Number(stored) +
                   ") has no value in the current format's unit that reads back to it");
    return text;
}

std::string DegreesNumber(double radians, RecordLines& lines, std::string_view what) {
    std::string text =
        inverted(radians, radians / kDegreesToRadians, [](double read) { return read * kDegreesToRadians; });
    if (text.empty())
        lines.fail(std::string(what) + " (" + Number(radians) +
                   " radians) has no value in degrees that the current format reads back to it");
    return text;
}

// Item("pile.sections", 1) gives "pile.sections[0]".
std::string Item(std::string_view list, int oneBased) { return std::string(list) + "[" + Number(oneBased - 1) + "]"; }

}  // namespace drovi
