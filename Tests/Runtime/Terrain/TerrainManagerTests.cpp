#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Meshes.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainManager.h"

namespace { namespace ORVEX_FILE_ID {

struct TerrainAsset {
    TerrainAsset() : data(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault))) {
        std::vector<int16_t> heights(17 * 17);
        for (int x = 0; x < 17; ++x) {
            for (int z = 0; z < 17; ++z) heights[size_t(x) * 17 + z] = int16_t(1000 * x + 10 * z);
        }
        data->GetHeightmap().SetHeights(0, heights, Vector3f(2, 32766, 3));
    }
    ~TerrainAsset() { Object::DestroySingleObject(data); }
    TerrainData* data;
};

}}  // namespace ::ORVEX_FILE_ID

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
    EXPECT_NEAR(height, 5 + 16000 + 160, 1e-2f);
    ASSERT_TRUE(manager.SampleHeight(asset.data, origin, Vector3f(13, 100, -14), height));
    EXPECT_NEAR(height, 5 + asset.data->GetHeightmap().GetBlendedHeight(3.0f / 32, 6.0f / 48), 1e-3f);
    EXPECT_FALSE(manager.SampleHeight(asset.data, origin, Vector3f(9.9f, 0, -10), height));
    EXPECT_FALSE(manager.SampleHeight(asset.data, origin, Vector3f(20, 0, -20 + 48.1f), height));
    EXPECT_FALSE(manager.SampleHeight(nullptr, origin, origin, height));
    GameObject* other = CreateGameObjectWithHideFlags("other", true, 0, "Transform", nullptr);
    EXPECT_FALSE(manager.SampleHeight(other, origin, origin, height));
    Object::DestroySingleObject(other);
}

TEST(TerrainManager, AddingTwiceKeepsOneEntryAndRemovingTheActiveLeavesNone) {
    TerrainManager manager;
    SceneTerrain first, second;
    manager.AddTerrainAndSetActive(&first);
    manager.AddTerrainAndSetActive(&second);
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
    SceneTerrain first, second, orphan;
    first.gameObject = near;
    second.gameObject = hidden;
    for (SceneTerrain* terrain : {&second, &orphan, &first}) manager.AddTerrainAndSetActive(terrain);
    manager.CullAllTerrains(1u << 0);
    EXPECT_EQ(manager.GetVisibleTerrains(), (std::vector<SceneTerrain*>{&first}));
    EXPECT_EQ(first.position.x, 3.0f);
    manager.CullAllTerrains(0xFFFFFFFFu);
    EXPECT_EQ(manager.GetVisibleTerrains(), (std::vector<SceneTerrain*>{&second, &first}));
    DestroyObjectHighLevel(near);
    DestroyObjectHighLevel(hidden);
}
