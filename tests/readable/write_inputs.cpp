// Writes every current-format input given as YAML and as JSON into a
// folder, for the schema check (tests/readable/check_schema.sh).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "readable/current_writer.h"
#include "readable/model_loader.h"
#include "readable/readable_format.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: readable_write_inputs OUTDIR INPUT...\n";
        return 2;
    }
    int written = 0;
    for (int k = 2; k < argc; ++k) {
        const drovi::LoadedModel loaded = drovi::LoadModel(argv[k]);
        // Current-format inputs only (the older ones reach the readable format
        // through the current format's reader); those the engine refuses or
        // that have no unit system have no twin.
        if (!loaded.model || loaded.format != drovi::InputFormat::Current ||
            loaded.model->options.unitSystem == drovi::UnitSystem{} || !drovi::WriteCurrentFormat(*loaded.model).ok())
            continue;
        const std::filesystem::path stem =
            std::filesystem::path(argc > 0 ? argv[1] : ".") / std::filesystem::path(argv[k]).stem();
        std::ofstream(stem.string() + ".yaml") << drovi::WriteReadable(*loaded.model, drovi::ReadableSyntax::Yaml);
        std::ofstream(stem.string() + ".json") << drovi::WriteReadable(*loaded.model, drovi::ReadableSyntax::Json);
        ++written;
    }
    std::cout << written << " inputs written\n";
    return written > 0 ? 0 : 1;
}
