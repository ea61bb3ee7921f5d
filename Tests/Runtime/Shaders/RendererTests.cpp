// The renderer base: scene membership through the update list, visibility messages, materials
// and sub-mesh indices, placement and bounds, sorting, the property block and the stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/RendererTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Copies the indices into a standard vector, which gtest can compare and print.
std::vector<uint32_t> Subsets(const Renderer& renderer) {
    return std::vector<uint32_t>(renderer.GetSubsetIndices().begin(), renderer.GetSubsetIndices().end());
}

// The registered user data is an array of counters indexed by event kind, so it needs an entry for
// each kind that can arrive.
void CountEvent(void* counts, Object*, int kind) { ++static_cast<int*>(counts)[kind]; }

// Scene and update list are shared by the whole process, so the fixture refreshes them before and
// after each test to keep waiting renderers from leaking into the next one.
class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        Renderer::UpdateAllRenderers();
    }
    void TearDown() override {
        for (int id : m_Objects)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
        // Runs after the objects are destroyed, so the refresh sees the list without them.
        Renderer::UpdateAllRenderers();
    }
    // The returned reference lives as long as its game object, whose id is recorded for TearDown.
    TestRenderer& Make(const char* name = "Drawn") {
        GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
        m_Objects.push_back(gameObject->GetInstanceID());
        return *static_cast<TestRenderer*>(AddComponent(*gameObject, kClassTestRenderer, nullptr, nullptr));
    }
    Material& MakeMaterial() {
        // One shader serves all the materials of a test; it is built on the first call only.
        if (m_Shader == nullptr) {
            m_Shader = MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName));
            m_Objects.push_back(m_Shader->GetInstanceID());
        }
        Material* material = Material::CreateMaterial(*m_Shader, 0);
        m_Objects.push_back(material->GetInstanceID());
        return *material;
    }

    std::vector<int> m_Objects;
    Shader* m_Shader = nullptr;
};

TEST_F(RendererTest, AnEnabledRendererEntersTheSceneAtTheNextRefreshAndLeavesItWhenDisabled) {
    TestRenderer& renderer = Make();
    // A new renderer starts enabled, so it is switched off first to give a known state outside
    // both the scene and the list.
    renderer.SetEnabled(false);
    Renderer::UpdateAllRenderers();
    EXPECT_EQ(renderer.GetSceneHandle(), -1);
    EXPECT_FALSE(renderer.IsInRendererList());

    renderer.SetEnabled(true);
    // Enabling only queues the renderer. The handle stays -1 until the refresh moves it from the
    // list into the scene.
    EXPECT_TRUE(renderer.IsInRendererList());
    EXPECT_EQ(renderer.GetSceneHandle(), -1);
    Renderer::UpdateAllRenderers();
    ASSERT_NE(renderer.GetSceneHandle(), -1);
    EXPECT_FALSE(renderer.IsInRendererList());
    RendererSceneNode& node = GetRendererScene().GetNode(renderer.GetSceneHandle());
    EXPECT_EQ(node.renderer, &renderer);
    EXPECT_FALSE(node.dirty);

    // A second renderer takes the next node; removing the first moves it into the freed one.
    TestRenderer& other = Make("Other");
    Renderer::UpdateAllRenderers();
    // Handles are positions, not lasting names. If the first renderer has 4, the other has 5, and
    // after the removal the other has 4. Code that keeps a handle across a removal would reach the
    // wrong node.
    const int first = renderer.GetSceneHandle();
    EXPECT_EQ(other.GetSceneHandle(), first + 1);
    renderer.SetEnabled(false);
    EXPECT_EQ(renderer.GetSceneHandle(), -1);
    EXPECT_EQ(other.GetSceneHandle(), first);
    EXPECT_EQ(GetRendererScene().GetNode(first).renderer, &other);

    // Deactivating the game object takes effect at once, like disabling, with no refresh in
    // between.
    other.GetGameObject().Deactivate(kNormalDeactivate);
    EXPECT_EQ(other.GetSceneHandle(), -1);
    EXPECT_FALSE(other.IsInRendererList());
}

