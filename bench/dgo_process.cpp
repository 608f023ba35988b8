// One whole run as the front end makes it: a process that loads an engine
// library, calls DGO once in the working folder (which holds NAMES.DAT) and
// exits with its status. Timing it against the library of another build
// compares whole runs, loading included, with nothing of the host in them.
//
//   dgo_process LIBRARY
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dgo_process LIBRARY\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "dgo_process: %s\n", dlerror());
        return 2;
    }
    using Entry = int (*)();
    const auto dgo = reinterpret_cast<Entry>(dlsym(library, "DGO"));
    if (!dgo) {
        std::fprintf(stderr, "dgo_process: %s has no DGO\n", argv[1]);
        return 2;
    }
    const int status = dgo();
    std::printf("%d\n", status);
    return 0;
}
