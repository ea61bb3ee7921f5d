/*
 * Runs the blit, clear, flip and rectangle functions on small images in memory and compares the
 * pixels with values worked out by hand. A TestImage owns the bytes and hands out PixelImage views
 * of them, so a function under test writes straight into storage that Get and At then read.
 * Destinations start as 0xEE in every byte, which tells an untouched pixel from a written one.
 * Refusals are checked through a LogCapture, created ahead of the calls whose messages it has to
 * hold.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/ImageBlit.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// A test image with rows of padding, so writes outside the pixels show.
struct TestImage {
    // The order of the fields matters: members are initialised as declared, and the size of bytes
    // is computed from rowBytes. The 3 spare bytes make a 3 pixel RGBA32 row 15 bytes long, so
    // code that takes rows to be tightly packed goes wrong from the second row on.
    int width, height, format, pixelBytes, rowBytes;
    std::vector<uint8_t> bytes;

    TestImage(int w, int h, int f, uint8_t fill = 0xEE)
        : width(w), height(h), format(f), pixelBytes(GetBytesPerPixel(f)), rowBytes(w * GetBytesPerPixel(f) + 3),
          bytes((size_t)rowBytes * h, fill) {}

    // The view points into bytes, so it is good only while this TestImage lives and the vector is
    // not resized.
    PixelImage View() { return PixelImage(width, height, rowBytes, PixelFormatDescFromTextureFormat(format), bytes.data()); }
    uint8_t* At(int x, int y) { return &bytes[(size_t)y * rowBytes + (size_t)x * pixelBytes]; }
    // The first stored byte lands in the low 8 bits, so red is at bit 0 for RGBA32 and at bit 16
    // for BGRA32. Pixels may have at most 4 bytes, since a wider one would shift by 32 or more;
    // the float tests therefore read bytes directly.
    uint32_t Get(int x, int y) {
        uint32_t v = 0;
        for (int b = 0; b < pixelBytes; ++b) v |= (uint32_t)At(x, y)[b] << (8 * b);
        return v;
    }
    // The inverse of Get, with the same 4 byte limit. Bytes of v beyond the pixel size are
    // dropped, so an RGB24 pixel takes the low three.
    void Set(int x, int y, uint32_t v) {
        for (int b = 0; b < pixelBytes; ++b) At(x, y)[b] = (uint8_t)(v >> (8 * b));
    }
    // Each pixel holds its own coordinates: the low byte x, the next y.
    void FillCoordinates() {
        // Pixel (2, 1) becomes 0xFF000102. Both coordinates must stay below 256, or x would spill
        // into the byte of y.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Set(x, y, 0xFF000000u | (uint32_t)(y << 8) | (uint32_t)x);
    }
    // Usable only on images built with the default fill; one filled with 0 has no 0xEE padding to
    // begin with and would fail at once.
    bool PaddingIntact() {
        for (int y = 0; y < height; ++y)
            for (int b = width * pixelBytes; b < rowBytes; ++b)
                if (bytes[(size_t)y * rowBytes + b] != 0xEE) return false;
        return true;
    }
};

TEST(ImageBlit, EqualFormatsCopyRowsWhateverTheMode) {
    for (int mode : {kBlitModeNoScale, kBlitModeNearest, kBlitModeBilinear}) {
        // The source padding is 0 and the destination padding 0xEE, so copying whole rows, padding
        // included, would be caught by PaddingIntact.
        TestImage source(3, 2, kTexFormatRGBA32, 0);
        source.FillCoordinates();
        TestImage destination(3, 2, kTexFormatRGBA32);
        BlitImageConvert(destination.View(), source.View(), mode);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(destination.Get(x, y), source.Get(x, y)) << mode;
        EXPECT_TRUE(destination.PaddingIntact());
    }
}

TEST(ImageBlit, UnscaledBlitsTouchOnlyTheSharedRegion) {
    // The first format needs no conversion and the second does, so both kinds of blit have to
    // limit themselves to the 2 x 2 overlap.
    for (int format : {kTexFormatRGBA32, kTexFormatBGRA32}) {
        TestImage source(2, 2, kTexFormatRGBA32, 0);
        source.FillCoordinates();
        TestImage destination(4, 3, format);
        BlitImageConvert(destination.View(), source.View(), kBlitModeNoScale);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                if (x < 2 && y < 2) {
                    const uint32_t v = destination.Get(x, y);
                    // Red moves between byte 0 and byte 2 with the format, while green is byte 1
                    // in both and needs no such choice.
                    const uint32_t red = format == kTexFormatRGBA32 ? v & 0xFF : (v >> 16) & 0xFF;
                    EXPECT_EQ(red, (uint32_t)x);
                    EXPECT_EQ((v >> 8) & 0xFF, (uint32_t)y);
                } else {
                    EXPECT_EQ(destination.Get(x, y), 0xEEEEEEEEu) << format << " " << x << "," << y;
                }
            }
        EXPECT_TRUE(destination.PaddingIntact());
    }
}

TEST(ImageBlit, NearestScalingSamplesUnderPixelCentres) {
    TestImage four(4, 1, kTexFormatRGBA32, 0);
    four.FillCoordinates();
    TestImage two(2, 1, kTexFormatRGBA32);
    // Halving the width puts the centre of destination pixel 0 at (0 + 0.5) * 2 = 1.0 and that of
    // pixel 1 at 3.0, hence source pixels 1 and 3 rather than 0 and 2.
    BlitImageConvert(two.View(), four.View(), kBlitModeNearest);
    EXPECT_EQ(two.Get(0, 0) & 0xFF, 1u);
    EXPECT_EQ(two.Get(1, 0) & 0xFF, 3u);

    TestImage wide(4, 4, kTexFormatRGBA32);
    TestImage small(2, 2, kTexFormatRGBA32, 0);
    small.FillCoordinates();
    BlitImageConvert(wide.View(), small.View(), kBlitModeNearest);
    // Doubling puts the centres at 0.25, 0.75, 1.25 and 1.75, which fall in source pixels 0, 0, 1
    // and 1. The same table serves columns through red and rows through green.
    const uint32_t expected[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wide.Get(i, 0) & 0xFF, expected[i]);
        EXPECT_EQ((wide.Get(0, i) >> 8) & 0xFF, expected[i]);
    }
    EXPECT_TRUE(wide.PaddingIntact());

    // A change of format with different sizes scales nearest even in bilinear mode.
    TestImage converted(2, 1, kTexFormatBGRA32);
    BlitImageConvert(converted.View(), four.View(), kBlitModeBilinear);
    EXPECT_EQ((converted.Get(0, 0) >> 16) & 0xFF, 1u);
    EXPECT_EQ((converted.Get(1, 0) >> 16) & 0xFF, 3u);
}

TEST(ImageBlit, BilinearReductionAveragesNeighbours) {
    for (int format : {kTexFormatRGBA32, kTexFormatBGRA32}) {
        TestImage source(4, 2, format, 0);
        // All bytes of a pixel are equal, so the expected averages hold for either channel order.
        // The first result is (0x00 + 0x20 + 0x20 + 0x40) / 4 = 0x20 and the second (0x40 + 0x80 +
        // 0x60 + 0xA0) / 4 = 0x70.
        const uint32_t row0[4] = {0x00000000, 0x20202020, 0x40404040, 0x80808080};
        const uint32_t row1[4] = {0x20202020, 0x40404040, 0x60606060, 0xA0A0A0A0};
        for (int x = 0; x < 4; ++x) {
            source.Set(x, 0, row0[x]);
            source.Set(x, 1, row1[x]);
        }
        TestImage destination(2, 1, format);
        BlitImageConvert(destination.View(), source.View(), kBlitModeBilinear);
        // Columns (0, 1) and (2, 3), rows 0 and 1, each at a half.
        EXPECT_EQ(destination.Get(0, 0), 0x20202020u) << format;
        EXPECT_EQ(destination.Get(1, 0), 0x70707070u) << format;
    }
}

TEST(ImageBlit, BilinearEnlargementHitsTheEndSamples) {
    TestImage source(2, 1, kTexFormatBGRA32, 0);
    source.Set(0, 0, 0x00000000);
    source.Set(1, 0, 0xFFFFFFFF);
    TestImage destination(5, 1, kTexFormatBGRA32);
    // Enlarging maps the first and last pixels onto each other, unlike the centre rule of nearest
    // scaling: the step is (2 - 1) / (5 - 1), or 0x4000 in 16.16. Fractions are cut off, so 255 /
    // 4 = 63.75 gives 0x3F, while the last position must reach 0xFF exactly.
    BlitImageConvert(destination.View(), source.View(), kBlitModeBilinear);
    // x = 0, 0x4000, 0x8000, 0xC000, 0x10000.
    const uint32_t expected[5] = {0x00, 0x3F, 0x7F, 0xBF, 0xFF};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(destination.Get(i, 0) & 0xFF, expected[i]) << i;

    // A single source row or column is sampled everywhere.
    TestImage one(1, 1, kTexFormatRGBA32, 0);
    // Four different bytes show a swapped channel, and the exact comparison shows any loss from
    // blending a pixel with itself.
    one.Set(0, 0, 0x11223344);
    TestImage big(3, 3, kTexFormatRGBA32);
    BlitImageConvert(big.View(), one.View(), kBlitModeBilinear);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(big.Get(x, y), 0x11223344u);
}

TEST(ImageBlit, ScalingAndConvertingFloatImagesIsRefused) {
    OrvexTest::LogCapture log;
    TestImage source(2, 2, kTexFormatARGBFloat, 0x11);
    TestImage same(2, 2, kTexFormatARGBFloat);
    // Equal size and format make this a plain copy, which works for float pixels even though the
    // mode asks for bilinear.
    BlitImageConvert(same.View(), source.View(), kBlitModeBilinear);
    EXPECT_EQ(same.bytes[0], 0x11);
    EXPECT_TRUE(log.Get().empty());

    TestImage larger(4, 4, kTexFormatARGBFloat);
    // Two separate reasons to refuse follow: first a different size in the same format, then a
    // different format at the same size. Each must log one error and leave its destination at
    // 0xEE.
    BlitImageConvert(larger.View(), source.View(), kBlitModeBilinear);
    TestImage converted(2, 2, kTexFormatRGBA32);
    BlitImageConvert(converted.View(), source.View(), kBlitModeNoScale);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Float blitting is not supported in the standalone player");
    // The mask lets the message carry other mode bits besides the error bit.
    EXPECT_EQ(log.Get()[0].mode & kLogModeError, kLogModeError);
    EXPECT_EQ(larger.bytes[0], 0xEE);
    EXPECT_EQ(converted.bytes[0], 0xEE);
}

TEST(ImageBlit, EmptyImagesAndHugeScalesWriteNothing) {
    OrvexTest::LogCapture log;
    TestImage destination(2, 2, kTexFormatRGBA32);
    TestImage source(2, 2, kTexFormatRGBA32, 0);
    // Zero width, null pixels and a negative height are each skipped without a message, in
    // contrast to the refusal further down, which logs.
    BlitImageConvert(destination.View(), PixelImage(0, 2, 8, source.View().format, source.bytes.data()), kBlitModeNoScale);
    BlitImageConvert(destination.View(), PixelImage(2, 2, 8, source.View().format, nullptr), kBlitModeNoScale);
    BlitImageConvert(PixelImage(2, -1, 8, source.View().format, destination.bytes.data()), source.View(), kBlitModeNoScale);
    EXPECT_EQ(destination.bytes[0], 0xEE);
    EXPECT_TRUE(log.Get().empty());

    // 16.16 positions cannot address a source this wide: refused, not wrapped.
    std::vector<uint8_t> wide(40000);
    // The far end would be 40000 * 65536 = 2,621,440,000, above the 2,147,483,647 that a signed
    // 32-bit position can hold.
    BlitImageConvert(destination.View(), PixelImage(40000, 1, 40000, PixelFormatDescFromTextureFormat(kTexFormatAlpha8), wide.data()),
                     kBlitModeNearest);
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(destination.bytes[0], 0xEE);
}

TEST(ImageBlit, BlitAtClipsToTheDestination) {
    TestImage source(5, 4, kTexFormatRGBA32, 0);
    source.FillCoordinates();
    TestImage destination(4, 4, kTexFormatRGBA32);
    // The offset is where source pixel (0, 0) would land, so destination (0, 0) shows source (3,
    // 2), read as 0x0203. Only 5 - 3 = 2 columns and 4 - 2 = 2 rows remain inside, which is why
    // (2, 0) and (0, 2) keep their fill.
    BlitPixelImageAt(destination.View(), -3, -2, source.View());
    EXPECT_EQ(destination.Get(0, 0) & 0xFFFF, 0x0203u);
    EXPECT_EQ(destination.Get(1, 1) & 0xFFFF, 0x0304u);
    EXPECT_EQ(destination.Get(2, 0), 0xEEEEEEEEu);
    EXPECT_EQ(destination.Get(0, 2), 0xEEEEEEEEu);

    TestImage converted(4, 4, kTexFormatBGRA32);
    // Here the clipping is on the far side: one column and two rows fit, and destination (3, 3)
    // takes source (0, 1), whose green is 1.
    BlitPixelImageAt(converted.View(), 3, 2, source.View());
    EXPECT_EQ((converted.Get(3, 2) >> 16) & 0xFF, 0u);
    EXPECT_EQ(converted.Get(3, 3) & 0xFF00, 0x0100u);
    EXPECT_EQ(converted.Get(2, 2), 0xEEEEEEEEu);
    EXPECT_TRUE(converted.PaddingIntact());

    TestImage untouched(4, 4, kTexFormatRGBA32);
    // Both offsets just miss: 4 starts at the right edge, and -5 with a source 5 wide ends at the
    // left edge. An off-by-one in the clipping would write a column.
    BlitPixelImageAt(untouched.View(), 4, 0, source.View());
    BlitPixelImageAt(untouched.View(), -5, 0, source.View());
    for (uint8_t b : untouched.bytes) ASSERT_EQ(b, 0xEE);
}

TEST(ImageBlit, IntersectsRectangles) {
    PixelRect r;
    // The second rectangle spans x from -3 to 7 and y from 2 to 12, so the overlap is cut to x 0
    // to 4 and y 2 to 4.
    ASSERT_TRUE(IntersectPixelRects(r, {0, 0, 4, 4}, {-3, 2, 10, 10}));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r.height, 2);
    // Rectangles that only share an edge do not intersect, nor does one of zero width. In the last
    // check x + width is 4294967200, past the range of a 32-bit int, and the answer must still be
    // false.
    EXPECT_FALSE(IntersectPixelRects(r, {0, 0, 4, 4}, {4, 0, 1, 1}));
    EXPECT_FALSE(IntersectPixelRects(r, {0, 0, 4, 4}, {0, 0, 0, 4}));
    EXPECT_FALSE(IntersectPixelRects(r, {0, 0, 4, 4}, {2147483600, 0, 2147483600, 4}));
}

TEST(ImageBlit, ClearSetsTheSelectedChannels) {
    // The colour is given as 0xAARRGGBB whatever the format, while initial and expected are packed
    // as Get returns them.
    struct Case {
        int format;
        uint32_t colour;
        int selector;
        uint32_t initial, expected;
    };
    // For RGB565, 0x00FF8001 keeps the top bits of each channel: red 31 << 11, green 32 << 5 and
    // blue 0 make 0xFC00. Where the selector picks only channels the format lacks, or none, the
    // pixel must keep its initial value.
    const Case cases[] = {
        {kTexFormatRGB565, 0x00FF8001, kClearColor, 0, 0xFC00},
        {kTexFormatBGRA32, 0x40102030, kClearColor, 0x7F000000, 0x7F102030},
        {kTexFormatBGRA32, 0x40102030, kClearAlpha, 0x00AABBCC, 0x40AABBCC},
        {kTexFormatRGBA32, 0x40102030, kClearColorAlpha, 0, 0x40302010},
        {kTexFormatARGB4444, 0xC0F08010, kClearColorAlpha, 0, 0xCF81},
        {kTexFormatAlpha8, 0x40FFFFFF, kClearAlpha, 0, 0x40},
        {kTexFormatAlpha8, 0x40FFFFFF, kClearColor, 0x12, 0x12},
        {kTexFormatRGB24, 0xFF010203, kClearAlpha, 0x112233, 0x112233},
        {kTexFormatRGB24, 0xFF010203, 0, 0x112233, 0x112233},
    };
    for (const Case& c : cases) {
        TestImage image(3, 2, c.format);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) image.Set(x, y, c.initial);
        ClearPixelImage(image.View(), c.colour, c.selector);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(image.Get(x, y), c.expected) << c.format << " " << std::hex << c.colour;
        EXPECT_TRUE(image.PaddingIntact());
    }
    // A grey layout takes the weighted grey of the colour.
    uint8_t grey = 0;
    // White comes out as 254, not 255, and the test holds the weighting to that exact result.
    ClearPixelImage(PixelImage(1, 1, 1, kKnownPixelFormats[kKnownGrey8], &grey), 0xFFFFFFFF, kClearColor);
    EXPECT_EQ(grey, 254);
}

TEST(ImageBlit, ClearingFloatImagesIsRefused) {
    OrvexTest::LogCapture log;
    TestImage image(1, 1, kTexFormatARGBFloat);
    ClearPixelImage(image.View(), 0xFFFFFFFF, kClearColorAlpha);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Clearing float images not supported in player");
    EXPECT_EQ(image.bytes[0], 0xEE);
}

TEST(ImageBlit, FlipReversesRows) {
    // Height 1 has nothing to swap, 3 has a middle row that must stay, and 2 and 4 swap in full
    // pairs. The formats vary the length of the row being moved.
    for (int height : {1, 2, 3, 4}) {
        for (int format : {kTexFormatAlpha8, kTexFormatRGB565, kTexFormatRGB24, kTexFormatBGRA32, kTexFormatARGBFloat}) {
            TestImage image(3, height, format, 0);
            // Rows differ by 16 at the same x, so a misplaced row shows at every byte. With height
            // 3, row 0 must end up holding 32 + x.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < image.width * image.pixelBytes; ++x) image.bytes[(size_t)y * image.rowBytes + x] = (uint8_t)(16 * y + x);
            FlipPixelImageVertical(image.View());
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < image.width * image.pixelBytes; ++x)
                    ASSERT_EQ(image.bytes[(size_t)y * image.rowBytes + x], (uint8_t)(16 * (height - 1 - y) + x)) << format;
            // Row padding is not part of a row.
            for (int y = 0; y < height; ++y) EXPECT_EQ(image.bytes[(size_t)y * image.rowBytes + image.rowBytes - 1], 0);
        }
    }
    // A descriptor of no component kind stays as it is.
    uint8_t bytes[2] = {1, 2};
    PixelFormatDesc none;
    none.flags = 8;
    FlipPixelImageVertical(PixelImage(1, 2, 1, none, bytes));
    EXPECT_EQ(bytes[0], 1);
}

}}  // namespace ::ORVEX_FILE_ID
