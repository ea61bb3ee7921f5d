/*
 * Converts pixels between uncompressed formats by way of one float RGBA value. The constructor
 * asks IsDescribable whether a view may keep its pixel pointer, and BlitImage does nothing unless
 * both views have one. BlitImage then copies whole rows when the formats match, or passes each
 * pixel through ReadPixel and WritePixel. Those two switches mirror each other, so a layout
 * changed in one has to change in the other.
 */
#include "Runtime/Graphics/ImageReference.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Graphics/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// The common value between two formats. Integer formats fill it with 0 to 1; ARGBFloat puts its
// stored values in as they are, so they can lie outside that range.
struct Rgba {
    float r, g, b, a;
};

// Has to agree with the cases of ReadPixel and WritePixel: their default branch treats any other
// number as BGRA32, so a format let through here without its own case would be converted with that
// layout.
bool IsDescribable(int format) { return (format >= 1 && format <= 8) || format == 13 || format == 14; }

// Low byte first whatever the host's byte order, and byte by byte, so the address needs no
// alignment.
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Write16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
float Unit(uint32_t value, uint32_t max) { return static_cast<float>(value) / static_cast<float>(max); }
// Clamps to 0 to 1, then adds one half so that the cast rounds to nearest: 0.5 with max 255 gives
// 127.5 + 0.5 = 128. The result never exceeds max, which keeps the packed fields in WritePixel
// from spilling into each other.
uint32_t Quantize(float value, uint32_t max) {
    const float clamped = std::min(std::max(value, 0.0f), 1.0f);
    return static_cast<uint32_t>(clamped * static_cast<float>(max) + 0.5f);
}

Rgba ReadPixel(const uint8_t* p, int format) {
    switch (format) {
        // Colour reads as white, so an Alpha8 image converted to a colour format becomes white
        // with varying alpha.
        case kTexFormatAlpha8: return {1, 1, 1, Unit(p[0], 255)};
        case kTexFormatARGB4444: {
            const uint16_t v = Read16(p);
            return {Unit((v >> 8) & 15, 15), Unit((v >> 4) & 15, 15), Unit(v & 15, 15), Unit(v >> 12, 15)};
        }
        case kTexFormatRGB24: return {Unit(p[0], 255), Unit(p[1], 255), Unit(p[2], 255), 1};
        case kTexFormatRGBA32: return {Unit(p[0], 255), Unit(p[1], 255), Unit(p[2], 255), Unit(p[3], 255)};
        case kTexFormatARGB32: return {Unit(p[1], 255), Unit(p[2], 255), Unit(p[3], 255), Unit(p[0], 255)};
        case kTexFormatARGBFloat: {
            float v[4];
            // Copied rather than read through a float pointer, because the bytes need not be
            // aligned for float. Alpha is stored first.
            std::memcpy(v, p, sizeof(v));
            return {v[1], v[2], v[3], v[0]};
        }
        case kTexFormatRGB565: {
            // Five, six and five bits from the top: 0xF800 gives red 31/31 = 1, green 0 and blue
            // 0.
            const uint16_t v = Read16(p);
            return {Unit(v >> 11, 31), Unit((v >> 5) & 63, 63), Unit(v & 31, 31), 1};
        }
        case kTexFormatBGR24: return {Unit(p[2], 255), Unit(p[1], 255), Unit(p[0], 255), 1};
        case kTexFormatRGBA4444: {
            const uint16_t v = Read16(p);
            return {Unit(v >> 12, 15), Unit((v >> 8) & 15, 15), Unit((v >> 4) & 15, 15), Unit(v & 15, 15)};
        }
        default: return {Unit(p[2], 255), Unit(p[1], 255), Unit(p[0], 255), Unit(p[3], 255)};  // BGRA32
    }
}

