/*
 * Checks how a terrain manager samples heights, lists terrains, builds physics height fields and
 * culls for the current camera. The plain tests use a manager of their own or the shared one from
 * GetTerrainManager, while the culling tests run on a fixture that supplies a camera, a clock and
 * one terrain record. A cull walks the manager's list, makes or drops the per-camera renderers
 * kept in each SceneTerrain, and fills the visible list. The lists hold plain pointers to records,
 * so a record that dies before its manager's next walk has to be removed first. Time passes for
 * the renderers through the fixture's TimeManager, one Update per frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/PhysicsKit/Meshes.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Terrain/Terrain.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainPatchRenderer.h"

namespace { namespace ORVEX_FILE_ID {

// A terrain of 17 x 17 samples whose height tells both indices apart, so swapped axes show up as a
// wrong number. It owns its data and destroys it at the end, so it must not be copied.
struct TerrainAsset {
    TerrainAsset() : data(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault))) {
        std::vector<int16_t> heights(17 * 17);
        for (int x = 0; x < 17; ++x) {
            // x picks the row of 17 and z the place in it. The largest sample, 1000 * 16 + 10 * 16
            // = 16160, still fits in an int16_t.
            for (int z = 0; z < 17; ++z) heights[size_t(x) * 17 + z] = int16_t(1000 * x + 10 * z);
        }
        // Sixteen steps of 2 and 3 units make the terrain 32 wide in x and 48 in z. With 32766 as
        // the vertical scale, one sample step is one world unit, so the expected heights can be
        // read straight off the formula above.
        data->GetHeightmap().SetHeights(0, heights, Vector3f(2, 32766, 3));
    }
    ~TerrainAsset() { Object::DestroySingleObject(data); }
    TerrainData* data;
};

}}  // namespace ::ORVEX_FILE_ID

// Nothing here creates a manager: the slot must be filled before any test body runs, and the later
// tests that go through GetTerrainManager rely on that.
TEST(TerrainManager, TheAssetsClassPutsTheManagerInItsSlot) {
    ASSERT_NE(GetTerrainManager(), nullptr);
}

TEST(TerrainManager, SampleHeightAnswersOverTheTerrainIncludingItsFarEdges) {
    using namespace ORVEX_FILE_ID;
    TerrainAsset asset;
    ITerrainManager& manager = *GetTerrainManager();
    const Vector3f origin(10, 5, -20);
    float height = 0;
    ASSERT_TRUE(manager.SampleHeight(asset.data, origin, Vector3f(10 + 32, 0, -20 + 48), height));  // u = v = 1
    // The corner sample is 16160, raised by the origin's y of 5 to 16165. Floats of that size lie
    // about 0.001 apart, hence the looser tolerance than below.
    EXPECT_NEAR(height, 5 + 16000 + 160, 1e-2f);
    // The point is 3 units in along x and 6 along z, which gives 3/32 and 6/48 of the terrain's
    // size. Its own y of 100 has no bearing on the answer.
    ASSERT_TRUE(manager.SampleHeight(asset.data, origin, Vector3f(13, 100, -14), height));
    EXPECT_NEAR(height, 5 + asset.data->GetHeightmap().GetBlendedHeight(3.0f / 32, 6.0f / 48), 1e-3f);
    // Just outside on either side fails: 9.9 lies before the origin's x of 10, and 48.1 along z is
    // past the 48 units of depth.
    EXPECT_FALSE(manager.SampleHeight(asset.data, origin, Vector3f(9.9f, 0, -10), height));
    EXPECT_FALSE(manager.SampleHeight(asset.data, origin, Vector3f(20, 0, -20 + 48.1f), height));
    EXPECT_FALSE(manager.SampleHeight(nullptr, origin, origin, height));
    // A live object of another class must be turned down just as null is, so the manager has to
    // check the type of what it is given.
    GameObject* other = CreateGameObjectWithHideFlags("other", true, 0, "Transform", nullptr);
    EXPECT_FALSE(manager.SampleHeight(other, origin, origin, height));
    Object::DestroySingleObject(other);
}

TEST(TerrainManager, AddingTwiceKeepsOneEntryAndRemovingTheActiveLeavesNone) {
    TerrainManager manager;
    SceneTerrain first, second;
    manager.AddTerrainAndSetActive(&first);
    manager.AddTerrainAndSetActive(&second);
    // The second add of the same record moves the active terrain back to it but leaves its place
    // in the list, so the order stays first, second.
    manager.AddTerrainAndSetActive(&first);
    EXPECT_EQ(manager.GetActiveTerrains(), (std::vector<SceneTerrain*>{&first, &second}));
    EXPECT_EQ(manager.GetActiveTerrain(), &first);
    manager.RemoveTerrain(&second);
    EXPECT_EQ(manager.GetActiveTerrain(), &first);
    manager.RemoveTerrain(&first);
    EXPECT_EQ(manager.GetActiveTerrain(), nullptr);
    EXPECT_TRUE(manager.GetActiveTerrains().empty());
}

TEST(TerrainManager, TheHeightFieldComesFromThePhysicsKitWithTheHeightmapsSamples) {
    using namespace ORVEX_FILE_ID;
    TerrainAsset asset;
    ITerrainManager& manager = *GetTerrainManager();
    Heightmap& heightmap = asset.data->GetHeightmap();
    PhysicsKit::HeightField* field = manager.GetPhysicsHeightField(heightmap);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(manager.GetPhysicsHeightField(heightmap), field);  // made once
    EXPECT_EQ(field->GetRows(), 17u);
    EXPECT_EQ(field->GetColumns(), 17u);
    // Row 4, column 7 holds 4 * 1000 + 7 * 10 = 4070; with the axes swapped it would be 7040.
    EXPECT_EQ(field->GetSample(4, 7), 4070);  // rows along x
    EXPECT_EQ(manager.GetPhysicsMaterialIndex(heightmap), 0);
    const Vector3f size = manager.GetWorldSize(heightmap);
    EXPECT_EQ(size.x, 32.0f);
    EXPECT_EQ(size.z, 48.0f);
}

TEST(TerrainManager, CullingListsOnlyTheTerrainsOnTheMasksLayersAndTakesInTheirPlace) {
    TerrainManager manager;
    GameObject* near = CreateGameObjectWithHideFlags("near", true, 0, "Transform", nullptr);
    GameObject* hidden = CreateGameObjectWithHideFlags("hidden", true, 0, "Transform", nullptr);
    hidden->SetLayer(4);
    near->GetTransformPtr()->SetPosition(Vector3f(3, 0, 1));
    // The orphan gets no game object, so it has neither a layer nor a position and must stay off
    // the visible list even under the full mask.
    SceneTerrain first, second, orphan;
    first.gameObject = near;
    second.gameObject = hidden;
    for (SceneTerrain* terrain : {&second, &orphan, &first}) manager.AddTerrainAndSetActive(terrain);
    // The mask has bit 0 alone, which takes in the default layer of the near object and leaves out
    // layer 4.
    manager.CullAllTerrains(1u << 0);
    EXPECT_EQ(manager.GetVisibleTerrains(), (std::vector<SceneTerrain*>{&first}));
    // The cull copies the transform's position into the record.
    EXPECT_EQ(first.position.x, 3.0f);
    manager.CullAllTerrains(0xFFFFFFFFu);
    // Visible terrains come in the order they were added, with the orphan between them passed
    // over.
    EXPECT_EQ(manager.GetVisibleTerrains(), (std::vector<SceneTerrain*>{&second, &first}));
    DestroyObjectHighLevel(near);
    DestroyObjectHighLevel(hidden);
}

namespace { namespace ORVEX_FILE_ID {

// A camera made current, a time manager of the test's own, and a terrain asset in one record.
class TerrainCullingTest : public testing::Test {
protected:
    void SetUp() override {
        GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64));
        m_Time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        // Must be in the context before the first cull, since the age of a camera's renderers is
        // counted in this manager's frames.
        SetManagerPtrInContext(kTimeManagerIndex, m_Time);
        m_CameraObject = CreateGameObjectWithHideFlags("camera", true, 0, "Transform", "Camera", nullptr);
        m_Camera = static_cast<Camera*>(m_CameraObject->QueryComponentDerived(kClassCamera));
        GetRenderManager().SetCurrentCamera(m_Camera);
        m_TerrainObject = CreateGameObjectWithHideFlags("terrain", true, 0, "Transform", nullptr);
        m_Record.gameObject = m_TerrainObject;
        m_Record.terrain = m_Asset.data;
        m_Manager.AddTerrainAndSetActive(&m_Record);
    }
    void TearDown() override {
        // The renderers go first, while the camera and the terrain's object they were made for
        // still exist.
        m_Record.cameraRenderers.clear();
        GetRenderManager().SetCurrentCamera(nullptr);
        DestroyObjectHighLevel(m_TerrainObject);
        DestroyObjectHighLevel(m_CameraObject);
        // The slot is emptied before the manager is destroyed, so the context does not keep a
        // dangling pointer.
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(m_Time);
    }
    void AdvanceFrames(int frames) {
        for (int i = 0; i < frames; ++i) m_Time->Update();
    }
    // Culls with all layers in the mask. No drawing follows, so the camera's intermediate
    // renderers are cleared by hand rather than carried into the next cull.
    void Cull() {
        m_Manager.CullAllTerrains(0xFFFFFFFFu);
        GetCameraIntermediateRenderers(*m_Camera).Clear();
    }

    // Declared before the record so that it is destroyed after it: the record points at this
    // asset's data.
    TerrainAsset m_Asset;
    TerrainManager m_Manager;
    SceneTerrain m_Record;
    TimeManager* m_Time = nullptr;
    GameObject* m_CameraObject = nullptr;
    GameObject* m_TerrainObject = nullptr;
    Camera* m_Camera = nullptr;
};

TEST_F(TerrainCullingTest, ACameraKeepsItsRenderersWhileSeenWithinAHundredFrames) {
    Cull();
    ASSERT_EQ(m_Record.cameraRenderers.size(), 1u);
    TerrainPatchRenderer* patches = m_Record.cameraRenderers[0].patches.get();
    AdvanceFrames(100);
    Cull();
    ASSERT_EQ(m_Record.cameraRenderers.size(), 1u);
    EXPECT_EQ(m_Record.cameraRenderers[0].patches.get(), patches);
    // Unseen for 101 frames (another camera culls meanwhile): dropped, then made anew for it.
    AdvanceFrames(101);
    // With no current camera the cull can drop the stale entry but makes none in its place.
    // Culling with the camera itself would end with one entry either way and prove nothing.
    GetRenderManager().SetCurrentCamera(nullptr);
    Cull();
    EXPECT_TRUE(m_Record.cameraRenderers.empty());
    GetRenderManager().SetCurrentCamera(m_Camera);
    Cull();
    EXPECT_EQ(m_Record.cameraRenderers.size(), 1u);
}

TEST_F(TerrainCullingTest, ATerrainOffTheCamerasLayersOrMovedLosesItsRenderers) {
    Cull();
    ASSERT_EQ(m_Record.cameraRenderers.size(), 1u);
    m_TerrainObject->GetTransformPtr()->SetPosition(Vector3f(4, 0, 0));
    // Renderers are made even for a terrain with no render flags set.
    m_Record.renderFlags = 0;
    Cull();
    ASSERT_EQ(m_Record.cameraRenderers.size(), 1u);  // dropped for the move, then made anew at the new place
    // Emptied by hand, so the last check shows that none is made for a camera that leaves out the
    // terrain's layer.
    m_Record.cameraRenderers.clear();
    m_Camera->SetCullingMask(~(1u << 3));
    m_TerrainObject->SetLayer(3);
    // The manager's mask lets layer 3 through, so it is the camera's own culling mask that keeps
    // the terrain out.
    m_Manager.CullAllTerrains(0xFFFFFFFFu);
    EXPECT_TRUE(m_Record.cameraRenderers.empty());
}

TEST_F(TerrainCullingTest, ChangeNoticesReachTheRenderersAtTheNextCull) {
    Cull();
    TerrainPatchRenderer* patches = m_Record.cameraRenderers[0].patches.get();
    // Set by hand, because this record belongs to no Terrain component that would pass the notice
    // on.
    m_Record.pendingChanges = kPendingHeightmap;
    Heightmap& heightmap = m_Asset.data->GetHeightmap();
    // One level more doubles the 16 steps a side to 32, hence 33 x 33 samples.
    std::vector<int16_t> heights(33 * 33, 100);
    heightmap.SetHeights(1, heights, Vector3f(1, 10, 1));
    Cull();
    EXPECT_EQ(m_Record.pendingChanges, 0);
    EXPECT_EQ(m_Record.cameraRenderers[0].patches.get(), patches);
    EXPECT_EQ(patches->GetLevels(), 1);
    // The same renderer is rebuilt in place as a quadtree of one root and four children, 1 + 4 = 5
    // nodes.
    EXPECT_EQ(patches->GetNodes().size(), 5u);
}

// Scripts told of a log line run inside the cull: one that disables the terrain whose base map
// logged takes its record off the list and its renderers with it, under the manager's walk.
SceneTerrain* s_Leaving = nullptr;
// Read only once s_Leaving is known to be set, so it may go stale after the test.
TerrainManager* s_LeavingFrom = nullptr;

void LeaveOnLog(const char* message, const char*, int) {
    if (s_Leaving == nullptr || std::string(message).find("splat") == std::string::npos) return;
    s_LeavingFrom->RemoveTerrain(s_Leaving);
    s_Leaving->cameraRenderers.clear();
    // Makes the callback act once, and tells the test that it ran.
    s_Leaving = nullptr;
}

TEST_F(TerrainCullingTest, ATerrainDisabledByAScriptTheCullCalledIsSkippedThereafter) {
    SceneTerrain second;
    GameObject* secondObject = CreateGameObjectWithHideFlags("second", true, 0, "Transform", nullptr);
    second.gameObject = secondObject;
    // Both records share one asset; the fixture's was added first, so it is culled first and its
    // removal happens with this one still to come.
    second.terrain = m_Asset.data;
    m_Manager.AddTerrainAndSetActive(&second);
    // A layer without its texture: the base map logs an error as the first terrain is culled.
    m_Asset.data->GetSplatDatabase().GetSplatPrototypes().resize(1);
    s_Leaving = &m_Record;
    s_LeavingFrom = &m_Manager;
    SetScriptLogCallback(&LeaveOnLog, false);
    Cull();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Leaving, nullptr);
    EXPECT_TRUE(m_Record.cameraRenderers.empty());
    EXPECT_EQ(m_Manager.GetVisibleTerrains(), (std::vector<SceneTerrain*>{&second}));
    ASSERT_EQ(second.cameraRenderers.size(), 1u);
    // The manager outlives this local record, so it has to be off the list before the test
    // returns.
    m_Manager.RemoveTerrain(&second);
    second.cameraRenderers.clear();
    DestroyObjectHighLevel(secondObject);
}

// A terrain may name a neighbour that does not name it back; its renderer for a camera then links
// to the neighbour's renderer alone, and must let go of it when the neighbour's renderers go.
TEST_F(TerrainCullingTest, ARendererLinkedOneWayLetsGoOfItsNeighbourAsThatTerrainGoes) {
    GameObject* objects[2];
    Terrain* terrains[2];
    for (int i = 0; i < 2; ++i) {
        objects[i] = CreateGameObjectWithHideFlags("terrain", true, 0, "Transform", "Terrain", nullptr);
        // The terrains are 32 units wide, so the second starts where the first ends and they meet
        // along x.
        objects[i]->GetTransformPtr()->SetPosition(Vector3f(32.0f * float(i), 0, 0));
        terrains[i] = static_cast<Terrain*>(objects[i]->QueryComponentExactClassID(kClassTerrain));
        terrains[i]->SetTerrainData(m_Asset.data);
    }
    terrains[0]->SetNeighbors(nullptr, nullptr, terrains[1], nullptr);
    // Terrain components register with the shared manager, not with the fixture's m_Manager, so
    // the cull goes through that one.
    GetTerrainManager()->CullAllTerrains(0xFFFFFFFFu);
    GetCameraIntermediateRenderers(*m_Camera).Clear();
    ASSERT_EQ(terrains[0]->GetSceneTerrain().cameraRenderers.size(), 1u);
    TerrainPatchRenderer& west = *terrains[0]->GetSceneTerrain().cameraRenderers[0].patches;
    ASSERT_EQ(west.GetNeighbour(TerrainPatchRenderer::kPlusX), terrains[1]->GetSceneTerrain().cameraRenderers[0].patches.get());
    // The neighbour goes first while the west renderer lives on, held by the first terrain; the
    // reference to it is good until that terrain is destroyed too.
    DestroyObjectHighLevel(objects[1]);
    EXPECT_EQ(west.GetNeighbour(TerrainPatchRenderer::kPlusX), nullptr);
    DestroyObjectHighLevel(objects[0]);
}

}}  // namespace ::ORVEX_FILE_ID
