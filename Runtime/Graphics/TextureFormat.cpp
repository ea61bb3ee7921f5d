/*
 * Classifies texture format numbers and computes how many bytes an image level takes.
 * ComputeTextureSize handles block formats by rounding each side up to whole blocks, and leaves
 * the rest to the bytes-per-pixel table by way of GetRowBytesFromWidthAndFormat. The functions
 * share no mutable state, so they can be called in any order.
 */
#include "Runtime/Graphics/TextureFormat.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

// Indexed by format number. Entries past the listed ones are zero, so unassigned numbers below
// kTexFormatCount yield 0 bytes.
constexpr int kBytesPerPixel[kTexFormatCount] = {0, 1, 2, 3, 4, 4, 16, 2, 3, 2, 0, 0, 0, 2, 4};

int Blocks(int n, int edge) { return (n + edge - 1) / edge; }

int AstcBlockEdge(int format) {
    constexpr int kEdges[6] = {4, 5, 6, 8, 10, 12};
    // Two runs of six formats share the edges: 48 and 54 both give 4, 53 and 59 both give 12.
    return kEdges[(format - kTexFormatASTC_4x4_A) % 6];
}

}}  // namespace ::ORVEX_FILE_ID

bool IsValidTextureFormat(int format) {
    return (format >= 1 && format <= 14) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
}

bool IsCompressedTextureFormat(int format) {
    return (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
}

int GetBytesPerPixel(int format) {
    if (format < 0 || format >= kTexFormatCount || IsCompressedTextureFormat(format)) return 0;
    return ORVEX_FILE_ID::kBytesPerPixel[format];
}

int GetRowBytesFromWidthAndFormat(int width, int format) { return width * GetBytesPerPixel(format); }

int ComputeTextureSize(int width, int height, int format) {
    using namespace ORVEX_FILE_ID;
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    switch (format) {
        case kTexFormatDXT1:
        case kTexFormatATC_RGB:
            return Blocks(w, 4) * Blocks(h, 4) * 8;
        case kTexFormatDXT3:
        case kTexFormatDXT5:
        case kTexFormatATC_RGBA:
            return Blocks(w, 4) * Blocks(h, 4) * 16;
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4:
            // Small levels are padded to a minimum: 4x4 counts as 32 bits per row times 8 rows,
            // which is 32 bytes.
            return ((w < 8 ? 32 : w * 4) * std::max(h, 8) + 7) / 8;
        case kTexFormatPVRTC_RGB2:
        case kTexFormatPVRTC_RGBA2:
            return ((w < 16 ? 32 : w * 2) * std::max(h, 8) + 7) / 8;
        // ETC and EAC decoders read whole 4x4 blocks, so the level holds whole blocks.
        case kTexFormatETC1:
        case kTexFormatEAC_R:
        case kTexFormatEAC_R_SIGNED:
        case kTexFormatETC2_RGB:
        case kTexFormatETC2_RGBA1:
            return Blocks(std::max(w, 1), 4) * Blocks(std::max(h, 1), 4) * 8;
        case kTexFormatEAC_RG:
        case kTexFormatEAC_RG_SIGNED:
        case kTexFormatETC2_RGBA8:
            return Blocks(std::max(w, 1), 4) * Blocks(std::max(h, 1), 4) * 16;
        default:
            break;
    }
    if (format >= 38 && format <= 40) return 0;
    if (format >= kTexFormatASTC_4x4_A && format <= kTexFormatASTC_12x12_B) {
        const int edge = AstcBlockEdge(format);
        return Blocks(w, edge) * Blocks(h, edge) * 16;
    }
    return h * GetRowBytesFromWidthAndFormat(w, format);
}