TEST_F(RendererTest, ARendererLeavingTheSceneWhileVisibleBecomesInvisibleOnce) {
    TestRenderer& renderer = Make();
    Renderer::UpdateAllRenderers();
    int events[4] = {0, 0, 0, 0};
    EventManager::AddEvent(renderer, &CountEvent, events);
    // No camera culls here, so the visible state is set by hand.
    renderer.RendererBecameVisible();
    EXPECT_TRUE(renderer.IsVisibleInScene());
    EXPECT_EQ(renderer.becameVisible, 1);
    EXPECT_EQ(events[kObjectEventBecameVisible], 1);

    // The first call leaves the scene and reports invisibility; the second finds nothing to leave
    // and must not report it again.
    renderer.RemoveFromScene();
    renderer.RemoveFromScene();
    EXPECT_FALSE(renderer.IsVisibleInScene());
    EXPECT_EQ(renderer.becameInvisible, 1);
    EXPECT_EQ(events[kObjectEventBecameInvisible], 1);
    // The counters are a local array while the renderer lives on until TearDown, so the callback
    // has to be taken off before the array goes.
    EventManager::RemoveEvent(renderer, &CountEvent, events);
}

// A renderer that its own "OnBecameInvisible" destroys as it is disabled is not touched again
// afterwards (while its game object is deactivated, destroying it is refused).
TEST_F(RendererTest, ARendererDestroyedByItsOwnInvisibleMessageIsLeftAlone) {
    TestRenderer& renderer = Make();
    TestRenderer& other = Make("Other");
    Renderer::UpdateAllRenderers();
    other.SetEnabled(false);
    other.SetEnabled(true);  // linked behind the renderer's list place
    renderer.RendererBecameVisible();
    // Puts the renderer in the list although it is already in the scene, so its destruction has to
    // unlink it from a list that has a neighbour.
    renderer.SetInRendererList(true);
    renderer.destroyWhenInvisible = true;
    // Taken beforehand, because the reference may not be used once SetEnabled has run.
    const int id = renderer.GetInstanceID();
    int events[4] = {0, 0, 0, 0};
    EventManager::AddEvent(renderer, &CountEvent, events);
    // Disabling leaves the scene, which sends the message, whose handler destroys the renderer
    // while SetEnabled is still on the stack.
    renderer.SetEnabled(false);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    // The event would follow the message, and by then there is no object left to raise it for.
    EXPECT_EQ(events[kObjectEventBecameInvisible], 0);
    Renderer::UpdateAllRenderers();
    // The neighbour still enters the scene, so the list stayed intact when the renderer was cut
    // out of it.
    EXPECT_NE(other.GetSceneHandle(), -1);
}

// A renderer whose own "OnBecameInvisible" enables it again as it is disabled is drawn again:
// it enters the scene at the next refresh.
TEST_F(RendererTest, ARendererEnabledAgainByItsOwnInvisibleMessageReturnsToTheScene) {
    TestRenderer& renderer = Make();
    Renderer::UpdateAllRenderers();
    renderer.RendererBecameVisible();
    renderer.enableWhenInvisible = true;
    // The handler enables the renderer inside this call. The rest of the disabling must respect
    // that, and not take it off the list again.
    renderer.SetEnabled(false);
    EXPECT_EQ(renderer.becameInvisible, 1);
    EXPECT_TRUE(renderer.GetEnabled());
    EXPECT_TRUE(renderer.IsInRendererList());
    Renderer::UpdateAllRenderers();
    EXPECT_NE(renderer.GetSceneHandle(), -1);
}

