// The OPTIONS section: sixteen records in fixed order.
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "input/current/current_format.h"
#include "model/run.h"

namespace drovi {
namespace {

using namespace options_limits;

// A YES/NO keyword record "<keyword> YES" or "<keyword> NO". On anything
// else the message lines go to the report and the run ends with error 95.
bool readSwitch(RecordReader& in, std::string_view keyword, bool& value, std::initializer_list<std::string> message) {
    // Matches the whole record, trailing blanks aside, against "<keyword> YES" or "<keyword> NO".
    // Case and spacing must be exact, so "UseLRFD yes" or two blanks before NO end the run.
    std::string line;
    if (!in.text(line, ("the option " + std::string(keyword)).c_str())) return false;
    const std::string_view key = TrimRight(line);
    if (key == std::string(keyword) + " YES") {
        value = true;
        return true;
    }
    if (key == std::string(keyword) + " NO") {
        value = false;
        return true;
    }
    // The caller supplies the message lines, so each switch names its own option; the error number
    // is 95 for all of them.
    WriteMessage(in.run(), MessageTo::Report, message);
    in.run().terminate(ErrorCode::Input(95));
    return false;
}

// Units is the first OPTIONS record, and the tolerance check further on depends on it. Any other
// text ends the run through the unrecognized-line message, error 99.
bool readUnits(RecordReader& in) {
    std::string line;
    if (!in.text(line, "the option Units")) return false;
    const std::string_view key = TrimRight(line);
    auto& units = in.run().model->options.unitSystem;
    if (key == "Units USCS") {
        units = UnitSystem::USCS;
    } else if (key == "Units SI") {
        units = UnitSystem::SI;
    } else if (key == "Units GENERAL") {
        units = UnitSystem::GENERAL;
    } else {
        ReportUnrecognizedLine(in.run(), line);
        return false;
    }
    return true;
}

// Record 8, fixed columns: 1-8 ignored, 9-14 CYCLIC or STATIC, 15-20 the
// number of cycles as a real field of width 6 (blanks ignored, all blank 0).
bool readLoadingType(RecordReader& in) {
    std::string line;
    if (!in.text(line, "the loading type (STATIC or CYCLIC)")) return false;
    auto& o = in.run().model->options;
    // Padding to 20 columns lets a short record be read as blanks instead of running past its end;
    // for example, eight blanks then STATIC gives type STATIC and a blank cycles field.
    std::string padded = line;
    padded.resize(20, ' ');
    const std::string type = padded.substr(8, 6);
    if (type == "CYCLIC") {
        o.cyclic = true;
    } else if (type == "STATIC") {
        o.cyclic = false;
    } else {
        WriteMessage(in.run(), MessageTo::Report, {"INPUT ERROR - Unrecognized command for loading type option"});
        in.run().terminate(ErrorCode::Input(95));
        return false;
    }
    std::string field;
    // Blanks anywhere in the field are dropped before parsing, so "1 0" reads as 10; text that
    // still fails to parse ends the read.
    for (char c : padded.substr(14, 6))
        if (c != ' ') field += c;
    double cycles = 0.0;
    if (!field.empty() && !ParseReal(field, cycles)) {
        in.unreadableValue("number of cycles in columns 15 to 20 (a number)", field);
        return false;
    }
    o.numberOfCycles = cycles;
    return true;
}

bool readIterations(RecordReader& in) {
    auto& o = in.run().model->options;
    // The first value of the record is skipped and the second is taken as the limit, accepted from
    // 30 to 1000 inclusive.
    if (!in.values({ValueItem::Skip(), ValueItem::Int(o.maxIterations, "maximum number of iterations")})) return false;
    if (o.maxIterations >= kMinIterations && o.maxIterations <= kMaxIterations) return true;
    const std::string n = edit::I0(o.maxIterations);
    const std::string problem =
        o.maxIterations < kMinIterations
            ? "Problem: Input value for iterations limit = " + n + " and is less than 30 iteractions"
            : "Problem: Input value for iterations limit = " + n + " and is more than 1,000 iteractions";
    WriteMessage(in.run(), MessageTo::Report,
                 {"***** Input Data Error No. 95 *****", "", problem,
                  "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
    in.run().terminate(ErrorCode::Input(95));
    return false;
}

// Reads the tolerance after a skipped first value and checks it against the bounds in
// options_limits.
bool readTolerance(RecordReader& in) {
    auto& o = in.run().model->options;
    if (!in.values(
            {ValueItem::Skip(), ValueItem::Real(o.convergenceTolerance, "deflection tolerance for convergence")}))
        return false;
    // The bounds depend on the unit system: USCS uses inches with errors 65 and 66, SI uses metres
    // with 67 and 68, and GENERAL is not checked. Example: 1E-11 in USCS gives error 65.
    const double tol = o.convergenceTolerance;
    int error = 0;
    if (o.unitSystem == UnitSystem::USCS) {
        if (tol < kMinToleranceInches)
            error = 65;
        else if (tol > kMaxToleranceInches)
            error = 66;
    } else if (o.unitSystem == UnitSystem::SI) {
        if (tol < kMinToleranceMetres)
            error = 67;
        else if (tol > kMaxToleranceMetres)
            error = 68;
    }
    if (error == 0) return true;
    // Indexed by error - 65, so the four texts must stay in the order of errors 65 to 68.
    static constexpr const char* kProblem[] = {
        "Input value for convergence tolerance is too small (less than 1E-10 inches).",
        "Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
    };
    // Errors 65 and 66 are the USCS ones, so they get the recommendation in inches.
    const char* recommendation = error <= 66 ? "The recommended value for convergence tolerance is 0.00001 inches."
                                             : "The recommended value for convergence tolerance is 2.54E-7 meters.";
    WriteMessage(
        in.run(), MessageTo::LogThenReport,
        {"", "**** Input Data Error No. " + edit::I0(error) + " ****", "", kProblem[error - 65], recommendation, ""});
    in.run().terminate(ErrorCode::Input(error));
    return false;
}

bool readIncrements(RecordReader& in) {
    auto& o = in.run().model->options;
    if (!in.values({ValueItem::Skip(), ValueItem::Int(o.pileIncrements, "number of pile increments")})) return false;
    // 40 and 500 themselves pass. A count below 40 ends the run with error 55 and one above 500
    // with error 56, each logged before the report.
    if (o.pileIncrements < kMinPileIncrements) {
        WriteMessage(
            in.run(), MessageTo::LogThenReport,
            {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
             "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
             "increments."});
        in.run().terminate(ErrorCode::Input(55));
        return false;
    }
    if (o.pileIncrements > kMaxPileIncrements) {
        WriteMessage(
            in.run(), MessageTo::LogThenReport,
            {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
             "Solution: Limit the number of pile increments to 500 or less."});
        in.run().terminate(ErrorCode::Input(56));
        return false;
    }
    return true;
}

// The code record is read only when ComputeInteraction is YES. Its text must be exactly AASHTO,
// ACI318 or Eurocode2, stored as 1, 2 or 3.
bool readInteraction(RecordReader& in) {
    auto& o = in.run().model->options;
    if (!readSwitch(in, "ComputeInteraction", o.computeInteraction,
                    {"INPUT ERROR - Unrecognized command for compute interaction option"}))
        return false;
    if (!o.computeInteraction) return true;
    constexpr std::size_t kCodeLength = 11;
    std::string code;
    if (!in.values({ValueItem::Skip(), ValueItem::Text(code, kCodeLength, "interaction diagram code")})) return false;
    if (code == "AASHTO") {
        o.interactionCode = 1;
    } else if (code == "ACI318") {
        o.interactionCode = 2;
    } else if (code == "Eurocode2") {
        o.interactionCode = 3;
    } else {
        WriteMessage(in.run(), MessageTo::Report, {"INPUT ERROR - Unrecognized command for interaction code option"});
        in.run().terminate(ErrorCode::Input(95));
        return false;
    }
    return true;
}

}  // namespace

// Reads the sixteen records in this fixed order and stops at the first one that fails. Units comes
// first because the tolerance bounds depend on it, and the interaction code record comes last only
// when ComputeInteraction is YES.
void ReadOptions(RecordReader& in) {
    auto& m = *in.run().model;
    auto& o = m.options;
    if (!readUnits(in)) return;
    if (!readSwitch(in, "UseLRFD", o.useLRFD, {"", "INPUT ERROR - Unrecognized command for LRFD analysis option"}))
        return;
    if (!readSwitch(in, "ComputeKmatrix", o.computeKmatrix,
                    {"", "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option"}))
        return;
    if (!readSwitch(in, "UseTipShear", o.useTipShear, {"", "INPUT ERROR - Unrecognized command for tip shear option"}))
        return;
    if (!readSwitch(in, "UseSoilMovement", o.useSoilMovement,
                    {"", "INPUT ERROR - Unrecognized command for soil movement option", ""}))
        return;
    if (!readSwitch(in, "UsePYModifiers", o.usePYModifiers,
                    {"", "INPUT ERROR - Unrecognized command for use of p-y modifiers option"}))
        return;
    // Presets one p-y modifier point when modifiers are used; a GROUPEFF or GROUP EFFECT FACTORS
    // section read later replaces the count.
    m.pyModifierCount = o.usePYModifiers ? 1 : 0;
    bool eiOnly = false;
    if (!readSwitch(in, "ComputeEIOnly", eiOnly,
                    {"", "INPUT ERROR - Unrecognized command for compute nonlinear EI only option"}))
        return;
    // ComputeEIOnly YES means section capacity only; NO runs the nonlinear EI analysis.
    o.analysisType = eiOnly ? AnalysisType::SectionCapacityOnly : AnalysisType::NonlinearEI;
    // This is record 8, whose columns are fixed, unlike the value records around it.
    if (!readLoadingType(in)) return;
    if (!readIterations(in)) return;
    // The maximum allowable deflection is taken as read, with no range check.
    if (!in.values({ValueItem::Skip(), ValueItem::Real(o.maxDeflection, "maximum allowable deflection")})) return;
    if (!readTolerance(in)) return;
    if (!readIncrements(in)) return;
    if (!readSwitch(in, "PrintSummaryOnly", o.printSummaryOnly,
                    {"", "INPUT ERROR - Unrecognized command for print summary only option"}))
        return;
    // The printing increment is stored as read, with no range check.
    if (!in.values({ValueItem::Skip(), ValueItem::Int(o.printIncrement, "printing increment")})) return;
    if (!readSwitch(in, "PrintPYCurves", o.printPYCurves,
                    {"", "INPUT ERROR - Unrecognized command for p-y curve output depths option"}))
        return;
    // Its result is unused because nothing follows it in OPTIONS.
    readInteraction(in);
}

}  // namespace drovi
