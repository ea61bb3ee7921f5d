/*
 * Turns a description of size, formats, samples and mip levels into device surfaces when a texture
 * is first used as a target, and tracks which texture is being drawn into. The size and format
 * setters work on the description and refuse once surfaces exist. SetActive goes through
 * GetCreated, which runs Create when needed, and SetRenderTargets then resolves the previous
 * multisampled target, binds the new surfaces and sets the viewport. Release drops the surfaces
 * but keeps the description, so the next use makes them again. The active texture, the texture
 * list, the memory total and two hooks are static state shared by all instances, with no locking
 * here.
 */
#include "Runtime/Graphics/RenderTexture.h"

#include <algorithm>
#include <limits>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/RenderViewServices.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"

namespace { namespace ORVEX_FILE_ID {

// Indexed by colour format code, so the order must follow the codes. ColorBytesPerPixel checks the
// range before it reads an entry.
constexpr int kBytesPerPixel[] = {4, 4, 8, 4, 2, 2, 2, 4, 4, 8, 8, 16, 8, 4, 4, 2, 1, 16, 8, 4, 4};
// Indexed by RenderTextureDepthFormat: the 24-bit format counts four bytes per pixel, not three.
constexpr int kDepthBytesPerPixel[] = {0, 2, 4};

RenderTexture::ActiveSurfacesChoice s_ActiveSurfacesChoice = nullptr;
RenderTexture::ViewportChoice s_ViewportChoice = nullptr;

// Colour-surface flags besides those the device names.
constexpr uint32_t kColorFlagExtra = 0x10;
// Set for the colour surface of a sampled depth target, which has no texture ID because the
// texture's ID goes to the depth surface.
constexpr uint32_t kColorFlagNoTexture = 0x40;
constexpr uint32_t kDepthFlagVariant = 0x20;

// FinishLoad adds a texture and the destructor removes it. ReleaseAll walks this list, so a
// texture that was never finished is not reached by it.
ListHead s_RenderTextureList;
// Not owned. Null while the back buffer, or a set of surfaces given without a texture, is bound;
// Release clears it so that it does not outlive its texture.
RenderTexture* s_Active = nullptr;
// Sum of the m_MemorySize values Create recorded; DestroySurfaces takes the same recorded value
// off again.
int64_t s_TotalMemory = 0;

// A depth format the device samples as a texture: the target's depth surface is that texture.
bool IsSampledDepthFormat(int format) {
    return (format == kRTFormatDepth && gGraphicsCaps.depthTextures) ||
           (format == kRTFormatShadowMap && gGraphicsCaps.shadowSamplers);
}

// A depth texture is its depth surface: asked for with no depth bits it would have none, and
// nothing could draw into it.
int SurfaceDepthFormat(int colorFormat, int depthFormat) {
    return IsSampledDepthFormat(colorFormat) ? std::max(depthFormat, int(kRTDepth16)) : depthFormat;
}

// A sampled depth format costs nothing here, as its bytes are counted with the depth surface. A
// code outside the table counts as 4 bytes instead of reading past the end.
int ColorBytesPerPixel(int format) {
    if (IsSampledDepthFormat(format)) return 0;
    return format >= 0 && format < int(std::size(kBytesPerPixel)) ? kBytesPerPixel[format] : 4;
}

// The range test must come first: the code can come straight from a script or a file and is used
// as an index.
bool IsSupportedColorFormat(int format) {
    return format >= 0 && format < kRenderTextureFormatFlagCount && gGraphicsCaps.renderableFormats[format];
}

bool IsPOT(int width, int height) { return IsPowerOfTwo(uint32_t(width)) && IsPowerOfTwo(uint32_t(height)); }

bool IsLinearColorSpace() { return GetActiveColorSpace() == 1; }

// The two default codes stand for the device's own formats (the ES 2.0 device makes no surface of
// either).
int DeviceFormatOf(int format) {
    // With no device the default codes stay as they are, and a later SetColorFormat or FinishLoad
    // has to translate them.
    if (!IsGfxDevice()) return format;
    if (format == kRTFormatDefault) return GetGfxDevice().GetDefaultRenderTextureFormat();
    if (format == kRTFormatDefaultHDR) return GetGfxDevice().GetDefaultHDRRenderTextureFormat();
    return format;
}

// Both devices resolve multisampled surfaces explicitly, and mipmapped 2-D and cube targets work on
// both; neither can sample a packed depth-stencil surface.
constexpr bool kMipmappedTargets = true;
constexpr bool kVolumeMips = false;
constexpr bool kDepthFromPackedDepthStencil = false;

}}  // namespace ::ORVEX_FILE_ID

