// Scene objects over a small built mesh for the navigation component tests, and a record of
// the log lines they produce.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

class GameObject;
class NavMesh;
class NavMeshAgent;
struct NavAuthoredTileSet;

namespace NavigationTest {

struct LoggedLine {
    std::string message;
    int mode;
    int instanceID;
};

// Records every line logged while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    bool Contains(const std::string& message, int mode) const;
    const std::vector<LoggedLine>& Lines() const;
};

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
void DestroyNavMesh(NavMesh* navMesh);

}  // namespace NavigationTest
