#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

struct RGBA {
    int r, g, b, a;
};

// Decoded pixels with the destination's row pitch.
struct Decoded {
    int width = 0;
    std::vector<uint8_t> pixels;
    RGBA At(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

void ExpectNear(const RGBA& actual, const RGBA& expected, int tolerance, const char* what, int x, int y) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << what << " r at " << x << "," << y;
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << what << " g at " << x << "," << y;
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << what << " b at " << x << "," << y;
    EXPECT_LE(std::abs(actual.a - expected.a), tolerance) << what << " a at " << x << "," << y;
}

// Decodes from a source of exactly the level's size, so a read past it is a sanitizer fault.
Decoded Decode(int format, int width, int height, const std::vector<uint8_t>& data, int destWidth, int destHeight) {
    EXPECT_EQ(data.size(), size_t(ComputeTextureSize(width, height, format)));
    Decoded out;
    out.width = destWidth;
    out.pixels.assign(size_t(destWidth) * std::max(height, destHeight) * 4, 0xAB);
    EXPECT_TRUE(DecompressNativeTextureFormat(format, width, height, data.data(), destWidth, destHeight,
                                              out.pixels.data()));
    return out;
}

void AppendLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void AppendBE64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 7; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

// PVRTC blocks: modulation word, then colour word, for every block of a level.
std::vector<uint8_t> PVRTCLevel(int blocks, uint32_t modulation, uint32_t colors) {
    std::vector<uint8_t> data;
    for (int i = 0; i < blocks; ++i) {
        AppendLE32(data, modulation);
        AppendLE32(data, colors);
    }
    return data;
}

TEST(TextureDecompression, PVRTCOpaqueWhiteIgnoresModulation) {
    for (int format : {kTexFormatPVRTC_RGB4, kTexFormatPVRTC_RGBA4, kTexFormatPVRTC_RGB2, kTexFormatPVRTC_RGBA2}) {
        const int width = format >= kTexFormatPVRTC_RGB4 ? 8 : 16;
        const Decoded d = Decode(format, width, 8, PVRTCLevel(4, 0x9C3A51E7u, 0xFFFFFFFEu), width, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < width; ++x) ExpectNear(d.At(x, y), {255, 255, 255, 255}, 0, "white", x, y);
    }
    // A 2 x 2 level still holds and reads four blocks.
    const Decoded small = Decode(kTexFormatPVRTC_RGBA4, 2, 2, PVRTCLevel(4, 0, 0xFFFFFFFEu), 4, 4);
    ExpectNear(small.At(1, 1), {255, 255, 255, 255}, 0, "2x2", 1, 1);
}

TEST(TextureDecompression, PVRTCFourBitModulationWeights) {
    // Colour A opaque black, colour B opaque white; pixel values 0, 1, 2, 3 along each row.
    const Decoded normal = Decode(kTexFormatPVRTC_RGB4, 8, 8, PVRTCLevel(4, 0xE4E4E4E4u, 0xFFFF8000u), 8, 8);
    const int weights[4] = {0, 95, 159, 255};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int w = weights[x & 3];
            ExpectNear(normal.At(x, y), {w, w, w, 255}, 0, "normal", x, y);
        }
    // Punch-through: weights 0, 4, 4, 8 and value 2 is transparent.
    const Decoded punch = Decode(kTexFormatPVRTC_RGBA4, 8, 8, PVRTCLevel(4, 0xE4E4E4E4u, 0xFFFF8001u), 8, 8);
    const RGBA expected[4] = {{0, 0, 0, 255}, {127, 127, 127, 255}, {127, 127, 127, 0}, {255, 255, 255, 255}};
    for (int x = 0; x < 8; ++x) ExpectNear(punch.At(x, 5), expected[x & 3], 0, "punch-through", x, 5);
}

TEST(TextureDecompression, PVRTCInterpolatesTwiddledNeighbours) {
    // Colour B is white only in block row 0, column 1 (twiddled address 2); modulation picks B.
    std::vector<uint8_t> data;
    for (int address = 0; address < 4; ++address) {
        AppendLE32(data, 0xFFFFFFFFu);
        AppendLE32(data, address == 2 ? 0xFFFF8000u : 0x80008000u);
    }
    const Decoded d = Decode(kTexFormatPVRTC_RGB4, 8, 8, data, 8, 8);
    ExpectNear(d.At(6, 2), {255, 255, 255, 255}, 0, "block centre", 6, 2);
    ExpectNear(d.At(2, 6), {0, 0, 0, 255}, 0, "other block centre", 2, 6);
    ExpectNear(d.At(4, 2), {127, 127, 127, 255}, 0, "half way across", 4, 2);
    ExpectNear(d.At(4, 0), {63, 63, 63, 255}, 0, "quarter", 4, 0);
}

