// Halos and lens flares: the halo records lights keep, their fade near the camera and their draw;
// the flare records, their fade in and out as a camera with a flare layer sees the light, and the
// cells of a flare's texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ColoredQuadVertex.h"
#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/FlareLayer.h"
#include "Runtime/Camera/FlareManager.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/IRaycast.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

bool SameColor(ColorRGBA32 a, ColorRGBA32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class HaloTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        ProduceBuiltinShader(kHaloShaderResourceName);
        m_Halos = static_cast<HaloManager*>(Object::Produce(kClassHaloManager, 0, kMemManager, kCreateDefault));
        m_Halos->FinishLoad(0);
        SetManagerPtrInContext(kHaloManagerIndex, m_Halos);
        m_Settings->FinishLoad(0);
    }
    void TearDown() override {
        CameraDrawingTest::TearDown();
        SetManagerPtrInContext(kHaloManagerIndex, nullptr);
        Object::DestroySingleObject(m_Halos);
    }
    Light& MakeHaloLight(const Vector3f& position, int layer = 0) {
        Light& light = MakeLight(kLightPoint, position, Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        light.GetGameObjectPtr()->SetLayer(layer);
        light.SetRange(2.0f);
        light.SetDrawHalo(true);
        return light;
    }
    HaloManager* m_Halos = nullptr;
};

// The colours halos, flares and lights hand to their vertices: no number gives 0, as below 0 does.
TEST(ColorToBytes, ChannelsOfNoNumberGiveZeroAndInfinitiesClampToTheEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(SameColor(ColorToBytes(ColorRGBAf(nan, inf, -inf, -nan)), ColorRGBA32(0, 255, 0, 0)));
    EXPECT_TRUE(SameColor(ColorToBytes(ColorRGBAf(0.5f, 1, 0, 2)), ColorRGBA32(128, 255, 0, 255)));
}

TEST_F(HaloTest, HandlesGrowFromTheLastHaloSoTheOnlyHalosHandleComesBack) {
    EXPECT_EQ(m_Halos->AddHalo(), 1);
    EXPECT_EQ(m_Halos->AddHalo(), 2);
    m_Halos->DeleteHalo(1);
    EXPECT_EQ(m_Halos->AddHalo(), 3);
    m_Halos->DeleteHalo(2);
    m_Halos->DeleteHalo(3);
    EXPECT_EQ(m_Halos->AddHalo(), 1);
    // An unknown handle changes nothing.
    m_Halos->UpdateHalo(7, Vector3f(1, 2, 3), ColorRGBA32{1, 2, 3, 4}, 2.0f, 1u);
    ASSERT_EQ(m_Halos->GetHalos().size(), 1u);
    EXPECT_EQ(m_Halos->GetHalos()[0].size, 1.0f);
    m_Halos->DeleteHalo(1);
}

TEST_F(HaloTest, AHaloFadesOutAsItNearsTheCamera) {
    const ColorRGBA32 white{255, 255, 255, 255};
    EXPECT_TRUE(SameColor(HaloColorAtDepth(white, -2.0f, 1.0f), white));
    // 1.5 sizes ahead: t = 128, scaled by 129/256.
    EXPECT_TRUE(SameColor(HaloColorAtDepth(white, -1.5f, 1.0f), ColorRGBA32{128, 128, 128, 128}));
    EXPECT_TRUE(SameColor(HaloColorAtDepth(ColorRGBA32{200, 100, 0, 255}, -3.0f, 2.0f), ColorRGBA32{100, 50, 0, 128}));
    // One size ahead: 1/256.
    EXPECT_TRUE(SameColor(HaloColorAtDepth(white, -1.0f, 1.0f), ColorRGBA32{0, 0, 0, 0}));
}

