// The vertex of the camera-facing quads and fans that flares and halos write into the device's
// dynamic vertex buffer: position, 8-bit colour, one texture coordinate.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/GfxDevice/VertexData.h"

struct ColoredQuadVertex {
    Vector3f position;
    ColorRGBA32 color;
    Vector2f uv;
};
constexpr uint32_t kColoredQuadChannels = kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0;
