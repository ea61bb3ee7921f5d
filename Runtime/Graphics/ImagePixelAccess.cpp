/*
 * Reads and writes single pixels and rectangles in raw texture memory, converting between the
 * stored format and RGBA colours. The public functions validate format, size and pointer, then
 * pass each pixel to ReadPixel or WritePixel, which trust that the format was checked. DXT data
 * can be read, by decoding the blocks under the request into a temporary RGBA buffer, but not
 * written. Single-pixel calls wrap or clamp their coordinates, while rectangle calls refuse
 * anything outside the image. No state is kept between calls.
 */
#include "Runtime/Graphics/ImagePixelAccess.h"

#include <cmath>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kUnsupportedRead =
    "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT";
constexpr const char* kUnsupportedWrite = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";
// A decoded block takes 4 x 4 x 4 = 64 bytes, so up to 31 blocks fit on the stack; larger spans
// use the heap.
constexpr size_t kStackDecodeBytes = 1984;

bool IsDXT(int format) { return format == kTexFormatDXT1 || format == kTexFormatDXT3 || format == kTexFormatDXT5; }
int DXTBlockBytes(int format) { return format == kTexFormatDXT1 ? 8 : 16; }

// NaN counts as 0.
int FloatToLevels(float v, int levels) {
    // The test is negated because NaN fails every comparison; v < 0.0f would let it through to the
    // integer conversion.
    if (!(v >= 0.0f)) return 0;
    if (v > 1.0f) return levels;
    // Adding 0.5 before truncating rounds to the nearest level: 0.5 at 255 levels gives 127.5 +
    // 0.5 = 128.
    return int(std::trunc(v * float(levels) + 0.5f));
}
uint8_t FloatToByte(float v) { return uint8_t(FloatToLevels(v, 255)); }
float ByteToFloat(int b) { return float(b) / 255.0f; }

// Multiplying by 17 repeats the four bits in both halves of the byte, so 8 becomes 136 and 15
// becomes exactly 255.
int Widen4(int n) { return n * 17; }
// The top bits are repeated in the freed low bits so that full scale stays full: 31 gives 248 | 7
// = 255, and 16 gives 128 | 4 = 132. A plain shift would stop at 248.
int Widen5(int n) { return (n << 3) | (n >> 2); }
int Widen6(int n) { return (n << 2) | (n >> 4); }

uint16_t ReadWord(const uint8_t* p) {
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
}
void WriteWord(uint8_t* p, uint16_t w) { std::memcpy(p, &w, 2); }

ColorRGBA32 Expand565(uint16_t w) { return ColorRGBA32(Widen5(w >> 11), Widen6((w >> 5) & 63), Widen5(w & 31), 255); }
// Red takes the top five bits, green the middle six, blue the low five. The colour (1, 0.5, 0)
// packs as 31 << 11 | 32 << 5 | 0 = 0xFC00.
uint16_t Pack565(const ColorRGBAf& c) {
    return uint16_t((FloatToLevels(c.r, 31) << 11) | (FloatToLevels(c.g, 63) << 5) | FloatToLevels(c.b, 31));
}

// size > 0.
int WrapCoordinate(int v, int size, bool repeat) {
    if (v >= 0 && v < size) return v;
    // The remainder of a negative number is negative or zero in C++, hence the added size. With
    // size 4, -1 repeats to 3 and clamps to 0, while 5 repeats to 1 and clamps to 3.
    if (repeat) return ((v % size) + size) % size;
    return v < 0 ? 0 : size - 1;
}

bool IsPixelReadFormat(int format) {
    switch (format) {
        case kTexFormatAlpha8: case kTexFormatARGB4444: case kTexFormatRGB24: case kTexFormatRGBA32:
        case kTexFormatARGB32: case kTexFormatRGB565: case kTexFormatRGBA4444: case kTexFormatBGRA32: return true;
        default: return false;
    }
}

// The rectangle reads have no 4444 formats.
bool IsRectangleReadFormat(int format) {
    return IsPixelReadFormat(format) && format != kTexFormatARGB4444 && format != kTexFormatRGBA4444;
}

