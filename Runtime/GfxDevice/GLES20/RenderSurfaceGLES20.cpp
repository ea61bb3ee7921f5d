/*
 * Creates, binds, resolves, reads back and destroys the render surfaces of the ES 2.0 device.
 * Switching targets takes two steps: SetRenderTargetsGLES2 records the wanted target in
 * s_ActiveTarget, and ApplyPendingRenderTargetGLES2 later binds it, clears it if asked and makes
 * the mipmaps of the one left. Framebuffer objects are built on demand by GetFramebuffer and
 * cached under the exact set of surfaces, mip and face. That cache and the two target records hold
 * plain surface pointers, so DestroyRenderSurfaceGLES2 removes a surface from them before freeing
 * it. InitBackBufferTargetsGLES2 sets up the shared state and has to run first.
 */
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/ImageReference.h"

namespace { namespace ORVEX_FILE_ID {

using FramebufferCache = std::map<RenderTargetGLES20, GLuint, MemoryLess<RenderTargetGLES20>>;

// The placeholders stand in for a missing colour or depth surface in SingleTarget, so that a
// target built there has no null entries. All four are static and must not be freed.
RenderSurfaceBase s_PlaceholderColor, s_PlaceholderDepth, s_BackBufferColor, s_BackBufferDepth;
// The active target is the one last asked for; the bound target is the one last made current by
// ApplyPendingRenderTargetGLES2. They differ while a switch is pending.
RenderTargetGLES20 s_BackBufferTarget, s_ActiveTarget, s_BoundTarget;
// True means that the bound target equals the active one and GL has its framebuffer, viewport and
// scissor. Code that changes s_ActiveTarget must either clear this or bind at once.
bool s_BoundUpToDate = false;
// Keyed by the bytes of the target, surface pointers included. An entry that outlived its surface
// could match a new surface allocated at the same address.
FramebufferCache s_Framebuffers;
// The last rectangles asked for, kept so that BindActive can send them again after a switch.
int s_Viewport[4] = {0, 0, 0, 0};
int s_Scissor[4] = {0, 0, 0, 0};
bool s_LazySetupDone = false;
GLuint s_DefaultFramebuffer = 0;
// Answer of GetActiveColorFormatGLES2 when the active target has no colour surface; LazySetup sets
// it from the channel bits.
int s_BackBufferColorFormat = kRTFormatARGB32;

RenderTargetGLES20 MakeTarget(int count, RenderSurfaceBase* const* colors, RenderSurfaceBase* depth, int mip, int face) {
    RenderTargetGLES20 target;
    // Clears any padding and the unused colour slots too, because targets are compared and ordered
    // by their raw bytes.
    std::memset(&target, 0, sizeof(target));
    // Keeps the loop inside the four colour slots; a negative count gives a target with no colour.
    count = std::clamp(count, 0, 4);
    for (int i = 0; i < count; ++i) target.color[i] = colors ? colors[i] : nullptr;
    target.depth = depth;
    target.colorCount = count;
    target.mipLevel = mip;
    target.face = face;
    return target;
}

// The one-colour target at mip 0 with no cube face. RegisterFramebufferGLES20 and
// SetBackBufferSurfacesGLES20 both build their key here, so the same pair of surfaces leads to the
// same cache entry.
RenderTargetGLES20 SingleTarget(RenderSurfaceBase* color, RenderSurfaceBase* depth) {
    RenderSurfaceBase* colors[1] = {color ? color : &s_PlaceholderColor};
    return MakeTarget(1, colors, depth ? depth : &s_PlaceholderDepth, 0, -1);
}

// Relies on MakeTarget having zeroed the whole struct; a target filled in by other means could
// differ in its padding alone.
bool SameTarget(const RenderTargetGLES20& a, const RenderTargetGLES20& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

// Looks only at the first colorCount slots; the rest are null.
bool TargetHolds(const RenderTargetGLES20& target, const RenderSurfaceBase* surface) {
    if (target.depth == surface) return true;
    for (int i = 0; i < target.colorCount; ++i)
        if (target.color[i] == surface) return true;
    return false;
}

bool IsDepthFormat(int format) { return format == kRTFormatDepth || format == kRTFormatShadowMap; }

void ResetSurface(RenderSurfaceBase& surface, bool color, bool backBuffer) {
    surface = RenderSurfaceBase();
    surface.colorSurface = color;
    surface.backBuffer = backBuffer;
}

struct GLTextureFormat {
    GLenum internalFormat, format, type;
};

GLTextureFormat ColorTextureFormat(int format, uint32_t flags) {
    // The half-float type comes from the caps because its value in the ES 2.0 extension differs
    // from the one in core ES 3.0.
    const GLenum half = gGraphicsCaps.halfFloatVertexType;
    switch (format) {
        case kRTFormatARGB32:
            // sRGB storage only where the device has sRGB textures: GL refuses the format elsewhere.
            if ((flags & kSurfaceCreateSRGB) && gGraphicsCaps.srgbTextures)
                return {GL_SRGB_ALPHA_EXT, GL_SRGB_ALPHA_EXT, GL_UNSIGNED_BYTE};
            // Internal format and format are the same in each row, as ES 2.0 requires of
            // TexImage2D; the type alone sets the size of a channel.
            return {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE};
        case kRTFormatARGBHalf: return {GL_RGBA, GL_RGBA, half};
        case kRTFormatRGB565: return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case kRTFormatARGB4444: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case kRTFormatARGB1555: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
        case kRTFormatARGBFloat: return {GL_RGBA, GL_RGBA, GL_FLOAT};
        case kRTFormatRGFloat: return {GL_RG_EXT, GL_RG_EXT, GL_FLOAT};
        case kRTFormatRGHalf: return {GL_RG_EXT, GL_RG_EXT, half};
        case kRTFormatRFloat: return {GL_RED_EXT, GL_RED_EXT, GL_FLOAT};
        case kRTFormatRHalf: return {GL_RED_EXT, GL_RED_EXT, half};
        case kRTFormatR8: return {GL_RED_EXT, GL_RED_EXT, GL_UNSIGNED_BYTE};
        // Depth formats have no row here; CreateColorSurfaceGLES2 returns before asking for one.
        default: return {0, 0, 0};
    }
}

// Only two formats can live in a renderbuffer. For the others the 0 makes CreateColorSurfaceGLES2
// return a surface with no storage of its own.
GLenum ColorRenderbufferFormat(int format) {
    if (format == kRTFormatARGB32) return GL_RGBA8_OES;
    if (format == kRTFormatRGB565) return GL_RGB565;
    return 0;
}

// Expects width, height and samples to be filled in already. Leaves the new renderbuffer bound.
void AllocateRenderbuffer(RenderSurfaceBase& surface, GLenum internalFormat) {
    gGL.GenRenderbuffers(1, &surface.buffer);
    gGL.BindRenderbuffer(GL_RENDERBUFFER, surface.buffer);
    // Falls back to single-sampled storage when the device or the entry point is lacking;
    // surface.samples still holds the count asked for.
    if (surface.samples > 1 && gGraphicsCaps.multisampleAvailable && gGlesExtFuncs->glRenderbufferStorageMultisample)
        gGlesExtFuncs->glRenderbufferStorageMultisample(GL_RENDERBUFFER, surface.samples, internalFormat, surface.width,
                                                        surface.height);
    else
        gGL.RenderbufferStorage(GL_RENDERBUFFER, internalFormat, surface.width, surface.height);
}

RenderSurfaceBase* NewSurface(GfxDeviceGLES20& device, TextureID textureId, int width, int height, int samples,
                              uint32_t flags, int format, bool color) {
    RenderSurfaceBase* surface = ORVEX_NEW(RenderSurfaceBase, kMemGfxDevice)();
    surface->textureID = textureId;
    surface->width = width;
    surface->height = height;
    // Kept between 1 and the device limit, and a limit of 0 counts as 1. With a limit of 4, a
    // request for 8 gives 4 and a request for 0 gives 1.
    surface->samples = std::max(1, std::min(samples, std::max(gGraphicsCaps.sampleLimit, 1)));
    surface->flags = flags;
    surface->format = format;
    surface->colorSurface = color;
    // The native texture has to exist before the callers bind it, give it storage or look up its
    // GL name.
    if (textureId != 0) device.GetOrCreateNativeTexture(textureId);
    return surface;
}

// The renderbuffer limit is applied to texture surfaces as well.
bool IsValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= gGraphicsCaps.renderBufferSizeLimit &&
           height <= gGraphicsCaps.renderBufferSizeLimit;
}

// Tells the driver that the contents of the bound framebuffer are no longer needed, so it can skip
// storing them. Stencil goes together with depth.
void Discard(bool color, bool depth, GLenum target) {
    if (!gGraphicsCaps.framebufferDiscard || (!color && !depth)) return;
    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    const RenderSurfaceBase* first = s_BoundTarget.color[0];
    // The default framebuffer names its buffers differently from a framebuffer object. Both checks
    // are needed, since the back buffer can itself be a framebuffer object with a nonzero name,
    // and then takes the attachment names.
    const bool defaultFramebuffer = first && first->backBuffer && binding == 0;
    const GLenum attachments[3] = {defaultFramebuffer ? (GLenum)GL_COLOR_EXT : (GLenum)GL_COLOR_ATTACHMENT0,
                                   defaultFramebuffer ? (GLenum)GL_DEPTH_EXT : (GLenum)GL_DEPTH_ATTACHMENT,
                                   defaultFramebuffer ? (GLenum)GL_STENCIL_EXT : (GLenum)GL_STENCIL_ATTACHMENT};
    // The array runs colour, depth, stencil, so each choice is one unbroken piece: colour alone is
    // the first entry, depth alone the last two, both together all three.
    const GLenum* list = color ? attachments : attachments + 1;
    const int count = color && depth ? 3 : color ? 1 : 2;
    gGles2ExtFuncs.glDiscardFramebufferEXT(target, count, list);
}

// Returns the cached framebuffer of a target or builds it. Building leaves the new framebuffer
// bound while a cache hit binds nothing, so callers must bind the result themselves and save any
// binding they need beforehand.
GLuint GetFramebuffer(const RenderTargetGLES20& target) {
    FramebufferCache::iterator found = s_Framebuffers.find(target);
    if (found != s_Framebuffers.end()) return found->second;
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLenum drawBuffers[4] = {GL_NONE, GL_NONE, GL_NONE, GL_NONE};
    for (int i = 0; i < target.colorCount; ++i) {
        const RenderSurfaceBase* s = target.color[i];
        // A null slot keeps GL_NONE at its own index, so the later colours do not move up to other
        // attachments.
        if (s == nullptr) continue;
        const GLenum attachment = GL_COLOR_ATTACHMENT0 + i;
        const GLuint texture = s->textureID ? TextureIdMap::QueryNativeTexture(s->textureID) : 0;
        // Surfaces with no native texture use their renderbuffer. A depth-format surface in a
        // colour slot comes here too: its depth texture cannot be a colour attachment, and without
        // a buffer the slot is not drawn to.
        if (texture == 0 || IsDepthFormat(s->format)) {
            gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, s->buffer);
            drawBuffers[i] = s->buffer ? attachment : GL_NONE;
            continue;
        }
        if (s->dim == kTexDimCUBE) {
            // Faces outside 0 to 5 are clamped: -1, the value for no face, gives positive X, 2
            // gives positive Y and 7 gives negative Z.
            const GLenum face = target.face < 0 ? GL_TEXTURE_CUBE_MAP_POSITIVE_X
                                : target.face > 5 ? GL_TEXTURE_CUBE_MAP_NEGATIVE_Z
                                                  : GL_TEXTURE_CUBE_MAP_POSITIVE_X + target.face;
            gGL.FramebufferTexture2D(GL_FRAMEBUFFER, attachment, face, texture, target.mipLevel);
        } else if (s->samples > 1 && gGraphicsCaps.multisampledRenderToTexture) {
            // Renders with several samples straight into a single-sampled texture, so this path
            // needs no separate resolve.
            gGles2ExtFuncs.glFramebufferTexture2DMultisample(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture,
                                                             target.mipLevel, s->samples);
        } else {
            gGL.FramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, target.mipLevel);
        }
        drawBuffers[i] = attachment;
    }
    // Without the extension GL draws to the first colour attachment only.
    if (gGraphicsCaps.nvDrawBuffersExt) gGles2ExtFuncs.glDrawBuffersNV(target.colorCount, drawBuffers);
    if (const RenderSurfaceBase* d = target.depth) {
        const GLuint texture = d->textureID ? TextureIdMap::QueryNativeTexture(d->textureID) : 0;
        if (texture != 0) {
            // Stencil is attached only if the texture really holds it; otherwise 0 is attached,
            // which leaves the framebuffer without stencil.
            const bool stencil = gGraphicsCaps.stencilAvailable && gGraphicsCaps.cubemapDepthRendering && d->packedDepthStencil;
            gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
            gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_TEXTURE_2D, stencil ? texture : 0, 0);
        } else {
            // A packed renderbuffer serves both attachments, so the same name is attached twice.
            const bool stencil = gGraphicsCaps.stencilAvailable && d->packedDepthStencil;
            gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d->buffer);
            gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil ? d->buffer : 0);
        }
    }
    gGL.CheckFramebufferStatus(GL_FRAMEBUFFER);  // an incomplete framebuffer is not reported
    // The entry stays until one of its surfaces is destroyed or the cache is cleared.
    s_Framebuffers[target] = framebuffer;
    return framebuffer;
}

