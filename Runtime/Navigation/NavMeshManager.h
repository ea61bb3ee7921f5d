// The one navigation manager of the process: the live crowd over the scene's mesh and the
// registries of agents, obstacles and off-mesh links, moved once per frame from the player loop's navigation hook.
#pragma once
#include <vector>

#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"

class HeightMeshQuery;
class NavMeshAgent;
class NavMeshCarving;
class NavMeshObstacle;
class OffMeshLink;

// The context the crowd step receives; its hooks do nothing.
class CrowdProfiler final : public NavBuildContext {};

class NavMeshManager {
public:
    static constexpr int kInitialAgents = 4;
    static constexpr int kPathIterations = 100;

    NavMeshManager() = default;
    virtual ~NavMeshManager();
    NavMeshManager(const NavMeshManager&) = delete;
    NavMeshManager& operator=(const NavMeshManager&) = delete;

    // One frame with the time manager's scaled delta.
    virtual void Update();
    void Step(float dt);

    void SetNavMesh(const NavTileMesh* mesh, const HeightMeshQuery* heightQuery);
    void ReleaseCrowd();
    void ReleaseIfCurrent(const NavTileMesh* mesh);

    NavMeshCrowd* GetCrowd() const { return m_Crowd; }
    // Non-null while a mesh is live.
    NavTileQuery* GetCrowdQuery() const { return m_Crowd != nullptr ? m_Crowd->mainQuery() : nullptr; }
    const NavTileMesh* GetLiveNavMesh() const;
    // Created by the first SetNavMesh; lives as long as the manager.
    NavMeshCarving* GetCarving() const { return m_Carving; }

    void RegisterAgent(NavMeshAgent& agent);
    void UnregisterAgent(NavMeshAgent& agent);
    const std::vector<NavMeshAgent*>& GetAgents() const { return m_Agents; }
    void RegisterObstacle(NavMeshObstacle& obstacle);
    void UnregisterObstacle(NavMeshObstacle& obstacle);
    const std::vector<NavMeshObstacle*>& GetObstacles() const { return m_Obstacles; }
    void RegisterOffMeshLink(OffMeshLink& link);
    void UnregisterOffMeshLink(OffMeshLink& link);
    const std::vector<OffMeshLink*>& GetOffMeshLinks() const { return m_OffMeshLinks; }

private:
    // An agent amid a link traversal, with what finds its link again after references changed.
    struct TraversalRecord {
        int agentID;  // instance ID: placing again may log, and a script told of it may change the registry
        int tileSlot;
        int linkIndex;
        uint32_t userValue;
    };
    void DestroyCrowd();
    void RecordTraversals();
    void RestoreTraversals();

    std::vector<NavMeshAgent*> m_Agents;
    std::vector<NavMeshObstacle*> m_Obstacles;
    std::vector<OffMeshLink*> m_OffMeshLinks;
    NavMeshCarving* m_Carving = nullptr;
    std::vector<TraversalRecord> m_Traversals;
    NavMeshCrowd* m_Crowd = nullptr;
    CrowdProfiler m_Profiler;
};

NavMeshManager* GetNavMeshManager();
void InitializeNavMeshManager();
void CleanupNavMeshManager();
