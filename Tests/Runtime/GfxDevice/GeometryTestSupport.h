// Draw tests of vertex buffers and immediate mode: the back buffer bound and cleared to black,
// identity transforms (positions are clip coordinates), no culling, blending or depth test.
#pragma once
#include <gtest/gtest.h>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace OrvexTest {

// Each test starts inside a frame with a known state and a cleared target, so a pixel that reads
// other than black was drawn by the test body.
class GeometryDrawTest : public testing::Test {
protected:
    void SetUp() override {
        GfxDeviceGLES20& device = TestDevice();
        // All tests share one device, so its cached state is dropped before the rest of the set-up
        // is applied.
        device.InvalidateState();
        RenderSurfaceHandle colors[1] = {device.GetBackBufferColorSurface()};
        device.BindRenderTargets(1, colors, device.GetBackBufferDepthSurface(), 0, -1);
        device.BeginFrame();
        device.SetViewport(0, 0, kBackBufferSize, kBackBufferSize);
        const Matrix4x4f identity;
        device.SetWorldMatrix(&identity[0]);
        device.SetViewMatrix(&identity[0]);
        device.SetProjectionMatrix(identity);
        RasterStateDesc raster;
        raster.cull = kCullOff;
        device.SetRasterState(device.CreateRasterState(raster));
        device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
        const float black[4] = {0, 0, 0, 1};
        device.Clear(kGfxClearAll, black, 1.0f, 0);
        // Comes after the clear, so the counters a test reads cover its own draws only.
        device.ResetFrameStats();
    }
    void TearDown() override {
        // Recording stops before EndFrame, even if a failed assertion left it running.
        StopGLCallRecording();
        TestDevice().EndFrame();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    // Pixel centre of a clip-space position.
    static std::array<int, 4> Probe(float x, float y) {
        // Maps -1..1 to 0..kBackBufferSize: x = 0 gives the middle column, while x = 1 gives one
        // past the last, so probes must stay below 1.
        const int px = (int)((x * 0.5f + 0.5f) * kBackBufferSize);
        const int py = (int)((y * 0.5f + 0.5f) * kBackBufferSize);
        return ReadPixel(px, py);
    }
    static ChannelBindingSet PositionAndColor() {
        ChannelBindingSet channels;
        channels.Bind(kShaderChannelVertex, 1);
        channels.Bind(kShaderChannelColor, 2);
        return channels;
    }
};

}  // namespace OrvexTest
