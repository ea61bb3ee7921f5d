// Real-time shadows in frames of the forward loop: a caster standing between a light and a wall
// of "Diffuse" quads darkens the wall behind it, for directional, spot and point lights, hard and
// soft; without casters, receivers or a map the frame is the unshadowed one; the maps go back to
// the pool; and the forward loop's choice of which lights' maps it renders.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Shadows/ScreenSpaceShadows.h"
#include "Runtime/Camera/Shadows/ShadowMaps.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Light travelling along +x and +z at 45 degrees: a caster 2 units in front of the wall throws
// its shadow 2 units to the right.
const Quaternionf kTurnedRight(0.0f, 0.38268343f, 0.0f, 0.92387953f);

class ShadowDrawingTest : public CameraQualityTest {
protected:
    void SetUp() override {
        CameraQualityTest::SetUp();
        QualitySetting& level = Level();
        level.shadows = 2;
        level.shadowDistance = 20.0f;
        level.shadowProjection = 0;
        level.shadowResolution = 3;
        level.pixelLightCount = 4;
        m_Settings->SetAmbientLight(ColorRGBAf(0.1f, 0.1f, 0.1f, 1.0f));
        if (GetRenderBufferManagerPtr() == nullptr) CreateRenderBufferManager();
        GetRenderBufferManager().Cleanup();
    }

    Material* Diffuse() {
        static Material* material = nullptr;
        if (material == nullptr) material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
        return material;
    }

    // A wall of four quads over x -2..2 facing the camera, in the layer.
    MeshRenderer& MakeWall(float x0, int quads, int layer = 0) {
        std::vector<std::pair<float, Vector3f>> strips;
        for (int i = 0; i < quads; ++i) strips.push_back({x0 + float(i), Vector3f(0, 0, -1)});
        return MakeRenderer(MakeQuads(strips), Diffuse(), Vector3f(0, 0, 0), layer);
    }
    // One quad over x0..x0+1, 2 units in front of the wall.
    MeshRenderer& MakeCaster(float x0, int layer = 0) {
        return MakeRenderer(MakeQuads({{x0, Vector3f(0, 0, -1)}}), Diffuse(), Vector3f(0, 0, -2), layer);
    }

    Light& MakeShadowLight(int type, int shadowType, const Vector3f& position) {
        Light& light = MakeLight(type, position, kTurnedRight, ColorRGBAf(1, 1, 1, 1));
        light.SetRange(20.0f);
        light.SetSpotAngle(90.0f);
        light.SetRenderMode(kLightRenderImportant);
        ShadowSettings shadows = light.GetShadows();
        shadows.m_Type = shadowType;
        shadows.m_Resolution = 3;
        light.SetShadows(shadows);
        light.TransformChanged();
        return light;
    }

    std::vector<std::array<int, 4>> MiddleRow() {
        std::vector<std::array<int, 4>> row;
        for (int x = 1; x < kBackBufferSize; x += 2) row.push_back(ReadPixel(x, 32));
        return row;
    }

    static int Brightness(const std::array<int, 4>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }
};

