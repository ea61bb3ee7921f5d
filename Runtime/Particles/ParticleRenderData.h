// What the render-time modules produce for one draw: per-particle colours, sizes and, with the
// texture-sheet module, sheet positions.
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Platform/DynamicArray.h"

struct ParticleRenderData {
    ColorRGBA32* colors = nullptr;
    float* sizes = nullptr;
    float* sheetIndices = nullptr;  // absent without a texture-sheet animation
    size_t capacity = 0;
    // Holds the sheet positions once a texture-sheet module first asks for them.
    dynamic_array<float> sheetStorage{kMemDynamicArray};
};
