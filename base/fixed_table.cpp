/*
 * Throws TableIndexError naming the bad index and the range 1..capacity.
 */
#include "base/fixed_table.h"

#include <string>

namespace drovi {

void TableIndexFault(int index, int capacity) {
    throw TableIndexError("table index " + std::to_string(index) + " outside 1.." + std::to_string(capacity));
}

}  // namespace drovi
