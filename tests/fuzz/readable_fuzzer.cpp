// libFuzzer target for the readable reader: any bytes as a YAML input. The
// reader must refuse them with located errors or give a model; a model is
// written in the current format and goes through a whole run in a scratch
// folder, judged as the input fuzzer's runs are (tests/support/run_judge.h).
// A model the readable reader accepted must also come out as text the
// engine's reader can read: an unreadable value (input error 32), a file that
// ends too soon (33) or an unrecognised line (99) is the writer's fault. A
// violation aborts, so libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/environment.h"
#include "engine/run_driver.h"
#include "readable/current_writer.h"
#include "readable/readable_format.h"
#include "support/run_judge.h"
#include "support/temp_dir.h"

namespace {

[[noreturn]] void fault(const std::string& what, int status) {
    std::fprintf(stderr, "readable fuzzer: %s (status %d)\n", what.c_str(), status);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static drovi::testing::TempDir dir;
    static const drovi::FixedEnvironment env(dir.path().string(), drovi::LocalTime{});
    static const bool named = (dir.write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\nuser\ncompany\n"), true);
    (void)named;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const drovi::ReadableParse parse = drovi::ReadReadableText(text, "pile.yaml");
    if (!parse.model) {
        if (parse.errors.empty()) fault("refused without an error", 0);
        for (const auto& e : parse.errors)
            if (e.message.empty()) fault("an error without its message", 0);
        return 0;
    }
    const drovi::CurrentFormatText current = drovi::WriteCurrentFormat(*parse.model);
    if (!current.ok()) return 0;  // a model the current format cannot carry is refused by name
    dir.write("pile.inp", current.text);
    const int status = drovi::RunAnalysis(env);
    if (status == 132 || status == 133 || status == 199) fault("the engine cannot read the converted text", status);
    const std::string judged =
        drovi::testing::JudgeRun(status, dir.read("pile.out"), dir.read("pile.plt"), dir.read("pile.msg"));
    if (!judged.empty()) fault("run judge: " + judged, status);
    return 0;
}
