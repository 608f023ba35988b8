// The reader of the readable input: YAML (JSON read as YAML) checked
// against the field table before anything is filled, then completed by the
// engine's own reader, so that the model is the one its current-format
// twin gives.
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "readable/current_writer.h"
#include "readable/field_table.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"
#include "readable/readable_text.h"

namespace drovi {
namespace {

using namespace readable;

// 4u << 20 is 4,194,304 bytes (4 MiB). ReadReadableFile checks this limit before reading the file,
// and Screen checks it again for text handed in directly.
constexpr std::size_t kMaxInputBytes = 4u << 20;  // far above the largest model
// Screen counts the open '[' and '{' characters outside quotes and comments, and refuses the input
// at the first one past this depth.
constexpr int kMaxFlowNesting = 64;
// Screen measures indentation as the run of leading spaces and dashes on a line, and refuses a
// line whose run passes this column.
constexpr int kMaxIndent = 200;  // the deepest field sits some 30 columns in
// Only Reader::error stops at this count. CrossChecks, Screen and the read functions push their
// errors directly, without a limit.
constexpr int kMaxErrors = 50;

// Walks the field table and the YAML tree side by side, writes each accepted value into m_, and
// appends each problem to the shared error list. units_ starts as USCS and follows the model once
// the root "units" field is read, so only fields after it in table order are converted with the
// chosen system.
class Reader {
public:
    Reader(std::string file, AnalysisModel& m, std::vector<ReadableError>& errors)
        : file_(std::move(file)), m_(m), errors_(errors) {}

    void block(const Block& block, const YAML::Node& map, const std::string& path, Index x, int parentCode);

private:
    // yaml-cpp marks are zero-based; adding one gives the 1-based line and column that
    // ReadableError expects.
    void error(const YAML::Node& at, const std::string& path, const std::string& message) {
        if (static_cast<int>(errors_.size()) >= kMaxErrors) return;
        const YAML::Mark mark = at.Mark();
        errors_.push_back({file_, mark.line + 1, mark.column + 1, path, message});
    }
    void field(const Field& f, const YAML::Node& value, const std::string& path, Index x, int code);
    bool number(const Field& f, const YAML::Node& v, const std::string& path, int code, double& out);
    bool name(const Field& f, const YAML::Node& v, const std::string& path, double& out);
    bool text(const YAML::Node& v, const std::string& path, std::string& out);
    bool count(const YAML::Node& v, const std::string& path, int minCount, int maxCount, const char* what);
    // The written value goes through ToModel with the field's scale and the units in force at that
    // point in the walk.
    void set(const Field& f, AnalysisModel& m, Index x, double written, Scale scale) {
        f.set(m, x, ToModel(written, scale, units_));
    }
    void absent(const Field& f, Index x, int code);

