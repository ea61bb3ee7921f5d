/*
 * Holds the pixels of a 2D texture in one memory block and makes its device textures from them.
 * The block stores m_ImageCount images of m_CompleteImageSize bytes in a row, each with its mip
 * levels from the largest down, and pixel access, mip building, upload and serialization all rely
 * on that layout. UploadTexture sends the block as it is when the device takes its size, otherwise
 * it builds a stretched and a padded copy for two device IDs. A non-readable texture then drops
 * its pixels. Textures from the loading thread wait in a queue guarded by a mutex until
 * UploadPendingTextures takes them.
 */
#include "Runtime/Graphics/Texture2D.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImagePixelAccess.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/RenderViewServices.h"
#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMetaNotEditable = 0x10;
// Above this many queued bytes the loading thread waits while the main thread uploads.
constexpr int64_t kPendingUploadLockBytes = 0x80000;

// A static inside a function is built at its first use, so the mutex and the queue below do not
// depend on the order in which other static objects are constructed.
Mutex& PendingMutex() {
    static Mutex mutex;
    return mutex;
}
dynamic_array<Texture2D*>& PendingUploads() {
    static dynamic_array<Texture2D*> pending(kMemTexture);
    return pending;
}

// The index of the highest set bit, which is the base 2 logarithm rounded down: 640 gives 9, 100
// gives 6, and 0 gives -1.
int HighestBit(int value) {
    int bit = -1;
    for (uint32_t v = (uint32_t)value; v != 0; v >>= 1) ++bit;
    return bit;
}

// Meant for a value of at least 0 and a positive multiple: 10 rounded to 4 is 13 / 4 * 4 = 12.
int RoundUpTo(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

// A level's side. A texture with a zero side stores no pixels, so none of its levels has any:
// counted as one pixel, its levels would be read and written past the storage.
int LevelSide(int side, int level) { return side > 0 ? std::max(1, side >> level) : 0; }

// The device side for one data side.
int DeviceSide(int side, bool mipmapped, int format) {
    const int level = gGraphicsCaps.npotTextures;
    // A zero side counts as one pixel and then grows to a whole block, so the result is never 0
    // and can be divided by.
    int result = RoundUpTo(std::max(side, 1), GetTextureFormatBlockEdge(format));
    // Compressed formats keep a side that is no power of two only at level 2, even without mip
    // maps: at level 1 a side of 100 becomes 128, while an uncompressed texture without mip maps
    // keeps 100.
    if (IsCompressedTextureFormat(format) && level <= 1) result = (int)NextPowerOfTwo((uint32_t)result);
    const bool allowed = mipmapped ? level == 2 : level >= 1;
    if (!allowed) result = (int)NextPowerOfTwo((uint32_t)result);
    return result;
}

// A temporary RGBA32 image with a decoded compressed level; its top-left part is the level.
bool DecodeLevel(int format, const uint8_t* source, int width, int height, Image& decoded) {
    // The decoder writes whole blocks, so the image is rounded up and can be larger than the
    // level: with an edge of 4, a 5 x 3 level gets an 8 x 4 image. Callers must clip it to the
    // level's own sides.
    const int edge = std::max(4, GetTextureFormatMinimumEdge(format));
    const int decodedWidth = RoundUpTo(std::max(width, edge), edge);
    const int decodedHeight = RoundUpTo(std::max(height, edge), edge);
    decoded.SetImage(decodedWidth, decodedHeight, kTexFormatRGBA32, false);
    if (decoded.IsEmpty()) return false;
    return DecompressNativeTextureFormat(format, width, height, source, decodedWidth, decodedHeight,
                                         decoded.GetPixels());
}

// Owned scratch storage freed on every path, zeroed: a level the blitter cannot fill (a float or
// luminance-alpha format) goes to the device cleared, not as whatever the heap held.
struct ScratchBuffer {
    uint8_t* data = nullptr;
    explicit ScratchBuffer(size_t size) : data(static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemTexture, size, 32))) {
        // A failed allocation leaves data null, which the user of the buffer has to test.
        if (data != nullptr) std::memset(data, 0, size);
    }
    ~ScratchBuffer() {
        if (data != nullptr) ORVEX_FREE(kMemTexture, data);
    }
    // A copy would free the same storage a second time.
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;
};

}}  // namespace ::ORVEX_FILE_ID

// The second ID is issued at once but names no device texture until an upload needs a padded copy.
Texture2D::Texture2D(MemoryLabel label)
    : Texture(label), m_TextureFormat(kTexFormatARGB32), m_UnscaledTexID(GfxDevice::IssueTextureId()) {}

