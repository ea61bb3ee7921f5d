// The height fog drawn into 64x64 frames over a published depth texture: it asks for the depth
// texture, copies the camera's settings, hands the shader the ray length past the start, and its
// passes fog by distance from the start and thicken below the base height.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/HeightFogEffect.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::HeightFogEffect;
using SecondaryGame::HeightFogMode;

class HeightFog : public EffectDrawingTest {
protected:
    // Builds the camera and the effect on an inactive object, activates it and runs one frame. The
    // camera stays reachable through the fixture's pointer, so tests can change its settings after
    // start-up.
    ScriptRef<HeightFogEffect> MakeEffect(float nearClip, float farClip) {
        static Shader* fog = MakeShader(HeightFogShaderText());
        EXPECT_TRUE(fog->IsSupported());
        // Made inactive so that the camera, the shader and the colour are in place before the
        // effect is enabled and starts up.
        GameObject& object = scene.Make("Fog Camera", false);
        std::string error;
        camera = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
        camera->SetFov(60);
        camera->SetAspect(1);
        camera->SetNear(nearClip);
        camera->SetFar(farClip);
        auto effect = ScriptRef<HeightFogEffect>::FromObject(scene.Add(object, HeightFogEffect::StaticClass()).GetInstance());
        effect->fogShader = Managed<OrvexEngine::Shader>(fog);
        // White fog over a black frame, so the red channel reads directly as the amount of fog.
        effect->fogColor = OrvexEngine::Color{1, 1, 1, 1};
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
    // Red of the fogged black frame at a pixel.
    int FogAt(const ScriptRef<HeightFogEffect>& effect, RenderTexture& dest, int x, int y) {
        // A fresh black source for each call, so fog from an earlier call does not add up.
        RenderTexture& source = PaintedFrame(64, 64, {});
        RunEffect(effect, source, dest);
        const int red = ReadPixel(x, y)[0];
        EndRead();
        return red;
    }
    Camera* camera = nullptr;
};

TEST_F(HeightFog, EnablingAsksForTheDepthTextureBesideTheCamerasOtherFlags) {
    ScriptRef<HeightFogEffect> effect = MakeEffect(0.3f, 1000);
    ASSERT_TRUE(effect->get_enabled());
    EXPECT_EQ(camera->GetDepthTextureMode(), 1u);
    effect->set_enabled(false);
    // Another flag is set while the effect is off. Enabling has to add its own bit to it: 2 | 1 =
    // 3, where overwriting would give 1.
    camera->SetDepthTextureMode(2);
    effect->set_enabled(true);
    EXPECT_EQ(camera->GetDepthTextureMode(), 3u);
}

TEST_F(HeightFog, AFrameCopiesTheCameraAndSendsTheRayLengthPastTheStart) {
    ScriptRef<HeightFogEffect> effect = MakeEffect(0.3f, 1000);
    // Changed after start-up, so the value can reach the effect only if it is copied when a frame
    // is drawn.
    camera->SetAspect(1.5f);
    // The camera has 7 for none of these four settings, so each field shows whether the frame
    // overwrote it.
    effect->cameraNear = 7;
    effect->cameraFar = 7;
    effect->cameraFov = 7;
    effect->cameraAspect = 7;
    effect->globalDensity = 3;
    effect->heightScale = 4;
    effect->height = 2;
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // Called to run one frame; the pixel it returns does not matter here.
    FogAt(effect, dest, 0, 0);
    EXPECT_FLOAT_EQ(effect->cameraNear, 0.3f);
    EXPECT_FLOAT_EQ(effect->cameraFar, 1000);
    EXPECT_FLOAT_EQ(effect->cameraFov, 60);
    EXPECT_FLOAT_EQ(effect->cameraAspect, 1.5f);
    // A vector is kept as a colour.
    const OrvexEngine::Color start = effect->fogMaterial->GetColor(ScriptString::FromUtf8("_StartDistance"));
    // The first component is the reciprocal of the start distance, 1 / 200. The second is the far
    // corner's ray length less that start. At 60 degrees and aspect 1.5 the far plane's half
    // height is 1000 * tan 30 = 577.4 and its half width 866.0, so the ray is sqrt(1000² + 577.4²
    // + 866.0²) = 1443.4 long and 1243.4 is sent.
    EXPECT_FLOAT_EQ(start.r, 1 / 200.0f);
    EXPECT_NEAR(start.g + 200, 1443.4f, 0.1f) << "every corner ray is about 1443 long";
    const OrvexEngine::Color height = effect->fogMaterial->GetColor(ScriptString::FromUtf8("_Height"));
    EXPECT_FLOAT_EQ(height.r, 2);
    // The height scale is sent as its reciprocal, 1 / 4, and the density below as a hundredth, 3 /
    // 100 = 0.03.
    EXPECT_FLOAT_EQ(height.g, 0.25f);
    EXPECT_FLOAT_EQ(effect->fogMaterial->GetFloat(ScriptString::FromUtf8("_GlobalDensity")), 0.03f);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(HeightFog, DistanceFogStartsAtTheStartDistanceAndGrowsWithDepth) {
    ScriptRef<HeightFogEffect> effect = MakeEffect(1, 100);
    // With clip planes 1 and 100, a stored depth d lies at 100 / (100 - 99 * d) units: 0.9 gives
    // 100 / 10.9 = 9.2 and 0.99 gives 100 / 1.99 = 50.3.
    effect->fogMode = HeightFogMode::Distance;
    effect->globalDensity = 5;
    // Near on the left (about 9 units away), far on the right (about 50).
    PublishDepthTexture(PaintedFrame(64, 64, {{0, 0.5f, 0, 1, 0.9f, 0, 0}, {0.5f, 1, 0, 1, 0.99f, 0, 0}}), 100);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // The shader gets the reciprocal of this distance, so a tiny value, not zero, stands for fog
    // that starts at the camera.
    effect->startDistance = 0.001f;
    const int nearFog = FogAt(effect, dest, 16, 32);
    const int farFog = FogAt(effect, dest, 48, 32);
    EXPECT_GT(nearFog, 40);
    EXPECT_GT(farFog, nearFog + 60);
    // The left half at about 9 units now lies before the start. The right half at about 50 is some
    // 20 units past it, so it keeps fog but less than when the whole distance counted.
    effect->startDistance = 30;
    EXPECT_LE(FogAt(effect, dest, 16, 32), 2) << "nearer than the start: no fog";
    const int pastStart = FogAt(effect, dest, 48, 32);
    EXPECT_GT(pastStart, 40);
    EXPECT_LT(pastStart, farFog);
}

TEST_F(HeightFog, HeightFogIsThickestBelowTheBaseHeight) {
    ScriptRef<HeightFogEffect> effect = MakeEffect(1, 100);
    effect->globalDensity = 5;
    effect->heightScale = 10;
    effect->startDistance = 0.001f;
    // One depth for the whole frame, about 50 units away, so rows differ by their height and
    // hardly by their distance. Row 4 looks below the camera and row 60 above it.
    PublishDepthTexture(PaintedFrame(64, 64, {{0, 1, 0, 1, 0.99f, 0, 0}}), 100);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // Both modes that use height have to pass the same bounds.
    for (const HeightFogMode mode : {HeightFogMode::Height, HeightFogMode::DistanceAndHeight}) {
        effect->fogMode = mode;
        const int below = FogAt(effect, dest, 32, 4);
        const int above = FogAt(effect, dest, 32, 60);
        EXPECT_GT(below, 200) << static_cast<int>(mode);
        EXPECT_LT(above, below - 100) << static_cast<int>(mode);
    }
    effect->fogMode = HeightFogMode::Distance;
    // The rows' centres are 27.5 and 28.5 pixels from the middle, so their rays are not quite
    // equally long. The tolerance of 3 covers that small difference.
    EXPECT_NEAR(FogAt(effect, dest, 32, 4), FogAt(effect, dest, 32, 60), 3) << "distance alone ignores height";
}

}}  // namespace ::ORVEX_FILE_ID