void BindActive() {
    gGL.BindFramebuffer(GL_FRAMEBUFFER, GetFramebuffer(s_ActiveTarget));
    // Sent on each bind, because SetViewportGLES2 and SetScissorGLES2 only store their rectangle
    // while a switch is pending.
    gGL.Viewport(s_Viewport[0], s_Viewport[1], s_Viewport[2], s_Viewport[3]);
    gGL.Scissor(s_Scissor[0], s_Scissor[1], s_Scissor[2], s_Scissor[3]);
}

// Learns what the platform has set up for the back buffer. It must run before this code binds a
// framebuffer of its own, since it takes whatever is bound now as the default framebuffer.
void LazySetup(GfxDeviceGLES20& device) {
    if (s_LazySetupDone) return;
    s_LazySetupDone = true;
    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    // Not 0 on platforms that draw the screen through a framebuffer object.
    s_DefaultFramebuffer = (GLuint)binding;
    GLint r = 0, g = 0, b = 0, a = 0;
    gGL.GetIntegerv(GL_RED_BITS, &r);
    gGL.GetIntegerv(GL_GREEN_BITS, &g);
    gGL.GetIntegerv(GL_BLUE_BITS, &b);
    gGL.GetIntegerv(GL_ALPHA_BITS, &a);
    // The channel bits pick the format: 5, 6, 5 and 0 give RGB565, and a layout that matches none
    // of the three tests, such as 8, 8, 8 and 8, gives ARGB32.
    if (r == 4 && g == 4 && b == 4 && a == 4) s_BackBufferColorFormat = kRTFormatARGB4444;
    else if (r == 5 && g == 6 && b == 5 && a == 0) s_BackBufferColorFormat = kRTFormatRGB565;
    else if (r == 5 && g == 5 && b == 5 && a == 1) s_BackBufferColorFormat = kRTFormatARGB1555;
    else s_BackBufferColorFormat = kRTFormatARGB32;
    // Replaces the 0 that InitBackBufferTargetsGLES2 put in the cache.
    s_Framebuffers[s_BackBufferTarget] = s_DefaultFramebuffer;
    device.QueryFramebufferDepthFormat();
}

