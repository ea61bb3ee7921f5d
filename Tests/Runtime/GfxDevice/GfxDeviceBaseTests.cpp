/*
 * Exercises the bookkeeping around the device rather than drawing: id counters, the native texture
 * table, memory and draw statistics, the frame flag and the refusal to record. The device is one
 * shared object that outlives each test, so a test either resets what it changed or compares with
 * a value it read itself. Id checks are therefore relative to the first id issued, because earlier
 * tests may already have used some.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Platform/GL/GLContext.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// ORVEX_GLES=2 refuses the ES 3 context; otherwise ES 3 is asked for first.
TEST(GfxDeviceBase, ContextLevelFollowsTheDeviceSetting) {
    const char* setting = std::getenv("ORVEX_GLES");
    // An unset variable, or a value other than "2", expects level 3.
    const int expected = setting && std::strcmp(setting, "2") == 0 ? 2 : 3;
    EXPECT_EQ(OrvexGetContextAPILevel(OrvexTest::TestContext()), expected);
    EXPECT_TRUE(IsGfxDevice());
}

TEST(GfxDeviceBase, TextureIdsCountUpFromElevenAndAreNotReused) {
    const TextureID first = GfxDevice::IssueTextureId();
    EXPECT_GE(first, 11);
    GfxDevice::ReleaseTextureId(first);
    // Releasing the id does not put it back into circulation: if first is 11, the next one is 12.
    EXPECT_EQ(GfxDevice::IssueTextureId(), first + 1);
    const int secondary = GfxDevice::IssueSecondaryId();
    EXPECT_EQ(GfxDevice::IssueSecondaryId(), secondary + 1);
}

TEST(GfxDeviceBase, NativeTexturesAreRegisteredAndReplaced) {
    GfxDeviceGLES20& device = TestDevice();
    const TextureID id = GfxDevice::IssueTextureId();
    EXPECT_EQ(device.LookupNativeTexture(id), 0u);
    device.RegisterNativeTexture(id, 77);
    // Registering an id again overwrites its name, so the lookup gives 78 and not 77.
    device.RegisterNativeTexture(id, 78);
    EXPECT_EQ(device.LookupNativeTexture(id), 78u);
    // Removal goes through the map and not the device, yet the device's lookup then reports 0, the
    // same as for an id never registered.
    TextureIdMap::RemoveTexture(id);
    EXPECT_EQ(device.LookupNativeTexture(id), 0u);
}

TEST(GfxDeviceBase, ScreenParamsKeepStoredValuesForNegativeArguments) {
    GfxDeviceStats stats;
    EXPECT_EQ(stats.GetMemoryStats().screenBytes, 49152);
    // A sample count of 0 is counted as one: 64 * 64 * (4 + 1 * (4 + 4)) = 49152, the same as the
    // defaults.
    stats.SetScreenParams(64, 64, 4, 4, 4, 0);
    EXPECT_EQ(stats.GetMemoryStats().screenBytes, 49152);
    // The two -1 arguments keep the 4 bytes stored before. Only the back and depth buffers are
    // multiplied by the 4 samples, so the total is 1000 * (4 + 4 * 6) = 28000.
    stats.SetScreenParams(100, 10, 2, -1, -1, 4);
    EXPECT_EQ(stats.GetMemoryStats().screenFrontBPP, 4);
    EXPECT_EQ(stats.GetMemoryStats().screenBytes, 100 * 10 * (4 + 4 * (2 + 4)));
    stats.SetScreenParams(10, 10, 4, 4, 4, -1);
    EXPECT_EQ(stats.GetMemoryStats().screenAA, 4);
}

TEST(GfxDeviceBase, SavedDrawStatsComeBack) {
    GfxDeviceGLES20& device = TestDevice();
    device.ResetFrameStats();
    device.GetFrameStats().GetDrawStats().calls = 5;
    device.SaveDrawStats();
    // The reset must leave the saved copy alone, or the restore below would bring back 0.
    device.ResetFrameStats();
    EXPECT_EQ(device.GetFrameStats().GetDrawStats().calls, 0);
    device.RestoreDrawStats();
    EXPECT_EQ(device.GetFrameStats().GetDrawStats().calls, 5);
    // Keeps the made-up 5 calls out of the tests that follow.
    device.ResetFrameStats();
}

TEST(GfxDeviceBase, RecordingIsRefused) {
    GfxDeviceGLES20& device = TestDevice();
    OrvexTest::LogCapture log;
    device.RecordSetBlendState();
    device.RecordSetMaterial();
    device.RecordSetColor();
    device.RecordEnableFog();
    // One message for each of the four calls; the assertion stops here if the count differs.
    ASSERT_EQ(log.Get().size(), 4u);
    for (const OrvexTest::LoggedMessage& m : log.Get()) EXPECT_EQ(m.message, "GfxDevice does not support recording");
}

TEST(GfxDeviceBase, InverseScaleAndRenderTextureSizes) {
    GfxDeviceGLES20& device = TestDevice();
    device.SetInverseScale(0.5f);
    // The inverse scale travels in w, with x, y and z left at 0.
    EXPECT_EQ(device.GetBuiltinParamValues().GetInstanceVectorParam(kShaderInstanceVecScale), Vector4f(0, 0, 0, 0.5f));
    EXPECT_TRUE(device.IsRenderTextureSizeSupported(64, 64));
    EXPECT_FALSE(device.IsRenderTextureSizeSupported(1 << 20, 1));
    EXPECT_EQ(device.GetRenderer(), OrvexTest::IsES3Device() ? kGfxRendererOpenGLES30 : kGfxRendererOpenGLES20Mobile);
}

TEST(GfxDeviceBase, TriangleCountsPerPrimitive) {
    struct Case {
        int primitive, indices, triangles;
    };
    // Strips give n - 2 (6 gives 4) and quads two per four indices (8 gives 4). Lines count one
    // per pair, rounded down (7 gives 3), line strips n - 1, points one each, and an unknown
    // primitive gives 0.
    const Case cases[] = {{kPrimitiveTriangles, 9, 3}, {kPrimitiveTriangleStripDeprecated, 6, 4}, {kPrimitiveQuads, 8, 4},
                          {kPrimitiveLines, 7, 3}, {kPrimitiveLineStrip, 5, 4}, {kPrimitivePoints, 5, 5}, {42, 9, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetPrimitiveTriangleCount(c.indices, c.primitive), c.triangles) << c.primitive;
}

TEST(GfxDeviceBase, FramesMarkInsideFrame) {
    GfxDeviceGLES20& device = TestDevice();
    device.BeginFrame();
    EXPECT_TRUE(device.IsInsideFrame());
    device.EndFrame();
    EXPECT_FALSE(device.IsInsideFrame());
}

}}  // namespace ::ORVEX_FILE_ID
