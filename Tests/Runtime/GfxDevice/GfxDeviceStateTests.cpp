/*
 * Verifies that the device sends GL only the state that changed. Each test creates immutable state
 * objects from descriptions, sets them on the shared device and then inspects the recorded GL
 * calls by name and first argument. The device compares what is set with its cached state, so a
 * repeated set should record nothing, while InvalidateState makes it forget the cache and send
 * everything needed again. Counts accumulate from the last restart of the recording, which is why
 * tests restart between steps.
 */
#include <gtest/gtest.h>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// Records the GL calls the device makes from a known state.
class GfxDeviceStateTest : public testing::Test {
protected:
    void SetUp() override {
        // Invalidated before recording starts, so any GL calls this makes stay out of the counts.
        TestDevice().InvalidateState();
        ClearRecordedGLCalls();
        StartGLCallRecording();
    }
    void TearDown() override { StopGLCallRecording(); }
    // Begins a fresh record: the counts that follow cover only the calls made after this.
    void Restart() {
        StopGLCallRecording();
        StartGLCallRecording();
    }
    static size_t Count(const char* name) { return CountRecordedGLCalls(name); }
    static size_t Total() { return GetRecordedGLCalls().size(); }
    // Arguments are recorded as doubles, which hold GL enums exactly, so comparing with == is
    // sound here.
    static bool Called(const char* name, double firstArg) {
        for (const RecordedGLCall& call : GetRecordedGLCalls())
            if (std::string(call.name) == name && call.args[0] == firstArg) return true;
        return false;
    }
};

BlendStateDesc AlphaBlend() {
    BlendStateDesc desc;
    desc.colorSource = desc.alphaSource = kBlendSrcAlpha;
    desc.colorDest = desc.alphaDest = kBlendOneMinusSrcAlpha;
    return desc;
}

TEST_F(GfxDeviceStateTest, EqualDescriptionsGiveOneObjectAndIgnoredFieldsStillCount) {
    GfxDeviceGLES20& device = TestDevice();
    BlendStateDesc a = AlphaBlend();
    BlendStateDesc b = AlphaBlend();
    EXPECT_EQ(device.CreateBlendState(a), device.CreateBlendState(b));
    // One differing field is enough for a separate object, even when the factors and equations are
    // equal.
    b.alphaToCoverage = 1;
    EXPECT_NE(device.CreateBlendState(a), device.CreateBlendState(b));
    DepthStateDesc depth;
    EXPECT_EQ(device.CreateDepthState(depth)->glFunc, (uint32_t)GL_LESS);
    StencilStateDesc stencil;
    stencil.frontFailOp = kStencilOpIncrWrap;
    const StencilStateObject* s = device.CreateStencilState(stencil);
    // The object already holds translated GL values. Only the front fail operation was changed, so
    // the back function keeps its default of GL_ALWAYS.
    EXPECT_EQ(s->glFrontFailOp, (uint32_t)GL_INCR_WRAP);
    EXPECT_EQ(s->glBackFunction, (uint32_t)GL_ALWAYS);
}

TEST_F(GfxDeviceStateTest, SameBlendStateTwiceIssuesNoCall) {
    GfxDeviceGLES20& device = TestDevice();
    const BlendStateObject* blend = device.CreateBlendState(AlphaBlend());
    device.SetBlendState(blend, 0.5f);
    EXPECT_EQ(Count("BlendFuncSeparate"), 1u);
    // The single Enable is for GL_BLEND; setting the alpha reference adds no call of its own.
    EXPECT_EQ(Count("Enable"), 1u);
    Restart();
    device.SetBlendState(blend, 0.5f);
    EXPECT_EQ(Total(), 0u);
    device.SetBlendState(blend, 0.25f);  // only the alpha test is looked at again
    EXPECT_EQ(Total(), 0u);
    EXPECT_EQ(device.GetState().alphaValue, 0.25f);
}