// Must be called while the framebuffer of the target is still bound, as the discard acts on the
// binding and not on the target passed in.
void FlushDiscards(const RenderTargetGLES20& target) {
    RenderSurfaceBase* color = target.color[0];
    RenderSurfaceBase* depth = target.depth;
    const bool discardColor = color && color->shouldDiscard;
    const bool discardDepth = depth && depth->shouldDiscard;
    // The marks are taken down whether or not the device can discard, so one request leads to one
    // discard at most.
    if (color) color->shouldDiscard = false;
    if (depth) depth->shouldDiscard = false;
    Discard(discardColor, discardDepth, GL_FRAMEBUFFER);
}

// Carries out the clears marked by DiscardContentsGLES2 or at the start of a frame, once the
// target is bound.
void FlushClears(GfxDeviceGLES20& device, const RenderTargetGLES20& target) {
    RenderSurfaceBase* color = target.color[0];
    RenderSurfaceBase* depth = target.depth;
    const bool clearColor = color && color->shouldClear;
    const bool clearDepth = depth && depth->shouldClear;
    if (color) color->shouldClear = false;
    if (depth) depth->shouldClear = false;
    // The marks are already gone at this point, so on devices that do not clear discarded surfaces
    // the request is dropped and not put off.
    if (!(clearColor || clearDepth) || !gGraphicsCaps.clearDiscardedSurfaces) return;
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // A depth clear takes stencil with it, to depth 1 and stencil 0; colour becomes opaque black.
    const uint32_t flags = (clearColor ? kGfxClearColor : 0) | (clearDepth ? kGfxClearDepth | kGfxClearStencil : 0);
    device.Clear(flags, black, 1.0f, 0);
}

// Resolves the multisampled framebuffer now bound into destination. Draw and read bindings are
// left pointing at different framebuffers, and readback and grabbing bind the saved one again
// afterwards.
void ResolveBoundInto(RenderSurfaceBase* destination) {
    if (!gGraphicsCaps.appleMultisample) return;
    RenderSurfaceBase* depth = s_BoundTarget.depth;
    // Depth is discarded before the resolve, while the multisampled framebuffer is still the bound
    // one; its mark then comes off so that it is not discarded twice.
    if (depth && depth->shouldDiscard) {
        Discard(false, true, GL_FRAMEBUFFER);
        depth->shouldDiscard = false;
    }
    // Saved before GetFramebuffer below, which may build and bind a new framebuffer and so lose
    // track of the source.
    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    gGL.BindFramebuffer(GL_DRAW_FRAMEBUFFER_APPLE, GetFramebuffer(SingleTarget(destination, nullptr)));
    gGL.BindFramebuffer(GL_READ_FRAMEBUFFER_APPLE, binding);
    gGles2ExtFuncs.glResolveMultisampleFramebufferAPPLE();
    // The samples are of no use once resolved, so they are dropped from the read side, and the
    // colour mark below is cleared to match.
    Discard(true, false, GL_READ_FRAMEBUFFER_APPLE);
    if (s_BoundTarget.color[0]) s_BoundTarget.color[0]->shouldDiscard = false;
}

