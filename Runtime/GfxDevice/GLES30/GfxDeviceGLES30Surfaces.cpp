// Render surfaces, framebuffers, resolves, screenshots, readback and grabs of the ES 3.0 device.
#include <algorithm>
#include <cstring>
#include <limits>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES30/FramebufferCacheGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/ImageReference.h"

namespace { namespace ORVEX_FILE_ID {

// With this bit in the create flags, both create functions return a dummy record that keeps only
// the size.
constexpr uint32_t kSurfaceCreateNoSurface = 0x40;
// Formats that CaptureScreenshot accepts. All are normalised fixed-point, the kind GL lets
// ReadPixels return as RGBA bytes; floating-point targets are refused instead of raising a GL
// error.
constexpr GLenum kReadableFormats[] = {GL_RGB8, GL_RGBA4, GL_RGB5_A1, GL_RGBA8, GL_RGB10_A2, GL_R8,
                                       GL_RG8,  GL_SRGB8, GL_SRGB8_ALPHA8, GL_RGB565};

// Points to a record owned by the device's framebuffer cache, so it has to be cleared whenever
// that record or the whole cache goes. Null means that the shell registered none, and GL name 0 is
// used.
FramebufferGLES30* s_DefaultFramebuffer = nullptr;

RenderSurfaceGLES30* Surface(RenderSurfaceHandle handle) { return RenderSurfaceGLES30::FromHandle(handle); }

// The cast is unchecked: the real device must exist and be the ES 3.0 one. ReleaseShellSurface can
// run without a device and therefore asks IsGfxDevice first.
GfxDeviceGLES30& Device() { return static_cast<GfxDeviceGLES30&>(GetRealGfxDevice()); }

// Keeps the count between 1 and the device limit, and a limit of 0 counts as 1. With a limit of 4,
// asking for 8 gives 4 and asking for 0 gives 1.
int LimitSamples(int samples) { return std::max(1, std::min(samples, std::max(gGraphicsCaps.sampleLimit, 1))); }

// The last argument is false, unlike for the two markers the device constructor makes, so
// BindRenderTargets does not take such a dummy for the back buffer.
RenderSurfaceGLES30* MakeDummy(int width, int height, bool color) {
    return ORVEX_NEW(DummyRenderSurfaceGLES30, kMemGfxDevice)(width, height, color, false);
}

bool IsReadable(uint32_t format) {
    return std::find(std::begin(kReadableFormats), std::end(kReadableFormats), format) != std::end(kReadableFormats);
}

// The colour count is 1 even when the colour is null, as in the depth-only key of
// CopyActiveDepthInto. Equal pairs must give equal keys, because the cache finds its records by
// them.
FramebufferKeyGLES30 SingleKey(RenderSurfaceHandle color, RenderSurfaceHandle depth) {
    FramebufferKeyGLES30 key;
    key.colorCount = 1;
    key.colors[0] = Surface(color);
    key.depth = Surface(depth);
    return key;
}

// Copies colour from the bound read framebuffer to the bound draw framebuffer, so callers bind
// both first. When the source is multisampled, ES 3.0 requires both rectangles to be the same and
// the formats to match; the callers' intermediate copies exist for that.
void Blit(int x0, int y0, int x1, int y1, int dx0, int dy0, int dx1, int dy1) {
    gGL3.BlitFramebuffer(x0, y0, x1, y1, dx0, dy0, dx1, dy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The draw buffer selection belongs to the framebuffer object, not to the context, so this has to
// follow the binding of the framebuffer it is meant for.
void DrawToAttachment0() {
    const GLenum attachment = GL_COLOR_ATTACHMENT0;
    gGL3.DrawBuffers(1, &attachment);
}

// GL answers for the framebuffer bound at the moment. The result describes the back buffer only
// while that is bound, so callers first check that m_CurrentFramebuffer is null.
bool IsBackBufferMultisampled() {
    GLint buffers = 0, samples = 0;
    gGL.GetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
    if (buffers > 0) return true;
    gGL.GetIntegerv(GL_SAMPLES, &samples);
    return samples > 1;
}

// Shell surfaces wrap the shell's own texture, renderbuffer and framebuffer, which the shell
// deletes itself (often just before it makes new ones under the same names): releasing a record
// lets go of them without GL calls and drops the framebuffer records that point at it.
// Rendering into a texture that asks for mip maps made after rendering ends when its target is left.
void GenerateLeftMipmaps(const FramebufferGLES30& left) {
    // Both bits must be set: a surface that has mip maps but does not ask for automatic ones is
    // left alone.
    constexpr uint32_t kAutoMips = kSurfaceCreateMipmap | kSurfaceCreateAutoGenMips;
    // Only the first colour attachment is looked at, and a depth-only target, with its negative
    // index, has nothing to generate.
    const int index = left.FirstColorIndex();
    RenderSurfaceGLES30* color = index >= 0 ? left.key.colors[index] : nullptr;
    if (color != nullptr && (color->flags & kAutoMips) == kAutoMips) color->GenerateMipmaps();
}

void ReleaseShellSurface(RenderSurfaceGLES30& surface) {
    // Cleared before ForgetSurface, which may bind the default framebuffer: the name it asks for
    // must no longer be that of the record about to go.
    if (s_DefaultFramebuffer && s_DefaultFramebuffer->key.Holds(&surface)) s_DefaultFramebuffer = nullptr;
    if (IsGfxDevice()) Device().ForgetSurface(surface);
    // The name and the texture id are taken off the record before the delete, so that the
    // destructor finds nothing of the shell's to free.
    if (surface.GetKind() == kSurfaceRenderBuffer) static_cast<RenderBufferGLES30&>(surface).ForgetName();
    surface.textureID = 0;
    RenderSurfaceGLES30* record = &surface;
    ORVEX_DELETE(record, kMemGfxDevice);
}

// A shell surface over the GL texture (the existing record's texture id keeps naming it) or the
// renderbuffer; an existing record is released, never left to the caller.
RenderSurfaceGLES30* NewShellSurface(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                     uint32_t internalFormat, int width, int height, int samples) {
    // The id is read before the existing record is released, since that frees the record. Reusing
    // it lets whoever holds the texture id reach the new GL texture without being told.
    const TextureID texture = existing && existing->textureID ? existing->textureID : GfxDevice::IssueTextureId();
    if (existing) ReleaseShellSurface(*Surface(existing));
    TextureIdMap::UpdateTexture(texture, glTexture);
    if (glTexture != 0) return ORVEX_NEW(RenderTexture2DGLES30, kMemGfxDevice)(internalFormat, width, height, texture, false);
    return ORVEX_NEW(RenderBufferGLES30, kMemGfxDevice)(internalFormat, width, height, samples, glRenderbuffer);
}

}}  // namespace ::ORVEX_FILE_ID

// Made on first use, so code that only wants to clean up tests m_FramebufferCache directly and
// does not create a cache just to empty it.
FramebufferCacheGLES30& GfxDeviceGLES30::GetFramebufferCache() {
    if (m_FramebufferCache == nullptr) m_FramebufferCache = ORVEX_NEW(FramebufferCacheGLES30, kMemGfxDevice)();
    return *m_FramebufferCache;
}

FramebufferGLES30* GfxDeviceGLES30::GetSingleFramebuffer(RenderSurfaceHandle color, RenderSurfaceHandle depth) {
    return GetFramebufferCache().GetFramebuffer(ORVEX_FILE_ID::SingleKey(color, depth));
}

// Changes only the GL binding. Callers set m_CurrentFramebuffer to null themselves, or the device
// would go on treating the old target as bound.
void GfxDeviceGLES30::BindDefaultFramebuffer() {
    gGL.BindFramebuffer(GL_FRAMEBUFFER, GetDefaultFramebufferNameGLES30());
    ORVEX_FILE_ID::DrawToAttachment0();
}

void GfxDeviceGLES30::ForgetFramebufferCache() {
    if (m_FramebufferCache == nullptr) return;
    // The names belong to the lost context, and the new one may already have given them to other
    // objects. They are forgotten first, so that deleting the cache does not delete those.
    m_FramebufferCache->ForgetNames();
    ORVEX_DELETE(m_FramebufferCache, kMemGfxDevice);
    m_FramebufferCache = nullptr;
    m_CurrentFramebuffer = nullptr;
    // The default framebuffer was one of the records; the shell registers its framebuffer again.
    SetDefaultFramebufferGLES30(nullptr, nullptr);
}

// Ends the copies in this file that bind separate read and draw framebuffers, and puts GL back in
// line with m_CurrentFramebuffer.
void GfxDeviceGLES30::RestoreCurrentFramebuffer() {
    if (m_CurrentFramebuffer) BindFramebufferGLES30(*m_CurrentFramebuffer);
    else BindDefaultFramebuffer();
}

// Picks the storage from texture id and sample count. A texture id with fewer than 2 samples
// renders straight into the texture; with 4 samples, or without a texture id, a renderbuffer is
// made instead. Dimensions other than 2D and cube give null.
RenderSurfaceHandle GfxDeviceGLES30::CreateColorSurface(TextureID textureId, int width, int height, int samples, int,
                                                        int dimension, int format, uint32_t createFlags) {
    using namespace ORVEX_FILE_ID;
    if (createFlags & kSurfaceCreateNoSurface) return MakeDummy(width, height, true);
    if (dimension != kTexDim2D && dimension != kTexDimCUBE) return nullptr;
    // sRGB storage only where the device has sRGB textures.
    const bool srgb = (createFlags & kSurfaceCreateSRGB) && gGraphicsCaps.srgbTextures;
    // A granted sRGB request decides the format alone. Where the device lacks sRGB textures, the
    // requested format is used as if the flag were not set.
    const uint32_t internalFormat = srgb ? GL_SRGB8_ALPHA8 : ColorSurfaceFormatGLES30(format);
    RenderSurfaceGLES30* surface = nullptr;
    // Depth and shadow-map formats have no colour storage: the record stands alone.
    if (internalFormat == 0) surface = MakeDummy(width, height, true);
    else if (textureId != 0 && samples < 2) {
        if (dimension == kTexDimCUBE) surface = ORVEX_NEW(RenderTextureCubeGLES30, kMemGfxDevice)(internalFormat, width, textureId);
        else surface = ORVEX_NEW(RenderTexture2DGLES30, kMemGfxDevice)(internalFormat, width, height, textureId, true);
    } else if (dimension == kTexDimCUBE) {
        // The sample count is limited only on the renderbuffer paths, as the texture path above is
        // taken for single-sampled surfaces.
        surface = ORVEX_NEW(RenderBufferCubeGLES30, kMemGfxDevice)(internalFormat, width, LimitSamples(samples));
    } else {
        surface = ORVEX_NEW(RenderBufferGLES30, kMemGfxDevice)(internalFormat, width, height, LimitSamples(samples));
        // The texture receives the content through a resolve.
        surface->textureID = textureId;
    }
    // The common fields are filled in after the branches, so a dummy made for a format without
    // colour storage carries them too. BindRenderTargets later reads the flags to decide on mip
    // maps.
    surface->colorSurface = true;
    surface->format = format;
    surface->dim = dimension;
    surface->flags = createFlags;
    // A texture sampled with mip filtering needs every level, or it samples black.
    if (createFlags & kSurfaceCreateMipmap) surface->GenerateMipmaps();
    return surface;
}

// Follows the same choice between texture and renderbuffer as the colour version. No depth format,
// like the no-surface flag, gives a dummy and not null, so the caller still has a handle with a
// size to bind.
RenderSurfaceHandle GfxDeviceGLES30::CreateDepthSurface(TextureID textureId, int width, int height, int samples,
                                                        int dimension, int depthFormat, uint32_t createFlags) {
    using namespace ORVEX_FILE_ID;
    if (depthFormat == kDepthFormatNone || (createFlags & kSurfaceCreateNoSurface)) return MakeDummy(width, height, false);
    if (dimension != kTexDim2D && dimension != kTexDimCUBE) return nullptr;
    const bool shadow = (createFlags & kSurfaceCreateShadowmap) != 0;
    RenderSurfaceGLES30* surface = nullptr;
    if (textureId == 0 || samples >= 2) {
        const uint32_t internalFormat = DepthRenderbufferFormatGLES30(depthFormat);
        if (dimension == kTexDimCUBE) surface = ORVEX_NEW(RenderBufferCubeGLES30, kMemGfxDevice)(internalFormat, width, LimitSamples(samples));
        else surface = ORVEX_NEW(RenderBufferGLES30, kMemGfxDevice)(internalFormat, width, height, LimitSamples(samples));
    } else {
        // A shadow map is sampled by shaders and takes its format from the texture table; other
        // depth textures use the renderbuffer formats.
        const uint32_t internalFormat = shadow ? DepthTextureFormatGLES30(depthFormat) : DepthRenderbufferFormatGLES30(depthFormat);
        const GLenum target = dimension == kTexDimCUBE ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
        if (dimension == kTexDimCUBE) surface = ORVEX_NEW(RenderTextureCubeGLES30, kMemGfxDevice)(internalFormat, width, textureId);
        else surface = ORVEX_NEW(RenderTexture2DGLES30, kMemGfxDevice)(internalFormat, width, height, textureId, true);
        if (shadow) {
            // Sampling then returns the result of a comparison instead of the stored depth. With
            // GL_LEQUAL, a reference of 0.4 against a stored 0.5 passes and gives 1, while 0.6
            // fails and gives 0.
            gGL.TexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            gGL.TexParameteri(target, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        }
    }
    surface->format = depthFormat;
    // Taken from the storage that was really chosen, not from the requested depth format, since
    // the format tables decide whether stencil is packed in.
    surface->packedDepthStencil = IsPackedDepthStencil(surface->GetInternalFormat());
    return surface;
}

// The bound target is left first: m_CurrentFramebuffer points to a cache record, and RemoveSurface
// drops the records that hold this surface.
void GfxDeviceGLES30::ForgetSurface(RenderSurfaceGLES30& surface) {
    if (m_CurrentFramebuffer && m_CurrentFramebuffer->key.Holds(&surface)) {
        m_CurrentFramebuffer = nullptr;
        BindDefaultFramebuffer();
    }
    if (m_FramebufferCache) m_FramebufferCache->RemoveSurface(&surface);
}

// Clears the caller's handle as well, so a second call with it does nothing. Other copies of the
// handle are not reached and must not be used afterwards.
void GfxDeviceGLES30::DestroySurface(RenderSurfaceHandle& handle) {
    RenderSurfaceGLES30* surface = ORVEX_FILE_ID::Surface(handle);
    if (surface == nullptr) return;
    ForgetSurface(*surface);
    ORVEX_DELETE(surface, kMemGfxDevice);
    handle = nullptr;
}

// Returns true only if the target changed. The count is limited to the 4 colour slots, so 6 binds
// the first 4 and a negative count binds depth alone. The mip level is not used.
bool GfxDeviceGLES30::BindRenderTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int, int face) {
    using namespace ORVEX_FILE_ID;
    count = std::clamp(count, 0, 4);
    // The back buffer is recognised by the flags on the first colour and the depth surface, and
    // both must carry it; another combination is looked up as an ordinary target.
    if (count > 0 && colors[0] && colors[0]->backBuffer && depth && depth->backBuffer) {
        if (m_CurrentFramebuffer == nullptr) return false;
        // Must run while m_CurrentFramebuffer still names the target being left, as its key says
        // which texture was rendered to.
        GenerateLeftMipmaps(*m_CurrentFramebuffer);
        BindDefaultFramebuffer();
        m_CurrentFramebuffer = nullptr;
        // The colour mask a blend state set depends on the target's colour: a depth-only target
        // left the writes off, so the state is set again on the next target.
        m_CurrBlendState = nullptr;
        m_Stats.GetStateChanges().renderTexture++;
        return true;
    }
    FramebufferKeyGLES30 key;
    key.colorCount = count;
    for (int i = 0; i < count; ++i) key.colors[i] = Surface(colors[i]);
    key.depth = Surface(depth);
    key.face = face;
    FramebufferGLES30* record = GetFramebufferCache().GetFramebuffer(key);
    // The cache keeps one record for a key, so comparing pointers is enough to see that the same
    // surfaces and face are already bound.
    if (record == m_CurrentFramebuffer) return false;
    if (m_CurrentFramebuffer) GenerateLeftMipmaps(*m_CurrentFramebuffer);
    BindFramebufferGLES30(*record);
    m_CurrentFramebuffer = record;
    // Reset for the same reason as on the way to the back buffer: the colour mask has to be worked
    // out again for the new target.
    m_CurrBlendState = nullptr;
    m_Stats.GetStateChanges().renderTexture++;
    return true;
}

// Copies the first face of a multisampled surface into a single-sampled one; GL averages the
// samples during the blit. The region is the destination's size without scaling, so the source
// should be at least as large.
void GfxDeviceGLES30::ResolveColorSurfaceInto(RenderSurfaceHandle source, RenderSurfaceHandle destination) {
    using namespace ORVEX_FILE_ID;
    if (source == nullptr || destination == nullptr) return;
    FramebufferGLES30* from = GetSingleFramebuffer(source, nullptr);
    FramebufferGLES30* to = GetSingleFramebuffer(destination, nullptr);
    gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, from->name);
    gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to->name);
    // Identical rectangles are a condition of GL for a multisampled source, so this cannot also
    // scale or shift the image.
    Blit(0, 0, destination->width, destination->height, 0, 0, destination->width, destination->height);
    RestoreCurrentFramebuffer();
}

