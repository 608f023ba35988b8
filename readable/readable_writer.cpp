// The writer of the readable input: the model through the field table into
// an ordered tree, written as JSON by nlohmann-json or as block-style YAML.
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "readable/field_table.h"
#include "readable/readable_format.h"
#include "readable/readable_text.h"

namespace drovi {
namespace {

using namespace readable;
using Tree = nlohmann::ordered_json;

// Turns the model into an ordered JSON tree through the field table. ordered_json keeps the keys
// in field-table order, so both syntaxes list fields in the table's order.
class Writer {
public:
    explicit Writer(const AnalysisModel& m) : m_(m), units_(m.options.unitSystem) {}

    Tree block(const Block& b, Index x, int parentCode) const;

private:
    // A Name field writes the choice's name for the stored code, or the bare code when there is
    // none. Integer fields are truncated. Number fields go through WrittenValue, so the reader
    // gets back the stored double.
    Tree scalar(const Field& f, double stored, Scale scale) const {
        if (f.kind == Kind::Name) {
            if (const Choice* c = ChoiceByCode(f, static_cast<int>(stored))) return c->name;
            return static_cast<long long>(stored);  // no name: the reader says which are allowed
        }
        if (f.kind == Kind::Integer) return static_cast<long long>(stored);
        return WrittenValue(stored, scale, units_);
    }
    bool field(const Field& f, Index x, int code, Tree& out) const;