// A single-sampled copy of a multisampled active target, bound for reading; null when not needed.
RenderSurfaceBase* ResolveActiveToTemporary(GfxDeviceGLES20& device) {
    RenderSurfaceBase* active = s_ActiveTarget.color[0];
    if (active == nullptr || active->samples <= 1 || !gGraphicsCaps.appleMultisample) return nullptr;
    // One sample and a texture ID of its own. The surface belongs to the caller, who frees it
    // through EndTemporaryRead.
    RenderSurfaceBase* temporary = CreateColorSurfaceGLES2(device, GfxDevice::IssueTextureId(), active->width,
                                                           active->height, 1, kTexDim2D, active->format, 0);
    if (temporary == nullptr) return nullptr;
    ResolveBoundInto(temporary);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, GetFramebuffer(SingleTarget(temporary, nullptr)));
    return temporary;
}

void EndTemporaryRead(GfxDeviceGLES20& device, GLint framebuffer, RenderSurfaceBase* temporary) {
    // Comes before the destruction, which reads the current binding and puts it back; otherwise it
    // would put back the framebuffer of the temporary itself.
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (temporary) DestroyRenderSurfaceGLES2(device, temporary);
}

// GL gives RGBA bytes only from targets of normalised colour; float and half-float colour has none,
// and a depth texture's target no colour at all.
bool IsReadableAsBytes(const RenderSurfaceBase* color) {
    // A target without a colour surface counts as readable, as the back buffer does.
    if (color == nullptr || color->backBuffer) return true;
    if (IsDepthFormat(color->format)) return false;
    switch (color->format) {
        case kRTFormatARGBHalf:
        case kRTFormatARGBFloat:
        case kRTFormatRGFloat:
        case kRTFormatRGHalf:
        case kRTFormatRFloat:
        case kRTFormatRHalf: return false;
        default: return true;
    }
}

// Zero marks a format that cannot be read back, which ReadbackImageGLES2 turns into a plain false.
int ReadbackBytesPerPixel(int format) {
    switch (format) {
        case kReadbackAlpha8: return 1;
        case kReadbackRGB24: return 3;
        case kReadbackRGBA32:
        case kReadbackARGB32: return 4;
        case kReadbackRGB565: return 2;
        default: return 0;
    }
}

// The GL format and type an image format reads directly as; ARGB32 has none.
void ReadbackGLFormat(int format, GLenum& glFormat, GLenum& glType) {
    // Formats without a direct GL match keep 0 and are converted from RGBA row by row.
    glFormat = glType = 0;
    switch (format) {
        case kReadbackAlpha8: glFormat = GL_ALPHA; glType = GL_UNSIGNED_BYTE; break;
        case kReadbackRGB24: glFormat = GL_RGB; glType = GL_UNSIGNED_BYTE; break;
        case kReadbackRGBA32: glFormat = GL_RGBA; glType = GL_UNSIGNED_BYTE; break;
        case kReadbackRGB565: glFormat = GL_RGB; glType = GL_UNSIGNED_SHORT_5_6_5; break;
        default: break;
    }
}

// Writes width pixels with no padding; stepping from row to row is left to the caller.
void ConvertRGBARow(const uint8_t* rgba, uint8_t* out, int width, int format) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        switch (format) {
            case kReadbackAlpha8: *out++ = rgba[3]; break;
            case kReadbackRGB24: *out++ = rgba[0]; *out++ = rgba[1]; *out++ = rgba[2]; break;
            case kReadbackRGBA32: std::memcpy(out, rgba, 4); out += 4; break;
            case kReadbackARGB32: *out++ = rgba[3]; *out++ = rgba[0]; *out++ = rgba[1]; *out++ = rgba[2]; break;
            case kReadbackRGB565: {
                // Keeps the top 5, 6 and 5 bits. For example (255, 128, 0) gives 0xF800 | 0x0400 =
                // 0xFC00.
                const uint16_t v = (uint16_t)(((rgba[0] >> 3) << 11) | ((rgba[1] >> 2) << 5) | (rgba[2] >> 3));
                // Copied as bytes because the output row may start at an odd address.
                std::memcpy(out, &v, 2);
                out += 2;
                break;
            }
            default: break;
        }
    }
}

// The rectangle must lie inside the image, whose rows must hold its width.
bool IsReadbackRectValid(const ImageReference& image, int bpp, int width, int height, int destX, int destY) {
    if (image.IsEmpty() || width <= 0 || height <= 0 || destX < 0 || destY < 0) return false;
    // Added in 64 bits, so a destX near the largest int cannot wrap round and pass the test.
    if ((int64_t)destX + width > image.GetWidth() || (int64_t)destY + height > image.GetHeight()) return false;
    // ReadbackImageGLES2 steps by the row size, so rows shorter than the image width would
    // overlap.
    return (int64_t)image.GetRowBytes() >= (int64_t)image.GetWidth() * bpp;
}

// A fresh surface record (reusing `existing` and its texture ID) bound to the GL texture.
RenderSurfaceBase* NewSurfaceRecord(RenderSurfaceBase* existing, uint32_t glTexture, int width, int height, int samples) {
    // Reusing the record keeps its address, so pointers to it in targets and cache keys stay
    // valid.
    RenderSurfaceBase* surface = existing ? existing : ORVEX_NEW(RenderSurfaceBase, kMemGfxDevice)();
    // Read before the record is reset below, which would wipe it.
    const TextureID textureId = existing ? existing->textureID : GfxDevice::IssueTextureId();
    TextureIdMap::UpdateTexture(textureId, glTexture);
    *surface = RenderSurfaceBase();
    surface->textureID = textureId;
    surface->width = width;
    surface->height = height;
    surface->samples = std::max(samples, 1);
    return surface;
}

}}  // namespace ::ORVEX_FILE_ID

