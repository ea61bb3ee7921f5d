// The curve colour correction: curves baked into grey lookups held to 0..1 (nothing baked while a
// channel curve is missing), the frame remapped through them, blended by depth towards the depth
// curves, and one colour replaced through a work target that goes back to the pool.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/SecondaryScripts/CurveColorEffect.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::AnimationCurve;
using SecondaryGame::CurveColorEffect;

// The arguments are the values at the two ends, and the time span is fixed at 0 to 1. Line(1, 0)
// therefore turns an input of 0.25 into 0.75, and Line(2, 2) is a constant 2.
ScriptRef<AnimationCurve> Line(float from, float to) { return AnimationCurve::StraightLine(0, from, 1, to); }

// Keeps a reference to the effect that MakeEffect built, so that TearDown can still reach the
// lookup textures after the test body has dropped its own.
class CurveColor : public EffectDrawingTest {
protected:
    // The lookups the effect made outlive it: they go with the test's objects.
    void TearDown() override {
        // A test that never called MakeEffect leaves this null. The lookups are tested one by one
        // as well, since one that was not created has nothing to register.
        if (made)
            for (const auto& lookup : {made->rgbTexture, made->depthRgbTexture, made->depthMapTexture})
                if (OrvexEngine::Object::op_Implicit(lookup)) KeepForCleanup(*ScriptingObjectToObject<Texture>(lookup.Get()));
        made = nullptr;
        // Runs last, because the lookups have to be registered for cleanup before the base class
        // tears the test down.
        EffectDrawingTest::TearDown();
    }
    // Red inverted, green as it is, blue pushed above 1; the depth curves all zero.
    ScriptRef<CurveColorEffect> MakeEffect() {
        // Function-local statics build each shader on the first call, and later tests in the
        // process reuse it.
        static Shader* curves = MakeShader(CurveColorShaderText());
        static Shader* depth = MakeShader(CurveColorDepthShaderText());
        static Shader* selective = MakeShader(CurveSelectiveShaderText());
        EXPECT_TRUE(curves->IsSupported() && depth->IsSupported() && selective->IsSupported());
        // The object starts inactive so that the shaders and curves are in place before Activate
        // and the start-up frame let the effect use them.
        GameObject& object = scene.Make("Curve Camera", false);
        std::string error;
        camera = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
        auto effect = ScriptRef<CurveColorEffect>::FromObject(scene.Add(object, CurveColorEffect::StaticClass()).GetInstance());
        effect->curveShader = Managed<OrvexEngine::Shader>(curves);
        effect->depthCurveShader = Managed<OrvexEngine::Shader>(depth);
        effect->selectiveShader = Managed<OrvexEngine::Shader>(selective);
        effect->redCurve = Line(1, 0);
        effect->greenCurve = Line(0, 1);
        effect->blueCurve = Line(2, 2);
        // A constant below zero gives the depth lookup something to clamp at the lower end, as the
        // constant 2 in blue does at the upper end.
        effect->depthCurve = Line(-1, -1);
        effect->depthRedCurve = Line(0, 0);
        effect->depthGreenCurve = Line(0, 0);
        effect->depthBlueCurve = Line(0, 0);
        object.Activate();
        scene.RunFrame();   // its start-up
        made = effect;
        return effect;
    }
    // Set by MakeEffect, so it is null before that call.
    Camera* camera = nullptr;
    ScriptRef<CurveColorEffect> made;
};

TEST_F(CurveColor, TheFirstFrameBakesEveryColumnHeldToZeroToOne) {
    ScriptRef<CurveColorEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    // Start-up alone bakes nothing. The flag stays set until the first drawn frame, which bakes
    // the lookups and clears it.
    EXPECT_TRUE(effect->texturesDirty);
    PixelAfterEffect(effect, PaintedFrame(64, 64, {}), 0, 0);
    EXPECT_FALSE(effect->texturesDirty);
    // Column x holds the curve at x / 255. For x = 51 that is 0.2, so inverted red gives 0.8 and
    // green gives 0.2. The tolerance of 0.005 is just over one 8-bit step (1 / 255 is about
    // 0.0039).
    const struct { int x; float red, green; } columns[] = {{0, 1, 0}, {51, 0.8f, 0.2f}, {255, 0, 1}};
    for (const auto& c : columns) {
        const OrvexEngine::Color red = effect->rgbTexture->GetPixel(c.x, 0);
        EXPECT_NEAR(red.r, c.red, 0.005f) << c.x;
        EXPECT_FLOAT_EQ(red.g, red.r) << "grey texels";
        EXPECT_FLOAT_EQ(red.a, 1);
        // The channel lookup keeps one curve per row: red in row 0, green in row 1, blue in row 2.
        EXPECT_NEAR(effect->rgbTexture->GetPixel(c.x, 1).g, c.green, 0.005f) << c.x;
        EXPECT_FLOAT_EQ(effect->rgbTexture->GetPixel(c.x, 2).b, 1) << "above 1 bakes as 1";
        EXPECT_FLOAT_EQ(effect->depthMapTexture->GetPixel(c.x, 0).r, 0) << "below 0 bakes as 0";
    }
    for (const auto& lookup : {effect->rgbTexture, effect->depthRgbTexture, effect->depthMapTexture}) {
        auto* texture = ScriptingObjectToObject<Texture>(lookup.Get());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetHideFlags(), 4) << "kept out of saved scenes";
        EXPECT_EQ(texture->GetWrapMode(), 1) << "clamped";
        EXPECT_EQ(texture->GetDataWidth(), 256);
    }
}

