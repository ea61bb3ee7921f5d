#include "Classes/Orvex/ShellRenderSurfaces.h"

#include "Classes/Orvex/GlesHelper.h"
#include "Platform/GL/GLContext.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace { namespace ORVEX_FILE_ID {

int SurfaceAPILevel(const OrvexRenderingSurface& s) { return s.context ? OrvexGetContextAPILevel(s.context) : 2; }

// The surfaces are the device's: the ES 3.0 device's only when it is the device made (a level-3
// context may also run the ES 2.0 device).
bool ES3Surfaces(int level) { return level == 3 && IsGfxDevice() && GetGfxDevice().GetRenderer() == kGfxRendererOpenGLES30; }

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

void ShellFinishRendering() {
    if (IsGfxDevice()) GetGfxDevice().FinishRendering();
}

void OrvexSetActiveSurface(OrvexRenderingSurface* surface) {
    if (!surface || !surface->orvexColorBuffer) return;
    ShellSetActiveRenderSurfaces(ORVEX_FILE_ID::SurfaceAPILevel(*surface), surface->orvexColorBuffer, surface->orvexDepthBuffer);
}

void UpdateEngineSurfaces(OrvexRenderingSurface& s) {
    const int level = ORVEX_FILE_ID::SurfaceAPILevel(s);
    const int w = static_cast<int>(s.targetW), h = static_cast<int>(s.targetH);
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
        s.systemColorBuffer = ShellCreateColorSurface(level, s.systemColorBuffer, 0, s.systemColorRB, sw, sh, s.use32bitColor, 1, true);
        s.systemDepthBuffer = ShellCreateDepthSurface(level, s.systemDepthBuffer, 0, 0, sw, sh, s.use24bitDepth, 1, true);
        ShellBindSurfacesToFramebuffer(level, s.systemColorBuffer, s.systemDepthBuffer, s.systemFB);
    } else {
        ORVEX_FILE_ID::DestroyColor(level, s.systemColorBuffer);
        ORVEX_FILE_ID::DestroyDepth(level, s.systemDepthBuffer);
    }
}

void DestroyEngineSurfaces(OrvexRenderingSurface& s) {
    using namespace ORVEX_FILE_ID;
    const int level = SurfaceAPILevel(s);
    DestroyColor(level, s.orvexColorBuffer);
    DestroyDepth(level, s.orvexDepthBuffer);
    DestroyColor(level, s.systemColorBuffer);
    DestroyDepth(level, s.systemDepthBuffer);
}
