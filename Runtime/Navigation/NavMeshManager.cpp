#include "Runtime/Navigation/NavMeshManager.h"

#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/NavMeshAgent.h"

namespace { namespace ORVEX_FILE_ID {

NavMeshManager* s_Manager = nullptr;

void NavigationUpdate() {
    if (s_Manager != nullptr) s_Manager->Update();
}

// Avoidance sets 1 to 4: copies of set 0 that sample more finely.
struct AvoidancePreset {
    uint8_t divisions, rings, depth;
};
constexpr AvoidancePreset kAvoidancePresets[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};

}}  // namespace ::ORVEX_FILE_ID

NavMeshManager* GetNavMeshManager() { return ORVEX_FILE_ID::s_Manager; }

void InitializeNavMeshManager() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager == nullptr) s_Manager = navNew<NavMeshManager>();
    GetPlayerLoopHooks().NavigationUpdate = &NavigationUpdate;
}

void CleanupNavMeshManager() {
    using namespace ORVEX_FILE_ID;
    GetPlayerLoopHooks().NavigationUpdate = nullptr;
    navDelete(s_Manager);
    s_Manager = nullptr;
}

NavMeshManager::~NavMeshManager() { DestroyCrowd(); }

void NavMeshManager::DestroyCrowd() {
    navDelete(m_Crowd);
    m_Crowd = nullptr;
}

const NavTileMesh* NavMeshManager::GetLiveNavMesh() const {
    const NavTileQuery* query = GetCrowdQuery();
    return query != nullptr ? query->mesh() : nullptr;
}

void NavMeshManager::SetNavMesh(const NavTileMesh* mesh, const HeightMeshQuery* heightQuery) {
    if (mesh == nullptr || mesh->tileCount() == 0 || mesh->tileBySlot(0) == nullptr || mesh->tileBySlot(0)->header == nullptr) {
        ReleaseCrowd();
        return;
    }
    if (m_Crowd == nullptr) {
        m_Crowd = navNew<NavMeshCrowd>();
        if (m_Crowd == nullptr || !m_Crowd->initCrowd(kInitialAgents, kPathIterations)) {
            ReleaseCrowd();
            return;
        }
    }
    if (!m_Crowd->setCrowdMesh(mesh, mesh->tileBySlot(0)->header->walkerRadius * 10.0f)) {
        ReleaseCrowd();
        return;
    }
    m_Crowd->setCrowdHeightQuery(heightQuery);
    if (const AvoidanceParams* defaults = m_Crowd->avoidanceParams(0)) {
        for (int i = 0; i < 4; ++i) {
            AvoidanceParams preset = *defaults;
            preset.divisions = ORVEX_FILE_ID::kAvoidancePresets[i].divisions;
            preset.rings = ORVEX_FILE_ID::kAvoidancePresets[i].rings;
            preset.depth = ORVEX_FILE_ID::kAvoidancePresets[i].depth;
            m_Crowd->setAvoidanceParams(i + 1, preset);
        }
    }
    for (NavMeshAgent* agent : m_Agents) agent->PlaceOrReplace();
}

void NavMeshManager::ReleaseCrowd() {
    for (NavMeshAgent* agent : m_Agents) agent->LeaveCrowd();
    DestroyCrowd();
}

void NavMeshManager::ReleaseIfCurrent(const NavTileMesh* mesh) {
    if (m_Crowd != nullptr && GetLiveNavMesh() == mesh) ReleaseCrowd();
}

void NavMeshManager::Update() {
    const TimeManager* time = GetTimeManagerPtr();
    Step(time != nullptr ? time->GetDeltaTime() : 0.0f);
}

void NavMeshManager::Step(float dt) {
    if (m_Crowd == nullptr || GetCrowdQuery() == nullptr) return;
    // A paused game (dt exactly 0) keeps agents and transforms where they are.
    if (dt == 0.0f) return;
    m_Crowd->updateCrowd(dt, &m_Profiler);
    for (NavMeshAgent* agent : m_Agents) agent->PostStep();
    for (NavMeshAgent* agent : m_Agents) agent->WriteBackTransform(dt);
}

void NavMeshManager::RegisterAgent(NavMeshAgent& agent) {
    agent.SetRegistryIndex(int(m_Agents.size()));
    m_Agents.push_back(&agent);
}

// The last entry fills the hole, so registry order changes.
void NavMeshManager::UnregisterAgent(NavMeshAgent& agent) {
    const int index = agent.GetRegistryIndex();
    if (index < 0 || index >= int(m_Agents.size()) || m_Agents[size_t(index)] != &agent) return;
    m_Agents[size_t(index)] = m_Agents.back();
    m_Agents[size_t(index)]->SetRegistryIndex(index);
    m_Agents.pop_back();
    agent.SetRegistryIndex(-1);
}
