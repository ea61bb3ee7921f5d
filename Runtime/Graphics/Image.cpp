/*
 * Manages the single heap buffer behind an image. Allocate records the layout and gets memory,
 * SetImage reuses or replaces the buffer, and ReformatImage converts through a temporary image and
 * takes over its buffer. Allocate overwrites the pointer without freeing it, so an image that has
 * a buffer must go through FreeBuffer first.
 */
#include "Runtime/Graphics/Image.h"

#include <limits>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Pixel buffers carry slack past the last row, so whole-word readers may run over the end.
constexpr int64_t kImageSlack = 16;

// The pixel size is part of the sum, so equal row totals can still differ: 4 x 3 RGBA32 gives 48 +
// 4 = 52, 4 x 4 RGB24 gives 48 + 3 = 51.
int64_t BufferCapacity(int64_t height, int64_t rowBytes, int format) { return height * rowBytes + GetBytesPerPixel(format); }

}}  // namespace ::ORVEX_FILE_ID

Image::Image(int width, int height, int format) { Allocate(width, height, format); }

Image::~Image() { FreeBuffer(); }

void Image::FreeBuffer() {
    ORVEX_FREE(kMemTexture, m_Pixels);
    m_Pixels = nullptr;
}

void Image::Allocate(int width, int height, int format) {
    using namespace ORVEX_FILE_ID;
    // Widened before multiplying, so a huge width reaches the range check below instead of
    // overflowing.
    const int64_t rowBytes = (int64_t)std::max(width, 0) * GetBytesPerPixel(format);
    m_Format = format;
    m_Width = width;
    m_Height = height;
    m_RowBytes = 0;
    m_Pixels = nullptr;
    if (rowBytes > std::numeric_limits<int32_t>::max()) {
        ErrorString(FormatString("Image of %d x %d pixels is too large", width, height));
        return;
    }
    m_RowBytes = (int)rowBytes;
    if (width <= 0 || height <= 0 || !IsBlitterTextureFormat(format)) return;
    m_Pixels = static_cast<uint8_t*>(ORVEX_MALLOC(kMemTexture, (size_t)(rowBytes * height + kImageSlack)));
}

void Image::SetImage(int width, int height, int format, bool exactSize) {
    using namespace ORVEX_FILE_ID;
    const int64_t oldCapacity = BufferCapacity(m_Height, m_RowBytes, m_Format);
    const int64_t newRowBytes = (int64_t)width * GetBytesPerPixel(format);
    const int64_t newCapacity = BufferCapacity(height, newRowBytes, format);
    const bool keep = m_Pixels != nullptr && width > 0 && height > 0 && IsBlitterTextureFormat(format) &&
                      newRowBytes <= std::numeric_limits<int32_t>::max() &&
                      (exactSize ? oldCapacity == newCapacity : oldCapacity >= newCapacity);
    if (keep) {
        m_Format = format;
        m_Width = width;
        m_Height = height;
        m_RowBytes = (int)newRowBytes;
        return;
    }
    FreeBuffer();
    Allocate(width, height, format);
}

void Image::ReformatImage(int width, int height, int format, int blitMode) {
    if (width == m_Width && height == m_Height && format == m_Format) return;
    Image converted(width, height, format);
    converted.BlitImage(*this, blitMode);
    FreeBuffer();
    m_Format = converted.m_Format;
    m_Width = converted.m_Width;
    m_Height = converted.m_Height;
    m_RowBytes = converted.m_RowBytes;
    m_Pixels = converted.m_Pixels;
    // The buffer now belongs to this image; left in place, the pointer would be freed by the
    // temporary's destructor.
    converted.m_Pixels = nullptr;
}
