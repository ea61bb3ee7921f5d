// The tiled grain drawn into small frames: the amount follows intensity and its signed offset,
// the grid has one tile per 64 source pixels, and the effect's material goes when it is disabled.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Managed/SecondaryScripts/TiledGrainEffect.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::ScreenQuadDrawing;
using SecondaryGame::TiledGrainEffect;

// The fixture registers the grain shader by name and gives its tests an effect with an even grain
// image and grey source frames. With one grain value and one grey level throughout, the expected
// colour is the same at each pixel, so a few sampled points are enough to judge a whole frame.
class TiledGrain : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        // The static runs its initialiser on the first SetUp only, so the shader is built and
        // registered once and the later tests of this fixture share it.
        static Shader* grain = [] {
            Shader* shader = MakeShader(TiledGrainShaderText());
            TestScriptMapper().AddShader(shader, "SecondaryGame/Tiled Grain");
            return shader;
        }();
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws with an
        // unsupported shader.
        ASSERT_TRUE(grain->IsSupported());
    }
    // A grain image of one value, 256 pixels wide, so that every tile adds the same.
    ScriptRef<OrvexEngine::Texture2D> EvenGrain(float value) {
        ScriptRef<OrvexEngine::Texture2D> grain = New<OrvexEngine::Texture2D>(256, 16);
        // The array has one colour per texel, 256 * 16 = 4096, to match the size given to the
        // texture above.
        ScriptRef<ScriptArrayOf<OrvexEngine::Color>> pixels = ScriptArrayOf<OrvexEngine::Color>::Create(256 * 16);
        for (int32_t i = 0; i < pixels->GetLength(); ++i) (*pixels)[i] = OrvexEngine::Color{value, value, value, 1};
        grain->SetPixels(pixels);
        grain->Apply();
        // Clean-up works on native objects, so the engine object behind the managed wrapper is
        // registered; no test destroys this image itself.
        KeepForCleanup(*ScriptingObjectToObject<Object>(grain.Object()));
        return grain;
    }
    // The grain image is assigned before the frame runs, so it is already in place at the effect's
    // start-up. Tests get the effect back after that frame and can call OnRenderImage directly.
    ScriptRef<TiledGrainEffect> MakeGrain(float grainValue) {
        GameObject& object = scene.Make("Grain Camera");
        auto effect = ScriptRef<TiledGrainEffect>::FromObject(scene.Add(object, TiledGrainEffect::StaticClass()).GetInstance());
        effect->grainTexture = EvenGrain(grainValue);
        scene.RunFrame();   // its start-up
        return effect;
    }
    // A frame of one grey level.
    RenderTexture& GreyFrame(int width, int height, float grey) {
        // One flat quad from 0 to 1 on both axes covers the target. The EndRead after the draw
        // closes what DrawInto opened, although nothing is read here; each DrawInto in these tests
        // is paired with one before the next begins.
        RenderTexture& frame = MakeSizedTarget(width, height);
        ScriptRef<OrvexEngine::Material> flat = MaterialOf(flatShader);
        flat->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{grey, grey, grey, 1});
        DrawInto(frame, [&] {
            ScreenQuadDrawing::drawOrthoQuad(0, 1, 0, 1, Managed<OrvexEngine::Texture>(&frame), Managed<OrvexEngine::RenderTexture>(&frame), flat);
        });
        EndRead();
        return frame;
    }
};

// The offset takes the sign of the intensity, and the grey source of 0.5 gains half the resulting
// amount. For -0.075 and 0.1 the amount is -0.175, so the pixel is 0.5 - 0.0875 = 0.4125, or 105
// of 255. An amount of 0.1 gives 0.55, or 140, and 0.6 gives 0.8, or 204.
TEST_F(TiledGrain, TheAmountIsTheIntensityPushedAwayFromZeroByTheOffset) {
    ScriptRef<TiledGrainEffect> grain = MakeGrain(1.0f);   // grain 1: the frame gains half the amount
    // Asserted before any drawing, because pixels from an effect that is switched off would say
    // nothing about the amount.
    ASSERT_TRUE(grain->get_enabled());
    RenderTexture& source = GreyFrame(64, 64, 0.5f);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    const struct { float intensity, offset; int expected; } cases[] = {
        {-0.075f, 0.1f, 105},   // amount -0.175
        {0.0f, 0.1f, 140},      // amount 0.1: zero counts as positive
        {0.4f, 0.2f, 204},      // amount 0.6
    };
    for (const auto& c : cases) {
        grain->intensity = c.intensity;
        grain->intensityOffset = c.offset;
        DrawInto(dest, [&] { grain->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        // Two opposite corners, one pixel in from the edge, and the centre show that the grain
        // reaches the whole frame. ReadPixel has to come before EndRead.
        for (const auto& [x, y] : {std::pair{1, 1}, {32, 32}, {62, 62}})
            EXPECT_TRUE(PixelNear(ReadPixel(x, y), c.expected, c.expected, c.expected, 255)) << c.intensity << " + " << c.offset;
        EndRead();
    }
}

// The tile count is seen through the triangles drawn, two for each tile. A 128 x 64 source has 2 x
// 1 tiles and 4 triangles, and 256 x 128 has 4 x 2 tiles and 16 triangles. No pixels are compared,
// so the grain value does not matter here.
TEST_F(TiledGrain, OneTileForEverySixtyFourSourcePixels) {
    ScriptRef<TiledGrainEffect> grain = MakeGrain(0.5f);
    const struct { int width, height, tiles; } cases[] = {{128, 64, 2}, {64, 64, 1}, {256, 128, 8}};
    for (const auto& c : cases) {
        RenderTexture& source = GreyFrame(c.width, c.height, 0.5f);
        RenderTexture& dest = MakeSizedTarget(c.width, c.height);
        int triangles = 0;
        DrawInto(dest, [&] {
            // The count is the difference across the one OnRenderImage call, so triangles already
            // counted, such as those of the grey source frame, do not enter it.
            const int before = GetGfxDevice().GetFrameStats().GetDrawStats().tris;
            grain->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest));
            triangles = GetGfxDevice().GetFrameStats().GetDrawStats().tris - before;
        });
        EndRead();
        EXPECT_EQ(triangles, 2 * c.tiles) << c.width << " x " << c.height;
    }
}

TEST_F(TiledGrain, DisablingDestroysTheMaterialAndStartUpMakesItAgain) {
    ScriptRef<TiledGrainEffect> grain = MakeGrain(0.5f);
    // A second reference is kept because disabling clears the effect's own field. Through it the
    // test can tell a destroyed material from one that was merely let go.
    ScriptRef<OrvexEngine::Material> material = grain->grainMaterial;
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(material));
    grain->set_enabled(false);
    // The wrapper is still referenced here, but its conversion to bool turns false once the engine
    // object behind it is gone. The next check is separate: the field itself must be null.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(material));
    EXPECT_EQ(grain->grainMaterial.Object(), nullptr);
    grain->set_enabled(true);
    // Called by hand, so the material is back without running a frame.
    grain->setUp();
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(grain->grainMaterial));
}

}}  // namespace ::ORVEX_FILE_ID