Texture2D::~Texture2D() {
    using namespace ORVEX_FILE_ID;
    {
        // A texture destroyed before the main thread uploaded it must leave the queue.
        Mutex::AutoLock lock(PendingMutex());
        dynamic_array<Texture2D*>& pending = PendingUploads();
        // Removes every entry of this texture, since nothing stops it from being queued more than
        // once.
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
    FreeImageData();
    // The base destructor runs only the base version, so the second ID and the device textures
    // have to be released here.
    Texture2D::ReleaseMainThreadResources();
}

// Allocation and release must use the same label, so both ask this method. It depends only on the
// label the texture itself was made with.
MemoryLabel Texture2D::GetImageDataLabel() const {
    return GetMemoryLabel() == kMemTextureCache ? kMemTextureCache : kMemTexture;
}

void Texture2D::FreeImageData() {
    if (m_ImageData != nullptr) ORVEX_FREE(GetImageDataLabel(), m_ImageData);
    m_ImageData = nullptr;
}

// Deletes the device textures but keeps both IDs, so a later upload fills the same IDs. Without a
// device there is nothing to delete, and only the flags are cleared.
void Texture2D::DeleteDeviceTextures() {
    if (!IsGfxDevice()) {
        m_Uploaded = m_UnscaledUploaded = false;
        return;
    }
    if (m_Uploaded) GetGfxDevice().DeleteTexture(m_TexID);
    if (m_UnscaledUploaded) GetGfxDevice().DeleteTexture(m_UnscaledTexID);
    m_Uploaded = m_UnscaledUploaded = false;
}

bool Texture2D::ReleaseMainThreadResources() {
    // The device textures go first because deleting them needs the IDs that are given back below.
    // The base version comes last, as it sets m_TexID to 0.
    DeleteDeviceTextures();
    if (m_UnscaledTexID != 0) {
        TextureIDRegistry::Erase(m_UnscaledTexID);
        GfxDevice::ReleaseTextureId(m_UnscaledTexID);
        m_UnscaledTexID = 0;
    }
    return Texture::ReleaseMainThreadResources();
}

void Texture2D::Reset() {
    Texture::Reset();
    m_TextureSettings.Reset();
}

void Texture2D::FinishLoad(int awakeMode) {
    // A plain or instantiated awake of a texture without pixels is left alone. In other modes
    // UploadTexture runs and reports the missing pixels.
    if ((awakeMode == 0 || awakeMode == kAwakeFromInstantiate) && m_ImageData == nullptr) return;
    // A texture read on the loading thread may already have been uploaded from the queue, and its
    // pixels may be gone by now.
    if ((awakeMode & kAwakeFromReadThreaded) != 0 && m_Uploaded) return;
    UploadTexture(false);
}

void Texture2D::FinishLoadOnLoadingThread() {
    using namespace ORVEX_FILE_ID;
    {
        Mutex::AutoLock lock(PendingMutex());
        PendingUploads().push_back(this);
    }
    // The sleep comes after the lock is released, so the main thread can take the queue in the
    // meantime.
    Thread::Sleep(0.001);
}

void Texture2D::UploadPendingTextures() {
    using namespace ORVEX_FILE_ID;
    Mutex& mutex = PendingMutex();
    mutex.Lock();
    dynamic_array<Texture2D*> queued(kMemTexture);
    // The swap empties the shared queue in one step, so a texture queued during the uploads waits
    // for the next call instead of changing the array being walked.
    queued.swap(PendingUploads());
    int64_t bytes = 0;
    for (Texture2D* texture : queued) bytes += texture->m_CompleteImageSize;
    // Above the limit the lock is held through the uploads, and a loading thread that wants to
    // queue another texture has to wait for them. The limit itself is not above: one 512 x 256
    // RGBA32 image without mip maps has exactly 524288 bytes, and the lock is released first.
    const bool holdLock = !queued.empty() && bytes > kPendingUploadLockBytes;
    if (!holdLock) mutex.Unlock();
    // A queued texture may have been uploaded in another way and have dropped its pixels since;
    // UploadTexture would report that as an error.
    for (Texture2D* texture : queued)
        if (texture->m_ImageData != nullptr) texture->UploadTexture(false);
    if (holdLock) mutex.Unlock();
}

size_t Texture2D::GetPendingUploadCount() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(PendingMutex());
    return PendingUploads().size();
}

// The padded copy exists only when the device size differs from the data size; in all other cases
// the main texture already has the original pixels.
TextureID Texture2D::GetUnscaledTextureID() const { return m_UnscaledUploaded ? m_UnscaledTexID : m_TexID; }

bool Texture2D::IsNonPowerOfTwoUsable() const {
    const int level = gGraphicsCaps.npotTextures;
    if (level == 0) return false;
    return m_MipMap ? level == 2 : level > 0;
}

// Counts the levels of the device size, which can be more than the data has: 100 x 60 pixels have
// 7 levels, but stretched to 128 x 64 they need 8. Use CountDataMipmaps for anything that indexes
// m_ImageData.
int Texture2D::CountMipmaps() const { return m_MipMap ? CalculateMipMapCount3D(m_GLWidth, m_GLHeight, 1) : 1; }

int Texture2D::CountDataMipmaps() const { return m_MipMap ? CalculateMipMapCount3D(m_Width, m_Height, 1) : 1; }

void Texture2D::ApplySettings() {
    const int colorSpace = GetActiveUploadColorSpace();
    m_TextureSettings.Apply(m_TexID, GetDimension(), m_MipMap, colorSpace);
    // The second ID has no device texture to set before its first upload.
    if (m_UnscaledUploaded) m_TextureSettings.Apply(m_UnscaledTexID, GetDimension(), m_MipMap, colorSpace);
    NotifyUsersOfID();
}

void Texture2D::UnloadFromDevice(bool forceAll) {
    // UploadToDevice does nothing for a texture whose pixels Apply discarded, so its device copy
    // could not be made again and goes only when forced.
    if (m_DataDiscarded && !forceAll) return;
    DeleteDeviceTextures();
}

void Texture2D::UploadToDevice() {
    if (m_DataDiscarded) return;
    // A readable texture goes this way even without pixels, and UploadTexture then reports them
    // missing; only a non-readable one is read from its file.
    if (m_ImageData != nullptr || m_IsReadable) {
        UploadTexture(true);
        return;
    }
    // A non-readable texture dropped its pixels after the first upload: reading its file again
    // uploads it. Settings changed since it was loaded outlive the reread.
    const GLTextureSettings settings = m_TextureSettings;
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
        ErrorStringObject(FormatString("Texture '%s' has no pixels to upload again", GetName()), GetInstanceID());
    else
        manager->RereadFromFile(*this);
    m_TextureSettings = settings;
    ApplySettings();
}

