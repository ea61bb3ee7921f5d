// The layered depth of field drawn into 64x64 frames: the background layer blurs what lies behind
// the focal plane, the foreground layer what lies before it (and only while the focal plane is
// past the near plane), bokeh sprites add light around bright out-of-focus highlights, and the
// work targets follow the resolution and all go back to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/LayeredDepthOfField.h"
#include "Managed/SecondaryScripts/QuadSpriteMeshes.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::BokehLayers;
using SecondaryGame::FocusLayerMode;
using SecondaryGame::LayeredDepthOfField;
using SecondaryGame::QuadSpriteMeshes;

// Draws the effect offscreen for the tests below. A test sets the effect's fields and a flat
// depth, runs a frame and judges it by one pixel's red, by the values the effect wrote back into
// its fields, or by the targets left in the pool.
class LayeredDepthOfFieldDrawn : public EffectDrawingTest {
protected:
    // The sprite meshes are static and would outlive the effect that made them, so they are
    // dropped here. A later test that expects hasMeshes() to be false depends on it.
    void TearDown() override {
        QuadSpriteMeshes::cleanup();
        EffectDrawingTest::TearDown();
    }
    ScriptRef<LayeredDepthOfField> MakeEffect(bool withBokehShader = true) {
        // The shaders are made on the first call and shared by the later tests of the run, so a
        // test must not destroy them or change their state.
        static Shader* focus = MakeShader(LayeredFocusShaderText());
        static Shader* blur = MakeShader(LayeredBlurShaderText());
        static Shader* bokeh = MakeShader(LayeredBokehShaderText());
        EXPECT_TRUE(focus->IsSupported() && blur->IsSupported() && bokeh->IsSupported());
        EXPECT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copies' shader";
        auto effect = MakeCameraEffect<LayeredDepthOfField>("Layered Focus Camera", [&](LayeredDepthOfField& e) {
            e.focusShader = Managed<OrvexEngine::Shader>(focus);
            e.blurShader = Managed<OrvexEngine::Shader>(blur);
            if (withBokehShader) e.bokehShader = Managed<OrvexEngine::Shader>(bokeh);
        });
        effect->focusDistance = 30;
        // A blur offset is spread / 512 of the texture's width: 32 / 512 = 0.0625, which is 2
        // texels of a copy 32 wide.
        effect->blurSpread = 32;   // two texels of the medium copy
        return effect;
    }
    // Runs one frame into a new 64x64 target and gives the red byte (0 to 255) at one pixel. The
    // pixel is read before EndRead, which ends the run. Tests that want just the effect's fields
    // ignore the result.
    int RedAfterFrame(const ScriptRef<LayeredDepthOfField>& effect, RenderTexture& source, int x, int y = 32) {
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, source, dest);
        const int red = ReadPixel(x, y)[0];
        EndRead();
        return red;
    }
    // A 4x4 texture of opaque white, hence the 16 pixels. A uniform shape lets a sprite add light
    // over its whole quad, so the test does not depend on where in the sprite its pixel falls.
    ScriptRef<OrvexEngine::Texture2D> WhiteShape() {
        ScriptRef<OrvexEngine::Texture2D> shape = New<OrvexEngine::Texture2D>(4, 4);
        ScriptRef<ScriptArrayOf<OrvexEngine::Color>> pixels = ScriptArrayOf<OrvexEngine::Color>::Create(16);
        for (int32_t i = 0; i < 16; ++i) (*pixels)[i] = OrvexEngine::Color{1, 1, 1, 1};
        shape->SetPixels(pixels);
        shape->Apply();
        // The cleanup list takes the engine's object, so the managed handle is converted first.
        KeepForCleanup(*ScriptingObjectToObject<Object>(shape.Object()));
        return shape;
    }
};

