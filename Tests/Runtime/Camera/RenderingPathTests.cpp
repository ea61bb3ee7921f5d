// The rendering paths: on the vertex-lit path, which fixed-function lights an object gets and
// frames drawn on it against the forward frame of the same scene; on the light pre-pass path, which
// renderers culling marks as drawn forward and gives light lists.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/ForwardLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class RenderingPathTest : public CameraDrawingTest {
protected:
    // Point lights along +x from an object at the origin, the nearer brighter.
    ActiveLights PointLightsInARow(int count) {
        ActiveLights lights;
        for (int i = 0; i < count; ++i) {
            Light& light = MakeLight(kLightPoint, Vector3f(float(i + 1), 0, 0), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
            ActiveLight record;
            record.light = &light;
            record.type = kLightPoint;
            lights.lights.push_back(record);
        }
        return lights;
    }
    // Green in a forward base pass, with no pass of another path.
    static std::string ForwardOnlyGreenShader() {
        return "Shader \"Test/ForwardOnly\" { SubShader { Pass { Tags { \"LIGHTMODE\" = \"FORWARDBASE\" } Cull Off\n" +
               BuiltinPassPrograms("lowp float unused;",
                                   "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                   "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; unused = 0.0; }",
                                   "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }") +
               " } } }";
    }
    static std::vector<int> AllOf(const ActiveLights& lights) {
        std::vector<int> indices;
        for (size_t i = 0; i < lights.lights.size(); ++i) indices.push_back(int(i));
        return indices;
    }
};

TEST_F(RenderingPathTest, AnObjectGetsAsManyLightsAsTheDeviceAllowsMostImportantFirst) {
    const ActiveLights lights = PointLightsInARow(10);
    VisibleNode node;
    const int limit = gGraphicsCaps.vertexLightLimit;
    gGraphicsCaps.vertexLightLimit = 8;
    const VertexLitLights chosen = SelectVertexLitLights(AllOf(lights), lights, node);
    gGraphicsCaps.vertexLightLimit = limit;
    ASSERT_EQ(chosen.count, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(chosen.lights[i], &lights.lights[size_t(i)]) << i;
}

TEST_F(RenderingPathTest, AnImportantLightBeatsEveryAutomaticOneAndANotImportantOneLosesToThem) {
    const ActiveLights lights = PointLightsInARow(3);
    // The farthest and dimmest is important, the nearest not important.
    lights.lights[2].light->SetRenderMode(kLightRenderImportant);
    lights.lights[2].light->SetIntensity(0.1f);
    lights.lights[0].light->SetRenderMode(kLightRenderNotImportant);
    VisibleNode node;
    std::vector<LightImportance> sorted;
    SortLightsByImportance(sorted, AllOf(lights), 3, lights, node.worldAABB.m_Center);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].index, 2);
    EXPECT_EQ(sorted[1].index, 1);
    EXPECT_EQ(sorted[2].index, 0);
    EXPECT_GT(sorted[0].importance, 1000.0f);
    EXPECT_LT(sorted[2].importance, -999.0f);
    const VertexLitLights chosen = SelectVertexLitLights(AllOf(lights), lights, node);
    ASSERT_GE(chosen.count, 1);
    EXPECT_EQ(chosen.lights[0], &lights.lights[2]);
}

// A light whose colour a script made no number has no importance among the others: it comes last,
// and the others keep their order, where it left the sort without one (the brightest light of
// four came after a dimmer one).
TEST_F(RenderingPathTest, ALightOfNoNumberComesLastAndLeavesTheOthersInImportanceOrder) {
    const ActiveLights lights = PointLightsInARow(4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float intensities[4] = {0.2f, 1.0f, 0.6f, 0.4f};
    for (size_t i = 0; i < 4; ++i) lights.lights[i].light->SetIntensity(intensities[i]);
    lights.lights[1].light->SetColor(ColorRGBAf(nan, nan, nan, 1));
    // Equally far, so that only intensity tells them apart.
    VisibleNode node;
    node.worldAABB.m_Center = Vector3f(2.5f, 100.0f, 0.0f);
    std::vector<LightImportance> sorted;
    SortLightsByImportance(sorted, AllOf(lights), 4, lights, node.worldAABB.m_Center);
    std::vector<int> order;
    for (const LightImportance& entry : sorted) order.push_back(entry.index);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1}));
}

