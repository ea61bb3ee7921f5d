/*
 * Checks how HeightMeshQuery chooses a height for a point from a tile's detail triangles and from
 * terrains. A test lists its terrains with Source, gives the list to the query, and puts
 * FlatTerrains in place through TerrainSlot, where the query finds it as the current terrain
 * manager. The query's 0.5 is added to the point's height to give the probe, and the surface
 * closest to the probe in height wins. When nothing is found, the call fails and the height
 * becomes the point's own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// Terrains as flat planes over [origin.x, origin.x + 10] × [origin.z, origin.z + 10], at the height of
// their origin; it answers for any object, standing in for the terrain assets.
class FlatTerrains final : public ITerrainManager {
public:
    PhysicsKit::HeightField* GetPhysicsHeightField(Heightmap&) override { return nullptr; }
    int GetPhysicsMaterialIndex(Heightmap&) override { return 0; }
    Vector3f GetWorldSize(Heightmap&) override { return Vector3f(); }
    // The one override that does real work. The edges count as inside, the point's own height
    // plays no part, and on failure the output is left untouched. With its origin at (0, 3, 0), a
    // terrain answers 3 for x = 5, z = 5 and fails for x = 50.
    bool SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) override {
        if (terrainData == nullptr || point.x < origin.x || point.x > origin.x + 10 || point.z < origin.z || point.z > origin.z + 10)
            return false;
        height = origin.y;
        return true;
    }
    void CullAllTerrains(uint32_t) override {}
    void SetLightmapIndex(int) override {}
    void AddTerrainAndSetActive(SceneTerrain*) override {}
    void RemoveTerrain(SceneTerrain*) override {}
    SceneTerrain* GetActiveTerrain() override { return nullptr; }
    // The result is a reference, so the empty list has to be a member; a local one would be gone
    // on return.
    const std::vector<SceneTerrain*>& GetActiveTerrains() override { return m_None; }
    void ReleaseBuffers() override {}
    void VisitPatchRenderers() override {}
    void CollectTreeRenderers(std::vector<RendererSceneNode>&, std::vector<AABB>&) override {}

private:
    std::vector<SceneTerrain*> m_None;
};

// Installs the stand-in terrain module for one test.
class TerrainSlot {
public:
    // The old manager is saved in the initialiser, before the body replaces it. The destructor
    // puts it back, also when a failed ASSERT leaves the test early.
    explicit TerrainSlot(ITerrainManager* manager) : m_Previous(GetTerrainManager()) { SetTerrainManager(manager); }
    ~TerrainSlot() { SetTerrainManager(m_Previous); }

private:
    ITerrainManager* m_Previous;
};

HeightmapData Source(Object* terrain, const Vector3f& position) {
    HeightmapData data;
    data.position = position;
    data.terrainData = PPtr<Object>(terrain);
    return data;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(HeightMeshQuery, WithoutDetailTrianglesOrTerrainsTheProbeHeightFails) {
    using namespace ORVEX_FILE_ID;
    std::vector<HeightmapData> none;
    HeightMeshQuery query(&none, 0.5f);
    float height = -1.0f;
    // Null for tile and polygon means there are no detail triangles to try, and the list of
    // terrains is empty.
    EXPECT_EQ(query.getHeight(nullptr, nullptr, Vector3f(1, 0.25f, 1), &height), kNavFailed);
    // On failure the output is still written: it gets the point's own 0.25, not the probe's 0.75
    // and not the -1 it held before.
    EXPECT_EQ(height, 0.25f);
}

TEST(HeightMeshQuery, TheNearestTerrainWinsAndTerrainsAreReachedThroughTheirModule) {
    using namespace ORVEX_FILE_ID;
    NavMesh* anyObject = NavigationTest::MakeNavMesh({});  // any live object resolves as a source
    // Both terrains cover the point, and the nearer one is second in the list, so taking the first
    // hit would give the wrong answer.
    std::vector<HeightmapData> sources = {Source(anyObject, Vector3f(0, 3, 0)), Source(anyObject, Vector3f(0, 0.75f, 0))};
    HeightMeshQuery query(&sources, 0.5f);
    float height = 0.0f;
    {
        // No terrain module: the sources are ignored.
        TerrainSlot slot(nullptr);
        EXPECT_EQ(query.getHeight(nullptr, nullptr, Vector3f(5, 0, 5), &height), kNavFailed);
    }
    FlatTerrains terrains;
    // Declared after the terrains and so destroyed before them: the manager is put back while they
    // still exist.
    TerrainSlot slot(&terrains);
    // The same query failed a moment ago without a manager, so it must look the manager up on each
    // call, not once when it is built.
    EXPECT_EQ(query.getHeight(nullptr, nullptr, Vector3f(5, 0, 5), &height), kNavSucceeded);
    EXPECT_EQ(height, 0.75f);  // 0.25 from the probe at 0.5, against 2.5
    // Outside every terrain's extent.
    EXPECT_EQ(query.getHeight(nullptr, nullptr, Vector3f(50, 0, 5), &height), kNavFailed);
    // The 0.75 from the earlier success is overwritten with the point's height.
    EXPECT_EQ(height, 0.0f);
    NavigationTest::DestroyNavMesh(anyObject);
}

TEST(HeightMeshQuery, ATileAndATerrainEquallyFarFromTheProbeGoToTheTerrain) {
    using namespace ORVEX_FILE_ID;
    NavMesh* navMesh = NavigationTest::MakeNavMesh(NavigationTest::FlatBlob());
    const NavTile& tile = *navMesh->GetNavTileMesh()->tileBySlot(0);
    NavMesh* anyObject = NavigationTest::MakeNavMesh({});
    // The probe at -0.25: the tile's detail triangles 0.25 above it, the terrain 0.25 below.
    std::vector<HeightmapData> sources = {Source(anyObject, Vector3f(0, -0.5f, 0))};
    HeightMeshQuery query(&sources, 0.5f);
    FlatTerrains terrains;
    TerrainSlot slot(&terrains);
    float height = 1.0f;
    EXPECT_EQ(query.getHeight(&tile, &tile.polygons[0], Vector3f(2, -0.75f, 2), &height), kNavSucceeded);
    EXPECT_EQ(height, -0.5f);
    // Nearer the tile: the tile.
    EXPECT_EQ(query.getHeight(&tile, &tile.polygons[0], Vector3f(2, -0.7f, 2), &height), kNavSucceeded);
    EXPECT_EQ(height, 0.0f);
    // Meshes made by a test are also destroyed by it, the one that only serves as a live object
    // included.
    NavigationTest::DestroyNavMesh(anyObject);
    NavigationTest::DestroyNavMesh(navMesh);
}