TEST_F(HaloTest, ALightsHaloTakesTheHaloStrengthAndFollowsTheLight) {
    m_Settings->SetHaloStrength(0.5f);
    Light& light = MakeHaloLight(Vector3f(0, 0, 0));
    ASSERT_EQ(m_Halos->GetHalos().size(), 1u);
    const Halo& halo = m_Halos->GetHalos()[0];
    EXPECT_EQ(halo.handle, light.GetHaloHandle());
    EXPECT_TRUE(SameColor(halo.color, ColorRGBA32{128, 128, 128, 128}));
    EXPECT_FLOAT_EQ(halo.size, 0.5f * 2.0f);
    EXPECT_EQ(halo.layers, 1u);
    light.SetDrawHalo(false);
    EXPECT_TRUE(m_Halos->GetHalos().empty());
    EXPECT_EQ(light.GetHaloHandle(), 0);
    light.SetDrawHalo(true);
    light.SetEnabled(false);
    EXPECT_TRUE(m_Halos->GetHalos().empty());
}

// A light kept through a level load holds a handle of the level's halos that went with it: in the
// next level's halos it takes a handle of its own, and neither its refresh nor its disabling
// touches the halo of a light of the new level that was given the same number.
TEST_F(HaloTest, ALightKeptThroughALevelLoadTakesAHaloOfTheNextLevelsOwn) {
    Light& kept = MakeHaloLight(Vector3f(1, 0, 0));
    ASSERT_EQ(kept.GetHaloHandle(), 1);
    // The level's managers go and the next level's come.
    SetManagerPtrInContext(kHaloManagerIndex, nullptr);
    Object::DestroySingleObject(m_Halos);
    m_Halos = static_cast<HaloManager*>(Object::Produce(kClassHaloManager, 0, kMemManager, kCreateDefault));
    m_Halos->FinishLoad(0);
    SetManagerPtrInContext(kHaloManagerIndex, m_Halos);
    Light& arrived = MakeHaloLight(Vector3f(0, 2, 0));
    ASSERT_EQ(arrived.GetHaloHandle(), 1);
    // The next level's render settings refresh every light's halo.
    m_Settings->FinishLoad(0);
    const auto positionsOfHalos = [&] {
        std::vector<Vector3f> positions;
        for (const Halo& halo : m_Halos->GetHalos()) positions.push_back(halo.position);
        std::sort(positions.begin(), positions.end(), [](const Vector3f& a, const Vector3f& b) { return a.x < b.x; });
        return positions;
    };
    EXPECT_EQ(positionsOfHalos(), (std::vector<Vector3f>{Vector3f(0, 2, 0), Vector3f(1, 0, 0)}));
    EXPECT_NE(kept.GetHaloHandle(), arrived.GetHaloHandle());
    kept.SetEnabled(false);
    EXPECT_EQ(positionsOfHalos(), std::vector<Vector3f>{Vector3f(0, 2, 0)});
}

// Loaded render settings keep the halo strength and fog density in 0..1, and one of no number
// takes 0: halos are sized and coloured by the strength, flares fogged by the density.
TEST_F(HaloTest, LoadedHaloStrengthAndFogDensityOfNoNumberTakeZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_Settings->SetUseFog(true);
    for (const auto& [given, want] : {std::pair{nan, 0.0f}, std::pair{-1.0f, 0.0f}, std::pair{2.0f, 1.0f}}) {
        m_Settings->SetHaloStrength(given);
        m_Settings->SetFogDensity(given);
        m_Settings->CheckConsistency();
        EXPECT_EQ(m_Settings->GetHaloStrength(), want) << given;
        // Fog factor 1 - e^-(d x density)^2 at distance 1.
        EXPECT_FLOAT_EQ(m_Settings->CalcFogFactor(1.0f), 1.0f - std::exp(-want * want)) << given;
    }
    m_Settings->SetUseFog(false);
}

// Only a halo wholly in front of the camera is drawn, so one whose place or size is no number
// (a light moved to no number) is not: its fade had converted no number to an integer.
TEST_F(HaloTest, AHaloOfNoNumberIsNotDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Camera& camera = MakeCamera(true);
    const struct {
        Vector3f position;
        float size;
    } halos[] = {{Vector3f(0, 0, 0), 0.5f}, {Vector3f(0, 0, nan), 0.5f}, {Vector3f(0, 0, 0), nan}};
    for (const auto& h : halos) m_Halos->UpdateHalo(m_Halos->AddHalo(), h.position, ColorRGBA32{255, 255, 255, 255}, h.size, 1u);
    GetRenderManager().SetCurrentCamera(&camera);
    GetGfxDevice().BeginFrame();
    m_Halos->Render(camera);
    EXPECT_EQ(GetGfxDevice().GetDynamicVBO().GetChunkVertexCount(), uint32_t(HaloManager::kVerticesPerHalo));
    GetGfxDevice().EndFrame();
}

