// What the ES 2.0 device keeps for geometry: its dynamic vertex buffer (made on first use) and
// the immediate-mode record.
#pragma once
#include "Runtime/GfxDevice/GLES20/ImmediateModeGLES20.h"

class DynamicGLES2VBO;

struct GeometryGLES20 {
    GeometryGLES20() = default;
    ~GeometryGLES20();
    GeometryGLES20(const GeometryGLES20&) = delete;
    GeometryGLES20& operator=(const GeometryGLES20&) = delete;

    DynamicGLES2VBO* dynamicVBO = nullptr;
    ImmediateModeGLES20 immediate;
    // With the re-upload quirk: a glFinish was issued for a re-upload since the last EndFrame.
    bool finishedForReupload = false;
};