TEST_F(LayeredDepthOfFieldDrawn, TheBackgroundLayerBlursWhatLiesBehindTheFocalPlane) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    EXPECT_EQ(camera->GetDepthTextureMode(), 1u);
    FlatDepthTexture(1);
    // Column 35 stays at 3 or less when the frame is sharp, as the two later runs show, so a red
    // above 20 there is light the blur carried across the edge.
    EXPECT_GT(RedAfterFrame(effect, EdgeFrame(64, 64), 35), 20);
    // Focus depth runs linearly from the near plane at 0.3 to the far plane at 100: (30 - 0.3) /
    // (100 - 0.3) = 0.298. In simple mode both curves come from it, here at half its value, about
    // 0.149.
    EXPECT_NEAR(effect->focusDepth01, 29.7f / 99.7f, 1e-4f);
    EXPECT_NEAR(effect->nearCurve, effect->focusDepth01 * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(effect->farCurve, effect->nearCurve);
    EXPECT_FLOAT_EQ(effect->aspectRatio, 1.0f);
    // The same depth as the focal plane, so neither side of it has anything to blur.
    FlatDepthTexture(29.7f / 99.7f);
    EXPECT_LE(RedAfterFrame(effect, EdgeFrame(64, 64), 35), 3) << "on the focal plane";
    FlatDepthTexture(0.1f);
    EXPECT_LE(RedAfterFrame(effect, EdgeFrame(64, 64), 35), 3) << "near things are the foreground's";
    // A 64x64 source gives two targets of 64 / 2 = 32 and one of 64 / 4 = 16, the dividers of the
    // Low resolution.
    ExpectPooled({{32, 32}, {32, 32}, {16, 16}});
}

TEST_F(LayeredDepthOfFieldDrawn, TheForegroundLayerBlursWhatLiesBeforeTheFocalPlane) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    effect->layerMode = FocusLayerMode::BackgroundAndForeground;
    // Depth 0.1 lies before the focal plane at 0.298. The test above finds this depth sharp with
    // the background layer alone, so the blur here is the foreground's work.
    FlatDepthTexture(0.1f);
    EXPECT_GT(RedAfterFrame(effect, EdgeFrame(64, 64), 35), 20);
    // The foreground layer needs one more target than the background, at the full size of the
    // source.
    ExpectPooled({{64, 64}, {32, 32}, {32, 32}, {16, 16}});
    // At the near plane the foreground layer does not run: the background alone writes the frame.
    effect->focusDistance = 0.3f;
    // A focus distance of 0.3 gives a focus depth of (0.3 - 0.3) / 99.7 = 0. Asking for both
    // layers must then give the same pixel as asking for the background alone.
    const int both = RedAfterFrame(effect, EdgeFrame(64, 64), 35);
    effect->layerMode = FocusLayerMode::Background;
    EXPECT_EQ(RedAfterFrame(effect, EdgeFrame(64, 64), 35), both);
}

TEST_F(LayeredDepthOfFieldDrawn, ManualModeTakesItsOwnDistanceAndCurvesAndATargetSetsThePlane) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    effect->simpleFocusMode = false;
    // Worked as in simple mode: (50.15 - 0.3) / 99.7 = 0.5. The focus distance of 30 set by
    // MakeEffect is ignored while simple mode is off.
    effect->manualFocusDistance = 50.15f;
    // Unequal values, so a swap of near and far would show both in the fields and in the
    // material's colour, where near goes into red and far into green.
    effect->manualNearCurve = 3;
    effect->manualFarCurve = 4;
    effect->focusSmoothness = -1;
    FlatDepthTexture(1);
    RedAfterFrame(effect, EdgeFrame(64, 64), 35);
    EXPECT_NEAR(effect->focusDepth01, 0.5f, 1e-4f);
    EXPECT_EQ(effect->nearCurve, 3.0f);
    EXPECT_EQ(effect->farCurve, 4.0f);
    EXPECT_EQ(effect->focusSmoothness, 0.0f) << "a negative smoothness is stored as 0";
    const OrvexEngine::Color curve = effect->focusMaterial->GetColor(ScriptString::FromUtf8("_FocusCurve"));
    EXPECT_EQ(curve.r, 3.0f);
    EXPECT_EQ(curve.g, 4.0f);
    // A focus target sets the plane in either mode: its viewport depth over the far plane.
    GameObject& target = scene.Make("Focus Target");
    target.GetTransformPtr()->SetPosition(Vector3f(0, 0, 20));
    effect->focusTarget = Managed<OrvexEngine::Transform>(target.GetTransformPtr());
    RedAfterFrame(effect, EdgeFrame(64, 64), 35);
    // The target is 20 units ahead, and 20 / 100 = 0.2. The distance formula with the near plane
    // taken off would give 19.7 / 99.7 = 0.1976, which the tolerance tells apart.
    EXPECT_NEAR(effect->focusDepth01, 0.2f, 1e-4f);
    effect->simpleFocusMode = true;
    RedAfterFrame(effect, EdgeFrame(64, 64), 35);
    // Without the target, simple mode would go back to the distance of 30 and give 0.298.
    EXPECT_NEAR(effect->focusDepth01, 0.2f, 1e-4f);
}

