// The light pre-pass path: frames of a lit scene against the forward frame, the light buffer
// without lights, objects the pre-pass cannot draw, and the stencil marks of the base pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLoops/PrePassLighting.h"
#include "Runtime/Camera/RenderLoops/PrePassRenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class PrePassTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        if (GetRenderBufferManagerPtr() == nullptr) CreateRenderBufferManager();
        Shader* lighting = MakeShader(FindBuiltinShaderText(kPrePassLightingShaderResourceName));
        ASSERT_TRUE(lighting->IsSupported());
        TestScriptMapper().AddShader(lighting, lighting->GetName());
        ProduceLightVolumeMeshes();
        // The camera's depth-capable target reaches the back buffer through a copy.
        ProduceBuiltinShader(kBlitCopyShaderResourceName);
    }
    // A camera on the pre-pass path, or null where the device has none.
    Camera* MakePrePassCamera() {
        Camera& camera = MakeCamera(false);
        camera.SetRenderingPath(kRenderPathLightPrePass);
        return camera.GetRenderingPath() == kRenderPathLightPrePass ? &camera : nullptr;
    }
    // Two grey diffuse quads side by side, a red directional light and a pre-pass camera; null where
    // the device has no pre-pass.
    Camera* MakeGreyQuadsUnderARedLight() {
        Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
        material->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
        Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
        MakeRenderer(mesh, material, Vector3f(0, 0, 0));
        Camera* camera = MakePrePassCamera();
        if (camera != nullptr)
            MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
        return camera;
    }
};

// A grey albedo keeps the lit quad (ambient and the red light) below saturation; the unlit one
// takes the ambient alone.
TEST_F(PrePassTest, APrePassFrameMatchesTheForwardFrameOfALitScene) {
    Camera* camera = MakeGreyQuadsUnderARedLight();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    const int probes[3][2] = {{40, 32}, {24, 32}, {4, 4}};
    std::array<std::array<int, 4>, 3> frames[2];
    for (const int path : {kRenderPathForwardLit, kRenderPathLightPrePass}) {
        camera->SetRenderingPath(path);
        RenderFrame();
        for (int i = 0; i < 3; ++i) frames[path == kRenderPathLightPrePass][size_t(i)] = ReadPixel(probes[i][0], probes[i][1]);
    }
    EXPECT_GT(frames[1][0][0], frames[1][1][0] + 40);
    // The 8-bit light buffer holds the light as exp2(-light): a few steps of rounding.
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(frames[1][size_t(i)][size_t(c)], frames[0][size_t(i)][size_t(c)], 4) << i << "," << c;
}

// A script that lists every material, hidden ones too (Resources.FindObjectsOfTypeAll), may destroy
// the pre-pass's own lighting material: the next frame lit through the freed one. It is made again.
TEST_F(PrePassTest, ALightingMaterialAScriptDestroyedIsMadeAgainForTheNextFrame) {
    if (MakeGreyQuadsUnderARedLight() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    const auto lightingMaterials = [] {
        dynamic_array<Object*> materials(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassMaterial, &materials, true);
        std::vector<Material*> found;
        for (Object* object : materials) {
            Shader* shader = static_cast<Material*>(object)->GetShader();
            if (shader != nullptr && std::string(shader->GetName()) == "Hidden/Internal-PrePassLighting")
                found.push_back(static_cast<Material*>(object));
        }
        return found;
    };
    RenderFrame();
    const std::array<int, 4> lit = ReadPixel(40, 32);
    std::vector<Material*> made = lightingMaterials();
    ASSERT_EQ(made.size(), 1u);
    DestroyObjectHighLevel(made[0], false);
    RenderFrame();
    EXPECT_EQ(lightingMaterials().size(), 1u);
    EXPECT_EQ(ReadPixel(40, 32), lit);
}

// An HDR camera adds its lights into a floating-point light buffer with the lighting shader's
// second pass: the frame matches the low-range one.
TEST_F(PrePassTest, AnHDRCameraLightsThePrePassFrameAsTheLowRangeOneDoes) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    material->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}}), material, Vector3f(0, 0, 0));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
    std::array<std::array<int, 4>, 2> frames[2];
    for (const bool hdr : {false, true}) {
        camera->SetHDR(hdr);
        RenderFrame();
        frames[hdr] = {ReadPixel(40, 32), ReadPixel(24, 32)};
    }
    camera->SetHDR(false);
    EXPECT_GT(frames[1][0][0], frames[1][1][0] + 40);
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(frames[1][size_t(i)][size_t(c)], frames[0][size_t(i)][size_t(c)], 4) << i << "," << c;
}

