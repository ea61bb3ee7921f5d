/*
 * Checks source-to-target pairs and records them in a table indexed by target, with bit masks
 * beside it. Adding and merging both write through Bind, which updates table and masks together,
 * so the last source given for a target wins.
 */
#include "Runtime/Shaders/Quillet/ParserChannelBindings.h"

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace { namespace ORVEX_FILE_ID {

enum { kTargetVertex = 1, kTargetColor = 2, kTargetNormal = 3, kTargetTexCoord = 4, kTargetTexCoord7 = 12,
       kTargetAttr0 = 13, kTargetAttr15 = 28 };
enum { kSourceVertex = 0, kSourceNormal = 1, kSourceColor = 2, kSourceTexCoord0 = 3, kSourceTangent = 5 };

void SetSourceBit(Quillet::ParserChannelBindings& bindings, int source) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, hence the range
    // test.
    if (source >= 0 && source < 32) bindings.sourceMask |= 1u << source;
}

void Bind(Quillet::ParserChannelBindings& bindings, int source, int target) {
    // Target 0 has no table entry: binding source 1 to it only sets bit 1 of sourceMask.
    if (target > 0 && target < Quillet::kBindTargetCount) {
        bindings.entries[target] = source;
        bindings.targetMask |= 1u << target;
    }
    SetSourceBit(bindings, source);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

ParserChannelBindings::ParserChannelBindings() { ClearChannelBindings(*this); }

void ClearChannelBindings(ParserChannelBindings& bindings) {
    // Zero would mean the vertex source, so unbound entries need -1.
    for (int32_t& entry : bindings.entries) entry = -1;
    bindings.targetMask = 0;
    bindings.sourceMask = 0;
}

bool CheckChannelBinding(int source, int target, ShaderErrors* errors) {
    using namespace ORVEX_FILE_ID;
    // Target 0 and the generic attributes accept whatever source is given. The fixed targets below
    // need their matching source, while texture coordinate targets take sources 3 to 5: 4 to 9
    // passes, 3 to 3 is reported.
    if (target == 0 || (target >= kTargetAttr0 && target <= kTargetAttr15)) return true;
    if (source == kSourceVertex && target == kTargetVertex) return true;
    if (source == kSourceNormal && target == kTargetNormal) return true;
    if (source == kSourceColor && target == kTargetColor) return true;
    if (source >= kSourceTexCoord0 && source <= kSourceTangent && target >= kTargetTexCoord && target <= kTargetTexCoord7)
        return true;
    if (errors) AddShaderError(*errors, FormatString("Invalid channel binding (%d to %d)", source, target), 0, false, false);
    return false;
}

void AddChannelBinding(ParserChannelBindings& bindings, int source, int target, bool check, ShaderErrors* errors) {
    if (check && !CheckChannelBinding(source, target, errors)) return;
    ORVEX_FILE_ID::Bind(bindings, source, target);
}

void MergeChannelBindings(ParserChannelBindings& destination, const ParserChannelBindings& source) {
    // Unbound entries are skipped so that they do not erase bindings the destination already has.
    for (int target = 0; target < kBindTargetCount; ++target)
        if (source.entries[target] != -1) ORVEX_FILE_ID::Bind(destination, source.entries[target], target);
}

}  // namespace Quillet
