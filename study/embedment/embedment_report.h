// The report block of the embedment-length study of a load case and its
// plot records (Line 11 with the number of lengths, a Line 12 per length).
#pragma once

namespace drovi {

struct Run;
struct EmbedmentResults;

// With no length answered, the block says so and shows the last two
// solutions of the last trial.
void WriteEmbedmentStudy(Run& run, int c, const EmbedmentResults& results);

}  // namespace drovi
