#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/GraphicsResourceReloading.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/Terrain.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Runtime/Terrain/TerrainShaderTexts.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"
#include "Tests/Support/GfxDeviceSetup.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

void EnsureDiffuse() {
    static const bool added = [] {
        TestScriptMapper().AddShader(MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName)), "Diffuse");
        return true;
    }();
    (void)added;
}

// The terrain shaders enter the script mapper once, for the tests after the fallback's.
void EnsureTerrainShaders() {
    static const bool added = [] {
        for (const TerrainShaderText& text : TerrainShaderTexts()) TestScriptMapper().AddShader(MakeShader(text.text), text.name);
        return true;
    }();
    (void)added;
}

int Property(const char* name) { return Quillet::FastPropertyName(name).index; }

class TerrainDrawingTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        EnsureDiffuse();
        m_Data = MakeTerrainAsset(0, Vector3f(1, 10, 1), [](int, int) { return 0; });
        m_Data->GetSplatDatabase().SetAlphamapResolution(4);
        m_Data->GetSplatDatabase().SetBaseMapResolution(16);
    }
    void TearDown() override {
        m_Terrain = nullptr;
        CameraDrawingTest::TearDown();
        for (Texture2D* texture : m_Textures) Object::DestroySingleObject(texture);
        for (const PPtr<Texture2D>& alpha : m_Data->GetSplatDatabase().GetAlphaTextures()) Object::DestroySingleObject(alpha.Get());
        m_Data.reset();
    }
    Texture2D* Solid(ColorRGBA32 colour, int format = kTexFormatRGBA32) {
        Texture2D* texture = CreateTerrainTexture();
        texture->Resize(4, 4, format, false);
        SplatDatabase::FillTexture(*texture, ColorRGBAf(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f));
        m_Textures.push_back(texture);
        return texture;
    }
    void AddLayers(std::initializer_list<ColorRGBA32> colours) {
        for (ColorRGBA32 colour : colours) {
            SplatPrototype layer;
            layer.texture = Solid(colour);
            m_Data->GetSplatDatabase().GetSplatPrototypes().push_back(layer);
        }
        m_Data->GetSplatDatabase().CreateMissingAlphaTextures(0);
    }
    // The terrain (16 x 16 units, centred under the camera) seen from 10 units above.
    void PlaceScene() {
        PlaceCamera();
        PlaceTerrain();
    }
    Camera& PlaceCamera() {
        Camera& camera = MakeCamera(false);
        Transform& view = *camera.GetGameObject().GetTransformPtr();
        view.SetLocalPosition(Vector3f(0, 10, 0));
        view.SetLocalRotation(AxisAngleToQuaternion(Vector3f(1, 0, 0), 1.5707964f));
        return camera;
    }
    void PlaceTerrain() {
        GameObject& object = *CreateGameObject("Terrain", "Transform", "Terrain", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(-8, 0, -8));
        m_Terrain = static_cast<Terrain*>(object.QueryComponentExactClassID(kClassTerrain));
        m_Terrain->SetTerrainData(m_Data.get());
    }

    TerrainDataPtr m_Data;
    Terrain* m_Terrain = nullptr;
    std::vector<Texture2D*> m_Textures;
};


// First: no terrain shader is in the script mapper yet.
TEST_F(TerrainDrawingTest, MissingTerrainShadersFallBackToDiffuseWithTheEnginesError) {
    AddLayers({ColorRGBA32(255, 0, 0, 255)});
    SplatMaterials materials(m_Data.get());
    LogCapture log;
    int passes = 0;
    Material** slots = materials.GetSplatMaterials(nullptr, passes);
    ASSERT_EQ(passes, 1);
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->GetShader(), TestScriptMapper().FindShader("Diffuse"));
    bool reported = false;
    for (const LoggedMessage& message : log.Get())
        reported |= message.message == "Unable to find shaders used for the terrain engine. Please include "
                                       "Nature/Terrain/Diffuse shader in Graphics settings.";
    EXPECT_TRUE(reported);
    // "Diffuse" has no "SplatCount" of 4: its one pass shows the base map only.
    EXPECT_EQ(slots[0]->GetTexture(Property("_MainTex")), m_Data->GetSplatDatabase().GetBasemap());
    EXPECT_EQ(slots[0]->GetTexture(Property("_Splat0")), nullptr);
}

