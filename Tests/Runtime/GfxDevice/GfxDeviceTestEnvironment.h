// The context, its device (ES 3.0 for an ES 3.0 context, ES 2.0 with ORVEX_GLES=2) and a 64x64 back
// buffer, made once for the whole executable.
// The back buffer is built as the shell builds it: a renderbuffer with storage from the layer,
// a packed depth-stencil renderbuffer, one framebuffer, and engine surfaces wrapping them.
#pragma once
#include <array>
#include <cstdint>

class GfxDeviceGLES20;
struct OrvexGLContext;

namespace OrvexTest {

constexpr int kBackBufferSize = 64;
// Names the home folder the environment uses instead of a temporary one (a second run's).
constexpr const char* kTestHomeVariable = "ORVEX_TEST_HOME";

GfxDeviceGLES20& TestDevice();
// True when the run uses the ES 3.0 device (ORVEX_GLES=3); tests of ES 2.0 internals skip then.
bool IsES3Device();
OrvexGLContext* TestContext();
uint32_t TestBackBufferFramebuffer();
// Hands the device the back buffer's framebuffer and surfaces, as the shell does at start-up and
// again after the device forgot its framebuffers.
void RegisterShellFramebuffer();

// RGBA of one pixel of the framebuffer GL has bound now.
std::array<int, 4> ReadPixel(int x, int y);
bool PixelNear(const std::array<int, 4>& pixel, int r, int g, int b, int a, int tolerance = 2);

}  // namespace OrvexTest