// Creates a colour surface as a cube map, a 2D texture or, with texture ID 0, a renderbuffer.
// Returns null if the device cannot render to the format or the size is out of range; the caller
// frees the result with DestroyRenderSurfaceGLES2.
RenderSurfaceBase* CreateColorSurfaceGLES2(GfxDeviceGLES20& device, TextureID textureId, int width, int height,
                                           int samples, int dimension, int format, uint32_t createFlags) {
    using namespace ORVEX_FILE_ID;
    // The range check comes before the lookup, as format is the index into renderableFormats.
    if (!gGraphicsCaps.renderToTexture || format < 0 || format >= kRenderTextureFormatFlagCount ||
        !gGraphicsCaps.renderableFormats[format])
        return nullptr;
    if (!IsValidSize(width, height)) {
        ErrorString(FormatString("RenderTexture: size %d x %d is not supported", width, height));
        return nullptr;
    }
    RenderSurfaceBase* surface = NewSurface(device, textureId, width, height, samples, createFlags, format, true);
    surface->dim = dimension;
    // A depth format in the colour role gets a record but no colour storage; GetFramebuffer then
    // leaves its slot without a draw buffer.
    if (IsDepthFormat(format)) return surface;

    // The TexParameteri and TexImage2D calls below act on the bound texture, so it has to be bound
    // first.
    device.SetTexture(kShaderFragment, 0, 0, textureId, dimension, 0.0f);
    const GLTextureFormat gl = ColorTextureFormat(format, createFlags);
    GLenum target = GL_TEXTURE_2D;
    if (dimension == kTexDimCUBE) {
        target = GL_TEXTURE_CUBE_MAP;
        // All six faces need storage of the same size, or the cube map is incomplete.
        for (int face = 0; face < 6; ++face)
            gGL.TexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, gl.internalFormat, width, height, 0, gl.format,
                           gl.type, nullptr);
    } else if (textureId == 0) {
        const GLenum renderbufferFormat = ColorRenderbufferFormat(format);
        if (renderbufferFormat != 0) AllocateRenderbuffer(*surface, renderbufferFormat);
        return surface;
    } else {
        // Without mipmaps, the default minifying filter would leave the texture incomplete. ES 2.0
        // also demands edge clamping for sizes that are not powers of two.
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gGL.TexImage2D(GL_TEXTURE_2D, 0, gl.internalFormat, width, height, 0, gl.format, gl.type, nullptr);
    }
    // Allocates the smaller levels from the still empty level 0; their contents come later, when
    // ApplyPendingRenderTargetGLES2 leaves the target.
    if (createFlags & kSurfaceCreateMipmap) gGL.GenerateMipmap(target);
    return surface;
}

// Creates a depth surface as a texture if the ID has a native one, otherwise as a renderbuffer.
// The choice of layout falls from packed 24-bit depth with stencil, to plain 24-bit depth, to
// 16-bit.
RenderSurfaceBase* CreateDepthSurfaceGLES2(GfxDeviceGLES20& device, TextureID textureId, int width, int height,
                                           int samples, int depthFormat, uint32_t createFlags) {
    using namespace ORVEX_FILE_ID;
    if (!gGraphicsCaps.renderToTexture) return nullptr;
    if (!IsValidSize(width, height)) {
        ErrorString(FormatString("RenderTexture: size %d x %d is not supported", width, height));
        return nullptr;
    }
    RenderSurfaceBase* surface = NewSurface(device, textureId, width, height, samples, createFlags, depthFormat, false);
    GLTextureFormat gl;
    if (depthFormat == kDepthFormat24 && gGraphicsCaps.stencilAvailable) {
        gl = {GL_DEPTH24_STENCIL8_OES, GL_DEPTH_STENCIL_OES, GL_UNSIGNED_INT_24_8_OES};
        // GetFramebuffer reads this to decide whether the same storage is attached as stencil too.
        surface->packedDepthStencil = true;
    } else if (depthFormat == kDepthFormat24 && gGraphicsCaps.depth24Ext) {
        // 24-bit depth textures take 32-bit unsigned texels; GL refuses bytes.
        gl = {GL_DEPTH_COMPONENT24_OES, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    } else {
        gl = {gGraphicsCaps.nvDepthNonlinearExt ? (GLenum)GL_DEPTH_COMPONENT16_NONLINEAR_NV : (GLenum)GL_DEPTH_COMPONENT16,
              GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    }
    const GLuint texture = textureId ? TextureIdMap::QueryNativeTexture(textureId) : 0;
    if (texture != 0) {
        device.SetTexture(kShaderFragment, 0, 0, textureId, kTexDim2D, 0.0f);
        // The unsized format is passed twice, since ES 2.0 wants internal format and format to
        // match; the sized one is used only for the renderbuffer below.
        gGL.TexImage2D(GL_TEXTURE_2D, 0, gl.format, width, height, 0, gl.format, gl.type, nullptr);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (createFlags & kSurfaceCreateShadowmap) {
            // Makes a shadow sampler return the result of comparing its reference with the stored
            // depth, 1 where the reference is less or equal, in place of the depth itself.
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_EXT, GL_COMPARE_REF_TO_TEXTURE_EXT);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_EXT, GL_LEQUAL);
        }
        // Takes the texture off unit 0, so that it is not left bound for sampling while it serves
        // as the depth target.
        device.SetTexture(kShaderFragment, 0, 0, 0, kTexDim2D, 0.0f);
    } else if (depthFormat != kDepthFormatNone) {
        AllocateRenderbuffer(*surface, gl.internalFormat);
    }
    return surface;
}

