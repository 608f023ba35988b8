// The six lines of NAMES.DAT: the files of a run and the licensee.
#pragma once

#include <string>

namespace drovi {

// Trailing blanks removed.
struct RunFiles {
    std::string input;
    std::string report;
    std::string plot;
    std::string runLog;
    std::string userName;
    std::string companyName;
};

}  // namespace drovi