// The built-in diffuse shader on two quads, one facing a red directional light and one facing
// away: the vertex-lit frame matches the forward one on the lit quad, the unlit one and the
// background, within the tolerance of per-vertex against per-pixel lighting of a flat quad.
TEST_F(RenderingPathTest, AVertexLitFrameMatchesTheForwardFrameOfALitScene) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(false);
    MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
    const int probes[3][2] = {{40, 32}, {24, 32}, {4, 4}};
    std::array<std::array<int, 4>, 3> frames[2];
    for (const int path : {kRenderPathForwardLit, kRenderPathVertexLit}) {
        camera.SetRenderingPath(path);
        RenderFrame();
        for (int i = 0; i < 3; ++i) frames[path == kRenderPathVertexLit][size_t(i)] = ReadPixel(probes[i][0], probes[i][1]);
    }
    EXPECT_GT(frames[1][0][0], 240);
    EXPECT_NEAR(frames[1][1][0], 51, 3);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(frames[1][size_t(i)][size_t(c)], frames[0][size_t(i)][size_t(c)], 3) << i << "," << c;
}

TEST_F(RenderingPathTest, AnObjectWithoutAVertexLitSubShaderIsNotDrawnOnThatPath) {
    const std::string forwardOnly = ForwardOnlyGreenShader();
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    MakeRenderer(mesh, MakeMaterial(forwardOnly), Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(true);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(28, 32), 0, 255, 0, 255));
    camera.SetRenderingPath(kRenderPathVertexLit);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(28, 32), 0, 0, 0, 255));
}

// Entry 0 holds a white lightmap, entry 1 none: the diffuse shader's lightmapped pass (the
// lightmapped variant of its pre-pass final pass) doubles the lightmap over the albedo, its unlit
// one shows the ambient colour.
TEST_F(RenderingPathTest, OnTheVertexLitAndPrePassPathsOnlyAnObjectWithAUsableLightmapDrawsIt) {
    auto* lightmaps = static_cast<LightmapSettings*>(Object::Produce(kClassLightmapSettings, 0, kMemDefault, kCreateDefault));
    std::vector<LightmapData> entries(2);
    entries[0].m_Lightmap = GetWhiteTexture();
    lightmaps->SetLightmaps(entries);
    SetManagerPtrInContext(kLightmapSettingsIndex, lightmaps);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    MeshRenderer& renderer = MakeRenderer(mesh, MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName)), Vector3f(0, 0, 0));
    // The pre-pass draws perspective cameras only, into buffers of the pool.
    if (GetRenderBufferManagerPtr() == nullptr) CreateRenderBufferManager();
    Camera& camera = MakeCamera(false);
    const struct {
        int lightmapIndex;
        int red;
    } cases[] = {{-1, 51}, {0, 255}, {1, 51}, {5, 51}};
    for (const int path : {kRenderPathVertexLit, kRenderPathLightPrePass}) {
        camera.SetRenderingPath(path);
        if (camera.GetRenderingPath() != path) continue;
        for (const auto& c : cases) {
            renderer.SetLightmapIndexChecked(c.lightmapIndex);
            RenderFrame();
            EXPECT_NEAR(ReadPixel(28, 32)[0], c.red, 3) << path << " " << c.lightmapIndex;
        }
    }
    SetManagerPtrInContext(kLightmapSettingsIndex, nullptr);
    Object::DestroySingleObject(lightmaps);
}