void Texture2D::UpdateDeviceSize() {
    m_PowerOfTwo = ::IsPowerOfTwo((uint32_t)m_Width) && ::IsPowerOfTwo((uint32_t)m_Height);
    // Level 1 supports such sizes only with clamping, so the stored wrap mode itself is changed,
    // and SetPixel and GetPixel follow it too.
    if (!m_PowerOfTwo && !m_MipMap && gGraphicsCaps.npotTextures == 1) m_TextureSettings.m_WrapMode = kTexWrapClamp;
    m_GLWidth = ORVEX_FILE_ID::DeviceSide(m_Width, m_MipMap, m_TextureFormat);
    m_GLHeight = ORVEX_FILE_ID::DeviceSide(m_Height, m_MipMap, m_TextureFormat);
    // Based on the device size for now; a direct upload sets it again from the data size.
    SetTexelSize(1.0f / (float)m_GLWidth, 1.0f / (float)m_GLHeight);
}

// Everything that can fail comes before the first member is changed, so a call that returns false
// leaves the old size, format and pixels in place. For the same reason the new storage is
// allocated while the old still exists, and both must fit in memory at once. Nothing is uploaded
// here.
bool Texture2D::InitTexture(int width, int height, int format, int flags, int imageCount, uint32_t nativeTexture) {
    // The casts turn a negative side into a huge one (-1 becomes 4294967295), so a single
    // comparison covers both ends of the range.
    if ((uint32_t)width > kMaxTextureSide2D || (uint32_t)height > kMaxTextureSide2D) {
        ErrorStringObject("Texture has out of range width / height", GetInstanceID());
        return false;
    }
    if (!IsValidTextureFormat(format)) {
        ErrorStringObject("TextureFormat is invalid!", GetInstanceID());
        return false;
    }
    if (imageCount < 1) {
        ErrorStringObject(FormatString("Texture image count %d is out of range", imageCount), GetInstanceID());
        return false;
    }
    const bool mipMap = (flags & kTextureInitMipMap) != 0;
    const int imageSize = mipMap ? ComputeFullMipchainSize(width, height, format) : ComputeTextureSize(width, height, format);
    // Multiplied in 64 bits so that the product cannot wrap before it is compared: 3 images of 1
    // GB give 3221225472, which is refused.
    int64_t total = (int64_t)imageSize * imageCount;
    if (imageSize == INT32_MAX || total > INT32_MAX) return false;
    // Room for one more pixel behind the last image. It belongs to the allocation alone and is not
    // part of m_CompleteImageSize: one 4 x 4 RGB24 image has 48 bytes and gets 51.
    if (!IsCompressedTextureFormat(format)) total += GetBytesPerPixel(format);
    if (total > INT32_MAX) return false;

    uint8_t* data = nullptr;
    if (nativeTexture != 0) {
        // The native texture is tied to m_TexID and no pixels are kept in memory, so the pixel
        // methods refuse this texture afterwards.
        if (IsGfxDevice()) GetGfxDevice().RegisterNativeTexture(m_TexID, nativeTexture);
    } else {
        data = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(GetImageDataLabel(), (size_t)total, 32));
        if (data == nullptr) return false;
        // New storage is not blank: every byte is 0xCD until the caller writes the pixels.
        std::memset(data, 0xCD, (size_t)total);
    }
    if ((flags & kTextureInitKeepStorage) == 0) {
        FreeImageData();
        DeleteDeviceTextures();
    }
    m_TextureDimension = kTexDim2D;
    m_Width = width;
    m_Height = height;
    m_TextureFormat = format;
    m_CompleteImageSize = imageSize;
    m_ImageData = data;
    m_MipMap = mipMap;
    m_InitFlags = flags;
    m_ImageCount = imageCount;
    UpdateDeviceSize();
    return true;
}

// Images follow each other without gaps, so with 1000 bytes per image, image 2 starts at byte
// 2000. The pointer ends with the storage, for instance at the upload of a non-readable texture.
uint8_t* Texture2D::GetRawImageData(int imageIndex) {
    if (m_ImageData == nullptr || imageIndex < 0 || imageIndex >= m_ImageCount) return nullptr;
    return m_ImageData + (size_t)imageIndex * m_CompleteImageSize;
}

const uint8_t* Texture2D::GetRawImageData(int imageIndex) const {
    // The cast only shares the checks above; nothing is written on this path.
    return const_cast<Texture2D*>(this)->GetRawImageData(imageIndex);
}

// Hands out a view into the texture's own storage rather than a copy, so it must not be kept past
// a resize or an upload that frees the pixels. Compressed formats are refused because they store
// blocks, not rows of pixels.
bool Texture2D::GetWriteImageReference(ImageReference* image, int imageIndex, int mipLevel) const {
    if (m_ImageData == nullptr || IsCompressedTextureFormat(m_TextureFormat)) return false;
    if (imageIndex < 0 || imageIndex >= m_ImageCount || mipLevel < 0 || mipLevel >= CountDataMipmaps()) return false;
    const int width = ORVEX_FILE_ID::LevelSide(m_Width, mipLevel);
    const int height = ORVEX_FILE_ID::LevelSide(m_Height, mipLevel);
    if (width == 0 || height == 0) return false;
    uint8_t* pixels = m_ImageData + (size_t)imageIndex * m_CompleteImageSize +
                      ComputeMipchainSize(m_Width, m_Height, m_TextureFormat, mipLevel);
    *image = ImageReference(width, height, GetRowBytesFromWidthAndFormat(width, m_TextureFormat), m_TextureFormat,
                            pixels);
    return !image->IsEmpty();
}

