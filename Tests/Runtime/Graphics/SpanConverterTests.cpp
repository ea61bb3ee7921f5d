#include <gtest/gtest.h>

#include <vector>

#include "Runtime/GfxDevice/PixelFormatBlitter.h"
#include "Runtime/GfxDevice/SpanConverters.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

struct Row {
    std::vector<uint8_t> bytes;
    int pixelBytes;
    uint32_t Get(int i) const {
        uint32_t v = 0;
        for (int b = 0; b < pixelBytes; ++b) v |= (uint32_t)bytes[(size_t)i * pixelBytes + b] << (8 * b);
        return v;
    }
};

Row MakeRow(int pixelBytes, std::initializer_list<uint32_t> values) {
    Row row{{}, pixelBytes};
    for (uint32_t v : values)
        for (int b = 0; b < pixelBytes; ++b) row.bytes.push_back((uint8_t)(v >> (8 * b)));
    return row;
}

// Runs the converter the blitter chooses over one span with the given position and fraction.
Row RunSpan(const PixelFormatDesc& to, const PixelFormatDesc& from, uint32_t kind, const Row& source, const Row& next,
            int count, uint32_t xStart, uint32_t xStep, uint32_t yFraction) {
    PixelBlitter blitter;
    BuildPixelFormatBlitters(blitter, to, from, kind);
    Row out{std::vector<uint8_t>((size_t)count * to.GetBytesPerPixel() + 1, 0xEE), to.GetBytesPerPixel()};
    EXPECT_NE(blitter.converter, nullptr);
    if (blitter.converter == nullptr) return out;
    BlitSpan span;
    span.destination = out.bytes.data();
    span.sourceRow = source.bytes.data();
    span.nextSourceRow = next.bytes.data();
    span.count = count;
    span.xStart = xStart;
    span.xStep = xStep;
    span.yFraction = yFraction;
    blitter.converter(blitter, span);
    EXPECT_EQ(out.bytes.back(), 0xEE) << "wrote past the span";
    return out;
}

const uint32_t kFilter = kBlitScale | kBlitFilter;

TEST(SpanConverters, NearestScalingAtUnitStepCopiesTheRow) {
    const Row source = MakeRow(3, {0x010203, 0x040506, 0x070809});
    const PixelFormatDesc rgb = PixelFormatDescFromTextureFormat(kTexFormatRGB24);
    const Row out = RunSpan(rgb, rgb, kBlitScale, source, source, 3, 0, 0x10000, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.Get(i), source.Get(i));
    // A converting scale samples column x >> 16.
    const PixelFormatDesc bgr = PixelFormatDescFromTextureFormat(kTexFormatBGR24);
    const Row half = RunSpan(bgr, rgb, kBlitScale | kBlitConvert, source, source, 2, 0x8000, 0x20000, 0);
    EXPECT_EQ(half.Get(0), 0x030201u);
    EXPECT_EQ(half.Get(1), 0x090807u);
}

