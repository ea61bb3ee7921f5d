/*
 * Tests image descriptions over borrowed memory, images that own their buffer, and the free
 * functions for padding, mip maps and compressed blocks. Unsupported formats and impossible sizes
 * lead to an empty image that later calls must tolerate, so many tests check that nothing was
 * written. Guard bytes such as 0xEE placed after or around the output reveal writes beyond it.
 * Pixel values are chosen so that a misplaced row, column or channel gives a different number.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Copies with memcpy because the row may not be aligned for a 32-bit read. The offset assumes four
// bytes per pixel, and on a little-endian machine red is the lowest byte in RGBA32.
uint32_t Pixel32(const ImageReference& image, int x, int y) {
    uint32_t v;
    std::memcpy(&v, image.GetRowPtr(y) + 4 * x, 4);
    return v;
}

// The reference is const but its pixels are still writable: const covers the description, not the
// memory it points to.
void SetPixel32(const ImageReference& image, int x, int y, uint32_t v) { std::memcpy(image.GetRowPtr(y) + 4 * x, &v, 4); }

TEST(ImageReference, OnlyDescribableFormatsKeepTheirPixels) {
    uint8_t pixels[64] = {};
    for (int format : {kTexFormatAlpha8, kTexFormatARGB4444, kTexFormatRGB24, kTexFormatRGBA32, kTexFormatARGB32,
                       kTexFormatARGBFloat, kTexFormatRGB565, kTexFormatBGR24, kTexFormatRGBA4444, kTexFormatBGRA32})
        EXPECT_FALSE(ImageReference(2, 2, 8, format, pixels).IsEmpty()) << format;
    // The enumerators are cast because they share the list with plain integers, and a braced list
    // in a range-for needs one element type.
    for (int format : {(int)kTexFormatNone, (int)kTexFormatLuminanceAlpha16, (int)kTexFormatDXT1, (int)kTexFormatDXT5,
                       (int)kTexFormatPVRTC_RGB4, 20, 60})
        EXPECT_TRUE(ImageReference(2, 2, 8, format, pixels).IsEmpty()) << format;
    // A supported format is not enough: a zero width or a null pointer also makes the reference
    // empty.
    const ImageReference empty(0, 2, 8, kTexFormatRGBA32, pixels);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(ImageReference(2, 2, 8, kTexFormatRGBA32, nullptr).IsEmpty());
    // An empty reference keeps its description.
    const ImageReference dxt(8, 4, 16, kTexFormatDXT5, pixels);
    EXPECT_EQ(dxt.GetFormat(), kTexFormatDXT5);
    EXPECT_EQ(dxt.GetWidth(), 8);
    EXPECT_EQ(dxt.GetRowBytes(), 16);

    // Blits into and from empty references do nothing.
    uint8_t target[16];
    std::memset(target, 0xEE, sizeof(target));
    ImageReference destination(2, 2, 8, kTexFormatRGBA32, target);
    destination.BlitImage(dxt);
    // This empty reference points at the target's own memory, so a blit that ignored the format
    // would spoil the 0xEE bytes checked below.
    ImageReference(8, 4, 16, kTexFormatDXT5, target).BlitImage(destination);
    destination.BlitImage(empty);
    for (uint8_t b : target) EXPECT_EQ(b, 0xEE);
}

TEST(ImageReference, ClipImageClampsToTheImage) {
    uint8_t pixels[4 * 4 * 4] = {};
    const ImageReference image(4, 4, 16, kTexFormatRGBA32, pixels);
    // Columns -3 to 7 are cut to 0 to 4 and rows 2 to 12 to 2 to 4, which leaves 4 x 2 starting at
    // row 2. The row stride stays that of the whole image, since the clip shares its memory.
    const ImageReference a = image.ClipImage(-3, 2, 10, 10);
    EXPECT_EQ(a.GetPixels(), pixels + 2 * 16);
    EXPECT_EQ(a.GetWidth(), 4);
    EXPECT_EQ(a.GetHeight(), 2);
    EXPECT_EQ(a.GetRowBytes(), 16);
    const ImageReference b = image.ClipImage(1, 1, 2, 2);
    EXPECT_EQ(b.GetPixels(), pixels + 16 + 4);
    EXPECT_EQ(b.GetWidth(), 2);
    // A start beyond the right edge, like the negative width further down, must give width 0 and
    // not a negative size.
    const ImageReference c = image.ClipImage(6, 0, 2, 2);
    EXPECT_EQ(c.GetWidth(), 0);
    EXPECT_TRUE(c.IsEmpty());
    const ImageReference d = image.ClipImage(1, 1, -5, 2);
    EXPECT_EQ(d.GetWidth(), 0);
    // Compressed pixels cannot be addressed one by one, so the clip comes back with no size and no
    // stride but still names its format.
    const ImageReference e = ImageReference(4, 4, 16, kTexFormatDXT1, pixels).ClipImage(0, 0, 2, 2);
    EXPECT_EQ(e.GetWidth(), 0);
    EXPECT_EQ(e.GetRowBytes(), 0);
    EXPECT_EQ(e.GetFormat(), kTexFormatDXT1);
}

TEST(ImageReference, RowZeroIsTheFirstRowInMemory) {
    // Blits, clips and flips address rows from the start of the buffer: row 0 is the bottom row.
    Image image(2, 3, kTexFormatRGBA32);
    image.ClearImage(ColorRGBA32(0, 0, 0, 0));
    uint32_t red = 0xFF0000FF;
    ImageReference::BlitImageAt(image, 1, 0, ImageReference(1, 1, 4, kTexFormatRGBA32, &red));
    EXPECT_EQ(Pixel32(image, 1, 0), red);
    EXPECT_EQ(std::memcmp(image.GetPixels() + 4, &red, 4), 0);
    // With three rows, the flip swaps rows 0 and 2 and leaves the middle one in place, so the red
    // pixel moves from (1, 0) to (1, 2).
    image.FlipImageY();
    EXPECT_EQ(Pixel32(image, 1, 2), red);
    EXPECT_EQ(Pixel32(image, 1, 0), 0u);
    EXPECT_EQ(Pixel32(image.ClipImage(1, 2, 1, 1), 0, 0), red);
}

TEST(ImageReference, ClearImageTakesAnRGBAColour) {
    Image image(2, 2, kTexFormatARGB32);
    // The colour is given as RGBA whatever the image holds; in ARGB32 its alpha 0x40 has to come
    // first in memory.
    image.ClearImage(ColorRGBA32(0x10, 0x20, 0x30, 0x40));
    const uint8_t expected[4] = {0x40, 0x10, 0x20, 0x30};
    EXPECT_EQ(std::memcmp(image.GetRowPtr(1) + 4, expected, 4), 0);
    // The flag limits the clear to alpha, so red keeps the 0x10 from the first clear although the
    // new colour has red 0.
    image.ClearImage(ColorRGBA32(0, 0, 0, 0xFF), kClearAlpha);
    EXPECT_EQ(image.GetPixels()[0], 0xFF);
    EXPECT_EQ(image.GetPixels()[1], 0x10);
}

TEST(ImageReference, BlitImageConvertsAndScales) {
    Image source(4, 4, kTexFormatRGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) SetPixel32(source, x, y, 0xFF000000u | (uint32_t)(y * 0x40) << 8 | (uint32_t)(x * 0x40));
    Image half(2, 2, kTexFormatRGBA32);
    // Halving puts each new pixel in the middle of a 2 x 2 block: the first averages 0x00 and 0x40
    // to 0x20, the last 0x80 and 0xC0 to 0xA0.
    half.BlitImage(source, kBlitModeBilinear);
    EXPECT_EQ(Pixel32(half, 0, 0), 0xFF002020u);
    EXPECT_EQ(Pixel32(half, 1, 1), 0xFF00A0A0u);
    Image rgb(4, 4, kTexFormatRGB24);
    rgb.BlitImage(source);
    // Pixel 2 starts at byte 6 in RGB24: red is 2 * 0x40 = 0x80 and green, from row 3, is 0xC0.
    EXPECT_EQ(rgb.GetRowPtr(3)[3 * 2], 0x80);
    EXPECT_EQ(rgb.GetRowPtr(3)[3 * 2 + 1], 0xC0);
}

TEST(Image, AllocatesOnlyDescribableFormats) {
    const Image rgba(3, 2, kTexFormatRGBA32);
    EXPECT_FALSE(rgba.IsEmpty());
    // Rows are packed, 3 * 4 = 12 bytes, even though the buffer itself starts on a 16-byte
    // boundary.
    EXPECT_EQ(rgba.GetRowBytes(), 12);
    EXPECT_EQ((uintptr_t)rgba.GetPixels() % 16, 0u);
    // 16 bytes of slack past the last row are addressable.
    std::memset(rgba.GetPixels(), 0, 12 * 2 + 16);
    const Image dxt(4, 4, kTexFormatDXT5);
    EXPECT_TRUE(dxt.IsEmpty());
    EXPECT_EQ(dxt.GetWidth(), 4);
    EXPECT_TRUE(Image(0, 4, kTexFormatRGBA32).IsEmpty());
    EXPECT_TRUE(Image(4, -1, kTexFormatRGBA32).IsEmpty());
    OrvexTest::LogCapture log;
    // 2^30 pixels of 16 bytes make 2^34 bytes, more than a 32-bit size can hold. The image must
    // end up empty with one message, not with a buffer whose size has wrapped round.
    EXPECT_TRUE(Image(1 << 30, 1, kTexFormatARGBFloat).IsEmpty());
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(Image, SetImageKeepsABufferThatIsLargeEnough) {
    Image image(4, 4, kTexFormatRGBA32);
    uint8_t* const buffer = image.GetPixels();
    image.GetPixels()[0] = 0x5A;
    // The smaller image needs 16 of the 64 bytes already there, so pointer and contents stay while
    // the stride shrinks to 8.
    image.SetImage(2, 2, kTexFormatRGBA32, false);
    EXPECT_EQ(image.GetPixels(), buffer);
    EXPECT_EQ(image.GetPixels()[0], 0x5A);
    EXPECT_EQ(image.GetRowBytes(), 8);
    // Size and format are the same as before, so the buffer stays even with the last argument
    // true. After the change to RGB565 the test asks only that there is a buffer, not which one.
    image.SetImage(2, 2, kTexFormatRGBA32, true);
    EXPECT_EQ(image.GetPixels(), buffer);
    image.SetImage(4, 2, kTexFormatRGB565, true);
    EXPECT_EQ(image.GetRowBytes(), 8);
    EXPECT_EQ(image.GetFormat(), kTexFormatRGB565);
    EXPECT_NE(image.GetPixels(), nullptr);
    // Needs 16 * 16 * 4 = 1024 bytes, more than the first buffer had; the memset touches all of
    // them to prove the growth.
    image.SetImage(16, 16, kTexFormatRGBA32, false);
    EXPECT_EQ(image.GetRowBytes(), 64);
    std::memset(image.GetPixels(), 0, 64 * 16);
    image.SetImage(16, 16, kTexFormatDXT1, false);
    EXPECT_TRUE(image.IsEmpty());
    // An image emptied by an unsupported format has to be usable again once it is given a
    // supported one.
    image.SetImage(2, 2, kTexFormatBGRA32, false);
    EXPECT_FALSE(image.IsEmpty());
}

TEST(Image, ReformatImageConvertsInPlace) {
    Image image(2, 1, kTexFormatRGBA32);
    // On a little-endian machine this is blue with alpha 0x80, and the next pixel is red. RGB565
    // drops the alpha, which gives 0x001F and 0xF800.
    SetPixel32(image, 0, 0, 0x80FF0000);
    SetPixel32(image, 1, 0, 0x800000FF);
    uint8_t* const buffer = image.GetPixels();
    // Asking for the size and format it already has must leave the buffer alone.
    image.ReformatImage(2, 1, kTexFormatRGBA32);
    EXPECT_EQ(image.GetPixels(), buffer);
    image.ReformatImage(2, 1, kTexFormatRGB565);
    EXPECT_EQ(image.GetRowBytes(), 4);
    uint16_t pixels[2];
    std::memcpy(pixels, image.GetPixels(), 4);
    EXPECT_EQ(pixels[0], 0x001F);
    EXPECT_EQ(pixels[1], 0xF800);
    // Doubling with nearest sampling repeats each source pixel, so column 2 of row 1, at byte 4,
    // still shows the red of source column 1.
    image.ReformatImage(4, 2, kTexFormatRGB565, kBlitModeNearest);
    std::memcpy(pixels, image.GetRowPtr(1) + 4, 4);
    EXPECT_EQ(pixels[0], 0xF800);
}

TEST(ImageOperations, PadImageBorderExtendsTheUsedRegion) {
    Image image(4, 4, kTexFormatRGBA32);
    image.ClearImage(ColorRGBA32(0, 0, 0, 0));
    SetPixel32(image, 0, 0, 0x11111111);
    SetPixel32(image, 1, 0, 0x22222222);
    // The used region is 2 x 1: its last column spreads to the right and its only row spreads to
    // all rows above.
    PadImageBorder(image, 2, 1);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(Pixel32(image, 0, y), 0x11111111u);
        for (int x = 1; x < 4; ++x) EXPECT_EQ(Pixel32(image, x, y), 0x22222222u);
    }
    Image tall(2, 3, kTexFormatRGBA32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) SetPixel32(tall, x, y, (uint32_t)(y * 2 + x));
    // Only column 0 of the first two rows counts as used. Its values 0 and 2 overwrite column 1,
    // and row 2 becomes a copy of row 1, so the old 1, 3, 4 and 5 all vanish.
    PadImageBorder(tall, 1, 2);
    const uint32_t expected[3][2] = {{0, 0}, {2, 2}, {2, 2}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(Pixel32(tall, x, y), expected[y][x]);
    // Used sizes outside the image change nothing.
    PadImageBorder(tall, 3, 1);
    PadImageBorder(tall, 0, 1);
    EXPECT_EQ(Pixel32(tall, 1, 0), 0u);
}

TEST(ImageOperations, CreateMipMapFillsTheChain) {
    // 4x4 RGBA32: each level averages 2x2 blocks of the one above.
    std::vector<uint8_t> chain(4 * (16 + 4 + 1) + 4, 0);
    // Columns alternate between 0x40 and 0x80, so each 2 x 2 block averages 0x60, and so does the
    // level after that.
    for (int i = 0; i < 16; ++i) {
        const uint8_t v = (uint8_t)(i % 2 ? 0x80 : 0x40);
        std::memset(&chain[4 * i], v, 4);
    }
    CreateMipMap(chain.data(), 4, 4, 1, kTexFormatRGBA32);
    for (int i = 16; i < 21; ++i) EXPECT_EQ(chain[4 * i], 0x60) << i;
    // The pixel after the last level must stay untouched.
    EXPECT_EQ(chain[4 * 21], 0);

    // A 4x4x3 volume: level 1 is 2x2x1 from slices 0 and 1 (slice 2 unused), then 1x1x1.
    std::vector<uint8_t> volume(48 + 4 + 1 + 1, 0xEE);
    // Slices 0 and 1 average to (0x20 + 0x60) / 2 = 0x40. Slice 2 is 0xFF, so the result would be
    // brighter if it were mixed in.
    std::memset(volume.data(), 0x20, 16);
    std::memset(volume.data() + 16, 0x60, 16);
    std::memset(volume.data() + 32, 0xFF, 16);
    CreateMipMap(volume.data(), 4, 4, 3, kTexFormatAlpha8);
    for (int i = 48; i < 52; ++i) EXPECT_EQ(volume[i], 0x40) << i;
    EXPECT_EQ(volume[52], 0x40);
    EXPECT_EQ(volume[53], 0xEE);
}

TEST(ImageOperations, CompressedBlockCopies) {
    // Two DXT5 blocks per source row, one block row; a destination of 3 blocks by 2 rows.
    std::vector<uint8_t> source(32);
    for (size_t i = 0; i < source.size(); ++i) source[i] = (uint8_t)(i + 1);
    std::vector<uint8_t> destination(16 * 3 * 2, 0xEE);
    // A height of 3 still counts as one full block row. Both source blocks go to the start of the
    // first destination row, and the last argument asks for the four remaining blocks to be
    // zeroed.
    CopyCompressedBlocks(kTexFormatDXT5, source.data(), 8, 3, destination.data(), 12, 8, true);
    EXPECT_EQ(std::memcmp(destination.data(), source.data(), 32), 0);
    for (size_t i = 32; i < destination.size(); ++i) ASSERT_EQ(destination[i], 0) << i;

    std::vector<uint8_t> kept(16 * 3 * 2, 0xEE);
    CopyCompressedBlocks(kTexFormatDXT5, source.data(), 8, 4, kept.data(), 12, 8, false);
    EXPECT_EQ(kept[32], 0xEE);

    OrvexTest::LogCapture log;
    std::vector<uint8_t> narrow(16, 0xEE);
    // The destination is one block wide and the source two, so the copy is refused with one
    // message before anything is written.
    CopyCompressedBlocks(kTexFormatDXT5, source.data(), 8, 4, narrow.data(), 4, 4, true);
    EXPECT_EQ(narrow[0], 0xEE);
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(ImageOperations, ExpandDXT1ToOpaqueDXT5) {
    const uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t out[17];
    out[16] = 0xEE;
    ExpandDXT1ToDXT5Blocks(block, 4, 4, out, 4);
    // Equal alpha ends of 255 with all index bits set decode to 255 for each texel. The colour
    // half of a DXT5 block has the layout of a DXT1 block, so those eight bytes are copied
    // unchanged.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], 0xFF);
    EXPECT_EQ(std::memcmp(out + 8, block, 8), 0);
    EXPECT_EQ(out[16], 0xEE);

    // Wider destination rows: each block row starts at its own stride.
    uint8_t two[16] = {};
    for (int i = 0; i < 16; ++i) two[i] = (uint8_t)i;
    std::vector<uint8_t> wide(16 * 2 * 2, 0xEE);
    // A width of 1 still takes a whole block, and height 8 makes two block rows. The destination
    // is two blocks wide, 32 bytes a row, so the second block's colour starts at 32 + 8 and the
    // unused block at byte 16 keeps its 0xEE.
    ExpandDXT1ToDXT5Blocks(two, 1, 8, wide.data(), 8);
    EXPECT_EQ(wide[8], 0);
    EXPECT_EQ(wide[16], 0xEE);
    EXPECT_EQ(wide[32 + 8], 8);
    OrvexTest::LogCapture log;
    // Source rows wider than the destination are refused with a message.
    ExpandDXT1ToDXT5Blocks(two, 8, 4, wide.data(), 4);
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