// Also before the terrain shaders: a script told that they are missing, as a camera first draws a
// terrain and makes its renderers, destroys that terrain's object. The camera draws on without it.
GameObject* s_DestroyedOnShaderLine = nullptr;

void DestroyOnShaderLine(const char* message, const char*, int) {
    if (s_DestroyedOnShaderLine == nullptr || std::string(message).find("Unable to find shaders") == std::string::npos) return;
    GameObject* doomed = s_DestroyedOnShaderLine;
    s_DestroyedOnShaderLine = nullptr;
    DestroyObjectHighLevel(doomed, true);
}

TEST_F(TerrainDrawingTest, ATerrainDestroyedByAScriptToldOfTheMissingShadersIsDrawnNoMore) {
    AddLayers({ColorRGBA32(255, 0, 0, 255)});
    PlaceScene();
    GameObject& object = m_Terrain->GetGameObject();
    const int id = object.GetInstanceID();
    std::erase(m_Objects, &object);
    m_Terrain = nullptr;
    s_DestroyedOnShaderLine = &object;
    LogCapture log;
    SetScriptLogCallback(&DestroyOnShaderLine, false);
    RenderFrame();
    RenderFrame();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnShaderLine, nullptr);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
}

// Still before the terrain shaders: a template whose shader names no add pass makes a camera look
// the add pass up as it collects the patches, and a script told that it is missing takes what the
// collection draws with, or changes the terrain and renders the other camera, whose cull runs
// inside this one's. The cameras draw on.
enum class OnPassLine { kDestroyTerrainObject, kDisableTerrain, kDestroyTemplate, kDestroyTemplateShader, kRenderOtherCamera };
std::function<void()> s_TakeOnShaderLine;

void TakeOnShaderLine(const char* message, const char*, int) {
    if (!s_TakeOnShaderLine || std::string(message).find("Unable to find shaders") == std::string::npos) return;
    const std::function<void()> take = std::move(s_TakeOnShaderLine);
    s_TakeOnShaderLine = nullptr;
    take();
}

