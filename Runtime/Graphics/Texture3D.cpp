/*
 * Holds a volume texture's pixels in one block of system memory, levels one after another from the
 * largest, and mirrors them to a device texture where volume textures are supported. Pixels arrive
 * either through InitTexture, which gives storage for a caller to fill, or through Transfer, which
 * loads a stored block after ValidateReadData has checked it. UploadTexture is the one way to the
 * device, reached from FinishLoad, UpdateImageData and UploadToDevice. The pixel block and the
 * device texture have separate lifetimes: m_ImageData and m_DataSize describe the first, m_TexID
 * and m_Uploaded the second.
 */
#include "Runtime/Graphics/Texture3D.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMetaNotEditable = 0x10;
// Formats are compared by number, so any format numbered above this one is refused for volumes.
constexpr int kLastVolumeFormat = kTexFormatLuminanceAlpha16;

// Bytes of the levels of a volume, 0 when the sizes are out of range.
uint64_t VolumeDataSize(int width, int height, int depth, int format, bool mipMap) {
    // Zero doubles as the error result, which works because a valid volume has at least one pixel.
    if (width <= 0 || height <= 0 || depth <= 0 || !IsValidTextureFormat(format) || format > kLastVolumeFormat) return 0;
    const int levels = mipMap ? CalculateMipMapCount3D(width, height, depth) : 1;
    uint64_t total = 0;
    // All three sides halve together and stop at 1. A 4 x 4 x 4 volume with three levels has 64 +
    // 8 + 1 = 73 pixels, so 292 bytes at four bytes per pixel. The sum is 64-bit because 1024 x
    // 1024 x 1024 at four bytes is already 4 GiB.
    for (int k = 0; k < levels; ++k)
        total += (uint64_t)GetBytesPerPixel(format) * (uint64_t)std::max(1, width >> k) *
                 (uint64_t)std::max(1, height >> k) * (uint64_t)std::max(1, depth >> k);
    return total;
}

bool IsVolumeSide(int side) { return IsPowerOfTwo((uint32_t)side) && side <= kMaxTextureSide3D; }

}}  // namespace ::ORVEX_FILE_ID

bool HasVolumeTextureSupport() { return IsGfxDevice() && GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES30; }

Texture3D::Texture3D(MemoryLabel label) : Texture(label), m_Format(kTexFormatARGB32) {}

Texture3D::~Texture3D() {
    FreeImageData();
    DeleteDeviceTexture();
}

void Texture3D::FreeImageData() {
    if (m_ImageData != nullptr) ORVEX_FREE(kMemTexture, m_ImageData);
    m_ImageData = nullptr;
    m_DataSize = 0;
}

void Texture3D::DeleteDeviceTexture() {
    // m_Uploaded guards the call, so a second delete does nothing. The flag is cleared even when
    // the device is already gone.
    if (m_Uploaded && IsGfxDevice()) GetGfxDevice().DeleteTexture(m_TexID);
    m_Uploaded = false;
}

bool Texture3D::ReleaseMainThreadResources() {
    // The device texture goes before the base class releases its own resources.
    DeleteDeviceTexture();
    return Texture::ReleaseMainThreadResources();
}

void Texture3D::FinishLoad(int awakeMode) {
    if ((awakeMode == 0 || awakeMode == kAwakeFromInstantiate) && m_ImageData == nullptr) return;
    UploadTexture(false);
}

void Texture3D::Reset() {
    Texture::Reset();
    m_TextureSettings.Reset();
}

int Texture3D::CountMipmaps() const { return m_MipMap ? CalculateMipMapCount3D(m_Width, m_Height, m_Depth) : 1; }

bool Texture3D::ExtractImage(ImageReference& image, int) const {
    if (m_ImageData == nullptr) return false;
    // Level 0 starts the block and its slices follow each other, so the first width x height
    // pixels are slice 0. The view borrows the memory; the blit scales it to the size of the
    // destination.
    const ImageReference slice(m_Width, m_Height, GetRowBytesFromWidthAndFormat(m_Width, (int)m_Format), (int)m_Format,
                               m_ImageData);
    image.BlitImage(slice, kBlitModeBilinear);
    return true;
}

