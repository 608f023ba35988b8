// Small pieces the section reports share.
#pragma once

#include <string>

namespace drovi {

// A unit label without its trailing blanks (" in     " -> " in").
inline std::string TrimmedUnit(const std::string& label) { return label.substr(0, label.find_last_not_of(' ') + 1); }

}  // namespace drovi
