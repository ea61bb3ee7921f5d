/*
 * Implements the ES 2.0 device as a thin layer: most surface, target and readback calls forward to
 * GLES2 functions, with the device passed along where they need its state. The code here mainly
 * handles lifetime, namely creation after the capability probe, the frame bracket, teardown, and
 * the rebuild after a lost context. Cached state must never outlive what GL really holds, so steps
 * that change bindings behind the caches end in InvalidateState. The auxiliary framebuffers are
 * created on first request.
 */
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES/LostContextScopeGLES.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GLES20Caps.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/GfxDevice/VBO.h"

// The probe runs first, so gGraphicsCaps is filled before any constructor code can read it.
GfxDeviceGLES20* CreateGfxDeviceGLES20() {
    InitGLES20Caps(gGraphicsCaps);
    return new GfxDeviceGLES20();
}

// Delegates to the SharedStateOnly constructor, then adds what only a full ES 2.0 device does:
// reset the state, set the renderer type and fill in the two back buffer surfaces.
GfxDeviceGLES20::GfxDeviceGLES20() : GfxDeviceGLES20(SharedStateOnly()) {
    PrintConsole("Creating OpenGLES2.0 graphics device\n");
    InvalidateState();
    m_Renderer = kGfxRendererOpenGLES20Mobile;
    m_CurrBlendState = nullptr;
    m_CurrStencilState = nullptr;
    m_CurrRasterState = nullptr;
    InitBackBufferTargetsGLES2(&m_BackBufferColor, &m_BackBufferDepth);
}

// Makes no GL calls in its body; members get only their default values.
GfxDeviceGLES20::GfxDeviceGLES20(SharedStateOnly) {}

bool GfxDeviceGLES20::IsActiveColorWritable() const { return IsActiveColorWritableGLES2(); }
void GfxDeviceGLES20::ApplyViewport(const int rect[4]) { SetViewportGLES2(rect); }
void GfxDeviceGLES20::ApplyScissor(const int rect[4]) { SetScissorGLES2(rect); }

