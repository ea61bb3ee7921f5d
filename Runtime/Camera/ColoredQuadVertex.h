// The vertex of the camera-facing quads and fans that flares and halos write into the device's
// dynamic vertex buffer: position, 8-bit colour, one texture coordinate.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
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

// Each channel clamped below at 0, 255 above 1, else scaled and rounded.
inline uint8_t ColorChannelToByte(float c) { return c <= 0.0f ? 0 : c >= 1.0f ? 255 : uint8_t(c * 255.0f + 0.5f); }
inline ColorRGBA32 ColorToBytes(const ColorRGBAf& c) {
    return ColorRGBA32{ColorChannelToByte(c.r), ColorChannelToByte(c.g), ColorChannelToByte(c.b), ColorChannelToByte(c.a)};
}
