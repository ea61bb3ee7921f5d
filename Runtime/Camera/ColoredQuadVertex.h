// The vertex of the camera-facing quads and fans that flares and halos write into the device's
// dynamic vertex buffer: position, 8-bit colour, one texture coordinate.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/GfxDevice/VertexData.h"

struct ColoredQuadVertex {
    Vector3f position;
    ColorRGBA32 color;
    Vector2f uv;
};
constexpr uint32_t kColoredQuadChannels = kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0;

// Each channel 0 at or below 0 and when no number, 255 above 1, else scaled and rounded.
inline ColorRGBA32 ColorToBytes(const ColorRGBAf& c) {
    return ColorRGBA32{NormalizedToByte(c.r), NormalizedToByte(c.g), NormalizedToByte(c.b), NormalizedToByte(c.a)};
}