    const AnalysisModel& m_;
    UnitSystem units_;
};

// Returns false to leave the key out. A present predicate that fails drops the field before
// anything is read. A field is required only when its mask applies to the block's discriminator
// code.
bool Writer::field(const Field& f, Index x, int code, Tree& out) const {
    if (f.present && !f.present(m_, x)) return false;
    const bool required = f.required != 0 && Applies(f.required, code);
    switch (f.kind) {
        case Kind::Number:
        case Kind::Integer:
        case Kind::Name: {
            const bool pair = f.pairWhen != 0 && Applies(f.pairWhen, code);
            // Side 0 is the top. The bottom is read from side 1 only when pairWhen applies;
            // otherwise it equals the top, and a single scalar follows.
            x.side = 0;
            const double top = f.get(m_, x);
            x.side = 1;
            const double bottom = pair ? f.get(m_, x) : top;
            // An optional field is omitted only when both sides equal its default.
            if (!required && f.hasDefault && top == f.defaultValue && bottom == f.defaultValue) return false;
            // Top 0.5 and bottom 0.8 write [0.5, 0.8]. Equal sides write one scalar.
            out = top == bottom ? scalar(f, top, f.scale)
                                : Tree::array({scalar(f, top, f.scale), scalar(f, bottom, f.scale)});
            return true;
        }
        case Kind::Boolean: {
            const bool v = f.get(m_, x) != 0.0;
            if (!required && f.hasDefault && v == (f.defaultValue != 0.0)) return false;
            out = v;
            return true;
        }
        case Kind::Text: {
            const std::string v = f.getText(m_, x);
            if (!required && f.hasDefault && v.empty()) return false;
            out = v;
            return true;
        }
        case Kind::Lines: {
            std::vector<std::string> lines;
            // Slots 1 to maxCount are read, and only trailing empty lines are dropped, so the
            // interior lines keep their positions. When all are empty the key is left out.
            for (int k = 1; k <= f.maxCount; ++k) {
                x.*f.slot = k;
                lines.push_back(f.getText(m_, x));
            }
            while (!lines.empty() && lines.back().empty()) lines.pop_back();
            if (lines.empty()) return false;
            out = lines;
            return true;
        }
        case Kind::NumberList:
        case Kind::Tuples: {
            const int n = static_cast<int>(f.getCount(m_, x));
            // With no items, an empty array is still written when the field is required or passed
            // its present predicate.
            if (n <= 0 && !required && !f.present) return false;
            out = Tree::array();
            for (int k = 1; k <= n; ++k) {
                x.*f.slot = k;
                if (f.kind == Kind::NumberList) {
                    out.push_back(scalar(f, f.get(m_, x), f.scale));
                    continue;
                }
                Tree point = Tree::array();
                // Each point is a row with one entry per column, scaled by that column's own
                // scale. x.col selects the column the getter reads.
                for (std::size_t c = 0; c < f.columns.size(); ++c) {
                    x.col = static_cast<int>(c);
                    point.push_back(WrittenValue(f.get(m_, x), f.columns[c].scale, units_));
                }
                out.push_back(point);
            }
            return true;
        }
        case Kind::Block:
            out = block(*f.child, x, code);
            // An empty block is kept only when it is required or passed its present predicate.
            return required || f.present || !out.empty();
        case Kind::List: {
            const int n = static_cast<int>(f.getCount(m_, x));
            if (n <= 0 && !required && !f.present) return false;
            out = Tree::array();
            for (int k = 1; k <= n; ++k) {
                x.*f.slot = k;
                out.push_back(block(*f.child, x, code));
            }
            return true;
        }
    }
    return false;
}

Tree Writer::block(const Block& b, Index x, int parentCode) const {
    int code = kNoCode;
    // The block's discriminator is read first; its code chooses which fields apply. parentCode
    // carries the enclosing block's code for parentWhen.
    if (*b.discriminator) code = static_cast<int>(FindField(b, b.discriminator, kNoCode, parentCode)->get(m_, x));
    Tree out = Tree::object();
    for (const Field& f : b.fields) {
        if (!Applies(f.when, code) || !Applies(f.parentWhen, parentCode)) continue;
        Tree value;
        // Fields whose field() returns false never create a key.
        if (field(f, x, code, value)) out[f.key] = std::move(value);
    }
    return out;
}

// ---- YAML --------------------------------------------------------------

bool PlainWord(const std::string& s) {
    // Only identifier-like words that are not YAML reserved words, compared case-insensitively,
    // stay unquoted: "Yes" lowercases to "yes" and is quoted.
    static const char* const kReserved[] = {"true", "false", "null", "yes", "no", "on", "off", "y", "n", "~"};
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    for (const char* r : kReserved) {
        std::string lower;
        for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == r) return false;
    }
    return true;
}

std::string YamlScalar(const Tree& v) {
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Integers are tested before other numbers so they print without a fraction. Doubles take the
    // shortest round-trip text.
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return FormatNumber(v.get<double>());
    const std::string s = v.get<std::string>();
    // A non-plain string is written as a JSON string, which YAML reads as a double-quoted scalar.
    // The replace handler substitutes invalid UTF-8 instead of throwing.
    return PlainWord(s) ? s : v.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

// Scalars and lists of scalars go on the key's line.
bool Flat(const Tree& v) {
    if (v.is_object()) return false;
    if (!v.is_array()) return true;
    // is_structured also catches nested arrays, so tuple rows go one to a line as "- [x, y]".
    for (const Tree& e : v)
        if (e.is_structured() || e.is_string()) return false;  // title lines go one a line
    return true;
}

std::string Flow(const Tree& v) {
    if (!v.is_array()) return YamlScalar(v);
    std::string s = "[";
    // Nested arrays are written recursively in bracket form.
    for (std::size_t k = 0; k < v.size(); ++k) s += (k ? ", " : "") + Flow(v[k]);
    return s + "]";
}

void EmitObject(const Tree& object, int indent, std::string& out, bool firstInItem);

void EmitValue(const std::string& key, const Tree& v, int indent, std::string& out, std::string& lead) {
    // lead is the text before this key. After the first key it becomes the indent, which lets a
    // list item's first key share the "- " line.
    out += lead + key + ":";
    lead = std::string(static_cast<std::size_t>(indent), ' ');
    // An empty object writes {}, since a bare key would read as null.
    if (v.is_object() && v.empty()) {
        out += " {}\n";
    } else if (v.is_object()) {
        out += "\n";
        EmitObject(v, indent + 2, out, false);
    } else if (Flat(v)) {
        out += " " + Flow(v) + "\n";
    } else {
        out += "\n";
        for (const Tree& item : v) {
            if (item.is_object()) {
                // The first key of an object item follows "- ", and the later keys align under it
                // at indent + 4.
                out += std::string(static_cast<std::size_t>(indent + 2), ' ') + "- ";
                EmitObject(item, indent + 4, out, true);
            } else {
                out += std::string(static_cast<std::size_t>(indent + 2), ' ') + "- " + Flow(item) + "\n";
            }
        }
    }
}

void EmitObject(const Tree& object, int indent, std::string& out, bool firstInItem) {
    // When an object is the first thing in a list item, its first key gets no indent. An empty
    // object item writes {} after the dash.
    std::string lead = firstInItem ? "" : std::string(static_cast<std::size_t>(indent), ' ');
    for (auto it = object.begin(); it != object.end(); ++it) EmitValue(it.key(), it.value(), indent, out, lead);
    if (object.empty() && firstInItem) out += "{}\n";
}

}  // namespace

std::string WriteReadable(const AnalysisModel& model, ReadableSyntax syntax, const std::string& schema) {
    const Tree tree = Writer(model).block(RootBlock(), Index{}, kNoCode);
    // JSON is indented by 2 and ends with a newline. YAML starts with a schema comment line for
    // the language server, then the tree at indent 0.
    if (syntax == ReadableSyntax::Json) return tree.dump(2, ' ', false, Tree::error_handler_t::replace) + "\n";
    std::string out = "# yaml-language-server: $schema=" + schema + "\n";
    EmitObject(tree, 0, out, false);
    return out;
}

std::string WriteReadable(const AnalysisModel& model, ReadableSyntax syntax) {
    // Uses the schema given by kSchemaFromExamples.
    return WriteReadable(model, syntax, kSchemaFromExamples);
}

}  // namespace drovi
