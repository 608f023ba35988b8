// libFuzzer target and judge: any bytes as an input data file go through a
// whole run (NAMES.DAT, reading, the checks, the analysis, the status line)
// in a scratch folder, and the outputs must agree with the status by the
// run judge: a status of 0 or a warning is an answer (finite numbers, the
// normal status line, the equilibrium verdict of every load case), any
// other status names its error. A violation aborts, so libFuzzer keeps the
// input. The seeds hold files of all three formats.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/environment.h"
#include "engine/run_driver.h"
#include "support/run_judge.h"
#include "support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static drovi::testing::TempDir dir;
    static const drovi::FixedEnvironment env(dir.path().string(), drovi::LocalTime{});
    static const bool named = (dir.write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\nuser\ncompany\n"), true);
    (void)named;
    // The run's own tag dispatch picks the reader: "DROVIP6", "DROVIP5", or
    // the untagged (oldest) format for anything else.
    dir.write("pile.inp", std::string(reinterpret_cast<const char*>(data), size));
    const int status = drovi::RunAnalysis(env);
    const std::string fault =
        drovi::testing::JudgeRun(status, dir.read("pile.out"), dir.read("pile.plt"), dir.read("pile.msg"));
    if (!fault.empty()) {
        std::fprintf(stderr, "run judge: %s (status %d)\n", fault.c_str(), status);
        std::abort();
    }
    return 0;
}
