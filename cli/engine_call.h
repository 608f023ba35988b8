// One call of the engine in a given working folder. The engine finds
// NAMES.DAT in the process's working directory, so the call changes it for
// the run; the engine's own messages on standard output and standard error
// are caught, so that the host can tell whether it spoke and print them in
// their place.
#pragma once

#include <filesystem>
#include <string>

namespace drovi::host {

struct EngineCall {
    bool called = false;  // false: the folder could not be entered
    int status = 0;
    std::string messages;  // what the engine wrote to standard output and error
};

EngineCall CallEngineIn(const std::filesystem::path& folder);

}  // namespace drovi::host
