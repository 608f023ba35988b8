// The heading loop of the current input format.
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "input/readers.h"
#include "model/run.h"

namespace drovi {
namespace {

void readTitle(RecordReader& in) {
    auto& title = in.run().model->title;
    for (int i = 1; i <= kTitleLines; ++i)
        if (!in.text(title[i], "a line of the title")) return;
}

struct Heading {
    std::string_view name;
    void (*read)(RecordReader&);
};

// Headings are matched whole against the line without its trailing blanks, so case and leading
// blanks count. GROUPEFF and GROUP EFFECT FACTORS reach the same reader, and a heading given twice
// is simply read again.
constexpr Heading kHeadings[] = {
    {"TITLE", readTitle},
    {"OPTIONS", ReadOptions},
    {"SECTIONS", ReadSections},
    {"AXIAL THRUST LOADS", ReadAxialThrustLoads},
    {"SOIL LAYERS", ReadSoilLayers},
    {"TIP SHEAR", ReadTipShear},
    {"PILE BATTER AND SLOPE", ReadPileBatterAndSlope},
    {"GROUPEFF", ReadGroupEffectFactors},
    {"LRFD LOADS", ReadLrfdLoads},
    {"LRFD FACTORS AND CASES", ReadLrfdFactorsAndCases},
    {"LOADING", ReadLoading},
    {"SOIL MOVEMENTS", ReadSoilMovements},
    {"GROUP EFFECT FACTORS", ReadGroupEffectFactors},
    {"DEPTHS OF PRINTED P-Y CURVES", ReadPrintedPyDepths},
};

}  // namespace

// The line is named by its number and shown without its trailing blanks,
// so that the engineer finds it in the file.
void ReportUnrecognizedLine(Run& run, const std::string& line) {
    const std::string_view text = TrimRight(line);
    const std::string where = "Line " + edit::I0(run.input.recordNumber());
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"", "", "***** INPUT ERROR *****", "", "The following line is unrecognized or is out-of-order", "",
                  text.empty() ? where + " is blank." : where + ": " + std::string(text), "", ""});
    run.terminate(ErrorCode::Input(99));
}

void ReadCurrentFormat(Run& run) {
    RecordReader in(run);
    std::string line;
    for (;;) {
        // The section name is cleared first, so the heading line itself is read with no section
        // set.
        in.setSection("");
        if (!in.text(line, "a section heading or END")) return;
        const std::string_view key = TrimRight(line);
        const Heading* heading = nullptr;
        for (const auto& h : kHeadings)
            if (key == h.name) heading = &h;
        if (heading) {
            in.setSection(heading->name);
            heading->read(in);
            // Readers return nothing, so the run is asked whether one failed; on success the next
            // line must be another heading or END.
            if (run.failed()) return;
            continue;
        }
        // END ends the loop at once, so any records after it are never read.
        if (key == "END") {
            BuildAxialThrustList(*run.model);
            return;
        }
        return ReportUnrecognizedLine(run, line);
    }
}

}  // namespace drovi
