// Look-ups in the field table and the scaling of its values.
#include "readable/field_table.h"

namespace drovi::readable {
namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

// Any system other than USCS or SI falls through to the general label.
const char* UnitIn(const Units& units, UnitSystem system) {
    switch (system) {
        case UnitSystem::USCS:
            return units.uscs;
        case UnitSystem::SI:
            return units.si;
        default:
            return units.general;
    }
}

// Turns a written value into the stored one. In SI a length written in millimetres is divided by
// 1000, so 600 mm is stored as 0.6. Areas are divided by 1e6 and inertias by 1e12; USCS and
// general values pass unchanged. Degrees become radians in every system, so 180 gives pi.
double ToModel(double written, Scale scale, UnitSystem system) {
    const bool si = system == UnitSystem::SI;
    switch (scale) {
        case Scale::SiMillimetre:
            return si ? written / 1000.0 : written;
        case Scale::SiArea:
            return si ? written / 1.0E6 : written;
        case Scale::SiInertia:
            return si ? written / 1.0E12 : written;
        case Scale::Degrees:
            return written * kPi / 180.0;
        case Scale::None:
            break;
    }
    return written;
}

// Inverts ToModel step by step, so a stored 0.6 with SiMillimetre in SI is written as 600, and pi
// radians under Degrees as 180.
double FromModel(double stored, Scale scale, UnitSystem system) {
    const bool si = system == UnitSystem::SI;
    switch (scale) {
        case Scale::SiMillimetre:
            return si ? stored * 1000.0 : stored;
        case Scale::SiArea:
            return si ? stored * 1.0E6 : stored;
        case Scale::SiInertia:
            return si ? stored * 1.0E12 : stored;
        case Scale::Degrees:
            return stored * 180.0 / kPi;
        case Scale::None:
            break;
    }
    return stored;
}

// Does a linear search of the field's choices and returns the first with this code. It returns
// nullptr when none matches.
const Choice* ChoiceByCode(const Field& field, int code) {
    for (const Choice& c : field.choices)
        if (c.code == code) return &c;
    return nullptr;
}

const Choice* ChoiceByName(const Field& field, const std::string& name) {
    for (const Choice& c : field.choices)
        if (name == c.name) return &c;
    return nullptr;
}

// A zero mask means the field holds under every code. kNoCode, meaning no selector code is known,
// passes any mask. Otherwise the code's bit must be set.
bool Applies(std::uint32_t mask, int code) { return mask == 0 || code == kNoCode || (mask & Bit(code)) != 0; }

// Several fields may share a key and differ only in their masks, such as the two "width" fields of
// a section. The first whose when and parentWhen both fit is returned. When code is kNoCode, the
// first key match is returned even if its parentWhen fails. For any other code a key with no
// fitting field gives nullptr.
const Field* FindField(const Block& block, const std::string& key, int code, int parentCode) {
    const Field* any = nullptr;
    for (const Field& f : block.fields) {
        if (key != f.key) continue;
        if (Applies(f.when, code) && Applies(f.parentWhen, parentCode)) return &f;
        if (!any) any = &f;
    }
    return code == kNoCode ? any : nullptr;
}

}  // namespace drovi::readable