// Frees a surface and sets the caller's pointer to null. Null and back buffer surfaces are left
// alone, since the latter are static, and in that case the pointer keeps its value.
void DestroyRenderSurfaceGLES2(GfxDeviceGLES20& device, RenderSurfaceBase*& surface) {
    using namespace ORVEX_FILE_ID;
    if (surface == nullptr || surface->backBuffer) return;
    RenderSurfaceBase* rs = surface;
    if (rs->textureID != 0) device.DeleteTexture(rs->textureID);

    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    // Framebuffers that use the surface must go with it. GL detaches a deleted texture only from
    // the framebuffer bound at the time, and the cache key would hold a dangling pointer.
    for (FramebufferCache::iterator it = s_Framebuffers.begin(); it != s_Framebuffers.end();) {
        if (!TargetHolds(it->first, rs)) {
            ++it;
            continue;
        }
        GLuint framebuffer = it->second;
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        for (int i = 0; i < it->first.colorCount; ++i)
            gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, 0, 0);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, binding);
        gGL.DeleteFramebuffers(1, &framebuffer);
        // The erase hands back the next entry, so the loop goes on without using the removed one.
        it = s_Framebuffers.erase(it);
    }

    if (TargetHolds(s_ActiveTarget, rs)) {
        ErrorString("RenderTexture warning: Destroying active render texture. Switching to main context.");
        s_ActiveTarget = s_BackBufferTarget;
        // The bound target must not keep pointing at the freed surface either.
        s_BoundTarget = s_ActiveTarget;
        // Bound here at once, so nothing is left pending for ApplyPendingRenderTargetGLES2.
        s_BoundUpToDate = true;
        BindActive();
    } else if (TargetHolds(s_BoundTarget, rs)) {
        // Here a switch away from the surface is still pending. The record must let go of the
        // pointer, because the next switch or apply reads the surfaces of the bound target;
        // s_BoundUpToDate stays false, so the apply still runs.
        s_BoundTarget = s_BackBufferTarget;
        BindActive();
    }
    if (rs->buffer != 0) gGL.DeleteRenderbuffers(1, &rs->buffer);
    ORVEX_DELETE(rs, kMemGfxDevice);
    surface = nullptr;
}

// Records a new target and returns true if it differs from the active one. No framebuffer is bound
// yet, so several switches before a draw cost a single bind.
bool SetRenderTargetsGLES2(GfxDeviceGLES20& device, int count, RenderSurfaceBase** colors, RenderSurfaceBase* depth,
                           int mipLevel, int face) {
    using namespace ORVEX_FILE_ID;
    const RenderTargetGLES20 target = MakeTarget(count, colors, depth, mipLevel, face);
    if (SameTarget(target, s_ActiveTarget)) return false;
    device.GetFrameStats().GetStateChanges().renderTexture++;
    LazySetup(device);
    // The old framebuffer is still the current one here, which makes this the last chance to
    // discard its contents.
    FlushDiscards(s_BoundTarget);
    s_ActiveTarget = target;
    s_BoundUpToDate = false;
    return true;
}

void ApplyPendingRenderTargetGLES2(GfxDeviceGLES20& device) {
    using namespace ORVEX_FILE_ID;
    // Makes the call cheap when nothing has changed, so it can be made before each operation that
    // needs the target.
    if (s_BoundUpToDate) return;
    // Set before the work, so a call that came back here during the clear below would return at
    // once.
    s_BoundUpToDate = true;
    // Taken before the record is overwritten; it is needed for the mipmaps at the end.
    RenderSurfaceBase* previous = s_BoundTarget.color[0];
    s_BoundTarget = s_ActiveTarget;
    // Needed here as well, since after the start of a frame the back buffer can be applied without
    // any call to SetRenderTargetsGLES2.
    LazySetup(device);
    BindActive();
    FlushClears(device, s_BoundTarget);
    if (s_ActiveTarget.color[0]) s_ActiveTarget.color[0]->shouldClear = false;
    if (s_ActiveTarget.depth) s_ActiveTarget.depth->shouldClear = false;
    const uint32_t autoMips = kSurfaceCreateMipmap | kSurfaceCreateAutoGenMips;
    // Both flags must be set: a surface with mipmaps but no automatic generation keeps the levels
    // it has. This waits until the other target is bound, when drawing into the old level 0 is
    // over.
    if (previous && (previous->flags & autoMips) == autoMips) {
        device.SetTexture(kShaderFragment, 0, 0, previous->textureID, previous->dim, 0.0f);
        gGL.GenerateMipmap(previous->dim == kTexDimCUBE ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    }
}

// Copies the samples into the texture of destination. The pixels come from the bound framebuffer,
// so source has to be the colour surface of the bound target when this is called.
void ResolveColorSurfaceGLES2(RenderSurfaceBase* source, RenderSurfaceBase* destination) {
    using namespace ORVEX_FILE_ID;
    if (source == nullptr || destination == nullptr || !source->colorSurface || !destination->colorSurface) {
        WarningString("RenderTexture: Resolving non-color surfaces.");
        return;
    }
    // The source must be a renderbuffer and the destination a texture; other pairs only give the
    // warning.
    if (destination->textureID && TextureIdMap::QueryNativeTexture(destination->textureID) && source->buffer)
        ResolveBoundInto(destination);
    else
        WarningString("RenderTexture: Resolving NULL buffers.");
}

// Only marks the surface. The discard happens when the target is left, the clear when the surface
// is next bound.
void DiscardContentsGLES2(RenderSurfaceBase* surface) {
    using namespace ORVEX_FILE_ID;
    if (surface == nullptr) return;
    // A discard works on the bound framebuffer, so a surface outside the active target is not
    // marked for it.
    const bool active = surface->colorSurface ? surface == s_ActiveTarget.color[0] : surface == s_ActiveTarget.depth;
    surface->shouldDiscard = active && gGraphicsCaps.framebufferDiscard;
    surface->shouldClear = gGraphicsCaps.clearDiscardedSurfaces;
}

// The surface asked for last, which may not be bound yet.
RenderSurfaceBase* GetActiveColorSurfaceGLES2() { return ORVEX_FILE_ID::s_ActiveTarget.color[0]; }

RenderSurfaceBase* GetActiveDepthSurfaceGLES2() { return ORVEX_FILE_ID::s_ActiveTarget.depth; }

// Reads a rectangle of the active colour into the image at (destX, destY). GL returns the bottom
// row first, and that row goes to destY with no flip. Returns false, leaving the image unchanged,
// if the format, the target or the rectangle does not fit.
bool ReadbackImageGLES2(GfxDeviceGLES20& device, ImageReference& image, int left, int bottom, int width,
                        int height, int destX, int destY) {
    using namespace ORVEX_FILE_ID;
    // A pending switch has to be carried out first, or the pixels would come from the previous
    // target.
    ApplyPendingRenderTargetGLES2(device);
    const int bpp = ReadbackBytesPerPixel(image.GetFormat());
    if (bpp == 0) return false;
    if (!IsReadableAsBytes(s_ActiveTarget.color[0])) {
        ErrorString("Active FBO is not compatible with screenshots");
        return false;
    }
    if (!IsReadbackRectValid(image, bpp, width, height, destX, destY)) {
        ErrorString(FormatString("ReadbackImage: rectangle %d x %d at (%d, %d) does not fit the %d x %d image",
                                 width, height, destX, destY, image.GetWidth(), image.GetHeight()));
        return false;
    }
    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    // Multisampled framebuffers cannot be read directly. If a copy is made, it stays bound for the
    // reads below.
    RenderSurfaceBase* temporary = ResolveActiveToTemporary(device);
    // The default of 4 would pad the rows: 5 pixels of RGB24 are 15 bytes, which GL would space 16
    // apart.
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t rowBytes = (size_t)image.GetRowBytes();
    uint8_t* destination = image.GetRowPtr(destY) + (size_t)destX * bpp;

    GLenum glFormat, glType;
    ReadbackGLFormat(image.GetFormat(), glFormat, glType);
    GLint readFormat = 0, readType = 0;
    // Asked only now because the answer depends on the framebuffer that is bound. ES guarantees
    // two pairs for reading: RGBA bytes and the one returned here.
    gGL.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
    gGL.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readType);
    // ReadPixels writes its rows back to back in ES 2.0, so the image may be filled directly only
    // if its rows have no gap between them.
    const bool rowsAreTight = (int64_t)rowBytes == (int64_t)width * bpp;
    if (glFormat != 0 && (GLint)glFormat == readFormat && (GLint)glType == readType && width == image.GetWidth() &&
        rowsAreTight) {
        gGL.ReadPixels(left, bottom, width, height, glFormat, glType, destination);
    } else {
        // The general way reads RGBA into a scratch block, 4 bytes a pixel, and converts it into
        // the rows of the image.
        std::vector<uint8_t> rgba((size_t)width * (size_t)height * 4);
        gGL.ReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < height; ++y)
            ConvertRGBARow(rgba.data() + (size_t)y * width * 4, destination + (size_t)y * rowBytes, width,
                           image.GetFormat());
    }
    // Without a temporary the binding was never changed, so there is nothing to restore.
    if (temporary) EndTemporaryRead(device, binding, temporary);
    return true;
}