// The orthographic camera (size 2) sees x -2..2 over 64 pixels: the caster at x -1.5..-0.5 covers
// pixels 8..24; its shadow falls on x 0.5..1.5 (pixels 40..56) for the directional light and on x
// 0..2 for the lights at (-3, 0, -4) aimed the same way. Pixel 28 stays lit.
TEST_F(ShadowDrawingTest, ACastersShadowDarkensTheWallBehindItForEachLightKindHardAndSoft) {
    ASSERT_TRUE(DeviceSupportsShadows());
    const struct {
        const char* name;
        int type;
        int shadowType;
        int projection;
    } cases[] = {
        {"directional, hard, close fit", kLightDirectional, 1, 0}, {"directional, soft, stable fit", kLightDirectional, 2, 1},
        {"spot, hard", kLightSpot, 1, 0},                         {"spot, soft", kLightSpot, 2, 0},
        {"point, hard", kLightPoint, 1, 0},                       {"point, soft", kLightPoint, 2, 0},
    };
    const int offKeyword = ShaderKeywords::Create("SHADOWS_OFF");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level().shadowProjection = c.projection;
        MakeWall(-2.0f, 4);
        MeshRenderer& caster = MakeCaster(-1.5f);
        Light& light = MakeShadowLight(c.type, c.shadowType, Vector3f(-3, 0, -4));
        Camera& camera = MakeCamera(true);
        GetGfxDevice().ResetFrameStats();
        RenderFrame();
        const std::array<int, 4> shadowed = ReadPixel(48, 32), lit = ReadPixel(28, 32);
        // The caster and the wall, each drawn into every view that sees it.
        EXPECT_GE(GetGfxDevice().GetFrameStats().GetClientStats().shadowCasters, 2);
        EXPECT_TRUE(g_ShaderKeywords.IsEnabled(offKeyword));
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        EXPECT_GE(GetRenderBufferManager().GetFreeCount(), 1u);

        caster.SetCastShadows(false);
        RenderFrame();
        const std::array<int, 4> unshadowed = ReadPixel(48, 32);
        EXPECT_LT(Brightness(shadowed) + 60, Brightness(unshadowed))
            << shadowed[0] << " against " << unshadowed[0];
        EXPECT_TRUE(PixelNear(ReadPixel(28, 32), lit[0], lit[1], lit[2], lit[3]));
        EXPECT_GT(Brightness(lit), Brightness(shadowed) + 60);

        camera.SetEnabled(false);
        light.SetEnabled(false);
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        m_Objects.clear();
    }
}

// A shadow light whose rotation a script made no number gives every caster a depth of no number in
// its views: the casters sort as the nearest (where the depth's conversion had no defined result),
// and the frame ends with the light's map given back.
TEST_F(ShadowDrawingTest, ALightTurnedToNoNumberSortsItsCastersAsTheNearest) {
    ASSERT_TRUE(DeviceSupportsShadows());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const int type : {kLightDirectional, kLightSpot, kLightPoint}) {
        SCOPED_TRACE(type);
        MakeWall(-2.0f, 4);
        MakeCaster(-1.5f);
        Light& light = MakeShadowLight(type, 1, Vector3f(-3, 0, -4));
        light.GetGameObject().GetTransformPtr()->SetLocalRotation(Quaternionf(nan, 0.2f, 0.3f, 0.7f));
        light.TransformChanged();
        MakeCamera(true);
        RenderFrame();
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        m_Objects.clear();
    }
}

// A camera that keeps the colour of what was drawn before it (clear flags depth only, or nothing)
// draws its lit objects after the shadow maps it rendered: leaving a map of no colour does not
// leave the colour writes off.
TEST_F(ShadowDrawingTest, ACameraThatKeepsTheColourDrawsItsObjectsAfterItsShadowMaps) {
    ASSERT_TRUE(DeviceSupportsShadows());
    for (const int clearFlags : {kClearDepthOnly, kClearNothing}) {
        SCOPED_TRACE(clearFlags);
        MakeWall(-2.0f, 4);
        MakeCaster(-1.5f);
        Light& light = MakeShadowLight(kLightDirectional, 1, Vector3f(-3, 0, -4));
        Camera& camera = MakeCamera(true);
        camera.SetClearFlags(clearFlags);
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        const float blue[4] = {0, 0, 1, 1};
        device.Clear(kGfxClearAll, blue, 1.0f, 0);
        device.EndFrame();
        RenderFrame();
        // The lit wall beside the caster's shadow, not the colour of before.
        const std::array<int, 4> lit = ReadPixel(28, 32);
        EXPECT_GT(lit[0], 60) << lit[0] << " " << lit[1] << " " << lit[2];
        camera.SetEnabled(false);
        light.SetEnabled(false);
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        m_Objects.clear();
    }
}

