// The context, its device (ES 3.0 for an ES 3.0 context, ES 2.0 with ORVEX_GLES=2) and a 64x64 back
// buffer, for programs that draw without the shell: the GfxDevice test environment and benchmarks.
// The back buffer is built as the shell builds it: a renderbuffer with storage from the layer,
// a packed depth-stencil renderbuffer, one framebuffer, and engine surfaces wrapping them.
#pragma once
#include <cstdint>

struct OrvexGLContext;

namespace OrvexTest {

constexpr int kBackBufferSize = 64;

// Makes the context current, creates the engine's device and hands it the back buffer; false when
// no context or device could be made. Memory and the home folder are the caller's.
bool StartGfxDevice();
void StopGfxDevice();

OrvexGLContext* TestContext();
uint32_t TestBackBufferFramebuffer();
// Hands the device the back buffer's framebuffer and surfaces, as the shell does at start-up and
// again after the device forgot its framebuffers.
void RegisterShellFramebuffer();
// Loses the context as a device can (every GL object in it is gone), then does what the shell does
// when it is back: the back buffer is built again and the device reloads its resources.
bool DropTestContext();

}  // namespace OrvexTest