TEST_F(TerrainDrawingTest, WhatAScriptDoesAsTheCollectionLogsTheMissingAddPassLeavesNothingFreedInUse) {
    Shader* diffuse = TestScriptMapper().FindShader("Diffuse");
    ASSERT_NE(diffuse, nullptr);
    AddLayers({ColorRGBA32(255, 0, 0, 255)});
    Camera& first = PlaceCamera();
    Camera& second = PlaceCamera();
    for (OnPassLine action : {OnPassLine::kDestroyTerrainObject, OnPassLine::kDisableTerrain, OnPassLine::kDestroyTemplate,
                              OnPassLine::kDestroyTemplateShader, OnPassLine::kRenderOtherCamera}) {
        SCOPED_TRACE(int(action));
        PlaceTerrain();
        RenderFrame();  // the renderers are made, and the missing shaders logged, before the template
        Shader* templateShader = MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName));
        Material* look = Material::CreateMaterial(action == OnPassLine::kDestroyTemplateShader ? *templateShader : *diffuse, 0);
        m_Terrain->GetSceneTerrain().materialTemplate = look;
        GameObject& object = m_Terrain->GetGameObject();
        const int id = object.GetInstanceID();
        const int lookID = look->GetInstanceID();
        switch (action) {
            case OnPassLine::kDestroyTerrainObject:
                std::erase(m_Objects, &object);
                m_Terrain = nullptr;
                s_TakeOnShaderLine = [&object] { DestroyObjectHighLevel(&object, true); };
                break;
            case OnPassLine::kDisableTerrain: s_TakeOnShaderLine = [this] { m_Terrain->SetEnabled(false); }; break;
            case OnPassLine::kDestroyTemplate: s_TakeOnShaderLine = [look] { Object::DestroySingleObject(look); }; break;
            case OnPassLine::kDestroyTemplateShader:
                s_TakeOnShaderLine = [templateShader] { Object::DestroySingleObject(templateShader); };
                break;
            case OnPassLine::kRenderOtherCamera:
                // A changed heightmap rebuilds every camera's patches at the next cull.
                s_TakeOnShaderLine = [this, &first, &second] {
                    m_Data->NotifyUsers(1);
                    (GetRenderManager().GetCurrentCamera() == &second ? first : second).StandaloneRender(0, nullptr, 0, true);
                };
                break;
        }
        LogCapture log;
        SetScriptLogCallback(&TakeOnShaderLine, false);
        RenderFrame();
        RenderFrame();
        SetScriptLogCallback(nullptr, false);
        EXPECT_FALSE(s_TakeOnShaderLine);
        EXPECT_EQ(Object::IDToPointer(id) == nullptr, action == OnPassLine::kDestroyTerrainObject);
        EXPECT_EQ(Object::IDToPointer(lookID) == nullptr, action == OnPassLine::kDestroyTemplate);
        if (m_Terrain != nullptr) {
            std::erase(m_Objects, &m_Terrain->GetGameObject());
            DestroyObjectHighLevel(&m_Terrain->GetGameObject(), true);
            m_Terrain = nullptr;
        }
        Object::DestroySingleObject(Object::IDToPointer(lookID));
        if (action != OnPassLine::kDestroyTemplateShader) Object::DestroySingleObject(templateShader);
    }
}

// Also before the terrain shaders: with one detail shader found and the others not, the detail
// renderer made as a camera first draws a terrain logs the fallback, and a script told of the line
// destroys the shader it found: that mode falls back with the others.
TEST_F(TerrainDrawingTest, ADetailShaderDestroyedByAScriptToldOfTheOthersMissingIsNotReadAfter) {
    Shader* vertexLit = MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName));
    TestScriptMapper().AddShader(vertexLit, "Hidden/TerrainEngine/Details/Vertexlit");
    PlaceScene();
    s_TakeOnShaderLine = [vertexLit] { Object::DestroySingleObject(vertexLit); };
    LogCapture log;
    SetScriptLogCallback(&TakeOnShaderLine, false);
    RenderFrame();
    SetScriptLogCallback(nullptr, false);
    EXPECT_FALSE(s_TakeOnShaderLine);
    EXPECT_EQ(TestScriptMapper().FindShader("Hidden/TerrainEngine/Details/Vertexlit"), nullptr);
    RenderFrame();
}

// Also before the terrain shaders: the tree renderer made as a camera first draws a terrain with
// trees logs that the billboard shader is missing, and a script told of the line destroys the
// terrain's asset, the trees with it. The camera draws on without them.
TEST_F(TerrainDrawingTest, AnAssetDestroyedByAScriptToldOfTheMissingBillboardShaderIsNotReadAfter) {
    Mesh& mesh = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    Material* bark = Material::CreateMaterial(*TestScriptMapper().FindShader("Diffuse"), 0);
    MeshRenderer& prefab = MakeRenderer(mesh, bark, Vector3f(0, 0, 0));
    static_cast<MeshFilter*>(AddComponentByName(prefab.GetGameObject(), "MeshFilter", nullptr))->SetSharedMesh(&mesh);
    TreeCatalog& catalog = m_Data->GetTreeCatalog();
    catalog.GetPrototypes().assign(1, TreePrototype());
    catalog.GetPrototypes()[0].prefab = &prefab.GetGameObject();
    TreeInstance tree;
    tree.position = Vector3f(0.5f, 0.0f, 0.5f);
    tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
    catalog.GetInstances().push_back(tree);
    LogCapture log;
    catalog.RefreshTreePrototypes();
    PlaceScene();
    const int id = m_Data->GetInstanceID();
    s_TakeOnShaderLine = [this] { Object::DestroySingleObject(m_Data.release()); };
    SetScriptLogCallback(&TakeOnShaderLine, false);
    RenderFrame();
    RenderFrame();
    SetScriptLogCallback(nullptr, false);
    EXPECT_FALSE(s_TakeOnShaderLine);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    m_Data = MakeTerrainAsset(0, Vector3f(1, 10, 1), [](int, int) { return 0; });
    Object::DestroySingleObject(bark);
}

