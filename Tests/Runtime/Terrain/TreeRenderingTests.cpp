/*
 * Checks how trees placed on a terrain are prepared, sorted by distance and drawn, from the prefab
 * down to the pixel. A test fills the terrain data's catalog with prototypes and instances,
 * refreshes it to derive the render prototypes, and then builds a TerrainTreeRenderer or a
 * TreeImposters over it. Render decides which trees are meshes, which are billboards and which are
 * not drawn; the tests read the outcome from the near trees, the collected scene nodes, the global
 * shader properties or the pixels. The refresh has to follow a change of prefabs, and the catalog
 * is kept alive longer than what is built on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Terrain/TerrainTreeRenderer.h"
#include "Runtime/Terrain/Tree.h"
#include "Runtime/Terrain/TreeImposters.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Terrain/TerrainRenderingFixture.h"

// Tree prefabs on a flat 64 x 64 terrain.
class TreeRendering : public OrvexTest::TerrainRenderingTest {
protected:
    void SetUp() override {
        TerrainRenderingTest::SetUp();
        m_Data = OrvexTest::MakeTerrainAsset(0, Vector3f(4, 10, 4), [](int, int) { return 0; });
        m_Camera = &MakeCamera(false);
    }
    // The terrain data goes first, while the materials its prototypes were made from still exist.
    // The base class cleans up last, after both.
    void TearDown() override {
        m_Data.reset();
        for (Material* material : m_Materials) Object::DestroySingleObject(material);
        TerrainRenderingTest::TearDown();
    }

    // A prefab whose mesh spans x 1..3 and y -1..1: off its pivot, 2 high.
    GameObject& MakePrefab(Material* material) {
        // The number is the left edge of a quad 1 wide, so edges 1 and 2 give the span 1..3.
        Mesh& mesh = MakeQuads({{1.0f, Vector3f(0, 0, -1)}, {2.0f, Vector3f(0, 0, -1)}});
        MeshRenderer& renderer = MakeRenderer(mesh, material, Vector3f(0, 0, 0));
        GameObject& prefab = renderer.GetGameObject();
        // The filter holds the mesh as a component of the prefab, so it can be reached from the
        // game object alone.
        auto* filter = static_cast<MeshFilter*>(AddComponentByName(prefab, "MeshFilter", nullptr));
        filter->SetSharedMesh(&mesh);
        return prefab;
    }
    // A mesh centred on its pivot, 1 wide and 2 high.
    GameObject& MakeCentredPrefab(Material* material) {
        Mesh& mesh = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
        MeshRenderer& renderer = MakeRenderer(mesh, material, Vector3f(0, 0, 0));
        static_cast<MeshFilter*>(AddComponentByName(renderer.GetGameObject(), "MeshFilter", nullptr))->SetSharedMesh(&mesh);
        return renderer.GetGameObject();
    }
    // The shader must already be findable by name, as the result is dereferenced. The fixture owns
    // the material and destroys it in TearDown, so a test must not destroy it as well.
    Material* TreeMaterial(const char* shader) {
        Material* material = Material::CreateMaterial(*FindShader(shader), 0);
        m_Materials.push_back(material);
        return material;
    }
    // The reference points into m_Data and ends with it: a test that resets m_Data early must not
    // call this afterwards.
    TreeCatalog& Catalog() { return m_Data->GetTreeCatalog(); }
    // One prototype of the tree prefab and `count` trees at the positions `at(i)`.
    template <class Position>
    void PlantTrees(int count, Position at) {
        // Assigning and clearing, instead of appending, lets a test plant again inside a loop
        // without keeping trees of the round before.
        Catalog().GetPrototypes().assign(1, TreePrototype());
        Catalog().GetPrototypes()[0].prefab = &MakePrefab(TreeMaterial("Test/Tree"));
        Catalog().GetInstances().clear();
        for (int i = 0; i < count; ++i) {
            TreeInstance tree;
            // Positions are fractions of the terrain's size: 0.5 on the 64-unit side is 32 units,
            // and a distance d is written as d / 64.
            tree.position = at(i);
            // White in both colours leaves the material's own colour unchanged in the picture.
            tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
            Catalog().GetInstances().push_back(tree);
        }
        Catalog().RefreshTreePrototypes();
    }

    OrvexTest::TerrainDataPtr m_Data;
    Camera* m_Camera = nullptr;
    std::vector<Material*> m_Materials;
};

TEST_F(TreeRendering, RenderPrototypesTakeTheMeshSizesCutoffsAndBillboardShader) {
    OrvexTest::LogCapture log;
    // Three prototypes, of which the last never gets a prefab: it stands for the missing one.
    Catalog().GetPrototypes().resize(3);
    Catalog().GetPrototypes()[0].prefab = &MakePrefab(TreeMaterial("Test/Tree"));
    Catalog().GetPrototypes()[0].bendFactor = 0.5f;
    Material* plain = Material::CreateMaterial(*OrvexTest::MakeShader(OrvexTest::ColorShader("Test/PlainTree", "SubShader { " + OrvexTest::ColorPass() + " }")), 0);
    m_Materials.push_back(plain);
    Catalog().GetPrototypes()[1].prefab = &MakePrefab(plain);
    Catalog().RefreshTreePrototypes();

    const std::vector<TreeRenderPrototype>& prototypes = Catalog().GetRenderPrototypes();
    ASSERT_EQ(prototypes.size(), 3u);
    const TreeRenderPrototype& tree = prototypes[0];
    // The width comes from the farthest reach sideways from the pivot, which is 3, and not from
    // the mesh's own span of 2: 1.9 * 3 = 5.7. The height is the plain span of 2, so the aspect
    // below is 5.7 / 2 = 2.85.
    EXPECT_FLOAT_EQ(tree.width, 1.9f * 3.0f);
    EXPECT_FLOAT_EQ(tree.height, 2.0f);
    EXPECT_FLOAT_EQ(tree.top, 1.0f);
    EXPECT_FLOAT_EQ(tree.aspect, 1.9f * 3.0f / 2.0f);
    EXPECT_EQ(tree.bendFactor, 0.5f);
    ASSERT_EQ(tree.inverseAlphaCutoff.size(), 1u);
    EXPECT_FLOAT_EQ(tree.inverseAlphaCutoff[0], 2.0f);  // _Cutoff 0.25
    EXPECT_EQ(tree.billboardMaterials[0]->GetShader(), FindShader("Test/TreeBillboard"));
    EXPECT_EQ(tree.materials[0]->GetShader(), FindShader("Test/Tree"));
    // Without _Cutoff and without a billboard shader: 1, and a warning.
    EXPECT_EQ(prototypes[1].inverseAlphaCutoff[0], 1.0f);
    // A missing prefab: one error, the sizes stay 1.
    EXPECT_EQ(prototypes[2].height, 1.0f);
    EXPECT_EQ(prototypes[2].width, 1.0f);
    // Each find yields true or false, added as 1 or 0, so the sums count the lines that hold the
    // text. Exact counts also catch a message that is logged twice.
    int missing = 0, occlusion = 0;
    for (const OrvexTest::LoggedMessage& line : log.Get()) {
        missing += line.message.find("A tree couldn't be loaded because the prefab is missing") != std::string::npos;
        occlusion += line.message.find("must use the Nature/Soft Occlusion shader") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(occlusion, 1);
}

namespace { namespace ORVEX_FILE_ID {

// A script told that a tree prefab lacks its billboard shader may destroy the prefab the line names.
std::vector<GameObject*>* s_KeptObjects = nullptr;
// The prefab to destroy at the next matching warning; null means the handler is disarmed.
GameObject* s_PrefabDestroyedOnWarning = nullptr;

// Disarms itself before it destroys, so a line logged during the destruction cannot start a second
// one. The pointer in the kept objects becomes null first, so that list never names a destroyed
// prefab.
void DestroyPrefabOnWarning(const char* message, const char*, int) {
    if (s_PrefabDestroyedOnWarning == nullptr || std::string(message).find("Soft Occlusion") == std::string::npos) return;
    GameObject* prefab = s_PrefabDestroyedOnWarning;
    s_PrefabDestroyedOnWarning = nullptr;
    std::replace(s_KeptObjects->begin(), s_KeptObjects->end(), prefab, static_cast<GameObject*>(nullptr));
    DestroyObjectHighLevel(prefab, true);
}

}}  // namespace ::ORVEX_FILE_ID

// The prefab goes between its materials: the prototype is left as far as it came, and the next
// prototype is still prepared.
TEST_F(TreeRendering, APrefabDestroyedOverItsMaterialWarningEndsItsPrototypeOnly) {
    using namespace ORVEX_FILE_ID;
    Material* plain = Material::CreateMaterial(*OrvexTest::MakeShader(OrvexTest::ColorShader("Test/PlainTree", "SubShader { " + OrvexTest::ColorPass() + " }")), 0);
    m_Materials.push_back(plain);
    GameObject& doomed = MakePrefab(plain);
    auto& renderer = *static_cast<MeshRenderer*>(doomed.QueryComponentDerived(kClassMeshRenderer));
    // Three slots with the same unsuitable material: the first warning already destroys the
    // prefab, while two materials are still to be prepared.
    renderer.SetMaterialCount(3);
    for (int j = 0; j < 3; ++j) renderer.SetMaterial(plain, j);
    Catalog().GetPrototypes().resize(2);
    Catalog().GetPrototypes()[0].prefab = &doomed;
    Catalog().GetPrototypes()[1].prefab = &MakePrefab(TreeMaterial("Test/Tree"));
    s_KeptObjects = &m_Objects;
    s_PrefabDestroyedOnWarning = &doomed;
    // The handler is installed around the refresh only, so lines logged while the test sets up or
    // checks cannot set it off.
    SetScriptLogCallback(&DestroyPrefabOnWarning, false);
    Catalog().RefreshTreePrototypes();
    SetScriptLogCallback(nullptr, false);
    // Null here proves that the warning was logged and the handler ran; without this the checks
    // below could pass with the prefab still alive.
    EXPECT_EQ(s_PrefabDestroyedOnWarning, nullptr);
    const std::vector<TreeRenderPrototype>& prototypes = Catalog().GetRenderPrototypes();
    ASSERT_EQ(prototypes.size(), 2u);
    EXPECT_EQ(prototypes[0].mesh.Get(), nullptr);
    EXPECT_EQ(prototypes[1].materials[0]->GetShader(), FindShader("Test/Tree"));
    EXPECT_FLOAT_EQ(prototypes[1].height, 2.0f);
}

// A prefab whose mesh has shrunk to a point is no wider than high: an aspect of no number would have
// spread to the sum of every prototype's share, and no tree would have had an imposter slot.
TEST_F(TreeRendering, APrototypeOfAPointMeshKeepsTheOtherPrototypesImposterSlots) {
    Catalog().GetPrototypes().resize(2);
    Catalog().GetPrototypes()[0].prefab = &MakePrefab(TreeMaterial("Test/Tree"));
    GameObject& point = MakeCentredPrefab(TreeMaterial("Test/Tree"));
    Mesh* mesh = static_cast<MeshFilter*>(point.QueryComponentDerived(kClassMeshFilter))->GetSharedMesh();
    // One origin for each existing vertex, so the vertex count stays as it was and the quad
    // collapses to a point. The bounds are recalculated afterwards because they would otherwise
    // still describe the full quad.
    const std::vector<Vector3f> origins(mesh->GetVertexCount(), Vector3f(0, 0, 0));
    mesh->SetVertices(origins.data(), origins.size());
    mesh->RecalculateBounds();
    Catalog().GetPrototypes()[1].prefab = &point;
    Catalog().RefreshTreePrototypes();

    const std::vector<TreeRenderPrototype>& prototypes = Catalog().GetRenderPrototypes();
    ASSERT_EQ(prototypes.size(), 2u);
    // Width and height are both 0 here, and 0 / 0 is not a number.
    EXPECT_FALSE(std::isnan(prototypes[1].aspect));
    std::vector<Rectf> rects;
    // The layout takes one aspect for each prototype and gives one rectangle for each in the same
    // order, so rects[0] belongs to the healthy prefab.
    EXPECT_GT(TreeImposters::LayOut({prototypes[0].aspect, prototypes[1].aspect}, rects), 0);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_GT(rects[0].width, 0.0f);
    // The imposters are made and pictured, the point's slot with the rest.
    OrvexTest::LogCapture log;
    TreeImposters imposters(Catalog());
    ASSERT_NE(imposters.GetTexture(), nullptr);
    imposters.UpdateImposters(*m_Camera);
    EXPECT_TRUE(imposters.GetTexture()->IsCreated());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(TreeRendering, TheTreeComponentReplacesTheRenderersPropertiesWithItsWind) {
    GameObject& prefab = MakePrefab(TreeMaterial("Test/Tree"));
    auto* tree = static_cast<Tree*>(AddComponentByName(prefab, "Tree", nullptr));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetSupportedMessages(), 16u);
    auto& renderer = *static_cast<MeshRenderer*>(prefab.QueryComponentExactClassID(kClassMeshRenderer));
    const Quillet::FastPropertyName other("_Other"), wind("_Wind");
    // A property the wind does not use, set beforehand: its absence afterwards shows that the
    // block is replaced and not merged into.
    renderer.GetOrCreatePropertyBlock().AddFloat(other.index, 3.0f);
    tree->OnWillRenderObject();
    const MaterialPropertyBlock& block = *renderer.GetCustomProperties();
    EXPECT_EQ(block.GetFloat(other.index), nullptr);
    const float* value = block.GetVector(wind.index);
    ASSERT_NE(value, nullptr);
    // No wind zone blows in this engine: the wind is still.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(value[i], 0.0f);
    // A tree without a mesh renderer changes nothing.
    GameObject& bare = *CreateGameObject("Bare", "Transform", "Tree", nullptr);
    m_Objects.push_back(&bare);
    // There is nothing to compare here; the call has to return without a renderer to write to.
    static_cast<Tree*>(bare.QueryComponentExactClassID(kClassTree))->OnWillRenderObject();
}

TEST_F(TreeRendering, CellsSplitOnlyBeyondFiveHundredTreesApart) {
    struct Case {
        int count;
        bool spread;
        bool split;
    };
    // The three cases separate the two conditions: 500 spread trees are too few, 501 on one spot
    // are enough but have no extent to divide, and 1001 spread trees meet both.
    for (const Case& c : {Case{500, true, false}, Case{501, false, false}, Case{1001, true, true}}) {
        // Spread trees fill a grid of 40 columns: tree 41 has column 1 and row 1 and stands at
        // (0.025, 0, 0.025).
        PlantTrees(c.count, [&](int i) { return c.spread ? Vector3f(float(i % 40) / 40.0f, 0, float(i / 40) / 40.0f) : Vector3f(0.5f, 0, 0.5f); });
        TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), -1);
        ASSERT_NE(trees.GetRoot(), nullptr);
        EXPECT_EQ(trees.GetRoot()->children[0] != nullptr, c.split) << c.count;
        // A split root passes its trees on and keeps none itself, while an unsplit one holds all
        // of them. The renderer count below is the number of trees either way.
        EXPECT_EQ(trees.GetRoot()->instances.size(), c.split ? 0u : size_t(c.count)) << c.count;
        EXPECT_EQ(trees.GetMeshRendererCount(), c.count);
    }
}

TEST_F(TreeRendering, TreesNearTheCameraAreMeshesAndOnlyFourLightsCount) {
    // Trees 5, 15 and 150 units in front of the camera at the terrain's edge.
    const float distances[] = {5.0f, 15.0f, 60.0f};
    PlantTrees(3, [&](int i) { return Vector3f(0.5f, 0, distances[i] / 64.0f); });
    // The camera stands at x = 32, in line with the trees at 0.5 * 64, so a tree's z in units is
    // its distance ahead.
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
    m_Camera->TransformChanged();
    TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), -1);
    std::vector<Light*> lights;
    for (int i = 0; i < 5; ++i)
        lights.push_back(&MakeLight(kLightDirectional, Vector3f(0, 0, 0), Quaternionf(), ColorRGBAf(0.1f * float(i + 1), 0, 0, 1)));

    // A negative cross-fade is none: meshes end at the billboard distance.
    trees.Render(*m_Camera, lights, 10.0f, 100.0f, -5.0f, 0);
    // Only the tree at 5 is within the billboard distance of 10. Were the fade of -5 taken as a
    // length, the limit would move away from 10.
    EXPECT_EQ(trees.GetNearTrees(), std::vector<int>{0});
    std::vector<RendererSceneNode> nodes;
    std::vector<AABB> bounds;
    trees.CollectTreeRenderers(nodes, bounds);
    EXPECT_EQ(nodes.size(), 1u);
    EXPECT_EQ(bounds.size(), 1u);
    const Quillet::FastPropertyName color3("_TerrainTreeLightColors3"), direction0("_TerrainTreeLightDirections0");
    // The lights' reds run 0.1, 0.2, 0.3, 0.4, 0.5. Slot 3 holds the fourth, 0.4, so the fifth
    // light has not displaced one of the first four.
    EXPECT_NEAR(Quillet::g_GlobalProperties->FindVector(color3.index)->x, 0.4f, 1e-6f);
    // The stored direction points towards the light, against the way it shines: an unrotated light
    // gives z = -1.
    EXPECT_NEAR(Quillet::g_GlobalProperties->FindVector(direction0.index)->z, -1.0f, 1e-6f);

    // A billboard distance beyond the tree distance: meshes up to the tree distance, nothing beyond.
    trees.Render(*m_Camera, {}, 200.0f, 20.0f, 0.0f, 0);
    // The smaller distance wins, so meshes reach to 20: the trees at 5 and 15 are in, and the one
    // at 60 is out.
    EXPECT_EQ(trees.GetNearTrees(), (std::vector<int>{1, 0}));  // farthest first
    // An empty light list must still write the slots. The call before left a red of 0.1 in the
    // first colour and z = -1 in the directions, which would otherwise go on lighting the trees.
    for (const char* name : {"_TerrainTreeLightColors0", "_TerrainTreeLightDirections3"}) {
        const Vector4f* value = Quillet::g_GlobalProperties->FindVector(Quillet::FastPropertyName(name).index);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->x + value->y + value->z + value->w, 0.0f) << name;
    }
}

TEST_F(TreeRendering, ImpostersPictureEachPrototypeInItsShareOfOneRow) {
    PlantTrees(1, [](int) { return Vector3f(0.5f, 0, 0.5f); });
    TreeImposters imposters(Catalog());
    ASSERT_TRUE(imposters.IsEnabled());
    ASSERT_NE(imposters.GetTexture(), nullptr);
    // One prototype wider than high: one slot of 257 texels, held to 256.
    EXPECT_EQ(imposters.GetTexture()->GetDataWidth(), 256);
    EXPECT_EQ(imposters.GetTexture()->GetDataHeight(), 256);
    // False means that the texture was kept, not that nothing was done: the same call creates and
    // fills it, as the next check shows.
    EXPECT_FALSE(imposters.UpdateImposters(*m_Camera));
    EXPECT_TRUE(imposters.GetTexture()->IsCreated());
    {
        OrvexTest::ScopedLinearRendering linear;
        // Kept only to compare addresses; the update may have done away with the texture, so it
        // must not be dereferenced afterwards.
        RenderTexture* before = imposters.GetTexture();
        EXPECT_TRUE(imposters.UpdateImposters(*m_Camera));
        EXPECT_NE(imposters.GetTexture(), before);
        // Once made for the colour space, the next update keeps it, whatever the device allows.
        EXPECT_FALSE(imposters.UpdateImposters(*m_Camera));
    }
    // The linear scope has ended, so the colour space differs again from the one the texture was
    // made for, and it is made anew.
    EXPECT_TRUE(imposters.UpdateImposters(*m_Camera));
}

TEST_F(TreeRendering, AFarTreeIsItsImposterOnABillboardUntilTheTreeDistance) {
    // A red tree on the trees' own shader, pictured by its imposter and drawn as a billboard.
    Material* red = TreeMaterial("Nature/Soft Occlusion");
    red->SetColor(Quillet::FastPropertyName("_Color").index, ColorRGBAf(1, 0, 0, 1));
    Catalog().GetPrototypes().assign(1, TreePrototype());
    Catalog().GetPrototypes()[0].prefab = &MakeCentredPrefab(red);
    TreeInstance tree;
    tree.position = Vector3f(0.5f, 0, 50.0f / 64.0f);
    // Scaled by 10 the quad spans 10 by 20 units around its pivot, large enough at 50 units to
    // cover the middle of the view from a camera 1 unit up.
    tree.widthScale = tree.heightScale = 10.0f;
    tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
    Catalog().GetInstances().assign(1, tree);
    Catalog().RefreshTreePrototypes();
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
    m_Camera->TransformChanged();
    TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), -1);
    trees.Render(*m_Camera, {}, 10.0f, 100.0f, 0.0f, 0);
    // At 50 units the tree is past the billboard distance of 10 and within the tree distance of
    // 100, so the red pixel below can only come from the billboard.
    EXPECT_TRUE(trees.GetNearTrees().empty());
    RenderFrame();
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(32, 32), 255, 0, 0, 255));
    // The tree distance drops to 30, short of the 50 units, so the same pixel shows the black
    // background.
    trees.Render(*m_Camera, {}, 10.0f, 30.0f, 0.0f, 0);
    RenderFrame();
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(32, 32), 0, 0, 0, 255));
}

TEST_F(TreeRendering, TheImposterTexturePicturesThePrototypeOverTheBackground) {
    // Width 0.95 and height 2: one slot of 123 texels, 128 wide.
    Catalog().GetPrototypes().assign(1, TreePrototype());
    Catalog().GetPrototypes()[0].prefab = &MakeCentredPrefab(TreeMaterial("Test/Tree"));
    Catalog().RefreshTreePrototypes();
    TreeImposters imposters(Catalog());
    ASSERT_NE(imposters.GetTexture(), nullptr);
    // The pixel positions below rely on this width, so a different one ends the test here: x = 64
    // is the middle of 128.
    ASSERT_EQ(imposters.GetTexture()->GetDataWidth(), 128);
    imposters.UpdateImposters(*m_Camera);
    // ReadPixel reads the active target, so the imposter texture is made active first. It is
    // released at the end, before the imposters go.
    RenderTexture::SetActive(imposters.GetTexture());
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(64, 128), 255, 0, 0, 255));
    // The texel left of the slot keeps the background.
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(0, 128), 51, 51, 51, 0));
    RenderTexture::SetActive(nullptr);
}

TEST_F(TreeRendering, MeshTreesFadeAcrossTheCrossFadeAndCastShadowsOnlyWhenWhole) {
    const float distances[] = {5.0f, 12.0f};
    PlantTrees(2, [&](int i) { return Vector3f(0.5f, 0, distances[i] / 64.0f); });
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
    m_Camera->TransformChanged();
    TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), 3);
    // With the billboard distance 10 and the fade 5, meshes are whole up to 10 and shrink from 10
    // to 15. The tree at 5 is whole, and the one at 12 is fading.
    trees.Render(*m_Camera, {}, 10.0f, 100.0f, 5.0f, 4);
    std::vector<RendererSceneNode> nodes;
    std::vector<AABB> bounds;
    trees.CollectTreeRenderers(nodes, bounds);
    ASSERT_EQ(nodes.size(), 2u);  // farthest first
    const Quillet::FastPropertyName squash("_SquashAmount"), scale("_Scale");
    // 12 units away, 3 into the 5-unit fade: u = 0.6, fade = 3u^2 - 2u^3.
    const float fade = 3.0f * 0.36f - 2.0f * 0.216f;
    // u is (15 - 12) / 5 = 0.6, so fade is 1.08 - 0.432 = 0.648 and the amount 0.648 + 0.04 *
    // 0.352 = 0.66208. The camera's 1 unit of height must not count: a distance of 12.04 would
    // miss the tolerance.
    EXPECT_NEAR(*nodes[0].renderer->GetCustomProperties()->GetFloat(squash.index), fade + 0.04f * (1.0f - fade), 1e-5f);
    EXPECT_FALSE(nodes[0].renderer->GetCastShadows());
    EXPECT_EQ(*nodes[1].renderer->GetCustomProperties()->GetFloat(squash.index), 1.0f);
    EXPECT_TRUE(nodes[1].renderer->GetCastShadows());
    // The layer given to Render as its last argument arrives on the node.
    EXPECT_EQ(nodes[1].layer, 4u);
    EXPECT_EQ(nodes[1].renderer->GetLightmapIndex(), 254);
    EXPECT_EQ(nodes[1].renderer->GetCustomProperties()->GetVector(scale.index)[1], 1.0f);
}

// A cross-fade length that is no number fades nothing, as a negative one does.
TEST_F(TreeRendering, ACrossFadeThatIsNoNumberLeavesTheNearTreesWhole) {
    const float distances[] = {5.0f, 12.0f};
    PlantTrees(2, [&](int i) { return Vector3f(0.5f, 0, distances[i] / 64.0f); });
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
    m_Camera->TransformChanged();
    TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), 3);
    // Comparisons with NAN are false, so a test for a negative length alone would let it through
    // into the fade. Without a fade the tree at 12 is past the limit of 10, and one node is left.
    trees.Render(*m_Camera, {}, 10.0f, 100.0f, NAN, 4);
    std::vector<RendererSceneNode> nodes;
    std::vector<AABB> bounds;
    trees.CollectTreeRenderers(nodes, bounds);
    ASSERT_EQ(nodes.size(), 1u);
    const Quillet::FastPropertyName squash("_SquashAmount");
    EXPECT_EQ(*nodes[0].renderer->GetCustomProperties()->GetFloat(squash.index), 1.0f);
    EXPECT_TRUE(nodes[0].renderer->GetCastShadows());
}

TEST_F(TreeRendering, ObjectsDestroyedBeforeTheirOwnersLeaveNothingDangling) {
    // The trees stand 6.4 and 57.6 units away, so with a billboard distance of 20 one is a mesh
    // and the other a billboard, and both kinds of material are in use.
    PlantTrees(2, [](int i) { return Vector3f(0.5f, 0, i == 0 ? 0.1f : 0.9f); });
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
    m_Camera->TransformChanged();
    auto trees = std::make_unique<TerrainTreeRenderer>(Catalog(), Vector3f(0, 0, 0), -1);
    trees->Render(*m_Camera, {}, 20.0f, 100.0f, 0.0f, 0);
    OrvexTest::LogCapture log;
    // As a shutdown that destroys objects in its own order might.
    TreeRenderPrototype& prototype = Catalog().GetRenderPrototypes()[0];
    Object::DestroySingleObject(prototype.materials[0].Get());
    Object::DestroySingleObject(prototype.billboardMaterials[0].Get());
    Object::DestroySingleObject(trees->GetBillboardMaterial());
    Object::DestroySingleObject(trees->GetImposters()->GetTexture());
    // Rendering again makes the owners meet the destroyed objects: they must notice the loss and
    // not use a stale pointer.
    trees->Render(*m_Camera, {}, 20.0f, 100.0f, 0.0f, 0);
    // What the owners hold afterwards is nothing or live, and what they made goes with them.
    std::vector<int> made;
    // Instance IDs are noted instead of pointers, because the objects are meant to be gone when
    // the list is looked at again.
    auto check = [&](Object* held) {
        const bool live = IsNothingOrLive(held);
        EXPECT_TRUE(live);
        if (held != nullptr && live) made.push_back(held->GetInstanceID());
    };
    for (TreeRenderPrototype& each : Catalog().GetRenderPrototypes()) {
        for (PPtr<Material>& material : each.materials) check(material.Get());
        for (PPtr<Material>& material : each.billboardMaterials) check(material.Get());
    }
    check(trees->GetBillboardMaterial());
    check(trees->GetImposters()->GetTexture());
    // The renderer goes before the data, as it was built on the data's catalog.
    trees.reset();
    m_Data.reset();
    EXPECT_TRUE(NoneAlive(made));
    // The capture began before the objects were destroyed, so a line logged by the second render
    // or by the owners' end fails the test with its text.
    for (const OrvexTest::LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
}

TEST_F(TreeRendering, TheDetailAndTreeShadersWorkOnThisDevice) {
    for (const TerrainShaderText& text : DetailAndTreeShaderTexts()) {
        Shader* shader = OrvexTest::MakeShader(text.text);
        EXPECT_STREQ(shader->GetName(), text.name.c_str());
        EXPECT_TRUE(shader->IsSupported()) << text.name;
        // Destroyed within the loop, so these copies do not stay beside the shaders of the same
        // names looked up below.
        OrvexTest::DestroyTestObject(shader);
    }
    // This link is how a prototype gets its billboard material: the tree shader names the
    // billboard shader as a dependency.
    EXPECT_EQ(FindShader("Nature/Soft Occlusion")->FindDependency("BillboardShader"),
              FindShader("Hidden/Nature/Soft Occlusion Billboard"));
}

// A negative scale mirrors a tree: it is culled and drawn by its mirrored box.
TEST_F(TreeRendering, AMirroredTreeIsDrawnByItsBox) {
    for (const float scale : {-1.0f, -3.0f}) {
        PlantTrees(1, [](int) { return Vector3f(0.5f, 0, 5.0f / 64.0f); });
        // Set before the renderer is built, so that it takes the mirrored size from the start.
        Catalog().GetInstances()[0].widthScale = Catalog().GetInstances()[0].heightScale = scale;
        m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 1, 0));
        m_Camera->TransformChanged();
        TerrainTreeRenderer trees(Catalog(), Vector3f(0, 0, 0), -1);
        trees.Render(*m_Camera, {}, 10.0f, 100.0f, 0.0f, 0);
        EXPECT_EQ(trees.GetNearTrees().size(), 1u) << scale;
        std::vector<RendererSceneNode> nodes;
        std::vector<AABB> bounds;
        trees.CollectTreeRenderers(nodes, bounds);
        ASSERT_EQ(bounds.size(), 1u) << scale;
        // Scaling by -3 turns the span 1..3 into -3..-9, with its ends swapped. Unless they are
        // put in order the extent comes out negative, and culling would then treat the box
        // wrongly.
        EXPECT_GE(bounds[0].m_Extent.x, 0.0f) << scale;
        EXPECT_GE(bounds[0].m_Extent.y, 0.0f) << scale;
        EXPECT_GE(bounds[0].m_Extent.z, 0.0f) << scale;
    }
}
