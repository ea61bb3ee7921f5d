// Level-of-detail groups: switch distances and cross-fade bands per camera, the maximum level,
// registration of renderers (disabled groups, renderers listed twice) and compaction of entries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Device/UserDefaults.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Fixture for level selection and renderer registration. SetUp builds one triangle mesh that the
// renderers from MakeRenderer share, and MakeRenderer and MakeGroup record their game objects in
// m_Objects for TearDown. MaskAt asks the manager which levels a camera sees, and NodeOf reads
// what the render scene stored for a renderer.
class LODGroupTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        m_Mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        m_Mesh->Reset();
        m_Mesh->FinishLoad(kAwakeFromInstantiate);
        const Vector3f positions[3] = {Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0)};
        const uint16_t indices[3] = {0, 1, 2};
        m_Mesh->SetVertices(positions, 3);
        m_Mesh->SetSubMeshCount(1);
        m_Mesh->SetIndices(indices, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    }
    void TearDown() override {
        // Newest first, so a group goes before the renderers it lists when those were made
        // earlier. The mesh goes last because the renderers refer to it.
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
        Object::DestroySingleObject(m_Mesh);
    }

    MeshRenderer& MakeRenderer() {
        // The duplicate-registration test matches the name "Level" in the warning text.
        GameObject& object = *CreateGameObject("Level", "Transform", "MeshRenderer", nullptr);
        m_Objects.push_back(&object);
        auto& renderer = *static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer));
        renderer.SetSharedMesh(m_Mesh);
        return renderer;
    }

    // Levels given as (height, renderers); registered again so that the levels take effect.
    LODGroup& MakeGroup(const std::vector<std::pair<float, std::vector<Renderer*>>>& levels, float transition = 0.0f,
                        bool enabled = true, const char* name = "Group") {
        GameObject& object = *CreateGameObject(name, "Transform", "LODGroup", nullptr);
        m_Objects.push_back(&object);
        LODGroup& group = *static_cast<LODGroup*>(object.QueryComponentExactClassID(kClassLODGroup));
        std::vector<LOD> lods(levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            lods[i].screenRelativeHeight = levels[i].first;
            // A level may have no renderers: the selection tests pass empty lists, since heights
            // alone decide the switch distances.
            for (Renderer* renderer : levels[i].second) lods[i].renderers.push_back({renderer});
        }
        group.SetLODs(lods);
        group.SetScreenRelativeTransitionHeight(transition);
        group.SetEnabled(enabled);
        group.FinishLoad(kAwakeFromCode);
        return group;
    }

    // Puts the camera on the z axis at the given distance from the origin, where the groups stand,
    // and returns the group's level mask. The group must be registered, because an index of -1
    // would read outside the vector.
    static uint32_t MaskAt(const LODGroup& group, float distance, float fieldOfView = 60.0f) {
        LODGroupManager& manager = GetLODGroupManager();
        // Starting at 0xFF makes an entry that ComputeMasks leaves unwritten show up as a wrong
        // mask instead of passing for a culled group.
        std::vector<uint32_t> masks(size_t(manager.GetEntryCount()), 0xFFu);
        LODCameraParameters camera;
        camera.position = Vector3f(0, 0, -distance);
        camera.fieldOfView = fieldOfView;
        manager.ComputeMasks(camera, masks.data());
        // Entry 0 stands for no active group, and its mask has to stay 0; a disabled group reports
        // this index too.
        EXPECT_EQ(masks[0], 0u);
        return masks[size_t(group.GetManagerIndex())];
    }

    // Renderers join the scene at the next refresh and read their group's data then.
    static const RendererSceneNode& NodeOf(Renderer& renderer) {
        Renderer::UpdateAllRenderers();
        // Gives a failed lookup something to refer to, so the test records the failure instead of
        // indexing the scene with -1. It is static because the function returns a reference.
        static const RendererSceneNode none;
        EXPECT_NE(renderer.GetSceneHandle(), -1);
        return renderer.GetSceneHandle() == -1 ? none : GetRendererScene().GetNode(renderer.GetSceneHandle());
    }

    Mesh* m_Mesh = nullptr;
    // Game objects in creation order, which TearDown relies on when it walks backwards.
    std::vector<GameObject*> m_Objects;
};

