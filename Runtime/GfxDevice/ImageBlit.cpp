/*
 * Copies, converts, scales, clears and flips rows of pixels in memory the caller owns.
 * BlitImageConvert turns formats, sizes and mode into operation bits, then either copies rows
 * directly or has a blitter built and hands its converter one span per destination row. Positioned
 * blits are clipped first and then take the same path. Scaling walks the source in 16.16 fixed
 * point, which is why image sides are limited before it starts.
 */
#include "Runtime/GfxDevice/ImageBlit.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/PixelBlitterPlan.h"
#include "Runtime/GfxDevice/SpanConverters.h"

namespace { namespace ORVEX_FILE_ID {

// 16.16 source positions hold columns and rows below 32768.
constexpr int kMaxScaledSide = 32767;

bool IsEmptyImage(const PixelImage& image) { return image.width <= 0 || image.height <= 0 || image.pixels == nullptr; }

// The row is widened before the multiplication, so the byte offset is computed at pointer width.
uint8_t* RowAt(const PixelImage& image, int row) { return image.pixels + (intptr_t)row * image.rowBytes; }

struct Axis {
    uint32_t start = 0;
    uint32_t step = 0;
};

// Starting half a step in samples the middle of the source stretch each destination pixel covers.
// From 4 pixels to 2 the step is 0x20000 and the start 0x10000, so source pixels 1 and 3 are read.
Axis NearestAxis(int destinationSize, int sourceSize) {
    Axis axis;
    axis.step = (uint32_t)((sourceSize << 16) / destinationSize);
    axis.start = axis.step >> 1;
    return axis;
}

// Reductions sample between source pixels; enlargements put the first and last destination
// samples exactly on the first and last source samples.
Axis BilinearAxis(int destinationSize, int sourceSize) {
    Axis axis;
    if (destinationSize < sourceSize) {
        axis.step = (uint32_t)((sourceSize << 16) / destinationSize);
        // Taking off half a pixel measures from pixel centres: 4 to 2 gives start 0x8000, so
        // samples fall at 0.5 and 2.5. The step is at least 0x10000 here, so the subtraction
        // cannot wrap.
        axis.start = (axis.step >> 1) - 0x8000;
    } else {
        // From 2 pixels to 3 the step is 0x10000 / 2 = 0x8000, giving positions 0, 0.5 and 1. The
        // max avoids a division by zero for a one-pixel destination.
        axis.step = (uint32_t)(((sourceSize << 16) - 0x10000) / std::max(destinationSize - 1, 1));
    }
    return axis;
}

void CopyRows(const PixelImage& d, const PixelImage& s) {
    const size_t bytes = (size_t)d.format.GetBytesPerPixel() * (size_t)std::min(d.width, s.width);
    const int rows = std::min(d.height, s.height);
    // memmove keeps a row right even when its source and destination bytes overlap. Bytes past the
    // common width, padding included, stay untouched.
    for (int y = 0; y < rows; ++y) std::memmove(RowAt(d, y), RowAt(s, y), bytes);
}

void ConvertRows(const PixelBlitter& blitter, const PixelImage& d, const PixelImage& s) {
    BlitSpan span;
    span.count = std::min(d.width, s.width);
    const int rows = std::min(d.height, s.height);
    for (int y = 0; y < rows; ++y) {
        span.destination = RowAt(d, y);
        span.sourceRow = RowAt(s, y);
        // Without scaling there is no second row to blend with, so both pointers name the same
        // one.
        span.nextSourceRow = span.sourceRow;
        blitter.converter(blitter, span);
    }
}

void ScaleRows(const PixelBlitter& blitter, const PixelImage& d, const PixelImage& s) {
    const bool bilinear = (blitter.kind & kBlitFilter) != 0;
    const Axis x = bilinear ? BilinearAxis(d.width, s.width) : NearestAxis(d.width, s.width);
    const Axis y = bilinear ? BilinearAxis(d.height, s.height) : NearestAxis(d.height, s.height);
    BlitSpan span;
    span.count = d.width;
    span.xStart = x.start;
    span.xStep = x.step;
    for (int i = 0; i < d.height; ++i) {
        const uint32_t position = y.start + (uint32_t)i * y.step;
        const int row = (int)(position >> 16);
        span.sourceRow = RowAt(s, row);
        // The last source row is paired with itself, so the converter is never given a row below
        // the image.
        span.nextSourceRow = row + 1 < s.height ? RowAt(s, row + 1) : span.sourceRow;
        span.yFraction = position & 0xFFFF;
        span.destination = RowAt(d, i);
        blitter.converter(blitter, span);
    }
}

}}  // namespace ::ORVEX_FILE_ID