// Judges by the format code alone. IsSampledDepthFormat also asks whether the device can sample
// it, so the two can differ for the same format.
bool IsDepthRenderTextureFormat(int format) { return format == kRTFormatDepth || format == kRTFormatShadowMap; }

// FinishLoad uses this group to fall back to nearest filtering on devices that cannot filter half
// floats linearly.
bool IsHalfOrDepthRenderTextureFormat(int format) {
    return IsDepthRenderTextureFormat(format) || format == kRTFormatARGBHalf || format == kRTFormatRGHalf ||
           format == kRTFormatRHalf;
}

// The depth texture ID is issued for the object's whole life, whether or not surfaces exist, and
// the destructor hands it back.
RenderTexture::RenderTexture(MemoryLabel label) : Texture(label), m_DepthTextureID(GfxDevice::IssueTextureId()) {
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
}

// Surfaces go first, while the texture IDs are still held, and the ID's registry entry is erased
// before the ID is released for others to receive.
RenderTexture::~RenderTexture() {
    Release();
    RemoveFromList();
    TextureIDRegistry::Erase(m_DepthTextureID);
    GfxDevice::ReleaseTextureId(m_DepthTextureID);
}

// Setters

bool RenderTexture::RefuseOnceCreated(const char* message) const {
    // Shared guard of the setters: true means the caller must leave the field alone. The surfaces
    // were made from the description, so changing it under them would make the two disagree;
    // Release has to come first.
    if (!IsCreated()) return false;
    ErrorStringObject(message, GetInstanceID());
    return true;
}

// Zero and negative sizes are stored without complaint; Create is what rejects them.
void RenderTexture::SetWidth(int width) {
    if (RefuseOnceCreated("Resizing of render texture that is loaded not supported!")) return;
    m_Width = width;
    SizeChanged();
}

void RenderTexture::SetHeight(int height) {
    if (RefuseOnceCreated("Resizing of render texture that is loaded not supported!")) return;
    m_Height = height;
    SizeChanged();
}

void RenderTexture::SetDepthFormat(int format) {
    if (RefuseOnceCreated("Setting depth of render texture that is loaded not supported!")) return;
    m_DepthFormat = format;
}

void RenderTexture::SetColorFormat(int format) {
    if (RefuseOnceCreated("Changing format of render texture that is loaded not supported!")) return;
    // The concrete format is stored, not the default code, so GetColorFormat, the depth tests and
    // the support check all see what the device will be asked for.
    format = ORVEX_FILE_ID::DeviceFormatOf(format);
    m_ColorFormat = format;
    if (!IsDepthRenderTextureFormat(format)) return;
    m_TextureSettings.m_Aniso = 0;
    // A depth texture has no mip maps, as when it is loaded as one.
    m_MipMap = false;
}

// The flag is settled against the colour format and colour space of this moment, so the format has
// to be set before it. Outside linear rendering, or with the device's default HDR format, the
// result is false whatever was asked.
void RenderTexture::SetSRGBReadWrite(bool sRGB) {
    if (RefuseOnceCreated("Changing srgb mode of render texture that is loaded not supported!")) return;
    // Without a device to ask, ARGBHalf stands in as the HDR format.
    const int hdr = IsGfxDevice() ? GetGfxDevice().GetDefaultHDRRenderTextureFormat() : kRTFormatARGBHalf;
    m_SRGB = sRGB && ORVEX_FILE_ID::IsLinearColorSpace() && m_ColorFormat != hdr;
}

