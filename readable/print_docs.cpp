// Prints what the field table makes for the repository: the JSON Schema of
// the readable input and the input reference.
//   drovi_readable_docs schema | reference | --write DIR
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "readable/readable_format.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::cerr << "drovi_readable_docs: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc == 2 || argc == 3 ? argv[1] : "";
    if (what == "schema" && argc == 2) {
        std::cout << drovi::GenerateJsonSchema();
        return 0;
    }
    if (what == "reference" && argc == 2) {
        std::cout << drovi::GenerateInputReference();
        return 0;
    }
    if (what == "--write" && argc == 3) {
        const std::string dir = argv[2];
        const bool ok = Write(dir + "/drovi-input.schema.json", drovi::GenerateJsonSchema()) &&
                        Write(dir + "/reference.md", drovi::GenerateInputReference());
        return ok ? 0 : 1;
    }
    std::cerr << "usage: drovi_readable_docs schema | reference | --write DIR\n";
    return 2;
}
