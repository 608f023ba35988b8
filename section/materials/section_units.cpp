/*
 * Builds the eight-character report unit labels, choosing the SI set or the US customary set.
 */
#include "section/materials/section_units.h"

namespace drovi {
namespace {

std::string label8(const char* text) {
    std::string s(text);
    // resize pads a shorter text with blanks and cuts a longer one to its first eight characters.
    s.resize(8, ' ');
    return s;
}

}  // namespace

SectionUnitLabels MakeSectionUnitLabels(bool si) {
    if (si)
        return {label8(" kPa"),  label8(" m"),     label8(" kN"),  label8(" rad/m"),
                label8(" kN-m"), label8(" sq. m"), label8(" m^4"), label8(" kN-m^2")};
    return {label8(" ksi"),    label8(" in"),      label8(" kips"), label8(" rad/in"),
            label8(" in-kip"), label8(" sq. in."), label8(" in^4"), label8(" lb-in^2")};
}

}  // namespace drovi