void RenderTexture::SetDimension(int dimension) {
    // Setting the current value again is accepted even when surfaces exist, so callers may repeat
    // it without an error.
    if (dimension == m_Dimension) return;
    if (RefuseOnceCreated("Setting dimension of already created render texture is not supported!")) return;
    m_Dimension = dimension;
}

void RenderTexture::SetAntiAliasing(int samples) {
    if (samples == m_AntiAliasing) return;
    if (RefuseOnceCreated("Setting anti-aliasing of already created render texture is not supported!")) return;
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        ErrorStringObject("Invalid antiAliasing value (must be 1, 2, 4 or 8)", GetInstanceID());
        return;
    }
    m_AntiAliasing = samples;
}

// Depends on the dimension, which must be set first: a volume texture ends without mip maps even
// when they are asked for.
void RenderTexture::SetMipMap(bool mipMap) {
    using namespace ORVEX_FILE_ID;
    if (RefuseOnceCreated("Setting mipmap mode of render texture that is loaded not supported!")) return;
    bool value = mipMap && kMipmappedTargets;
    if (m_Dimension == kTexDim3D) value = value && kVolumeMips;
    m_MipMap = value;
}

// Loading

void RenderTexture::FinishLoad(int) {
    // Loaded fields bypass the setters, so their ranges are enforced here. A width of 0 or -5
    // becomes 1, and 16 samples become 8.
    m_Width = std::max(m_Width, 1);
    m_Height = std::max(m_Height, 1);
    m_VolumeDepth = std::max(m_VolumeDepth, 1);
    m_AntiAliasing = std::clamp(m_AntiAliasing, 1, 8);
    // A file may hold any number: the devices make depth buffers of none, 16 and 24 bits only.
    m_DepthFormat = std::clamp(m_DepthFormat, int(kRTDepthNone), int(kRTDepth24));
    // Translated before the depth checks below, which would otherwise test a default code instead
    // of the real format.
    m_ColorFormat = ORVEX_FILE_ID::DeviceFormatOf(m_ColorFormat);
    if (IsDepthRenderTextureFormat(m_ColorFormat)) m_MipMap = false;
    // Create demands square cube faces, so the width wins: 256 by 128 becomes 256 by 256. The
    // power-of-two test below has to see the corrected height.
    if (m_Dimension == kTexDimCUBE) m_Height = m_Width;
    const bool npot = !ORVEX_FILE_ID::IsPOT(m_Width, m_Height);
    // Repeat wrapping is dropped for sizes that are not powers of two, and depth formats are
    // clamped whatever their size.
    if ((npot && m_TextureSettings.m_WrapMode == kTexWrapRepeat) || IsDepthRenderTextureFormat(m_ColorFormat))
        m_TextureSettings.m_WrapMode = kTexWrapClamp;
    if (IsHalfOrDepthRenderTextureFormat(m_ColorFormat) && !gGraphicsCaps.halfFloatLinearFiltering)
        m_TextureSettings.m_FilterMode = kTexFilterNearest;
    ORVEX_FILE_ID::s_RenderTextureList.PushFront(*this);
    SizeChanged();
}

// Must follow each change of width or height, as materials using the texture read the scale and
// texel size. A width of 256 gives a texel of 1/256; a zero side leaves the old texel size and
// avoids a division by zero.
void RenderTexture::SizeChanged() {
    SetUVScale(1.0f, 1.0f);
    NotifyUsersOfUVScale();
    if (m_Width != 0 && m_Height != 0) SetTexelSize(1.0f / float(m_Width), 1.0f / float(m_Height));
}

// Surfaces

