// The host called as from a command line in the tests: its exit status and
// what it wrote to standard output and error; the bundled example it runs.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/host.h"

namespace drovi::host {

inline const std::string kExample = std::string(DROVI_EXAMPLES_DIR) + "/elastic_pile_in_soft_clay.inp";

struct Outcome {
    int exit;
    std::string out, err;
};

inline Outcome RunHost(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int exit = Main(args, out, err);
    return {exit, out.str(), err.str()};
}

}  // namespace drovi::host