TEST_F(RendererTest, ChangesMarkTheSceneNodeDirtyOnce) {
    TestRenderer& renderer = Make();
    Renderer::UpdateAllRenderers();
    std::vector<int>& dirty = GetRendererScene().GetDirtyList();
    // Entering the scene may have left entries behind; clearing them makes the count below belong
    // to the two changes only.
    dirty.clear();
    renderer.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(1.0f, 0.0f, 0.0f));
    // Moving the transform has already flagged the node, so this second mark adds no second entry.
    renderer.SetDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0], renderer.GetSceneHandle());
    EXPECT_TRUE(renderer.IsDirty());
    // Asking for the world bounds brings the node up to date, which is what clears the dirty flag
    // checked next.
    EXPECT_FLOAT_EQ(renderer.GetWorldAABB().m_Center.x, 1.0f);
    EXPECT_FALSE(renderer.IsDirty());
    dirty.clear();
}

TEST_F(RendererTest, SubsetIndicesFollowTheMaterialCount) {
    struct Case {
        std::vector<uint32_t> subsets;
        int materials;
        int setIndex, setSubset;  // -1: no SetSubsetIndex
        int newCount;
        std::vector<uint32_t> expected;
    };
    // An empty list stands for the identity and stays empty when the count changes. Once filled,
    // growing gives new entries their own index, so {2, 0} at four materials becomes {2, 0, 2, 3},
    // and shrinking cuts the tail, so {4, 1, 0} at one becomes {4}. Setting index 1 to 5 on an
    // empty list of three first fills in {0, 1, 2}, then gives {0, 5, 2}.
    const Case cases[] = {
        {{2, 0}, 2, -1, 0, 4, {2, 0, 2, 3}},
        {{}, 2, -1, 0, 4, {}},
        {{}, 3, 1, 5, 3, {0, 5, 2}},
        {{}, 3, 7, 5, 3, {0, 1, 2}},  // outside: ignored, but the identity is filled in
        {{4, 1, 0}, 3, -1, 0, 1, {4}},
    };
    for (const Case& c : cases) {
        TestRenderer& renderer = Make();
        // The count comes first because an index outside it is ignored. For {2, 0} the first write
        // fills in {0, 1} and makes it {2, 1}, the second makes it {2, 0}.
        renderer.SetMaterialCount(static_cast<int>(c.subsets.size()));
        for (size_t i = 0; i < c.subsets.size(); ++i) renderer.SetSubsetIndex(static_cast<int>(i), static_cast<int>(c.subsets[i]));
        renderer.SetMaterialCount(c.materials);
        if (c.setIndex >= 0) renderer.SetSubsetIndex(c.setIndex, c.setSubset);
        renderer.SetMaterialCount(c.newCount);
        EXPECT_EQ(Subsets(renderer), c.expected) << "case with " << c.materials << " materials";
        EXPECT_EQ(renderer.GetMaterialCount(), c.newCount);
        if (c.expected.empty()) {
            // With no list stored, an index answers with itself.
            EXPECT_EQ(renderer.GetSubsetIndex(1), 1);
        }
    }
    TestRenderer& reset = Make();
    reset.SetMaterialCount(3);
    reset.SetSubsetIndex(0, 2);
    reset.ClearSubsetIndices();
    EXPECT_TRUE(reset.GetSubsetIndices().empty());
    // Starting from no materials shows that the reset itself adds the single empty slot.
    reset.SetMaterialCount(0);
    reset.ResetWithAuthoredDefaults();
    ASSERT_EQ(reset.GetMaterialCount(), 1);
    EXPECT_TRUE(reset.GetMaterial(0).IsNull());
}