TEST_F(LayeredDepthOfFieldDrawn, BlurAmountsRunTwoFourOrSixPasses) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    FlatDepthTexture(1);
    // A whole frame runs first, so that the direct calls of blur below find the effect set up as
    // it is in use.
    RedAfterFrame(effect, EdgeFrame(64, 64), 35);
    const ScriptRef<OrvexEngine::RenderTexture> from = Managed<OrvexEngine::RenderTexture>(&MakeSizedTarget(32, 32));
    const ScriptRef<OrvexEngine::RenderTexture> to = Managed<OrvexEngine::RenderTexture>(&MakeSizedTarget(32, 32));
    const float s = 32.0f / 512.0f;
    // The last offsets tell the last pair of passes: across, then the second diagonal, then across.
    const struct { int32_t amount; float x, y; } cases[] = {{1, s, 0}, {2, s, -s}, {4, s, 0}};
    for (const auto& c : cases) {
        // The 9s cannot come from a blur. Without them a call that set no offsets could pass on
        // what an earlier call left, since amounts 1 and 4 end on the same pair.
        effect->blurMaterial->SetColor(ScriptString::FromUtf8("_Offsets"), OrvexEngine::Color{9, 9, 9, 9});
        // The final argument is the spread, 32, which gives the s of 32 / 512 expected above.
        effect->blur(from, to, c.amount, 0, 32);
        const OrvexEngine::Color offsets = effect->blurMaterial->GetColor(ScriptString::FromUtf8("_Offsets"));
        EXPECT_FLOAT_EQ(offsets.r, c.x) << c.amount;
        EXPECT_FLOAT_EQ(offsets.g, c.y) << c.amount;
    }
    EndRead();
    // The targets that blur takes for its passes between from and to have to be back in the pool
    // when it returns.
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(LayeredDepthOfFieldDrawn, WorkTargetsFollowTheResolution) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    // The low divider is worked out from the target divider, so the two are checked as a pair. The
    // 7 is no named resolution: it must fall through to dividers of 1 and 1 and leave the source's
    // size alone.
    const struct { SecondaryGame::FocusResolution resolution; int32_t divider, low; } dividers[] = {
        {SecondaryGame::FocusResolution::High, 1, 2}, {SecondaryGame::FocusResolution::Medium, 2, 2},
        {SecondaryGame::FocusResolution::Low, 2, 4}, {static_cast<SecondaryGame::FocusResolution>(7), 1, 1}};
    for (const auto& c : dividers) {
        effect->workResolution = c.resolution;
        EXPECT_EQ(effect->targetDivider(), c.divider);
        EXPECT_EQ(effect->lowDivider(effect->targetDivider()), c.low);
    }
    effect->workResolution = SecondaryGame::FocusResolution::Low;
    effect->bokehEnabled = true;
    RenderTexture& source = MakeSizedTarget(1024, 768);
    RunEffect(effect, source, MakeSizedTarget(1024, 768));
    EndRead();
    EXPECT_TRUE(effect->bokehEnabled);
    // With Low the two larger targets are 1024 / 2 = 512 wide and the low one 1024 / 4 = 256.
    // Bokeh adds two more at the low size, as its own divider is 1 here.
    ExpectPooled({{512, 384}, {512, 384}, {256, 192}, {256, 192}, {256, 192}});
    EXPECT_TRUE(QuadSpriteMeshes::hasMeshes());
    // One sprite for each pixel of a bokeh target: 256 * 192 = 49152.
    EXPECT_EQ(QuadSpriteMeshes::cachedCount, 256 * 192);
    effect->bokehDivider = 0;   // counts as 1
    RunEffect(effect, source, MakeSizedTarget(1024, 768));
    EndRead();
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// A divider of 0, given by a script or by an override of the divider operations, or a bokeh
// divider whose product with the low divider wraps to 0, raises the division error a script's
// division raises, where the plain division ended the process. It raises before a work target is
// taken, so a frame that raises leaves none out of the pool however often it runs, and the
// fields hold none that a release would give back twice.
TEST_F(LayeredDepthOfFieldDrawn, ADividerOfZeroRaisesTheDivisionErrorBeforeAnyTargetIsTaken) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    // 4 * (1 << 30) is 2 to the 32nd, which leaves 0 in 32 bits. The bokeh divider set below
    // relies on this low divider.
    effect->workResolution = SecondaryGame::FocusResolution::Low;   // a low divider of 4
    effect->bokehEnabled = true;
    RenderTexture& source = MakeSizedTarget(64, 64);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    const auto managedSource = Managed<OrvexEngine::RenderTexture>(&source);
    const auto managedDest = Managed<OrvexEngine::RenderTexture>(&dest);
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"a wrapped bokeh divider", [&] { effect->OnRenderImage(managedSource, managedDest); }},
        {"a divider of 0", [&] { effect->allocateTargets(true, managedSource, 0, 4); }},
        {"a low divider of 0", [&] { effect->allocateTargets(true, managedSource, 2, 0); }},
    };
    RunEffect(effect, source, dest);   // a frame that worked leaves its returned targets in the fields
    EndRead();
    // Set after the good frame, which still needs a divider that works.
    effect->bokehDivider = 1 << 30;
    ConsoleCapture console;
    for (const auto& c : cases) {
        // The second round shows that a frame that raised does not spoil the next one and that
        // nothing adds up from frame to frame.
        for (int frame = 0; frame < 2; ++frame) {
            std::string raised;
            DrawInto(dest, [&] {
                // Caught inside the drawing callback, so that DrawInto and EndRead finish normally
                // and the next round starts from a clean drawing state.
                try {
                    c.call();
                } catch (const ScriptException& e) {
                    raised = e.GetException()->GetClass()->name;
                }
            });
            EndRead();
            EXPECT_EQ(raised, "DivideByZeroException") << c.what;
            EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u) << c.what;
        }
        // The fields still name targets that the good frame has already given back. Releasing now
        // must not return them a second time, and the empty console below checks that no complaint
        // was printed.
        effect->releaseTargets();
    }
    EXPECT_EQ(console.Text(), "");
}