TEST(SpanConverters, BilinearInterpolatesAtEachFormatsWidth) {
    struct Case {
        const char* name;
        PixelFormatDesc format;
        uint32_t left, right, nextLeft, nextRight, xStart, yFraction, expected;
    };
    const PixelFormatDesc rgba = PixelFormatDescFromTextureFormat(kTexFormatRGBA32);
    const PixelFormatDesc bgra = PixelFormatDescFromTextureFormat(kTexFormatBGRA32);
    const Case cases[] = {
        // Generic: 16-bit weights on channels normalised to 8 bits, truncating.
        {"rgba half", rgba, 0x00000000, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0x8000, 0, 0x7F7F7F7F},
        {"rgba quarter", rgba, 0x00000000, 0xFF00FF00, 0, 0xFF00FF00, 0x4000, 0, 0x3F003F00},
        {"rgba rows", rgba, 0x10101010, 0x10101010, 0x30303030, 0x30303030, 0, 0x8000, 0x20202020},
        // RGB 3-3-2 takes the generic filter: red 0xE0 and 0 meet at 0x60.
        {"332 half", kKnownPixelFormats[kKnownRGB332], 0xE0, 0x00, 0xE0, 0x00, 0x8000, 0, 0x60},
        // Fast: 8-bit weights per byte.
        {"bgra quarter", bgra, 0x00000000, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0x4000, 0, 0x3F3F3F3F},
        // RGB565 at 5-bit weights: red 31 and 0 at a half give 15, green 63 and 0 give 31.
        {"565 half", kKnownPixelFormats[kKnownRGB565], 0xFFFF, 0x0000, 0xFFFF, 0x0000, 0x8000, 0, (15u << 11) | (31u << 5) | 15u},
        // ARGB4444 interpolates alpha too, at 4-bit weights.
        {"4444 half", kKnownPixelFormats[kKnownARGB4444], 0xF000, 0x0000, 0xF000, 0x0000, 0x8000, 0, 0x7000},
        // ARGB 1-5-5-5 keeps the alpha bit of sample L of the current row.
        {"1555 no alpha", kKnownPixelFormats[kKnownARGB1555], 0x0000, 0x8000, 0x8000, 0x8000, 0xF000, 0xF000, 0x0000},
        {"1555 alpha", kKnownPixelFormats[kKnownARGB1555], 0x8000, 0x0000, 0x0000, 0x0000, 0xF000, 0xF000, 0x8000},
        {"grey half", kKnownPixelFormats[kKnownGrey8], 0x00, 0xFF, 0x00, 0xFF, 0x8000, 0, 0x7F},
        {"bgr rows", kKnownPixelFormats[kKnownBGR24], 0x102030, 0x102030, 0x305070, 0x305070, 0, 0x8000, 0x203850},
    };
    for (const Case& c : cases) {
        const int bytes = c.format.GetBytesPerPixel();
        const Row top = MakeRow(bytes, {c.left, c.right});
        const Row next = MakeRow(bytes, {c.nextLeft, c.nextRight});
        const Row out = RunSpan(c.format, c.format, kFilter, top, next, 1, c.xStart, 0, c.yFraction);
        EXPECT_EQ(out.Get(0), c.expected) << c.name;
    }
}

TEST(SpanConverters, BilinearLastColumnReadsNothingBeyondTheRow) {
    // x on the last column with zero fraction: the right neighbour is the column itself.
    for (const PixelFormatDesc& format : {PixelFormatDescFromTextureFormat(kTexFormatRGBA32), kKnownPixelFormats[kKnownBGRA32]}) {
        const Row source = MakeRow(4, {0x11111111, 0x22222222});
        const Row out = RunSpan(format, format, kFilter, source, source, 2, 0, 0x10000, 0);
        EXPECT_EQ(out.Get(0), 0x11111111u);
        EXPECT_EQ(out.Get(1), 0x22222222u);
    }
}

TEST(SpanConverters, ConversionWritesWholePixelsOnly) {
    // A 24-bit destination receives three bytes per pixel; the byte after the span stays.
    const Row source = MakeRow(4, {0xFF332211, 0xFF665544});
    const Row out = RunSpan(PixelFormatDescFromTextureFormat(kTexFormatRGB24), PixelFormatDescFromTextureFormat(kTexFormatBGRA32),
                            kBlitConvert, source, source, 2, 0, 0x10000, 0);
    EXPECT_EQ(out.Get(0), 0x112233u);
    EXPECT_EQ(out.Get(1), 0x445566u);
    // A grey destination without a grey mask (Alpha8) receives alpha only.
    const Row alpha = RunSpan(PixelFormatDescFromTextureFormat(kTexFormatAlpha8), PixelFormatDescFromTextureFormat(kTexFormatRGBA32),
                              kBlitConvert, MakeRow(4, {0x40FFFFFF}), MakeRow(4, {0}), 1, 0, 0x10000, 0);
    EXPECT_EQ(alpha.Get(0), 0x40u);
    // A zero count writes nothing.
    const Row none = RunSpan(PixelFormatDescFromTextureFormat(kTexFormatRGB24), PixelFormatDescFromTextureFormat(kTexFormatBGRA32),
                             kBlitConvert, source, source, 0, 0, 0x10000, 0);
    EXPECT_EQ(none.bytes.size(), 1u);
}

TEST(SpanConverters, FillKeepsBitsOutsideTheWriteMask) {
    uint8_t row[7] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xEE};
    FillSpanTable[2](row, 2, 0x00AA00, 0xFF00FF);
    EXPECT_EQ(row[0], 0x12);
    EXPECT_EQ(row[1], 0xAA);
    EXPECT_EQ(row[2], 0x56);
    EXPECT_EQ(row[4], 0xAA);
    EXPECT_EQ(row[6], 0xEE);
}

}}  // namespace ::ORVEX_FILE_ID
