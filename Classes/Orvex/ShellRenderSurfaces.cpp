/*
 * Wraps the shell's GL buffers in the engine's render surfaces and sends each call to the ES 2.0
 * or ES 3.0 functions by level. UpdateEngineSurfaces chooses the level while a record has no
 * colour surface, stores it in engineSurfaceLevel and creates or updates the surfaces;
 * OrvexSetActiveSurface and DestroyEngineSurfaces then use the stored level. A surface must go
 * back to the set of functions that made it, so the level stays fixed while the record holds a
 * colour surface.
 */
#include "Classes/Orvex/ShellRenderSurfaces.h"

#include "Classes/Orvex/GlesHelper.h"
#include "Classes/ShellEngine.h"
#include "Platform/GL/GLContext.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LowerResBlitTexture.h"

namespace { namespace ORVEX_FILE_ID {

// A level of 0 counts as ES 3.0 too, so callers must pass a level that is already settled.
bool ES3Surfaces(int level) { return level != 1 && level != 2; }

// The ES 3.0 device's records only when that device exists; without one (the shell's stand-in
// frame) the ES 2.0 functions, which need no device, serve a level-3 context too.
int EngineSurfaceLevelFor(const OrvexRenderingSurface& s) {
    // IsGfxDevice stands before GetGfxDevice in the chain, so the renderer is asked for only when
    // a device exists.
    const bool es3 = s.context && OrvexGetContextAPILevel(s.context) == 3 && IsGfxDevice() &&
                     GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES30;
    return es3 ? 3 : 2;
}

// Takes the pointer by reference and nulls it, so a second destroy does nothing and the next
// update creates a new surface.
void DestroyColor(int level, RenderSurfaceBase*& surface) {
    if (surface) ShellDestroyColorSurface(level, surface);
    surface = nullptr;
}

void DestroyDepth(int level, RenderSurfaceBase*& surface) {
    if (surface) ShellDestroyDepthSurface(level, surface);
    surface = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

RenderSurfaceBase* ShellCreateColorSurface(int level, RenderSurfaceBase* existing, uint32_t texture, uint32_t renderbuffer,
                                           int width, int height, bool use32bitColor, int samples, bool backBuffer) {
    if (ORVEX_FILE_ID::ES3Surfaces(level))
        return CreateColorSurfaceGLES30(existing, texture, renderbuffer, width, height, use32bitColor, samples, backBuffer);
    return CreateColorSurfaceGLES20(existing, texture, renderbuffer, width, height, use32bitColor, samples, backBuffer);
}

RenderSurfaceBase* ShellCreateDepthSurface(int level, RenderSurfaceBase* existing, uint32_t texture, uint32_t renderbuffer,
                                           int width, int height, bool use24bitDepth, int samples, bool backBuffer) {
    if (ORVEX_FILE_ID::ES3Surfaces(level))
        return CreateDepthSurfaceGLES30(existing, texture, renderbuffer, width, height, use24bitDepth, samples, backBuffer);
    return CreateDepthSurfaceGLES20(existing, texture, renderbuffer, width, height, use24bitDepth, samples, backBuffer);
}

void ShellDestroyColorSurface(int level, RenderSurfaceBase* surface) {
    if (ORVEX_FILE_ID::ES3Surfaces(level)) DestroyColorSurfaceGLES30(surface);
    else DestroyColorSurfaceGLES20(surface);
}

void ShellDestroyDepthSurface(int level, RenderSurfaceBase* surface) {
    if (ORVEX_FILE_ID::ES3Surfaces(level)) DestroyDepthSurfaceGLES30(surface);
    else DestroyDepthSurfaceGLES20(surface);
}

void ShellBindSurfacesToFramebuffer(int level, RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer) {
    if (ORVEX_FILE_ID::ES3Surfaces(level)) CreateFramebufferGLES30(color, depth, framebuffer);
    else RegisterFramebufferGLES20(color, depth, framebuffer);
}

void ShellSetActiveRenderSurfaces(int level, RenderSurfaceBase* color, RenderSurfaceBase* depth) {
    if (ORVEX_FILE_ID::ES3Surfaces(level)) SetDefaultFramebufferGLES30(color, depth);
    else SetBackBufferSurfacesGLES20(color, depth);
}

void ShellBlitLowerResTarget(uint32_t targetTexture, int targetWidth, int targetHeight, int systemWidth, int systemHeight) {
    if (!IsGfxDevice()) return;
    RenderManager& renderManager = GetRenderManager();
    // Kept to be put back at the end, since the engine goes on rendering with its own rectangle
    // after the blit.
    const RenderWindowRect kept = renderManager.GetWindowRect();
    renderManager.SetWindowRect(RenderWindowRect(0.0f, 0.0f, float(systemWidth), float(systemHeight)));
    GfxDevice& device = GetGfxDevice();
    device.SetViewport(0, 0, systemWidth, systemHeight);
    LowerResBlitTexture& texture = PrepareLowerResBlitTexture(targetTexture, targetWidth, targetHeight);
    const float transparent[4] = {0, 0, 0, 0};
    device.Clear(kGfxClearColor, transparent, 1.0f, 0);
    // Depth writes and the depth comparison are off, so that nothing left in a depth buffer can
    // hide part of the texture.
    DepthStateDesc noDepth;
    noDepth.writeEnable = 0;
    noDepth.compareFunc = kFuncDisabled;
    device.SetDepthState(device.CreateDepthState(noDepth));
    // Without this engine call the target is just cleared to transparent; the rectangle is
    // restored either way.
    if (const ShellEngineCalls& calls = GetShellEngineCalls(); calls.drawFullScreenTexture) calls.drawFullScreenTexture(texture);
    renderManager.SetWindowRect(kept);
}

void ShellFinishRendering() {
    if (IsGfxDevice()) GetGfxDevice().FinishRendering();
}

void OrvexSetActiveSurface(OrvexRenderingSurface* surface) {
    // Without a colour surface the active target stays as it was.
    if (!surface || !surface->orvexColorBuffer) return;
    ShellSetActiveRenderSurfaces(surface->engineSurfaceLevel, surface->orvexColorBuffer, surface->orvexDepthBuffer);
}

void UpdateEngineSurfaces(OrvexRenderingSurface& s) {
    // A change of graphics device takes effect here once DestroyEngineSurfaces has nulled the
    // colour surface; until then updates keep the old level.
    if (!s.orvexColorBuffer) s.engineSurfaceLevel = ORVEX_FILE_ID::EngineSurfaceLevelFor(s);
    const int level = s.engineSurfaceLevel;
    const int w = static_cast<int>(s.targetW), h = static_cast<int>(s.targetH);
    // The multisample buffer wins over the target: with msaaFB 5, targetFB 3 and systemFB 1 the
    // engine draws into 5, through msaaColorRB and no texture. With msaaFB 0 it draws into 3
    // through the texture targetColorRT, so renderbuffer goes back to 0.
    uint32_t framebuffer = s.systemFB, texture = 0, renderbuffer = s.systemColorRB;
    if (s.msaaFB) {
        framebuffer = s.msaaFB;
        renderbuffer = s.msaaColorRB;
    } else if (s.targetFB) {
        framebuffer = s.targetFB;
        texture = s.targetColorRT;
        renderbuffer = 0;
    }
    s.orvexColorBuffer = ShellCreateColorSurface(level, s.orvexColorBuffer, texture, renderbuffer, w, h, s.use32bitColor, s.msaaSamples, true);
    s.orvexDepthBuffer = ShellCreateDepthSurface(level, s.orvexDepthBuffer, 0, s.depthRB, w, h, s.use24bitDepth, s.msaaSamples, true);
    ShellBindSurfacesToFramebuffer(level, s.orvexColorBuffer, s.orvexDepthBuffer, framebuffer);
    if (s.msaaFB || s.targetFB) {
        const int sw = static_cast<int>(s.systemW), sh = static_cast<int>(s.systemH);
        // This pair has the system size and one sample, whatever the main pair uses: a 960 x 640
        // target can sit beside a 1920 x 1280 system framebuffer. Its depth surface wraps neither
        // a texture nor a renderbuffer.
        s.systemColorBuffer = ShellCreateColorSurface(level, s.systemColorBuffer, 0, s.systemColorRB, sw, sh, s.use32bitColor, 1, true);
        s.systemDepthBuffer = ShellCreateDepthSurface(level, s.systemDepthBuffer, 0, 0, sw, sh, s.use24bitDepth, 1, true);
        ShellBindSurfacesToFramebuffer(level, s.systemColorBuffer, s.systemDepthBuffer, s.systemFB);
    } else {
        // The main pair wraps the system framebuffer itself now, so a system pair from an earlier
        // configuration is dropped.
        ORVEX_FILE_ID::DestroyColor(level, s.systemColorBuffer);
        ORVEX_FILE_ID::DestroyDepth(level, s.systemDepthBuffer);
    }
}

void DestroyEngineSurfaces(OrvexRenderingSurface& s) {
    using namespace ORVEX_FILE_ID;
    const int level = s.engineSurfaceLevel;
    DestroyColor(level, s.orvexColorBuffer);
    DestroyDepth(level, s.orvexDepthBuffer);
    DestroyColor(level, s.systemColorBuffer);
    DestroyDepth(level, s.systemDepthBuffer);
}