TEST_F(LayeredDepthOfFieldDrawn, BokehSpritesAddLightAroundAnOutOfFocusHighlight) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect();
    // 4 / 512 of a copy 32 wide is a quarter of a texel. The plain blur then hardly spreads, and
    // the light at the tested pixel is left to the sprites.
    effect->blurSpread = 4;
    effect->bokehSize = 20;   // sprites of about 14 pixels each way
    effect->bokehStrength = 1;
    effect->bokehShape = WhiteShape();
    FlatDepthTexture(1);
    RenderTexture& source = MakeSizedTarget(64, 64);
    ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
    white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
    DrawInto(source, [&] {
        // A white square in the middle of the frame: 0.4375 * 64 = 28 to 0.5625 * 64 = 36 both
        // ways. Pixel (44, 44), read below, lies outside its corner.
        SecondaryGame::ScreenQuadDrawing::drawOrthoQuad(0.4375f, 0.5625f, 0.4375f, 0.5625f, Managed<OrvexEngine::Texture>(&source),
                                                        Managed<OrvexEngine::RenderTexture>(&source), white);
    });
    EndRead();
    const int plain = RedAfterFrame(effect, source, 44, 44);
    effect->bokehEnabled = true;
    const int withBokeh = RedAfterFrame(effect, source, 44, 44);
    EXPECT_GT(withBokeh, plain + 10) << plain << " without bokeh";
    EXPECT_TRUE(QuadSpriteMeshes::hasMeshes());
    // Near highlights get their sprites through the foreground layer.
    effect->layerMode = FocusLayerMode::BackgroundAndForeground;
    FlatDepthTexture(0.1f);
    // Bokeh stays enabled here, but its sprites are not yet given to the foreground, so this is
    // the value the foreground sprites have to beat.
    const int nearPlain = RedAfterFrame(effect, source, 44, 44);
    effect->bokehLayers = BokehLayers::Foreground;
    EXPECT_GT(RedAfterFrame(effect, source, 44, 44), nearPlain + 10) << nearPlain << " without foreground bokeh";
    effect->set_enabled(false);
    EXPECT_FALSE(QuadSpriteMeshes::hasMeshes()) << "disabling drops the shared meshes";
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(LayeredDepthOfFieldDrawn, WithoutTheBokehShaderBokehIsDroppedForGood) {
    ScriptRef<LayeredDepthOfField> effect = MakeEffect(false);
    effect->bokehEnabled = true;
    FlatDepthTexture(1);
    EXPECT_GT(RedAfterFrame(effect, EdgeFrame(64, 64), 35), 20) << "it still runs";
    // The effect writes the refusal back into its own public field, so a script reading
    // bokehEnabled after the frame sees false. The background blur does not depend on it.
    EXPECT_FALSE(effect->bokehEnabled);
    EXPECT_FALSE(effect->bokehSupported);
    EXPECT_FALSE(QuadSpriteMeshes::hasMeshes());
}

}}  // namespace ::ORVEX_FILE_ID
