/*
 * Checks claimed picture sizes and hands decoders a view to write into. Prepare tests the sides
 * before the image allocates, then verifies the resulting view, so a failed allocation is reported
 * as a refusal.
 */
#include "Runtime/Graphics/ImageDecodeTarget.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"

bool CheckImageFileSize(int64_t width, int64_t height) {
    if (width >= 1 && height >= 1 && width <= kMaxImageFileSide && height <= kMaxImageFileSide) return true;
    ErrorString(FormatString("Image of %lld x %lld pixels is too large to load (at most %d pixels a side)",
                             (long long)width, (long long)height, kMaxImageFileSide));
    return false;
}

bool ImageDecodeToImage::Prepare(int width, int height, int format, ImageReference& destination) {
    if (!CheckImageFileSize(width, height)) return false;
    m_Image.SetImage(width, height, format, true);
    // Only a view is handed out: m_Image keeps the buffer, and resizing it can leave the view
    // dangling.
    destination = m_Image;
    return IsDecodeDestination(destination, width, height, format);
}

bool IsDecodeDestination(const ImageReference& destination, int width, int height, int format) {
    // Rows may be longer than needed, so writers must step by the view's row bytes.
    return !destination.IsEmpty() && destination.GetWidth() == width && destination.GetHeight() == height &&
           destination.GetFormat() == format &&
           destination.GetRowBytes() >= GetRowBytesFromWidthAndFormat(width, format);
}