bool Texture3D::InitTexture(int width, int height, int depth, int format, bool mipMap) {
    using namespace ORVEX_FILE_ID;
    const int id = GetInstanceID();
    if (!IsPowerOfTwo((uint32_t)width) || !IsPowerOfTwo((uint32_t)height) || !IsPowerOfTwo((uint32_t)depth)) {
        ErrorStringObject("Texture3D has non-power of two size", id);
        return false;
    }
    if (format > kLastVolumeFormat || !IsValidTextureFormat(format)) {
        ErrorStringObject("Invalid texture format for Texture3D", id);
        return false;
    }
    // The casts turn a negative side into a huge unsigned number, so one comparison per side
    // covers both ends.
    if ((uint32_t)width > kMaxTextureSide3D || (uint32_t)height > kMaxTextureSide3D ||
        (uint32_t)depth > kMaxTextureSide3D) {
        ErrorStringObject("Texture3D has out of range width / height / depth", id);
        return false;
    }
    const uint64_t size = VolumeDataSize(width, height, depth, format, mipMap);
    // The limit counts one spare pixel beyond the levels, as the allocation below does, and the
    // total must fit a signed 32-bit int.
    if (size + (uint64_t)GetBytesPerPixel(format) > INT32_MAX) {
        ErrorStringObject(FormatString("Texture3D of %d x %d x %d is too large", width, height, depth), id);
        return false;
    }
    const size_t allocation = (size_t)size + (size_t)GetBytesPerPixel(format);
    // The new block is obtained before anything old is freed, so a failed allocation leaves the
    // texture as it was.
    uint8_t* data = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemTexture, allocation, 32));
    if (data == nullptr) return false;
    std::memset(data, 0xCD, allocation);
    FreeImageData();
    DeleteDeviceTexture();
    m_Width = width;
    m_Height = height;
    m_Depth = depth;
    m_Format = (uint32_t)format;
    m_MipMap = mipMap;
    m_ImageData = data;
    // The spare pixel is left out: m_DataSize is what gets uploaded, stored and compared in
    // ValidateReadData.
    m_DataSize = (uint32_t)size;
    SetTexelSize(1.0f / (float)width, 1.0f / (float)height);
    return true;
}

// A device without volume textures keeps no copy for the settings to go to.
void Texture3D::ApplySettings() {
    if (HasVolumeTextureSupport()) Texture::ApplySettings();
}

void Texture3D::UpdateImageData(bool rebuildMipMaps) {
    // The mips must be rebuilt before the upload, which sends all levels in one call.
    if (rebuildMipMaps) RebuildMipMaps();
    UploadTexture(false);
}

void Texture3D::UploadTexture(bool force) {
    if (m_ImageData == nullptr || !HasVolumeTextureSupport()) return;
    // The last argument is 1 for a first or forced upload and 0 for an update of the existing
    // device texture. CountMipmaps uses the same level count as VolumeDataSize, so the device is
    // told of exactly the levels the block holds.
    GetGfxDevice().UploadTexture3D(m_TexID, m_ImageData, m_DataSize, m_Width, m_Height, m_Depth, (int)m_Format,
                                   CountMipmaps(), (force || !m_Uploaded) ? 1u : 0u);
    TextureIDRegistry::Insert(m_TexID, this);
    // Settings follow the upload because they apply to the device texture it has filled.
    ApplySettings();
    m_Uploaded = true;
}

void Texture3D::RebuildMipMaps() {
    if (!m_MipMap || m_ImageData == nullptr) return;
    if (IsCompressedTextureFormat((int)m_Format)) {
        ErrorStringObject("Rebuilding mipmaps of compressed textures is not supported", GetInstanceID());
        return;
    }
    CreateMipMap(m_ImageData, m_Width, m_Height, m_Depth, (int)m_Format);
}

