// The readable fields behind the lines of a converted input that an engine
// message names. The engine reads the current-format text, so its messages
// name lines the engineer never wrote; `lineOrigin` (index 0 = line 1) tells
// which field each line came from.
#pragma once

#include <string>
#include <vector>

namespace drovi {

// The lines a message names ("Line 38: ...", "on line 12", "(line 5)"), in
// order, each once, within 1..lineCount; "line no." counts other things.
std::vector<int> LinesNamedBy(const std::string& message, int lineCount);

// The field of the first line the message names, or "".
std::string FieldNamedBy(const std::string& message, const std::vector<std::string>& lineOrigin);

// One sentence per line named: "Line 38 of pile.yaml.inp comes from
// soil.layers[1] of pile.yaml."
std::string TraceConvertedLines(const std::string& message, const std::vector<std::string>& lineOrigin,
                                const std::string& converted, const std::string& source);

}  // namespace drovi