bool RenderTexture::Create() {
    using namespace ORVEX_FILE_ID;
    // Makes the call repeatable: old surfaces and their share of the memory total go before new
    // ones are counted.
    DestroySurfaces();
    if (!IsGfxDevice()) return false;
    GfxDevice& device = GetGfxDevice();
    auto fail = [this](const char* message) {
        ErrorStringObject(message, GetInstanceID());
        return false;
    };
    const bool cube = m_Dimension == kTexDimCUBE, volume = m_Dimension == kTexDim3D;
    if (m_Width <= 0 || m_Height <= 0) return fail("RenderTexture.Create failed: width & height must be larger than 0");
    if (cube && (!IsPowerOfTwo(uint32_t(m_Width)) || m_Width != m_Height))
        return fail("RenderTexture.Create failed: cube maps must be power of two and width must match height");
    // Halves a power-of-two size until the device takes it. Where 2048 is the largest side, 8192
    // by 1024 becomes 4096 by 512 and then 2048 by 256. The members themselves change, so
    // GetDataWidth afterwards reports the real size and not the requested one. Other sizes fail at
    // once.
    while (!device.IsRenderTextureSizeSupported(m_Width, m_Height)) {
        if (!IsPOT(m_Width, m_Height)) return fail("RenderTexture.Create failed: requested size is too large.");
        // Sides are never halved below 4, so with a limit of 3 or less the loop could not end.
        if (gGraphicsCaps.renderBufferSizeLimit <= 3) return fail("RenderTexture.Create failed: maxRenderTextureSize is too small");
        m_Width = std::max(m_Width / 2, 4);
        m_Height = std::max(m_Height / 2, 4);
    }
    // Checked after the size loop, so a failure from here on can leave the description already
    // shrunk.
    if (!IsSupportedColorFormat(m_ColorFormat)) return fail("RenderTexture.Create failed: format unsupported.");
    const bool pot = IsPOT(m_Width, m_Height);
    if (!pot && gGraphicsCaps.npotRenderTextures == 0)
        return fail("RenderTexture.Create failed: non-power-of-two sizes not supported.");
    if (cube && (!gGraphicsCaps.renderToCubemap || IsDepthRenderTextureFormat(m_ColorFormat)))
        return fail("RenderTexture.Create failed: cubemap not supported.");
    if (volume && !gGraphicsCaps.has3DTextures) return fail("RenderTexture.Create failed: volume texture not supported.");

    const bool sampledDepth = IsSampledDepthFormat(m_ColorFormat);
    // The mip chain needs power-of-two sides. The request in m_MipMap stays as it was, and
    // m_SurfaceHasMips records what was really made.
    bool mips = m_MipMap && kMipmappedTargets && pot && (!volume || kVolumeMips);
    int samples = std::clamp(m_AntiAliasing, 1, 8);
    // No device here samples a multisampled depth texture: such a depth surface would be a
    // renderbuffer, and the texture would never get storage.
    if (!gGraphicsCaps.multisampleAvailable || m_Dimension != kTexDim2D || sampledDepth) samples = 1;
    if (samples > 1) mips = false;
    m_SurfaceHasMips = mips;
    const bool resolve = samples > 1;

    // m_TexID must name the surface shaders sample. That is the colour surface normally, the depth
    // surface for a sampled depth format, and the resolve surface when multisampled, where the
    // colour surface has no texture ID.
    TextureID colorID = sampledDepth || resolve ? 0 : m_TexID;
    TextureID depthID = sampledDepth ? m_TexID : 0;
    m_DepthIsTexture = false;
    if (!sampledDepth && m_Dimension == kTexDim2D && m_DepthFormat != kRTDepthNone && samples == 1 &&
        kDepthFromPackedDepthStencil) {
        depthID = m_DepthTextureID;
        m_DepthIsTexture = true;
    }
    uint32_t colorFlags = 0;
    if (mips) colorFlags |= kSurfaceCreateMipmap;
    if (m_SRGB) colorFlags |= kSurfaceCreateSRGB;
    if (m_ColorSurfaceFlag) colorFlags |= kColorFlagExtra;
    if (colorID == 0 && samples == 1) colorFlags |= kColorFlagNoTexture;
    if (m_GenerateMips) colorFlags |= kSurfaceCreateAutoGenMips;

    m_ColorSurface = device.CreateColorSurface(colorID, m_Width, m_Height, samples, m_VolumeDepth, m_Dimension,
                                               m_ColorFormat, colorFlags);
    // Same size and format but one sample; ResolveAntiAliasedSurface copies the multisampled
    // colour into it.
    if (resolve)
        m_ResolveSurface = device.CreateColorSurface(m_TexID, m_Width, m_Height, 1, m_VolumeDepth, m_Dimension,
                                                     m_ColorFormat, colorFlags);
    uint32_t depthFlags = m_ColorFormat == kRTFormatShadowMap ? uint32_t(kSurfaceCreateShadowmap) : 0u;
    if (m_DepthVariant) depthFlags |= kDepthFlagVariant;
    // The asked depth format stays, as the pool matches by it.
    const int depthFormat = SurfaceDepthFormat(m_ColorFormat, m_DepthFormat);
    m_DepthSurface = device.CreateDepthSurface(depthID, m_Width, m_Height, samples, m_Dimension, depthFormat, depthFlags);
    // Both are required, even for a depth texture, whose colour surface is only a companion. The
    // memory total has not been raised yet and m_MemorySize is 0, so the cleanup takes nothing off
    // it.
    if (m_ColorSurface == nullptr || m_DepthSurface == nullptr) {
        ErrorStringObject("RenderTexture.Create failed", GetInstanceID());
        DestroySurfaces();
        return false;
    }
    // Recorded so that exactly this amount is subtracted later.
    m_MemorySize = GetMemorySize();
    s_TotalMemory += m_MemorySize;
    SetStoredColorSpaceNoDirtyNoApply(m_SRGB ? 1 : 0);
    ApplySettings();
    // The loop above may have shrunk the size, so the texel size is worked out again.
    SizeChanged();
    return true;
}