TEST_F(HaloTest, HalosDrawInFrontOfTheCameraOnItsLayersUpToTheirLimit) {
    Camera& camera = MakeCamera(true);
    Light& shown = MakeHaloLight(Vector3f(0, 0, 0));
    RenderFrame();
    EXPECT_GT(ReadPixel(32, 32)[0], 20);
    EXPECT_EQ(ReadPixel(2, 2)[0], 0);
    // On a layer the camera does not draw, or behind the camera, none.
    shown.SetEnabled(false);
    camera.SetCullingMask(~(1u << 3));
    Light& layered = MakeHaloLight(Vector3f(0, 0, 0), 3);
    Light& behind = MakeHaloLight(Vector3f(0, 0, -8));
    RenderFrame();
    EXPECT_EQ(ReadPixel(32, 32)[0], 0);
    layered.SetDrawHalo(false);
    behind.SetDrawHalo(false);
    // Past the limit halos are not drawn: the batch holds the first ones only.
    for (int i = 0; i < HaloManager::kMaxDrawnHalos + 1; ++i) {
        const int handle = m_Halos->AddHalo();
        m_Halos->UpdateHalo(handle, Vector3f(0, 0, 0), ColorRGBA32{1, 1, 1, 1}, 0.01f, 1u);
    }
    camera.SetCullingMask(~0u);
    GetRenderManager().SetCurrentCamera(&camera);
    GetGfxDevice().BeginFrame();
    m_Halos->Render(camera);
    EXPECT_EQ(GetGfxDevice().GetDynamicVBO().GetChunkVertexCount(), uint32_t(HaloManager::kMaxDrawnHalos * HaloManager::kVerticesPerHalo));
    GetGfxDevice().EndFrame();
}

// Reports a hit for every ray while a collider is in the way.
class ObstacleRaycast : public IRaycast {
public:
    size_t RaycastSegments(const RaycastSegment*, size_t, SegmentHit*, uint32_t, bool) override { return 0; }
    bool Raycast(const Vector3f&, const Vector3f&, float, uint32_t layerMask, RaycastServiceHit&) override {
        lastMask = layerMask;
        return blocked;
    }
    bool blocked = false;
    uint32_t lastMask = 0;
};

class FlareTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        ProduceBuiltinShader(kFlareShaderResourceName);
        // Fading at 0.3 a step: the frame delta is 1 while the world is not playing.
        m_Settings->SetFlareFadeSpeed(0.3f);
        m_Flare = static_cast<Flare*>(Object::Produce(kClassFlare, 0, kMemDefault, kCreateDefault));
        m_Flare->Reset();
        FlareElement element;
        element.m_Size = 30.0f;
        element.m_UseLightColor = false;
        m_Flare->SetElements({element});
        m_Flare->SetTexture(GetWhiteTexture());
        m_Camera = &MakeCamera(false);
        std::string error;
        ASSERT_NE(AddComponent(*m_Camera->GetGameObjectPtr(), kClassFlareLayer, nullptr, &error), nullptr) << error;
        GetRenderManager().SetCurrentCamera(m_Camera);
    }
    void TearDown() override {
        SetRaycastInterface(nullptr);
        CameraDrawingTest::TearDown();
        Object::DestroySingleObject(m_Flare);
    }
    Light& MakeFlareLight(const Vector3f& position, int layer = 0) {
        Light& light = MakeLight(kLightPoint, position, Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        light.GetGameObjectPtr()->SetLayer(layer);
        light.SetFlare(m_Flare);
        return light;
    }
    float Brightness(const Light& light) { return (*GetFlareManager().GetBrightness(*m_Camera))[size_t(light.GetFlareHandle())]; }
    std::vector<float> Fade(const Light& light, int updates) {
        std::vector<float> steps;
        for (int i = 0; i < updates; ++i) {
            GetFlareManager().Update();
            steps.push_back(Brightness(light));
        }
        return steps;
    }

    Flare* m_Flare = nullptr;
    Camera* m_Camera = nullptr;
};

