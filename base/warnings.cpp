/*
 * Counts each warning code's occurrences and reduces the registry to the run's warning result.
 */
#include "base/warnings.h"

#include <cstdlib>

namespace drovi {

void RecordWarning(WarningRegistry& r, int code) {
    const int key = std::abs(code);
    int n = r.count[key];
    // A code already counted the maximum number of times is not stored again; latest still shows
    // its count.
    if (n >= kMaxWarningCode) {
        r.latest = n;
        return;
    }
    ++n;
    r.latest = n;
    r.count[key] = n;
    r.slot[n] = code;
}

int CountRecordedWarningCodes(WarningRegistry& r) {
    int codes = 0;
    for (int n : r.count)
        if (n != 0) ++codes;
    r.latest = codes;
    return codes;
}

int WarningResult(const WarningRegistry& r) {
    // latest counts codes only after CountRecordedWarningCodes has replaced it.
    if (r.latest > 1) return kSeveralWarnings;
    if (r.latest != 1) return 0;
    // The one code counted.
    for (int k = 1; k <= kMaxWarningCode; ++k)
        if (r.count[k] != 0) return -k;
    return 0;
}

}  // namespace drovi