TEST(TextureDecompression, PVRTCTwoBitModes) {
    // Mode 0: one bit per pixel, columns 0-3 of each block set.
    const Decoded bits = Decode(kTexFormatPVRTC_RGB2, 16, 8, PVRTCLevel(4, 0x0F0F0F0Fu, 0xFFFF8000u), 16, 8);
    for (int x = 0; x < 16; ++x) {
        const int w = (x & 7) < 4 ? 255 : 0;
        ExpectNear(bits.At(x, 3), {w, w, w, 255}, 0, "mode 0", x, 3);
    }
    // Mode 1: stored pixels (even x + y) have value 3 in even rows and 0 in odd rows; the others
    // average their four neighbours' weights to 4.
    const Decoded mixed = Decode(kTexFormatPVRTC_RGB2, 16, 8, PVRTCLevel(4, 0x00FF00FFu, 0xFFFF8001u), 16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const int w = ((x + y) & 1) ? 127 : ((y & 1) ? 0 : 255);
            ExpectNear(mixed.At(x, y), {w, w, w, 255}, 0, "mode 1", x, y);
        }
}

TEST(TextureDecompression, PVRTCRefusesSidesThatAreNotPowersOfTwo) {
    std::vector<uint8_t> data(size_t(ComputeTextureSize(12, 8, kTexFormatPVRTC_RGB4)), 0x5A);
    uint8_t untouched[12 * 8 * 4];
    std::fill(std::begin(untouched), std::end(untouched), 7);
    EXPECT_FALSE(DecompressNativeTextureFormat(kTexFormatPVRTC_RGB4, 12, 8, data.data(), 12, 8, untouched));
    EXPECT_FALSE(DecompressNativeTextureFormat(kTexFormatPVRTC_RGB4, 8, 8, data.data(), 4, 8, untouched));
    for (uint8_t b : untouched) ASSERT_EQ(b, 7);
}

struct BlockCase {
    const char* name;
    int format;
    uint64_t first, second;  // big-endian 64-bit halves (second only for 16-byte blocks)
    int x, y;
    RGBA expected;
};