// Copies depth from whatever is being rendered to, the back buffer included. A null destination or
// a dummy without storage gives false before any binding changes.
bool GfxDeviceGLES30::CopyActiveDepthInto(RenderSurfaceHandle destination) {
    if (destination == nullptr || ORVEX_FILE_ID::Surface(destination)->IsDummy()) return false;
    const GLuint from = m_CurrentFramebuffer ? m_CurrentFramebuffer->name : GetDefaultFramebufferNameGLES30();
    FramebufferGLES30* to = GetSingleFramebuffer(nullptr, destination);
    gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to->name);
    const int w = destination->width, h = destination->height;
    // Depth may only be blitted with GL_NEAREST, and GL requires the depth formats of both
    // framebuffers to match.
    gGL3.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    RestoreCurrentFramebuffer();
    return true;
}

// Tells the driver that the content is no longer needed. GL can invalidate only attachments of a
// bound framebuffer, so a surface outside the current target is marked and its discard is left for
// later.
void GfxDeviceGLES30::DiscardSurfaceContents(RenderSurfaceHandle handle) {
    RenderSurfaceGLES30* surface = ORVEX_FILE_ID::Surface(handle);
    if (surface == nullptr) return;
    if (m_CurrentFramebuffer) {
        // Room for the 4 colour attachments a key can hold and one for depth.
        GLenum attachments[5];
        int found = 0;
        const FramebufferKeyGLES30& key = m_CurrentFramebuffer->key;
        for (int i = 0; i < key.colorCount; ++i)
            if (key.colors[i] == surface) attachments[found++] = GL_COLOR_ATTACHMENT0 + i;
        if (key.depth == surface) attachments[found++] = GL_DEPTH_STENCIL_ATTACHMENT;
        if (found > 0) {
            gGL3.InvalidateFramebuffer(GL_FRAMEBUFFER, found, attachments);
            // Already handled in GL, so the mark below is not set: it would otherwise also apply
            // to content rendered after this call.
            return;
        }
    }
    surface->SetDiscard(true);
}

