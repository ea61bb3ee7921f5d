// The capability probe of the OpenGL ES 2.0 device and the steps both ES devices share.
#pragma once
#include <string>

struct GraphicsCaps;

// Strings, memory estimate, limits, vendor flags and the debug entry points; logs the strings
// and the extension list.
void InitGLCommonCaps(GraphicsCaps& caps);
// The full ES 2.0 probe (starts with the shared steps).
void InitGLES20Caps(GraphicsCaps& caps);

// The driver text after "OpenGL ES <version> ", or "n/a".
std::string ParseGLDriverDetail(const std::string& version);
// The vendor flags and the quirks derived from them, from the renderer and version strings.
void SetGLVendorFlags(GraphicsCaps& caps, const std::string& renderer);
void SetGLVendorQuirks(GraphicsCaps& caps, const std::string& version);
// Limits clamped as the probe does.
int ClampTextureUnitLimit(int units);
int ClampRenderTargetLimit(int drawBuffers);