void RenderTexture::DestroySurfaces() {
    if (m_ColorSurface == nullptr && m_DepthSurface == nullptr) return;
    ORVEX_FILE_ID::s_TotalMemory -= m_MemorySize;
    m_MemorySize = 0;
    // Taken out first: the device logs as it destroys the active target's surfaces, and a script
    // told of the line may destroy this texture.
    RenderSurfaceBase* surfaces[] = {m_ColorSurface, m_ResolveSurface, m_DepthSurface};
    m_ColorSurface = m_ResolveSurface = m_DepthSurface = nullptr;
    GfxDevice& device = GetGfxDevice();
    for (RenderSurfaceBase*& surface : surfaces)
        if (surface != nullptr) device.DestroySurface(surface);
}

void RenderTexture::Release() {
    const bool active = ORVEX_FILE_ID::s_Active == this;
    // Cleared before the surfaces go, so nothing that runs meanwhile can find a dying texture
    // through GetActive.
    if (active) ORVEX_FILE_ID::s_Active = nullptr;
    const int id = GetInstanceID();
    // A script told of a line the device logs as the surfaces go, or of this one, may destroy
    // this texture: nothing of it is read after.
    DestroySurfaces();
    if (active) ErrorStringObject("Releasing render texture that is set to be RenderTexture.active!", id);
}

int64_t RenderTexture::GetMemorySize() const {
    return ComputeMemorySize(m_Width, m_Height, m_VolumeDepth, m_ColorFormat, m_DepthFormat, m_Dimension, m_MipMap,
                             m_AntiAliasing);
}