TEST_F(TerrainDrawingTest, FiveLayersMakeTwoWeightTexturesAndTwoPassMaterials) {
    EnsureTerrainShaders();
    AddLayers({ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 255, 0, 255), ColorRGBA32(0, 0, 255, 255),
               ColorRGBA32(9, 9, 9, 255), ColorRGBA32(0, 0, 200, 255)});
    SplatDatabase& splats = m_Data->GetSplatDatabase();
    ASSERT_EQ(splats.GetAlphaTextures().size(), 2u);
    SplatMaterials materials(m_Data.get());
    int passes = 0;
    Material** slots = materials.GetSplatMaterials(nullptr, passes);
    ASSERT_EQ(passes, 2);
    // Asked for by its old name, the first pass is the terrain shader.
    EXPECT_EQ(slots[0]->GetShader()->GetName(), std::string("Nature/Terrain/Diffuse"));
    EXPECT_EQ(slots[1]->GetShader()->GetName(), std::string("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass"));
    EXPECT_EQ(slots[0]->GetTexture(Property("_Control")), splats.GetAlphaTexture(0));
    EXPECT_EQ(slots[1]->GetTexture(Property("_Control")), splats.GetAlphaTexture(1));
    EXPECT_EQ(slots[1]->GetTexture(Property("_Splat0")), splats.GetSplatPrototypes()[4].texture.Get());
    EXPECT_EQ(slots[1]->GetTexture(Property("_Splat1")), nullptr);  // left as it was
    EXPECT_EQ(slots[1]->GetActualRenderQueue(), slots[0]->GetActualRenderQueue() + 2);
    EXPECT_EQ(slots[2], nullptr);
}

TEST_F(TerrainDrawingTest, ATemplateOfTheTerrainShaderTakesTheAddPassAndBaseMapShadersItNames) {
    EnsureTerrainShaders();
    AddLayers({ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 255, 0, 255), ColorRGBA32(0, 0, 255, 255),
               ColorRGBA32(9, 9, 9, 255), ColorRGBA32(0, 0, 200, 255)});
    Shader* terrain = TestScriptMapper().FindShader("Nature/Terrain/Diffuse");
    Shader* addPass = TestScriptMapper().FindShader("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    Shader* diffuse = TestScriptMapper().FindShader("Diffuse");
    ASSERT_NE(terrain, nullptr);
    ASSERT_NE(addPass, nullptr);
    EXPECT_EQ(terrain->FindDependency("AddPassShader"), addPass);
    EXPECT_EQ(terrain->FindDependency("BaseMapShader"), diffuse);
    Material* look = Material::CreateMaterial(*terrain, 0);
    {
        SplatMaterials materials(m_Data.get());
        int passes = 0;
        Material** slots = materials.GetSplatMaterials(look, passes);
        ASSERT_EQ(passes, 2);
        EXPECT_EQ(slots[0]->GetShader(), terrain);
        EXPECT_EQ(slots[1]->GetShader(), addPass);
        EXPECT_EQ(materials.GetBasemapMaterial(look)->GetShader(), diffuse);
    }
    Object::DestroySingleObject(look);
}