// Null while the back buffer is bound, and also for a target without a colour surface in slot 0. A
// caller cannot tell the two cases apart from this result alone.
RenderSurfaceHandle GfxDeviceGLES30::GetActiveColorSurface() {
    return m_CurrentFramebuffer ? m_CurrentFramebuffer->key.colors[0] : nullptr;
}

// The back buffer's surfaces are markers here: its size is that of the shell's framebuffer.
bool GfxDeviceGLES30::GetSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) const {
    const FramebufferGLES30* shell = ORVEX_FILE_ID::s_DefaultFramebuffer;
    // Without a registered shell framebuffer the marker itself is measured, and that was made 0 by
    // 0.
    if (surface != nullptr && surface == GetBackBufferColorSurface() && shell != nullptr && shell->key.colors[0] != nullptr)
        surface = shell->key.colors[0];
    return GfxDeviceGLES20::GetSurfaceSize(surface, width, height);
}

RenderSurfaceHandle GfxDeviceGLES30::GetActiveDepthSurface() {
    return m_CurrentFramebuffer ? m_CurrentFramebuffer->key.depth : nullptr;
}

// Matches the channel depths of the framebuffer bound at the moment to a sized format. Depths of
// 8, 8, 8 and 0 give GL_RGB8, and 5, 6, 5 and 0 give GL_RGB565; a combination not listed, such as
// 10, 10, 10 and 2, gives 0.
uint32_t GfxDeviceGLES30::GetDefaultColorFormat() const {
    GLint r = 0, g = 0, b = 0, a = 0;
    gGL.GetIntegerv(GL_RED_BITS, &r);
    gGL.GetIntegerv(GL_GREEN_BITS, &g);
    gGL.GetIntegerv(GL_BLUE_BITS, &b);
    gGL.GetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 4 && g == 4 && b == 4 && a == 4) return GL_RGBA4;
    if (r == 5 && g == 5 && b == 5 && a == 1) return GL_RGB5_A1;
    if (r == 5 && g == 6 && b == 5 && a == 0) return GL_RGB565;
    if (r == 8 && g == 8 && b == 8) return a == 0 ? GL_RGB8 : a == 8 ? GL_RGBA8 : 0;
    return 0;
}