// Fog reaches the frame once whatever the path: the forward path's second light adds its light
// fogged to black, not a second share of the fog colour, and the pre-pass keeps fog out of its
// normals, which would turn the lighting of every fogged pixel.
TEST_F(PrePassTest, AFoggedSceneOfOneOrTwoLightsLooksTheSameOnEveryPath) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    material->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    const Vector3f tilted(0.48f, 0.36f, -0.8f);
    MakeRenderer(MakeQuads({{-1.0f, tilted}, {0.0f, tilted}}), material, Vector3f(0, 0, 0));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    const ColorRGBAf colors[2] = {ColorRGBAf(0.6f, 0.4f, 0.2f, 1), ColorRGBAf(0.2f, 0.4f, 0.6f, 1)};
    // A blue fog, a third or so of the colour at the quad's distance.
    m_Settings->SetUseFog(true);
    m_Settings->SetFogColor(ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f));
    m_Settings->SetLinearFogRange(0.0f, 15.0f);
    for (const auto& [fogMode, density] : {std::pair{kFogLinear, 0.0f}, std::pair{kFogExp, 0.08f}, std::pair{kFogExp2, 0.1f}}) {
        m_Settings->SetFogMode(fogMode);
        m_Settings->SetFogDensity(density);
        m_Settings->ApplyFog();
        for (int lights = 1; lights <= 2; ++lights) {
            SCOPED_TRACE(testing::Message() << "fog mode " << fogMode << ", " << lights << " lights");
            std::vector<Light*> made;
            for (int i = 0; i < lights; ++i) {
                made.push_back(&MakeLight(kLightDirectional, Vector3f(), Quaternionf(), colors[i]));
                made.back()->SetRenderMode(kLightRenderImportant);
            }
            std::array<int, 4> frames[3];
            const int paths[3] = {kRenderPathForwardLit, kRenderPathLightPrePass, kRenderPathVertexLit};
            for (int p = 0; p < 3; ++p) {
                camera->SetRenderingPath(paths[p]);
                RenderFrame();
                frames[p] = ReadPixel(32, 32);
            }
            for (int p = 1; p < 3; ++p)
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(frames[p][size_t(c)], frames[0][size_t(c)], 4) << "path " << paths[p] << ", channel " << c;
            for (Light* light : made) {
                m_Objects.erase(std::find(m_Objects.begin(), m_Objects.end(), &light->GetGameObject()));
                DestroyObjectHighLevel(&light->GetGameObject());
            }
        }
    }
    // The scene's fog stays in the shaders' global values after the settings go.
    m_Settings->SetUseFog(false);
    m_Settings->ApplyFog();
}

// The forward passes light a point light per vertex; the pre-pass per pixel, at the position it
// rebuilds from depth: albedo 0.5 x (ambient 0.2 + (1 - d^2 / range^2)) at the probe's point of the
// quad, which faces the light.
TEST_F(PrePassTest, APointLightFallsOffWithTheDistanceOfEachPixelOnThePrePass) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    material->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}}), material, Vector3f(0, 0, 0));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& light = MakeLight(kLightPoint, Vector3f(2, 0, 0), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    light.SetRange(4.0f);
    RenderFrame();
    // 64 pixels over the 60-degree view at 5 units.
    const float halfWidth = 5.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    for (const int px : {34, 38, 42}) {
        const float x = (float(px) + 0.5f - 32.0f) / 32.0f * halfWidth, y = 0.5f / 32.0f * halfWidth;
        const float d2 = (2.0f - x) * (2.0f - x) + y * y;
        const float lit = 0.5f * (0.2f + (1.0f - d2 / 16.0f) * (2.0f - x) / std::sqrt(d2));
        EXPECT_NEAR(ReadPixel(px, 32)[0], int(lit * 255.0f + 0.5f), 3) << px;
    }
    EXPECT_NEAR(ReadPixel(24, 32)[0], 26, 3);
}

// A wall of grey "Diffuse" quads over x -2..2 facing the camera; the left and right halves may
// lie in different layers.
class PrePassLightShapeTest : public PrePassTest {
protected:
    void MakeWall(int leftLayer = 0, int rightLayer = 0) {
        Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
        material->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
        MakeRenderer(MakeQuads({{-2.0f, Vector3f(0, 0, -1)}, {-1.0f, Vector3f(0, 0, -1)}}), material, Vector3f(0, 0, 0), leftLayer);
        MakeRenderer(MakeQuads({{0.0f, Vector3f(0, 0, -1)}, {1.0f, Vector3f(0, 0, -1)}}), material, Vector3f(0, 0, 0), rightLayer);
    }
    // The red a pixel of the wall at x takes from the ambient (0.2) and a point light straight in
    // front of the wall's centre, its albedo 0.5.
    static int PointLit(float lightZ, float range, float x) {
        const float d2 = x * x + lightZ * lightZ, facing = -lightZ / std::sqrt(d2);
        return int(0.5f * (0.2f + std::max(0.0f, 1.0f - d2 / (range * range)) * facing) * 255.0f + 0.5f);
    }
    // Wall x of a pixel column at the wall's distance of 5.
    static float WallX(int px) { return (float(px) + 0.5f - 32.0f) / 32.0f * 5.0f * std::tan(30.0f * 3.14159265f / 180.0f); }
};

// The spot light shades through its pyramid: inside its cone the wall is lit, outside it keeps
// the ambient only.
TEST_F(PrePassLightShapeTest, ASpotLightLightsItsConeOnly) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& light = MakeLight(kLightSpot, Vector3f(0, 0, -3), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    light.SetRange(10.0f);
    light.SetSpotAngle(30.0f);
    RenderFrame();
    EXPECT_GT(ReadPixel(32, 32)[0], 26 + 60);
    EXPECT_NEAR(ReadPixel(50, 32)[0], 26, 3);
    EXPECT_NEAR(ReadPixel(14, 32)[0], 26, 3);
}

