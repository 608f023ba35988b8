// The JSON Schema and the input reference, made from the field table.
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "readable/field_table.h"
#include "readable/readable_format.h"
#include "readable/readable_text.h"

namespace drovi {
namespace {

using namespace readable;
using Json = nlohmann::ordered_json;

std::string DefName(const Block& b) {
    std::string s;
    for (char c : std::string(b.name)) {
        if (c == '[' || c == ']') continue;
        s += c == '.' ? '_' : c;
    }
    return s.empty() ? "input" : s;
}

std::string UnitText(const Units& u) {
    if (!*u.uscs && !*u.si) return "";
    if (std::string(u.uscs) == u.si) return u.uscs;
    return std::string(u.uscs) + " (USCS), " + u.si + " (SI), " + u.general + " (GENERAL)";
}

// The discriminator field of a block (null without one).
const Field* Discriminator(const Block& b) {
    return *b.discriminator ? FindField(b, b.discriminator, kNoCode, kNoCode) : nullptr;
}

std::string NamesFor(const Block& b, std::uint32_t mask) {
    const Field* d = Discriminator(b);
    if (!d || mask == 0 || mask == ~0u) return "";
    std::string s;
    for (const Choice& c : d->choices)
        if (Applies(mask, c.code)) s += (s.empty() ? "" : ", ") + std::string(c.name);
    return s;
}

class SchemaMaker {
public:
    Json defs = Json::object();