// Copies a rectangle of the active target to the lower left corner of the texture of color. Null
// and back buffer surfaces are ignored.
void GrabIntoRenderTextureGLES2(GfxDeviceGLES20& device, RenderSurfaceBase* color, int x, int y, int width,
                                int height) {
    using namespace ORVEX_FILE_ID;
    if (color == nullptr || color->backBuffer) return;
    ApplyPendingRenderTargetGLES2(device);
    GLint binding = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    RenderSurfaceBase* active = s_ActiveTarget.color[0];
    RenderSurfaceBase* temporary = nullptr;
    if (active && active->samples > 1 && gGraphicsCaps.appleMultisample) {
        // When the whole target is wanted, the resolve can write straight into color and no
        // temporary is needed. A resolve takes no rectangle here, so a part goes through a
        // temporary.
        if (x == 0 && y == 0 && width == active->width && height == active->height) {
            ResolveBoundInto(color);
            gGL.BindFramebuffer(GL_FRAMEBUFFER, binding);
            return;
        }
        temporary = ResolveActiveToTemporary(device);
    }
    // Has to follow the resolve, because creating the temporary binds its own texture to unit 0.
    device.SetTexture(kShaderFragment, 0, 0, color->textureID, kTexDim2D, 0.0f);
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reads from the framebuffer now bound: the temporary if there is one, otherwise the active
    // target.
    gGL.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
    EndTemporaryRead(device, binding, temporary);
}

void SetViewportGLES2(const int rect[4]) {
    using namespace ORVEX_FILE_ID;
    std::memcpy(s_Viewport, rect, sizeof(s_Viewport));
    // While a switch is pending the old framebuffer is still bound, so the rectangle is only
    // stored and BindActive sends it later.
    if (s_BoundUpToDate) gGL.Viewport(rect[0], rect[1], rect[2], rect[3]);
}

void SetScissorGLES2(const int rect[4]) {
    using namespace ORVEX_FILE_ID;
    std::memcpy(s_Scissor, rect, sizeof(s_Scissor));
    // Held back in the same way as the viewport.
    if (s_BoundUpToDate) gGL.Scissor(rect[0], rect[1], rect[2], rect[3]);
}

// False only for a depth-format surface in the first colour slot; a missing surface counts as
// writable.
bool IsActiveColorWritableGLES2() {
    using namespace ORVEX_FILE_ID;
    const RenderSurfaceBase* color = s_ActiveTarget.color[0];
    return color == nullptr || color->backBuffer || !IsDepthFormat(color->format);
}

bool IsActiveColorMultisampledGLES2() {
    const RenderSurfaceBase* color = ORVEX_FILE_ID::s_ActiveTarget.color[0];
    return color && color->samples > 1;
}

int GetActiveColorFormatGLES2() {
    using namespace ORVEX_FILE_ID;
    const RenderSurfaceBase* color = s_ActiveTarget.color[0];
    return color ? color->format : s_BackBufferColorFormat;
}