bool Texture2D::ExtractLevel(ImageReference& destination, int imageIndex, bool scale) const {
    using namespace ORVEX_FILE_ID;
    if (m_ImageData == nullptr) {
        ErrorStringObject("Texture is not accessible.", GetInstanceID());
        return false;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount || destination.GetWidth() <= 0 || destination.GetHeight() <= 0)
        return false;
    // Chooses the level whose size comes closest in powers of two, taking the larger difference of
    // the two sides. From 1024 x 512 to 200 x 200 the differences are 10 - 7 = 3 and 9 - 7 = 2, so
    // level 3 with 128 x 64 pixels is used. A destination larger than the texture gives a negative
    // number, which is clamped to level 0.
    const int byWidth = HighestBit(m_Width) - HighestBit(destination.GetWidth());
    const int byHeight = HighestBit(m_Height) - HighestBit(destination.GetHeight());
    const int level = std::clamp(std::max(byWidth, byHeight), 0, CountDataMipmaps() - 1);
    const int width = LevelSide(m_Width, level);
    const int height = LevelSide(m_Height, level);
    if (width == 0 || height == 0) return false;
    uint8_t* source = m_ImageData + (size_t)imageIndex * m_CompleteImageSize +
                      ComputeMipchainSize(m_Width, m_Height, m_TextureFormat, level);
    // Scaling stretches the level over the whole destination; without it the pixels keep their
    // size and the rest is padded below.
    const int mode = scale ? kBlitModeBilinear : kBlitModeNoScale;
    if (!IsCompressedTextureFormat(m_TextureFormat)) {
        const ImageReference levelImage(width, height, GetRowBytesFromWidthAndFormat(width, m_TextureFormat),
                                        m_TextureFormat, source);
        // A destination the blitter refuses stays unwritten.
        if (!destination.BlitImage(levelImage, mode)) return false;
    } else {
        Image decoded;
        if (!DecodeLevel(m_TextureFormat, source, width, height, decoded)) {
            ErrorStringObject("Texture data could not be decompressed", GetInstanceID());
            return false;
        }
        // Clipping drops the pixels that were added only to fill whole blocks; otherwise they
        // would be stretched into the picture.
        if (!destination.BlitImage(decoded.ClipImage(0, 0, width, height), mode)) return false;
    }
    // A destination may be larger or smaller than the level, so the part that counts as filled is
    // the smaller of the two on each side.
    if (!scale) PadImageBorder(destination, std::min(width, destination.GetWidth()), std::min(height, destination.GetHeight()));
    return true;
}

bool Texture2D::ExtractImage(ImageReference& image, int imageIndex) const { return ExtractLevel(image, imageIndex, true); }

// Reads the first image only. The caller's buffer must hold the level's width * height * 4 bytes:
// mip 2 of a 64 x 32 texture is 16 x 8 and needs 512.
bool Texture2D::ExtractMipAsRGBA32(int mip, uint8_t* rgba32) const {
    using namespace ORVEX_FILE_ID;
    if (m_ImageData == nullptr || mip < 0 || mip >= CountDataMipmaps()) return false;
    const int width = LevelSide(m_Width, mip);
    const int height = LevelSide(m_Height, mip);
    if (width == 0 || height == 0) return false;
    ImageReference destination(width, height, width * 4, kTexFormatRGBA32, rgba32);
    const uint8_t* source = m_ImageData + ComputeMipchainSize(m_Width, m_Height, m_TextureFormat, mip);
    if (!IsCompressedTextureFormat(m_TextureFormat)) {
        const ImageReference levelImage(width, height, GetRowBytesFromWidthAndFormat(width, m_TextureFormat),
                                        m_TextureFormat, const_cast<uint8_t*>(source));
        // Float pixels the blitter does not convert leave the buffer unwritten.
        return destination.BlitImage(levelImage, kBlitModeNoScale);
    }
    // Decoded at the level's own sides, as extraction and the device do: raised to the format's
    // smallest side (16 for 2-bit PVRTC), a level would be read past its stored 16 x 8 blocks.
    Image decoded;
    if (!DecodeLevel(m_TextureFormat, source, width, height, decoded)) return false;
    return destination.BlitImage(decoded.ClipImage(0, 0, width, height), kBlitModeNoScale);
}

// Does not test the pixels or the image index itself; UploadTexture has checked the pixels and
// loops over existing images before it calls this.
bool Texture2D::CopyCompressedLevels(uint8_t* destination, int imageIndex) const {
    // The padded copy of a compressed texture: each device level takes the blocks of the data level
    // that matches it, the rest cleared.
    uint8_t* image = m_ImageData + (size_t)imageIndex * m_CompleteImageSize;
    const int levels = CountMipmaps();
    const int dataLevels = CountDataMipmaps();
    for (int k = 0; k < levels; ++k) {
        // A device chain that is longer than the data's repeats the last data level for the levels
        // left over.
        const int level = std::min(k, dataLevels - 1);
        const int width = std::max(1, m_Width >> level), height = std::max(1, m_Height >> level);
        const int glWidth = std::max(1, m_GLWidth >> k), glHeight = std::max(1, m_GLHeight >> k);
        uint8_t* target = destination + ComputeMipchainSize(m_GLWidth, m_GLHeight, m_TextureFormat, k);
        // Blocks are copied whole and never scaled, so a data level that does not fit its device
        // level is cleared instead.
        if (width > glWidth || height > glHeight) {
            std::memset(target, 0, (size_t)ComputeTextureSize(glWidth, glHeight, m_TextureFormat));
            continue;
        }
        CopyCompressedBlocks(m_TextureFormat, image + ComputeMipchainSize(m_Width, m_Height, m_TextureFormat, level),
                             width, height, target, glWidth, glHeight, true);
    }
    return true;
}

void Texture2D::UploadSource(TextureID id, const uint8_t* data, size_t size, int width, int height, int format,
                             bool newUpload) {
    // Bit 0 marks an upload that replaces nothing yet on the device or is forced; bit 1 passes on
    // the option given to InitTexture.
    uint32_t flags = newUpload ? 1u : 0u;
    if ((m_InitFlags & kTextureInitUploadFlag) != 0) flags |= 2u;
    const int mipCount = CountMipmaps();
    // At least one level is left to upload: a limit of 3 on a chain of 2 levels skips 1, and a
    // texture without mip maps skips none.
    const int skip = std::max(0, std::min(GetMasterTextureLimit(), mipCount - 1));
    const int colorSpace = GetActiveUploadColorSpace();
    GetGfxDevice().UploadTexture2D(id, GetDimension(), data, size, width, height, format, mipCount, flags, skip,
                                   m_LightmapFormat, colorSpace);
    // The entry links the device ID back to this object; ReleaseMainThreadResources must erase it
    // before the ID is given back.
    TextureIDRegistry::Insert(id, this);
    m_TextureSettings.Apply(id, GetDimension(), m_MipMap, colorSpace);
}

