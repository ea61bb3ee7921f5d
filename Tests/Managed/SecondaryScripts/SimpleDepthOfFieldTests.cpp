// The simple depth of field drawn into 64x64 frames: what lies behind the focal plane takes the
// blurred copy and what lies on it stays sharp, a near edge spreads only through the foreground
// layer, the divider and iterations are held to 1..4, and the work targets go back to the pool.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/SimpleDepthOfField.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::SimpleDepthOfField;

// Draws the effect over a source with one vertical edge and a depth texture holding a single
// value, so the whole frame is behind, on or in front of the focal plane at once. A test changes
// the depth or one setting between draws and compares the red value just past the edge. The limits
// test instead reads the settings back after a draw and asks the pool which work targets were
// used.
class SimpleDepthOfFieldDrawn : public EffectDrawingTest {
protected:
    ScriptRef<SimpleDepthOfField> MakeEffect() {
        static Shader* dof = MakeShader(SimpleDepthOfFieldShaderText());
        EXPECT_TRUE(dof->IsSupported());
        EXPECT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copies' shader";
        // The callback hands over the shader while the effect is being made, whereas the spread
        // can be set afterwards because it is wanted first at a draw.
        auto effect = MakeCameraEffect<SimpleDepthOfField>("Focus Camera", [&](SimpleDepthOfField& e) {
            e.dofShader = Managed<OrvexEngine::Shader>(dof);
        });
        effect->blurSpread = 32;   // two texels of the half-size copies
        return effect;
    }
    int RedAfterFrame(const ScriptRef<SimpleDepthOfField>& effect, RenderTexture& source, int x) {
        // A new target for each call keeps an earlier result from being read as this one.
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, source, dest);
        const int red = ReadPixel(x, 32)[0];
        EndRead();
        return red;
    }
};

TEST_F(SimpleDepthOfFieldDrawn, BehindTheFocalPlaneBlursAndOnItStaysSharp) {
    ScriptRef<SimpleDepthOfField> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    EXPECT_EQ(camera->GetDepthTextureMode(), 1u);
    RenderTexture& source = EdgeFrame(64, 64);
    FlatDepthTexture(1);
    // Pixel 35 falls in texel 17 of a half-size copy. Two texels to the left is texel 15, pixels
    // 30 and 31, so the blur reaches across the middle of the frame.
    EXPECT_GT(RedAfterFrame(effect, source, 35), 20) << "the far edge spreads";
    EXPECT_GT(RedAfterFrame(effect, source, 10), 250);
    EXPECT_NEAR(effect->focusDepth01, 0.3f, 1e-4f) << "30 ahead of a camera reaching 100";
    // With the focus at 0.3 this comes to 0.495.
    EXPECT_NEAR(effect->curveWidth, 1.65f * 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(effect->curveStart, 0.0f);
    EXPECT_FLOAT_EQ(effect->curveEnd, 1.0f);
    // The depth now equals the focus depth checked above, and nothing else has changed, so the
    // same pixel must go dark.
    FlatDepthTexture(0.3f);
    EXPECT_LE(RedAfterFrame(effect, source, 35), 3) << "on the focal plane";
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(SimpleDepthOfFieldDrawn, ANearEdgeSpreadsOnlyThroughTheForegroundLayer) {
    ScriptRef<SimpleDepthOfField> effect = MakeEffect();
    RenderTexture& source = EdgeFrame(64, 64);
    // 0.1 is nearer than the focal plane at 0.3, which puts the whole frame in the foreground.
    FlatDepthTexture(0.1f);
    EXPECT_GT(RedAfterFrame(effect, source, 35), 10) << "the foreground layer blurs the near edge";
    effect->foregroundBlurIterations = 0;
    EXPECT_LE(RedAfterFrame(effect, source, 35), 3) << "extraction and apply alone spread nothing";
    // The iterations are restored first, so the next expectation depends on the layer's switch and
    // not on the zero left from the step before.
    effect->foregroundBlurIterations = 2;
    effect->foregroundBlur = false;
    EXPECT_LE(RedAfterFrame(effect, source, 35), 3) << "without the layer the cleared focus texture keeps the frame";
    EXPECT_EQ(RedAfterFrame(effect, source, 10), 255);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(SimpleDepthOfFieldDrawn, TheDebugViewPaintsTheBlurredParts) {
    ScriptRef<SimpleDepthOfField> effect = MakeEffect();
    effect->showFocus = true;
    RenderTexture& source = EdgeFrame(64, 64);
    FlatDepthTexture(1);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    RunEffect(effect, source, dest);
    // Pixel 50 is on the dark side of the source, so full red there has to come from the debug
    // paint and not from the picture.
    EXPECT_TRUE(PixelNear(ReadPixel(50, 32), 255, 0, 0, 255));
    EndRead();
}

TEST_F(SimpleDepthOfFieldDrawn, DividerAndIterationsAreHeldToOneToFour) {
    ScriptRef<SimpleDepthOfField> effect = MakeEffect();
    // One value lies below the range and the other above it, so a single draw tests both ends: 0
    // becomes 1 and 9 becomes 4, written back to the fields.
    effect->resolutionDivider = 0;
    effect->blurIterations = 9;
    RenderTexture& source = MakeSizedTarget(64, 64);
    RunEffect(effect, source, MakeSizedTarget(64, 64));
    EndRead();
    EXPECT_EQ(effect->resolutionDivider, 1);
    EXPECT_EQ(effect->blurIterations, 4);
    // The draw above left the divider at 1, so it is set again to get halves: 1024 x 768 becomes
    // 512 x 384. The pool should then hold two targets of the full size and two of the half.
    effect->resolutionDivider = 2;
    RenderTexture& large = MakeSizedTarget(1024, 768);
    RunEffect(effect, large, MakeSizedTarget(1024, 768));
    EndRead();
    ExpectPooled({{1024, 768}, {1024, 768}, {512, 384}, {512, 384}});
}

}}  // namespace ::ORVEX_FILE_ID
