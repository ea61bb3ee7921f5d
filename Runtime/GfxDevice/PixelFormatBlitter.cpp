/*
 * Turns texture formats into bit-mask layouts and chooses the row converter for one operation
 * between two layouts. A hand-written converter is preferred when the layouts are in the known
 * list; otherwise shifts and masks are planned into the blitter and a generic converter is picked
 * by pixel size. A null converter is the only sign that nothing applies, so callers must test it.
 */
#include "Runtime/GfxDevice/PixelFormatBlitter.h"

#include "Runtime/GfxDevice/PixelBlitterPlan.h"
#include "Runtime/GfxDevice/SpanConverters.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Each product is truncated, so the largest sum is 29 + 149 + 76 = 254 and still fits a byte.
GreyWeightTable BuildGreyWeightTable() {
    GreyWeightTable table;
    for (int i = 0; i < 256; ++i) {
        table.blue[i] = (uint8_t)(float(i) * 0.114f);
        table.green[i] = (uint8_t)(float(i) * 0.587f);
        table.red[i] = (uint8_t)(float(i) * 0.299f);
    }
    return table;
}

}}  // namespace ::ORVEX_FILE_ID

const GreyWeightTable& GetGreyWeightTable() {
    // A function-local static is built exactly once, even under concurrent first calls.
    static const GreyWeightTable table = ORVEX_FILE_ID::BuildGreyWeightTable();
    return table;
}

PixelFormatDesc PixelFormatDescFromTextureFormat(int textureFormat) {
    switch (textureFormat) {
        // A grey layout without grey bits: only alpha carries data, so it does not match
        // kKnownGrey8.
        case kTexFormatAlpha8: return MakeGreyPixelFormatDesc(0, 0xFF);
        case kTexFormatARGB4444: return MakePixelFormatDesc(16, 0x0F00, 0x00F0, 0x000F, 0xF000, kPixelInteger);
        // Masks follow a little-endian read, so the first byte in memory is 0xFF. Red comes first
        // here, whereas ARGB32 has alpha in that place.
        case kTexFormatRGB24: return MakePixelFormatDesc(24, 0xFF, 0xFF00, 0xFF0000, 0, kPixelInteger);
        case kTexFormatRGBA32: return MakePixelFormatDesc(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, kPixelInteger);
        case kTexFormatARGB32: return MakePixelFormatDesc(32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF, kPixelInteger);
        // At 128 bits this is beyond what BuildPixelFormatBlitters accepts, so its converter stays
        // null.
        case kTexFormatARGBFloat: return MakePixelFormatDesc(128, 2, 4, 8, 1, kPixelFloat32);
        case kTexFormatRGB565: return MakePixelFormatDesc(16, 0xF800, 0x07E0, 0x001F, 0, kPixelInteger);
        case kTexFormatBGR24: return MakePixelFormatDesc(24, 0xFF0000, 0xFF00, 0xFF, 0, kPixelInteger);
        case kTexFormatRGBA4444: return MakePixelFormatDesc(16, 0xF000, 0x0F00, 0x00F0, 0x000F, kPixelInteger);
        case kTexFormatBGRA32: return MakePixelFormatDesc(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, kPixelInteger);
        default: return PixelFormatDesc();
    }
}

// Flags are compared as well as masks, so layouts with equal masks but different flags are
// distinct.
int FindKnownPixelFormat(const PixelFormatDesc& format) {
    for (int i = 0; i < kKnownPixelFormatCount; ++i)
        if (SamePixelFormat(kKnownPixelFormats[i], format)) return i;
    return -1;
}

void BuildPixelFormatBlitters(PixelBlitter& blitter, const PixelFormatDesc& destination, const PixelFormatDesc& source,
                              uint32_t kind) {
    // Clears any earlier plan, so an early return leaves a null converter.
    blitter = PixelBlitter();
    blitter.destination = destination;
    blitter.source = source;
    blitter.kind = kind;
    auto outOfRange = [](const PixelFormatDesc& d) { return d.GetBitsPerPixel() > 32 || d.GetBitsPerPixel() < 8; };
    // Besides refusing float and undescribed formats, this keeps the byte counts below within 0..3
    // as table indices.
    if (outOfRange(destination) || outOfRange(source)) return;

    const int sourceIndex = FindKnownPixelFormat(source);
    const int destinationIndex = FindKnownPixelFormat(destination);
    const bool bothKnown = sourceIndex >= 0 && destinationIndex >= 0;
    const int sourceBytes = source.GetBytesPerPixel() - 1;
    const int destinationBytes = destination.GetBytesPerPixel() - 1;
    const int greyDestination = (destination.flags & kPixelGrey) ? 1 : 0;
    switch (kind) {
        case kBlitScale:
            // Pixels are moved whole, so the source's pixel size alone selects the converter.
            blitter.converter = ScaleCopyTable[sourceBytes];
            break;
        case kBlitConvert:
        case kBlitScale | kBlitConvert: {
            const bool scale = (kind & kBlitScale) != 0;
            const auto& fast = scale ? FastScaleConvertTable : FastConvertTable;
            if (bothKnown && fast[sourceIndex][destinationIndex] != nullptr) {
                blitter.converter = fast[sourceIndex][destinationIndex];
                break;
            }
            // Needed only on the generic route; with a fast converter the channel plans stay zero.
            // For RGBA32 to RGB565, red moves from 0xFF to 0xF800 with left = 15 - 7 = 8 and mask
            // 0xF800.
            PixelBlitterPlan::PlanConversion(blitter);
            const auto& generic = scale ? GenericScaleConvertTable : GenericConvertTable;
            blitter.converter = generic[greyDestination][sourceBytes][destinationBytes];
            break;
        }
        case kBlitScale | kBlitFilter:
            // Filtering is chosen and planned from the source layout alone; the destination only
            // has to pass the size check.
            if (sourceIndex >= 0 && FastFilterTable[sourceIndex] != nullptr) {
                blitter.converter = FastFilterTable[sourceIndex];
                break;
            }
            PixelBlitterPlan::PlanFilter(blitter);
            blitter.converter = GenericFilterTable[sourceBytes];
            break;
        default:
            break;
    }
}
