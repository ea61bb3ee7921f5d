/*
 * Puts a single emptiness test in front of the blitter. The constructor keeps the pixel pointer
 * only for a positive size and a format the blitter can describe, so the drawing methods check
 * IsEmpty and then pass on a PixelImage over the same memory. Clipping gives another view into
 * that memory, so the pixels must outlive every view of them.
 */
#include "Runtime/GfxDevice/ImageReference.h"

#include <algorithm>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/GfxDevice/TextureFormat.h"

bool IsBlitterTextureFormat(int format) {
    return (format >= kTexFormatAlpha8 && format <= kTexFormatBGR24) || format == kTexFormatRGBA4444 ||
           format == kTexFormatBGRA32;
}

ImageReference::ImageReference(int width, int height, int rowBytes, int format, void* pixels)
    : m_Format(format), m_Width(width), m_Height(height), m_RowBytes(rowBytes) {
    if (pixels != nullptr && width > 0 && height > 0 && IsBlitterTextureFormat(format))
        m_Pixels = static_cast<uint8_t*>(pixels);
}

PixelImage ImageReference::ToPixelImage() const {
    return PixelImage(m_Width, m_Height, m_RowBytes, PixelFormatDescFromTextureFormat(m_Format), m_Pixels);
}

bool ImageReference::BlitImage(const ImageReference& source, int blitMode) {
    if (IsEmpty() || source.IsEmpty()) return false;
    return BlitImageConvert(ToPixelImage(), source.ToPixelImage(), blitMode);
}

void ImageReference::BlitImageAt(const ImageReference& destination, int x, int y, const ImageReference& source) {
    if (destination.IsEmpty() || source.IsEmpty()) return;
    BlitPixelImageAt(destination.ToPixelImage(), x, y, source.ToPixelImage());
}

void ImageReference::FlipImageY() {
    if (IsEmpty()) return;
    FlipPixelImageVertical(ToPixelImage());
}

void ImageReference::ClearImage(const ColorRGBA32& colour, int clearMode) {
    if (IsEmpty()) return;
    // Packed as 0xAARRGGBB whatever the image's own format: r 0x11, g 0x22, b 0x33, a 0x44 gives
    // 0x44112233.
    const uint32_t argb = ((uint32_t)colour.a << 24) | ((uint32_t)colour.r << 16) | ((uint32_t)colour.g << 8) | colour.b;
    ClearPixelImage(ToPixelImage(), argb, clearMode);
}

ImageReference ImageReference::ClipImage(int x, int y, int width, int height) const {
    if (IsEmpty()) return ImageReference(0, 0, 0, m_Format, nullptr);
    const int clippedX = x < 0 ? 0 : std::min(x, m_Width);
    const int clippedY = y < 0 ? 0 : std::min(y, m_Height);
    // Summed in 64 bits because x plus a huge width would overflow int. With m_Width 100, x 90 and
    // width 20, min(110, 100) - 90 leaves 10; a negative width ends at 0.
    const int clippedWidth = (int)std::max<int64_t>(std::min<int64_t>((int64_t)clippedX + width, m_Width) - clippedX, 0);
    const int clippedHeight = (int)std::max<int64_t>(std::min<int64_t>((int64_t)clippedY + height, m_Height) - clippedY, 0);
    if (clippedWidth == 0 || clippedHeight == 0) return ImageReference(clippedWidth, clippedHeight, m_RowBytes, m_Format, nullptr);
    // The clipped view keeps the parent's row stride, so stepping one row in it lands on the same
    // column of the parent's next row.
    uint8_t* start = GetRowPtr(clippedY) + (intptr_t)clippedX * GetBytesPerPixel(m_Format);
    return ImageReference(clippedWidth, clippedHeight, m_RowBytes, m_Format, start);
}
