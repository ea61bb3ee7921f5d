// Channel bindings of a shader definition: which source channel (vertex, normal, colour, first and
// second texture coordinates, tangent) feeds which bind target (vertex 1, colour 2, normal 3, the
// generic texture coordinate 4, texture coordinates 0-7 as 5-12, generic attributes 0-15 as 13-28).
#pragma once
#include <cstdint>

class ShaderErrors;

namespace Quillet {

enum { kBindTargetCount = 29 };

struct ParserChannelBindings {
    int32_t entries[kBindTargetCount];  // the source bound to each target, -1 when unbound
    uint32_t targetMask = 0;            // bit t: target t is bound
    uint32_t sourceMask = 0;            // bit s: source s is used

    ParserChannelBindings();
};

// Every target unbound, both masks empty.
void ClearChannelBindings(ParserChannelBindings& bindings);
// Adds "Invalid channel binding (%d to %d)" (line 0) and answers false for a pair the targets
// cannot take.
bool CheckChannelBinding(int source, int target, ShaderErrors* errors);
// Records one binding; with `check` an invalid pair is reported and skipped.
void AddChannelBinding(ParserChannelBindings& bindings, int source, int target, bool check, ShaderErrors* errors);
// Every binding of `source` overwrites the destination's entry for its target.
void MergeChannelBindings(ParserChannelBindings& destination, const ParserChannelBindings& source);

}  // namespace Quillet
