// Checks of counts read from a value record, shared by the readers of every
// input format.
#pragma once

#include "input/record_reader.h"

namespace drovi {

// Reads a count and checks it against lo..hi (input error 34 outside).
bool ReadCount(RecordReader& in, int& count, const char* what, int lo, int hi);

// The number of points of a distributed lateral load just read: 0, or 2 to
// 50 (input error 34 above 50, 75 for one point or a negative number).
bool CheckDistributedLoadCount(RecordReader& in, int points);

}  // namespace drovi