TEST_F(RenderingPathTest, PrePassCullingGivesLightListsOnlyToRenderersThatDrawForward) {
    const std::string prePassOnly =
        "Shader \"Test/PrePassOnly\" { SubShader { Pass { Tags { \"LIGHTMODE\" = \"PREPASSBASE\" }\n" +
        BuiltinPassPrograms("lowp float unused;",
                            "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; unused = 0.0; }",
                            "void main() { gl_FragColor = vec4(0.0); }") +
        " } } }";
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    MeshRenderer& prePass = MakeRenderer(mesh, MakeMaterial(prePassOnly), Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(false);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    if (camera.GetRenderingPath() != kRenderPathLightPrePass) GTEST_SKIP() << "no light pre-pass on this device";
    MakeLight(kLightPoint, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    Renderer::UpdateAllRenderers();
    CullResults results;
    camera.Cull(results);
    EXPECT_FALSE(prePass.GetNeedsForward());
    EXPECT_FALSE(results.buildObjectLightLists);
    EXPECT_TRUE(results.objectLights.empty());
    // A renderer whose shader has no pre-pass sub-shader draws forward, with its lights.
    MeshRenderer& forward = MakeRenderer(mesh, MakeMaterial(ForwardOnlyGreenShader()), Vector3f(0, 0, 0));
    Renderer::UpdateAllRenderers();
    CullResults again;
    camera.Cull(again);
    EXPECT_TRUE(forward.GetNeedsForward());
    EXPECT_FALSE(prePass.GetNeedsForward());
    EXPECT_TRUE(again.buildObjectLightLists);
    ASSERT_EQ(again.objectLights.size(), again.nodes.size());
    for (size_t i = 0; i < again.nodes.size(); ++i)
        EXPECT_EQ(again.objectLights[i].empty(), again.nodes[i].renderer == &prePass) << i;
}

// A level's occlusion data leaves an empty static slot where a renderer it names is gone (here one
// destroyed while the data is in use, and an index that names no renderer); the pre-pass culling
// that marks the renderers drawn forward passes those slots over and still marks the others.
TEST_F(RenderingPathTest, PrePassCullingPassesOverTheEmptyStaticSlotsOfTheOcclusionData) {
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    MeshRenderer& doomed = MakeRenderer(mesh, MakeMaterial(ForwardOnlyGreenShader()), Vector3f(0, 0, 0));
    MeshRenderer& kept = MakeRenderer(mesh, MakeMaterial(ForwardOnlyGreenShader()), Vector3f(0, 0, 0));
    Renderer::UpdateAllRenderers();
    auto* settings = static_cast<SceneSettings*>(Object::Produce(kClassSceneSettings, 0, kMemDefault, kCreateDefault));
    const AABB box(Vector3f(), Vector3f(1, 1, 1));
    ASSERT_TRUE(settings->SetOcclusionBytes(OcclusionKit::WriteData({{box, 0}, {box, -1}, {box, 1}}, {})));
    settings->GetPVSObjectsArray() = {&doomed, &kept};
    SetManagerPtrInContext(kSceneSettingsIndex, settings);
    RendererScene& scene = GetRendererScene();
    scene.ApplyOcclusionData();
    ASSERT_EQ(scene.GetStaticNodeCount(), 3);
    GameObject* doomedObject = &doomed.GetGameObject();
    std::erase(m_Objects, doomedObject);
    DestroyObjectHighLevel(doomedObject, true);
    ASSERT_EQ(scene.GetNode(0).renderer, nullptr);
    Camera& camera = MakeCamera(false);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    if (camera.GetRenderingPath() == kRenderPathLightPrePass) {
        kept.SetNeedsForward(false);
        CullResults results;
        camera.Cull(results);
        EXPECT_TRUE(results.valid);
        EXPECT_TRUE(kept.GetNeedsForward());
    }
    scene.ClearOcclusionData();
    SetManagerPtrInContext(kSceneSettingsIndex, nullptr);
    Object::DestroySingleObject(settings);
}

}}  // namespace ::ORVEX_FILE_ID
