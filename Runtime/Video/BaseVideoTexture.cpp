/*
 * Keeps a video's device texture and its optional CPU copy in step. InitVideoMemory chooses the
 * sizes, allocates the copy and creates the device texture; after that UploadTextureData sends
 * each frame into it. Textures enter a shared list on construction and leave it on destruction,
 * and the free functions at the end walk that list to update, pause or stop them. The buffer width
 * must not change while a buffer exists, because freeing it depends on that width.
 */
#include "Runtime/Video/BaseVideoTexture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/ImageReference.h"

namespace { namespace ORVEX_FILE_ID {

// Opaque black in the base format; every pixel starts as it.
constexpr uint32_t kBlankPixel = 255;
// Blank images up to this many pixels are built on the stack.
constexpr int kStackImagePixels = 499;

// A standard vector: it is freed at exit, after the engine's memory has gone.
std::vector<BaseVideoTexture*>& VideoTextureList() {
    static std::vector<BaseVideoTexture*> list;
    return list;
}

// The next power of two at or above n; 0 stays 0.
int PaddedSide(int side, bool anySize) {
    // A negative side becomes 0. A device that takes any size keeps 640 as it is; otherwise it
    // becomes 1024.
    if (anySize || side <= 0) return std::max(side, 0);
    return (int)NextPowerOfTwo((uint32_t)side);
}

// Snapshot, so that a texture an update destroys or creates does not disturb the walk.
template <class Function>
void ForEachVideoTexture(Function function) {
    const std::vector<BaseVideoTexture*> textures(VideoTextureList().begin(), VideoTextureList().end());
    for (BaseVideoTexture* texture : textures) {
        const std::vector<BaseVideoTexture*>& live = VideoTextureList();
        // A copied pointer is used only while it is still on the live list, since an earlier call
        // may have deleted that texture. Textures added during the walk wait for the next one.
        if (std::find(live.begin(), live.end(), texture) != live.end()) function(*texture);
    }
}

}}  // namespace ::ORVEX_FILE_ID

BaseVideoTexture::BaseVideoTexture(MemoryLabel label) : Texture(label) {
    ORVEX_FILE_ID::VideoTextureList().push_back(this);
}

BaseVideoTexture::~BaseVideoTexture() {
    ReleaseVideoMemory();
    std::vector<BaseVideoTexture*>& list = ORVEX_FILE_ID::VideoTextureList();
    auto found = std::find(list.begin(), list.end(), this);
    if (found != list.end()) list.erase(found);
    if (IsGfxDevice()) GetGfxDevice().DeleteTexture(m_TexID);
}

bool BaseVideoTexture::ExtractImage(ImageReference& image, int) const {
    if (m_ImageBuffer == nullptr) return false;
    // The view has the video's size but the buffer's row stride, which leaves out the spare column
    // and row.
    const ImageReference frame(m_VideoWidth, m_VideoHeight, m_BufferWidth * 4, GetBufferTextureFormat(), m_ImageBuffer);
    image.BlitImage(frame, kBlitModeNoScale);
    return true;
}

void BaseVideoTexture::InitVideoMemory(int width, int height) {
    using namespace ORVEX_FILE_ID;
    m_VideoWidth = width;
    m_VideoHeight = height;
    const bool anySize = HasNPOTSupport(false);
    // Without support for arbitrary sizes, a 640 by 480 video gets a 1024 by 512 texture and a 641
    // by 481 buffer. A side that is already a power of two, or any side on a capable device, gets
    // no spare.
    m_PaddedWidth = PaddedSide(width, anySize);
    m_PaddedHeight = PaddedSide(height, anySize);
    // The spare row and column are added without overflow: a side of the int's limit is refused
    // below rather than wrapped.
    m_BufferWidth = (int)std::min<int64_t>(int64_t(m_VideoWidth) + 1, m_PaddedWidth);
    m_BufferHeight = (int)std::min<int64_t>(int64_t(m_VideoHeight) + 1, m_PaddedHeight);
    if (m_IsReadable) {
        // The row count below adds one to this height, which would overflow at the int's limit.
        if (m_BufferHeight == 2147483647) {
            ErrorString("integer overflow in addition");
            return;
        }
        // One row more than the buffer's height is allocated; it lies in front of the image.
        const int64_t count = (int64_t)m_BufferWidth * (int64_t)(m_BufferHeight + 1);
        // Fewer than 2^30 pixels keeps the byte count, four times as large, below 2^32.
        if (count < 0 || count >= (int64_t(1) << 30)) {
            ErrorString("integer overflow in multiplication");
            return;
        }
        uint32_t* allocation = static_cast<uint32_t*>(ORVEX_MALLOC_ALIGNED(GetMemoryLabel(), (size_t)count * 4, 16));
        // The image starts after the extra row, so this pointer is not the one to free;
        // ReleaseVideoMemory steps back by the same width.
        m_ImageBuffer = allocation + m_BufferWidth;
        std::fill(m_ImageBuffer, m_ImageBuffer + (size_t)m_BufferWidth * m_BufferHeight, kBlankPixel);
    }
    CreateGfxTexture(false);
}