TEST_F(RendererTest, TheInstantiatedMaterialIsMadeOnceAndOwnedByTheRenderer) {
    TestRenderer& renderer = Make();
    Material& shared = MakeMaterial();
    renderer.SetMaterialCount(1);
    renderer.SetMaterial(&shared, 0);
    // The first request copies the shared material and puts the copy into the slot. The shared one
    // is left alone.
    Material* copy = renderer.GetInstantiatedMaterial(0);
    ASSERT_NE(copy, nullptr);
    m_Objects.push_back(copy->GetInstanceID());
    EXPECT_NE(copy, &shared);
    EXPECT_EQ(copy->GetInstanceOwner(), renderer.GetInstanceID());
    EXPECT_EQ(renderer.GetMaterial(0).Get(), copy);
    // The slot now holds a material this renderer owns, so asking again returns it instead of
    // copying the copy.
    EXPECT_EQ(renderer.GetInstantiatedMaterial(0), copy);

    // Beyond the count: a copy of the default material, stored in a grown list.
    Material* beyond = renderer.GetInstantiatedMaterial(2);
    // Null is accepted here; the growth is checked only when a copy was made. Index 2 then needs
    // three slots.
    if (beyond != nullptr) {
        m_Objects.push_back(beyond->GetInstanceID());
        EXPECT_EQ(renderer.GetMaterialCount(), 3);
        EXPECT_EQ(renderer.GetMaterial(2).Get(), beyond);
    }
}

TEST_F(RendererTest, PlacementFollowsTheTransformOrTheStaticBatchRoot) {
    TestRenderer& renderer = Make();
    // Scaled by 2 and moved by 10 along x, the centre (0, 1, 0) lands at (10, 2, 0), the extent 1
    // becomes 2 and the inverse scale is 1 / 2.
    renderer.localBounds = AABB(Vector3f(0.0f, 1.0f, 0.0f), Vector3f(1.0f, 1.0f, 1.0f));
    Transform& transform = *renderer.GetGameObject().GetTransformPtr();
    transform.SetLocalPosition(Vector3f(10.0f, 0.0f, 0.0f));
    transform.SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));
    renderer.TransformChanged();
    AABB world = renderer.GetWorldAABB();
    EXPECT_FLOAT_EQ(world.m_Center.x, 10.0f);
    EXPECT_FLOAT_EQ(world.m_Center.y, 2.0f);
    EXPECT_FLOAT_EQ(world.m_Extent.x, 2.0f);
    EXPECT_FLOAT_EQ(renderer.GetInverseScale(), 0.5f);

    // Statically batched without a root: the hidden identity transform places it.
    renderer.SetMaterialCount(1);
    // Writing 0 to index 0 changes no mapping, but it fills the list, and a filled list is what
    // makes the renderer count as statically batched. Its own transform then no longer places it,
    // so the local bounds come back unchanged.
    renderer.SetSubsetIndex(0, 0);
    renderer.TransformChanged();
    world = renderer.GetWorldAABB();
    EXPECT_FLOAT_EQ(world.m_Center.x, 0.0f);
    EXPECT_FLOAT_EQ(world.m_Center.y, 1.0f);
    EXPECT_FLOAT_EQ(world.m_Extent.y, 1.0f);
    EXPECT_EQ(renderer.GetTransformForBounds().GetGameObject().GetHideFlags(), 13);

    TestRenderer& root = Make("Root");
    root.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.0f, 0.0f, 5.0f));
    // The root places the batch from here on: local z 0 plus the root's 5. The new root shows
    // without a call to TransformChanged.
    renderer.SetStaticBatchRoot(root.GetGameObject().GetTransformPtr());
    EXPECT_FLOAT_EQ(renderer.GetWorldAABB().m_Center.z, 5.0f);

    // Without an anchor the position passed in is returned; with one, the anchor's position
    // replaces it, hence z 5 instead of 0.
    EXPECT_FLOAT_EQ(renderer.GetLightProbePosition(Vector3f(7.0f, 0.0f, 0.0f)).x, 7.0f);
    renderer.SetLightProbeAnchor(root.GetGameObject().GetTransformPtr());
    EXPECT_FLOAT_EQ(renderer.GetLightProbePosition(Vector3f(7.0f, 0.0f, 0.0f)).z, 5.0f);
}