// Reads the current target, or the back buffer, as tightly packed RGBA bytes, so rgba32 must hold
// width * height * 4 of them. Multisampled content goes through a temporary framebuffer, because
// GL refuses ReadPixels on a multisampled one.
bool GfxDeviceGLES30::CaptureScreenshot(int x, int y, int width, int height, uint8_t* rgba32) {
    using namespace ORVEX_FILE_ID;
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    if (m_CurrentFramebuffer) {
        const int index = m_CurrentFramebuffer->FirstColorIndex();
        RenderSurfaceGLES30* color = index >= 0 ? m_CurrentFramebuffer->key.colors[index] : nullptr;
        // Checked before any read: a target without colour, or in a format outside the list, fails
        // with a message and leaves the output untouched.
        if (color == nullptr || !IsReadable(color->GetInternalFormat())) {
            ErrorString("Active FBO is not compatible with screenshots");
            return false;
        }
        gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0 + index);
        if (color->samples < 2) {
            gGL.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
            return true;
        }
        // Has the format of the source, which GL demands when it resolves samples.
        FramebufferGLES30* resolve = GetFramebufferCache().GetTempFramebuffer(color->GetInternalFormat(), 0, color->width, color->height);
        gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve->name);
        DrawToAttachment0();
        // The blit starts at the origin so that both rectangles agree, and the offset is applied
        // by ReadPixels. For x 10, y 20 and a size of 100 by 50, it copies 110 by 70 pixels and
        // then reads from (10, 20).
        Blit(0, 0, x + width, y + height, 0, 0, x + width, y + height);
        gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, resolve->name);
        gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
        gGL.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
        // Read and draw were bound to the temporary framebuffer, so the current target has to come
        // back before the next draw.
        BindFramebufferGLES30(*m_CurrentFramebuffer);
        return true;
    }
    if (!IsBackBufferMultisampled()) {
        gGL.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
        return true;
    }
    // The back buffer has no colour surface here to take a size from, so the temporary one is just
    // large enough to reach the far corner of the region. The format is queried while the back
    // buffer is still bound.
    FramebufferGLES30* resolve = GetFramebufferCache().GetTempFramebuffer(GetDefaultColorFormat(), 0, x + width, y + height);
    gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve->name);
    DrawToAttachment0();
    gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
    Blit(0, 0, x + width, y + height, 0, 0, x + width, y + height);
    gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, resolve->name);
    gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
    gGL.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
    BindDefaultFramebuffer();
    gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