TEST_F(LODGroupTest, EachLevelShowsUpToItsSwitchDistanceAndTheGroupIsCulledBeyondTheLast) {
    // Bit i of a mask stands for level i. With no transition height one bit is set at a time, and
    // 0 means the group is culled.
    const LODGroup& group = MakeGroup({{0.6f, {}}, {0.3f, {}}, {0.1f, {}}});
    // Switches at 1 / (h * 2 tan 30deg): 1.443, 2.887 and 8.660.
    const struct {
        float distance;
        uint32_t mask;
    } cases[] = {{0.5f, 1u}, {1.43f, 1u}, {1.46f, 2u}, {2.87f, 2u}, {2.90f, 4u}, {8.65f, 4u}, {8.67f, 0u}, {50.0f, 0u}};
    // The distances lie in pairs around each switch: 1.43 and 1.46 around 1.443, 2.87 and 2.90
    // around 2.887, 8.65 and 8.67 around 8.660.
    for (const auto& c : cases) EXPECT_EQ(MaskAt(group, c.distance), c.mask) << c.distance;

    // Distance 0.5 would pick level 0, but a maximum level of 1 puts level 1 in its place, mask 2.
    // The manager is global, so both settings are put back for later tests.
    GetLODGroupManager().SetMaximumLODLevel(1);
    EXPECT_EQ(MaskAt(group, 0.5f), 2u);
    GetLODGroupManager().SetMaximumLODLevel(0);
    // Bias 2 doubles the switch distances. The first moves from 1.443 to 2.887, so distance 2.0
    // still shows level 0 instead of level 1.
    GetLODGroupManager().SetLODBias(2.0f);
    EXPECT_EQ(MaskAt(group, 2.0f), 1u);
    GetLODGroupManager().SetLODBias(1.0f);
}

TEST_F(LODGroupTest, InsideTheFadeBandBothLevelsAreShownUpToTheEighth) {
    const LODGroup& group = MakeGroup({{0.6f, {}}, {0.3f, {}}, {0.1f, {}}}, 0.1f);
    // Fade distance 1 / 0.5 - 1 / 0.6 = 0.333 before each switch.
    EXPECT_EQ(MaskAt(group, 1.0f), 1u);
    // The first band runs from 1.110 to 1.443, so 1.2 sets bits 0 and 1, mask 3. The second runs
    // from 2.554 to 2.887, so 2.7 sets bits 1 and 2, mask 6.
    EXPECT_EQ(MaskAt(group, 1.2f), 3u);
    EXPECT_EQ(MaskAt(group, 2.7f), 6u);

    std::vector<std::pair<float, std::vector<Renderer*>>> eight;
    // Heights fall from 0.8 to 0.1 in steps of 0.1, giving eight levels.
    for (int i = 0; i < 8; ++i) eight.push_back({0.8f - 0.1f * float(i), {}});
    // The expected 0x180 is bit 7 for the eighth level plus bit 8, which belongs to no level. A
    // mask therefore needs more than eight bits.
    const LODGroup& deep = MakeGroup(eight, 0.1f);
    // The last switch is at 1 / (0.1 * 1.1547) = 8.660; just before it the fade bit 8 is set too.
    EXPECT_EQ(MaskAt(deep, 8.6f), 0x180u);
}

TEST_F(LODGroupTest, NodesCarryTheirGroupAndLevelsAndADisabledGroupStillClaimsItsRenderers) {
    MeshRenderer& near = MakeRenderer();
    MeshRenderer& both = MakeRenderer();
    MeshRenderer& loose = MakeRenderer();
    // A renderer may sit in several levels of one group, and its node then holds the union of
    // their bits: 1 | 2 = 3 for the one listed twice.
    LODGroup& group = MakeGroup({{0.6f, {&near, &both}}, {0.3f, {&both}}});
    EXPECT_EQ(NodeOf(near).lodGroupIndex, group.GetManagerIndex());
    EXPECT_EQ(NodeOf(near).lodMask, 1u);
    EXPECT_EQ(NodeOf(both).lodMask, 3u);
    EXPECT_EQ(NodeOf(loose).lodMask, 0u);
    // A transform change refreshes the node without losing the level bits.
    near.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, 3));
    Renderer::UpdateAllRenderers();
    EXPECT_EQ(NodeOf(near).lodMask, 1u);

    MeshRenderer& hidden = MakeRenderer();
    // The disabled group has no entry of its own, so its renderer gets index 0 but keeps bit 1 of
    // its level. That non-zero mask sets it apart from the loose renderer, whose mask is 0.
    LODGroup& disabled = MakeGroup({{0.6f, {}}, {0.3f, {&hidden}}}, 0.0f, false);
    EXPECT_EQ(disabled.GetManagerIndex(), 0);
    EXPECT_EQ(NodeOf(hidden).lodGroupIndex, 0);
    EXPECT_EQ(NodeOf(hidden).lodMask, 2u);

    // Unregistering gives -1, unlike the 0 of a disabled group that is still registered. The
    // renderer loses its group pointer at once checkable here, and its node loses the level bits
    // at the refresh inside NodeOf.
    group.Unregister();
    EXPECT_EQ(group.GetManagerIndex(), -1);
    EXPECT_EQ(NodeOf(near).lodMask, 0u);
    EXPECT_EQ(near.GetLODGroup(), nullptr);
}