// Narrower than the read set: BGRA32 and both 4444 formats can be read but not written. A format
// added here also needs a case in WritePixel, whose default packs RGB565.
bool IsPixelWriteFormat(int format) {
    return format == kTexFormatAlpha8 || format == kTexFormatRGB24 || format == kTexFormatRGBA32 ||
           format == kTexFormatARGB32 || format == kTexFormatRGB565;
}

// One pixel of a format IsPixelReadFormat accepts.
ColorRGBA32 ReadPixel(const uint8_t* p, int format) {
    switch (format) {
        // Alpha8 stores no colour, so it reads as white with the stored alpha.
        case kTexFormatAlpha8: return ColorRGBA32(255, 255, 255, p[0]);
        case kTexFormatARGB4444: {
            const int w = ReadWord(p);
            // Alpha is the top nibble: 0xF840 reads as red 136, green 68, blue 0, alpha 255. The
            // same word as RGBA4444 reads as red 255, green 136, blue 68, alpha 0.
            return ColorRGBA32(Widen4((w >> 8) & 15), Widen4((w >> 4) & 15), Widen4(w & 15), Widen4(w >> 12));
        }
        case kTexFormatRGB24: return ColorRGBA32(p[0], p[1], p[2], 255);
        case kTexFormatRGBA32: return ColorRGBA32(p[0], p[1], p[2], p[3]);
        case kTexFormatARGB32: return ColorRGBA32(p[1], p[2], p[3], p[0]);
        case kTexFormatRGB565: return Expand565(ReadWord(p));
        case kTexFormatRGBA4444: {
            const int w = ReadWord(p);
            return ColorRGBA32(Widen4(w >> 12), Widen4((w >> 8) & 15), Widen4((w >> 4) & 15), Widen4(w & 15));
        }
        default: return ColorRGBA32(p[2], p[1], p[0], p[3]);  // BGRA32
    }
}

// One pixel of a format IsPixelWriteFormat accepts.
void WritePixel(uint8_t* p, int format, const ColorRGBAf& c) {
    switch (format) {
        case kTexFormatAlpha8: p[0] = FloatToByte(c.a); return;
        case kTexFormatRGB24:
            p[0] = FloatToByte(c.r);
            p[1] = FloatToByte(c.g);
            p[2] = FloatToByte(c.b);
            return;
        case kTexFormatRGBA32:
            p[0] = FloatToByte(c.r);
            p[1] = FloatToByte(c.g);
            p[2] = FloatToByte(c.b);
            p[3] = FloatToByte(c.a);
            return;
        case kTexFormatARGB32:
            p[0] = FloatToByte(c.a);
            p[1] = FloatToByte(c.r);
            p[2] = FloatToByte(c.g);
            p[3] = FloatToByte(c.b);
            return;
        default: WriteWord(p, Pack565(c)); return;  // RGB565
    }
}

ColorRGBAf ToFloat(const ColorRGBA32& c) {
    return ColorRGBAf(ByteToFloat(c.r), ByteToFloat(c.g), ByteToFloat(c.b), ByteToFloat(c.a));
}

// One message per failed test, in order; the last is the one reported.
bool CheckRectangle(int x, int y, int blockWidth, int blockHeight, int width, int height) {
    std::string message;
    if (x < 0) message = FormatString("Texture rectangle is out of bounds (%d < 0)", x);
    if (y < 0) message = FormatString("Texture rectangle is out of bounds (%d < 0)", y);
    // Summed in 64 bits, so a large offset plus a large size cannot overflow and pass as in range.
    if (int64_t(x) + blockWidth > width)
        message = FormatString("Texture rectangle is out of bounds (%d + %d > %d)", x, blockWidth, width);
    if (int64_t(y) + blockHeight > height)
        message = FormatString("Texture rectangle is out of bounds (%d + %d > %d)", y, blockHeight, height);
    if (message.empty()) return true;
    ErrorString(message);
    return false;
}