bool GfxDeviceGLES30::ReadbackImage(ImageReference& image, int left, int bottom, int width, int height, int destX,
                                    int destY) {
    // The region is refused, not clipped, when it does not fit: 64 pixels at destX 200 need an
    // image at least 264 wide.
    if (width <= 0 || height <= 0 || destX < 0 || destY < 0 || destX + width > image.GetWidth() ||
        destY + height > image.GetHeight() || image.IsEmpty())
        return false;
    // Pixels can be read straight into the image when the format matches and a row of the region
    // is exactly a row of the image, since CaptureScreenshot writes rows without gaps.
    if (image.GetFormat() == kReadbackRGBA32 && destX == 0 && image.GetRowBytes() == width * 4)
        return CaptureScreenshot(left, bottom, width, height, image.GetRowPtr(destY));
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    // The cast comes first so that the product is computed in size_t and not in int.
    buffer.resize((size_t)width * height * 4, 0);
    if (!CaptureScreenshot(left, bottom, width, height, buffer.data())) return false;
    ImageReference source(width, height, width * 4, kReadbackRGBA32, buffer.data());
    // The clipped view places the pixels at the destination offset, and the blit deals with the
    // image's own format and row size.
    image.ClipImage(destX, destY, width, height).BlitImage(source);
    return true;
}

