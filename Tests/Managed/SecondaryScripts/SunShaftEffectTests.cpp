// The sun shafts drawn into small frames: iterations held to 1..4 with radii growing by the
// formula, buffers by the resolution setting, shafts brightening the frame only while the sun is
// in front of the camera, and every work target back in the pool.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Managed/SecondaryScripts/SunShaftEffect.h"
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
using SecondaryGame::ScreenQuadDrawing;
using SecondaryGame::SunShaftEffect;

// Draws the sun shaft effect from a source frame into a target of the same size, then checks the
// settings it stores, the pooled buffers it used and the pixels it leaves. A test first builds a
// camera carrying the effect, which also creates the sun, then makes its frames and runs the
// effect. Each run is closed with EndRead before the next drawing begins. The buffer pool is
// shared by the whole process, so the tests look at its counts right after a run.
class SunShafts : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        // Static, so both shaders are made once, in the first test's set-up, and used again by the
        // later ones.
        static Shader* shafts = MakeShader(SunShaftsShaderText());
        static Shader* clear = MakeShader(ShaftClearShaderText());
        shaftsShader = shafts;
        clearShader = clear;
        ASSERT_TRUE(shafts->IsSupported() && clear->IsSupported());
    }
    ScriptRef<SunShaftEffect> MakeEffect() {
        // Made inactive so that both shaders are in place before the effect wakes; it is activated
        // only after they are assigned.
        GameObject& object = scene.Make("Shaft Camera", false);
        std::string error;
        Camera* camera = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
        // The camera keeps its default place and looks along positive z, so a sun on that axis
        // falls in the middle of the frame.
        camera->SetFov(60);
        camera->SetAspect(1);
        auto effect = ScriptRef<SunShaftEffect>::FromObject(scene.Add(object, SunShaftEffect::StaticClass()).GetInstance());
        effect->shaftsShader = Managed<OrvexEngine::Shader>(shaftsShader);
        effect->clearShader = Managed<OrvexEngine::Shader>(clearShader);
        object.Activate();
        scene.RunFrame();   // its start-up
        // The sun is created after the start-up frame, so the effect starts without one. It stays
        // at the origin unless a test moves it.
        sun = &scene.Make("Sun");
        effect->sunTransform = Managed<OrvexEngine::Transform>(sun->GetTransformPtr());
        return effect;
    }
    // Gives an even source of half grey, about 128 in each channel, so that a change in brightness
    // can be put down to the effect.
    RenderTexture& GreyFrame(int width, int height) {
        RenderTexture& frame = MakeSizedTarget(width, height);
        ScriptRef<OrvexEngine::Material> grey = MaterialOf(flatShader);
        grey->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{0.5f, 0.5f, 0.5f, 1});
        DrawInto(frame, [&] {
            ScreenQuadDrawing::drawOrthoQuad(0, 1, 0, 1, Managed<OrvexEngine::Texture>(&frame), Managed<OrvexEngine::RenderTexture>(&frame), grey);
        });
        EndRead();
        return frame;
    }
    Shader* shaftsShader = nullptr;
    Shader* clearShader = nullptr;
    GameObject* sun = nullptr;
};

TEST_F(SunShafts, StartUpAsksForTheDepthTexture) {
    ScriptRef<SunShaftEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    // The mode is a set of flags, so only the depth bit is tested and others may be set beside it.
    EXPECT_EQ(static_cast<int>(effect->get_camera()->get_depthTextureMode()) & 1, 1);
}

TEST_F(SunShafts, IterationsAreHeldToOneToFourAndTheRadiusGrowsWithThem) {
    ScriptRef<SunShaftEffect> effect = MakeEffect();
    RenderTexture& source = GreyFrame(64, 64);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // One value below the range, one above it and one inside, which has to come through unchanged.
    const struct { int32_t asked, stored; } cases[] = {{0, 1}, {7, 4}, {2, 2}};
    for (const auto& c : cases) {
        effect->radialBlurIterations = c.asked;
        RunEffect(effect, source, dest);
        EndRead();
        // The limit is applied while drawing and written back to the effect's own field, so it
        // shows only after a run.
        EXPECT_EQ(effect->radialBlurIterations, c.stored);
        // After the last pass the radius has moved on to the next step: 2.5 × 12 × iterations / 768.
        const OrvexEngine::Color radius = effect->shaftsMaterial->GetColor(ScriptString::FromUtf8("_BlurRadius"));
        // For 7 asked and 4 stored, this is 2.5 × 48 / 768 = 0.15625; for a single iteration it is
        // 0.0390625.
        EXPECT_FLOAT_EQ(radius.r, 2.5f * (2.0f * c.stored * 6.0f) / 768.0f) << c.asked;
        EXPECT_FLOAT_EQ(radius.g, radius.r);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    }
}

TEST_F(SunShafts, TheResolutionSettingSizesTheBuffers) {
    ScriptRef<SunShaftEffect> effect = MakeEffect();
    RenderBufferManager& pool = GetRenderBufferManager();
    // The source is wider than it is high, so swapped sides would show up too. Quarter means a
    // quarter of each side: 480 x 320 becomes 120 x 80.
    const struct { SecondaryGame::SunShaftResolution resolution; int width, height; } cases[] = {
        {SecondaryGame::SunShaftResolution::Quarter, 120, 80}, {SecondaryGame::SunShaftResolution::Half, 240, 160},
        {SecondaryGame::SunShaftResolution::Full, 480, 320}};
    for (const auto& c : cases) {
        effect->resolution = c.resolution;
        RenderTexture& source = MakeSizedTarget(480, 320);
        RenderTexture& dest = MakeSizedTarget(480, 320);
        RunEffect(effect, source, dest);
        EndRead();
        // The effect's buffers are back in the pool by now. Asking for two of the expected size
        // must take both from the free ones; with another size the pool would have to make new
        // ones and the free count would not fall by two.
        const size_t free = pool.GetFreeCount();
        auto first = OrvexEngine::RenderTexture::GetTemporary(c.width, c.height, 0);
        auto second = OrvexEngine::RenderTexture::GetTemporary(c.width, c.height, 0);
        EXPECT_EQ(pool.GetFreeCount(), free - 2) << c.width << " x " << c.height;
        OrvexEngine::RenderTexture::ReleaseTemporary(first);
        OrvexEngine::RenderTexture::ReleaseTemporary(second);
        // Drops the free buffers between cases, so that the next count concerns the buffers of its
        // own run.
        pool.GarbageCollect(0);
    }
}

TEST_F(SunShafts, ShaftsBrightenTheFrameOnlyWhileTheSunIsInFront) {
    ScriptRef<SunShaftEffect> effect = MakeEffect();
    RenderTexture& source = GreyFrame(64, 64);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    sun->GetTransformPtr()->SetPosition(Vector3f(0, 0, 10));
    RunEffect(effect, source, dest);
    // The source reads about 128, so the limit of 140 leaves a margin that rounding alone cannot
    // cross.
    EXPECT_GT(ReadPixel(32, 32)[0], 140) << "the shafts screened over the frame";
    EndRead();

    sun->GetTransformPtr()->SetPosition(Vector3f(0, 0, -10));
    // The target still holds the brightened picture from the first run. Reading plain grey
    // therefore also shows that the effect copies the source across when there are no shafts to
    // add.
    RunEffect(effect, source, dest);
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 128, 128, 128, 255)) << "a sun behind the camera adds nothing";
    EndRead();
}

}}  // namespace ::ORVEX_FILE_ID