// Runs after the fields are read and before memory is allocated for them. Three sizes must agree:
// the length of the block, the stored m_DataSize and the size worked out from sides, format and
// mips. An 8 x 8 x 8 volume at four bytes per pixel without mips must give 2048 for each.
bool Texture3D::ValidateReadData(uint32_t byteCount) const {
    using namespace ORVEX_FILE_ID;
    const int id = GetInstanceID();
    // A texture stored without pixels and with zero sides is valid.
    if (byteCount == 0 && m_Width == 0 && m_Height == 0 && m_Depth == 0) return true;
    if (!IsVolumeSide(m_Width) || !IsVolumeSide(m_Height) || !IsVolumeSide(m_Depth)) {
        ErrorStringObject(FormatString("Texture3D data has an invalid size %d x %d x %d", m_Width, m_Height, m_Depth), id);
        return false;
    }
    const uint64_t size = VolumeDataSize(m_Width, m_Height, m_Depth, (int)m_Format, m_MipMap);
    if (size == 0) {
        ErrorStringObject(FormatString("Texture3D data has an invalid texture format %u", (unsigned)m_Format), id);
        return false;
    }
    if (size != byteCount || size != m_DataSize) {
        ErrorStringObject(FormatString("Texture3D data holds %u bytes (stored size %u), but %d x %d x %d in format %u "
                                       "needs %llu",
                                       (unsigned)byteCount, (unsigned)m_DataSize, m_Width, m_Height, m_Depth,
                                       (unsigned)m_Format, (unsigned long long)size),
                          id);
        return false;
    }
    return true;
}

void Texture3D::RegisterClass() {
    // The base class must be registered first, since it is named as the parent here.
    if (Object::ClassIDToRTTI(kClassTexture) == nullptr) Texture::RegisterClass();
    Object::RegisterClass(kClassTexture3D, kClassTexture, "Texture3D", sizeof(Texture3D), &ProduceObject<Texture3D>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Texture3D, kClassTexture3D, &Texture3D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Texture3D::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    Texture::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width", kMetaNotEditable);
    transfer.Transfer(m_Height, "m_Height", kMetaNotEditable);
    transfer.Transfer(m_Depth, "m_Depth", kMetaNotEditable);
    transfer.Transfer(m_Format, "m_Format", kMetaNotEditable);
    transfer.Transfer(m_MipMap, "m_MipMap", kMetaNotEditable);
    transfer.Align();
    transfer.Transfer(m_DataSize, "m_DataSize", kMetaNotEditable);
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");

    // When writing, this is the length of the block to store; when reading, the next call replaces
    // it with the stored length.
    uint32_t byteCount = m_ImageData != nullptr ? m_DataSize : 0;
    transfer.TransferByteBlockCount(byteCount, "image data", MetaHideInEditor);
    if constexpr (TransferFunction::IsReading()) {
        // FreeImageData would also zero m_DataSize, which now holds the value just read and is
        // still to be checked.
        if (m_ImageData != nullptr) ORVEX_FREE(kMemTexture, m_ImageData);
        m_ImageData = nullptr;
        DeleteDeviceTexture();
        m_TextureSettings.CheckConsistency();
        if (!ValidateReadData(byteCount)) {
            // A refused texture becomes an empty one, so later uploads and extractions return
            // early.
            m_Width = m_Height = m_Depth = 0;
            m_DataSize = 0;
            m_MipMap = false;
            // The values call is made on this path too, so that it follows the count call whether
            // or not the data is accepted.
            transfer.TransferByteBlockValues(byteCount, nullptr);
            return;
        }
        // Matters for the empty texture, whose stored m_DataSize was not checked; otherwise both
        // are equal.
        m_DataSize = byteCount;
        if (byteCount != 0) {
            m_ImageData = static_cast<uint8_t*>(
                ORVEX_MALLOC_ALIGNED(kMemTexture, (size_t)byteCount + (size_t)GetBytesPerPixel((int)m_Format), 32));
            SetTexelSize(1.0f / (float)m_Width, 1.0f / (float)m_Height);
        }
    }
    transfer.TransferByteBlockValues(byteCount, m_ImageData);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Texture3D)
