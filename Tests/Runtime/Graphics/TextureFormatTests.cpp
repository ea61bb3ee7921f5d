/*
 * Checks level sizes over a short table of formats, then copies pixels between ImageReference
 * views of differing channel order. The views wrap plain local arrays, and a blit writes straight
 * into the destination's array, which the tests then inspect.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

TEST(TextureFormat, LevelSizes) {
    struct Case {
        int width, height, format, bytes;
    };
    const Case cases[] = {
        {1, 1, kTexFormatDXT1, 8},         {5, 5, kTexFormatDXT5, 64},        {6, 2, kTexFormatATC_RGB, 16},
        {1, 1, kTexFormatPVRTC_RGBA4, 32}, {1, 1, kTexFormatPVRTC_RGB2, 32},  {32, 32, kTexFormatPVRTC_RGB4, 512},
        {32, 32, kTexFormatPVRTC_RGB2, 256}, {16, 4, kTexFormatPVRTC_RGB2, 32}, {2, 2, kTexFormatETC1, 8},
        {2, 2, kTexFormatETC2_RGBA8, 16},  {8, 8, kTexFormatETC2_RGBA8, 64},  {6, 6, kTexFormatETC1, 32},
        {10, 10, 55 /* ASTC 5x5 */, 64},   {13, 13, 53 /* ASTC 12x12 */, 64}, {3, 2, kTexFormatRGB24, 18},
        {4, 4, kTexFormatARGBFloat, 256},  {7, 7, 39, 0},                     {7, 7, 37, 0},
    };
    // The message names format and width, enough to find the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeTextureSize(c.width, c.height, c.format), c.bytes) << c.format << " " << c.width;
    EXPECT_EQ(GetRowBytesFromWidthAndFormat(10, kTexFormatBGRA32), 40);
    EXPECT_EQ(GetRowBytesFromWidthAndFormat(10, kTexFormatDXT5), 0);
    // Valid and sized are separate matters: 39 in the table above is a code with 0 bytes, and 38
    // still counts as valid.
    EXPECT_FALSE(IsValidTextureFormat(37));
    EXPECT_TRUE(IsValidTextureFormat(38));
    EXPECT_FALSE(IsCompressedTextureFormat(kTexFormatBGRA32));
}

TEST(ImageReference, BlitConvertsBetweenUncompressedFormats) {
    // Alpha comes first in each source pixel and must end up last: 255, 10, 20, 30 becomes 10, 20,
    // 30, 255.
    const uint8_t argb[2 * 4] = {255, 10, 20, 30, 128, 40, 50, 60};
    uint8_t rgba[2 * 4] = {};
    // The third argument is the row pitch in bytes, here 2 pixels of 4 bytes.
    ImageReference destination(2, 1, 8, kTexFormatRGBA32, rgba);
    destination.BlitImage(ImageReference(2, 1, 8, kTexFormatARGB32, const_cast<uint8_t*>(argb)));
    const uint8_t expected[8] = {10, 20, 30, 255, 40, 50, 60, 128};
    EXPECT_EQ(std::memcmp(rgba, expected, 8), 0);

    uint8_t rgb[3] = {};
    const uint8_t bgr[3] = {1, 2, 3};
    ImageReference(1, 1, 3, kTexFormatRGB24, rgb).BlitImage(ImageReference(1, 1, 3, kTexFormatBGR24, const_cast<uint8_t*>(bgr)));
    // Red is the last source byte, so 3 moves to the front and 1 to the back.
    EXPECT_EQ(rgb[0], 3);
    EXPECT_EQ(rgb[2], 1);

    // Compressed and luminance-alpha views are empty: nothing is written.
    uint8_t untouched[4] = {9, 9, 9, 9};
    EXPECT_TRUE(ImageReference(1, 1, 2, kTexFormatLuminanceAlpha16, untouched).IsEmpty());
    ImageReference(1, 1, 4, kTexFormatRGBA32, untouched).BlitImage(ImageReference(4, 4, 0, kTexFormatDXT1, rgba));
    EXPECT_EQ(untouched[0], 9);
}

}}  // namespace ::ORVEX_FILE_ID