    std::string file_;
    AnalysisModel& m_;
    std::vector<ReadableError>& errors_;
    UnitSystem units_ = UnitSystem::USCS;
};

// Keeps messages short: a 50-character scalar shows as its first 40 characters followed by "...".
std::string Quoted(const std::string& s) {
    const std::string shown = s.size() > 40 ? s.substr(0, 40) + "..." : s;
    return "\"" + shown + "\"";
}

// In yaml-cpp a quoted scalar carries the tag "!", so the message can say that the value was given
// as quoted text.
std::string Found(const YAML::Node& v) {
    if (!v.IsDefined() || v.IsNull()) return "nothing";
    if (v.IsSequence()) return "a list";
    if (v.IsMap()) return "a mapping";
    if (v.Tag() == "!") return "the quoted text " + Quoted(v.Scalar());
    return Quoted(v.Scalar());
}

// Only an untagged, unquoted scalar counts, so the quoted "35" is refused where a number is
// expected.
bool Plain(const YAML::Node& v) { return v.IsScalar() && v.Tag() == "?"; }

// A bound at ±kNone means there is no limit on that side. For example, min 0 open with max at
// kNone reads "above 0".
std::string RangeText(const Field& f) {
    const bool lo = f.min > -kNone;
    const bool hi = f.max < kNone;
    const std::string a = FormatNumber(f.min);
    const std::string b = FormatNumber(f.max);
    if (lo && hi) return "from " + a + (f.minOpen ? " (excluded)" : "") + " to " + b + (f.maxOpen ? " (excluded)" : "");
    if (lo) return (f.minOpen ? "above " : "at least ") + a;
    if (hi) return (f.maxOpen ? "below " : "at most ") + b;
    return "";
}

bool InRange(const Field& f, double v) {
    if (f.min > -kNone && (v < f.min || (f.minOpen && v == f.min))) return false;
    if (f.max < kNone && (v > f.max || (f.maxOpen && v == f.max))) return false;
    return true;
}

std::string AllowedNames(const Field& f) {
    std::string s;
    for (const Choice& c : f.choices) s += (s.empty() ? "" : ", ") + std::string(c.name);
    return s;
}

// The range is checked on the value as written, before ToModel, so the bounds are in written
// units. The separator hint and the quote hint never both apply, because a quoted scalar is not
// Plain.
bool Reader::number(const Field& f, const YAML::Node& v, const std::string& path, int code, double& out) {
    (void)code;
    const bool integer = f.kind == Kind::Integer;
    const char* what = integer ? "a whole number" : "a number";
    if (!Plain(v) || !ParseNumber(v.Scalar(), integer, out)) {
        std::string hint;
        if (Plain(v) && v.Scalar().find(',') != std::string::npos) hint = " (write numbers without separators)";
        if (v.IsScalar() && v.Tag() == "!") hint = " (write numbers without quotes)";
        error(v, path, std::string("expected ") + what + ", found " + Found(v) + hint);
        return false;
    }
    if (!InRange(f, out)) {
        error(v, path, "expected " + std::string(what) + " " + RangeText(f) + ", found " + v.Scalar());
        return false;
    }
    return true;
}

// The choice's code, not its name, is passed out as a double. On failure the message lists every
// allowed name and adds the nearest one when NearestName finds one close enough.
bool Reader::name(const Field& f, const YAML::Node& v, const std::string& path, double& out) {
    if (v.IsScalar()) {
        if (const Choice* c = ChoiceByName(f, v.Scalar())) {
            out = c->code;
            return true;
        }
    }
    std::string message = "expected one of " + AllowedNames(f) + ", found " + Found(v);
    if (v.IsScalar()) {
        std::vector<std::string> names;
        for (const Choice& c : f.choices) names.push_back(c.name);
        const std::string near = NearestName(v.Scalar(), names);
        if (!near.empty()) message += "; did you mean " + near + "?";
    }
    error(v, path, message);
    return false;
}

// A value is refused if it holds any CR or LF, or if it is longer than kTextRecordLength
// characters.
bool Reader::text(const YAML::Node& v, const std::string& path, std::string& out) {
    if (!v.IsScalar()) {
        error(v, path, "expected a line of text, found " + Found(v));
        return false;
    }
    out = v.Scalar();
    if (out.find_first_of("\r\n") != std::string::npos) {
        error(v, path, "expected one line of text, found a line break");
        return false;
    }
    if (out.size() > static_cast<std::size_t>(kTextRecordLength)) {
        error(v, path, "expected at most 256 characters, found " + std::to_string(out.size()));
        return false;
    }
    return true;
}

// The bounds are inclusive: with minCount 1 and maxCount 3, lists of 1 to 3 entries pass.
bool Reader::count(const YAML::Node& v, const std::string& path, int minCount, int maxCount, const char* what) {
    if (!v.IsSequence()) {
        error(v, path, std::string("expected a list of ") + what + ", found " + Found(v));
        return false;
    }
    const int n = static_cast<int>(v.size());
    if (n < minCount || n > maxCount) {
        error(v, path,
              "expected " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " " + what + ", found " +
                  std::to_string(n));
        return false;
    }
    return true;
}

// The optional absent hook runs first. The default is then stored through f.set without ToModel,
// so defaultValue is already in model units. It is written to both sides when the pair rule
// applies.
void Reader::absent(const Field& f, Index x, int code) {
    if (f.absent) f.absent(m_, x);
    if (!f.hasDefault || !f.set) return;
    const bool pair = f.pairWhen != 0 && Applies(f.pairWhen, code);
    for (int side = 0; side <= (pair ? 1 : 0); ++side) {
        x.side = side;
        f.set(m_, x, f.defaultValue);
    }
}

void Reader::field(const Field& f, const YAML::Node& v, const std::string& path, Index x, int code) {
    switch (f.kind) {
        case Kind::Number:
        case Kind::Integer:
        case Kind::Name: {
            // When pairWhen applies to the block's code, the field takes either one value, copied
            // to the top and bottom sides, or a list of exactly two.
            const bool pair = f.pairWhen != 0 && Applies(f.pairWhen, code);
            auto one = [&](const YAML::Node& n, const std::string& p, double& out) {
                return f.kind == Kind::Name ? name(f, n, p, out) : number(f, n, p, code, out);
            };
            if (pair && v.IsSequence()) {
                if (v.size() != 2) {
                    error(v, path,
                          "expected one value or two [top, bottom], found a list of " + std::to_string(v.size()));
                    return;
                }
                double top = 0, bottom = 0;
                // ok is computed first, so the second element is checked even when the first fails
                // and both errors are reported. Nothing is stored unless both are good.
                const bool ok = one(v[0], path + "[0]", top);
                if (!(one(v[1], path + "[1]", bottom) && ok)) return;
                x.side = 0;
                set(f, m_, x, top, f.scale);
                x.side = 1;
                set(f, m_, x, bottom, f.scale);
                return;
            }
            double value = 0;
            if (!one(v, path, value)) return;
            for (int side = 0; side <= (pair ? 1 : 0); ++side) {
                x.side = side;
                set(f, m_, x, value, f.scale);
            }
            return;
        }
        case Kind::Boolean:
            // Only plain true or false are accepted; quoted "true", yes or 1 are refused. The
            // value is stored as 1.0 or 0.0, with no unit conversion.
            if (!Plain(v) || (v.Scalar() != "true" && v.Scalar() != "false")) {
                error(v, path, "expected true or false, found " + Found(v));
                return;
            }
            f.set(m_, x, v.Scalar() == "true" ? 1.0 : 0.0);
            return;
        case Kind::Text: {
            std::string s;
            if (text(v, path, s)) f.setText(m_, x, s);
            return;
        }
        case Kind::Lines: {
            std::vector<std::pair<std::string, YAML::Node>> lines;
            // A scalar, for example a block scalar, is split into lines, and each line is tied to
            // the whole scalar node. For this form only the upper count limit below is checked.
            if (v.IsScalar()) {
                std::istringstream in(v.Scalar());
                for (std::string line; std::getline(in, line);) lines.push_back({line, v});
            } else if (count(v, path, f.minCount, f.maxCount, "lines")) {
                for (std::size_t k = 0; k < v.size(); ++k) {
                    std::string s;
                    if (text(v[k], path + "[" + std::to_string(k) + "]", s)) lines.push_back({s, v[k]});
                }
            }
            // This repeats the list check from count so that it also covers lines split from a
            // scalar.
            if (static_cast<int>(lines.size()) > f.maxCount) {
                error(
                    v, path,
                    "expected at most " + std::to_string(f.maxCount) + " lines, found " + std::to_string(lines.size()));
                return;
            }
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (lines[k].first.size() > static_cast<std::size_t>(kTextRecordLength)) {
                    error(v, path, "expected lines of at most 256 characters");
                    return;
                }
                // slot is a pointer to a member of Index. Each line is stored at its 1-based
                // position.
                x.*f.slot = static_cast<int>(k) + 1;
                f.setText(m_, x, lines[k].first);
            }
            return;
        }
        case Kind::NumberList:
        case Kind::Tuples: {
            const bool tuples = f.kind == Kind::Tuples;
            if (!count(v, path, f.minCount, f.maxCount, tuples ? "points" : "values")) return;
            // The list length is recorded before the entries.
            if (f.setCount) f.setCount(m_, x, static_cast<double>(v.size()));
            // The copy has kind Number so that each entry is parsed as a number. For value lists
            // it keeps the field's bounds; for points they are cleared below, so point columns
            // have no range check.
            Field column = f;
            column.kind = Kind::Number;
            for (std::size_t k = 0; k < v.size(); ++k) {
                x.*f.slot = static_cast<int>(k) + 1;
                const std::string p = path + "[" + std::to_string(k) + "]";
                if (!tuples) {
                    double value = 0;
                    if (number(column, v[k], p, code, value)) set(f, m_, x, value, f.scale);
                    continue;
                }
                const YAML::Node& point = v[k];
                const std::size_t n = f.columns.size();
                // Each point must be a list with exactly one number per column. A bad point is
                // reported and skipped, and the remaining points are still read.
                if (!point.IsSequence() || point.size() != n) {
                    std::string names;
                    for (const Column& c : f.columns) names += (names.empty() ? "" : ", ") + std::string(c.name);
                    error(point, p,
                          "expected a point of " + std::to_string(n) + " numbers [" + names + "], found " +
                              (point.IsSequence() ? std::to_string(point.size()) + " numbers" : Found(point)));
                    continue;
                }
                for (std::size_t c = 0; c < n; ++c) {
                    double value = 0;
                    column.min = -kNone;
                    column.max = kNone;
                    if (!number(column, point[c], p + "[" + std::to_string(c) + "]", code, value)) continue;
                    // x.col selects the column, and each column converts with its own scale.
                    x.col = static_cast<int>(c);
                    set(f, m_, x, value, f.columns[c].scale);
                }
            }
            return;
        }
        // The block's resolved code becomes the child block's parentCode.
        case Kind::Block:
            block(*f.child, v, path, x, code);
            return;
        case Kind::List:
            if (!count(v, path, f.minCount, f.maxCount, "items")) return;
            if (f.setCount) f.setCount(m_, x, static_cast<double>(v.size()));
            // Items are stored at 1-based slot positions. Each item is read as a block, so errors
            // name paths such as layers[2].
            for (std::size_t k = 0; k < v.size(); ++k) {
                x.*f.slot = static_cast<int>(k) + 1;
                block(*f.child, v[k], path + "[" + std::to_string(k) + "]", x, code);
            }
            return;
    }
}

// Works in passes over the mapping: non-text and repeated keys, then the discriminator, then keys
// the table does not place, then every applicable field in table order. The fields pass reads
// values, applies defaults or reports missing required fields.
void Reader::block(const Block& b, const YAML::Node& map, const std::string& path, Index x, int parentCode) {
    const std::string prefix = path.empty() ? "" : path + ".";
    if (!map.IsMap()) {
        error(map, path.empty() ? "(top)" : path, "expected a mapping of named fields, found " + Found(map));
        return;
    }
    // Keys once each; yaml-cpp keeps both entries of a repeated key.
    std::set<std::string> seen;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const YAML::Node key = it->first;  // a copy: the iterator hands out a temporary
        if (!key.IsScalar()) {
            error(key, path, "expected a field name, found " + Found(key));
            continue;
        }
        if (!seen.insert(key.Scalar()).second) error(key, prefix + key.Scalar(), "the field is given twice; keep one");
    }
    // The discriminator selects the fields that belong here.
    int code = kNoCode;
    // A non-empty discriminator name means the block has variants. An invalid value leaves code at
    // kNoCode, since name() has already reported it. A missing value falls back to the field's
    // default when it has one.
    if (*b.discriminator) {
        const Field* d = FindField(b, b.discriminator, kNoCode, parentCode);
        const YAML::Node v = map[b.discriminator];
        double c = 0;
        if (v && name(*d, v, prefix + b.discriminator, c))
            code = static_cast<int>(c);
        else if (!v && d->hasDefault)
            code = static_cast<int>(d->defaultValue);
    }
    // Each key that does not apply here is explained in the first matching way: it belongs to
    // another type of the enclosing section, or to another discriminator value, or it is unknown,
    // with a suggestion or the full list of fields.
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it->first.IsScalar()) continue;
        const std::string key = it->first.Scalar();
        if (FindField(b, key, code, parentCode)) continue;
        const bool otherParent = std::any_of(b.fields.begin(), b.fields.end(), [&](const Field& f) {
            return key == f.key && Applies(f.when, code) && !Applies(f.parentWhen, parentCode);
        });
        if (otherParent) {
            error(it->first, prefix + key, "the field does not belong to the type of the enclosing section");
            continue;
        }
        // The key exists for some variant of this block but not for the chosen one.
        if (code != kNoCode && FindField(b, key, kNoCode, parentCode)) {
            const Field* d = FindField(b, b.discriminator, kNoCode, parentCode);
            error(it->first, prefix + key,
                  "the field does not belong to " + std::string(b.discriminator) + " " + ChoiceByCode(*d, code)->name);
            continue;
        }
        std::vector<std::string> names;
        for (const Field& f : b.fields)
            if (Applies(f.when, code) && Applies(f.parentWhen, parentCode)) names.push_back(f.key);
        // std::unique drops only adjacent repeats, so a key listed for several variants is removed
        // only where those entries sit next to each other in the table.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        const std::string near = NearestName(key, names);
        std::string message = "unknown field";
        if (!near.empty())
            message += "; did you mean " + near + "?";
        else {
            std::string all;
            for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
            message += "; the fields here are " + all;
        }
        error(it->first, prefix + key, message);
    }
    for (const Field& f : b.fields) {
        if (!Applies(f.when, code) || !Applies(f.parentWhen, parentCode)) continue;
        // When the discriminator could not be resolved, fields tied to a variant are skipped, so
        // that one bad type does not also produce a "missing" error for each of its fields.
        if (code == kNoCode && *b.discriminator && f.when != 0) continue;
        const YAML::Node v = map[f.key];
        // A discriminator that was present but refused has already been reported, so it is not
        // read a second time.
        if (v && code == kNoCode && *b.discriminator && f.key == std::string(b.discriminator))
            continue;  // refused above
        if (v) {
            field(f, v, prefix + f.key, x, code);
            // From here on, later fields convert with the unit system the input selected.
            if (&b == &RootBlock() && std::string(f.key) == "units") units_ = m_.options.unitSystem;
        } else if (Applies(f.required, code) && f.required != 0) {
            error(map, prefix + f.key, std::string("missing required field (") + f.description + ")");
        } else {
            absent(f, x, code);
        }
    }
}