// Uploads in one of two ways. If the device takes the data size, the block goes up unchanged under
// m_TexID. Otherwise a stretched copy goes under m_TexID and, where the sizes differ, a padded one
// under m_UnscaledTexID. With force the upload counts as new even if a device texture exists.
void Texture2D::UploadTexture(bool force) {
    using namespace ORVEX_FILE_ID;
    if (m_ImageData == nullptr) {
        ErrorStringObject("No Texture memory available to upload", GetInstanceID());
        return;
    }
    // Returning here keeps the pixels in memory, even those of a non-readable texture, since none
    // of them reached the device.
    if (m_Width == 0 || m_Height == 0 || !IsGfxDevice()) return;
    if (m_TextureDimension == kTexDimDeprecated1D) m_TextureDimension = kTexDim2D;

    const int edge = GetTextureFormatBlockEdge(m_TextureFormat);
    // Both sides must be whole blocks, and the size a power of two or one the device supports.
    // Uncompressed 100 x 60 pixels without mip maps go up directly at level 1, but are stretched
    // to 128 x 64 at level 0.
    const bool direct = m_Width % edge == 0 && m_Height % edge == 0 && (m_PowerOfTwo || IsNonPowerOfTwoUsable());
    if (direct) {
        SetTexelSize(1.0f / (float)m_Width, 1.0f / (float)m_Height);
        UploadSource(m_TexID, m_ImageData, (size_t)m_CompleteImageSize, m_Width, m_Height, m_TextureFormat,
                     force || !m_Uploaded);
        m_Uploaded = true;
    } else {
        const bool compressed = IsCompressedTextureFormat(m_TextureFormat);
        // Stretching needs single pixels, so the scaled copy of a compressed texture is RGBA32,
        // which takes 8 times the bytes of a 4-bit format. The padded copy keeps the format.
        const int scaledFormat = compressed ? kTexFormatRGBA32 : m_TextureFormat;
        const int levels = CountMipmaps();
        const int scaledSize = ComputeMipchainSize(m_GLWidth, m_GLHeight, scaledFormat, levels);
        const int paddedSize = ComputeMipchainSize(m_GLWidth, m_GLHeight, m_TextureFormat, levels);
        // Computed in 64 bits and checked for the larger copy, so that neither allocation size
        // below can overflow.
        if ((int64_t)std::max(scaledSize, paddedSize) * m_ImageCount >= INT32_MAX) {
            ErrorStringObject(FormatString("Texture of %d x %d is too large to upload at %d x %d", m_Width, m_Height,
                                           m_GLWidth, m_GLHeight),
                              GetInstanceID());
            return;
        }
        ScratchBuffer scaled((size_t)scaledSize * m_ImageCount);
        ScratchBuffer padded((size_t)paddedSize * m_ImageCount);
        if (scaled.data == nullptr || padded.data == nullptr) return;
        for (int image = 0; image < m_ImageCount; ++image) {
            for (int k = 0; k < levels; ++k) {
                const int w = std::max(1, m_GLWidth >> k), h = std::max(1, m_GLHeight >> k);
                ImageReference scaledLevel(w, h, GetRowBytesFromWidthAndFormat(w, scaledFormat), scaledFormat,
                                           scaled.data + (size_t)image * scaledSize +
                                               ComputeMipchainSize(m_GLWidth, m_GLHeight, scaledFormat, k));
                ExtractLevel(scaledLevel, image, true);
                // Compressed blocks cannot be drawn into row by row, so their padded copy is made
                // for the whole chain after this loop.
                if (compressed) continue;
                ImageReference paddedLevel(w, h, GetRowBytesFromWidthAndFormat(w, m_TextureFormat), m_TextureFormat,
                                           padded.data + (size_t)image * paddedSize +
                                               ComputeMipchainSize(m_GLWidth, m_GLHeight, m_TextureFormat, k));
                ExtractLevel(paddedLevel, image, false);
            }
            if (compressed) CopyCompressedLevels(padded.data + (size_t)image * paddedSize, image);
        }
        // The main ID gets the stretched picture, so texture coordinates from 0 to 1 still cover
        // all of it although the device size is different.
        UploadSource(m_TexID, scaled.data, (size_t)scaledSize, m_GLWidth, m_GLHeight, scaledFormat,
                     force || !m_Uploaded);
        m_Uploaded = true;
        if (m_Width != m_GLWidth || m_Height != m_GLHeight) {
            // Read before the flag is set on the next line; afterwards a first upload would look
            // like an update.
            const bool newUpload = force || !m_UnscaledUploaded;
            m_UnscaledUploaded = true;
            UploadSource(m_UnscaledTexID, padded.data, (size_t)paddedSize, m_GLWidth, m_GLHeight, m_TextureFormat,
                         newUpload);
        }
    }
    // The device now has the picture, so the copy in memory can go. The zero size matters as well:
    // Transfer writes it, and ValidateReadData accepts zero size with zero bytes as a texture that
    // dropped its pixels.
    if (!m_IsReadable) {
        FreeImageData();
        m_CompleteImageSize = 0;
    }
}

void Texture2D::UpdateImageData() {
    // The mip maps have to be built first, because the upload can free the pixels they are built
    // from.
    RebuildMipMaps();
    UploadTexture(false);
}

void Texture2D::UpdateImageDataDontTouchMipmaps() { UploadTexture(false); }