    Json block(const Block& b) {
        const std::string name = DefName(b);
        if (!defs.contains(name)) {
            defs[name] = Json::object();  // reserves the name against recursion
            defs[name] = make(b);
        }
        return Json{{"$ref", "#/$defs/" + name}};
    }

private:
    Json number(const Field& f, bool integer) {
        Json s{{"type", integer ? "integer" : "number"}};
        if (f.min > -kNone) s[f.minOpen ? "exclusiveMinimum" : "minimum"] = f.min;
        if (f.max < kNone) s[f.maxOpen ? "exclusiveMaximum" : "maximum"] = f.max;
        return s;
    }
    Json value(const Field& f);
    Json make(const Block& b);
};

Json SchemaMaker::value(const Field& f) {
    Json s;
    switch (f.kind) {
        case Kind::Number:
        case Kind::Integer:
        case Kind::Name: {
            Json one;
            if (f.kind == Kind::Name) {
                one["enum"] = Json::array();
                for (const Choice& c : f.choices) one["enum"].push_back(c.name);
            } else {
                one = number(f, f.kind == Kind::Integer);
            }
            if (f.pairWhen != 0)
                s["anyOf"] = {one, Json{{"type", "array"}, {"items", one}, {"minItems", 2}, {"maxItems", 2}}};
            else
                s = one;
            if (f.hasDefault) {
                const Choice* c = f.kind == Kind::Name ? ChoiceByCode(f, static_cast<int>(f.defaultValue)) : nullptr;
                if (c)
                    s["default"] = c->name;
                else if (f.kind == Kind::Integer)
                    s["default"] = static_cast<long long>(f.defaultValue);
                else
                    s["default"] = f.defaultValue;
            }
            break;
        }
        case Kind::Boolean:
            s = {{"type", "boolean"}};
            if (f.hasDefault) s["default"] = f.defaultValue != 0.0;
            break;
        case Kind::Text:
            s = {{"type", "string"}, {"maxLength", kTextRecordLength}};
            if (f.hasDefault) s["default"] = "";
            break;
        case Kind::Lines:
            s["anyOf"] = {Json{{"type", "string"}},
                          Json{{"type", "array"},
                               {"items", Json{{"type", "string"}, {"maxLength", kTextRecordLength}}},
                               {"maxItems", f.maxCount}}};
            break;
        case Kind::NumberList:
            s = {{"type", "array"},
                 {"items", Json{{"type", "number"}}},
                 {"minItems", f.minCount},
                 {"maxItems", f.maxCount}};
            break;
        case Kind::Tuples: {
            Json point = {{"type", "array"}, {"minItems", f.columns.size()}, {"maxItems", f.columns.size()}};
            point["prefixItems"] = Json::array();
            for (const Column& c : f.columns) {
                std::string d = c.name;
                if (!UnitText(c.units).empty()) d += ", " + UnitText(c.units);
                point["prefixItems"].push_back(Json{{"type", "number"}, {"description", d}});
            }
            point["items"] = false;
            s = {{"type", "array"}, {"items", point}, {"minItems", f.minCount}, {"maxItems", f.maxCount}};
            break;
        }
        case Kind::Block:
            s = block(*f.child);
            break;
        case Kind::List:
            s = {{"type", "array"}, {"items", block(*f.child)}, {"minItems", f.minCount}, {"maxItems", f.maxCount}};
            break;
    }
    std::string d = f.description;
    if (!UnitText(f.units).empty()) d += "; " + UnitText(f.units);
    if (*f.defaultNote) d += "; " + std::string(f.defaultNote);
    d += ". Current format: " + std::string(f.record) + ".";
    Json out{{"title", f.key}, {"description", d}};
    out.update(s);
    return out;
}

Json SchemaMaker::make(const Block& b) {
    Json s{{"type", "object"}, {"description", b.description}};
    Json properties = Json::object();
    Json required = Json::array();
    for (const Field& f : b.fields) {
        if (!properties.contains(f.key)) properties[f.key] = value(f);
        if (f.required == ~0u && f.when == 0 && f.parentWhen == 0) required.push_back(f.key);
    }
    s["properties"] = properties;
    if (!required.empty()) s["required"] = required;
    s["additionalProperties"] = false;
    if (const Field* d = Discriminator(b)) {
        Json cases = Json::array();
        for (const Choice& c : d->choices) {
            std::set<std::string> keys;
            Json need = Json::array();
            for (const Field& f : b.fields) {
                if (!Applies(f.when, c.code)) continue;
                keys.insert(f.key);
                if (f.required != 0 && Applies(f.required, c.code) && f.parentWhen == 0 &&
                    !(f.required == ~0u && f.when == 0))
                    need.push_back(f.key);
            }
            Json test{{"properties", Json{{b.discriminator, Json{{"const", c.name}}}}}};
            // Left out, the discriminator takes its default: only that case matches.
            if (!d->hasDefault || c.code != static_cast<int>(d->defaultValue))
                test["required"] = Json::array({b.discriminator});
            Json then{{"propertyNames", Json{{"enum", Json(std::vector<std::string>(keys.begin(), keys.end()))}}}};
            if (!need.empty()) then["required"] = need;
            // Fields of a sub-block that only some values here allow (the
            // plastic moment of an elastic section with moment capacity).
            for (const Field& f : b.fields) {
                if (f.kind != Kind::Block || !Applies(f.when, c.code)) continue;
                Json inner = Json::object();
                for (const Field& g : f.child->fields) {
                    if (g.parentWhen == 0) continue;
                    if (!Applies(g.parentWhen, c.code))
                        inner["properties"][g.key] = false;
                    else if (g.required != 0)
                        inner["required"].push_back(g.key);
                }
                if (!inner.empty()) then["properties"][f.key] = inner;
            }
            cases.push_back(Json{{"if", test}, {"then", then}});
        }
        s["allOf"] = cases;
    }
    return s;
}

// ---- the reference -----------------------------------------------------

std::string Escape(std::string s) {
    std::string out;
    for (char c : s) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

std::string TypeText(const Field& f) {
    switch (f.kind) {
        case Kind::Number:
            return f.pairWhen ? "number or [top, bottom]" : "number";
        case Kind::Integer:
            return "whole number";
        case Kind::Boolean:
            return "true or false";
        case Kind::Name:
            return f.pairWhen ? "name or [top, bottom]" : "name";
        case Kind::Text:
            return "text";
        case Kind::Lines:
            return "lines of text";
        case Kind::NumberList:
            return "list of numbers";
        case Kind::Tuples: {
            std::string s = "list of [";
            for (std::size_t k = 0; k < f.columns.size(); ++k) s += (k ? ", " : "") + std::string(f.columns[k].name);
            return s + "]";
        }
        case Kind::Block:
            return "block `" + std::string(f.child->name) + "`";
        case Kind::List:
            return "list of `" + std::string(f.child->name) + "`";
    }
    return "";
}

std::string DefaultText(const Block& b, const Field& f) {
    if (f.required == ~0u && f.when == 0) return "required";
    std::string s;
    if (f.required != 0)
        s = f.required == ~0u || (f.when != 0 && (f.required & f.when) == f.when)
                ? std::string("required")
                : "required for " + NamesFor(b, f.required);
    if (f.parentWhen != 0 && f.required != 0) s = "required for elastic_with_moment_capacity";
    std::string d;
    if (*f.defaultNote)
        d = f.defaultNote;
    else if (f.hasDefault) {
        const Choice* c = f.kind == Kind::Name ? ChoiceByCode(f, static_cast<int>(f.defaultValue)) : nullptr;
        d = c                         ? std::string(c->name)
            : f.kind == Kind::Boolean ? (f.defaultValue != 0.0 ? "true" : "false")
            : f.kind == Kind::Text    ? "empty"
                                      : FormatNumber(f.defaultValue);
    } else if (f.required == 0) {
        d = "left out: none";
    }
    return s.empty() ? d : (d.empty() ? s : s + "; otherwise " + d);
}

std::string AllowedText(const Field& f) {
    if (f.kind == Kind::Name) {
        std::string s;
        for (const Choice& c : f.choices) s += (s.empty() ? "" : ", ") + std::string("`") + c.name + "`";
        return s;
    }
    std::string s;
    if (f.min > -kNone) s += (f.minOpen ? "> " : "≥ ") + FormatNumber(f.min);
    if (f.max < kNone) s += (s.empty() ? "" : ", ") + std::string(f.maxOpen ? "< " : "≤ ") + FormatNumber(f.max);
    if (f.maxCount > 0 && f.kind != Kind::Block)
        s += (s.empty() ? "" : "; ") + std::to_string(f.minCount) + " to " + std::to_string(f.maxCount) + " items";
    return s;
}

void BlockReference(const Block& b, std::string& out, std::set<const Block*>& done) {
    if (!done.insert(&b).second) return;
    std::string description = b.description;
    description[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(description[0])));
    out +=
        "\n## " + (*b.name ? "`" + std::string(b.name) + "`" : std::string("Top level")) + "\n\n" + description + ".";
    bool selects = false;
    for (const Field& f : b.fields) selects = selects || f.when != 0;
    if (*b.discriminator && selects)
        out += " The fields that belong depend on `" + std::string(b.discriminator) + "` (column \"for\").";
    out += "\n\n| field | type | unit USCS | unit SI | default | allowed | for | current format | meaning |\n";
    out += "|---|---|---|---|---|---|---|---|---|\n";
    for (const Field& f : b.fields) {
        std::string uscs = f.units.uscs, si = f.units.si;
        if (f.kind == Kind::Tuples) {
            auto join = [&](const char* Units::*unit) {
                std::string s;
                for (const Column& c : f.columns)
                    s += (s.empty() ? "" : ", ") + std::string(*(c.units.*unit) ? c.units.*unit : "-");
                return s;
            };
            uscs = join(&Units::uscs);
            si = join(&Units::si);
        }
        out += "| `" + std::string(f.key) + "` | " + TypeText(f) + " | " + uscs + " | " + si + " | " +
               Escape(DefaultText(b, f)) + " | " + Escape(AllowedText(f)) + " | " +
               (f.when ? NamesFor(b, f.when) : std::string("all")) + " | " + Escape(f.record) + " | " +
               Escape(f.description) + " |\n";
    }
    for (const Field& f : b.fields)
        if (f.child) BlockReference(*f.child, out, done);
}

void CodeTable(const Block& b, const char* key, const char* title, std::string& out) {
    const Field* f = FindField(b, key, kNoCode, kNoCode);
    out += "\n### " + std::string(title) + "\n\n| name | code | meaning | fields |\n|---|---|---|---|\n";
    for (const Choice& c : f->choices) {
        std::string fields;
        for (const Field& g : b.fields)
            if (key == std::string(b.discriminator) && g.when != 0 && Applies(g.when, c.code))
                fields += (fields.empty() ? "" : ", ") + std::string("`") + g.key + "`";
        out +=
            "| `" + std::string(c.name) + "` | " + std::to_string(c.code) + " | " + c.meaning + " | " + fields + " |\n";
    }
}

const Block* FindBlock(const Block& from, const std::string& name) {
    if (name == from.name) return &from;
    for (const Field& f : from.fields)
        if (f.child)
            if (const Block* b = FindBlock(*f.child, name)) return b;
    return nullptr;
}

}  // namespace

std::string GenerateJsonSchema() {
    SchemaMaker maker;
    const Json root = maker.block(RootBlock());
    Json schema{{"$schema", "https://json-schema.org/draft/2020-12/schema"}, {"$id", "drovi-input.schema.json"}};
    schema.update(maker.defs["input"]);
    schema["title"] = "Drovi input";
    schema["description"] =
        "A pile under lateral load: the pile, the soil, the loads and the options, every field by its name. "
        "Values are in the units of `units` (see each field).";
    maker.defs.erase("input");
    schema["$defs"] = maker.defs;
    (void)root;
    return schema.dump(2) + "\n";
}

std::string GenerateInputReference() {
    std::string out =
        "# Input reference\n\n"
        "<!-- Made by `drovi_readable_docs --write docs/input` from the field table in readable/; do not edit. -->\n\n"
        "Drovi reads two formats of the same model. The readable format is YAML (or JSON, the same fields): every "
        "value by its name, comments allowed, checked field by field before anything runs. The current format "
        "(files tagged `DROVIP6`) is the front end's record format: headings, then records of bare numbers in a "
        "fixed order. `drovi convert` turns one into the other. The JSON Schema "
        "[`drovi-input.schema.json`](drovi-input.schema.json) lets editors complete and check the readable "
        "format: put `# yaml-language-server: $schema=<path to the schema>` on the first line.\n\n"
        "Every value is in the unit of the unit system `units` names, as the columns show: no unit strings are "
        "written. A field with a default may be left out. Where a field is marked \"number or [top, bottom]\", one "
        "number gives the value at the top and the bottom of the layer (or elastic section); two give each. "
        "Points are lists of numbers in the order the type column shows. Names are written as they stand here, "
        "in snake_case. Numbers are plain: `2,000` or `\"35\"` are refused; `true` and `false` only.\n";
    std::set<const Block*> done;
    BlockReference(RootBlock(), out, done);
    out += "\n## Code tables\n\nThe names of the readable format and the codes of the current format.\n";
    CodeTable(*FindBlock(RootBlock(), "pile.sections[]"), "type", "Section types", out);
    CodeTable(*FindBlock(RootBlock(), "soil.layers[]"), "model", "Soil models and the properties each reads", out);
    CodeTable(*FindBlock(RootBlock(), "loads[]"), "head", "Pile-head conditions", out);
    CodeTable(*FindBlock(RootBlock(), "pile.sections[].elastic"), "shape", "Elastic shapes", out);
    CodeTable(*FindBlock(RootBlock(), "pile.sections[].strands"), "grade", "Strand grades", out);
    CodeTable(*FindBlock(RootBlock(), "lrfd.loads[]"), "type", "LRFD load types", out);
    out +=
        "\nThe soil properties are read at the top and at the bottom of each layer (the current format's two "
        "records per layer). A user p-y layer gives its unit weight and a curve at its top and at its bottom.\n\n"
        "Strand size codes by grade (diameter in / area in²; SI: × 0.0254 and × 0.0254²):\n\n"
        "| grade | 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 |\n|---|---|---|---|---|---|---|---|---|\n"
        "| `pci_250` | 0.34 / 0.058 | 0.25 / 0.036 | 0.3125 / 0.058 | 0.375 / 0.080 | 0.4375 / 0.108 | 0.5 / 0.144 | "
        "0.6 / 0.216 | — |\n"
        "| `pci_270` | 0.34 / 0.058 | 0.375 / 0.085 | 0.4375 / 0.115 | 0.5 / 0.153 | 0.5 / 0.167 | 0.5625 / 0.192 "
        "| 0.6 / 0.217 | 0.7 / 0.294 |\n"
        "| `pci_300` | 0.375 / 0.085 | 0.438 / 0.115 | 0.5 / 0.153 | 0.5 / 0.167 | 0.6 / 0.217 | — | — | — |\n"
        "| `smooth_145_ksi`, `smooth_160_ksi` | 0.75 / 0.442 | 0.875 / 0.601 | 1.0 / 0.785 | 1.125 / 0.994 | "
        "1.25 / 1.227 | 1.375 / 1.485 | — | — |\n"
        "| `deformed_bars` | 0.625 / 0.28 | 1.0 / 0.85 | 1.0 / 0.85 | 1.25 / 1.25 | 1.25 / 1.25 | 1.375 / 1.58 | — "
        "| — |\n"
        "\n## The older formats\n\n"
        "Files tagged `DROVIP5` and untagged files (the oldest format, which begins with its title) are read by "
        "the engine's own readers into the same model and converted from it. Their records map to the readable "
        "fields as follows:\n\n"
        "| older record | readable field |\n|---|---|\n"
        "| title line (the oldest format: one line) | `title` |\n"
        "| analysis type, loading, output and soil-movement flags | `options.analysis`, `options.loading`, "
        "`options.summary_only`, `options.use_soil_movement` |\n"
        "| pile increments, iteration limit, tolerance, deflection limit | `options.increments`, "
        "`options.max_iterations`, `options.tolerance`, `options.max_deflection` |\n"
        "| dimension points (depth, width, inertia, area, modulus) | `pile.sections` (two points per section) |\n"
        "| soil layers (model code, top, bottom, k) | `soil.layers[].model`, `top`, `bottom`, `k` |\n"
        "| unit-weight list and strength list by depth | the layer properties at `top` and `bottom` |\n"
        "| user p-y curves by depth | `py_curve_top`, `py_curve_bottom` of user p-y layers |\n"
        "| p-y modifiers | `py_modifiers` |\n"
        "| distributed loads, pile-head loads, tip shear | `distributed_loads`, `loads`, `tip_shear` |\n"
        "| ground slope | `batter_and_slope.ground_slope` |\n"
        "| depths of printed p-y curves | `printed_py_depths` |\n"
        "| soil movements | `soil_movements` |\n"
        "| embedment-length request for the whole run | `length_study` of every load case |\n"
        "\nWhat the current format cannot carry ends the conversion with a message that names it.\n";
    return out;
}

}  // namespace drovi