TEST(TextureDecompression, ETCBlocksDecodeToReferencePixels) {
    const BlockCase cases[] = {
        // Individual mode: bases (136,136,136) and (255,0,0), tables {2,8} and {47,183}.
        {"individual +a", kTexFormatETC1, 0x8F80801C010C020Aull, 0, 0, 0, {138, 138, 138, 255}},
        {"individual +b", kTexFormatETC2_RGB, 0x8F80801C010C020Aull, 0, 0, 1, {144, 144, 144, 255}},
        {"individual -a", kTexFormatETC2_RGB, 0x8F80801C010C020Aull, 0, 0, 2, {134, 134, 134, 255}},
        {"individual -b", kTexFormatETC2_RGB, 0x8F80801C010C020Aull, 0, 0, 3, {128, 128, 128, 255}},
        {"individual second -a", kTexFormatETC2_RGB, 0x8F80801C010C020Aull, 0, 2, 0, {208, 0, 0, 255}},
        {"individual second +b", kTexFormatETC2_RGB, 0x8F80801C010C020Aull, 0, 2, 1, {255, 183, 183, 255}},
        // Differential, flipped: (132,33,255) over (156,0,255), tables {5,17} and {9,29}.
        {"differential top", kTexFormatETC2_RGB, 0x8324F82B00000000ull, 0, 3, 1, {137, 38, 255, 255}},
        {"differential bottom", kTexFormatETC2_RGB, 0x8324F82B00000000ull, 0, 0, 3, {165, 9, 255, 255}},
        // T mode: (238,0,0) and (136,136,136) with distance 16.
        {"T p0", kTexFormatETC2_RGB, 0xFA008887000C000Aull, 0, 0, 0, {238, 0, 0, 255}},
        {"T p1", kTexFormatETC2_RGB, 0xFA008887000C000Aull, 0, 0, 1, {152, 152, 152, 255}},
        {"T p2", kTexFormatETC2_RGBA1, 0xFA008887000C000Aull, 0, 0, 2, {136, 136, 136, 255}},
        {"T p3", kTexFormatETC2_RGB, 0xFA008887000C000Aull, 0, 0, 3, {120, 120, 120, 255}},
        {"T transparent", kTexFormatETC2_RGBA1, 0xFA008885000C000Aull, 0, 0, 2, {0, 0, 0, 0}},
        // H mode: (255,0,0) and (0,0,255), distance 6 (the order bit is set).
        {"H p0", kTexFormatETC2_RGB, 0x7804007A000C000Aull, 0, 0, 0, {255, 6, 6, 255}},
        {"H p1", kTexFormatETC2_RGB, 0x7804007A000C000Aull, 0, 0, 1, {249, 0, 0, 255}},
        {"H p2", kTexFormatETC2_RGB, 0x7804007A000C000Aull, 0, 0, 2, {6, 6, 255, 255}},
        {"H p3", kTexFormatETC2_RGB, 0x7804007A000C000Aull, 0, 0, 3, {0, 0, 249, 255}},
        // Planar: origin black, horizontal red, vertical blue.
        {"planar x", kTexFormatETC2_RGB, 0x0000047F0000003Full, 0, 3, 0, {191, 0, 0, 255}},
        {"planar y", kTexFormatETC2_RGB, 0x0000047F0000003Full, 0, 0, 3, {0, 0, 191, 255}},
        {"planar centre", kTexFormatETC2_RGBA1, 0x0000047F0000003Full, 0, 2, 2, {128, 0, 128, 255}},
        // Punch-through differential with the opaque bit clear: index 0 has no modifier, index 2
        // is transparent black. Bases (132,33,255) / (156,0,255) as above.
        {"punch index 0", kTexFormatETC2_RGBA1, 0x8324F82900040000ull, 0, 0, 0, {132, 33, 255, 255}},
        {"punch index 2", kTexFormatETC2_RGBA1, 0x8324F82900040000ull, 0, 0, 2, {0, 0, 0, 0}},
        {"opaque index 0", kTexFormatETC2_RGBA1, 0x8324F82B00040000ull, 0, 0, 0, {137, 38, 255, 255}},
        // EAC alpha: base 100, multiplier 2, table 13; then base 250, multiplier 15, table 0.
        {"alpha -10", kTexFormatETC2_RGBA8, 0x642D7E4924924924ull, 0x8F80801C010C020Aull, 0, 0, {138, 138, 138, 80}},
        {"alpha +9", kTexFormatETC2_RGBA8, 0x642D7E4924924924ull, 0x8F80801C010C020Aull, 0, 1, {144, 144, 144, 118}},
        {"alpha 0", kTexFormatETC2_RGBA8, 0x642D7E4924924924ull, 0x8F80801C010C020Aull, 1, 1, {138, 138, 138, 100}},
        {"alpha clamp high", kTexFormatETC2_RGBA8, 0xFAF0EC0000000000ull, 0x8F80801C010C020Aull, 0, 0,
         {138, 138, 138, 255}},
        {"alpha clamp low", kTexFormatETC2_RGBA8, 0xFAF0EC0000000000ull, 0x8F80801C010C020Aull, 0, 1,
         {144, 144, 144, 25}},
    };
    for (const BlockCase& c : cases) {
        std::vector<uint8_t> block;
        AppendBE64(block, c.first);
        if (c.format == kTexFormatETC2_RGBA8) AppendBE64(block, c.second);
        const Decoded d = Decode(c.format, 4, 4, block, 4, 4);
        ExpectNear(d.At(c.x, c.y), c.expected, 0, c.name, c.x, c.y);
    }
}