void BaseVideoTexture::CreateGfxTexture(bool uploadFrame) {
    using namespace ORVEX_FILE_ID;
    if (m_IsReadable) {
        // With equal sizes the buffer can serve as the whole texture image, as for a 512 by 256
        // video.
        if (m_PaddedWidth == m_BufferWidth && m_PaddedHeight == m_BufferHeight) {
            UploadGfxTexture(m_ImageBuffer);
        } else {
            const size_t pixels = (size_t)m_PaddedWidth * m_PaddedHeight;
            uint32_t stackImage[kStackImagePixels];
            std::vector<uint32_t> heapImage;
            uint32_t* blank = stackImage;
            // A 16 by 16 texture has 256 pixels and stays on the stack; 32 by 16 has 512 and goes
            // to the heap.
            if (pixels > (size_t)kStackImagePixels) {
                heapImage.resize(pixels);
                blank = heapImage.data();
            }
            std::fill(blank, blank + pixels, kBlankPixel);
            // The texture is first filled with black at its full padded size, because the buffer
            // covers only part of it; the current frame is laid over it on request.
            UploadGfxTexture(blank);
            if (uploadFrame) UploadTextureData();
        }
        m_DidUpdateThisFrame = true;
    }
    GfxDevice& device = GetGfxDevice();
    device.SetTextureParams(m_TexID, kTexDim2D, kTexFilterBilinear, kTexWrapClamp, 1, false, GetActiveUploadColorSpace());
    // The scale limits sampling to the video's part of the texture: 640 of 1024 gives 0.625 and
    // 480 of 512 gives 0.9375.
    SetUVScale((float)m_VideoWidth / (float)m_PaddedWidth, (float)m_VideoHeight / (float)m_PaddedHeight);
    NotifyUsersOfUVScale();
}

void BaseVideoTexture::UploadGfxTexture(const uint32_t* data) {
    GfxDevice& device = GetGfxDevice();
    device.DeleteTexture(m_TexID);
    const size_t size = (size_t)m_PaddedWidth * m_PaddedHeight * 4;
    device.UploadTexture2D(m_TexID, kTexDim2D, reinterpret_cast<const uint8_t*>(data), size, m_PaddedWidth,
                           m_PaddedHeight, GetBufferTextureFormat(), 1, 1, 0, 0, GetActiveUploadColorSpace());
    TextureIDRegistry::Insert(m_TexID, this);
}

void BaseVideoTexture::UploadTextureData() {
    if (m_ImageBuffer == nullptr) {
        // A texture that keeps no CPU copy by choice counts as updated; a readable one without a
        // buffer does not.
        m_DidUpdateThisFrame = !m_IsReadable;
        return;
    }
    uint32_t* rows = m_ImageBuffer;
    // Repeats the last video row in the spare one: for a height of 480, row 479 is copied to row
    // 480.
    if (m_BufferHeight > m_VideoHeight && m_BufferHeight >= 2)
        std::memcpy(rows + (size_t)m_VideoHeight * m_BufferWidth, rows + (size_t)(m_VideoHeight - 1) * m_BufferWidth,
                    (size_t)m_BufferWidth * 4);
    // Repeats the last video column likewise. The loop includes the spare row, so the corner pixel
    // is filled too.
    if (m_BufferWidth > m_VideoWidth && m_BufferWidth > 1)
        for (int y = 0; y < m_BufferHeight; ++y) {
            uint32_t* row = rows + (size_t)y * m_BufferWidth;
            row[m_VideoWidth] = row[m_VideoWidth - 1];
        }
    // Only the buffer's area is sent; the rest of a larger texture keeps its black.
    const size_t size = (size_t)m_BufferWidth * m_BufferHeight * 4;
    GetGfxDevice().UploadTextureSubData2D(m_TexID, reinterpret_cast<const uint8_t*>(m_ImageBuffer), size, 0, 0, 0,
                                          m_BufferWidth, m_BufferHeight, GetBufferTextureFormat(),
                                          GetActiveUploadColorSpace());
    m_DidUpdateThisFrame = true;
}

void BaseVideoTexture::ReleaseVideoMemory() {
    // Makes a second release harmless, and covers textures that never had a buffer.
    if (m_ImageBuffer == nullptr) return;
    ORVEX_FREE(GetMemoryLabel(), m_ImageBuffer - m_BufferWidth);
    m_ImageBuffer = nullptr;
}

void UpdateVideoTextures() {
    ORVEX_FILE_ID::ForEachVideoTexture([](BaseVideoTexture& texture) {
        // Cleared for paused textures too, and before Update, which may set it again for a new
        // frame.
        texture.SetDidUpdateThisFrame(false);
        if (texture.IsPlaying()) texture.Update();
    });
}

void PauseVideoTextures() {
    ORVEX_FILE_ID::ForEachVideoTexture([](BaseVideoTexture& texture) { texture.Pause(); });
}

void StopVideoTextures() {
    ORVEX_FILE_ID::ForEachVideoTexture([](BaseVideoTexture& texture) {
        texture.Stop();
        texture.UnloadFromDevice(false);
        texture.UploadToDevice();
    });
}