TEST_F(GfxDeviceStateTest, AfterInvalidateStateTheCurrentObjectsAreAppliedAgain) {
    GfxDeviceGLES20& device = TestDevice();
    const BlendStateObject* opaque = device.CreateBlendState(BlendStateDesc());
    RasterStateDesc rasterDesc;
    const RasterStateObject* raster = device.CreateRasterState(rasterDesc);
    device.SetBlendState(opaque, 0.0f);
    device.SetRasterState(raster);
    // Without this the second round would pass the same two pointers as the first and be skipped
    // as unchanged.
    device.InvalidateState();
    Restart();
    device.SetBlendState(opaque, 0.0f);
    device.SetRasterState(raster);
    // A default blend description means no blending, and after invalidation even that has to be
    // sent explicitly.
    EXPECT_TRUE(Called("Disable", GL_BLEND));
    EXPECT_TRUE(Called("CullFace", GL_BACK));
    EXPECT_TRUE(Called("Enable", GL_CULL_FACE));
    Restart();
    device.SetRasterState(raster);
    EXPECT_EQ(Total(), 0u);
}

TEST_F(GfxDeviceStateTest, MinMaxEquationNeedsTheExtension) {
    GfxDeviceGLES20& device = TestDevice();
    BlendStateDesc desc = AlphaBlend();
    desc.colorOp = kBlendOpMax;
    // The capability flags are global, so the value is put back at the end. The checks between are
    // EXPECTs, which do not leave the test early.
    const bool saved = gGraphicsCaps.blendMinMaxExt;
    gGraphicsCaps.blendMinMaxExt = false;
    device.SetBlendState(device.CreateBlendState(desc), 0.0f);
    EXPECT_EQ(Count("BlendEquationSeparate"), 0u);
    // Both halves use an equal description and so get the same object; without invalidating, the
    // second set would be dropped as a repeat and no equation would be sent.
    device.InvalidateState();
    gGraphicsCaps.blendMinMaxExt = true;
    Restart();
    device.SetBlendState(device.CreateBlendState(desc), 0.0f);
    EXPECT_EQ(Count("BlendEquationSeparate"), 1u);
    gGraphicsCaps.blendMinMaxExt = saved;
}

TEST_F(GfxDeviceStateTest, NullStencilStateIsEnteredEachTime) {
    GfxDeviceGLES20& device = TestDevice();
    StencilStateDesc desc;
    desc.enabled = 1;
    device.SetStencilState(device.CreateStencilState(desc), 5);
    // One call for the front faces and one for the back.
    EXPECT_EQ(Count("StencilFuncSeparate"), 2u);  // two-sided stencil on Mesa
    EXPECT_EQ(Count("StencilMask"), 1u);
    Restart();
    device.SetStencilState(device.CreateStencilState(desc), 5);
    EXPECT_EQ(Total(), 0u);
    // A null state is accepted and sends nothing to GL, the first time as well as the second.
    device.SetStencilState(nullptr, 5);
    device.SetStencilState(nullptr, 5);
    EXPECT_EQ(Total(), 0u);
    EXPECT_EQ(device.GetState().stencilRef, 5);  // left from the last real state
}

TEST_F(GfxDeviceStateTest, DepthStateChangesOnlyWhatDiffers) {
    GfxDeviceGLES20& device = TestDevice();
    DepthStateDesc lessNoWrite;
    lessNoWrite.writeEnable = 0;
    lessNoWrite.compareFunc = kFuncLess;
    DepthStateDesc disabledWrite;
    disabledWrite.writeEnable = 1;
    disabledWrite.compareFunc = kFuncDisabled;
    device.SetDepthState(device.CreateDepthState(lessNoWrite));
    EXPECT_TRUE(Called("Enable", GL_DEPTH_TEST));
    EXPECT_TRUE(Called("DepthFunc", GL_LESS));
    EXPECT_EQ(Count("DepthMask"), 0u);  // write was already off after InvalidateState
    Restart();
    // Only the test and the mask differ. A disabled compare function turns the test off without
    // sending a DepthFunc, hence exactly two calls.
    device.SetDepthState(device.CreateDepthState(disabledWrite));
    EXPECT_TRUE(Called("Disable", GL_DEPTH_TEST));
    EXPECT_TRUE(Called("DepthMask", GL_TRUE));
    EXPECT_EQ(Total(), 2u);
}

