// The readable input: the same model as the current format, every field by
// its name, in YAML (JSON is the same model). The field table
// (readable/field_table.h) makes the reader, the writer, the JSON Schema and
// the input reference.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/analysis_model.h"

namespace drovi {

enum class ReadableSyntax { Yaml, Json };

struct ReadableError {
    std::string file;
    int line = 0;  // 1-based; 0 when the error has no place in the file
    int column = 0;
    std::string path;  // "soil.layers[2].friction_angle"
    std::string message;
};

// "pile.yaml:12:5: soil.layers[2].friction_angle: expected a number, found \"35\""
std::string FormatReadableError(const ReadableError& error);

struct ReadableParse {
    std::unique_ptr<AnalysisModel> model;  // null when there are errors
    std::vector<ReadableError> errors;
};

// Reads and checks a readable input; fills the model only when every value
// was accepted. `fileName` names the input in the errors.
ReadableParse ReadReadableText(const std::string& text, const std::string& fileName);
ReadableParse ReadReadableFile(const std::string& path);

// The model as readable text: fields in the table's order, defaults left
// out, numbers that read back to the same model values. YAML begins with the
// schema modeline.
std::string WriteReadable(const AnalysisModel& model, ReadableSyntax syntax);
// The same with the modeline pointing at `schema` (a path relative to the
// written file, or a URL).
std::string WriteReadable(const AnalysisModel& model, ReadableSyntax syntax, const std::string& schema);

// Where the modeline points by default: the committed schema, seen from a
// file in examples/.
inline constexpr const char* kSchemaFromExamples = "../docs/input/drovi-input.schema.json";

std::string GenerateJsonSchema();      // committed as docs/input/drovi-input.schema.json
std::string GenerateInputReference();  // committed as docs/input/reference.md

}  // namespace drovi