bool IntersectPixelRects(PixelRect& result, const PixelRect& a, const PixelRect& b) {
    const int64_t left = std::max(a.x, b.x);
    const int64_t top = std::max(a.y, b.y);
    // Far edges are inclusive and summed in 64 bits, so x + width cannot overflow. Spans 0 to 9
    // and 8 to 12 overlap from 8 to 9, a width of 2.
    const int64_t right = std::min((int64_t)a.x + a.width - 1, (int64_t)b.x + b.width - 1);
    const int64_t bottom = std::min((int64_t)a.y + a.height - 1, (int64_t)b.y + b.height - 1);
    // An empty rectangle ends before it starts and so fails here too; result is left unchanged.
    if (right < left || bottom < top) return false;
    result.x = (int)left;
    result.y = (int)top;
    result.width = (int)(right - left + 1);
    result.height = (int)(bottom - top + 1);
    return true;
}

bool BlitImageConvert(const PixelImage& destination, const PixelImage& source, int blitMode) {
    using namespace ORVEX_FILE_ID;
    GetGreyWeightTable();
    if (IsEmptyImage(destination) || IsEmptyImage(source)) return false;
    const bool sizesDiffer = destination.width != source.width || destination.height != source.height;
    const bool sameFormat = SamePixelFormat(destination.format, source.format);
    uint32_t op = sameFormat ? 0u : (uint32_t)kBlitConvert;
    // Scale bits need differing sizes as well as a scaling mode. In kBlitModeNoScale differing
    // sizes are cut to the common top-left area instead.
    if (blitMode == kBlitModeBilinear && sizesDiffer) op |= kBlitScale | kBlitFilter;
    else if (blitMode == kBlitModeNearest && sizesDiffer) op |= kBlitScale;
    // This comes before the integer check, so float images of the same format can still be copied
    // unscaled.
    if (op == 0) {
        CopyRows(destination, source);
        return true;
    }
    if (!(destination.format.flags & kPixelInteger) || !(source.format.flags & kPixelInteger)) {
        ErrorString("Float blitting is not supported in the standalone player");
        return false;
    }
    // A bilinear resize that also converts loses its filter bit, so the blitter is requested with
    // scale and convert alone.
    const uint32_t kind = sameFormat ? op : op & ~(uint32_t)kBlitFilter;
    // 32767 << 16 still fits a signed 32-bit int; 32768 << 16 would not.
    if ((kind & kBlitScale) && std::max({destination.width, destination.height, source.width, source.height}) > kMaxScaledSide) {
        ErrorString("Cannot scale images wider or taller than 32767 pixels");
        return false;
    }
    PixelBlitter blitter;
    BuildPixelFormatBlitters(blitter, destination.format, source.format, kind);
    if (blitter.converter == nullptr) return false;
    if (kind & kBlitScale) ScaleRows(blitter, destination, source);
    else ConvertRows(blitter, destination, source);
    return true;
}

