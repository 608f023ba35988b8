// The fields of the readable input: one table from which the reader, the
// writer, the JSON Schema and the input reference are all made, so that they
// cannot disagree. Each field knows its readable name, its type, its unit
// per unit system, its default, its range or allowed names, the record of
// the current format it stands for, and the model field it fills.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/analysis_model.h"

namespace drovi::readable {

enum class Kind {
    Number,      // a real
    Integer,     // a whole number
    Boolean,     // true or false
    Name,        // one name of `choices`
    Text,        // a line of text
    Lines,       // a list of lines of text
    NumberList,  // a list of numbers
    Tuples,      // a list of points, each a fixed list of numbers (`columns`)
    Block,       // a mapping of the fields of `child`
    List,        // a list of mappings of the fields of `child`
};

// How a value as written is stored in the model (the current format's own
// scaling while reading).
enum class Scale {
    None,
    SiMillimetre,  // SI: mm, stored in m
    SiArea,        // SI: mm², stored in m²
    SiInertia,     // SI: mm⁴, stored in m⁴
    Degrees,       // degrees, stored in radians
};

struct Units {
    const char* uscs = "";
    const char* si = "";
    const char* general = "";
};

struct Choice {
    const char* name;
    int code;
    const char* meaning;
};

// Where a value sits: the list items it belongs to, top (0) or bottom (1)
// of a layer or an elastic section, the point and its column.
struct Index {
    int item = 0;  // section, layer, load case, LRFD load or combination, point of a top-level list
    int sub = 0;   // bar, strand, user-EI thrust, LRFD distributed point
    int side = 0;
    int row = 0;
    int col = 0;
};

using Getter = double (*)(const AnalysisModel&, const Index&);
using Setter = void (*)(AnalysisModel&, const Index&, double);
using TextGetter = std::string (*)(const AnalysisModel&, const Index&);
using TextSetter = void (*)(AnalysisModel&, const Index&, const std::string&);
using Presence = bool (*)(const AnalysisModel&, const Index&);
using Action = void (*)(AnalysisModel&, const Index&);

struct Column {
    const char* name;
    Units units;
    Scale scale = Scale::None;
};

struct Block;

inline constexpr double kNone = 1e308;  // no bound

struct Field {
    const char* key = "";
    Kind kind = Kind::Number;
    const char* description = "";
    const char* record = "";  // heading, record and position in the current format
    Units units{};
    Scale scale = Scale::None;
    // The discriminator values (bit per code) for which the field belongs to
    // its block (0: always), and for which it must be given.
    std::uint32_t when = 0;
    std::uint32_t required = 0;
    // The same with the discriminator of the enclosing block.
    std::uint32_t parentWhen = 0;
    // Discriminator values for which a [top, bottom] pair may be given in
    // place of one value for both.
    std::uint32_t pairWhen = 0;
    bool hasDefault = false;
    double defaultValue = 0.0;
    const char* defaultNote = "";  // what leaving the field out means, when not a plain value
    double min = -kNone;
    double max = kNone;
    bool minOpen = false;  // min itself not allowed
    bool maxOpen = false;
    std::span<const Choice> choices{};
    Getter get = nullptr;
    Setter set = nullptr;
    TextGetter getText = nullptr;
    TextSetter setText = nullptr;
    // Optional fields without a plain default: whether the model holds the
    // field, and what leaving it out sets.
    Presence present = nullptr;
    Action absent = nullptr;
    // Block, List, Tuples, NumberList, Lines.
    const Block* child = nullptr;
    int Index::*slot = nullptr;  // which index a list item or point sets
    int minCount = 0;
    int maxCount = 0;
    Getter getCount = nullptr;
    Setter setCount = nullptr;
    std::span<const Column> columns{};
};

struct Block {
    const char* name;           // the path of the block in the reference ("pile.sections[]")
    const char* description;    // one line
    const char* discriminator;  // key of the Name field whose code selects fields (or "")
    std::span<const Field> fields;
};

// Codes are 0..16 (-3 for the void core shares 3's fields); others select nothing.
constexpr std::uint32_t Bit(int code) {
    const int c = code < 0 ? -code : code;
    return c < 32 ? 1u << c : 0u;
}
template <typename... C>
constexpr std::uint32_t Bits(C... codes) {
    return (Bit(codes) | ...);
}

// The whole input: units, title, options, pile, soil, loads and the
// optional blocks, in the order the writer writes them.
const Block& RootBlock();

// The unit of a value in a unit system ("" when it has none).
const char* UnitIn(const Units& units, UnitSystem system);

// The value stored in the model for a value as written, and back.
double ToModel(double written, Scale scale, UnitSystem system);
double FromModel(double stored, Scale scale, UnitSystem system);

// The choice of a field by code or name (nullptr when none).
const Choice* ChoiceByCode(const Field& field, int code);
const Choice* ChoiceByName(const Field& field, const std::string& name);

// The field of a block by key that belongs with the discriminator value
// `code` (any code when `code` is kNoCode).
inline constexpr int kNoCode = -1000;
const Field* FindField(const Block& block, const std::string& key, int code, int parentCode);

bool Applies(std::uint32_t mask, int code);

}  // namespace drovi::readable