// A 256 by 256 target with 4 colour bytes, 24-bit depth and one sample takes 262144 + 262144 =
// 524288 bytes; four samples make it 2097152. The arithmetic is 64-bit, as large targets exceed an
// int.
int64_t RenderTexture::ComputeMemorySize(int width, int height, int volumeDepth, int colorFormat, int depthFormat,
                                         int dimension, bool mipMap, int antiAliasing) {
    using namespace ORVEX_FILE_ID;
    // A side not yet clamped by loading counts no pixels, rather than a negative or a product
    // of two negatives.
    const int64_t pixels = int64_t(std::max(width, 0)) * std::max(height, 0);
    int64_t size = ColorBytesPerPixel(colorFormat) * pixels;
    // Six faces of colour, but the depth bytes added below are counted for one face.
    if (dimension == kTexDimCUBE) size *= 6;
    if (dimension == kTexDim3D) size *= std::max(volumeDepth, 0);
    // A full mip chain adds about a third: 262144 becomes 349525. Depth has no such share.
    if (kMipmappedTargets && mipMap) size += size / 3;
    // Counted as made: a depth texture single-sampled, with its depth surface's bits.
    depthFormat = SurfaceDepthFormat(colorFormat, depthFormat);
    const int depthBytes = depthFormat >= 0 && depthFormat <= kRTDepth24 ? kDepthBytesPerPixel[depthFormat] : 0;
    size += pixels * depthBytes;
    const int samples = std::max(antiAliasing, 0);
    return size * (IsSampledDepthFormat(colorFormat) ? std::min(samples, 1) : samples);
}

int RenderTexture::GetRuntimeMemorySize() const {
    // Saturates at the largest int instead of wrapping to a negative size.
    return int(std::min<int64_t>(GetMemorySize(), std::numeric_limits<int>::max()));
}

void RenderTexture::ApplySettings() {
    if (IsDepthRenderTextureFormat(m_ColorFormat) || m_DepthIsTexture) m_TextureSettings.m_Aniso = 0;
    const int colorSpace = GetActiveUploadColorSpace();
    // A mip filter on a texture of one level leaves it incomplete: it samples black.
    m_TextureSettings.Apply(m_TexID, m_Dimension, m_SurfaceHasMips, colorSpace);
    if (m_DepthIsTexture) m_TextureSettings.Apply(m_DepthTextureID, m_Dimension, m_SurfaceHasMips, colorSpace);
    NotifyUsersOfID();
}

// Calls Create only when there are no surfaces at all. A failed Create gives null, which SetActive
// treats like a request for the back buffer.
RenderTexture* RenderTexture::GetCreated(RenderTexture* texture) {
    if (texture == nullptr) return nullptr;
    if (texture->m_ColorSurface != nullptr) return texture;
    if (texture->m_DepthSurface == nullptr) {
        texture->Create();
        if (texture->m_ColorSurface != nullptr) return texture;
    }
    return texture->m_DepthSurface != nullptr ? texture : nullptr;
}

// The active target

void RenderTexture::SetActiveSurfacesChoice(ActiveSurfacesChoice choice) { ORVEX_FILE_ID::s_ActiveSurfacesChoice = choice; }
void RenderTexture::SetViewportChoice(ViewportChoice choice) { ORVEX_FILE_ID::s_ViewportChoice = choice; }

void RenderTexture::SetActive(RenderTexture* texture, int mip, int face, uint32_t flags) {
    RenderTexture* created = GetCreated(texture);
    GfxDevice& device = GetGfxDevice();
    // The back buffer is the starting choice and stays when the texture is null or could not be
    // created.
    RenderSurfaceBase* color = device.GetBackBufferColorSurface();
    RenderSurfaceBase* depth = device.GetBackBufferDepthSurface();
    if (created != nullptr) {
        color = created->m_ColorSurface;
        depth = created->m_DepthSurface;
        // The hook gets both surfaces by reference and may replace either, so what is bound need
        // not belong to the texture that becomes active.
        if (ORVEX_FILE_ID::s_ActiveSurfacesChoice != nullptr) ORVEX_FILE_ID::s_ActiveSurfacesChoice(created, color, depth);
        if (!created->m_MipMap) mip = 0;
    } else {
        mip = 0;
    }
    SetRenderTargets(1, &color, depth, created, mip, face, flags);
}