TEST_F(RendererTest, BoundsHelpersMeasureTheRendererOrTheMesh) {
    TestRenderer& renderer = Make();
    renderer.localBounds = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1.0f, 2.0f, 3.0f));
    Transform& transform = *renderer.GetGameObject().GetTransformPtr();
    transform.SetLocalPosition(Vector3f(4.0f, 0.0f, 0.0f));
    renderer.TransformChanged();
    // Disabled but renderable still counts.
    renderer.SetEnabled(false);
    AABB bounds;
    // The world bounds include the transform, so x is 4, while the local query below leaves it out
    // and gives 0.
    ASSERT_TRUE(CalculateWorldBounds(renderer.GetGameObject(), bounds));
    EXPECT_FLOAT_EQ(bounds.m_Center.x, 4.0f);
    ASSERT_TRUE(GetLocalAABBFromRendererOrMesh(renderer.GetGameObject(), bounds));
    EXPECT_FLOAT_EQ(bounds.m_Center.x, 0.0f);
    EXPECT_FLOAT_EQ(bounds.m_Extent.z, 3.0f);

    // Not renderable: nothing, unless the mesh filter source answers.
    renderer.UpdateSceneMembership(false);
    EXPECT_FALSE(CalculateWorldBounds(renderer.GetGameObject(), bounds));
    // On failure the output is reset as well, so the extent of 1 from the query before does not
    // remain in it.
    EXPECT_FLOAT_EQ(bounds.m_Extent.x, 0.0f);
    RendererBoundsSources sources;
    // Stands in for a mesh filter with its local centre at x 1. The world query adds the
    // transform's 4 and gets 5; the local one returns 1 as it is.
    sources.meshFilterLocalBounds = [](GameObject&, AABB& out) {
        out = AABB(Vector3f(1.0f, 0.0f, 0.0f), Vector3f(1.0f, 1.0f, 1.0f));
        return true;
    };
    SetRendererBoundsSources(sources);
    ASSERT_TRUE(CalculateWorldBounds(renderer.GetGameObject(), bounds));
    EXPECT_FLOAT_EQ(bounds.m_Center.x, 5.0f);
    ASSERT_TRUE(GetLocalAABBFromRendererOrMesh(renderer.GetGameObject(), bounds));
    EXPECT_FLOAT_EQ(bounds.m_Center.x, 1.0f);
    // The sources are shared by all renderers, so the default set goes back in before another test
    // runs.
    SetRendererBoundsSources(RendererBoundsSources());
}

TEST_F(RendererTest, ThePropertyBlockIsACopyWithAHashOfItsValues) {
    TestRenderer& renderer = Make();
    EXPECT_EQ(renderer.GetCustomPropertiesHash(), 0u);
    MaterialPropertyBlock block;
    block.AddFloat(3, 0.5f);
    renderer.SetPropertyBlock(block);
    ASSERT_NE(renderer.GetCustomProperties(), nullptr);
    EXPECT_NE(renderer.GetCustomProperties(), &block);
    const uint32_t hash = renderer.GetCustomPropertiesHash();
    EXPECT_NE(hash, 0u);
    // This changes only the local block. The renderer holds its own copy and sees the new value
    // after the next SetPropertyBlock, which also computes the hash anew.
    block.AddFloat(4, 1.0f);
    renderer.SetPropertyBlock(block);
    EXPECT_NE(renderer.GetCustomPropertiesHash(), hash);
    renderer.ClearPropertyBlock();
    EXPECT_EQ(renderer.GetCustomProperties(), nullptr);
    // Zero is the hash of having no block, which is why a filled block must give another value.
    EXPECT_EQ(renderer.GetCustomPropertiesHash(), 0u);
    // Makes a block if there is none and returns the same one afterwards, so callers can write
    // into it directly.
    MaterialPropertyBlock& created = renderer.GetOrCreatePropertyBlock();
    EXPECT_EQ(&created, renderer.GetCustomProperties());
    EXPECT_EQ(&renderer.GetOrCreatePropertyBlock(), &created);
}

