/*
 * Treats a texture as six square faces kept one after another in its image memory, each
 * m_CompleteImageSize bytes long. Storage is left to Texture2D; this code adds the rule of six
 * square power-of-two faces, enforced both when a texture is created and when data is read. The
 * face count is tested again before that memory is walked or uploaded. An upload of a texture that
 * is not readable ends by freeing the image data.
 */
#include "Runtime/Graphics/Cubemap.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kCubeFaceCount = 6;

}}  // namespace ::ORVEX_FILE_ID

Cubemap::Cubemap(MemoryLabel label) : Texture2D(label), m_SourceTextures(ORVEX_FILE_ID::kCubeFaceCount) {}

bool Cubemap::InitTexture(int width, int height, int format, int flags, int, uint32_t nativeTexture) {
    if (!::IsPowerOfTwo((uint32_t)width) || !::IsPowerOfTwo((uint32_t)height)) {
        ErrorStringObject("Texture has non-power of two size", GetInstanceID());
        return false;
    }
    if (width != height) {
        ErrorStringObject("Cubemap faces must be square", GetInstanceID());
        return false;
    }
    return Texture2D::InitTexture(width, width, format, flags, ORVEX_FILE_ID::kCubeFaceCount, nativeTexture);
}

void Cubemap::UploadTexture(bool force) {
    if (m_ImageData == nullptr) {
        ErrorStringObject("No Texture memory available to upload", GetInstanceID());
        return;
    }
    // The device reads six faces: fewer stored faces would be read past their end.
    if (GetGLWidth() != GetGLHeight() || m_ImageCount != ORVEX_FILE_ID::kCubeFaceCount) {
        ErrorStringObject("GetGLWidth() != GetGLHeight() || m_ImageCount != 6", GetInstanceID());
        return;
    }
    // Not an error: an empty texture has nothing to send, and without a device there is nowhere to
    // send it.
    if (m_Width == 0 || !IsGfxDevice()) return;
    GetGfxDevice().UploadTextureCube(m_TexID, m_ImageData, (size_t)m_CompleteImageSize, GetGLWidth(), m_TextureFormat,
                                     CountMipmaps(), (force || !m_Uploaded) ? 1u : 0u, GetActiveUploadColorSpace());
    TextureIDRegistry::Insert(m_TexID, this);
    // Clamp replaces whatever wrap mode was set, and has to be stored before ApplySettings runs to
    // take part in it.
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
    ApplySettings();
    m_Uploaded = true;
    if (!m_IsReadable) {
        FreeImageData();
        m_CompleteImageSize = 0;
    }
}

void Cubemap::RebuildMipMaps() {
    if (m_ImageData == nullptr || !m_MipMap) return;
    if (IsCompressedTextureFormat(m_TextureFormat)) {
        ErrorStringObject("Rebuilding mipmaps of compressed textures is not supported", GetInstanceID());
        return;
    }
    if (m_ImageCount != ORVEX_FILE_ID::kCubeFaceCount) {
        ErrorStringObject("Cubemap must have 6 faces", GetInstanceID());
        return;
    }
    // Faces lie m_CompleteImageSize bytes apart: at 87380 bytes, face 3 starts at byte 262140. The
    // cast makes the product a size_t.
    for (int face = 0; face < ORVEX_FILE_ID::kCubeFaceCount; ++face)
        CreateMipMap(m_ImageData + (size_t)face * m_CompleteImageSize, m_Width, m_Width, 1, m_TextureFormat);
}

bool Cubemap::ValidateReadData(uint32_t byteCount) const {
    if (!Texture2D::ValidateReadData(byteCount)) return false;
    // An empty cubemap is valid, so this comes before the face count test. Bytes without faces, or
    // faces without bytes, still go through the checks below.
    if (byteCount == 0 && m_ImageCount == 0) return true;
    if (m_ImageCount != ORVEX_FILE_ID::kCubeFaceCount) {
        ErrorStringObject(FormatString("Cubemap data has %d faces instead of 6", m_ImageCount), GetInstanceID());
        return false;
    }
    if (m_Width != m_Height || !::IsPowerOfTwo((uint32_t)m_Width)) {
        ErrorStringObject(FormatString("Cubemap data has faces of %d x %d: they must be square and a power of two",
                                       m_Width, m_Height),
                          GetInstanceID());
        return false;
    }
    return true;
}

void Cubemap::RegisterClass() {
    // The base class is registered ahead of the class that names it as its parent; the test avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassTexture2D) == nullptr) Texture2D::RegisterClass();
    Object::RegisterClass(kClassCubemap, kClassTexture2D, "Cubemap", sizeof(Cubemap), &ProduceObject<Cubemap>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Cubemap, kClassCubemap, &Cubemap::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Cubemap::Transfer(TransferFunction& transfer) {
    // Base fields come first, and this order is the stored order.
    Texture2D::Transfer(transfer);
    TRANSFER(m_SourceTextures);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Cubemap)
