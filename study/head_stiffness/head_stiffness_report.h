// The report block of the pile-head stiffness matrix and its ten plot
// records (Line 14).
#pragma once

namespace drovi {

struct Run;
struct HeadStiffness;

// The plot records carry the signed terms; the report tables print their
// absolute values.
void WriteHeadStiffness(Run& run, const HeadStiffness& hs);

}  // namespace drovi