// Checks that need the whole input: what the current format cannot carry.
void CrossChecks(const YAML::Node& root, const AnalysisModel& m, const std::string& file,
                 std::vector<ReadableError>& errors) {
    // Each error points at the root key's node and uses the key itself as the path.
    auto at = [&](const char* key, const std::string& message) {
        const YAML::Mark mark = root[key].Mark();
        errors.push_back({file, mark.line + 1, mark.column + 1, key, message});
    };
    if (root["printed_py_depths"] && !m.options.printPYCurves)
        at("printed_py_depths", "the depths need options.print_py_curves: true");
    if (root["soil_movements"] && !m.options.useSoilMovement)
        at("soil_movements", "the movements need options.use_soil_movement: true");
}

// What a YAML parser should never be given.
bool Screen(const std::string& text, const std::string& file, std::vector<ReadableError>& errors) {
    // fail returns false, so Screen stops and reports only the first problem it finds.
    auto fail = [&](int line, int column, const std::string& message) {
        errors.push_back({file, line, column, "", message});
        return false;
    };
    if (text.size() > kMaxInputBytes)
        return fail(0, 0,
                    "the file holds " + std::to_string(text.size()) + " bytes; a readable input is at most 4 MiB");
    // These bytes are the UTF-8 byte-order mark at the very start of the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        return fail(1, 1, "the file begins with a byte-order mark; save it as UTF-8 without one");
    // Text holding only spaces, tabs and line breaks is refused here, before YAML sees it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return fail(0, 0, "the file is empty");
    if (text.find('\0') != std::string::npos) return fail(0, 0, "the file holds a NUL byte; it is not a text file");
    // indent stays true while the line so far is only spaces and dashes. quote holds the open
    // quote character, and depth counts open flow brackets.
    int line = 1, column = 1, depth = 0;
    bool indent = true;
    char quote = 0;
    for (std::size_t k = 0; k < text.size(); ++k, ++column) {
        const char c = text[k];
        if (c == '\n') {
            ++line;
            // The loop's ++column brings this back to 1 for the first character of the next line.
            column = 0;
            indent = true;
            continue;
        }
        if (c == '\t' && indent)
            return fail(line, column, "a tab in the indentation; indent with spaces (YAML does not allow tabs)");
        // Dashes count as indentation, so deeply nested "- - -" sequence markers are measured too.
        if (c != ' ' && c != '-') indent = false;
        if (indent && column > kMaxIndent)
            return fail(line, column,
                        "the lines are indented or nested deeper than an input can be (" + std::to_string(kMaxIndent) +
                            " columns)");
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        // Skips to just before the line break, which the next iteration then handles as a new
        // line.
        if (c == '#') {
            while (k + 1 < text.size() && text[k + 1] != '\n') ++k;
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > kMaxFlowNesting)
                return fail(line, column, "the lists or mappings nest deeper than the input can (64 levels)");
        }
        // A stray closer never takes the depth below zero.
        if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return true;
}