// On the light pre-pass path the directional light's shadows are collected over the screen (and
// blurred when soft) before the light is drawn; without casters its map fails and the wall is lit.
TEST_F(ShadowDrawingTest, OnThePrePassPathADirectionalLightsCollectedShadowDarkensTheWall) {
    ASSERT_TRUE(DeviceSupportsShadows());
    for (const char* name : {kPrePassLightingShaderResourceName, kPrePassCollectShadowsShaderResourceName,
                             kShadowBlurShaderResourceName, kShadowBlurRotatedShaderResourceName}) {
        Shader* shader = MakeShader(FindBuiltinShaderText(name));
        ASSERT_TRUE(shader->IsSupported()) << name;
        TestScriptMapper().AddShader(shader, shader->GetName());
    }
    MakeWall(-2.0f, 4);
    MeshRenderer& caster = MakeCaster(-1.5f);
    Light& light = MakeShadowLight(kLightDirectional, 1, Vector3f(-3, 0, -4));
    // The pre-pass draws perspective cameras only: the wall's x -0.36 (pixel 28) is lit, its x 0.5..1.5
    // (pixels 38..48) in the shadow.
    Camera& camera = MakeCamera(false);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    ASSERT_EQ(camera.GetRenderingPath(), kRenderPathLightPrePass);
    // The 2.0 device's second depth drawing does not yet reach the collector.
    const int offKeyword = ShaderKeywords::Create("SHADOWS_OFF");
    for (const int shadowType : {1, 2}) {
        SCOPED_TRACE(shadowType);
        ShadowSettings shadows = light.GetShadows();
        shadows.m_Type = shadowType;
        light.SetShadows(shadows);
        caster.SetCastShadows(true);
        RenderFrame();
        const std::array<int, 4> shadowed = ReadPixel(43, 32), lit = ReadPixel(28, 32);
        EXPECT_TRUE(g_ShaderKeywords.IsEnabled(offKeyword));
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        caster.SetCastShadows(false);
        RenderFrame();
        const std::array<int, 4> unshadowed = ReadPixel(43, 32);
        EXPECT_LT(Brightness(shadowed) + 60, Brightness(unshadowed)) << shadowed[0] << " against " << unshadowed[0];
        EXPECT_GT(Brightness(lit), Brightness(shadowed) + 60);
        EXPECT_TRUE(PixelNear(ReadPixel(28, 32), lit[0], lit[1], lit[2], lit[3]));
    }
}

