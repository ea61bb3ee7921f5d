// Scene objects over a small built mesh for the navigation component tests, and a record of
// the log lines they produce.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

class GameObject;
class NavMesh;
class NavMeshAgent;
class NavMeshCarving;
class NavMeshObstacle;
class NavMeshSettings;
struct NavAuthoredTileSet;

namespace NavigationTest {

// One frame of the player at 30 frames a second.
constexpr float kFrame = 1.0f / 30.0f;

// True when the capture holds the message at one of the mode's levels.
bool Logged(const OrvexTest::LogCapture& log, const std::string& message, int mode);

// One 20 × 20 m tile of 4 × 4 squares at height 0, from (0, 0, 0).
NavAuthoredTileSet FlatSet();
// A NavMesh asset over the set's blob (or the given bytes), created as a load would.
NavMesh* MakeNavMesh(const std::vector<unsigned char>& blob);
std::vector<unsigned char> FlatBlob();
// Makes the mesh live, as a scene with settings naming it would.
void MakeLive(NavMesh& navMesh);
// A game object with a transform at `position` and an agent.
NavMeshAgent& MakeAgent(const Vector3f& position);
void DestroyAgent(NavMeshAgent& agent);
// Scene settings in their manager slot naming the asset, loaded: the mesh is live.
NavMeshSettings& MakeSceneSettings(NavMesh* navMesh);
void DestroySceneSettings(NavMeshSettings& settings);
// A game object with only a transform, at `position`.
GameObject& MakePoint(const Vector3f& position);
void DestroyNavMesh(NavMesh* navMesh);

// For its lifetime every game object's mesh answers these local bounds, as a mesh filter would.
class MeshBoundsScope {
public:
    MeshBoundsScope(const Vector3f& centre, const Vector3f& extent);
    ~MeshBoundsScope();
};

// Two 20 m tiles of 4 × 4 squares side by side, x 0..20 and 20..40, room for four.
std::vector<unsigned char> PairBlob();
// An active game object with a transform at `position` and an obstacle, carving or not.
NavMeshObstacle& MakeObstacle(const Vector3f& position, bool carve);
void DestroyObstacle(NavMeshObstacle& obstacle);

}  // namespace NavigationTest

// A scene whose settings name a live NavMesh asset over the pair of tiles.
class ObstacleScene : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    NavMeshCarving& Carving();

    NavMesh* m_NavMesh = nullptr;
    NavMeshSettings* m_Settings = nullptr;
};

namespace NavigationTest {

}  // namespace NavigationTest
