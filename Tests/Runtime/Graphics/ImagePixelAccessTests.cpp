/*
 * Tests reading and writing of pixels in raw image memory, one at a time and as rectangles. Single
 * access resolves coordinates outside the image by wrapping or clamping, whereas rectangles
 * outside it are refused with a message. Colours go in as floats and are stored in the byte order
 * of the format, so most expected values are spelled out as bytes. Reading supports more formats
 * than writing, and single reads support more than rectangle reads, which is why the tests check
 * the messages for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Graphics/ImagePixelAccess.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// EXPECT_EQ does not stop the test, so an empty log still reaches the return and has to give an
// empty string instead of indexing the first message.
std::string OnlyError(const OrvexTest::LogCapture& log) {
    EXPECT_EQ(log.Get().size(), 1u);
    return log.Get().empty() ? std::string() : log.Get()[0].message;
}

void ExpectColour(const ColorRGBA32& c, int r, int g, int b, int a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST(ImagePixelAccess, ReadsSinglePixelsOfEveryFormat) {
    struct Case {
        int format;
        std::vector<uint8_t> bytes;
        ColorRGBA32 expected;
    };
    // Bytes are in memory order, low byte first for the 16-bit formats. The word 0xF0F0 as
    // RGBA4444 is red F, green 0, blue F, alpha 0, and a nibble of F widens to 255. Alpha8 has no
    // colour and reads as white with the stored alpha.
    const Case cases[] = {
        {kTexFormatAlpha8, {77}, {255, 255, 255, 77}},
        {kTexFormatRGBA4444, {0xF0, 0xF0}, {255, 0, 255, 0}},
        {kTexFormatARGB4444, {0x0F, 0x0F}, {255, 0, 255, 0}},
        {kTexFormatRGB24, {1, 2, 3}, {1, 2, 3, 255}},
        {kTexFormatRGBA32, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {kTexFormatARGB32, {4, 1, 2, 3}, {1, 2, 3, 4}},
        {kTexFormatBGRA32, {3, 2, 1, 4}, {1, 2, 3, 4}},
        {kTexFormatRGB565, {0x1F, 0xF8}, {255, 0, 255, 255}},  // 0xF81F
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetImagePixel(c.bytes.data(), 1, 1, c.format, 0, 0, 0), c.expected) << c.format;

    OrvexTest::LogCapture log;
    // All zero on purpose: the opaque white expected below can then only be the fallback for an
    // unsupported format, not something read from memory.
    const float pixel[4] = {};
    const uint8_t* floatPixel = reinterpret_cast<const uint8_t*>(pixel);
    ExpectColour(GetImagePixel(floatPixel, 1, 1, kTexFormatARGBFloat, 0, 0, 0), 255, 255, 255, 255);
    EXPECT_EQ(OnlyError(log), "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT");
}

TEST(ImagePixelAccess, OutsideCoordinatesWrapOrClamp) {
    // The tens digit tells the row and the units digit the column, so a wrong result shows which
    // coordinate went wrong.
    const uint8_t alpha[4 * 2] = {10, 11, 12, 13, 20, 21, 22, 23};
    struct Case {
        int wrap, x, y, expected;
    };
    // Mode 0 repeats and mode 1 clamps. For (5, 3) repeating gives column 5 - 4 = 1 in row 1,
    // which is 21, and clamping gives the last column, 23. Negative values must repeat too: -9 +
    // 12 = 3, where a plain C++ remainder would give -1.
    const Case cases[] = {{0, -1, 0, 13}, {1, -1, 0, 10}, {0, 5, 3, 21}, {1, 5, 3, 23}, {0, -9, -1, 23}, {1, 2, 1, 22}};
    for (const Case& c : cases)
        EXPECT_EQ(GetImagePixel(alpha, 4, 2, kTexFormatAlpha8, c.wrap, c.x, c.y).a, c.expected) << c.x << "," << c.y;

    uint8_t rgba[4 * 4] = {};
    ImageReference image(4, 1, 16, kTexFormatRGBA32, rgba);
    // Repeating turns column -1 into 3, whose bytes start at 12.
    SetImagePixel(image, -1, 0, 0, ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(rgba[12], 255);
    // Clamping brings (9, 7) to the same pixel, and 0.5 * 255 = 127.5 rounds up to 128.
    SetImagePixel(image, 9, 7, 1, ColorRGBAf(0.5f, 0, 0, 0));
    EXPECT_EQ(rgba[12], 128);
}

TEST(ImagePixelAccess, WritesSinglePixelsWithRounding) {
    uint8_t rgba[4] = {};
    ImageReference image(1, 1, 4, kTexFormatRGBA32, rgba);
    // Values outside 0 to 1 are clamped before they are scaled, so 1.2 gives 255 and -0.5 gives 0
    // instead of overflowing the byte.
    SetImagePixel(image, 0, 0, 0, ColorRGBAf(1.2f, -0.5f, 0.5f, 1.0f));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 4), (std::vector<int>{255, 0, 128, 255}));
    // NaN must end as 0, although it fails every ordinary comparison. 0.2 * 255 = 51 shows that
    // the channels beside it are not affected.
    SetImagePixel(image, 0, 0, 0, ColorRGBAf(std::nanf(""), 0.2f, 0.0f, 0.0f));
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[1], 51);

    uint16_t word = 0;
    ImageReference rgb565(1, 1, 2, kTexFormatRGB565, &word);
    SetImagePixel(rgb565, 0, 0, 0, ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(word, 0xFFFF);

    uint8_t argb[4] = {};
    ImageReference argbImage(1, 1, 4, kTexFormatARGB32, argb);
    // Each channel gets its own small value, so the stored bytes 3, 0, 1, 2 prove that alpha is
    // written first.
    SetImagePixel(argbImage, 0, 0, 0, ColorRGBAf(0, 1.0f / 255, 2.0f / 255, 3.0f / 255));
    EXPECT_EQ(std::vector<int>(argb, argb + 4), (std::vector<int>{3, 0, 1, 2}));

    OrvexTest::LogCapture log;
    uint8_t bgra[4] = {3, 2, 1, 4};
    ImageReference bgraImage(1, 1, 4, kTexFormatBGRA32, bgra);
    // BGRA32 can be read but not written: the call logs its message and must leave the pixel as it
    // was.
    SetImagePixel(bgraImage, 0, 0, 0, ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(OnlyError(log), "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8");
    EXPECT_EQ(bgra[0], 3);
    ExpectColour(GetImagePixel(bgra, 1, 1, kTexFormatBGRA32, 0, 0, 0), 1, 2, 3, 4);
}

TEST(ImagePixelAccess, RectanglesAreCheckedInOrder) {
    uint8_t rgba[4 * 4 * 4] = {};
    ColorRGBAf out[16];
    struct Case {
        int x, y, w, h;
        const char* message;
    };
    // The third case breaks two rules at once, a negative start and -1 + 6 = 5 > 4. The overrun
    // has to be reported, so that check comes ahead of the one for a negative start.
    const Case cases[] = {
        {0, 0, 0, 1, "Width and height must be positive"},
        {-1, 0, 2, 1, "Texture rectangle is out of bounds (-1 < 0)"},
        {-1, 0, 6, 1, "Texture rectangle is out of bounds (-1 + 6 > 4)"},
        {2, -2, 2, 1, "Texture rectangle is out of bounds (-2 < 0)"},
        {0, 2, 1, 3, "Texture rectangle is out of bounds (2 + 3 > 4)"},
    };
    for (const Case& c : cases) {
        OrvexTest::LogCapture log;
        EXPECT_FALSE(GetImagePixels(rgba, 4, 4, kTexFormatRGBA32, c.x, c.y, c.w, c.h, out));
        EXPECT_EQ(OnlyError(log), c.message);
    }
    const ColorRGBAf colours[16];
    struct SetCase {
        int format, x, w, h, size;
        const char* message;
    };
    // Each case breaks a single rule and is valid otherwise, so its message can have only one
    // cause. In the third, 15 colours are one short of 4 * 4.
    const SetCase setCases[] = {
        {kTexFormatDXT1, 0, 4, 4, 16, "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8"},
        {kTexFormatRGBA32, 0, 4, 0, 16, "Width and height must be positive"},
        {kTexFormatRGBA32, 0, 4, 4, 15, "Array size must be at least width*height"},
        {kTexFormatRGBA32, 1, 4, 4, 16, "Texture rectangle is out of bounds"},
        {kTexFormatBGRA32, 0, 4, 4, 16, "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8"},
    };
    for (const SetCase& c : setCases) {
        OrvexTest::LogCapture log;
        EXPECT_FALSE(SetImagePixels(rgba, 4, 4, c.format, c.x, 0, c.w, c.h, c.size, colours));
        EXPECT_EQ(OnlyError(log), c.message);
    }
    OrvexTest::LogCapture log;
    // ARGB4444 can be read pixel by pixel, as an earlier test shows, but not as a rectangle.
    EXPECT_FALSE(GetImagePixels(rgba, 4, 4, kTexFormatARGB4444, 0, 0, 1, 1, out));
    EXPECT_EQ(OnlyError(log), "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT");
}

TEST(ImagePixelAccess, RectanglesConvertRowByRow) {
    const uint16_t rgb565[4] = {0x0000, 0xF800, 0x07E0, 0xFFFF};
    ColorRGBAf out[2];
    // Starting at x = 1 with width 2 must pick the red and green words and skip the black and
    // white ones at the ends.
    ASSERT_TRUE(GetImagePixels(reinterpret_cast<const uint8_t*>(rgb565), 4, 1, kTexFormatRGB565, 1, 0, 2, 1, out));
    EXPECT_EQ(out[0], ColorRGBAf(1, 0, 0, 1));
    EXPECT_EQ(out[1], ColorRGBAf(0, 1, 0, 1));

    // A 2 x 2 rectangle of a 3 x 3 RGB24 image, written then read back from row 1.
    uint8_t rgb[3 * 3 * 3] = {};
    const ColorRGBAf in[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0}};
    // The source array is packed by rectangle, not by image: in[2] opens the second row and lands
    // on pixel (1, 2), with its blue byte at (2 * 3 + 1) * 3 + 2 = 23.
    ASSERT_TRUE(SetImagePixels(rgb, 3, 3, kTexFormatRGB24, 1, 1, 2, 2, 4, in));
    EXPECT_EQ(rgb[(1 * 3 + 1) * 3 + 0], 255);
    EXPECT_EQ(rgb[(2 * 3 + 1) * 3 + 2], 255);
    EXPECT_EQ(rgb[0], 0);
    ColorRGBAf back[4];
    ASSERT_TRUE(GetImagePixels(rgb, 3, 3, kTexFormatRGB24, 1, 1, 2, 2, back));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back[i], in[i]) << i;
    EXPECT_EQ(back[3], ColorRGBAf(1, 1, 1, 1));  // RGB24 has no alpha

    uint8_t alpha[2] = {5, 5};
    // Only alpha is stored, and the first two colours both have alpha 1, so red and green alike
    // become 255.
    ASSERT_TRUE(SetImagePixels(alpha, 2, 1, kTexFormatAlpha8, 0, 0, 2, 1, 2, in));
    EXPECT_EQ(alpha[0], 255);
    EXPECT_EQ(alpha[1], 255);
}

// Solid DXT1 blocks of the RGB565 colours given, block rows bottom first.
std::vector<uint8_t> SolidDXT1(const std::vector<uint16_t>& colours) {
    // Both end colours are equal and all index bits are zero, so each of the 16 texels takes that
    // colour.
    std::vector<uint8_t> data;
    for (uint16_t c : colours)
        data.insert(data.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 8), 0, 0, 0, 0});
    return data;
}

TEST(ImagePixelAccess, DXTReadsDecodeTheirBlocks) {
    // 8 x 8: red, green / blue, white.
    const std::vector<uint8_t> dxt = SolidDXT1({0xF800, 0x07E0, 0x001F, 0xFFFF});
    // Column 5 lies in the second block and row 2 in the first block row, hence green. Further
    // down, (-1, -1) repeats to (7, 7), which is white.
    ExpectColour(GetImagePixel(dxt.data(), 8, 8, kTexFormatDXT1, 1, 5, 2), 0, 255, 0, 255);
    ExpectColour(GetImagePixel(dxt.data(), 8, 8, kTexFormatDXT1, 1, 2, 6), 0, 0, 255, 255);
    ExpectColour(GetImagePixel(dxt.data(), 8, 8, kTexFormatDXT1, 0, -1, -1), 255, 255, 255, 255);

    ColorRGBAf out[4];
    // The rectangle straddles the point where the four blocks meet, so each output pixel comes
    // from a different block.
    ASSERT_TRUE(GetImagePixels(dxt.data(), 8, 8, kTexFormatDXT1, 3, 3, 2, 2, out));
    EXPECT_EQ(out[0], ColorRGBAf(1, 0, 0, 1));
    EXPECT_EQ(out[1], ColorRGBAf(0, 1, 0, 1));
    EXPECT_EQ(out[2], ColorRGBAf(0, 0, 1, 1));
    EXPECT_EQ(out[3], ColorRGBAf(1, 1, 1, 1));

    // A rectangle too large for the stack buffer: 32 x 32 DXT5 with alpha 0x88 everywhere.
    std::vector<uint8_t> dxt5;
    // 64 blocks of 16 bytes make 8 x 8 blocks, that is 32 x 32 pixels. Both alpha ends are 0x88
    // (136) with zero indices, and the colour 0x001F is pure blue.
    for (int i = 0; i < 64; ++i) dxt5.insert(dxt5.end(), {0x88, 0x88, 0, 0, 0, 0, 0, 0, 0x1F, 0, 0x1F, 0, 0, 0, 0, 0});
    std::vector<ColorRGBAf> all(32 * 32);
    ASSERT_TRUE(GetImagePixels(dxt5.data(), 32, 32, kTexFormatDXT5, 0, 0, 32, 32, all.data()));
    for (const ColorRGBAf& c : all) ASSERT_EQ(c, ColorRGBAf(0, 0, 1, 136.0f / 255));
}

}}  // namespace ::ORVEX_FILE_ID