TEST_F(GfxDeviceStateTest, ZeroDepthBiasDisablesPolygonOffset) {
    GfxDeviceGLES20& device = TestDevice();
    RasterStateDesc biased;
    biased.depthBias = 1;
    RasterStateDesc plain;
    device.SetRasterState(device.CreateRasterState(biased));
    EXPECT_TRUE(Called("Enable", GL_POLYGON_OFFSET_FILL));
    Restart();
    // Going back to no bias both zeroes the offset and switches it off.
    device.SetRasterState(device.CreateRasterState(plain));
    EXPECT_TRUE(Called("PolygonOffset", 0.0));
    EXPECT_TRUE(Called("Disable", GL_POLYGON_OFFSET_FILL));
}

TEST_F(GfxDeviceStateTest, ClearRestoresTheColorMaskAndForgetsTheBlendState) {
    GfxDeviceGLES20& device = TestDevice();
    BlendStateDesc desc;
    // 7 leaves out one of the four channel bits; 15 is all of them.
    desc.writeMask = 7;
    const BlendStateObject* noAlpha = device.CreateBlendState(desc);
    device.SetBlendState(noAlpha, 0.0f);
    EXPECT_EQ(device.GetState().colorWriteMask, 7);
    const float black[4] = {0, 0, 0, 1};
    // GL applies the colour mask to clears as well, so Clear has to open it to 15 first for every
    // channel to be cleared.
    device.Clear(kGfxClearColor, black, 1.0f, 0);
    EXPECT_EQ(device.GetState().colorWriteMask, 15);
    // The mask no longer matches the blend state set before, so the device forgets that state. If
    // it kept the pointer, setting noAlpha again would be skipped and the mask would stay at 15.
    EXPECT_EQ(device.GetCurrentBlendState(), nullptr);
    Restart();
    device.SetBlendState(noAlpha, 0.0f);
    EXPECT_EQ(Count("ColorMask"), 1u);
    EXPECT_EQ(device.GetState().colorWriteMask, 7);
}

TEST_F(GfxDeviceStateTest, FrontFaceFollowsBackfaceAndRevertFlags) {
    GfxDeviceGLES20& device = TestDevice();
    // The winding depends on the revert and backface flags together: one of them set gives GL_CCW,
    // both set cancel out to GL_CW.
    device.SetRevertBackfacing(true);
    EXPECT_TRUE(Called("FrontFace", GL_CCW));
    Restart();
    device.SetRevertBackfacing(true);
    EXPECT_EQ(Total(), 0u);
    // Turns the backface flag on while the revert flag is still set.
    device.SetScaleNormalization(kNormalizationDisabled, true);
    EXPECT_TRUE(Called("FrontFace", GL_CW));
    Restart();
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    device.SetWorldMatrixAndTransformType(identity, 1);  // backface off again
    EXPECT_TRUE(Called("FrontFace", GL_CCW));
    // Puts the flag back on the shared device, which later tests also use.
    device.SetRevertBackfacing(false);
}

TEST_F(GfxDeviceStateTest, ScissorEnableIsCached) {
    GfxDeviceGLES20& device = TestDevice();
    device.SetScissorRect(1, 2, 3, 4);
    // The repeated rectangle must not enable the scissor test a second time.
    device.SetScissorRect(1, 2, 3, 4);
    EXPECT_EQ(Count("Enable"), 1u);
    EXPECT_TRUE(device.IsScissorEnabled());
    int rect[4];
    device.GetScissorRect(rect);
    // The rectangle comes back as x, y, width, height, so index 2 is the width passed above.
    EXPECT_EQ(rect[2], 3);
    device.DisableScissor();
    device.DisableScissor();
    EXPECT_EQ(Count("Disable"), 1u);
    EXPECT_FALSE(device.IsScissorEnabled());
}

}}  // namespace ::ORVEX_FILE_ID
