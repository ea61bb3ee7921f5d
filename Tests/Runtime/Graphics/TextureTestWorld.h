// What texture tests need, started on first use and torn down after the last test of the
// executable: the object model (unless something else started it) and a GL context with the
// OpenGL ES 2.0 device.
#pragma once
#include <array>
#include <cstdint>

using TextureID = int32_t;

namespace OrvexTest {

void StartTextureWorld();

// RGBA of one texel of a device texture level, read through a framebuffer it is attached to;
// -1s when the level cannot be attached.
std::array<int, 4> ReadTextureTexel(TextureID texture, int level, int x, int y);

}  // namespace OrvexTest