// Level 0 of each image is the source and the smaller levels are overwritten, so anything written
// to them by SetPixels is lost. The device sees the result only after an upload.
void Texture2D::RebuildMipMaps() {
    if (m_ImageData == nullptr || !m_MipMap) return;
    if (IsCompressedTextureFormat(m_TextureFormat)) {
        ErrorStringObject("Rebuilding mipmaps of compressed textures is not supported", GetInstanceID());
        return;
    }
    for (int image = 0; image < m_ImageCount; ++image)
        CreateMipMap(m_ImageData + (size_t)image * m_CompleteImageSize, m_Width, m_Height, 1, m_TextureFormat);
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (makeNoLongerReadable) {
        // The flag is cleared before the upload because UploadTexture decides by it whether to
        // free the pixels; set later, they would stay in memory.
        m_IsReadable = false;
        // Also keeps UploadToDevice from reading the file again, which would replace what a script
        // has written.
        m_DataDiscarded = true;
    }
    // Compressed textures always take the second path, since RebuildMipMaps would only report an
    // error for them.
    if (!IsCompressedTextureFormat(m_TextureFormat) && updateMipmaps)
        UpdateImageData();
    else
        UpdateImageDataDontTouchMipmaps();
}

// The pixels decide, not the flag: a non-readable texture that has not been uploaded yet still
// passes. The flag only chooses the message.
bool Texture2D::CheckReadableAndWarn() const {
    if (m_ImageData != nullptr) return true;
    if (m_IsReadable)
        ErrorStringObject(FormatString("Texture '%s' has no data", GetName()), GetInstanceID());
    else
        ErrorStringObject(FormatString("Texture '%s' is not readable, the texture memory can not be accessed from "
                                       "scripts. You can make the texture readable in the Texture Import Settings.",
                                       GetName()),
                          GetInstanceID());
    return false;
}

// The old pixels are not carried over. The texture ends up with one image filled with 0xCD, and
// the caller has to write it and call Apply.
bool Texture2D::Resize(int width, int height, int format, bool hasMipMap) {
    if (!m_IsReadable) {
        ErrorStringObject("Texture is not readable.", GetInstanceID());
        return false;
    }
    if (IsCompressedTextureFormat(format)) {
        ErrorStringObject("Can't resize to a compressed texture format", GetInstanceID());
        return false;
    }
    return InitTexture(width, height, format, hasMipMap ? kTextureInitMipMap : 0, 1, 0);
}

// The shared guard of the pixel methods: it reports what is wrong and returns null, or returns the
// first byte of the level. Compressed formats pass, so a caller that needs plain pixels must check
// the format itself.
uint8_t* Texture2D::CheckedLevel(const char* call, int imageIndex, int mipLevel) const {
    if (!CheckReadableAndWarn()) return nullptr;
    if (mipLevel < 0 || mipLevel >= CountDataMipmaps()) {
        ErrorStringObject("Invalid mip level", GetInstanceID());
        return nullptr;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount) {
        ErrorStringObject(FormatString("%s called on an undefined image (valid values are 0 - %d", call, m_ImageCount - 1),
                          GetInstanceID());
        return nullptr;
    }
    return m_ImageData + (size_t)imageIndex * m_CompleteImageSize +
           ComputeMipchainSize(m_Width, m_Height, m_TextureFormat, mipLevel);
}

void Texture2D::SetPixel(int imageIndex, int x, int y, const ColorRGBAf& colour) {
    // Called for its checks and messages only; the pixel is written through the image reference
    // below. Memory alone changes, and the device gets it with the next upload.
    if (CheckedLevel("SetPixel", imageIndex, 0) == nullptr) return;
    ImageReference image;
    if (!GetWriteImageReference(&image, imageIndex, 0)) {
        if (IsCompressedTextureFormat(m_TextureFormat))
            ErrorStringObject("Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8", GetInstanceID());
        else
            ErrorStringObject("Unable to retrieve image reference", GetInstanceID());
        return;
    }
    SetImagePixel(image, x, y, m_TextureSettings.m_WrapMode, colour);
}

ColorRGBAf Texture2D::GetPixel(int imageIndex, int x, int y) const {
    const uint8_t* level = CheckedLevel("GetPixel", imageIndex, 0);
    // White stands for a failed read, so a caller cannot tell it from a white pixel by the result
    // alone.
    if (level == nullptr) return ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    const ColorRGBA32 pixel = GetImagePixel(level, m_Width, m_Height, m_TextureFormat, m_TextureSettings.m_WrapMode, x, y);
    // The pixel comes as 8 bits per channel and is scaled to the range 0 to 1: 255 gives 1 and 51
    // gives 0.2.
    return ColorRGBAf(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f);
}

bool Texture2D::SetPixels(int x, int y, int width, int height, int count, const ColorRGBAf* colours, int mipLevel,
                          int imageIndex) {
    // An empty rectangle succeeds before any check, even on a texture without pixels or with a
    // wrong mip level.
    if (width == 0 || height == 0) return true;
    uint8_t* level = CheckedLevel("SetPixels", imageIndex, mipLevel);
    if (level == nullptr) return false;
    using ORVEX_FILE_ID::LevelSide;
    // The rectangle is measured in pixels of the chosen level: mip 2 of a 256 x 128 texture is 64
    // x 32.
    return SetImagePixels(level, LevelSide(m_Width, mipLevel), LevelSide(m_Height, mipLevel), m_TextureFormat, x,
                          y, width, height, count, colours);
}

bool Texture2D::GetPixels(int x, int y, int width, int height, int mipLevel, ColorRGBAf* colours, int imageIndex) const {
    // As in SetPixels, an empty rectangle succeeds at once, and colours is left untouched.
    if (width == 0 || height == 0) return true;
    const uint8_t* level = CheckedLevel("GetPixels", imageIndex, mipLevel);
    if (level == nullptr) return false;
    using ORVEX_FILE_ID::LevelSide;
    return GetImagePixels(level, LevelSide(m_Width, mipLevel), LevelSide(m_Height, mipLevel), m_TextureFormat, x,
                          y, width, height, colours);
}

