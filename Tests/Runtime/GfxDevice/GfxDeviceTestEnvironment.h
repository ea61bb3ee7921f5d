// The device of Tests/Support/GfxDeviceSetup.h, made once for the whole executable.
#pragma once
#include <array>
#include <cstdint>

#include "Tests/Support/GfxDeviceSetup.h"

class GfxDeviceGLES20;

namespace OrvexTest {

// Names the home folder the environment uses instead of a temporary one (a second run's).
constexpr const char* kTestHomeVariable = "ORVEX_TEST_HOME";

GfxDeviceGLES20& TestDevice();
// True when the run uses the ES 3.0 device (ORVEX_GLES=3); tests of ES 2.0 internals skip then.
bool IsES3Device();

// RGBA of one pixel of the framebuffer GL has bound now.
std::array<int, 4> ReadPixel(int x, int y);
bool PixelNear(const std::array<int, 4>& pixel, int r, int g, int b, int a, int tolerance = 2);

}  // namespace OrvexTest