bool RenderTexture::SetRenderTargets(int count, RenderSurfaceBase** colors, RenderSurfaceBase* depth,
                                     RenderTexture* texture, int mip, int face, uint32_t flags) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    RenderSurfaceBase* first = count > 0 ? colors[0] : nullptr;
    // No colour surface at all counts as the back buffer too.
    const bool backBuffer = first == nullptr || first == device.GetBackBufferColorSurface();
    const int levelWidth = backBuffer || texture == nullptr ? 1 : texture->m_Width;
    const int levelHeight = backBuffer || texture == nullptr ? 1 : texture->m_Height;
    // The 1 by 1 size used for the back buffer has one level, which forces mip 0. A 256 by 256
    // texture has nine, so a larger request ends at 8.
    mip = std::clamp(mip, 0, CalculateMipMapCount3D(levelWidth, levelHeight, 1) - 1);

    // Read before the bind, which changes what the device reports as active.
    RenderSurfaceBase* previousColor = device.GetActiveColorSurface();
    RenderSurfaceBase* previousDepth = device.GetActiveDepthSurface();
    // Has to happen while s_Active still names the old target. Keeping the same colour surface
    // skips the resolve unless bit 1 of the flags demands it.
    if ((first != previousColor || (flags & 2) != 0) && s_Active != nullptr && s_Active->m_AntiAliasing > 1)
        s_Active->ResolveAntiAliasedSurface();
    device.BindRenderTargets(count, colors, depth, mip, face);
    // An unchanged texture target keeps its viewport and active texture. The back buffer goes on
    // regardless, so its viewport is set again each time.
    if (first == previousColor && depth == previousDepth && !backBuffer) return false;
    s_Active = texture;
    if ((flags & 1) == 0) {
        int x = 0, y = 0, width = 0, height = 0;
        // The hook has the first say; without its answer the viewport covers the whole mip level,
        // so 256 by 256 at mip 3 gives 32 by 32. The back buffer takes the window rectangle.
        if (s_ViewportChoice != nullptr && s_ViewportChoice(texture, x, y, width, height))
            device.SetViewport(x, y, width, height);
        else if (texture != nullptr)
            device.SetViewport(0, 0, texture->m_Width >> mip, texture->m_Height >> mip);
        else {
            const Rectf window = GetRenderViewServices().windowRect();
            device.SetViewport(int(window.x), int(window.y), int(window.width), int(window.height));
        }
    }
    return true;
}

RenderTexture* RenderTexture::GetActive() { return ORVEX_FILE_ID::s_Active; }

void RenderTexture::SetSRGBWrite(RenderTexture* texture) {
    // Gamma rendering never converts. In linear rendering the back buffer converts on write, and a
    // texture does so when it was made sRGB.
    GetGfxDevice().SetColorSpaceConversion(ORVEX_FILE_ID::IsLinearColorSpace() && (texture == nullptr || texture->m_SRGB));
}

void RenderTexture::ResolveAntiAliasedSurface() {
    // Does nothing for a single-sampled texture, which has no resolve surface.
    if (m_ResolveSurface != nullptr) GetGfxDevice().ResolveColorSurfaceInto(m_ColorSurface, m_ResolveSurface);
}

void RenderTexture::DiscardContents(bool color, bool depth) {
    GfxDevice& device = GetGfxDevice();
    if (color) {
        // Discarding never creates surfaces; those that do not exist are passed over.
        if (m_ColorSurface != nullptr) device.DiscardSurfaceContents(m_ColorSurface);
        if (m_ResolveSurface != nullptr) device.DiscardSurfaceContents(m_ResolveSurface);
    }
    if (depth && m_DepthSurface != nullptr) device.DiscardSurfaceContents(m_DepthSurface);
}