// Spot and point lights on the pre-pass sample their maps as they shade the light buffer: the
// caster's shadow falls on the wall at x 0..2 (pixels 32..54 of the perspective view), x -0.36
// stays lit.
TEST_F(ShadowDrawingTest, OnThePrePassPathSpotAndPointLightsShadowTheWallThroughTheirMaps) {
    ASSERT_TRUE(DeviceSupportsShadows());
    Shader* lighting = MakeShader(FindBuiltinShaderText(kPrePassLightingShaderResourceName));
    ASSERT_TRUE(lighting->IsSupported());
    TestScriptMapper().AddShader(lighting, lighting->GetName());
    ProduceLightVolumeMeshes();
    const struct {
        const char* name;
        int type;
        int shadowType;
    } cases[] = {{"spot, hard", kLightSpot, 1}, {"spot, soft", kLightSpot, 2}, {"point, hard", kLightPoint, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWall(-2.0f, 4);
        MeshRenderer& caster = MakeCaster(-1.5f);
        Light& light = MakeShadowLight(c.type, c.shadowType, Vector3f(-3, 0, -4));
        Camera& camera = MakeCamera(false);
        camera.SetRenderingPath(kRenderPathLightPrePass);
        ASSERT_EQ(camera.GetRenderingPath(), kRenderPathLightPrePass);
        RenderFrame();
        const std::array<int, 4> shadowed = ReadPixel(42, 32), lit = ReadPixel(28, 32);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        caster.SetCastShadows(false);
        RenderFrame();
        const std::array<int, 4> unshadowed = ReadPixel(42, 32);
        EXPECT_LT(Brightness(shadowed) + 30, Brightness(unshadowed)) << shadowed[0] << " against " << unshadowed[0];
        EXPECT_TRUE(PixelNear(ReadPixel(28, 32), lit[0], lit[1], lit[2], lit[3]));
        camera.SetEnabled(false);
        light.SetEnabled(false);
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        m_Objects.clear();
    }
}

// What leaves a shadowing light without a map draws the frame the light draws without shadows.
TEST_F(ShadowDrawingTest, NoCastersNoReceiversOrNoCubeTargetsDrawTheUnshadowedFrame) {
    ASSERT_TRUE(DeviceSupportsShadows());
    MeshRenderer& wall = MakeWall(-2.0f, 4);
    MeshRenderer& caster = MakeCaster(-1.5f);
    Light& light = MakeShadowLight(kLightPoint, 1, Vector3f(-3, 0, -4));
    MakeCamera(true);
    ShadowSettings none = light.GetShadows();
    none.m_Type = 0;
    ShadowSettings hard = light.GetShadows();
    light.SetShadows(none);
    RenderFrame();
    const std::vector<std::array<int, 4>> unshadowed = MiddleRow();
    light.SetShadows(hard);
    const int offKeyword = ShaderKeywords::Create("SHADOWS_OFF");

    const struct {
        const char* name;
        bool casts, receives, cubeTargets;
    } cases[] = {{"no casters", false, true, true}, {"no receivers", true, false, true}, {"no cube targets", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        caster.SetCastShadows(c.casts);
        wall.SetReceiveShadows(c.receives);
        caster.SetReceiveShadows(c.receives);
        const bool cubeTargets = gGraphicsCaps.renderToCubemap;
        gGraphicsCaps.renderToCubemap = c.cubeTargets;
        RenderFrame();
        gGraphicsCaps.renderToCubemap = cubeTargets;
        EXPECT_TRUE(g_ShaderKeywords.IsEnabled(offKeyword));
        const std::vector<std::array<int, 4>> row = MiddleRow();
        for (size_t i = 0; i < row.size(); ++i) {
            const std::array<int, 4>& p = unshadowed[i];
            EXPECT_TRUE(PixelNear(row[i], p[0], p[1], p[2], p[3])) << "pixel " << 2 * i + 1;
        }
    }
}

// Only the opaque list renders maps; a point light whose near end lies past the shadow distance
// gets none. A map made (here without casters near the light) goes back to the pool, which then
// holds one free texture.
TEST_F(ShadowDrawingTest, TheTransparentListAndFarPointLightsRenderNoShadowMap) {
    ASSERT_TRUE(DeviceSupportsShadows());
    // A floor from z 0 to 20 at y -1: its near end lies in the shadow range, its far end by the light.
    MeshRenderer& floor = MakeWall(-1.0f, 1);
    Transform& placement = *floor.GetGameObject().GetTransformPtr();
    placement.SetLocalPosition(Vector3f(0, -1, 10));
    placement.SetLocalEulerAngles(Vector3f(90, 0, 0));
    placement.SetLocalScale(Vector3f(1, 10, 1));
    MakeCaster(-1.5f);
    // At a view depth of 25, a unit above the floor's far end.
    Light& light = MakeShadowLight(kLightPoint, 1, Vector3f(0, 0, 20));
    MakeCamera(true);
    // The light's view depth less its range against the shadow distance.
    const struct {
        const char* name;
        float range, shadowDistance;
        int queue;
        size_t maps;
    } cases[] = {{"25 - 19.5 within 6", 19.5f, 6.0f, -1, 1},
                 {"25 - 10 past 6", 10.0f, 6.0f, -1, 0},
                 {"25 - 10 within 16", 10.0f, 16.0f, -1, 1},
                 {"transparent receivers", 19.5f, 6.0f, 3000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        light.SetRange(c.range);
        Level().shadowDistance = c.shadowDistance;
        Diffuse()->SetCustomRenderQueue(c.queue);
        GetRenderBufferManager().Cleanup();
        RenderFrame();
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        EXPECT_EQ(GetRenderBufferManager().GetFreeCount(), c.maps);
    }
    Diffuse()->SetCustomRenderQueue(-1);
}

// Walls in layers 0 and 8, each with its own caster and its own shadowing directional light (the
// light's culling mask is its layer): the first object met picks layer 0's light, so only its
// wall is shadowed.
TEST_F(ShadowDrawingTest, OnlyTheFirstShadowedMainLightMetCastsTheMainShadow) {
    ASSERT_TRUE(DeviceSupportsShadows());
    MakeWall(0.0f, 1, 0);
    MakeWall(1.0f, 1, 8);
    MakeCaster(-2.0f, 0);
    MakeCaster(-1.0f, 8);
    Light& first = MakeShadowLight(kLightDirectional, 1, Vector3f());
    first.SetCullingMask(1u << 0);
    Light& second = MakeShadowLight(kLightDirectional, 1, Vector3f());
    second.SetCullingMask(1u << 8);
    MakeCamera(true);
    RenderFrame();
    // Layer 0's wall at pixels 32..48 lies in its caster's shadow; layer 8's at 48..64 does not.
    const std::array<int, 4> firstWall = ReadPixel(40, 32), secondWall = ReadPixel(56, 32);
    EXPECT_LT(Brightness(firstWall) + 60, Brightness(secondWall));
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A 64x64 shadow texture with a hard edge: shadow (red 0) left of x 32, lit right of it, all at a
// view depth of 50 (green 0.5); blurred, the pixels by the edge take both sides while the radius
// lasts: the far plane and the softness fade shrink it with depth.
TEST_F(ShadowDrawingTest, TheScreenSpaceBlurWidensAHardEdgeByARadiusTheFarPlaneAndSoftnessFadeScale) {
    for (const char* name : {kShadowBlurShaderResourceName, kShadowBlurRotatedShaderResourceName}) {
        Shader* shader = MakeShader(FindBuiltinShaderText(name));
        ASSERT_TRUE(shader->IsSupported()) << name;
        TestScriptMapper().AddShader(shader, shader->GetName());
    }
    Camera& camera = MakeCamera(true);
    GetRenderManager().SetCurrentCamera(&camera);
    const struct {
        const char* name;
        float far, fade;
        bool widened;
    } cases[] = {{"far 1000, fade 1", 1000.0f, 1.0f, true}, {"far 100, fade 1", 100.0f, 1.0f, false},
                 {"far 1000, fade 5", 1000.0f, 5.0f, false}};
    GfxDevice& device = GetGfxDevice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* source = GetRenderBufferManager().GetTempBuffer(kBackBufferSize, kBackBufferSize, kRTDepthNone,
                                                                       kRTFormatARGB32, 0, kTempBufferLinear, 1);
        ASSERT_NE(source, nullptr);
        RenderTexture::SetActive(source);
        for (const int side : {0, 1}) {
            const float color[4] = {float(side), 0.5f, 0.0f, 1.0f};
            device.SetScissorRect(side * 32, 0, 32, kBackBufferSize);
            device.Clear(kGfxClearColor, color, 1.0f, 0);
        }
        device.DisableScissor();
        RenderTexture* blurred = BlurScreenSpaceShadows(source, c.far, 4.0f, c.fade);
        ASSERT_NE(blurred, source);
        EXPECT_EQ(RenderTexture::GetActive(), blurred);
        const Vector4f* params = Quillet::g_GlobalProperties->FindVector(Quillet::FastPropertyName("orvex_ShadowBlurParams").index);
        ASSERT_NE(params, nullptr);
        EXPECT_NEAR(params->x, 0.2f / c.far, 1e-7f);
        EXPECT_NEAR(params->y, 4.0f / c.far * c.fade, 1e-7f);
        EXPECT_EQ(ReadPixel(4, 32)[0], 0);
        EXPECT_EQ(ReadPixel(60, 32)[0], 255);
        const int left = ReadPixel(31, 32)[0], right = ReadPixel(32, 32)[0];
        if (c.widened) {
            EXPECT_GT(left, 10);
            EXPECT_LT(right, 245);
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(right, 255);
        }
        RenderTexture::SetActive(nullptr);
        GetRenderBufferManager().ReleaseTempBuffer(blurred);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        // A script that lists every material, hidden ones too, may destroy the blur's own: the
        // next blur drew through the freed ones. They are made again.
        dynamic_array<Object*> materials(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassMaterial, &materials, true);
        int destroyed = 0;
        for (Object* object : materials) {
            const Shader* shader = static_cast<Material*>(object)->GetShader();
            if (shader == nullptr || std::string(shader->GetName()).find("Hidden/Shadow-ScreenBlur") != 0) continue;
            DestroyObjectHighLevel(object, false);
            ++destroyed;
        }
        EXPECT_EQ(destroyed, 2);
    }
    GetRenderManager().SetCurrentCamera(nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
