// Numbers and names as the readable input writes and reads them.
#pragma once

#include <string>
#include <vector>

#include "readable/field_table.h"

namespace drovi::readable {

// A number as YAML and JSON read it: optional sign, digits, optional
// fraction and exponent; `integer` allows digits only. Nothing else: no
// separators, no hexadecimal, no infinities.
bool ParseNumber(const std::string& text, bool integer, double& value);

// The shortest text that reads back to `value` exactly.
std::string FormatNumber(double value);

// The value to write for a model value `stored` that the reader turns back
// into exactly `stored` through `scale`, with as few digits as that allows.
double WrittenValue(double stored, Scale scale, UnitSystem system);

// The name of `names` nearest to `name` when it is near enough to be a
// misspelling of it; "" otherwise.
std::string NearestName(const std::string& name, const std::vector<std::string>& names);

}  // namespace drovi::readable