// A light's cookie masks it: a clear one (alpha 0) leaves the wall to the ambient, for a spot light
// over its cone and for a directional light over its cookie's plane.
TEST_F(PrePassLightShapeTest, AClearCookieMasksSpotAndDirectionalLights) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& spot = MakeLight(kLightSpot, Vector3f(0, 0, -3), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    spot.SetRange(10.0f);
    spot.SetSpotAngle(30.0f);
    Light& directional = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    directional.SetEnabled(false);
    for (Light* light : {&spot, &directional}) {
        light->SetEnabled(true);
        RenderFrame();
        EXPECT_GT(ReadPixel(32, 32)[0], 26 + 60) << light->GetType();
        light->SetCookie(GetBlackTexture());
        RenderFrame();
        EXPECT_NEAR(ReadPixel(32, 32)[0], 26, 3) << light->GetType();
        light->SetEnabled(false);
    }
}

// A light whose cookie is destroyed lights as one without a cookie, where it kept the cookie's
// keyword and drew through whatever cookie another light had left: here the clear one of a
// second light.
TEST_F(PrePassLightShapeTest, ALightWhoseCookieIsDestroyedLightsAsWithoutOne) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    const auto makeClearCookie = [](int classID) {
        auto* cookie = static_cast<Texture2D*>(Object::Produce(classID, 0, kMemDefault, kCreateDefault));
        cookie->Reset();
        cookie->FinishLoad(kAwakeFromCode);
        const int faces = classID == kClassCubemap ? 6 : 1;
        cookie->InitTexture(4, 4, kTexFormatRGBA32, 0, faces, 0);
        std::memset(cookie->GetRawImageData(), 0, size_t(4 * 4 * 4 * faces));
        cookie->UpdateImageDataDontTouchMipmaps();
        return cookie;
    };
    Light& masked = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(0, 1, 0, 1));
    Texture2D* kept = makeClearCookie(kClassTexture2D);
    masked.SetCookie(kept);
    Light& directional = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    Light& point = MakeLight(kLightPoint, Vector3f(0, 0, -3), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    point.SetRange(10.0f);
    for (Light* light : {&directional, &point}) {
        directional.SetEnabled(light == &directional);
        point.SetEnabled(light == &point);
        RenderFrame();
        const std::array<int, 4> uncovered = ReadPixel(32, 32);
        EXPECT_GT(uncovered[0], 26 + 60) << light->GetType();
        Texture2D* cookie = makeClearCookie(light == &point ? kClassCubemap : kClassTexture2D);
        light->SetCookie(cookie);
        RenderFrame();
        EXPECT_NEAR(ReadPixel(32, 32)[0], 26, 3) << light->GetType();
        Object::DestroySingleObject(cookie);
        for (int frame = 0; frame < 2; ++frame) {
            RenderFrame();
            EXPECT_NEAR(ReadPixel(32, 32)[0], uncovered[0], 3) << light->GetType() << " frame " << frame;
        }
        EXPECT_EQ(light->GetCookieTexture(), nullptr);
    }
    Object::DestroySingleObject(kept);
}

// Seen from inside its volume a point light shades the volume's far side with the depth test
// reversed: the wall is lit as from outside.
TEST_F(PrePassLightShapeTest, ACameraInsideAPointLightsVolumeStillSeesItsLight) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& light = MakeLight(kLightPoint, Vector3f(0, 0, -4.5f), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    light.SetRange(6.0f);
    RenderFrame();
    for (const int px : {20, 32, 44}) EXPECT_NEAR(ReadPixel(px, 32)[0], PointLit(-4.5f, 6.0f, WallX(px)), 3) << px;
}

// Each light's volume mark is cleared behind it without touching the base pass's marks, so a
// second light over the same pixels still finds them.
TEST_F(PrePassLightShapeTest, OverlappingPointLightVolumesBothLightTheirPixels) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& first = MakeLight(kLightPoint, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    first.SetRange(2.0f);
    RenderFrame();
    const int one = ReadPixel(32, 32)[0];
    EXPECT_NEAR(one, PointLit(-1.0f, 2.0f, WallX(32)), 3);
    Light& second = MakeLight(kLightPoint, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    second.SetRange(2.0f);
    RenderFrame();
    // The second light adds as much again (the light buffer multiplies exp2(-light)).
    EXPECT_NEAR(ReadPixel(32, 32)[0], 2 * one - 26, 4);
}

// A light whose culling mask leaves out the right half's layer leaves it to the ambient, through
// that layer's stencil bit.
TEST_F(PrePassLightShapeTest, ALightSkipsTheLayersItsCullingMaskLeavesOut) {
    MakeWall(0, 5);
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    light.SetCullingMask(~(1u << 5));
    RenderFrame();
    EXPECT_NEAR(ReadPixel(20, 32)[0], int(0.5f * 1.2f * 255.0f + 0.5f), 3);
    EXPECT_NEAR(ReadPixel(44, 32)[0], 26, 3);
}

// The light as a file made by the lightmapper stores it: its own stream with the baked flag and
// the lightmapping mode set, read back through its transfer (nothing else sets the flag).
void ReadAsLightmapped(Light& light, int mode) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    WriteObjectToBuffer(light, bytes, 0);
    TypeTree tree;
    BuildTypeTree(light, tree, 0);
    size_t position = 0;
    for (const TypeTree& field : tree.m_Children) {
        if (field.m_Name == "m_ActuallyLightmapped") bytes[position] = 1;
        if (field.m_Name == "m_Lightmapping") std::memcpy(&bytes[position], &mode, sizeof mode);
        ASSERT_TRUE(SerializeTest::WalkTypeTree(field, bytes.data(), bytes.size(), position)) << field.m_Name.c_str();
    }
    ASSERT_EQ(position, bytes.size());
    ReadObjectFromBuffer(light, bytes, 0);
    ASSERT_TRUE(light.IsActuallyLightmapped());
    ASSERT_EQ(light.GetLightmappingMode(), mode);
}