TEST_F(RendererTest, LightmapIndexAndSortingKey) {
    TestRenderer& renderer = Make();
    renderer.SetLightmapIndex(3);
    EXPECT_EQ(renderer.GetLightmapIndex(), 3);
    LogCapture log;
    // A negative index becomes 255 silently, whereas one above the range becomes 255 with a
    // message. That is why the log is checked between the two calls.
    renderer.SetLightmapIndex(-1);
    EXPECT_EQ(renderer.GetLightmapIndex(), 255);
    EXPECT_TRUE(log.Get().empty());
    renderer.SetLightmapIndex(300);
    EXPECT_EQ(renderer.GetLightmapIndex(), 255);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Lightmap index must be less than 256");
    // The order sits in the upper 16 bits in two's complement: -1 is 0xFFFF there, and its sign
    // must not spill into the lower half.
    renderer.SetSortingOrder(-1);
    EXPECT_EQ(renderer.GetSortingKey() >> 16, 0xFFFFu);
    EXPECT_EQ(renderer.GetSortingKey() & 0xFFFFu, 0u);
}

TEST_F(RendererTest, TheStoredFormRoundTripsAndDerivesTheSortingLayer) {
    TestRenderer& renderer = Make();
    Material& material = MakeMaterial();
    renderer.SetMaterialCount(2);
    // Slot 0 stays empty so that a null reference goes through the round trip too.
    renderer.SetMaterial(&material, 1);
    // The identity {0, 1} is filled in first, then index 0 is overwritten, giving {1, 1}.
    renderer.SetSubsetIndex(0, 1);
    renderer.SetCastShadows(false);
    renderer.SetLightmapIndex(4);
    renderer.SetSortingOrder(-3);
    // The two renderers sit on different game objects. Leaving the owner out of the data, with the
    // same flag in all three transfers, is what makes the bytes comparable.
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(renderer, TransferSkipOwnerReference);

    TestRenderer& read = Make("Read");
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(read, bytes, TransferSkipOwnerReference);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(read, TransferSkipOwnerReference);
    EXPECT_FALSE(result.corrupt);
    // Writing the read object again and comparing bytes also covers fields that have no check of
    // their own below.
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(read.GetMaterialCount(), 2);
    EXPECT_EQ(read.GetMaterial(1).Get(), &material);
    EXPECT_EQ(Subsets(read), (std::vector<uint32_t>{1, 1}));
    EXPECT_FALSE(read.GetCastShadows());
    EXPECT_EQ(read.GetLightmapIndex(), 4);
    EXPECT_EQ(read.GetSortingOrder(), -3);
    // The stored form has a layer ID but no layer index, so the index has to be worked out after
    // reading.
    EXPECT_EQ(read.GetSortingLayerIndex(), 0);

    TypeTree tree;
    SerializeTest::BuildTree(read, tree);
    std::string names;
    for (const TypeTree& child : tree.m_Children) names += std::string(child.m_Name.c_str()) + " ";
    const TypeTree* tiling = FindByPath(tree, "m_LightmapTilingOffset");
    ASSERT_NE(tiling, nullptr);
    EXPECT_EQ(std::string(tiling->m_Type.c_str()), "Vector4f");
    // Masked, so further bits in the flags do not matter as long as both of these are set.
    EXPECT_EQ(tiling->m_MetaFlag & 0x800001u, 0x800001u);
    // The order of the names is part of the check, because the stored data follows it. The loop
    // adds a space after each name, hence the one at the end.
    EXPECT_EQ(names, "m_GameObject m_Enabled m_CastShadows m_ReceiveShadows m_LightmapIndex m_LightmapTilingOffset "
                     "m_Materials m_SubsetIndices m_StaticBatchRoot m_UseLightProbes m_LightProbeAnchor "
                     "m_SortingLayerID m_SortingOrder ");
}

}}  // namespace ::ORVEX_FILE_ID
