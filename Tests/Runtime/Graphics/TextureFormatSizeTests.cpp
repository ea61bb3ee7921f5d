/*
 * Pins down the size arithmetic for texture formats: bytes of one level, of a mip chain and of a
 * row, plus the per-format facts behind them. The expected numbers are worked out by hand and
 * compared with the functions' results, so no pixel data or device is involved. One test runs a
 * table of levels, the next sums chains, another pushes sizes beyond 32 bits, and the last sweeps
 * format codes by numeric range. Because those ranges are literals, renumbering the format enum
 * breaks the sweep even if the sizes stay right.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

struct SizeCase {
    int width, height, format, bytes;
};

TEST(TextureFormatSizes, OneLevelOfEveryFamily) {
    // Block formats round each side up separately: 5x5 DXT5 is 2 x 2 blocks of 16 bytes, 64. PVRTC
    // rounds sides up to powers of two instead: 20x8 at two bits per pixel counts as 32x8, 64
    // bytes. Zero sides differ by family: DXT1 gives 0, ETC2_RGB still one block of 8.
    const SizeCase cases[] = {
        // Uncompressed: rows of bytes per pixel.
        {3, 2, kTexFormatRGB24, 18}, {4, 4, kTexFormatARGBFloat, 256}, {5, 3, kTexFormatAlpha8, 15},
        {5, 3, kTexFormatARGB4444, 30}, {2, 2, kTexFormatRGBA32, 16}, {2, 2, kTexFormatARGB32, 16},
        {3, 1, kTexFormatRGB565, 6}, {3, 1, kTexFormatBGR24, 9}, {3, 1, kTexFormatLuminanceAlpha16, 6},
        {3, 1, kTexFormatRGBA4444, 6}, {3, 1, kTexFormatBGRA32, 12},
        // DXT and ATC: whole 4x4 blocks.
        {1, 1, kTexFormatDXT1, 8}, {5, 5, kTexFormatDXT5, 64}, {6, 2, kTexFormatATC_RGB, 16},
        {8, 8, kTexFormatDXT3, 64}, {4, 4, kTexFormatATC_RGBA, 16}, {0, 0, kTexFormatDXT1, 0}, {0, 3, kTexFormatATC_RGBA, 0},
        // PVRTC: minimum levels, and sides that are not powers of two sized on the power-of-two grid.
        {1, 1, kTexFormatPVRTC_RGBA4, 32}, {1, 1, kTexFormatPVRTC_RGB2, 32}, {32, 32, kTexFormatPVRTC_RGB4, 512},
        {32, 32, kTexFormatPVRTC_RGB2, 256}, {16, 4, kTexFormatPVRTC_RGB2, 32}, {64, 16, kTexFormatPVRTC_RGBA2, 256},
        {12, 12, kTexFormatPVRTC_RGB4, 128}, {20, 8, kTexFormatPVRTC_RGBA2, 64}, {9, 33, kTexFormatPVRTC_RGBA4, 512},
        // ETC and EAC: small sides, and sides that are not multiples of 4 count whole blocks.
        {2, 2, kTexFormatETC1, 8}, {2, 2, kTexFormatETC2_RGBA8, 16}, {8, 8, kTexFormatETC2_RGBA8, 64},
        {6, 6, kTexFormatETC1, 32}, {5, 9, kTexFormatEAC_R, 48}, {5, 5, kTexFormatEAC_RG_SIGNED, 64},
        {1, 7, kTexFormatETC2_RGBA1, 16}, {0, 0, kTexFormatETC2_RGB, 8}, {13, 4, kTexFormatEAC_R_SIGNED, 32},
        {6, 6, kTexFormatEAC_RG, 64},
        // ASTC: blocks of the code's edge, both series alike.
        {10, 10, kTexFormatASTC_5x5_B, 64}, {13, 13, kTexFormatASTC_12x12_A, 64}, {4, 4, kTexFormatASTC_4x4_A, 16},
        {9, 9, kTexFormatASTC_8x8_B, 64}, {11, 6, kTexFormatASTC_10x10_A, 32}, {7, 7, kTexFormatASTC_6x6_B, 64},
        // Reserved and unassigned codes have no bytes.
        {7, 7, 38, 0}, {7, 7, 39, 0}, {7, 7, 40, 0}, {7, 7, 37, 0}, {7, 7, 20, 0}, {7, 7, 60, 0}, {7, 7, -1, 0},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(ComputeTextureSize(c.width, c.height, c.format), c.bytes)
            << "format " << c.format << " " << c.width << "x" << c.height;
}

TEST(TextureFormatSizes, MipChains) {
    EXPECT_EQ(ComputeFullMipchainSize(4, 4, kTexFormatRGBA32), 64 + 16 + 4);
    // Each side halves on its own and stops at 1: 8x2, 4x1, 2x1, 1x1, at two bytes per pixel.
    EXPECT_EQ(ComputeFullMipchainSize(8, 2, kTexFormatRGB565), 32 + 8 + 4 + 2);
    EXPECT_EQ(ComputeMipchainSize(8, 2, kTexFormatRGB565, 2), 40);
    // A zero side empties the whole chain, although five levels are asked for.
    EXPECT_EQ(ComputeMipchainSize(0, 8, kTexFormatRGBA32, 5), 0);
    EXPECT_EQ(ComputeMipchainSize(8, 8, kTexFormatRGBA32, 0), 0);
    // Levels below a block still take a whole block.
    EXPECT_EQ(ComputeFullMipchainSize(8, 8, kTexFormatDXT1), 32 + 8 + 8 + 8);
    // Levels past the 32nd keep their 1x1 size.
    EXPECT_EQ(ComputeMipchainSize(1, 1, kTexFormatRGBA32, 40), 160);

    // The largest of the three sides decides the count: 17 goes 17, 8, 4, 2, 1, five levels. Zero
    // sides still count one level.
    EXPECT_EQ(CalculateMipMapCount3D(0, 0, 1), 1);
    EXPECT_EQ(CalculateMipMapCount3D(256, 128, 1), 9);
    EXPECT_EQ(CalculateMipMapCount3D(3, 5, 17), 5);
    EXPECT_EQ(CalculateMipMapCount3D(1, 1, 1), 1);
}

TEST(TextureFormatSizes, SizesTooLargeFor32BitsSaturate) {
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(ComputeTextureSize(100000, 100000, kTexFormatARGBFloat), kMax);
    EXPECT_EQ(ComputeTextureSize(1 << 30, 1 << 30, kTexFormatDXT5), kMax);
    // The first level alone is 3,600,000,000 bytes, already past the limit of 2,147,483,647.
    EXPECT_EQ(ComputeFullMipchainSize(30000, 30000, kTexFormatRGBA32), kMax);
    EXPECT_EQ(GetRowBytesFromWidthAndFormat(1 << 30, kTexFormatARGBFloat), kMax);
    // Large but still representable, so the exact product must come back, not the saturated value.
    EXPECT_EQ(ComputeTextureSize(10000, 10000, kTexFormatARGBFloat), 1600000000);
}

TEST(TextureFormatSizes, FormatSetsAndBlockRules) {
    // Starts below zero and runs past 59 so that codes outside the enum are covered too.
    for (int format = -2; format < 64; ++format) {
        const bool valid = (format >= 1 && format <= 14) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
        const bool compressed = (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 59);
        // A subset of the compressed codes. The rest, such as 53 (ASTC 12x12), report an edge of 1
        // and no block bytes, so callers can't size them from these two queries.
        const bool fourByFour = (format >= 10 && format <= 12) || (format >= 34 && format <= 36) || (format >= 41 && format <= 47);
        EXPECT_EQ(IsValidTextureFormat(format), valid) << format;
        EXPECT_EQ(IsCompressedTextureFormat(format), compressed) << format;
        EXPECT_EQ(GetTextureFormatBlockEdge(format), fourByFour ? 4 : 1) << format;
        if (compressed || !valid) {
            EXPECT_EQ(GetBytesPerPixel(format), 0) << format;
        }
        if (!fourByFour) {
            EXPECT_EQ(GetCompressedBlockBytes(format), 0) << format;
        }
    }
    // Indexed by format code, so it needs an entry for each code up to kTexFormatBGRA32; the zeros
    // are code 0 and the DXT codes 10 to 12.
    const int bytesPerPixel[] = {0, 1, 2, 3, 4, 4, 16, 2, 3, 2, 0, 0, 0, 2, 4};
    for (int format = 0; format <= kTexFormatBGRA32; ++format) EXPECT_EQ(GetBytesPerPixel(format), bytesPerPixel[format]);

    // For two-bit PVRTC this is the minimum width; the size table above counts a 1x1 level as 16x8
    // pixels, 32 bytes, not 16x16.
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatPVRTC_RGB2), 16);
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatPVRTC_RGBA2), 16);
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatPVRTC_RGBA4), 8);
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatETC2_RGBA8), 4);
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatASTC_12x12_A), 1);
    EXPECT_EQ(GetTextureFormatMinimumEdge(kTexFormatRGBA32), 1);

    for (int format : {kTexFormatDXT1, kTexFormatETC1, kTexFormatATC_RGB, kTexFormatEAC_R, kTexFormatEAC_R_SIGNED,
                       kTexFormatETC2_RGB, kTexFormatETC2_RGBA1})
        EXPECT_EQ(GetCompressedBlockBytes(format), 8) << format;
    for (int format : {kTexFormatDXT3, kTexFormatDXT5, kTexFormatATC_RGBA, kTexFormatEAC_RG, kTexFormatEAC_RG_SIGNED,
                       kTexFormatETC2_RGBA8})
        EXPECT_EQ(GetCompressedBlockBytes(format), 16) << format;

    // Row bytes exist for uncompressed formats, here 10 pixels of 4 bytes; a block format gives 0,
    // so it can't serve as a pitch there.
    EXPECT_EQ(GetRowBytesFromWidthAndFormat(10, kTexFormatBGRA32), 40);
    EXPECT_EQ(GetRowBytesFromWidthAndFormat(10, kTexFormatDXT5), 0);
}

}}  // namespace ::ORVEX_FILE_ID