// The wall's left half is lightmapped (by a black lightmap), its right half not. A baked light
// lights only what its lightmaps left out, unless dual lightmaps give it its second pass, which
// lights the lightmapped pixels within the shadow distance too, and not those beyond it; a light
// baked alone (mode 2) is not drawn at all.
TEST_F(PrePassLightShapeTest, ALightmappedLightLightsTheLightmappedPixelsOnlyInItsSecondPass) {
    MakeWall();
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    auto* quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
    quality->Reset();
    SetManagerPtrInContext(kQualitySettingsIndex, quality);
    float& shadowDistance = quality->GetLevels()[size_t(quality->GetQualityLevel())].shadowDistance;
    shadowDistance = 100.0f;
    auto* lightmaps = static_cast<LightmapSettings*>(Object::Produce(kClassLightmapSettings, 0, kMemDefault, kCreateDefault));
    std::vector<LightmapData> maps(1);
    maps[0].m_Lightmap = GetBlackTexture();
    lightmaps->SetLightmaps(maps);
    SetManagerPtrInContext(kLightmapSettingsIndex, lightmaps);
    auto* left = static_cast<Renderer*>(m_Objects[0]->QueryComponentExactClassID(kClassMeshRenderer));
    left->SetLightmapIndexChecked(0);
    RenderFrame();
    const std::array<int, 2> dark = {ReadPixel(20, 32)[0], ReadPixel(44, 32)[0]};
    Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 0, 0, 1));
    // The wall stands 5 in front of the camera.
    const struct {
        int mode, lightmapsMode;
        float shadowDistance;
        bool leftLit, rightLit;
    } cases[] = {{1, kSingleLightmapsMode, 100, false, true},
                 {1, kDualLightmapsMode, 100, true, true},
                 {1, kDualLightmapsMode, 2, false, true},
                 {2, kDualLightmapsMode, 100, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.lightmapsMode << " " << c.shadowDistance);
        ReadAsLightmapped(light, c.mode);
        lightmaps->SetLightmapsMode(c.lightmapsMode);
        shadowDistance = c.shadowDistance;
        RenderFrame();
        EXPECT_EQ(ReadPixel(20, 32)[0] > dark[0] + 60, c.leftLit);
        EXPECT_EQ(ReadPixel(44, 32)[0] > dark[1] + 60, c.rightLit);
    }
    SetManagerPtrInContext(kLightmapSettingsIndex, nullptr);
    Object::DestroySingleObject(lightmaps);
    SetManagerPtrInContext(kQualitySettingsIndex, nullptr);
    Object::DestroySingleObject(quality);
}

TEST(PrePassLightShape, QuadsForLightsCrossingBothPlanesAndDirectionalOnesSpheresBySizePyramidsForSpots) {
    const struct {
        int type;
        bool nearCrossed, farCrossed;
        float height;
        PrePassLightShape shape;
    } cases[] = {
        {kLightDirectional, false, false, 1.0f, kPrePassShapeQuad}, {kLightPoint, true, true, 1.0f, kPrePassShapeQuad},
        {kLightPoint, false, false, 0.3f, kPrePassShapeIcosphere},  {kLightPoint, false, false, 0.2f, kPrePassShapeIcosahedron},
        {kLightPoint, true, false, 0.2f, kPrePassShapeIcosahedron}, {kLightSpot, false, true, 0.9f, kPrePassShapePyramid},
        {kLightSpot, true, true, 0.9f, kPrePassShapeQuad},
    };
    for (const auto& c : cases) {
        ActiveLight light;
        light.type = c.type;
        light.crossesNearPlane = c.nearCrossed;
        light.crossesFarPlane = c.farCrossed;
        light.screenRect = Rectf(0.0f, 0.0f, 0.5f, c.height);
        EXPECT_EQ(ChoosePrePassLightShape(light), c.shape) << c.type << " " << c.nearCrossed << c.farCrossed << " " << c.height;
    }
}