void RenderTexture::DiscardContents(RenderTexture* texture) {
    // Null means the back buffer, as in SetActive.
    if (texture != nullptr) {
        if (texture->IsCreated()) texture->DiscardContents(true, true);
        return;
    }
    GfxDevice& device = GetGfxDevice();
    if (RenderSurfaceBase* color = device.GetBackBufferColorSurface()) device.DiscardSurfaceContents(color);
    if (RenderSurfaceBase* depth = device.GetBackBufferDepthSurface()) device.DiscardSurfaceContents(depth);
}

void RenderTexture::GrabPixels(int x, int y, int width, int height) {
    if (!IsCreated()) Create();
    RenderSurfaceBase* target = m_AntiAliasing > 1 ? m_ResolveSurface : m_ColorSurface;
    if (target == nullptr) return;
    // The part left of or above the source is cut off before the origin is clamped: x of -10 with
    // width 100 grabs 90 pixels from 0. Clamping x first would lose the amount to cut.
    if (x < 0) width += x;
    if (y < 0) height += y;
    GetGfxDevice().GrabIntoRenderTexture(target, m_DepthSurface, std::max(x, 0), std::max(y, 0), std::min(m_Width, width),
                                         std::min(m_Height, height));
}

void RenderTexture::SetGlobalProperty(const char* name) {
    Quillet::PropertySheet::TextureEntry& entry =
        Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, this);
    const Matrix4x4f identity;
    // The entry may have served another texture under this name, so matrix, scale and offset are
    // overwritten on each call.
    entry.texEnv->SetMatrix(identity.m_Data);
    entry.texEnv->SetScale(1.0f, 1.0f);
    entry.texEnv->SetOffset(0.0f, 0.0f);
}

void RenderTexture::ReleaseAll() {
    // Every surface goes, so the active one's samples are not resolved first: after a lost context
    // that blitted between framebuffers around names the new context does not have.
    ORVEX_FILE_ID::s_Active = nullptr;
    SetActive(nullptr, 0, -1, 0);
    // Textures stay in the list with their descriptions, and GetCreated makes their surfaces again
    // on next use. The back buffer is bound by now, so no Release here finds its texture active.
    for (ListElement* element = ORVEX_FILE_ID::s_RenderTextureList.Begin(); element != ORVEX_FILE_ID::s_RenderTextureList.End();
         element = element->GetNext())
        static_cast<RenderTexture*>(element)->Release();
}

int64_t RenderTexture::GetTotalMemory() { return ORVEX_FILE_ID::s_TotalMemory; }
bool RenderTexture::IsEnabled() { return gGraphicsCaps.renderToTexture; }

// Class

void RenderTexture::RegisterClass() {
    // The parent class must be known before a class can be registered under it, and registration
    // order is not assumed.
    if (Object::ClassIDToRTTI(kClassTexture) == nullptr) Texture::RegisterClass();
    Object::RegisterClass(kClassRenderTexture, kClassTexture, "RenderTexture", sizeof(RenderTexture),
                          &ProduceObject<RenderTexture>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(RenderTexture, kClassRenderTexture, &RenderTexture::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void RenderTexture::Transfer(TransferFunction& transfer) {
    // The order of these fields is the stored layout. Dimension and volume depth are not among
    // them, so a loaded texture keeps the defaults of 2-D and 1.
    Texture::Transfer(transfer);
    TRANSFER(m_Width);
    TRANSFER(m_Height);
    TRANSFER(m_AntiAliasing);
    TRANSFER(m_DepthFormat);
    TRANSFER(m_ColorFormat);
    TRANSFER(m_MipMap);
    TRANSFER(m_GenerateMips);
    TRANSFER(m_SRGB);
    // Three one-byte flags precede this, so the stream is padded before the settings that follow.
    transfer.Align();
    TRANSFER(m_TextureSettings);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(RenderTexture)