TEST_F(TerrainDrawingTest, NearGroundShowsEveryPassOfTheSplatLayersAdded) {
    EnsureTerrainShaders();
    AddLayers({ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 255, 0, 255), ColorRGBA32(0, 255, 0, 255),
               ColorRGBA32(0, 255, 0, 255), ColorRGBA32(0, 0, 255, 255)});
    // Full weight for layer 0 in the first pass and for layer 4 in the second.
    SplatDatabase& splats = m_Data->GetSplatDatabase();
    SplatDatabase::FillTexture(*splats.GetAlphaTexture(1), ColorRGBAf(1, 0, 0, 0));
    PlaceScene();
    // The heightmap alone draws with the splat passes however far the base-map distance says.
    m_Terrain->GetSceneTerrain().renderFlags = kRenderHeightmap;
    m_Terrain->GetSceneTerrain().basemapDistance = 0.0f;
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 255, 255)) << ReadPixel(32, 32)[0] << " " << ReadPixel(32, 32)[1] << " " << ReadPixel(32, 32)[2];
    EXPECT_TRUE(PixelNear(ReadPixel(20, 44), 255, 0, 255, 255));
    // Moving the weight of the first pass to layer 1 turns the ground green and blue.
    SplatDatabase::FillTexture(*splats.GetAlphaTexture(0), ColorRGBAf(0, 1, 0, 0));
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 255, 255, 255));
}

// The patches' buffers went with the lost context: each patch sends its vertices and indices again.
TEST_F(TerrainDrawingTest, TheGroundShowsAgainAfterTheContextIsLostAndReloaded) {
    EnsureTerrainShaders();
    AddLayers({ColorRGBA32(255, 0, 0, 255)});
    PlaceScene();
    m_Terrain->GetSceneTerrain().renderFlags = kRenderHeightmap;
    m_Terrain->GetSceneTerrain().basemapDistance = 0.0f;
    const GraphicsResourceReloadFunction previous = GetGraphicsResourceReloadFunction();
    SetGraphicsResourceReloadFunction(&ReloadEngineGraphicsResources);
    RenderFrame();
    const std::array<int, 4> before = ReadPixel(32, 32);
    ASSERT_TRUE(PixelNear(before, 255, 0, 0, 255)) << before[0] << " " << before[1] << " " << before[2];
    const bool dropped = DropTestContext();
    SetGraphicsResourceReloadFunction(previous);
    ASSERT_TRUE(dropped);
    for (int frame = 0; frame < 2; ++frame) {
        RenderFrame();
        EXPECT_EQ(ReadPixel(32, 32), before) << frame;
    }
}

TEST_F(TerrainDrawingTest, FarGroundShowsTheBaseMapThroughTheTemplatesBaseMapShader) {
    EnsureTerrainShaders();
    AddLayers({ColorRGBA32(200, 100, 0, 255)});
    PlaceScene();
    // A base-map distance of 0 puts every patch beyond it.
    SceneTerrain& record = m_Terrain->GetSceneTerrain();
    record.renderFlags = kRenderHeightmap | kRenderTrees;
    record.basemapDistance = 0.0f;
    Material* unlitTexture = MakeMaterial(
        "Shader \"Test/BaseMapTemplate\" { Properties { _MainTex (\"Base\", 2D) = \"black\" {} }\n"
        "SubShader { Pass { " +
        BuiltinPassPrograms("highp vec2 uv;",
                            "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                            "uniform sampler2D _MainTex; void main() { gl_FragColor = texture2D(_MainTex, uv); }") +
        " } }\nDependency \"BaseMapShader\" = \"Test/BaseMapTemplate\"\n}");
    TestScriptMapper().AddShader(unlitTexture->GetShader(), "Test/BaseMapTemplate");
    record.materialTemplate = unlitTexture;
    RenderFrame();
    // The base map is the layer weighted by 255: (c * 255) >> 8.
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 199, 99, 0, 0)) << ReadPixel(32, 32)[0] << " " << ReadPixel(32, 32)[1] << " " << ReadPixel(32, 32)[2] << " " << ReadPixel(32, 32)[3];
    Object::DestroySingleObject(unlitTexture);
}

}}  // namespace ::ORVEX_FILE_ID