// Covered pixels only; without lightmaps or lightmapped within the shadow distance by pass; the
// left-out layers' bits must be clear; a marked volume also needs its mark and clears only it.
TEST(PrePassLightShape, TheLightingStencilSelectsThePixelsOfEachPass) {
    const struct {
        int kind, base;
        bool second;
        int excluded;
        bool marked;
        int read, write, ref;
    } cases[] = {
        {0, 0, false, 0, false, 0x80, 0xFF, 0x80},      {1, 0x40, false, 0, false, 0xC0, 0xFF, 0xC0},
        {2, 0, true, 0, false, 0xE0, 0xFF, 0x80},       {0, 0, false, 0x9, false, 0x89, 0xFF, 0x80},
        {0, 0, false, 0x2, true, 0x92, 0x10, 0x90},
    };
    for (const auto& c : cases) {
        const PrePassLightStencil s = ComputePrePassLightStencil(c.kind, c.base, c.second, c.excluded, c.marked);
        EXPECT_EQ(s.readMask, c.read);
        EXPECT_EQ(s.writeMask, c.write);
        EXPECT_EQ(s.reference, c.ref);
        EXPECT_EQ(s.zeroOnAllOps, c.marked);
    }
    LayerStencilTable layers;
    for (int& entry : layers.entries) entry = -1;
    layers.entries[3] = 3;  // layer 2
    layers.entries[6] = 1;  // layer 5
    EXPECT_EQ(ExcludedLayerStencilBits(layers, ~0u), 0);
    EXPECT_EQ(ExcludedLayerStencilBits(layers, ~(1u << 2)), 0x8);
    EXPECT_EQ(ExcludedLayerStencilBits(layers, 0u), 0xA);
}

TEST_F(PrePassTest, WithoutVisibleLightsTheLightBufferIsSixteenTexelsWhiteOrBlackForHDR) {
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    GetRenderManager().SetCurrentCamera(camera);
    for (const bool hdr : {false, true}) {
        camera->SetHDR(hdr);
        camera->SetupRender(kRenderFlagSetTarget);
        RenderLoopContext context(*camera);
        ActiveLights lights;
        ActiveLight hidden;
        lights.lights.push_back(hidden);
        RenderTexture* mainShadow = nullptr;
        const PrePassLightingInputs inputs;
        RenderTexture* buffer = RenderPrePassLighting(context, lights, inputs, mainShadow);
        EXPECT_EQ(mainShadow, nullptr);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->GetDataWidth(), 16);
        EXPECT_EQ(buffer->GetDataHeight(), 16);
        RenderTexture::SetActive(buffer);
        if (hdr) {
            // Float pixels do not read back as bytes: the HDR buffer is known by its format.
            EXPECT_EQ(buffer->GetColorFormat(), GetGfxDevice().GetDefaultHDRRenderTextureFormat());
        } else {
            EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 255, 255, 255));
        }
        EXPECT_EQ(context.m_TemporaryBufferCount, 1);
        context.ReleaseTemporaryBuffers();
    }
    camera->SetHDR(false);
    GetRenderManager().SetCurrentCamera(nullptr);
}

TEST_F(PrePassTest, AnObjectWithoutAPrePassSubShaderDrawsForwardAfterThePrePass) {
    const std::string forwardOnly =
        "Shader \"Test/ForwardOnly\" { SubShader { Pass { Tags { \"LIGHTMODE\" = \"FORWARDBASE\" } Cull Off\n" +
        BuiltinPassPrograms("lowp float unused;",
                            "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; unused = 0.0; }",
                            "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }") +
        " } } }";
    // The forward quad stands nearer, over the left half of the pre-pass one.
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}}), MakeMaterial(forwardOnly), Vector3f(0, 0, -1));
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}, {0.0f, Vector3f(0, 0, -1)}}),
                 MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName)), Vector3f(0, 0, 0));
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(20, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 51, 51, 51, 255, 3));
}

// Two forward-only quads that write no depth of their own, the right one not receiving shadows,
// under a transparent green pair behind them: green shows wherever the target's depth does not
// hold a quad's depth. The device may sample the target's depth while the test lives.
class PrePassLeftoverDepthTest : public PrePassTest {
protected:
    void SetUp() override {
        PrePassTest::SetUp();
        m_SavedCap = gGraphicsCaps.depthStencilTextures;
        gGraphicsCaps.depthStencilTextures = true;
        const std::string red =
            "Shader \"Test/ForwardNoDepth\" { SubShader { Tags { \"RenderType\" = \"Opaque\" }\n"
            "Pass { Tags { \"LIGHTMODE\" = \"FORWARDBASE\" } ZWrite Off Cull Off\n" +
            BuiltinPassPrograms("", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }",
                                "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }") +
            " } } }";
        const std::string green =
            "Shader \"Test/TransparentGreen\" { SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { ZWrite Off Cull Off\n" +
            BuiltinPassPrograms("", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }",
                                "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }") +
            " } } }";
        MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}}), MakeMaterial(red), Vector3f(0, 0, -1));
        MakeRenderer(MakeQuads({{0.0f, Vector3f(0, 0, -1)}}), MakeMaterial(red), Vector3f(0, 0, -1)).SetReceiveShadows(false);
        MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}, {0.0f, Vector3f(0, 0, -1)}}), MakeMaterial(green), Vector3f(0, 0, -0.5f));
    }
    void TearDown() override {
        gGraphicsCaps.depthStencilTextures = m_SavedCap;
        PrePassTest::TearDown();
    }
    static void AddDepthShader() {
        Shader* depth = MakeShader(FindBuiltinShaderText(kDepthTextureShaderResourceName));
        ASSERT_TRUE(depth->IsSupported());
        TestScriptMapper().AddShader(depth, depth->GetName());
    }
    static void RemoveDepthShaders() {
        while (Shader* depth = TestScriptMapper().FindShader("Hidden/Camera-DepthTexture")) DestroyTestObject(depth);
    }
    // Whether the left (shadow-receiving) and right quads reached the target's depth.
    std::array<bool, 2> LeftoversInDepth() {
        RenderFrame();
        std::array<bool, 2> inDepth = {};
        for (const int i : {0, 1}) {
            const std::array<int, 4> pixel = ReadPixel(i == 0 ? 25 : 39, 32);
            EXPECT_TRUE(PixelNear(pixel, 255, 0, 0, 255) || PixelNear(pixel, 0, 255, 0, 255)) << i;
            inDepth[size_t(i)] = PixelNear(pixel, 255, 0, 0, 255);
        }
        return inDepth;
    }
    bool m_SavedCap = false;
};

