// The pixel-format blitter: layouts described by bit masks, and the per-operation plan that moves
// rows of pixels between two layouts (copy, convert, nearest or bilinear scaling).
#pragma once
#include <cstdint>

enum PixelFormatFlags : uint32_t {
    kPixelBitsMask = 0x0000FFFFu,
    kPixelGrey = 0x08000000u,
    kPixelFromMasks = 0x10000000u,
    kPixelFloat32 = 0x20000000u,
    kPixelFloat16 = 0x40000000u,
    kPixelInteger = 0x80000000u,
};

// Masks refer to the pixel read as a little-endian unsigned integer of its byte count. For a
// kPixelGrey layout the blue mask is the grey channel.
struct PixelFormatDesc {
    uint32_t flags = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;

    constexpr int GetBitsPerPixel() const { return (int)(flags & kPixelBitsMask); }
    constexpr int GetBytesPerPixel() const { return (int)((flags >> 3) & 0x1FFF); }
};

// kind is kPixelInteger or kPixelFloat32.
constexpr PixelFormatDesc MakePixelFormatDesc(int bitsPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask,
                                              uint32_t alphaMask, uint32_t kind) {
    PixelFormatDesc desc;
    desc.flags = (uint32_t)bitsPerPixel | kind | kPixelFromMasks;
    desc.redMask = redMask;
    desc.greenMask = greenMask;
    desc.blueMask = blueMask;
    desc.alphaMask = alphaMask;
    return desc;
}

// Written field by field (no kPixelFromMasks), as Alpha8 is.
constexpr PixelFormatDesc MakeGreyPixelFormatDesc(uint32_t greyMask, uint32_t alphaMask) {
    PixelFormatDesc desc;
    desc.flags = kPixelInteger | kPixelGrey | 8;
    desc.blueMask = greyMask;
    desc.alphaMask = alphaMask;
    return desc;
}

constexpr bool SamePixelFormat(const PixelFormatDesc& a, const PixelFormatDesc& b) {
    return a.flags == b.flags && a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask &&
           a.alphaMask == b.alphaMask;
}

// All fields zero for formats the blitter cannot describe (compressed, luminance-alpha, invalid).
PixelFormatDesc PixelFormatDescFromTextureFormat(int textureFormat);

// An image as the blitter sees it; the pixels are not owned.
struct PixelImage {
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    PixelFormatDesc format;
    uint8_t* pixels = nullptr;

    PixelImage() = default;
    PixelImage(int inWidth, int inHeight, int inRowBytes, const PixelFormatDesc& inFormat, void* inPixels)
        : width(inWidth), height(inHeight), rowBytes(inRowBytes), format(inFormat), pixels(static_cast<uint8_t*>(inPixels)) {}

    bool IsEmpty() const { return width == 0 || height == 0 || pixels == nullptr; }
};

// One destination row span. Positions are 16.16 fixed point in source columns.
struct BlitSpan {
    uint8_t* destination = nullptr;
    const uint8_t* sourceRow = nullptr;
    const uint8_t* nextSourceRow = nullptr;
    int count = 0;
    uint32_t xStart = 0;
    uint32_t xStep = 0x10000;
    uint32_t yFraction = 0;
};

enum PixelBlitKind : uint32_t { kBlitScale = 1, kBlitConvert = 2, kBlitFilter = 4 };

struct PixelBlitter;
using SpanConverter = void (*)(const PixelBlitter& blitter, const BlitSpan& span);

struct PixelChannelPlan {
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t mask = 0;
};

enum PixelChannel { kChannelRed = 0, kChannelGreen = 1, kChannelBlue = 2, kChannelAlpha = 3, kChannelCount = 4 };

// The plan of one operation, normally on the stack; it owns nothing.
struct PixelBlitter {
    PixelChannelPlan channels[kChannelCount];
    PixelChannelPlan grey;
    uint32_t defaultBits = 0;
    PixelFormatDesc destination;
    PixelFormatDesc source;
    uint32_t kind = 0;
    SpanConverter converter = nullptr;
};

// Grey of an 8-bit triple: red[R] + green[G] + blue[B] (white gives 254).
struct GreyWeightTable {
    uint8_t blue[256];
    uint8_t green[256];
    uint8_t red[256];
};
// Built once on first use; safe under concurrent first calls.
const GreyWeightTable& GetGreyWeightTable();

// The layouts with hand-written converters, in the order that numbers the fast tables.
enum KnownPixelFormat {
    kKnownGrey8 = 0, kKnownRGB332, kKnownRGB565, kKnownBGR24, kKnownARGB1555, kKnownARGB4444, kKnownBGRA32,
    kKnownPixelFormatCount
};
inline constexpr PixelFormatDesc kKnownPixelFormats[kKnownPixelFormatCount] = {
    MakeGreyPixelFormatDesc(0xFF, 0),
    MakePixelFormatDesc(8, 0xE0, 0x1C, 0x03, 0, kPixelInteger),
    MakePixelFormatDesc(16, 0xF800, 0x07E0, 0x001F, 0, kPixelInteger),
    MakePixelFormatDesc(24, 0xFF0000, 0xFF00, 0xFF, 0, kPixelInteger),
    MakePixelFormatDesc(16, 0x7C00, 0x03E0, 0x001F, 0x8000, kPixelInteger),
    MakePixelFormatDesc(16, 0x0F00, 0x00F0, 0x000F, 0xF000, kPixelInteger),
    MakePixelFormatDesc(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, kPixelInteger),
};
// Index into kKnownPixelFormats, or -1.
int FindKnownPixelFormat(const PixelFormatDesc& format);

// Fills the plan and picks the converter; the converter stays null when none applies.
void BuildPixelFormatBlitters(PixelBlitter& blitter, const PixelFormatDesc& destination, const PixelFormatDesc& source,
                              uint32_t kind);