// Copies a region of the current target into the origin of a texture or render surface. The depth
// handle is not used, and a multisampled destination is refused with a message.
void GfxDeviceGLES30::GrabIntoRenderTexture(RenderSurfaceHandle handle, RenderSurfaceHandle, int x, int y, int width,
                                            int height) {
    using namespace ORVEX_FILE_ID;
    RenderSurfaceGLES30* surface = Surface(handle);
    if (surface == nullptr) return;
    if (surface->samples >= 2) {
        ErrorString("GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported");
        return;
    }
    // The shortest path, which needs no destination framebuffer. The test for a null
    // m_CurrentFramebuffer stands before the multisample query on purpose, as that query looks at
    // whatever is bound.
    if (surface->GetKind() == kSurfaceTexture2D && m_CurrentFramebuffer == nullptr && !IsBackBufferMultisampled()) {
        SetTexture(kShaderFragment, 0, 0, surface->textureID, kTexDim2D, std::numeric_limits<float>::infinity());
        gGL.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        return;
    }
    FramebufferGLES30* destination = GetSingleFramebuffer(handle, nullptr);
    GLenum readBuffer = GL_COLOR_ATTACHMENT0;
    uint32_t sourceFormat = GetDefaultColorFormat();
    int sourceWidth = x + width, sourceHeight = y + height;
    if (m_CurrentFramebuffer) {
        // A target without colour gives a negative index, which becomes 0; its empty slot then
        // leaves the source format at 0.
        const int index = std::max(m_CurrentFramebuffer->FirstColorIndex(), 0);
        const RenderSurfaceGLES30* color = m_CurrentFramebuffer->key.colors[index];
        readBuffer = GL_COLOR_ATTACHMENT0 + index;
        sourceFormat = color ? color->GetInternalFormat() : 0;
        sourceWidth = color ? color->width : sourceWidth;
        sourceHeight = color ? color->height : sourceHeight;
    }
    // A multisampled source can be copied only between equal rectangles of one format, so a shift
    // or a change of format takes two steps: first an unshifted copy in the source's format, then
    // the real copy from that single-sampled result.
    if (sourceFormat != surface->GetInternalFormat() || x != 0 || y != 0) {
        FramebufferGLES30* resolve = GetFramebufferCache().GetTempFramebuffer(sourceFormat, 0, sourceWidth, sourceHeight);
        gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve->name);
        // Applies to the read framebuffer, which is still the source here; only the draw side has
        // been switched. It has to come before the read side moves to the temporary framebuffer.
        gGL3.ReadBuffer(readBuffer);
        DrawToAttachment0();
        Blit(0, 0, sourceWidth, sourceHeight, 0, 0, sourceWidth, sourceHeight);
        gGL.BindFramebuffer(GL_READ_FRAMEBUFFER, resolve->name);
        gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, destination->name);
        gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
        DrawToAttachment0();
    } else {
        gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER, destination->name);
        DrawToAttachment0();
        gGL3.ReadBuffer(readBuffer);
    }
    // For x 16, y 8 and a size of 64 by 32, this moves (16, 8)-(80, 40) to (0, 0)-(64, 32). On the
    // direct path x and y are 0, so both rectangles are the same.
    Blit(x, y, x + width, y + height, 0, 0, width, height);
    RestoreCurrentFramebuffer();
    // The source may have been read from a higher attachment, and that choice stays with its
    // framebuffer object, so it is set back to the first.
    gGL3.ReadBuffer(GL_COLOR_ATTACHMENT0);
}

