/*
 * Maps the line numbers an engine message mentions back to the readable fields those lines of the
 * converted input came from. LinesNamedBy pulls the numbers out of the text. FieldNamedBy and
 * TraceConvertedLines both look each number up in lineOrigin, subtracting one for its zero-based
 * index, and skip lines whose origin is empty.
 */
#include "readable/line_trace.h"

#include <algorithm>
#include <cctype>

namespace drovi {

std::vector<int> LinesNamedBy(const std::string& message, int lineCount) {
    std::vector<int> lines;
    // Searching for "ine " catches both "Line" and "line" in one pass; the letter before it is
    // checked next.
    for (std::size_t at = message.find("ine "); at != std::string::npos; at = message.find("ine ", at + 4)) {
        if (at == 0 || (message[at - 1] != 'L' && message[at - 1] != 'l')) continue;
        if (at >= 2 && std::isalpha(static_cast<unsigned char>(message[at - 2]))) continue;  // "pipeline 5"
        long line = 0;
        std::size_t end = at + 4;
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])) && line <= lineCount)
            line = line * 10 + (message[end++] - '0');
        if (end == at + 4 || line < 1 || line > lineCount) continue;
        // A repeated number keeps only its first position.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(static_cast<int>(line));
    }
    return lines;
}

std::string FieldNamedBy(const std::string& message, const std::vector<std::string>& lineOrigin) {
    for (int line : LinesNamedBy(message, static_cast<int>(lineOrigin.size())))
        if (!lineOrigin[line - 1].empty()) return lineOrigin[line - 1];
    return "";
}

std::string TraceConvertedLines(const std::string& message, const std::vector<std::string>& lineOrigin,
                                const std::string& converted, const std::string& source) {
    std::string out;
    for (int line : LinesNamedBy(message, static_cast<int>(lineOrigin.size()))) {
        const std::string& field = lineOrigin[line - 1];
        // Lines with no recorded field produce no sentence, so the result can be empty.
        if (!field.empty())
            out +=
                "Line " + std::to_string(line) + " of " + converted + " comes from " + field + " of " + source + ".\n";
    }
    return out;
}

}  // namespace drovi
