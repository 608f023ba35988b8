/*
 * Forwards the arguments, both standard streams and stderr's terminal status to the host's Main.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/host.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return drovi::host::Main(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