TEST_F(PrePassLeftoverDepthTest, ACameraAskingForDepthGetsEveryLeftoversDepthInTheTarget) {
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    AddDepthShader();
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{false, false}));
    camera->SetDepthTextureMode(1);
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{true, true}));
    // A device that cannot sample the target's depth leaves it to the camera's own depth texture.
    gGraphicsCaps.depthStencilTextures = false;
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{false, false}));
    gGraphicsCaps.depthStencilTextures = true;
    RemoveDepthShaders();
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{false, false}));
}

// The main directional light's shadows need the depth of the leftovers that receive them.
TEST_F(PrePassLeftoverDepthTest, AShadowedMainLightGetsTheDepthOfTheLeftoversReceivingShadows) {
    if (MakePrePassCamera() == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    AddDepthShader();
    Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{false, false}));
    ShadowSettings shadows = light.GetShadows();
    shadows.m_Type = 1;
    light.SetShadows(shadows);
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{true, false}));
    RemoveDepthShaders();
    EXPECT_EQ(LeftoversInDepth(), (std::array<bool, 2>{false, false}));
}

// Where the lighting samples the target's depth, it is bound by its device texture with the
// target's texel size over the normals buffer's; else the depth texture itself is bound.
TEST_F(PrePassLeftoverDepthTest, TheSampledTargetDepthIsPublishedWithTheTargetsTexelSize) {
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    const int32_t name = Quillet::FastPropertyName("_CameraDepthTexture").index;
    const float size = float(kBackBufferSize);
    for (const bool sampled : {true, false}) {
        gGraphicsCaps.depthStencilTextures = sampled;
        RenderFrame();
        const Quillet::PropertySheet::TextureEntry* entry = Quillet::g_GlobalProperties->FindTextureEntry(name);
        ASSERT_TRUE(entry != nullptr && entry->texEnv != nullptr);
        EXPECT_NE(entry->texEnv->GetTextureId(), 0);
        EXPECT_EQ(entry->texEnv->GetTexture() == nullptr, sampled);
        const Vector4f* texel = Quillet::g_GlobalProperties->FindVector(Quillet::FastPropertyName("_CameraDepthTexture_TexelSize").index);
        ASSERT_NE(texel, nullptr);
        EXPECT_TRUE(texel->x == 1.0f / size && texel->y == 1.0f / size && texel->z == size && texel->w == size) << sampled;
    }
}

// A red forward-only shader of the opaque render type, with more sub-shader tags before it.
std::string ForwardOpaqueShader(const std::string& name, const std::string& tags) {
    return "Shader \"" + name + "\" { SubShader { Tags { " + tags + "\"RenderType\" = \"Opaque\" }\n"
           "Pass { Tags { \"LIGHTMODE\" = \"FORWARDBASE\" } Cull Off\n" +
           BuiltinPassPrograms("", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                   "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }",
                               "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }") +
           " } } }";
}

// A transparent pass that shows the camera's depth-normals texture where it covers the screen.
std::string ShowDepthNormalsShader() {
    return "Shader \"Test/ShowDepthNormals\" { SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { ZTest Always ZWrite Off Cull Off\n" +
           BuiltinPassPrograms("highp vec4 clip;",
                               "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; clip = gl_Position; }",
                               "uniform sampler2D _CameraDepthNormalsTexture;\n"
                               "void main() { gl_FragColor = texture2D(_CameraDepthNormalsTexture, clip.xy / clip.w * 0.5 + 0.5); }") +
           " } } }";
}

// A transparent quad shows the depth-normals texture the pre-pass made where it covers the opaque
// one: the view-space normal of a quad facing the camera is (0, 0, -1) in x and y 0.5, and its depth
// over the far plane is small; outside the opaque quad the texture keeps its clear colour.
TEST_F(PrePassTest, ACameraAskingForDepthNormalsGetsThemFromTheNormalsBufferAndDepth) {
    Shader* combine = MakeShader(FindBuiltinShaderText(kCombineDepthNormalsShaderResourceName));
    ASSERT_TRUE(combine->IsSupported());
    TestScriptMapper().AddShader(combine, combine->GetName());
    const std::string show = ShowDepthNormalsShader();
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}}), MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName)), Vector3f(0, 0, 0));
    MakeRenderer(MakeQuads({{-2.0f, Vector3f(0, 0, -1)}, {-1.0f, Vector3f(0, 0, -1)}, {0.0f, Vector3f(0, 0, -1)}}), MakeMaterial(show),
                 Vector3f(0, 0, -1));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    camera->SetDepthTextureMode(2);
    RenderFrame();
    const std::array<int, 4> covered = ReadPixel(26, 32);
    EXPECT_NEAR(covered[0], 128, 3);
    EXPECT_NEAR(covered[1], 128, 3);
    EXPECT_LT(covered[2], 250);
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 128, 128, 255, 255, 3));
}

