// What the render-time modules produce for one draw: per-particle colours, sizes and, with the
// texture-sheet module, sheet positions.
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/ColorRGBA32.h"

struct ParticleRenderData {
    ColorRGBA32* colors = nullptr;
    float* sizes = nullptr;
    float* sheetIndices = nullptr;  // absent without a texture-sheet animation
    size_t capacity = 0;
};
