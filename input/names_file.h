// NAMES.DAT: the six names of a run, one per line, written by the front end.
#pragma once

#include <string>

#include "base/run_files.h"

namespace drovi {

inline constexpr const char* kNamesFile = "NAMES.DAT";

struct NamesFileResult {
    bool opened = false;
    int missingLine = 0;  // 1..6: the first line that could not be read; 0: all read
    int tooLongLine = 0;  // 1..4: the first file name longer than a line of NAMES.DAT holds
};

// Reads the six lines into `files`; each is a field of 256 characters whose
// trailing blanks (and a "\r") are dropped. A file name (lines 1 to 4) that
// does not fit is never cut, for a cut name may be another existing file:
// `tooLongLine` names it. The user and company names are cut to 256.
// Only a regular file is read as NAMES.DAT; a pipe would block the caller.
NamesFileResult ReadNamesFile(const std::string& path, RunFiles& files);

}  // namespace drovi
