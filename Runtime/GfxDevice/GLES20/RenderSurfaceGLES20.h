// Render surfaces and framebuffers of the OpenGL ES 2.0 device. Binding is deferred: the engine's
// request is recorded and GL is bound the first time a draw, clear or readback needs it.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/GfxDevice.h"

struct RenderSurfaceBase {
    TextureID textureID = 0;
    int width = 0;
    int height = 0;
    int samples = 1;
    uint32_t flags = 0;
    bool colorSurface = false;
    bool backBuffer = false;
    bool shouldDiscard = false;
    bool shouldClear = false;
    uint32_t buffer = 0;  // GL renderbuffer
    int format = 0;       // render-texture format, or depth format for a depth surface
    int dim = 2;          // colour surfaces
    bool packedDepthStencil = false;  // depth surfaces
};

struct RenderTargetGLES20 {
    RenderSurfaceBase* color[4];
    RenderSurfaceBase* depth;
    int colorCount;
    int mipLevel;
    int face;
    int padding;  // compared as bytes: always 0
};

class GfxDeviceGLES20;

// Device operations.
RenderSurfaceBase* CreateColorSurfaceGLES2(GfxDeviceGLES20& device, TextureID textureId, int width, int height,
                                           int samples, int dimension, int format, uint32_t createFlags);
RenderSurfaceBase* CreateDepthSurfaceGLES2(GfxDeviceGLES20& device, TextureID textureId, int width, int height,
                                           int samples, int depthFormat, uint32_t createFlags);
void DestroyRenderSurfaceGLES2(GfxDeviceGLES20& device, RenderSurfaceBase*& surface);
bool SetRenderTargetsGLES2(GfxDeviceGLES20& device, int count, RenderSurfaceBase** colors, RenderSurfaceBase* depth,
                           int mipLevel, int face);
void ResolveColorSurfaceGLES2(RenderSurfaceBase* source, RenderSurfaceBase* destination);
void DiscardContentsGLES2(RenderSurfaceBase* surface);
RenderSurfaceBase* GetActiveColorSurfaceGLES2();
RenderSurfaceBase* GetActiveDepthSurfaceGLES2();
bool ReadbackImageGLES2(GfxDeviceGLES20& device, ImageReference& image, int left, int bottom, int width,
                        int height, int destX, int destY);
void GrabIntoRenderTextureGLES2(GfxDeviceGLES20& device, RenderSurfaceBase* color, int x, int y, int width,
                                int height);

// Viewport and scissor: stored, applied when the bound target is up to date.
void SetViewportGLES2(const int rect[4]);
void SetScissorGLES2(const int rect[4]);

void ApplyPendingRenderTargetGLES2(GfxDeviceGLES20& device);
bool IsActiveColorWritableGLES2();
bool IsActiveColorMultisampledGLES2();
int GetActiveColorFormatGLES2();
void BeginFrameTargetsGLES2(bool clear);
void EndFrameTargetsGLES2();
void InitBackBufferTargetsGLES2(RenderSurfaceBase** color, RenderSurfaceBase** depth);
void ForgetFramebufferCacheGLES2();
// After a context loss nothing is bound: the next binding starts afresh, leaving no target behind
// (whose mip maps would be made from a texture of the lost context).
void ForgetBoundTargetGLES2();

// For the application shell.
RenderSurfaceBase* CreateColorSurfaceGLES20(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool use32bitColor, int samples, bool backBuffer);
RenderSurfaceBase* CreateDepthSurfaceGLES20(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool stencil, int samples, bool backBuffer);
void DestroyColorSurfaceGLES20(RenderSurfaceBase* surface);
void DestroyDepthSurfaceGLES20(RenderSurfaceBase* surface);
void RegisterFramebufferGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer);
void SetBackBufferSurfacesGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth);

// The GL name of the framebuffer for the back buffer (tests).
uint32_t GetBackBufferFramebufferGLES20();