void BeginFrameTargetsGLES2(bool clear) {
    using namespace ORVEX_FILE_ID;
    // Only marks; the clear is made by FlushClears at the next apply, on devices that clear
    // discarded surfaces.
    s_BackBufferColor.shouldClear = clear;
    s_BackBufferDepth.shouldClear = clear;
    s_ActiveTarget = s_BackBufferTarget;
    // Forces a new bind even if the back buffer was the bound target already.
    s_BoundUpToDate = false;
}

void EndFrameTargetsGLES2() {
    using namespace ORVEX_FILE_ID;
    // Depth and stencil are not needed after the frame, while colour is kept to be shown. The
    // bound target is tested and not the active one, as the discard hits whatever is bound.
    if (s_BoundTarget.depth == &s_BackBufferDepth) Discard(false, true, GL_FRAMEBUFFER);
}

// Resets the shared state and hands out the two static back buffer surfaces. The caller does not
// own them, and DestroyRenderSurfaceGLES2 refuses them because of their backBuffer flag.
void InitBackBufferTargetsGLES2(RenderSurfaceBase** color, RenderSurfaceBase** depth) {
    using namespace ORVEX_FILE_ID;
    ResetSurface(s_PlaceholderColor, true, false);
    ResetSurface(s_PlaceholderDepth, false, false);
    ResetSurface(s_BackBufferColor, true, true);
    ResetSurface(s_BackBufferDepth, false, true);
    RenderSurfaceBase* colors[1] = {&s_BackBufferColor};
    s_BackBufferTarget = MakeTarget(1, colors, &s_BackBufferDepth, 0, -1);
    s_ActiveTarget = s_BoundTarget = s_BackBufferTarget;
    s_BoundUpToDate = false;
    s_LazySetupDone = false;
    // Forgets the framebuffer names without deleting them in GL.
    s_Framebuffers.clear();
    // A starting value; LazySetup replaces it with the framebuffer it finds bound.
    s_Framebuffers[s_BackBufferTarget] = 0;
    *color = &s_BackBufferColor;
    *depth = &s_BackBufferDepth;
}

// The back buffer entry is dropped too. It has to be registered again before the back buffer is
// bound, or GetFramebuffer would build a framebuffer object for it.
void ForgetFramebufferCacheGLES2() { ORVEX_FILE_ID::s_Framebuffers.clear(); }

void ForgetBoundTargetGLES2() {
    using namespace ORVEX_FILE_ID;
    // The back buffer surfaces are static, so the record cannot dangle. The previous target is
    // forgotten with its pending discards and its mipmap generation.
    s_BoundTarget = s_BackBufferTarget;
    s_BoundUpToDate = false;
}

// Wraps GL objects that exist already and allocates no storage, unlike CreateColorSurfaceGLES2.
// With a record passed in, that record is refilled and returned.
RenderSurfaceBase* CreateColorSurfaceGLES20(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool use32bitColor, int samples, bool backBuffer) {
    using namespace ORVEX_FILE_ID;
    RenderSurfaceBase* surface = NewSurfaceRecord(existing, glTexture, width, height, samples);
    surface->format = use32bitColor ? kRTFormatARGB32 : kRTFormatRGB565;
    surface->dim = kTexDim2D;
    surface->buffer = glRenderbuffer;
    surface->colorSurface = true;
    surface->backBuffer = backBuffer;
    return surface;
}

RenderSurfaceBase* CreateDepthSurfaceGLES20(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool stencil, int samples, bool backBuffer) {
    using namespace ORVEX_FILE_ID;
    RenderSurfaceBase* surface = NewSurfaceRecord(existing, glTexture, width, height, samples);
    // Stencil means the packed 24-bit layout; without it the surface is described as 16-bit depth.
    surface->format = stencil ? kDepthFormat24 : kDepthFormat16;
    surface->packedDepthStencil = stencil;
    surface->buffer = glRenderbuffer;
    surface->backBuffer = backBuffer;
    return surface;
}

// Frees the record alone: the GL texture, the renderbuffer and any cached framebuffer are not
// touched. The surface must have been allocated under kMemGfxDevice.
void DestroyColorSurfaceGLES20(RenderSurfaceBase* surface) { ORVEX_DELETE(surface, kMemGfxDevice); }

void DestroyDepthSurfaceGLES20(RenderSurfaceBase* surface) { ORVEX_DELETE(surface, kMemGfxDevice); }

// Enters a ready-made framebuffer in the cache. Done before SetBackBufferSurfacesGLES20 is called
// with the same pair, it makes that call find this framebuffer and not build another.
void RegisterFramebufferGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer) {
    ORVEX_FILE_ID::s_Framebuffers[ORVEX_FILE_ID::SingleTarget(color, depth)] = framebuffer;
}

// Makes the given surfaces the back buffer by copying their records into the static ones. A null
// surface leaves that static record as it was.
void SetBackBufferSurfacesGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth) {
    using namespace ORVEX_FILE_ID;
    if (color) s_BackBufferColor = *color;
    if (depth) s_BackBufferDepth = *depth;
    // Set after the copy, which would otherwise overwrite these flags with those of the source.
    s_BackBufferColor.colorSurface = true;
    s_BackBufferColor.backBuffer = true;
    s_BackBufferDepth.backBuffer = true;
    // Looked up under the caller's surfaces and stored again under the static ones, so both keys
    // share one framebuffer.
    s_Framebuffers[s_BackBufferTarget] = GetFramebuffer(SingleTarget(color, depth));
    // Keeps LazySetup from replacing this entry with the framebuffer that happens to be bound.
    s_LazySetupDone = true;
    s_BackBufferColor.shouldClear = true;
    s_BackBufferDepth.shouldClear = true;
    s_ActiveTarget = s_BackBufferTarget;
    s_BoundUpToDate = false;
}

uint32_t GetBackBufferFramebufferGLES20() {
    using namespace ORVEX_FILE_ID;
    FramebufferCache::const_iterator found = s_Framebuffers.find(s_BackBufferTarget);
    // Gives 0, the name of the window's own framebuffer in GL, when the cache has no back buffer
    // entry.
    return found == s_Framebuffers.end() ? 0 : found->second;
}