// An opaque quad without a pre-pass sub-shader, drawn forward after the pre-pass, reaches the
// depth-normals texture too: its texels hold its normal and depth, not the clear colour.
TEST_F(PrePassTest, AnObjectDrawnForwardAfterThePrePassIsInTheDepthNormalsTexture) {
    for (const char* name : {kCombineDepthNormalsShaderResourceName, kDepthNormalsTextureShaderResourceName}) {
        Shader* shader = MakeShader(FindBuiltinShaderText(name));
        ASSERT_TRUE(shader->IsSupported()) << name;
        TestScriptMapper().AddShader(shader, shader->GetName());
    }
    const std::string forwardOnly = ForwardOpaqueShader("Test/ForwardOpaque", "");
    const std::string show = ShowDepthNormalsShader();
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}}), MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName)), Vector3f(0, 0, 0));
    MakeRenderer(MakeQuads({{0.0f, Vector3f(0, 0, -1)}}), MakeMaterial(forwardOnly), Vector3f(0, 0, 0));
    MakeRenderer(MakeQuads({{-2.0f, Vector3f(0, 0, -1)}, {-1.0f, Vector3f(0, 0, -1)}, {0.0f, Vector3f(0, 0, -1)}, {1.0f, Vector3f(0, 0, -1)}}),
                 MakeMaterial(show), Vector3f(0, 0, -1));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    camera->SetDepthTextureMode(2);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        RenderFrame();
        for (const int x : {26, 40}) {
            const std::array<int, 4> covered = ReadPixel(x, 32);
            EXPECT_NEAR(covered[0], 128, 3) << x;
            EXPECT_NEAR(covered[1], 128, 3) << x;
            EXPECT_LT(covered[2], 250) << x;
        }
        EXPECT_TRUE(PixelNear(ReadPixel(56, 32), 128, 128, 255, 255, 3));
    }
}

// A final filter that shows the camera's depth texture as grey over the whole image.
Material* s_ShowDepthMaterial = nullptr;
void ShowDepthFilter(Object*, RenderTexture* source, RenderTexture* destination) {
    BlitWithMaterial(source, destination, *s_ShowDepthMaterial, -1, true);
}

// An opaque quad in the transparent queue, drawn after the after-opaque filters, reaches the
// pre-pass depth texture where the device samples depth and the camera asks for it: a final
// filter reads its depth, not the cleared 1, beside the pre-pass quad's.
TEST_F(PrePassTest, AnOpaqueObjectOfTheTransparentQueueIsInThePrePassDepthTexture) {
    Shader* depthShader = MakeShader(FindBuiltinShaderText(kDepthTextureShaderResourceName));
    ASSERT_TRUE(depthShader->IsSupported());
    TestScriptMapper().AddShader(depthShader, depthShader->GetName());
    const std::string late = ForwardOpaqueShader("Test/LateOpaque", "\"Queue\" = \"Transparent\" ");
    s_ShowDepthMaterial = MakeMaterial(
        "Shader \"Test/ShowDepthTexture\" { SubShader { Pass { ZTest Always ZWrite Off Cull Off\n" +
        BuiltinPassPrograms("highp vec2 uv;",
                            "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                            "uniform highp sampler2D _CameraDepthTexture;\n"
                            "void main() { gl_FragColor = vec4(texture2D(_CameraDepthTexture, uv).r); }") +
        " } } }");
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, -1)}}), MakeMaterial(late), Vector3f(0, 0, 0));
    MakeRenderer(MakeQuads({{0.0f, Vector3f(0, 0, -1)}}), MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName)), Vector3f(0, 0, 0));
    Camera* camera = MakePrePassCamera();
    if (camera == nullptr) GTEST_SKIP() << "no light pre-pass on this device";
    camera->GetImageFilters().AddImageFilter(ImageFilter{camera, &ShowDepthFilter, false, false});
    const bool savedCap = gGraphicsCaps.depthStencilTextures;
    const struct {
        bool sampled;
        unsigned mode;
        bool lateInDepth;
    } cases[] = {{true, 1u, true}, {true, 0u, false}, {false, 1u, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampled << " " << c.mode);
        gGraphicsCaps.depthStencilTextures = c.sampled;
        camera->SetDepthTextureMode(c.mode);
        RenderFrame();
        EXPECT_EQ(ReadPixel(26, 32)[0] < 250, c.lateInDepth);
        EXPECT_LT(ReadPixel(40, 32)[0], 250);
        EXPECT_GT(ReadPixel(56, 32)[0], 250);
    }
    gGraphicsCaps.depthStencilTextures = savedCap;
    camera->GetImageFilters().RemoveImageFilter(camera, &ShowDepthFilter);
}