// Deletes GL objects, so the context must still be current.
GfxDeviceGLES20::~GfxDeviceGLES20() {
    ClearFixedFunctionCaches();
    // State objects live in the four maps and go with them.
    m_CachedStencilStates.clear();
    m_CachedRasterStates.clear();
    m_CachedBlendStates.clear();
    m_CachedDepthStates.clear();
    for (uint32_t& framebuffer : m_AuxFramebuffers) {
        if (framebuffer != 0) gGL.DeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
    ForgetFramebufferCacheGLES2();
}

// Any depth other than 0 or 16 bits is reported as the 24-bit format, so 32 bits also gives
// kDepthFormat24.
void GfxDeviceGLES20::QueryFramebufferDepthFormat() {
    GLint bits = 0;
    gGL.GetIntegerv(GL_DEPTH_BITS, &bits);
    m_FramebufferDepthFormat = bits == 0 ? kDepthFormatNone : bits == 16 ? kDepthFormat16 : kDepthFormat24;
}

// Slots are 0 and 1. Returns 0 for any other slot, and for a slot not yet created when the
// hardware cannot render to textures.
uint32_t GfxDeviceGLES20::GetAuxFramebuffer(int slot) {
    if (slot < 0 || slot > 1) return 0;
    if (m_AuxFramebuffers[slot] == 0 && gGraphicsCaps.renderToTexture) gGL.GenFramebuffers(1, &m_AuxFramebuffers[slot]);
    return m_AuxFramebuffers[slot];
}

void GfxDeviceGLES20::BeginFrame() {
    m_InsideFrame = true;
    BeginFrameTargetsGLES2(true);
}

// Draw times are flushed while the frame's targets are still in place.
void GfxDeviceGLES20::EndFrame() {
    FlushDrawTimeGLES20(*this);
    EndFrameTargetsGLES2();
    // Limits the flag to one frame, so a re-upload in the next frame starts from a clear one.
    if (gGraphicsCaps.finishBeforeReuploadQuirk) m_Geometry.finishedForReupload = false;
    m_InsideFrame = false;
}

void GfxDeviceGLES20::PresentFrame() { ShellPresentGLSurface(); }

void GfxDeviceGLES20::FinishRendering() { gGL.Finish(); }

// The order matters: forget what the lost context held, rebuild buffers and resources, then reset
// the state again. Nothing old is deleted through GL here, since the new context may already have
// given the same names to other objects.
void GfxDeviceGLES20::ReloadResources() {
    LostContextScopeGLES lost;
    ForgetBoundTargetGLES2();
    // The new context holds none of the state the caches remember, and no uploads below may
    // skip a binding for it.
    InvalidateState();
    // Caches of the lost context's objects go first, so nothing reloaded below reaches them.
    ForgetFramebufferCacheGLES2();
    ClearFixedFunctionCaches();
    // The textures' names went too, and the new context gives them out again: a texture that
    // cannot come back must not keep one, nor delete it from under its new owner, nor keep the
    // memory record of what the old context held.
    ForgetLostTexturesGLES();
    // Old resource buffers go before anything is rebuilt, so new buffers are not mixed with names
    // from the lost context.
    DropAllResourceBuffers();
    GetDynamicVBO().RebuildGpuStorage();
    ReloadGraphicsResources(kReloadAllGraphicsResources);
    // The old context took the auxiliary framebuffers with it.
    m_AuxFramebuffers[0] = m_AuxFramebuffers[1] = 0;
    // The uploads above changed bindings in the new context, so the state is reset a second time.
    InvalidateState();
}

// The active format is used as an array index, so its range is checked first. A format out of
// range or not renderable gives format 0.
int GfxDeviceGLES20::GetDefaultRenderTextureFormat() const {
    const int format = GetActiveColorFormatGLES2();
    return format >= 0 && format < kRenderTextureFormatFlagCount && gGraphicsCaps.renderableFormats[format] ? format : 0;
}

// Without renderable half-float targets, HDR falls back to the ordinary default format.
int GfxDeviceGLES20::GetDefaultHDRRenderTextureFormat() const {
    return gGraphicsCaps.renderableFormats[kRTFormatARGBHalf] ? kRTFormatARGBHalf : GetDefaultRenderTextureFormat();
}

// Target changes are deferred, so a pending one must reach GL before outside code draws, or its
// output would land in the previous target.
void GfxDeviceGLES20::BeginExternalRendering() { ApplyPendingRenderTargetGLES2(*this); }

void GfxDeviceGLES20::ApplyPendingRenderTarget() { ApplyPendingRenderTargetGLES2(*this); }

// The unnamed int is ignored on this device, as it is in CreateDepthSurface.
RenderSurfaceHandle GfxDeviceGLES20::CreateColorSurface(TextureID textureId, int width, int height, int samples, int,
                                                        int dimension, int format, uint32_t createFlags) {
    return CreateColorSurfaceGLES2(*this, textureId, width, height, samples, dimension, format, createFlags);
}

RenderSurfaceHandle GfxDeviceGLES20::CreateDepthSurface(TextureID textureId, int width, int height, int samples, int,
                                                        int depthFormat, uint32_t createFlags) {
    return CreateDepthSurfaceGLES2(*this, textureId, width, height, samples, depthFormat, createFlags);
}

// A null surface is ignored and leaves the cached state alone.
void GfxDeviceGLES20::DestroySurface(RenderSurfaceHandle& surface) {
    if (surface == nullptr) return;
    DestroyRenderSurfaceGLES2(*this, surface);
    InvalidateState();
}

// On false, width and height keep the caller's values.
bool GfxDeviceGLES20::GetSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) const {
    if (surface == nullptr) return false;
    width = surface->width;
    height = surface->height;
    return true;
}

// Auxiliary framebuffer 0 is requested first so that it exists, where supported, before the
// targets are set. The current blend state is forgotten only if the target really changed, because
// what was applied for the old target may not suit the new one.
bool GfxDeviceGLES20::BindRenderTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                        int mipLevel, int face) {
    GetAuxFramebuffer(0);
    const bool changed = SetRenderTargetsGLES2(*this, count, colors, depth, mipLevel, face);
    if (changed) m_CurrBlendState = nullptr;
    return changed;
}

void GfxDeviceGLES20::ResolveColorSurfaceInto(RenderSurfaceHandle source, RenderSurfaceHandle destination) {
    ResolveColorSurfaceGLES2(source, destination);
}

void GfxDeviceGLES20::DiscardSurfaceContents(RenderSurfaceHandle surface) { DiscardContentsGLES2(surface); }

RenderSurfaceHandle GfxDeviceGLES20::GetActiveColorSurface() { return GetActiveColorSurfaceGLES2(); }

RenderSurfaceHandle GfxDeviceGLES20::GetActiveDepthSurface() { return GetActiveDepthSurfaceGLES2(); }

bool GfxDeviceGLES20::ReadbackImage(ImageReference& image, int left, int bottom, int width, int height,
                                    int destX, int destY) {
    return ReadbackImageGLES2(*this, image, left, bottom, width, height, destX, destY);
}

// Only color is grabbed; the depth surface parameter is ignored.
void GfxDeviceGLES20::GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle, int x, int y, int width,
                                            int height) {
    GrabIntoRenderTextureGLES2(*this, color, x, y, width, height);
}
