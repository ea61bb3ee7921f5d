/*
 * Checks how pixel layouts are described and how a blit turns pixels of one layout into another. A
 * layout is a set of flags and channel masks; BuildPixelFormatBlitters takes a destination layout,
 * a source layout and a kind, and fills a plan of shifts, masks and default bits together with the
 * converter that reads it. The tests follow that chain link by link: descriptors, planned numbers,
 * chosen table entry and finally converted pixels. Hand-written converters are held against the
 * generic ones, which serve as the reference.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/ImageBlit.h"
#include "Runtime/GfxDevice/PixelFormatBlitter.h"
#include "Runtime/GfxDevice/SpanConverters.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Puts byte i at bit 8 * i, so masks such as 0xF800 fit the result whatever the byte order of the
// machine. The bytes 34 12 give 0x1234. At most four bytes are allowed, since a larger count would
// shift past 32 bits.
uint32_t ReadLE(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= (uint32_t)p[i] << (8 * i);
    return v;
}

// Reverse of ReadLE: the lowest byte goes first and bits above the requested bytes are dropped,
// which lets a 32-bit random value fill a three-byte pixel.
void WriteLE(uint8_t* p, int bytes, uint32_t v) {
    for (int i = 0; i < bytes; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

// Converts one pixel value between two layouts through the image blit.
uint32_t ConvertOne(const PixelFormatDesc& to, const PixelFormatDesc& from, uint32_t value, uint32_t initial = 0) {
    // Both buffers hold four bytes, so the 16-byte float layout must not be passed in here.
    uint8_t source[4] = {}, destination[4] = {};
    WriteLE(source, from.GetBytesPerPixel(), value);
    WriteLE(destination, to.GetBytesPerPixel(), initial);
    BlitImageConvert(PixelImage(1, 1, 4, to, destination), PixelImage(1, 1, 4, from, source), kBlitModeNoScale);
    return ReadLE(destination, to.GetBytesPerPixel());
}

PixelFormatDesc Tex(int format) { return PixelFormatDescFromTextureFormat(format); }
const PixelFormatDesc& Known(int index) { return kKnownPixelFormats[index]; }

// The same masks without kPixelFromMasks: a different format, so it takes the generic converters.
PixelFormatDesc Unlisted(const PixelFormatDesc& desc) {
    PixelFormatDesc copy = desc;
    // Flipping this one bit leaves the pixel size, the masks and the other flags as they were.
    // Shifts and sizes stay equal while the comparison with the listed format fails.
    copy.flags ^= kPixelFromMasks;
    return copy;
}

TEST(PixelFormatDesc, TextureFormatsMapOntoMasks) {
    struct Case {
        int format;
        uint32_t flags, red, green, blue, alpha;
    };
    // The low bits of the flags carry the bits per pixel: 16, 24 and 32 here, and 128 for the
    // float layout, which is where its 16 bytes per pixel come from.
    const uint32_t integer = kPixelInteger | kPixelFromMasks;
    // Masks apply to the little-endian value of a pixel. ARGB32 therefore has alpha in 0xFF, its
    // first byte in memory, and blue in 0xFF000000, its last. Formats without a mask layout, and
    // an unknown number such as 99, give a descriptor of zeros.
    const Case cases[] = {
        {kTexFormatAlpha8, 0x88000008u, 0, 0, 0, 0xFF},
        {kTexFormatARGB4444, integer | 16, 0x0F00, 0x00F0, 0x000F, 0xF000},
        {kTexFormatRGB24, integer | 24, 0xFF, 0xFF00, 0xFF0000, 0},
        {kTexFormatRGBA32, integer | 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
        {kTexFormatARGB32, integer | 32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF},
        {kTexFormatARGBFloat, kPixelFloat32 | kPixelFromMasks | 128, 2, 4, 8, 1},
        {kTexFormatRGB565, integer | 16, 0xF800, 0x07E0, 0x001F, 0},
        {kTexFormatBGR24, integer | 24, 0xFF0000, 0xFF00, 0xFF, 0},
        {kTexFormatRGBA4444, integer | 16, 0xF000, 0x0F00, 0x00F0, 0x000F},
        {kTexFormatBGRA32, integer | 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
        {kTexFormatLuminanceAlpha16, 0, 0, 0, 0, 0},
        {kTexFormatDXT5, 0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PixelFormatDesc d = Tex(c.format);
        EXPECT_EQ(d.flags, c.flags) << c.format;
        EXPECT_EQ(d.redMask, c.red) << c.format;
        EXPECT_EQ(d.greenMask, c.green) << c.format;
        EXPECT_EQ(d.blueMask, c.blue) << c.format;
        EXPECT_EQ(d.alphaMask, c.alpha) << c.format;
    }
    EXPECT_EQ(Tex(kTexFormatARGBFloat).GetBytesPerPixel(), 16);
}

TEST(PixelFormatDesc, OnlyFourTextureFormatsAreKnownLayouts) {
    EXPECT_EQ(FindKnownPixelFormat(Tex(kTexFormatRGB565)), kKnownRGB565);
    EXPECT_EQ(FindKnownPixelFormat(Tex(kTexFormatBGR24)), kKnownBGR24);
    EXPECT_EQ(FindKnownPixelFormat(Tex(kTexFormatARGB4444)), kKnownARGB4444);
    EXPECT_EQ(FindKnownPixelFormat(Tex(kTexFormatBGRA32)), kKnownBGRA32);
    for (int format : {kTexFormatAlpha8, kTexFormatRGB24, kTexFormatRGBA32, kTexFormatARGB32, kTexFormatRGBA4444})
        EXPECT_EQ(FindKnownPixelFormat(Tex(format)), -1) << format;
    // Grey8 has the same flags as Alpha8, yet Alpha8 was not found above, so a match cannot rest
    // on the flags alone; the masks have to agree too.
    EXPECT_EQ(kKnownPixelFormats[kKnownGrey8].flags, 0x88000008u);
    EXPECT_FALSE(SamePixelFormat(Unlisted(Tex(kTexFormatBGRA32)), Tex(kTexFormatBGRA32)));
    EXPECT_EQ(FindKnownPixelFormat(Unlisted(Tex(kTexFormatBGRA32))), -1);
}

TEST(PixelFormatBlitter, GreyWeightsTruncateSoWhiteIs254) {
    // An entry is a channel value times its weight with the fraction cut off, and grey is the sum
    // of three entries. White gives 76 + 149 + 29 = 254, and 10 in all three channels gives 2 + 5
    // + 1 = 8.
    const GreyWeightTable& w = GetGreyWeightTable();
    EXPECT_EQ(w.red[255], 76);
    EXPECT_EQ(w.green[255], 149);
    EXPECT_EQ(w.blue[255], 29);
    EXPECT_EQ(w.red[10], 2);
    EXPECT_EQ(w.green[10], 5);
    EXPECT_EQ(w.blue[10], 1);
    EXPECT_EQ(ConvertOne(Known(kKnownGrey8), Tex(kTexFormatRGBA32), 0xFFFFFFFF), 254u);
    // Between two grey layouts the value still passes through the weights.
    const PixelFormatDesc greyAlpha = MakePixelFormatDesc(16, 0, 0, 0x00FF, 0xFF00, kPixelInteger);
    PixelFormatDesc grey16 = greyAlpha;
    grey16.flags |= kPixelGrey;
    // The low byte is 254, the grey sum for 0xFF. The high byte is full alpha, because Grey8 has
    // no alpha to give.
    EXPECT_EQ(ConvertOne(grey16, Known(kKnownGrey8), 0xFF), 0xFFFEu);
}

TEST(PixelFormatBlitter, PlanAlignsChannelsOnTopBits) {
    PixelBlitter b;
    // A shift is the distance between the top bits of a channel in the two layouts. Red goes from
    // bit 7 to bit 15, left 8; green from bit 15 to bit 10, right 5; blue from bit 23 to bit 4,
    // right 19. The masks are those of the destination and cut off the surplus low bits.
    BuildPixelFormatBlitters(b, Tex(kTexFormatRGB565), Tex(kTexFormatRGBA32), kBlitConvert);
    ASSERT_NE(b.converter, nullptr);
    EXPECT_EQ(b.channels[kChannelRed].left, 8u);
    EXPECT_EQ(b.channels[kChannelRed].mask, 0xF800u);
    EXPECT_EQ(b.channels[kChannelGreen].right, 5u);
    EXPECT_EQ(b.channels[kChannelGreen].mask, 0x07E0u);
    EXPECT_EQ(b.channels[kChannelBlue].right, 19u);
    EXPECT_EQ(b.channels[kChannelBlue].mask, 0x001Fu);
    EXPECT_EQ(b.channels[kChannelAlpha].mask, 0u);
    EXPECT_EQ(b.defaultBits, 0u);

    // The same plan object is filled a second time, so values left from the first build would
    // show. RGB24 has no alpha, hence the whole alpha mask of the destination becomes default
    // bits; RGB565 above had no alpha to fill.
    BuildPixelFormatBlitters(b, Tex(kTexFormatARGB4444), Tex(kTexFormatRGB24), kBlitConvert);
    EXPECT_EQ(b.defaultBits, 0xF000u);
}

// The hand-written pairs repeat alpha bits: a four-bit 8 becomes 0x88, and a one-bit 1 becomes 0xF
// or 0xFF. The same sources converted to RGBA32, which is not a known layout, take the generic
// path and get 0x80.
TEST(PixelFormatBlitter, ConvertsByTopBitAlignment) {
    struct Case {
        PixelFormatDesc to, from;
        uint32_t value, initial, expected;
    };
    // Green 0x07E0 shifted left by 5 is 0xFC00, and default alpha makes that 0xFF00FC00. In the
    // narrowing direction 0x9F8F7F6F keeps the top four bits of each byte and becomes 0x9876.
    const Case cases[] = {
        // Widening zero-fills: red 0x1F becomes 0xF8.
        {Tex(kTexFormatRGB24), Tex(kTexFormatRGB565), 0xF800, 0, 0x0000F8},
        {Tex(kTexFormatRGBA32), Tex(kTexFormatRGB565), 0x07E0, 0, 0xFF00FC00},
        // Narrowing truncates: alpha 0x7F loses its bit.
        {Known(kKnownARGB1555), Tex(kTexFormatBGRA32), 0x7FFFFFFF, 0, 0x7FFF},
        {Known(kKnownARGB1555), Tex(kTexFormatBGRA32), 0x80FFFFFF, 0, 0xFFFF},
        // A missing alpha gives full alpha.
        {Tex(kTexFormatARGB4444), Tex(kTexFormatRGB24), 0x000000, 0, 0xF000},
        {Tex(kTexFormatARGB32), Tex(kTexFormatBGR24), 0x112233, 0, 0x332211FF},
        // Alpha8 reads as alpha only, and as a destination takes only alpha.
        {Tex(kTexFormatRGBA32), Tex(kTexFormatAlpha8), 0x5A, 0, 0x5A000000},
        {Tex(kTexFormatAlpha8), Tex(kTexFormatRGBA32), 0x7BFFFFFF, 0, 0x7B},
        {Tex(kTexFormatAlpha8), Tex(kTexFormatRGB24), 0x123456, 0, 0xFF},
        // Byte orders.
        {Tex(kTexFormatRGBA32), Tex(kTexFormatARGB32), 0x30201080, 0, 0x80302010},
        {Tex(kTexFormatRGBA4444), Tex(kTexFormatARGB4444), 0x8ABC, 0, 0xABC8},
        // The three alpha expansions of the hand-written converters.
        {Tex(kTexFormatBGRA32), Tex(kTexFormatARGB4444), 0x8000, 0, 0x88000000},
        {Tex(kTexFormatRGBA32), Tex(kTexFormatARGB4444), 0x8000, 0, 0x80000000},
        {Tex(kTexFormatARGB4444), Known(kKnownARGB1555), 0x8000, 0, 0xF000},
        {Tex(kTexFormatRGBA32), Known(kKnownARGB1555), 0x8000, 0, 0x80000000},
        {Tex(kTexFormatBGRA32), Known(kKnownARGB1555), 0x8000, 0, 0xFF000000},
        // Grey sources feed all three colour channels.
        {Tex(kTexFormatRGB565), Known(kKnownGrey8), 0xFF, 0, 0xFFFF},
        {Tex(kTexFormatBGRA32), Known(kKnownGrey8), 0x80, 0, 0xFF808080},
        {Tex(kTexFormatBGRA32), Tex(kTexFormatRGB565), 0xFFFF, 0, 0xFFF8FCF8},
        {Tex(kTexFormatARGB4444), Tex(kTexFormatBGRA32), 0x9F8F7F6F, 0, 0x9876},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertOne(c.to, c.from, c.value, c.initial), c.expected) << std::hex << c.value << " -> " << c.expected;
}

TEST(PixelFormatBlitter, ChoosesConverters) {
    PixelBlitter b;
    BuildPixelFormatBlitters(b, Tex(kTexFormatBGRA32), Tex(kTexFormatRGB565), kBlitConvert);
    // The fast tables are indexed by source and then destination, the reverse of the argument
    // order of the builder.
    EXPECT_EQ(b.converter, FastConvertTable[kKnownRGB565][kKnownBGRA32]);
    BuildPixelFormatBlitters(b, Tex(kTexFormatBGRA32), Tex(kTexFormatRGB565), kBlitConvert | kBlitScale);
    EXPECT_EQ(b.converter, FastScaleConvertTable[kKnownRGB565][kKnownBGRA32]);
    BuildPixelFormatBlitters(b, Unlisted(Tex(kTexFormatBGRA32)), Tex(kTexFormatRGB565), kBlitConvert);
    // The generic index is grey destination or not, source bytes less one, destination bytes less
    // one. RGB565 to a four-byte layout is [0][1][3]; RGB24 to Grey8 below is [1][2][0].
    EXPECT_EQ(b.converter, GenericConvertTable[0][1][3]);
    BuildPixelFormatBlitters(b, Known(kKnownGrey8), Tex(kTexFormatRGB24), kBlitConvert | kBlitScale);
    EXPECT_EQ(b.converter, GenericScaleConvertTable[1][2][0]);
    BuildPixelFormatBlitters(b, Tex(kTexFormatRGB24), Tex(kTexFormatRGB24), kBlitScale);
    // Equal layouts without filtering need no channel work, so the copy is picked by pixel size:
    // three bytes is entry 2.
    EXPECT_EQ(b.converter, ScaleCopyTable[2]);
    BuildPixelFormatBlitters(b, Tex(kTexFormatRGB565), Tex(kTexFormatRGB565), kBlitScale | kBlitFilter);
    EXPECT_EQ(b.converter, FastFilterTable[kKnownRGB565]);
    BuildPixelFormatBlitters(b, Known(kKnownRGB332), Known(kKnownRGB332), kBlitScale | kBlitFilter);
    // RGB332 is a known layout, but its fast filter entry is null, so the choice falls back to the
    // generic filter for one-byte pixels.
    EXPECT_EQ(b.converter, GenericFilterTable[0]);
    BuildPixelFormatBlitters(b, Tex(kTexFormatRGBA32), Tex(kTexFormatRGBA32), kBlitScale | kBlitFilter);
    EXPECT_EQ(b.converter, GenericFilterTable[3]);

    // No converter: float layouts, and kinds other than 1, 2, 3 and 5.
    BuildPixelFormatBlitters(b, Tex(kTexFormatARGBFloat), Tex(kTexFormatRGBA32), kBlitConvert);
    EXPECT_EQ(b.converter, nullptr);
    for (uint32_t kind : {0u, 4u, 6u, 7u}) {
        BuildPixelFormatBlitters(b, Tex(kTexFormatRGBA32), Tex(kTexFormatBGRA32), kind);
        EXPECT_EQ(b.converter, nullptr) << kind;
    }
    for (int s = 0; s < kKnownPixelFormatCount; ++s) {
        EXPECT_EQ(FastConvertTable[s][s], nullptr);
        EXPECT_EQ(FastFilterTable[s] == nullptr, s == kKnownRGB332);
    }
}

// Every hand-written pair gives what the generic converter gives for the same masks, except the
// three alpha expansions.
TEST(PixelFormatBlitter, HandWrittenConvertersMatchTheGenericRule) {
    for (int s = 0; s < kKnownPixelFormatCount; ++s) {
        for (int d = 0; d < kKnownPixelFormatCount; ++d) {
            if (s == d) continue;
            const PixelFormatDesc& from = Known(s);
            const PixelFormatDesc& to = Known(d);
            const int sb = from.GetBytesPerPixel(), db = to.GetBytesPerPixel();
            // One-byte and two-byte sources are tried with every possible value, 256 or 65536 of
            // them. Wider ones get 4096 pseudo-random values from a fixed seed, so a failure
            // repeats on the next run.
            const int count = sb <= 2 ? (1 << (8 * sb)) : 4096;
            std::vector<uint8_t> source((size_t)count * sb);
            uint32_t seed = 12345;
            for (int i = 0; i < count; ++i) {
                seed = seed * 1664525u + 1013904223u;
                WriteLE(&source[(size_t)i * sb], sb, sb <= 2 ? (uint32_t)i : seed);
            }
            for (uint32_t kind : {(uint32_t)kBlitConvert, (uint32_t)(kBlitConvert | kBlitScale)}) {
                PixelBlitter fast, generic;
                BuildPixelFormatBlitters(fast, to, from, kind);
                // Both layouts are unlisted here, which forces the generic table with identical
                // masks. The assertion below keeps the test from comparing a converter with
                // itself.
                BuildPixelFormatBlitters(generic, Unlisted(to), Unlisted(from), kind);
                ASSERT_NE(fast.converter, generic.converter);
                // The one extra byte at the end is a guard: if a converter writes past its last
                // pixel, 0xEE changes.
                std::vector<uint8_t> a((size_t)count * db + 1, 0xEE), b((size_t)count * db + 1, 0xEE);
                BlitSpan span;
                // Both row pointers name the same row, and the remaining span fields keep their
                // defaults, so the two converters start from the same position also when scaling.
                span.sourceRow = span.nextSourceRow = source.data();
                span.count = count;
                span.destination = a.data();
                fast.converter(fast, span);
                span.destination = b.data();
                generic.converter(generic, span);
                EXPECT_EQ(a.back(), 0xEE);
                const bool alphaExpansion = (s == kKnownARGB1555 && (d == kKnownARGB4444 || d == kKnownBGRA32)) ||
                                            (s == kKnownARGB4444 && d == kKnownBGRA32);
                // For the three expansions the alpha bits alone are left out; their colour bits
                // are still compared.
                const uint32_t compared = alphaExpansion ? ~to.alphaMask : 0xFFFFFFFFu;
                int mismatches = 0;
                // Stops after three mismatches so that a broken pair does not flood the log with
                // up to 65536 failures.
                for (int i = 0; i < count && mismatches < 3; ++i) {
                    const uint32_t x = ReadLE(&a[(size_t)i * db], db) & compared;
                    const uint32_t y = ReadLE(&b[(size_t)i * db], db) & compared;
                    if (x != y) {
                        ++mismatches;
                        ADD_FAILURE() << "pair " << s << " -> " << d << " kind " << kind << " pixel " << std::hex
                                      << ReadLE(&source[(size_t)i * sb], sb) << ": " << x << " vs " << y;
                    }
                }
            }
        }
    }
}

TEST(PixelFormatBlitter, FilterPlanNormalisesChannelsToEightBits) {
    PixelBlitter b;
    // When filtering, a channel's top bit is moved to bit 7. Red 0xF000 goes right by 8 and alpha
    // 0x000F goes left by 4, both ending in 0xF0, while the masks stay at the channel's place in
    // the pixel.
    BuildPixelFormatBlitters(b, Tex(kTexFormatRGBA4444), Tex(kTexFormatRGBA4444), kBlitScale | kBlitFilter);
    EXPECT_EQ(b.channels[kChannelRed].right, 8u);
    EXPECT_EQ(b.channels[kChannelRed].mask, 0xF000u);
    EXPECT_EQ(b.channels[kChannelAlpha].left, 4u);
    EXPECT_EQ(b.channels[kChannelAlpha].mask, 0x000Fu);
    EXPECT_EQ(b.defaultBits, 0u);
    BuildPixelFormatBlitters(b, Tex(kTexFormatAlpha8), Tex(kTexFormatAlpha8), kBlitScale | kBlitFilter);
    // Alpha8 is filtered as alpha alone; neither the grey nor the red mask may pick up its byte.
    EXPECT_EQ(b.grey.mask, 0u);
    EXPECT_EQ(b.channels[kChannelAlpha].mask, 0xFFu);
    EXPECT_EQ(b.channels[kChannelRed].mask, 0u);
}

}}  // namespace ::ORVEX_FILE_ID