// Copies a rectangle of the active render target, or of the screen if there is none, into level 0
// of one image. The rectangle is cut to the texture and the surface first, so fewer pixels than
// asked for may arrive. The result stays in memory until it is uploaded.
bool Texture2D::ReadPixels(int imageIndex, int x, int y, int width, int height, int destX, int destY, bool flipped,
                           bool recalculateMipMaps) {
    const int id = GetInstanceID();
    // The start must lie inside the texture; the room left of it, computed further down, is then
    // at least one pixel.
    if (destX < 0 || destY < 0 || destX >= m_Width || destY >= m_Height) {
        ErrorStringObject("Trying to read pixels out of bounds", id);
        return false;
    }
    if (width < 0 || height < 0) {
        ErrorStringObject("Negative read pixels rectangle width|height", id);
        return false;
    }
    if (!IsGfxDevice()) return false;
    GfxDevice& device = GetGfxDevice();
    const bool fromBackBuffer = RenderTexture::GetActive() == nullptr;
    if (!device.IsInsideFrame() && fromBackBuffer) {
        // The read goes on, but a script told of the line may destroy the texture.
        const ObjectDestroyWatch self(*this);
        ErrorStringObject("ReadPixels was called to read pixels from system frame buffer, while not inside drawing frame.", id);
        if (self.Gone()) return false;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount) {
        ErrorStringObject(FormatString("ReadPixels called on undefined image %d (valid values are 0 - %d", imageIndex,
                                       m_ImageCount - 1),
                          id);
        return false;
    }
    const int renderer = device.GetRenderer();
    // Alpha8 is accepted as a target only on these two renderers.
    const bool alphaAllowed = renderer == kGfxRendererOpenGLES20Mobile || renderer == kGfxRendererOpenGLES30;
    if (m_TextureFormat != kTexFormatRGB24 && m_TextureFormat != kTexFormatARGB32 &&
        !(alphaAllowed && m_TextureFormat == kTexFormatAlpha8)) {
        ErrorStringObject("Unsupported image format - the texture needs to be ARGB32 or RGB24", id);
        return false;
    }
    ImageReference image;
    if (!GetWriteImageReference(&image, imageIndex, 0)) {
        ErrorStringObject("Unable to retrieve image reference", id);
        return false;
    }
    if (fromBackBuffer) {
        // Screen cameras draw into the render window, which need not start at the corner. A script's
        // rectangle near the largest int stays there rather than wrapping round to the left edge.
        const Rectf window = GetRenderViewServices().windowRect();
        const auto offset = [](int at, float origin) {
            return int(std::clamp<int64_t>(int64_t(at) + int(origin), INT32_MIN, INT32_MAX));
        };
        x = offset(x, window.x);
        y = offset(y, window.y);
    }
    if (x < 0) {
        width += x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        y = 0;
    }
    // Cuts the rectangle to the room in the texture: 100 pixels placed at 80 in a texture 128 wide
    // become 48.
    width = std::min(width, m_Width - destX);
    height = std::min(height, m_Height - destY);
    // Pixels past the surface read as nothing defined, and a rectangle near the largest int
    // overflows the driver's own clipping: only the surface's pixels are read, and of a surface
    // of unknown size, none past the largest int.
    RenderSurfaceHandle source = device.GetActiveColorSurface();
    if (source == nullptr) source = device.GetBackBufferColorSurface();
    int surfaceWidth = 0, surfaceHeight = 0;
    if (!device.GetSurfaceSize(source, surfaceWidth, surfaceHeight) || surfaceWidth <= 0 || surfaceHeight <= 0)
        surfaceWidth = surfaceHeight = std::numeric_limits<int>::max();
    width = std::min(width, surfaceWidth - x);
    height = std::min(height, surfaceHeight - y);
    // A rectangle with nothing left is a success; neither the pixels nor the mip maps change.
    if (width <= 0 || height <= 0) return true;
    device.ReadbackImage(image, x, y, width, height, destX, destY);
    // Only the pixels just read are turned over, so the rest of the picture keeps its place.
    if (flipped) image.ClipImage(destX, destY, width, height).FlipImageY();
    if (recalculateMipMaps && m_MipMap) RebuildMipMaps();
    return true;
}

bool Texture2D::ValidateReadData(uint32_t byteCount) const {
    // Every size is checked before anything is allocated: the stored byte count must be exactly
    // what the sides, format, mip flag and image count describe.
    const int id = GetInstanceID();
    // As in InitTexture, the casts make negative sides fail the same comparison.
    if ((uint32_t)m_Width > kMaxTextureSide2D || (uint32_t)m_Height > kMaxTextureSide2D) {
        ErrorStringObject(FormatString("Texture data has out of range width / height (%d x %d)", m_Width, m_Height), id);
        return false;
    }
    if (!IsValidTextureFormat(m_TextureFormat)) {
        ErrorStringObject(FormatString("Texture data has an invalid texture format %d", m_TextureFormat), id);
        return false;
    }
    // Zero images are accepted only together with zero bytes, which is also the state
    // ClearAfterRefusedRead leaves behind.
    if (m_ImageCount < 0 || (m_ImageCount == 0 && byteCount != 0)) {
        ErrorStringObject(FormatString("Texture data has an invalid image count %d", m_ImageCount), id);
        return false;
    }
    // The old 1D value may still be stored; UploadTexture changes it to 2D.
    if (m_TextureDimension != kTexDimDeprecated1D && m_TextureDimension != kTexDim2D) {
        ErrorStringObject(FormatString("Texture data has an invalid dimension %d", m_TextureDimension), id);
        return false;
    }
    const int64_t imageSize =
        m_MipMap ? ComputeFullMipchainSize(m_Width, m_Height, m_TextureFormat) : ComputeTextureSize(m_Width, m_Height, m_TextureFormat);
    // Images of no bytes (no pixels, or a format without a size rule) would make the image count
    // free to be anything.
    if (imageSize == 0 && m_ImageCount > 1) {
        ErrorStringObject(FormatString("Texture data has %d images of no bytes", m_ImageCount), id);
        return false;
    }
    if (imageSize == 0 && m_Width > 0 && m_Height > 0) {
        ErrorStringObject(FormatString("Texture data has format %d, whose size is unknown", m_TextureFormat), id);
        return false;
    }
    // A texture that dropped its pixels at its upload writes an image size of 0 and no bytes; its
    // copy keeps the size, format and settings, and no pixels.
    if (m_CompleteImageSize == 0 && byteCount == 0) return true;
    // Both numbers must match exactly: two 64 x 64 RGBA32 images without mip maps need an image
    // size of 16384 and 32768 bytes in all. The product is taken in 64 bits, so a huge image count
    // cannot wrap round to a fitting value.
    if (m_CompleteImageSize != imageSize || (int64_t)byteCount != imageSize * m_ImageCount) {
        ErrorStringObject(FormatString("Texture data holds %u bytes, but %d image(s) of %d x %d in format %d%s need "
                                       "%lld bytes each (stored image size %d)",
                                       (unsigned)byteCount, m_ImageCount, m_Width, m_Height, m_TextureFormat,
                                       m_MipMap ? " with mip maps" : "", (long long)imageSize, m_CompleteImageSize),
                          id);
        return false;
    }
    return true;
}