void WritePixel(uint8_t* p, int format, const Rgba& c) {
    switch (format) {
        case kTexFormatAlpha8: p[0] = static_cast<uint8_t>(Quantize(c.a, 255)); break;
        case kTexFormatARGB4444:
            // Opaque red packs to 0xF000 | 0x0F00 = 0xFF00, which Write16 stores as the bytes 00
            // FF.
            Write16(p, (Quantize(c.a, 15) << 12) | (Quantize(c.r, 15) << 8) | (Quantize(c.g, 15) << 4) | Quantize(c.b, 15));
            break;
        case kTexFormatRGB24:
            p[0] = static_cast<uint8_t>(Quantize(c.r, 255));
            p[1] = static_cast<uint8_t>(Quantize(c.g, 255));
            p[2] = static_cast<uint8_t>(Quantize(c.b, 255));
            break;
        case kTexFormatRGBA32:
            p[0] = static_cast<uint8_t>(Quantize(c.r, 255));
            p[1] = static_cast<uint8_t>(Quantize(c.g, 255));
            p[2] = static_cast<uint8_t>(Quantize(c.b, 255));
            p[3] = static_cast<uint8_t>(Quantize(c.a, 255));
            break;
        case kTexFormatARGB32:
            p[0] = static_cast<uint8_t>(Quantize(c.a, 255));
            p[1] = static_cast<uint8_t>(Quantize(c.r, 255));
            p[2] = static_cast<uint8_t>(Quantize(c.g, 255));
            p[3] = static_cast<uint8_t>(Quantize(c.b, 255));
            break;
        case kTexFormatARGBFloat: {
            // No Quantize here, so values outside 0 to 1 reach a float target unclamped.
            const float v[4] = {c.a, c.r, c.g, c.b};
            std::memcpy(p, v, sizeof(v));
            break;
        }
        case kTexFormatRGB565:
            Write16(p, (Quantize(c.r, 31) << 11) | (Quantize(c.g, 63) << 5) | Quantize(c.b, 31));
            break;
        case kTexFormatBGR24:
            p[0] = static_cast<uint8_t>(Quantize(c.b, 255));
            p[1] = static_cast<uint8_t>(Quantize(c.g, 255));
            p[2] = static_cast<uint8_t>(Quantize(c.r, 255));
            break;
        case kTexFormatRGBA4444:
            Write16(p, (Quantize(c.r, 15) << 12) | (Quantize(c.g, 15) << 8) | (Quantize(c.b, 15) << 4) | Quantize(c.a, 15));
            break;
        default:  // BGRA32
            p[0] = static_cast<uint8_t>(Quantize(c.b, 255));
            p[1] = static_cast<uint8_t>(Quantize(c.g, 255));
            p[2] = static_cast<uint8_t>(Quantize(c.r, 255));
            p[3] = static_cast<uint8_t>(Quantize(c.a, 255));
            break;
    }
}

}}  // namespace ::ORVEX_FILE_ID

ImageReference::ImageReference(int width, int height, int rowBytes, int format, void* pixels)
    : m_Format(format), m_Width(width), m_Height(height), m_RowBytes(rowBytes) {
    // The size, stride and format given are kept even when the pointer is not, so IsEmpty is the
    // test for usable pixels, not the width or height.
    if (pixels != nullptr && width > 0 && height > 0 && ORVEX_FILE_ID::IsDescribable(format))
        m_Pixels = static_cast<uint8_t*>(pixels);
}

void ImageReference::BlitImage(const ImageReference& source, int /*mode*/) {
    using namespace ORVEX_FILE_ID;
    if (IsEmpty() || source.IsEmpty()) return;
    const int width = std::min(m_Width, source.m_Width);
    const int height = std::min(m_Height, source.m_Height);
    const int fromBytes = GetBytesPerPixel(source.m_Format);
    const int toBytes = GetBytesPerPixel(m_Format);
    for (int y = 0; y < height; ++y) {
        // Each image steps by its own stride, so padding at the end of a row is neither read nor
        // written. The cast comes before the multiplication to keep large offsets out of int
        // arithmetic.
        const uint8_t* from = source.m_Pixels + (size_t)y * source.m_RowBytes;
        uint8_t* to = m_Pixels + (size_t)y * m_RowBytes;
        if (source.m_Format == m_Format) {
            // Equal formats skip the float round trip and keep the bytes exact. memmove allows the
            // two rows to overlap, as they can when both views share memory.
            std::memmove(to, from, (size_t)width * toBytes);
            continue;
        }
        for (int x = 0; x < width; ++x) WritePixel(to + x * toBytes, m_Format, ReadPixel(from + x * fromBytes, source.m_Format));
    }
}