// The 3.0 device copies the bound target's depth into a depth texture, which then reads back the
// cleared depth; the 2.0 device has no copy (its pre-pass draws the depth a second time).
TEST_F(PrePassTest, TheThreeDeviceCopiesTheBoundDepthIntoADepthTexture) {
    GfxDevice& device = GetGfxDevice();
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* target = RenderTexture::GetCreated(pool.GetTempBuffer(kBackBufferSize, kBackBufferSize, kRTDepth24, 0, 0, kTempBufferLinear, 1));
    RenderTexture* copy =
        RenderTexture::GetCreated(pool.GetTempBuffer(kBackBufferSize, kBackBufferSize, kRTDepth24, kRTFormatDepth, 0, kTempBufferLinear, 1));
    ASSERT_NE(target, nullptr);
    ASSERT_NE(copy, nullptr);
    copy->SetFilterMode(0);
    device.BeginFrame();
    RenderTexture::SetActive(target);
    const float black[4] = {0, 0, 0, 1};
    device.Clear(7u, black, 0.75f, 0);
    const bool copied = device.CopyActiveDepthInto(copy->GetDepthSurface());
    EXPECT_EQ(copied, device.GetRenderer() == kGfxRendererOpenGLES30);
    if (copied) {
        const std::string show =
            "Shader \"Test/ShowDepth\" { Properties { _MainTex (\"Depth\", 2D) = \"white\" {} }\n"
            "SubShader { Pass { ZTest Always ZWrite Off Cull Off\n" +
            BuiltinPassPrograms("highp vec2 uv;",
                                "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                                "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                                "uniform highp sampler2D _MainTex;\n"
                                "void main() { gl_FragColor = vec4(texture2D(_MainTex, uv).r); }") +
            " } } }";
        BlitWithMaterial(copy, nullptr, *MakeMaterial(show), -1, true);
        EXPECT_NEAR(ReadPixel(20, 40)[0], 191, 3);
    }
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    pool.ReleaseTempBuffer(copy);
    pool.ReleaseTempBuffer(target);
}

// The first four layers some light leaves out get bits 3 to 0; later ones none; zero masks count
// as no light at all.
TEST(PrePassStencil, LayersLeftOutByLightsGetTheFirstFourStencilBits) {
    const struct {
        std::vector<unsigned> masks;
        unsigned leftOut;
        std::vector<std::pair<int, int>> bits;  // layer, bit
        int count;
    } cases[] = {
        {{~0u}, 0u, {{0, -1}, {5, -1}}, 0},
        {{~0u, 0u}, 0u, {{0, -1}}, 0},
        {{~0x24u}, 0x24u, {{2, 3}, {5, 2}, {0, -1}}, 2},
        {{~0x0Fu, ~0xF0u}, 0xFFu, {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, -1}, {7, -1}}, 8},
    };
    for (const auto& c : cases) {
        const LayerStencilTable table = BuildLayerStencilTable(c.masks.data(), int(c.masks.size()));
        EXPECT_EQ(unsigned(table.entries[0]), c.leftOut);
        EXPECT_EQ(table.count, c.count);
        for (const auto& [layer, bit] : c.bits) EXPECT_EQ(table.entries[size_t(layer + 1)], bit) << layer;
    }
}

TEST(PrePassBatching, OnlyStaticallyBatchedObjectsOfOneStateShareAGroup) {
    PrePassGroupKey group;
    group.staticBatched = true;
    group.lightmapIndex = 1;
    const struct {
        const char* what;
        void (*change)(PrePassGroupKey&);
        bool base, final;
    } cases[] = {
        {"the same", [](PrePassGroupKey&) {}, true, true},
        {"not statically batched", [](PrePassGroupKey& k) { k.staticBatched = false; }, false, false},
        {"another transform type", [](PrePassGroupKey& k) { k.transformType = 1; }, false, false},
        {"another sub-shader", [](PrePassGroupKey& k) { k.subShader = 2; }, false, false},
        {"another property block", [](PrePassGroupKey& k) { k.propertyBlockHash = 9; }, false, false},
        {"inverse scale off by 1e-5", [](PrePassGroupKey& k) { k.inverseScale += 1e-5f; }, false, false},
        {"LOD fade off by 0.05", [](PrePassGroupKey& k) { k.lodFade = 0.05f; }, true, false},
        {"LOD fade off by 0.1", [](PrePassGroupKey& k) { k.lodFade = 0.1f; }, false, false},
        {"another lightmap", [](PrePassGroupKey& k) { k.lightmapIndex = 2; }, true, false},
        {"a lightmap offset of -0", [](PrePassGroupKey& k) { k.lightmapScaleOffset.z = -0.0f; }, true, false},
    };
    for (const auto& c : cases) {
        PrePassGroupKey key = group;
        c.change(key);
        EXPECT_EQ(PrePassJoinsGroup(key, group, false), c.base) << c.what;
        EXPECT_EQ(PrePassJoinsGroup(key, group, true), c.final) << c.what;
    }
}

TEST(PrePassStencil, TheBaseStencilMarksCoverageLightmapsShadowDistanceAndLayer) {
    EXPECT_EQ(PrePassBaseStencilRef(false, false, 0), 0xC0);
    EXPECT_EQ(PrePassBaseStencilRef(true, false, 0), 0x80);
    EXPECT_EQ(PrePassBaseStencilRef(true, true, 0x4), 0xA4);
    EXPECT_EQ(PrePassBaseStencilRef(false, true, 0x8), 0xE8);
}

}}  // namespace ::ORVEX_FILE_ID