// The model completed by the engine's reader from the current-format text
// the model makes: bar and strand layouts, the dimension profile and the
// axial thrust list come from the engine's own code.
std::unique_ptr<AnalysisModel> Complete(const AnalysisModel& m, const std::string& file,
                                        std::vector<ReadableError>& errors) {
    // The current-format text comes with lineOrigin, which maps each of its lines to the readable
    // field path it came from.
    const CurrentFormatText current = WriteCurrentFormat(m);
    if (!current.ok()) {
        errors.push_back({file, 0, 0, "", current.error});
        return nullptr;
    }
    LoadedModel loaded = LoadModelFromText(current.text);
    if (loaded.model) return std::move(loaded.model);
    // A message that names a line of the converted text names its field.
    std::string path;
    static const std::regex kLine("line (?:no\\. )?([0-9]+)");
    std::smatch match;
    if (std::regex_search(loaded.message, match, kLine)) {
        const std::size_t n = std::stoul(match[1].str());
        // The engine counts lines from 1 and lineOrigin from 0. A number outside the range leaves
        // the path empty.
        if (n >= 1 && n <= current.lineOrigin.size()) path = current.lineOrigin[n - 1];
    }
    errors.push_back({file, 0, 0, path,
                      "the engine refused the input as converted to the current format (status " +
                          std::to_string(loaded.status) + "): " + loaded.message});
    return nullptr;
}

}  // namespace