// An existing record is consumed: its pointer is dead after the call, and the shell must go on
// with the returned one. A nonzero glTexture takes precedence over the renderbuffer.
RenderSurfaceBase* CreateColorSurfaceGLES30(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool use32bitColor, int samples, bool backBuffer) {
    const uint32_t internalFormat = use32bitColor ? GL_RGBA8 : GL_RGB565;
    RenderSurfaceGLES30* surface =
        ORVEX_FILE_ID::NewShellSurface(existing, glTexture, glRenderbuffer, internalFormat, width, height, samples);
    surface->colorSurface = true;
    surface->backBuffer = backBuffer;
    return surface;
}

RenderSurfaceBase* CreateDepthSurfaceGLES30(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool depth, int samples, bool backBuffer) {
    // The flag chooses the precision, 24 or 16 bits, and not whether there is a depth surface at
    // all.
    const uint32_t internalFormat = DepthRenderbufferFormatGLES30(depth ? kDepthFormat24 : kDepthFormat16);
    RenderSurfaceGLES30* surface =
        ORVEX_FILE_ID::NewShellSurface(existing, glTexture, glRenderbuffer, internalFormat, width, height, samples);
    surface->backBuffer = backBuffer;
    surface->packedDepthStencil = true;
    return surface;
}

