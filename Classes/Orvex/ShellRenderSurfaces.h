// The engine's render surfaces over the shell's GL buffers: created, updated, destroyed, tied
// to their framebuffer and made the active target through the graphics device's functions.
#pragma once
#include <cstdint>

struct OrvexRenderingSurface;
struct RenderSurfaceBase;

// Create (existing null) or update an engine surface wrapping a texture or renderbuffer. API
// levels 1 and 2 use the OpenGL ES 2.0 device's functions, the others the ES 3.0 device's.
RenderSurfaceBase* ShellCreateColorSurface(int apiLevel, RenderSurfaceBase* existing, uint32_t texture, uint32_t renderbuffer,
                                           int width, int height, bool use32bitColor, int samples, bool backBuffer);
RenderSurfaceBase* ShellCreateDepthSurface(int apiLevel, RenderSurfaceBase* existing, uint32_t texture, uint32_t renderbuffer,
                                           int width, int height, bool use24bitDepth, int samples, bool backBuffer);
void ShellDestroyColorSurface(int apiLevel, RenderSurfaceBase* surface);
void ShellDestroyDepthSurface(int apiLevel, RenderSurfaceBase* surface);
// Records which GL framebuffer holds the pair.
void ShellBindSurfacesToFramebuffer(int apiLevel, RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer);
// Makes the pair the engine's active render target.
void ShellSetActiveRenderSurfaces(int apiLevel, RenderSurfaceBase* color, RenderSurfaceBase* depth);

// Draws the lower-resolution target texture over the whole system framebuffer (the active
// target): the window rectangle is the system size meanwhile.
void ShellBlitLowerResTarget(uint32_t targetTexture, int targetWidth, int targetHeight, int systemWidth, int systemHeight);

// The graphics device finishes its GL work (nothing before a device exists).
void ShellFinishRendering();

// The surface's engine colour and depth surfaces become the active target.
void OrvexSetActiveSurface(OrvexRenderingSurface* surface);

// Creates or updates the engine surfaces after a rebuild of the GL buffers: the engine renders
// into the multisample, else the target, else the system framebuffer; with a separate target
// the system framebuffer gets surfaces of its own, else they are cleared.
void UpdateEngineSurfaces(OrvexRenderingSurface& surface);
// Destroys the four engine surfaces of the record.
void DestroyEngineSurfaces(OrvexRenderingSurface& surface);
