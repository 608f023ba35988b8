/*
 * Picks the reader by the input file's format tag and returns which format was chosen, even when
 * that reader has failed the run; an untagged file is rewound so its reader starts at the first
 * record.
 */
#include "base/input_file.h"
#include "input/readers.h"
#include "model/run.h"

namespace drovi {

InputFormat ReadInput(Run& run) {
    const std::string tag = ReadFormatTag(run.input);
    if (tag == kCurrentFormatTag) {
        ReadCurrentFormat(run);
        return InputFormat::Current;
    }
    if (tag == kEarlierFormatTag) {
        ReadEarlierFormat(run);
        return InputFormat::Earlier;
    }
    // Untagged: the first record is already data.
    run.input.rewind();
    ReadOldestFormat(run);
    return InputFormat::Oldest;
}

}  // namespace drovi