// Decodes only the block rows and columns under the rectangle, then takes its pixels.
bool ReadDXTRectangle(const uint8_t* pixels, int width, int format, int x, int y, int blockWidth, int blockHeight,
                      ColorRGBAf* colours) {
    // The rectangle is widened to whole blocks. For x = 6 and blockWidth = 5, pixels 6 to 10 lie
    // in blocks 1 and 2, so firstX is 1 and spanWidth is 8. The caller must already have checked
    // that the rectangle lies inside the image.
    const int firstX = x / 4;
    const int firstY = y / 4;
    const int spanWidth = ((x + blockWidth - 1) / 4 - firstX + 1) * 4;
    const int spanRows = (y + blockHeight - 1) / 4 - firstY + 1;
    const size_t bytes = size_t(spanWidth) * size_t(spanRows) * 4 * 4;
    uint8_t stackBuffer[kStackDecodeBytes];
    uint8_t* rgba =
        bytes <= kStackDecodeBytes ? stackBuffer : static_cast<uint8_t*>(ORVEX_MALLOC(kMemTempAlloc, bytes));
    if (rgba == nullptr) return false;
    const size_t blockBytes = size_t(DXTBlockBytes(format));
    // Partial blocks at the right edge are stored whole, so a 10 pixel wide image has 3 blocks per
    // row.
    const size_t rowBlocks = size_t((width + 3) / 4);
    bool decoded = true;
    // One call per block row, because the source rows are spaced by the full image width while the
    // span may cover only part of it.
    for (int by = 0; by < spanRows && decoded; ++by) {
        const uint8_t* blocks = pixels + (size_t(firstY + by) * rowBlocks + size_t(firstX)) * blockBytes;
        decoded = DecompressNativeTextureFormat(format, spanWidth, 4, blocks, spanWidth, 4,
                                                rgba + size_t(by) * 4 * size_t(spanWidth) * 4);
    }
    // Colours are written only after all block rows have decoded, so a failure leaves the output
    // array untouched.
    if (decoded) {
        for (int row = 0; row < blockHeight; ++row) {
            // Coordinates become relative to the decoded span: with x = 6 and firstX = 1, reading
            // starts at column 2.
            const uint8_t* p = rgba + (size_t(y + row - firstY * 4) * size_t(spanWidth) + size_t(x - firstX * 4)) * 4;
            for (int column = 0; column < blockWidth; ++column, p += 4)
                *colours++ = ToFloat(ColorRGBA32(p[0], p[1], p[2], p[3]));
        }
    } else {
        ErrorString(FormatString("Texture format %d could not be decompressed", format));
    }
    if (rgba != stackBuffer) ORVEX_FREE(kMemTempAlloc, rgba);
    return decoded;
}

}}  // namespace ::ORVEX_FILE_ID

ColorRGBA32 GetImagePixel(const uint8_t* pixels, int width, int height, int format, int wrapMode, int x, int y) {
    using namespace ORVEX_FILE_ID;
    const ColorRGBA32 white(255, 255, 255, 255);
    // The format is tested before the pointer, so an unsupported format is reported even without
    // pixels. Missing pixels or an empty size return white with no message.
    if (!IsDXT(format) && !IsPixelReadFormat(format)) {
        ErrorString(kUnsupportedRead);
        return white;
    }
    if (pixels == nullptr || width <= 0 || height <= 0) return white;
    // Wrap mode 0 repeats; other values clamp to the edge.
    x = WrapCoordinate(x, width, wrapMode == 0);
    y = WrapCoordinate(y, height, wrapMode == 0);
    if (IsDXT(format)) {
        // In a 10 pixel wide image, pixel (9, 5) is in block 1 * 3 + 2 = 5. Inside that block it
        // is pixel 1 * 4 + 1 = 5, at byte 20 of the decoded data.
        const size_t blockIndex = size_t(y / 4) * size_t((width + 3) / 4) + size_t(x / 4);
        const uint8_t* block = pixels + blockIndex * size_t(DXTBlockBytes(format));
        uint8_t rgba[16 * 4];
        if (!DecompressNativeTextureFormat(format, 4, 4, block, 4, 4, rgba)) {
            ErrorString(FormatString("Texture format %d could not be decompressed", format));
            return white;
        }
        const uint8_t* p = rgba + ((y % 4) * 4 + x % 4) * 4;
        return ColorRGBA32(p[0], p[1], p[2], p[3]);
    }
    const size_t bpp = size_t(GetBytesPerPixel(format));
    return ReadPixel(pixels + size_t(y) * size_t(width) * bpp + size_t(x) * bpp, format);
}