TEST_F(LODGroupTest, ARendererListedByTwoGroupsStaysWithTheFirst) {
    MeshRenderer& shared = MakeRenderer();
    LODGroup& first = MakeGroup({{0.5f, {&shared}}}, 0.0f, true, "First");
    // Capture starts after the first group is registered, so the single message expected below
    // comes from the second.
    LogCapture log;
    // The second group lists the renderer at level 1, which would give mask 2. The mask of 1
    // checked below shows that the first group's level was kept.
    LODGroup& second = MakeGroup({{0.5f, {}}, {0.2f, {&shared}}}, 0.0f, true, "Second");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Renderer 'Level' is registered with more than one LODGroup ('Second' and 'First').");
    EXPECT_EQ(log.Get()[0].mode, kLogModeWarning);
    EXPECT_EQ(shared.GetLODGroup(), &first);
    EXPECT_EQ(NodeOf(shared).lodGroupIndex, first.GetManagerIndex());
    EXPECT_EQ(NodeOf(shared).lodMask, 1u);
    // Removing the group that lost the claim must not clear the pointer that belongs to the first
    // one.
    second.Unregister();
    EXPECT_EQ(shared.GetLODGroup(), &first);
}

TEST_F(LODGroupTest, RemovingAGroupMovesTheLastEntryAndItsRenderersIntoTheFreedSlot) {
    // Counts are compared with this starting value because the manager already holds entries,
    // entry 0 among them.
    const int before = GetLODGroupManager().GetEntryCount();
    MeshRenderer& lastRenderer = MakeRenderer();
    LODGroup& a = MakeGroup({{0.5f, {}}});
    MakeGroup({{0.5f, {}}});
    LODGroup& c = MakeGroup({{0.5f, {&lastRenderer}}});
    // Read before Unregister, which resets the group's own index to -1.
    const int freed = a.GetManagerIndex();
    a.Unregister();
    EXPECT_EQ(GetLODGroupManager().GetEntryCount(), before + 2);
    // Three entries were added and one removed. The last one fills the gap, so the group's index,
    // the entry's group pointer and the index in the renderer's node all have to follow the move;
    // a node left behind would name a slot that is no longer in use.
    EXPECT_EQ(c.GetManagerIndex(), freed);
    EXPECT_EQ(GetLODGroupManager().GetEntry(freed).group, &c);
    EXPECT_EQ(NodeOf(lastRenderer).lodGroupIndex, freed);
}

TEST_F(LODGroupTest, LoadedGroupsKeepAtMostEightLevels) {
    GameObject& object = *CreateGameObject("Nine", "Transform", "LODGroup", nullptr);
    m_Objects.push_back(&object);
    LODGroup& group = *static_cast<LODGroup*>(object.QueryComponentExactClassID(kClassLODGroup));
    group.SetLODs(std::vector<LOD>(9));
    // Nine levels go in and CheckConsistency leaves eight, the depth that the fade test uses as
    // its largest.
    group.CheckConsistency();
    EXPECT_EQ(group.GetLODs().size(), 8u);
    group.ResetWithAuthoredDefaults();
    ASSERT_EQ(group.GetLODs().size(), 3u);
    EXPECT_FLOAT_EQ(group.GetLODs()[1].screenRelativeHeight, 0.3f);
}

TEST_F(LODGroupTest, TheQualityLevelSetsTheBiasAndMaximumLevelThatSelectionUses) {
    OrvexTest::TemporaryFolder folder;
    // The defaults live in a temporary folder and are closed at the end of the test, while that
    // folder still exists.
    GetUserDefaults().Open(folder.Join("UserDefaults"));
    auto* settings = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
    ASSERT_NE(settings, nullptr);
    settings->Reset();
    const LODGroup& group = MakeGroup({{0.6f, {}}, {0.3f, {}}, {0.1f, {}}});

    // At distance 2 the group shows level 1 with bias 1; bias 2 brings level 0, bias 0.3 level 2.
    const struct {
        int quality;
        float bias;
        uint32_t mask;
    } cases[] = {{3, 1.0f, 2u}, {5, 2.0f, 1u}, {0, 0.3f, 4u}};
    // Switch distances scale with the bias. At 2 the first is 2.887, beyond distance 2. At 0.3 the
    // second is 0.866 and the third 2.598, so distance 2 falls in level 2, mask 4.
    for (const auto& c : cases) {
        settings->SetQualityLevel(c.quality, false);
        EXPECT_FLOAT_EQ(GetLODGroupManager().GetLODBias(), c.bias) << c.quality;
        EXPECT_EQ(MaskAt(group, 2.0f), c.mask) << c.quality;
    }

    // A build that stripped level 0 never shows it, whatever the level asks for.
    settings->SetStrippedMaximumLODLevel(1);
    // Quality 5 has bias 2, and distance 0.5 would pick level 0; the stripped maximum raises that
    // to level 1, mask 2.
    settings->SetQualityLevel(5, false);
    EXPECT_EQ(GetLODGroupManager().GetMaximumLODLevel(), 1);
    EXPECT_EQ(MaskAt(group, 0.5f), 2u);

    // The manager outlives these settings, so its bias and maximum level are restored through them
    // before they are destroyed.
    settings->SetStrippedMaximumLODLevel(0);
    settings->SetQualityLevel(QualitySettings::kDefaultLevel, false);
    Object::DestroySingleObject(settings);
    GetUserDefaults().Close();
}

}}  // namespace ::ORVEX_FILE_ID
