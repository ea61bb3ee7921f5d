/*
 * Packs a combiner form, its sources and its scale into the 32-bit word that a texture stage
 * stores.
 */
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"

namespace Quillet {

// Each field is masked to its own bits. Texture times primary, doubled, gives 0x02010103; a lerp
// from texture and primary by the previous alpha (source 4) puts that source in the operation,
// 0x84, and gives 0x01018403.
uint32_t MakeCombiner(CombinerForm form, uint32_t s1, uint32_t s2, uint32_t s3, uint32_t scale) {
    uint32_t operation = 0, low = s2 & 0xFFu;
    switch (form) {
        case kCombineSource: operation = 0; low = 0; break;
        case kCombineMultiply: operation = 1; break;
        case kCombineAdd: operation = 2; break;
        case kCombineAddSigned: operation = 3; break;
        case kCombineSubtract: operation = 4; break;
        case kCombineDot3: operation = 6; break;
        case kCombineDot3RGBA: operation = 7; break;
        case kCombineLerp: operation = 0x80u + (s3 & 0x0Fu); break;
        // The three-operand forms hold their middle source in the operation and the last in byte 0.
        case kCombineMultiplyAdd: operation = 0xA0u + (s2 & 0x0Fu); low = s3 & 0xFFu; break;
        case kCombineMultiplyAddSigned: operation = 0xC0u + (s2 & 0x0Fu); low = s3 & 0xFFu; break;
        case kCombineMultiplySubtract: operation = 0xE0u + (s2 & 0x0Fu); low = s3 & 0xFFu; break;
    }
    return ((scale & 0xFFu) << 24) | ((s1 & 0xFFu) << 16) | (operation << 8) | low;
}

}  // namespace Quillet
