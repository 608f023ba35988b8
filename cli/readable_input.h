// Readable inputs (YAML, JSON) on the host's side. The engine reads only
// its record formats, so a readable input runs through its conversion to the
// current format, kept beside the run's outputs, and the engine's messages
// about lines of that file are traced back to the readable fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "readable/line_trace.h"
#include "readable/model_loader.h"  // the model, as readable/ gives it

namespace drovi::host {

// By the extension, in any case: .yaml, .yml or .json.
bool IsReadableInput(const std::string& path);

// Any input read into the model without analysing it: a readable input by
// the readable reader, anything else by the engine's own readers.
struct LoadedInput {
    std::unique_ptr<AnalysisModel> model;  // null when refused
    std::string kind;                      // "YAML", "JSON", "DROVIP6", "DROVIP5", "untagged"
    std::vector<std::string> errors;       // located (readable) or numbered (engine) messages
};
LoadedInput LoadAnyInput(const std::string& path);

// The current-format text of a readable input, each line with the readable
// field it came from, or the errors that refuse it.
struct Conversion {
    std::string text;
    std::vector<std::string> lineOrigin;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};
Conversion ConvertReadableInput(const std::string& path);

// The converted input of a run of `source` in `outDir`: the source's file
// name with ".inp" added (pile.yaml -> pile.yaml.inp), so that it never takes
// the name of a current-format twin.
std::string ConvertedPathFor(const std::string& source, const std::string& outDir);

// Writes the converted input for a run, with a closing line after END (which
// the engine never reads) that marks it as the host's own. An existing file
// of that name is replaced only when it carries that mark.
bool WriteConvertedInput(const std::string& path, const std::string& source, const std::string& text,
                         std::string& error);

// True when `path` is a conversion drovi wrote for a run (it carries the
// mark): a folder of inputs holds it beside its source after a first run.
bool IsConvertedInput(const std::string& path);

// Writes `text` to `path` through a temporary file in the same folder, so
// that a failure leaves no partial file; replaces an existing file.
bool WriteFileWhole(const std::string& path, const std::string& text);

}  // namespace drovi::host