TEST_F(FlareTest, ASeenFlareReachesFullBrightnessInFourUpdatesAndABlockedOneFadesOutInSeven) {
    ObstacleRaycast obstacle;
    SetRaycastInterface(&obstacle);
    Light& light = MakeFlareLight(Vector3f(0, 0, 5));
    ASSERT_GE(light.GetFlareHandle(), 0);
    const std::vector<float> in = Fade(light, 4);
    EXPECT_NEAR(in[0], 0.3f, 1e-5f);
    EXPECT_NEAR(in[1], 0.6f, 1e-5f);
    EXPECT_NEAR(in[2], 0.9f, 1e-5f);
    EXPECT_EQ(in[3], 1.0f);
    // Every layer but the light's ignored ones 1 and 2.
    EXPECT_EQ(obstacle.lastMask, ~6u);
    obstacle.blocked = true;
    const std::vector<float> out = Fade(light, 7);
    EXPECT_GT(out[5], 0.0f);
    EXPECT_EQ(out[6], 0.0f);
    // Off screen it fades as well; without a ray-cast service nothing blocks it.
    SetRaycastInterface(nullptr);
    Fade(light, 4);
    EXPECT_EQ(Brightness(light), 1.0f);
}

TEST_F(FlareTest, AFadeSpeedOfNoNumberOrBelowZeroLeavesTheBrightnessWithinItsRange) {
    ObstacleRaycast obstacle;
    SetRaycastInterface(&obstacle);
    Light& light = MakeFlareLight(Vector3f(0, 0, 5));
    const auto setSpeed = [&](float speed) {
        m_Settings->SetFlareFadeSpeed(speed);
        RenderSettings::UpdateAllHalosAndFlares();
    };
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), -0.3f})
        for (const bool blocked : {false, true}) {
            // From the far end of the fade, towards the other.
            obstacle.blocked = !blocked;
            setSpeed(0.3f);
            Fade(light, 7);
            obstacle.blocked = blocked;
            setSpeed(speed);
            for (const float b : Fade(light, 3)) {
                EXPECT_GE(b, 0.0f) << speed << blocked;
                EXPECT_LE(b, 1.0f) << speed << blocked;
            }
            // Back at a sound speed it fades as a sound flare does.
            setSpeed(0.3f);
            EXPECT_EQ(Fade(light, 7)[6], blocked ? 0.0f : 1.0f) << speed << blocked;
        }
}

TEST_F(FlareTest, LightsOnLayersOneAndTwoShowNoFlare) {
    Light& first = MakeFlareLight(Vector3f(0, 0, 5), 1);
    Light& second = MakeFlareLight(Vector3f(0, 0, 5), 2);
    Light& shown = MakeFlareLight(Vector3f(0, 0, 5), 3);
    Fade(shown, 2);
    EXPECT_EQ(Brightness(first), 0.0f);
    EXPECT_EQ(Brightness(second), 0.0f);
    EXPECT_GT(Brightness(shown), 0.0f);
}

TEST_F(FlareTest, AFlareLayersCameraDrawsTheFlareOverTheLightAndAFreedRecordIsReused) {
    Light& light = MakeFlareLight(Vector3f(0, 0, 5));
    for (int frame = 0; frame < 4; ++frame) RenderFrame();
    EXPECT_GT(ReadPixel(32, 32)[0], 240);
    EXPECT_EQ(ReadPixel(2, 2)[0], 0);
    // Without its flare asset the light frees its record, which the next flare takes.
    const int handle = light.GetFlareHandle();
    light.SetFlare(nullptr);
    EXPECT_EQ(light.GetFlareHandle(), -1);
    RenderFrame();
    EXPECT_EQ(ReadPixel(32, 32)[0], 0);
    Light& next = MakeFlareLight(Vector3f(0, 0, 5));
    EXPECT_EQ(next.GetFlareHandle(), handle);
    EXPECT_EQ(Brightness(next), 0.0f);
}

