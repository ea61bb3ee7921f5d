/*
 * Answers size questions about texture formats from their numbers alone. LevelBytes does the
 * central work: it applies a block, PVRTC, ASTC or bytes-per-pixel rule in 64-bit arithmetic, and
 * the public size functions cap its result at INT32_MAX. Mip chains call it once per level, with
 * each side halved and held at 1 or more. Several tests are ranges over the enum, so renumbering
 * or inserting a format means checking them all.
 */
#include "Runtime/GfxDevice/TextureFormat.h"

#include <algorithm>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

// Indexed by format number; entries after the listed ones are zero, which is what compressed
// formats report. BGRA32 is 0 here because GetBytesPerPixel answers it before the lookup.
constexpr int kBytesPerPixel[kTexFormatCount] = {0, 1, 2, 3, 4, 4, 16, 2, 3, 2, 0, 0, 0, 2, 0};

// Rounds up, so a partial block counts whole: 5 pixels with edge 4 give 8 / 4 = 2.
int64_t Blocks(int64_t n, int64_t edge) { return (n + edge - 1) / edge; }

int64_t NextPowerOfTwo(int64_t n) {
    int64_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

int Saturate(int64_t bytes) {
    return (int)std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max());
}

bool IsAstc(int format) { return format >= kTexFormatASTC_4x4_A && format <= kTexFormatASTC_12x12_B; }

int AstcBlockEdge(int format) {
    // The A and B formats run through the same six edges in the same order, hence the modulo:
    // ASTC_8x8_B is 57 - 48 = 9, 9 % 6 = 3, edge 8.
    constexpr int kEdges[6] = {4, 5, 6, 8, 10, 12};
    return kEdges[(format - kTexFormatASTC_4x4_A) % 6];
}

bool IsFourByFourBlockFormat(int format) {
    return (format >= kTexFormatDXT1 && format <= kTexFormatDXT5) ||
           (format >= kTexFormatETC1 && format <= kTexFormatATC_RGBA) ||
           (format >= kTexFormatEAC_R && format <= kTexFormatETC2_RGBA8);
}

// ETC and EAC levels are never smaller than one block.
bool IsEtcOrEac(int format) { return format == kTexFormatETC1 || (format >= kTexFormatEAC_R && format <= kTexFormatETC2_RGBA8); }

int64_t LevelBytes(int64_t w, int64_t h, int format) {
    // This test must precede the general 4x4 one, which also matches these formats. They differ
    // for an empty side: 0 x 0 takes 8 bytes in ETC2_RGB but 0 in DXT1.
    if (IsEtcOrEac(format))
        return Blocks(std::max<int64_t>(w, 1), 4) * Blocks(std::max<int64_t>(h, 1), 4) * GetCompressedBlockBytes(format);
    if (IsFourByFourBlockFormat(format)) return Blocks(w, 4) * Blocks(h, 4) * GetCompressedBlockBytes(format);
    switch (format) {
        // 4x4 blocks of 8 bytes; the block grid is a power of two on each side.
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4:
            // A 10 x 5 level is sized as 16 x 8: 4 x 2 blocks, 64 bytes.
            return Blocks(NextPowerOfTwo(std::max<int64_t>(w, 8)), 4) * Blocks(NextPowerOfTwo(std::max<int64_t>(h, 8)), 4) * 8;
        // 8x4 blocks of 8 bytes.
        case kTexFormatPVRTC_RGB2:
        case kTexFormatPVRTC_RGBA2:
            // The same 10 x 5 level has 2 x 2 of these wider blocks, 32 bytes.
            return Blocks(NextPowerOfTwo(std::max<int64_t>(w, 16)), 8) * Blocks(NextPowerOfTwo(std::max<int64_t>(h, 8)), 4) * 8;
        default:
            break;
    }
    if (IsAstc(format)) {
        const int edge = AstcBlockEdge(format);
        return Blocks(w, edge) * Blocks(h, edge) * 16;
    }
    return h * w * GetBytesPerPixel(format);
}

}}  // namespace ::ORVEX_FILE_ID

bool IsValidTextureFormat(int format) {
    return (format >= 1 && format <= 14) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
}

bool IsCompressedTextureFormat(int format) {
    return (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
}

int GetBytesPerPixel(int format) {
    if (format == kTexFormatBGRA32) return 4;
    if (format < 0 || format >= kTexFormatCount) return 0;
    return ORVEX_FILE_ID::kBytesPerPixel[format];
}

int GetRowBytesFromWidthAndFormat(int width, int format) {
    return ORVEX_FILE_ID::Saturate((int64_t)width * GetBytesPerPixel(format));
}

int ComputeTextureSize(int width, int height, int format) {
    return ORVEX_FILE_ID::Saturate(ORVEX_FILE_ID::LevelBytes(std::max(width, 0), std::max(height, 0), format));
}

int ComputeMipchainSize(int width, int height, int format, int levelCount) {
    using namespace ORVEX_FILE_ID;
    // An empty image is 0 bytes here; without this check the clamp to 1 below would charge it for
    // 1-pixel levels.
    if (width <= 0 || height <= 0 || levelCount <= 0) return 0;
    int64_t total = 0;
    for (int i = 0; i < levelCount; ++i) {
        // Shifting a 32-bit int by 32 or more is undefined, and 31 already brings any positive
        // side to 0.
        const int shift = std::min(i, 31);
        // Small levels still cost a whole block: DXT1 at 4 x 4 with 3 levels is 8 + 8 + 8 = 24
        // bytes.
        total += LevelBytes(std::max(1, width >> shift), std::max(1, height >> shift), format);
        // Further levels cannot change the saturated answer.
        if (total > std::numeric_limits<int32_t>::max()) break;
    }
    return Saturate(total);
}

int ComputeFullMipchainSize(int width, int height, int format) {
    return ComputeMipchainSize(width, height, format, CalculateMipMapCount3D(width, height, 1));
}

int CalculateMipMapCount3D(int width, int height, int depth) {
    auto highestBit = [](int v) {
        // Starting at -1 makes a zero or negative side lose to any real one. For 256 x 100 x 1 the
        // bits are 8, 6 and 0, giving 9 levels.
        int bit = -1;
        for (uint32_t u = (uint32_t)std::max(v, 0); u != 0; u >>= 1) ++bit;
        return bit;
    };
    return std::max({highestBit(width), highestBit(height), highestBit(depth)}) + 1;
}

int GetTextureFormatBlockEdge(int format) { return ORVEX_FILE_ID::IsFourByFourBlockFormat(format) ? 4 : 1; }

int GetTextureFormatMinimumEdge(int format) {
    // One number serves both sides, though LevelBytes needs 16 only for the width of these formats
    // and 8 for the height.
    if (format == kTexFormatPVRTC_RGB2 || format == kTexFormatPVRTC_RGBA2) return 16;
    if (format == kTexFormatPVRTC_RGB4 || format == kTexFormatPVRTC_RGBA4) return 8;
    return ORVEX_FILE_ID::IsFourByFourBlockFormat(format) ? 4 : 1;
}

int GetCompressedBlockBytes(int format) {
    switch (format) {
        case kTexFormatDXT1:
        case kTexFormatETC1:
        case kTexFormatATC_RGB:
        case kTexFormatEAC_R:
        case kTexFormatEAC_R_SIGNED:
        case kTexFormatETC2_RGB:
        case kTexFormatETC2_RGBA1:
            return 8;
        default:
            // A 4x4-block format not listed above counts as 16 bytes, so a new 8-byte one needs
            // its own case.
            return ORVEX_FILE_ID::IsFourByFourBlockFormat(format) ? 16 : 0;
    }
}
