// The GL framebuffers and renderbuffers of one display: what the engine draws into and what
// the platform presents, rebuilt incrementally from a set of parameters.
#pragma once
#include <cstdint>

#include "Platform/GL/GLLayer.h"

struct OrvexGLContext;
struct RenderSurfaceBase;

struct OrvexRenderingSurface {
    OrvexGLLayer* layer = nullptr;
    OrvexGLContext* context = nullptr;
    void* cvTextureCache = nullptr;
    void* cvTextureCacheTexture = nullptr;
    void* cvPixelBuffer = nullptr;
    RenderSurfaceBase* orvexColorBuffer = nullptr;
    RenderSurfaceBase* orvexDepthBuffer = nullptr;
    RenderSurfaceBase* systemColorBuffer = nullptr;
    RenderSurfaceBase* systemDepthBuffer = nullptr;
    // The API level whose device functions made the four engine surfaces (0: none yet); they
    // are updated and destroyed through the same functions, whatever device exists then.
    int engineSurfaceLevel = 0;
    uint32_t systemFB = 0;
    uint32_t systemColorRB = 0;
    uint32_t targetFB = 0;
    uint32_t targetColorRT = 0;
    uint32_t msaaFB = 0;
    uint32_t msaaColorRB = 0;
    uint32_t depthRB = 0;
    uint32_t systemW = 0, systemH = 0;
    uint32_t targetW = 0, targetH = 0;
    uint32_t colorFormat = 0;
    uint32_t depthFormat = 0;
    int32_t msaaSamples = 0;
    bool use32bitColor = false;
    bool use24bitDepth = false;
    bool allowScreenshot = false;
    bool useCVTextureCache = false;
};

struct RenderingSurfaceParams {
    int32_t msaaSamples = 0;
    int32_t renderW = -1;  // 0 or less: the screen width
    int32_t renderH = -1;
    bool use32bitColor = true;
    bool use24bitDepth = true;
    bool useCVTextureCache = false;
};

// The three GL extensions the surfaces use; level 3 has all of them.
struct OrvexGLExtensionFlags {
    bool discard = false;
    bool multisample = false;
    bool packedDepthStencil = false;
};
OrvexGLExtensionFlags& GetOrvexGLExtensionFlags();
// Sets the flags for the current context of the given API level.
void OrvexCheckGLExtensions(int apiLevel);

// Which buffer groups a new parameter set rebuilds.
struct SurfaceRebuild {
    bool systemBuffers = false;
    bool targetBuffers = false;
    bool depthBuffer = false;
    bool engineSurfaces = false;
};

// Compares the parameters with the surface and stores the new sizes, formats and sample
// count in it; says what must be rebuilt.
SurfaceRebuild UpdateSurfaceParams(OrvexRenderingSurface& surface, const RenderingSurfaceParams& params,
                                   uint32_t screenW, uint32_t screenH);

// Rebuilds the GL buffers for the parameters (the surface's layer gives the screen size) in
// the surface's context, then the engine surfaces over them; says what was rebuilt.
SurfaceRebuild RecreateRenderingSurface(OrvexRenderingSurface& surface, const RenderingSurfaceParams& params);
// Deletes every GL object and engine surface of the record and zeroes its buffer fields.
void DestroyRenderingSurface(OrvexRenderingSurface& surface);
// After a context loss: forgets the record's GL names without deleting them (the objects went
// with the context, and a new context may reuse the names) and its sizes, so that the next
// rebuild makes every buffer again; answers the parameters it was built with.
RenderingSurfaceParams ForgetLostRenderingSurface(OrvexRenderingSurface& surface);

// Before present: resolves the multisample buffer into the target (or system) framebuffer,
// captures a pending screenshot, tells the render delegate, has the engine draw an off-screen
// target over the system framebuffer (in the main display's context) and discards what need
// not be kept.
void PreparePresentRenderingSurface(OrvexRenderingSurface& surface, OrvexGLContext* mainContext);

// The framebuffer the engine renders into.
uint32_t RenderingFramebuffer(const OrvexRenderingSurface& surface);

// The largest side a surface can have on `context`: its target is a texture and its depth a
// renderbuffer, so the smaller limit binds.
int LargestSurfaceSide(OrvexGLContext* context);

// Whether the framebuffer the engine draws into is complete: a size the GL cannot hold leaves
// it without storage.
bool RenderingSurfaceComplete(const OrvexRenderingSurface& surface);

// True when the current context's extension string lists the name as a whole word.
bool ShellHasGLExtension(const char* name);

// Reads the GL error; a non-zero one is printed with its source and line.
void CheckGLESError(const char* source, int line);
#define ORVEX_CHECK_GLES() CheckGLESError(__FILE__, __LINE__)