// Leaves an empty but consistent texture: with no images every image index is refused, and with
// zero sides no level has pixels. The device size is derived from these fields, so it is computed
// again at the end.
void Texture2D::ClearAfterRefusedRead() {
    m_Width = m_Height = 0;
    m_CompleteImageSize = 0;
    m_ImageCount = 0;
    m_MipMap = false;
    m_TextureFormat = kTexFormatARGB32;
    m_TextureDimension = kTexDim2D;
    UpdateDeviceSize();
}

void Texture2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassTexture) == nullptr) Texture::RegisterClass();
    Object::RegisterClass(kClassTexture2D, kClassTexture, "Texture2D", sizeof(Texture2D), &ProduceObject<Texture2D>,
                          false);
}

// Other systems reach the texture code through these function pointers, so they need not know the
// class. CleanupClass clears the same three.
void Texture2D::InitializeClass() {
    GetLevelLoadingServices().uploadPendingTextures = &Texture2D::UploadPendingTextures;
    GetQualitySettingsServices().setGlobalTextureLimit = &Texture::SetMasterTextureLimit;
    // The quality settings pass only a mode, so a small function supplies the second argument; an
    // unchanged mode then does nothing.
    GetQualitySettingsServices().setGlobalAnisotropicMode = [](int mode) { Texture::SetAnisoLimit(mode, false); };
}

void Texture2D::CleanupClass() {
    GetLevelLoadingServices().uploadPendingTextures = nullptr;
    GetQualitySettingsServices().setGlobalTextureLimit = nullptr;
    GetQualitySettingsServices().setGlobalAnisotropicMode = nullptr;
}

ORVEX_REGISTER_CLASS_CALLBACKS(Texture2D, kClassTexture2D, &Texture2D::RegisterClass, &Texture2D::InitializeClass,
                               nullptr, &Texture2D::CleanupClass)

template <class TransferFunction>
void Texture2D::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    // The calls below fix the order in which the fields are stored, the same for reading and
    // writing, so moving one changes the format.
    Texture::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width", kMetaNotEditable);
    transfer.Transfer(m_Height, "m_Height", kMetaNotEditable);
    transfer.Transfer(m_CompleteImageSize, "m_CompleteImageSize", kMetaNotEditable);
    transfer.Transfer(m_TextureFormat, "m_TextureFormat", MetaHideInEditor);
    transfer.Transfer(m_MipMap, "m_MipMap", kMetaNotEditable);
    transfer.Transfer(m_IsReadable, "m_IsReadable");
    transfer.Transfer(m_ReadAllowed, "m_ReadAllowed", kMetaNotEditable);
    // Brings the data back to an aligned position after the flags, before the next integer.
    transfer.Align();
    transfer.Transfer(m_ImageCount, "m_ImageCount", kMetaNotEditable);
    transfer.Transfer(m_TextureDimension, "m_TextureDimension", MetaHideInEditor);
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
    transfer.Transfer(m_ColorSpace, "m_ColorSpace");

    // When writing, this is the size of all images, or 0 once the pixels are dropped. When
    // reading, the stored count replaces it in the next call.
    uint32_t byteCount = m_ImageData != nullptr ? (uint32_t)((int64_t)m_CompleteImageSize * m_ImageCount) : 0;
    transfer.TransferByteBlockCount(byteCount, "image data", MetaHideInEditor);
    if constexpr (TransferFunction::IsReading()) {
        // Reading can hit a texture already in use, as when UploadToDevice reads the file again,
        // so the old pixels and device textures go before new ones are made.
        FreeImageData();
        DeleteDeviceTextures();
        m_TextureSettings.CheckConsistency();
        // Must come before the allocation, whose size is taken from the stored byte count.
        if (!ValidateReadData(byteCount)) {
            ClearAfterRefusedRead();
            transfer.TransferByteBlockValues(byteCount, nullptr);
            return;
        }
        if (byteCount != 0) {
            // The same room for one more pixel that InitTexture adds; byteCount stays without it,
            // so only the stored bytes are read.
            const size_t allowance = IsCompressedTextureFormat(m_TextureFormat) ? 0 : (size_t)GetBytesPerPixel(m_TextureFormat);
            m_ImageData = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(GetImageDataLabel(), byteCount + allowance, 32));
        }
        // The device size is not stored, because it depends on what the current device supports.
        // The upload itself follows later, in FinishLoad or from the queue.
        UpdateDeviceSize();
        transfer.TransferByteBlockValues(byteCount, m_ImageData);
    } else {
        transfer.TransferByteBlockValues(byteCount, m_ImageData);
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Texture2D)
