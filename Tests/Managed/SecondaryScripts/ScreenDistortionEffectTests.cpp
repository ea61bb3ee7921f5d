// The screen distortion: its strength evened out for the aspect ratio, and an edge in a 64x64
// frame pushed one way on some rows and the other way on others.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/ScreenDistortionEffect.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::ScreenDistortionEffect;
using SecondaryGame::ScreenQuadDrawing;

class ScreenDistortion : public EffectDrawingTest {
protected:
    ScriptRef<ScreenDistortionEffect> MakeEffect() {
        static Shader* distort = MakeShader(ScreenDistortionShaderText());
        EXPECT_TRUE(distort->IsSupported());
        GameObject& object = scene.Make("Distortion Camera", false);
        auto effect = ScriptRef<ScreenDistortionEffect>::FromObject(
            scene.Add(object, ScreenDistortionEffect::StaticClass()).GetInstance());
        effect->distortShader = Managed<OrvexEngine::Shader>(distort);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
};

TEST_F(ScreenDistortion, TheStrengthIsEvenedOutForTheAspectRatio) {
    ScriptRef<ScreenDistortionEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    RenderTexture& source = MakeSizedTarget(1024, 768);
    RenderTexture& dest = MakeSizedTarget(1024, 768);
    RunEffect(effect, source, dest);
    EndRead();
    const OrvexEngine::Color strength = effect->distortMaterial->GetColor(ScriptString::FromUtf8("_Strength"));
    EXPECT_NEAR(strength.r, 0.0104167f, 1e-6f);
    EXPECT_NEAR(strength.g, 0.0078125f, 1e-6f);
    EXPECT_NEAR(strength.b, 0.0104167f, 1e-6f);
    EXPECT_NEAR(strength.a, 0.0078125f, 1e-6f);
}

TEST_F(ScreenDistortion, AnEdgeIsPushedBothWays) {
    ScriptRef<ScreenDistortionEffect> effect = MakeEffect();
    effect->strengthX = 0.5f;   // about five pixels of a 64-pixel frame
    RenderTexture& source = MakeSizedTarget(64, 64);
    ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
    white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
    DrawInto(source, [&] {
        ScreenQuadDrawing::drawOrthoQuad(0, 0.5f, 0, 1, Managed<OrvexEngine::Texture>(&source), Managed<OrvexEngine::RenderTexture>(&source), white);
    });
    EndRead();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    RunEffect(effect, source, dest);
    // Rows 4 and 12 lie on opposite crests of the wobble: the edge moves left on one, right on the other.
    const bool leftThenRight = ReadPixel(29, 4)[0] < 10 && ReadPixel(34, 12)[0] > 245;
    const bool rightThenLeft = ReadPixel(34, 4)[0] > 245 && ReadPixel(29, 12)[0] < 10;
    EXPECT_TRUE(leftThenRight || rightThenLeft);
    EXPECT_EQ(ReadPixel(10, 8)[0], 255) << "far from the edge";
    EXPECT_EQ(ReadPixel(54, 8)[0], 0);
    EndRead();
}

}}  // namespace ::ORVEX_FILE_ID