// Flares in a row that share a texture bind it once; one with another texture binds its own and
// the next white one binds white again: each draws with its own texture.
TEST_F(FlareTest, EachFlareDrawsWithItsOwnTextureWhenNeighboursShareOne) {
    Flare& black = *static_cast<Flare*>(Object::Produce(kClassFlare, 0, kMemDefault, kCreateDefault));
    black.Reset();
    FlareElement small;
    small.m_Size = 8.0f;
    small.m_UseLightColor = false;
    black.SetElements({small});
    black.SetTexture(GetBlackTexture());
    m_Flare->SetElements({small});
    const struct {
        float x;
        Flare* flare;
        int px;
        bool bright;
    } lights[] = {{-4.5f, m_Flare, 7, true}, {-1.5f, m_Flare, 24, true}, {1.5f, &black, 40, false}, {4.5f, m_Flare, 57, true}};
    for (const auto& l : lights) MakeFlareLight(Vector3f(l.x, 0, 5)).SetFlare(l.flare);
    for (int frame = 0; frame < 4; ++frame) RenderFrame();
    for (const auto& l : lights) {
        if (l.bright) EXPECT_GT(ReadPixel(l.px, 32)[0], 240) << l.x;
        else EXPECT_EQ(ReadPixel(l.px, 32)[0], 0) << l.x;
    }
    for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
    m_Objects.clear();
    Object::DestroySingleObject(&black);
}

TEST_F(FlareTest, AFlareReadsBackWhatItWroteByteForByte) {
    FlareElement rotated;
    rotated.m_ImageIndex = 5;
    rotated.m_Position = 0.75f;
    rotated.m_Color = ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f);
    rotated.m_Rotate = rotated.m_Zoom = true;
    rotated.m_Fade = false;
    m_Flare->SetElements({m_Flare->GetElements()[0], rotated});
    m_Flare->SetTextureLayout(3);
    m_Flare->SetUseFog(false);
    dynamic_array<uint8_t> written(kMemSerialization), rewritten(kMemSerialization);
    WriteObjectToBuffer(*m_Flare, written, 0);
    auto* copy = static_cast<Flare*>(Object::Produce(kClassFlare, 0, kMemDefault, kCreateDefault));
    ReadObjectFromBuffer(*copy, written, 0);
    WriteObjectToBuffer(*copy, rewritten, 0);
    EXPECT_TRUE(written.size() == rewritten.size() && std::equal(written.begin(), written.end(), rewritten.begin()));
    EXPECT_EQ(copy->GetTexture(), GetWhiteTexture());
    EXPECT_EQ(copy->GetTextureLayout(), 3);
    EXPECT_FALSE(copy->GetUseFog());
    ASSERT_EQ(copy->GetElements().size(), 2u);
    EXPECT_EQ(copy->GetElements()[1].m_ImageIndex, 5u);
    EXPECT_EQ(copy->GetElements()[1].m_Color.g, 0.5f);
    EXPECT_TRUE(copy->GetElements()[1].m_Rotate);
    EXPECT_FALSE(copy->GetElements()[1].m_Fade);
    Object::DestroySingleObject(copy);
}

TEST_F(FlareTest, TextureLayoutsCutTheirCellsInsetByHalfATexel) {
    const Vector2f half(0.01f, 0.02f);
    const struct {
        int layout;
        uint32_t image;
        FlareCell cell;
    } cases[] = {
        {0, 0, {0.01f, 0.02f, 0.99f, 0.48f}},
        {0, 3, {0.01f, 0.77f, 0.49f, 0.98f}},
        {1, 2, {0.0f, 0.75f, 0.49f, 0.98f}},
        {1, 4, {0.76f, 0.52f, 0.99f, 0.605f}},
        // Layout 3 is a 2 x 2 grid: image 3 is the upper right quarter.
        {3, 3, {0.51f, 0.52f, 0.99f, 0.98f}},
    };
    for (const auto& c : cases) {
        const FlareCell cell = ComputeFlareCell(c.layout, c.image, half);
        EXPECT_NEAR(cell.s0, c.cell.s0, 1e-5f) << c.layout << " " << c.image;
        EXPECT_NEAR(cell.t0, c.cell.t0, 1e-5f) << c.layout << " " << c.image;
        EXPECT_NEAR(cell.s1, c.cell.s1, 1e-5f) << c.layout << " " << c.image;
        EXPECT_NEAR(cell.t1, c.cell.t1, 1e-5f) << c.layout << " " << c.image;
    }
}

}}  // namespace ::ORVEX_FILE_ID
