/*
 * Prepares texture levels on the CPU for upload: compressed ones are decoded to RGBA32,
 * uncompressed ones converted to the upload format. Both routines write into the caller's
 * WorkBuffer and return its pointer, so a result must be uploaded before the same buffer is asked
 * for another level. A null result means the buffer could not be allocated; a failed conversion
 * still gives pixels.
 */
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// The blitter has no description of luminance-alpha pairs; alone they keep their alpha byte, the
// channel that a device with native luminance-alpha samples as alpha.
void KeepAlphaOfLuminanceAlpha(const uint8_t* source, size_t pixelCount, uint8_t* alpha) {
    for (size_t i = 0; i < pixelCount; ++i) alpha[i] = source[2 * i + 1];
}

}}  // namespace ::ORVEX_FILE_ID

const void* TextureAllocationId(TextureID texture) {
    // Going through uint32_t keeps a negative id from being sign-extended: -1 becomes 0xFFFFFFFF
    // in a 64-bit pointer. The result is a key, not an address.
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(static_cast<uint32_t>(texture)));
}

// 1 gives 4, 5 gives 8 and 8 stays 8.
int RoundUp4(int value) { return (std::max(value, 4) + 3) & ~3; }

WorkBuffer::~WorkBuffer() {
    if (m_Data != nullptr) ORVEX_FREE(kMemTempAlloc, m_Data);
}

uint8_t* WorkBuffer::Get(size_t bytes) {
    if (bytes <= m_Size && m_Data != nullptr) return m_Data;
    // The old contents are not carried over, and pointers handed out earlier end here.
    if (m_Data != nullptr) ORVEX_FREE(kMemTempAlloc, m_Data);
    m_Data = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemTempAlloc, bytes, 16));
    m_Size = m_Data != nullptr ? bytes : 0;
    return m_Data;
}

const uint8_t* DecodeLevel(int format, const uint8_t* source, int w, int h, WorkBuffer& work, bool swapDxt,
                           bool& decoded) {
    const int decodedWidth = RoundUp4(w);
    const int decodedHeight = RoundUp4(h);
    decoded = false;
    uint8_t* pixels = work.Get((size_t)decodedWidth * decodedHeight * 4);
    if (pixels == nullptr) return nullptr;
    decoded = DecompressNativeTextureFormat(format, w, h, source, decodedWidth, decodedHeight, pixels);
    if (!decoded) {
        std::memset(pixels, 0, (size_t)w * h * 4);
        return pixels;
    }
    // Closes the gap between rows, top down so that no row is overwritten before it moves. With w
    // 6 and decodedWidth 8, row 1 moves from byte 32 to 24; its 24 bytes overlap, hence memmove.
    if (decodedWidth != w)
        for (int y = 1; y < h; ++y) std::memmove(pixels + (size_t)y * w * 4, pixels + (size_t)y * decodedWidth * 4, (size_t)w * 4);
    if (swapDxt) {
        PrintConsole("swapping DXT channels\n");
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            uint8_t* p = pixels + 4 * i;
            std::swap(p[0], p[3]);
            std::swap(p[1], p[2]);
        }
    }
    return pixels;
}

const uint8_t* ConvertLevel(int format, int upload, const uint8_t* source, int w, int h, WorkBuffer& work) {
    const size_t bytes = (size_t)ComputeTextureSize(w, h, upload);
    // At least one byte, so that null means a failed allocation and not an empty level.
    uint8_t* pixels = work.Get(std::max<size_t>(bytes, 1));
    if (pixels == nullptr) return nullptr;
    if (format == kTexFormatLuminanceAlpha16 && upload == kTexFormatAlpha8) {
        ORVEX_FILE_ID::KeepAlphaOfLuminanceAlpha(source, (size_t)w * h, pixels);
        return pixels;
    }
    ImageReference destination(w, h, GetRowBytesFromWidthAndFormat(w, upload), upload, pixels);
    const ImageReference from(w, h, GetRowBytesFromWidthAndFormat(w, format), format, const_cast<uint8_t*>(source));
    if (destination.IsEmpty() || from.IsEmpty()) {
        ErrorString(FormatString("Texture format %d cannot be converted to format %d", format, upload));
        std::memset(pixels, 0, bytes);
        return pixels;
    }
    destination.BlitImage(from, kBlitModeNoScale);
    return pixels;
}