void SetImagePixel(ImageReference& image, int x, int y, int wrapMode, const ColorRGBAf& colour) {
    using namespace ORVEX_FILE_ID;
    const int format = image.GetFormat();
    if (!IsPixelWriteFormat(format)) {
        ErrorString(kUnsupportedWrite);
        return;
    }
    if (image.IsEmpty() || image.GetWidth() <= 0 || image.GetHeight() <= 0) return;
    x = WrapCoordinate(x, image.GetWidth(), wrapMode == 0);
    y = WrapCoordinate(y, image.GetHeight(), wrapMode == 0);
    // The row address comes from the view, so padded rows work here, unlike the raw pointer
    // functions, which take rows as tightly packed.
    WritePixel(image.GetRowPtr(y) + size_t(x) * size_t(GetBytesPerPixel(format)), format, colour);
}

bool GetImagePixels(const uint8_t* pixels, int width, int height, int format, int x, int y, int blockWidth,
                    int blockHeight, ColorRGBAf* colours) {
    using namespace ORVEX_FILE_ID;
    if (blockWidth < 1 || blockHeight < 1) {
        ErrorString("Width and height must be positive");
        return false;
    }
    // This keeps the multiplications and block arithmetic below within the image. The output must
    // hold blockWidth * blockHeight colours, filled row by row from row y upwards.
    if (!CheckRectangle(x, y, blockWidth, blockHeight, width, height)) return false;
    if (IsDXT(format))
        return pixels != nullptr && ReadDXTRectangle(pixels, width, format, x, y, blockWidth, blockHeight, colours);
    if (!IsRectangleReadFormat(format)) {
        ErrorString(kUnsupportedRead);
        return false;
    }
    if (pixels == nullptr) return false;
    const size_t bpp = size_t(GetBytesPerPixel(format));
    for (int row = 0; row < blockHeight; ++row) {
        const uint8_t* p = pixels + size_t(y + row) * size_t(width) * bpp + size_t(x) * bpp;
        for (int column = 0; column < blockWidth; ++column, p += bpp) *colours++ = ToFloat(ReadPixel(p, format));
    }
    return true;
}

bool SetImagePixels(uint8_t* pixels, int width, int height, int format, int x, int y, int blockWidth,
                    int blockHeight, int arraySize, const ColorRGBAf* colours) {
    using namespace ORVEX_FILE_ID;
    if (IsCompressedTextureFormat(format)) {
        ErrorString(kUnsupportedWrite);
        return false;
    }
    if (blockWidth < 1 || blockHeight < 1) {
        ErrorString("Width and height must be positive");
        return false;
    }
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass for any
    // array.
    if (int64_t(blockWidth) * blockHeight > arraySize) {
        ErrorString("Array size must be at least width*height");
        return false;
    }
    if (x < 0 || y < 0 || int64_t(x) + blockWidth > width || int64_t(y) + blockHeight > height) {
        ErrorString("Texture rectangle is out of bounds");
        return false;
    }
    // Uncompressed formats that cannot be written, such as BGRA32, are caught here, after the size
    // and bounds errors. All checks precede the first write, so a refused call changes no pixels.
    if (!IsPixelWriteFormat(format)) {
        ErrorString(kUnsupportedWrite);
        return false;
    }
    if (pixels == nullptr) return false;
    const size_t bpp = size_t(GetBytesPerPixel(format));
    // Colours are consumed in the order GetImagePixels produces them, so a block that was read can
    // be passed straight back. Precision is limited by the format; Alpha8, for instance, keeps
    // only alpha.
    for (int row = 0; row < blockHeight; ++row) {
        uint8_t* p = pixels + size_t(y + row) * size_t(width) * bpp + size_t(x) * bpp;
        for (int column = 0; column < blockWidth; ++column, p += bpp) WritePixel(p, format, *colours++);
    }
    return true;
}