TEST_F(CurveColor, AMissingChannelCurveBakesNothing) {
    ScriptRef<CurveColorEffect> effect = MakeEffect();
    PixelAfterEffect(effect, PaintedFrame(64, 64, {}), 0, 0);
    // Red changes together with the removal of green. If refresh baked red before noticing the
    // missing curve, the texel would read 0.5 instead of the earlier 1.
    effect->redCurve = Line(0.5f, 0.5f);
    effect->greenCurve = nullptr;
    effect->refresh();
    EXPECT_FLOAT_EQ(effect->rgbTexture->GetPixel(0, 0).r, 1) << "the earlier bake stays";
    effect->greenCurve = Line(0, 1);
    // Only green has been put back, so the 0.5 that now appears shows that the new red curve had
    // been held up by the missing one.
    effect->refresh();
    EXPECT_NEAR(effect->rgbTexture->GetPixel(0, 0).r, 0.5f, 0.005f);
}

TEST_F(CurveColor, TheFrameIsRemappedThroughTheCurves) {
    ScriptRef<CurveColorEffect> effect = MakeEffect();
    RenderTexture& source = PaintedFrame(64, 64, {{0, 1, 0, 1, 0.25f, 0.25f, 0.25f}});
    // Each channel of the 0.25 grey goes through its own curve: red 1 - 0.25 = 0.75 gives 191,
    // green 0.25 gives 64, and blue 2 is held to 1 and gives 255.
    EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 32, 32), 191, 64, 255, 255));
}

TEST_F(CurveColor, ASelectedColourIsReplacedThroughAReturnedWorkTarget) {
    ScriptRef<CurveColorEffect> effect = MakeEffect();
    effect->selective = true;
    // This is the 0.25 grey after correction, not the colour in the source frame. The match only
    // succeeds if the selection runs on the output of the curves.
    effect->selectFromColor = OrvexEngine::Color{0.75f, 0.25f, 1, 1};
    effect->selectToColor = OrvexEngine::Color{0, 1, 0, 1};
    RenderTexture& source = PaintedFrame(64, 64, {{0, 0.5f, 0, 1, 0.25f, 0.25f, 0.25f}, {0.5f, 1, 0, 1, 1, 1, 1}});
    EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 16, 32), 0, 255, 0, 255)) << "the corrected grey, replaced";
    // White becomes red 0, green 1, blue 1 through the curves. That is not the selected colour, so
    // it passes through unreplaced.
    EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 48, 32), 0, 255, 255, 255)) << "corrected white stays";
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(CurveColor, WithDepthTheFarCurvesTakeOverByTheDepthCurve) {
    ScriptRef<CurveColorEffect> effect = MakeEffect();
    effect->useDepth = true;
    // The depth curve gives the weight of the depth curves, and this line makes that weight equal
    // to the linear depth.
    effect->depthCurve = Line(0, 1);
    // Raw depth 0 on the left (the near plane), 1 on the right (the far plane).
    PublishDepthTexture(PaintedFrame(64, 64, {{0.5f, 1, 0, 1, 1, 1, 1}}), 100);
    RenderTexture& source = PaintedFrame(64, 64, {{0, 1, 0, 1, 0.25f, 0.25f, 0.25f}});
    // With a far to near ratio of 100, raw depth 0 is 1 / 100 of the far distance. The zero depth
    // curves thus already take 1 percent, and blue drops from 255 to about 252, hence the wider
    // tolerance of 4.
    EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 16, 32), 191, 64, 255, 255, 4)) << "near: the channel curves";
    // Raw depth 1 gives a weight of 1, so nothing of the channel curves is left and the zero depth
    // curves make the pixel black.
    EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 48, 32), 0, 0, 0, 255)) << "far: the depth curves";
    // Masked to the lowest bit, so other depth texture flags on the camera would not fail the
    // check.
    EXPECT_EQ(camera->GetDepthTextureMode() & 1u, 1u);
}

}}  // namespace ::ORVEX_FILE_ID