TEST(TextureDecompression, DXTBlocksDecodeToReferencePixels) {
    // Red and blue end points; pixel (x, y) uses palette entry x.
    const uint64_t fourColors = 0xE4E4E4E4001FF800ull;   // c0 = red > c1 = blue
    const uint64_t threeColors = 0xE4E4E4E4F800001Full;  // c0 = blue < c1 = red
    struct Case {
        const char* name;
        int format;
        uint64_t alpha, color;
        RGBA expected[4];
        int row;
    };
    const Case cases[] = {
        {"DXT1 four colours", kTexFormatDXT1, 0, fourColors,
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}}, 2},
        {"DXT1 three colours", kTexFormatDXT1, 0, threeColors,
         {{0, 0, 255, 255}, {255, 0, 0, 255}, {127, 0, 127, 255}, {0, 0, 0, 0}}, 1},
        // Nibble alpha of pixel i is i; the colours always use four entries.
        {"DXT3", kTexFormatDXT3, 0xFEDCBA9876543210ull, threeColors,
         {{0, 0, 255, 204}, {255, 0, 0, 221}, {85, 0, 170, 238}, {170, 0, 85, 255}}, 3},
        // Eight-entry alpha (255 to 0), pixel i uses entry i % 8.
        {"DXT5 eight alphas", kTexFormatDXT5, 0xFAC688FAC68800FFull, fourColors,
         {{255, 0, 0, 145}, {0, 0, 255, 109}, {170, 0, 85, 72}, {85, 0, 170, 36}}, 1},
        // Six-entry alpha (0 to 255) with 0 and 255 as entries 6 and 7.
        {"DXT5 six alphas", kTexFormatDXT5, 0xFAC688FAC688FF00ull, fourColors,
         {{255, 0, 0, 0}, {0, 0, 255, 255}, {170, 0, 85, 51}, {85, 0, 170, 102}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> block;
        if (c.format != kTexFormatDXT1)
            for (int i = 0; i < 8; ++i) block.push_back(uint8_t(c.alpha >> (8 * i)));
        for (int i = 0; i < 8; ++i) block.push_back(uint8_t(c.color >> (8 * i)));
        const Decoded d = Decode(c.format, 4, 4, block, 4, 4);
        for (int x = 0; x < 4; ++x) ExpectNear(d.At(x, c.row), c.expected[x], 1, c.name, x, c.row);
    }
}

// One solid block per block position: individual mode, red (17 k + 2) for block k.
std::vector<uint8_t> SolidETCBlocks(int count) {
    std::vector<uint8_t> data;
    for (int k = 1; k <= count; ++k) AppendBE64(data, (uint64_t(k) << 60) | (uint64_t(k) << 56));
    return data;
}

TEST(TextureDecompression, BlockRowsAreClippedToTheDestination) {
    // 8 x 8 level into 6 x 6: a 24-byte pitch, nothing outside the 6 x 6 pixels.
    const Decoded d = Decode(kTexFormatETC2_RGB, 8, 8, SolidETCBlocks(4), 6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const int k = 1 + (y / 4) * 2 + x / 4;
            ExpectNear(d.At(x, y), {17 * k + 2, 2, 2, 255}, 0, "clipped", x, y);
        }
    for (size_t i = 6 * 6 * 4; i < d.pixels.size(); ++i) ASSERT_EQ(d.pixels[i], 0xAB) << i;

    // Sides that are not multiples of 4 hold and decode whole blocks.
    const Decoded odd = Decode(kTexFormatETC1, 6, 5, SolidETCBlocks(4), 8, 8);
    ExpectNear(odd.At(7, 7), {17 * 4 + 2, 2, 2, 255}, 0, "whole block", 7, 7);
    std::vector<uint8_t> dxt(size_t(ComputeTextureSize(5, 5, kTexFormatDXT5)), 0);
    const Decoded dxtOdd = Decode(kTexFormatDXT5, 5, 5, dxt, 8, 8);
    ExpectNear(dxtOdd.At(7, 7), {0, 0, 0, 0}, 0, "dxt whole block", 7, 7);
}

TEST(TextureDecompression, FormatsWithoutDecoderWriteNothing) {
    const uint8_t source[64] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int format : {int(kTexFormatATC_RGB), int(kTexFormatATC_RGBA), int(kTexFormatEAC_R), int(kTexFormatEAC_RG),
                       int(kTexFormatASTC_4x4_A), int(kTexFormatRGBA32), 37, 60, -1}) {
        uint8_t destination[4 * 4 * 4];
        std::fill(std::begin(destination), std::end(destination), 9);
        EXPECT_FALSE(DecompressNativeTextureFormat(format, 4, 4, source, 4, 4, destination)) << format;
        for (uint8_t b : destination) ASSERT_EQ(b, 9) << format;
    }
    uint8_t destination[64];
    EXPECT_FALSE(DecompressNativeTextureFormat(kTexFormatDXT1, 4, 4, nullptr, 4, 4, destination));
    EXPECT_FALSE(DecompressNativeTextureFormat(kTexFormatDXT1, 0, 4, source, 4, 4, destination));
}

}}  // namespace ::ORVEX_FILE_ID