// Registers the shell's own framebuffer name for the pair of surfaces. The record belongs to the
// device's cache and must not be deleted by the shell; SetDefaultFramebufferGLES30 looks it up by
// the same pair, so this call comes first.
FramebufferGLES30* CreateFramebufferGLES30(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer) {
    return ORVEX_FILE_ID::Device().GetFramebufferCache().GetFramebuffer(ORVEX_FILE_ID::SingleKey(color, depth), framebuffer);
}

void SetDefaultFramebufferGLES30(RenderSurfaceBase* color, RenderSurfaceBase* depth) {
    using namespace ORVEX_FILE_ID;
    s_DefaultFramebuffer = nullptr;
    // A null colour only clears the pointer and returns before Device() is used, which lets the
    // device's destructor and the context-loss path make this call.
    if (color == nullptr) return;
    s_DefaultFramebuffer = Device().GetFramebufferCache().GetFramebuffer(SingleKey(color, depth));
    gGL.BindFramebuffer(GL_FRAMEBUFFER, s_DefaultFramebuffer->name);
    DrawToAttachment0();
}

// Name 0 is the framebuffer the window system provides, used as long as the shell has registered
// none.
uint32_t GetDefaultFramebufferNameGLES30() {
    return ORVEX_FILE_ID::s_DefaultFramebuffer ? ORVEX_FILE_ID::s_DefaultFramebuffer->name : 0;
}

void DestroyColorSurfaceGLES30(RenderSurfaceBase* surface) {
    if (surface == nullptr) return;
    // The id has to be unmapped first, as the release zeroes it and then deletes the record.
    TextureIdMap::RemoveTexture(surface->textureID);
    ORVEX_FILE_ID::ReleaseShellSurface(*RenderSurfaceGLES30::FromHandle(surface));
}

// The colour version uses nothing specific to colour, so depth surfaces take the same way out.
void DestroyDepthSurfaceGLES30(RenderSurfaceBase* surface) { DestroyColorSurfaceGLES30(surface); }