void BlitPixelImageAt(const PixelImage& destination, int x, int y, const PixelImage& source) {
    using namespace ORVEX_FILE_ID;
    if (IsEmptyImage(destination) || IsEmptyImage(source)) return;
    PixelRect overlap;
    if (!IntersectPixelRects(overlap, {0, 0, destination.width, destination.height}, {x, y, source.width, source.height}))
        return;
    // Both views keep their image's full rowBytes, so stepping down a row still lands in the right
    // place. With x = -3 and a source 10 wide, the overlap starts at 0 with width 7, and reading
    // begins at source column 0 - (-3) = 3.
    const PixelImage to(overlap.width, overlap.height, destination.rowBytes, destination.format,
                        RowAt(destination, overlap.y) + (intptr_t)overlap.x * destination.format.GetBytesPerPixel());
    const PixelImage from(overlap.width, overlap.height, source.rowBytes, source.format,
                          RowAt(source, overlap.y - y) + (intptr_t)(overlap.x - x) * source.format.GetBytesPerPixel());
    BlitImageConvert(to, from, kBlitModeNoScale);
}

void ClearPixelImage(const PixelImage& image, uint32_t colour, int selector) {
    using namespace ORVEX_FILE_ID;
    using namespace PixelBlitterPlan;
    const GreyWeightTable& weights = GetGreyWeightTable();
    const PixelFormatDesc& f = image.format;
    if (!(f.flags & kPixelInteger)) {
        ErrorString("Clearing float images not supported in player");
        return;
    }
    const int bytes = f.GetBytesPerPixel();
    if (bytes < 1 || bytes > 4 || IsEmptyImage(image)) return;

    const bool grey = (f.flags & kPixelGrey) != 0;
    // Grey formats have their single colour channel in blueMask, so the other two masks are left
    // out.
    const uint32_t colourMask = grey ? f.blueMask : (f.redMask | f.greenMask | f.blueMask);
    const uint32_t write = ((selector & kClearColor) ? colourMask : 0) | ((selector & kClearAlpha) ? f.alphaMask : 0);

    uint32_t value = Apply(colour, AlignChannel(0xFF000000u, f.alphaMask));
    if (grey) {
        // Each colour byte looks up its own weight, and the sum is the grey value placed in that
        // channel.
        const uint32_t y = (uint32_t)weights.red[(colour >> 16) & 0xFF] + weights.green[(colour >> 8) & 0xFF] +
                           weights.blue[colour & 0xFF];
        value |= Apply(y, PlaceGrey(f.blueMask));
    } else {
        value |= Apply(colour, AlignChannel(0x00FF0000u, f.redMask)) | Apply(colour, AlignChannel(0x0000FF00u, f.greenMask)) |
                 Apply(colour, AlignChannel(0x000000FFu, f.blueMask));
    }
    const FillSpanFunction fill = FillSpanTable[bytes - 1];
    // ~write covers the bits to preserve. With an alpha mask of 0xFF000000 and kClearAlpha alone
    // it is 0x00FFFFFF, so the colour bits are kept.
    for (int row = 0; row < image.height; ++row) fill(RowAt(image, row), image.width, value & write, ~write);
}

void FlipPixelImageVertical(const PixelImage& image) {
    using namespace ORVEX_FILE_ID;
    if (IsEmptyImage(image)) return;
    const PixelFormatDesc& f = image.format;
    const size_t pixelBytes = (size_t)image.width * f.GetBytesPerPixel();
    // Rows swap in whole units (16-bit halves, 32-bit floats or whole integer pixels); swapping
    // those bytes in place gives the same rows.
    size_t rowBytes = 0;
    if (f.flags & kPixelFloat16) rowBytes = pixelBytes / 2 * 2;
    else if (f.flags & kPixelFloat32) rowBytes = pixelBytes / 4 * 4;
    else if ((f.flags & kPixelInteger) && f.GetBytesPerPixel() >= 1 && f.GetBytesPerPixel() <= 4) rowBytes = pixelBytes;
    else return;
    // Rows are swapped from the outside in, without a temporary buffer. A height of 5 swaps 0 with
    // 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(RowAt(image, top), RowAt(image, top) + rowBytes, RowAt(image, bottom));
}