std::string FormatReadableError(const ReadableError& e) {
    std::string s = e.file;
    if (e.line > 0) s += ":" + std::to_string(e.line) + ":" + std::to_string(e.column);
    s += ": ";
    if (!e.path.empty()) s += e.path + ": ";
    return s + e.message;
}

// Runs the steps in order: screen, YAML parse, table walk, cross checks, then completion by the
// engine. The first step with errors ends the read. The walked model only feeds Complete; the
// model returned is the engine's.
ReadableParse ReadReadableText(const std::string& text, const std::string& fileName) {
    ReadableParse out;
    if (!Screen(text, fileName, out.errors)) return out;
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        out.errors.push_back({fileName, e.mark.line + 1, e.mark.column + 1, "", "not readable as YAML: " + e.msg});
        return out;
    } catch (const std::exception& e) {
        out.errors.push_back({fileName, 0, 0, "", std::string("not readable as YAML: ") + e.what()});
        return out;
    }
    // Screen has already refused whitespace-only text, so a null root here means the text held
    // only comments.
    if (root.IsNull()) {
        out.errors.push_back({fileName, 0, 0, "", "the file holds no input, only comments"});
        return out;
    }
    auto model = std::make_unique<AnalysisModel>();
    try {
        Reader reader(fileName, *model, out.errors);
        reader.block(RootBlock(), root, "", Index{}, kNoCode);
        // The cross checks read option values from the model, so they run only when the walk found
        // no errors.
        if (out.errors.empty()) CrossChecks(root, *model, fileName, out.errors);
    } catch (const std::exception& e) {
        out.errors.push_back({fileName, 0, 0, "", std::string("the input cannot be read: ") + e.what()});
    }
    if (!out.errors.empty()) return out;
    out.model = Complete(*model, fileName, out.errors);
    return out;
}

ReadableParse ReadReadableFile(const std::string& path) {
    // Binary mode passes the bytes unchanged to Screen, so its BOM, NUL and tab checks see the
    // file exactly as it is.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReadableParse out;
        out.errors.push_back({path, 0, 0, "", "the file cannot be opened"});
        return out;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The size is checked before the whole file is read into memory.
    if (size > static_cast<std::streamoff>(kMaxInputBytes)) {
        ReadableParse out;
        out.errors.push_back(
            {path, 0, 0, "", "the file holds " + std::to_string(size) + " bytes; a readable input is at most 4 MiB"});
        return out;
    }
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    return ReadReadableText(text.str(), path);
}

}  // namespace drovi
