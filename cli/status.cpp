/*
 * Turns a status returned by DGO into words and an exit code: 0 is normal, negatives are warnings,
 * 100 to 199 input errors, 200 to 299 runtime errors, and a few single values have their own
 * words.
 */
#include "cli/status.h"

namespace drovi::host {

std::string BriefStatus(int status) {
    if (status == 0) return "normal";
    // -300 is tested before the general negative case, which would otherwise call it warning 300.
    if (status == -300) return "warnings of several kinds";
    if (status < 0) return "warning " + std::to_string(-status);
    if (status == 99) return "soil modulus not a number";
    if (status == 999) return "soil-property look-up failed";
    // The ranges come after 99 and 999 so that those keep their own words; 125 gives "input data
    // error 25".
    if (status >= 100 && status <= 199) return "input data error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "runtime error " + std::to_string(status - 200);
    return "unknown status " + std::to_string(status);
}

std::string DescribeStatus(int status) {
    if (status == 0) return "The analysis ended normally.";
    if (status == -300) return "The analysis ended normally with warnings of more than one kind.";
    if (status < 0) return "The analysis ended normally with warning " + std::to_string(-status) + ".";
    if (status == 99) return "The analysis stopped: a computed soil modulus is not a number.";
    // 228 and 229 come before the 200 to 299 range, which would give them only the general
    // runtime-error sentence.
    if (status == 228) return "The analysis stopped: computation error 28, the deflections are not numbers.";
    if (status == 229) return "The analysis stopped: runtime error 29, a soil layer is too thin to hold a node.";
    if (status == 999) return "The analysis stopped: internal failure of the soil-property look-up.";
    if (status >= 100 && status <= 199)
        return "The analysis ended due to input data error " + std::to_string(status - 100) + ".";
    if (status >= 200 && status <= 299)
        return "The analysis ended due to runtime error " + std::to_string(status - 200) + ".";
    return "The engine returned the unknown status " + std::to_string(status) + ".";
}

// Any warning status, being negative, gives exit code 0 like a normal run.
int ExitCodeFor(int status) { return status > 0 ? 1 : 0; }

}  // namespace drovi::host
