// The numbered input errors of the older formats, with the texts these
// formats have always written: first to the run log, then to the report.
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/messages.h"
#include "input/legacy/older_reader.h"

namespace drovi {
namespace {

// Writes the numbered input errors of the older formats, each a fixed block of text. Every error
// ends the run with ErrorCode::Input of its number and returns false, so a reader can stop with
// "return XError(run)". Most errors go through fail, which sends one block to the log and then to
// the report. BarCountError writes a different problem line to each destination, and
// OlderFormatError frames caller-supplied lines between blank lines. The header turns, for
// example, 7 into "**** Input Data Error No. 7 ****".
bool fail(Run& run, int number, std::initializer_list<std::string> lines) {
    WriteMessage(run, MessageTo::LogThenReport, lines);
    run.terminate(ErrorCode::Input(number));
    return false;
}

std::string header(int number) { return "**** Input Data Error No. " + edit::I0(number) + " ****"; }

}  // namespace

// A single function covers both bounds: tooMany selects error 56 and its message, otherwise error
// 55 is written.
bool IncrementsError(Run& run, bool tooMany) {
    if (tooMany)
        return fail(run, 56,
                    {header(56), "", "Problem:  The number of pile increments is more than 300.", "",
                     "Solution: Limit the number of pile increments to 300 or less."});
    return fail(run, 55,
                {header(55), "", "Problem:  The number of pile increments is less than 40.", "",
                 "Solution: Increase the number of pile increments to more than 40,",
                 "          preferably 100 or more increments."});
}

bool PileLengthError(Run& run) {
    return fail(run, 57,
                {header(57), "", "Problem:  The input value for pile length is zero.", "",
                 "Solution: Review and correct the data for pile length."});
}

bool DimensionPointCountError(Run& run) {
    return fail(run, 59,
                {header(59), "", "Problem:  The number of pile diameter values is more than 40.", "",
                 "Solution: Limit the number of input values to 40 or less."});
}

// Both layouts report error 7 with the same sense. The "DROVIP5" text uses the indented
// Problem/Solution layout, and the untagged text puts each phrase on its own unindented line.
bool NoSoilDataError(Run& run, OlderLayout layout) {
    if (layout == OlderLayout::Earlier)
        return fail(run, 7,
                    {header(7), "", "Problem:  Number of points defining effective unit weight vs. depth is",
                     "          zero and number of input p-y curves is also zero.", "",
                     "Solution: Please input data for soil layering vs. depth, effective unit",
                     "          weight vs. depth, and shear strength vs. depth to use internally",
                     "          generated p-y curves."});
    return fail(run, 7,
                {header(7), "", "Number of points defining effective unit weight vs. depth is zero ",
                 "and number of input p-y curves is also zero.", "",
                 "Solution:", "Please input data for soil layering vs. depth, effective unit",
                 "weight vs. depth, and shear strength vs. depth to use internally", "generated p-y curves."});
}

bool MultipliersWithUserCurvesError(Run& run) {
    return fail(run, 6,
                {header(6), "", "p-y multipliers cannot be specified for use with user-specified p-y curves", "",
                 "Solution:", "Consult the technical manual for how to compute p-y multipliers",
                 "and adjust the user-specified p-y as needed."});
}

// The layer number is written into the solution line so the user can find the faulty layer. The
// block starts with two blank lines, unlike the others built with fail.
bool LayerDepthsError(Run& run, int layer) {
    return fail(run, 47,
                {"", "", header(47), "", "Problem:  Depth of top of soil layer is greater than or equal to depth of ",
                 "          bottom of soil layer.", "",
                 "Solution: Correct the data for top and bottom depths of soil layer " + edit::I0(layer), ""});
}

bool LiquefiedSandWidthError(Run& run) {
    return fail(run, 71,
                {header(71), "", "Problem:  A pile diameter of less than 0.3 meters (11.8 inches) was defined",
                 "          for a soil layer defined using the liquefied sand criteria. The liquefied",
                 "          sand criteria is valid only for pile diameters ranging from 0.3 to 2.44",
                 "          meters (12 to 96 inches) in diameter.", "",
                 "Solution: Increase the value of pile diameter over the depth range of the",
                 "          liquefied sand layer.", ""});
}

bool TopLayerError(Run& run) {
    return fail(
        run, 61,
        {header(61), "", "Problem:  The depth of the bottom of the top soil layer is less than ",
         "          or equal to zero. This will cause the layering correction to ",
         "          p-y curves to generate incorrect p-y curves below the top layer.", "",
         "Solution: The top soil layer must extend from the ground surface to below ", "          the pile head.",
         "          The upper soil layer must be defined so that the vertical effective stress",
         "          at the pile head correctly generated with the correct vertical thickness.",
         "          One way to correct the input",
         "          data is to combine the upper soil layers into a single layer with one effective",
         "          unit weight that results in the correct effective stress at the pile head and ",
         "          to extend the soil layer to just below the top of the pile."});
}

bool IterationLimitError(Run& run) {
    return fail(run, 64,
                {header(64), "", "Input value for iteration limit is outside the range of 40 to 1000.",
                 "The number of iterations must be between 40 and 1000.", ""});
}

// number must be 65 to 68, because it indexes kProblem from 65. For example, 67 selects the third
// text ("too small, meters"), and numbers above 66 take the metre recommendation. toleranceError
// in load_records.cpp supplies these values.
bool ToleranceError(Run& run, int number) {
    static constexpr const char* kProblem[] = {
        "Input value of convergence tolerance is too small (less than 1E-10 inches).",
        "Input value of convergence tolerance is too large (more than 0.001 inches). ",
        "Input value of convergence tolerance is too small (less than 2.5E-12 meters). ",
        "Input value of convergence tolerance too large (more than 2.54E-5 meters). ",
    };
    // Errors 65 and 66 are the USCS pair, so they get the recommendation in inches.
    const char* recommendation = number <= 66 ? "The recommended value for convergence tolerance is 0.00001 inches."
                                              : "The recommended value for convergence tolerance is 2.54E-7 meters.";
    return fail(run, number, {header(number), "", kProblem[number - 65], recommendation, ""});
}

bool DeflectionLimitError(Run& run) {
    return fail(
        run, 69,
        {header(69), "", "Input value of excessive deflection limit is less than 10 percent of the pile diameter.",
         "The recommended value for convergence tolerance is 10 times the pile diameter.", ""});
}

bool SoilMovementCountError(Run& run, int count) {
    return fail(run, 53,
                {header(53), "", "Number of lines of soil movement data = " + edit::I0(count),
                 "The number of lines of soil movement data cannot exceed 50", ""});
}

bool CoreDiameterError(Run& run, double diameter, int section) {
    return fail(
        run, 70,
        {header(70), "",
         "Problem:  Diameter of inner core = " + edit::F(diameter, 8, 4) + " for Section " + edit::I(section, 1),
         "Solution: The diameter of the inner core cannot be less than or equal to zero.",
         "          Either change the section type or enter a value for the inner core diameter."});
}

// The run log and the report word the problem differently.
bool BarCountError(Run& run, int count) {
    // The solution lines are shared, and only the problem line differs between the two
    // destinations.
    const std::vector<std::string> solution = {
        "", "Solution: The number of rebar bars cannot exceed 100 bars.",
        "Reconfigure the bar layout using a smaller number of larger bars with ",
        "an equal area of steel and clear cover. The bending stiffness ",
        "is insensitive to the number of bars if more than 12 bars for an equal amount of steel."};
    // The log copy is written first and then the report copy, the same order fail uses for the
    // other errors.
    for (const bool log : {true, false}) {
        std::vector<std::string> lines = {
            header(26), "",
            log ? "Problem:  Number of rebar bars input is more than 100, = " + edit::I0(count) + ")"
                : "Problem:  Number of rebar bars input is more than 100 (= " + edit::I0(count) + ")"};
        lines.insert(lines.end(), solution.begin(), solution.end());
        WriteMessage(run, log ? MessageTo::Log : MessageTo::Report, lines);
    }
    // The run ends only after both copies are written.
    run.terminate(ErrorCode::Input(26));
    return false;
}

// Unlike fail, the header and the lines are wrapped with blank lines. The caller supplies the
// Problem/Solution lines with their own indentation.
bool OlderFormatError(Run& run, int number, const std::vector<std::string>& lines) {
    std::vector<std::string> block = {"", header(number), ""};
    block.insert(block.end(), lines.begin(), lines.end());
    block.push_back("");
    WriteMessage(run, MessageTo::LogThenReport, block);
    run.terminate(ErrorCode::Input(number));
    return false;
}

}  // namespace drovi
