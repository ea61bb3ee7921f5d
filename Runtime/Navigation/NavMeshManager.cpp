/*
 * Owns the crowd and the carving, and steps navigation from the player loop's hook. Agents,
 * obstacles and links register themselves in three lists, in which each entry stores its own
 * index. SetNavMesh builds or retargets the crowd and brings the registered objects into it, while
 * ReleaseCrowd takes them out before the crowd is destroyed. Each Step records link traversals,
 * updates carving and links, restores the traversals, and then moves the crowd and writes agents
 * back.
 */
#include "Runtime/Navigation/NavMeshManager.h"

#include "Runtime/Core/Objects/ObjectsAsTheyStood.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"

namespace { namespace ORVEX_FILE_ID {

// Set by InitializeNavMeshManager and null again after CleanupNavMeshManager, so users of
// GetNavMeshManager have to allow for null.
NavMeshManager* s_Manager = nullptr;

void NavigationUpdate() {
    if (s_Manager != nullptr) s_Manager->Update();
}

// Appends; the entry keeps its index.
template <class T>
void AddToRegistry(std::vector<T*>& registry, T& entry) {
    entry.SetRegistryIndex(int(registry.size()));
    registry.push_back(&entry);
}

// The last entry fills the hole, so registry order changes.
template <class T>
void RemoveFromRegistry(std::vector<T*>& registry, T& entry) {
    const int index = entry.GetRegistryIndex();
    // An entry that was never registered, or was already removed, has index -1 and is ignored. The
    // pointer comparison also stops a stale index from removing some other entry.
    if (index < 0 || index >= int(registry.size()) || registry[size_t(index)] != &entry) return;
    registry[size_t(index)] = registry.back();
    // With A, B, C and A removed, C moves to index 0. When the entry is the last one, this line
    // writes its own index back, so the -1 has to be set afterwards.
    registry[size_t(index)]->SetRegistryIndex(index);
    registry.pop_back();
    entry.SetRegistryIndex(-1);
}

// Visits the registered agents as they stood: placing an agent warns, and a write-back moves
// colliders that warn of a pose that is not finite; agents added under the walk placed themselves.
template <class Visit>
void ForEachAgentAsItStood(const std::vector<NavMeshAgent*>& agents, Visit visit) {
    // The test leaves out agents that were unregistered by an earlier visit in the same walk.
    ForEachObjectAsItStood(agents, [](const NavMeshAgent& agent) { return agent.GetRegistryIndex() != -1; }, visit);
}

void PlaceOrReplaceAgents(const std::vector<NavMeshAgent*>& agents) {
    ForEachAgentAsItStood(agents, [](NavMeshAgent& agent) { agent.PlaceOrReplace(); });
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
    // A second call keeps the existing manager and only sets the hook again.
    if (s_Manager == nullptr) s_Manager = navNew<NavMeshManager>();
    GetPlayerLoopHooks().NavigationUpdate = &NavigationUpdate;
}

void CleanupNavMeshManager() {
    using namespace ORVEX_FILE_ID;
    // Unhooked before the manager is deleted, so the player loop no longer calls into it.
    GetPlayerLoopHooks().NavigationUpdate = nullptr;
    navDelete(s_Manager);
    s_Manager = nullptr;
}

NavMeshManager::~NavMeshManager() {
    DestroyCrowd();
    navDelete(m_Carving);
}

void NavMeshManager::DestroyCrowd() {
    navDelete(m_Crowd);
    // Other methods read a null crowd as "no navigation", so the pointer must not outlive the
    // object.
    m_Crowd = nullptr;
}

const NavTileMesh* NavMeshManager::GetLiveNavMesh() const {
    const NavTileQuery* query = GetCrowdQuery();
    return query != nullptr ? query->mesh() : nullptr;
}

void NavMeshManager::SetNavMesh(const NavTileMesh* mesh, const HeightMeshQuery* heightQuery) {
    if (m_Carving == nullptr) m_Carving = navNew<NavMeshCarving>();
    // A mesh without a tile in slot 0 is treated like no mesh, because the walker radius is read
    // from that tile's header below.
    if (mesh == nullptr || mesh->tileCount() == 0 || mesh->tileBySlot(0) == nullptr || mesh->tileBySlot(0)->header == nullptr) {
        ReleaseCrowd();
        return;
    }
    // An existing crowd is kept and only given the new mesh.
    if (m_Crowd == nullptr) {
        m_Crowd = navNew<NavMeshCrowd>();
        if (m_Crowd == nullptr || !m_Crowd->initCrowd(kInitialAgents, kPathIterations)) {
            ReleaseCrowd();
            return;
        }
    }
    // The second argument scales with the walker: a radius of 0.5 gives 5.
    if (!m_Crowd->setCrowdMesh(mesh, mesh->tileBySlot(0)->header->walkerRadius * 10.0f)) {
        ReleaseCrowd();
        return;
    }
    m_Crowd->setCrowdHeightQuery(heightQuery);
    if (const AvoidanceParams* defaults = m_Crowd->avoidanceParams(0)) {
        for (int i = 0; i < 4; ++i) {
            // Starts from set 0 so that everything but the three sampling values is shared. Preset
            // row 0 goes to set 1, row 3 to set 4, and set 0 itself stays unchanged.
            AvoidanceParams preset = *defaults;
            preset.divisions = ORVEX_FILE_ID::kAvoidancePresets[i].divisions;
            preset.rings = ORVEX_FILE_ID::kAvoidancePresets[i].rings;
            preset.depth = ORVEX_FILE_ID::kAvoidancePresets[i].depth;
            m_Crowd->setAvoidanceParams(i + 1, preset);
        }
    }
    // Comes after the mesh, height query and avoidance sets are in place, so agents join a crowd
    // that is fully set up.
    ORVEX_FILE_ID::PlaceOrReplaceAgents(m_Agents);
    for (NavMeshObstacle* obstacle : m_Obstacles) obstacle->ReaddToCrowd();
    for (OffMeshLink* link : m_OffMeshLinks) link->MarkForRebuild();
}

void NavMeshManager::ReleaseCrowd() {
    // Agents, obstacles and links let go while the crowd still exists; destroying it first would
    // leave them with handles into a deleted object.
    for (NavMeshAgent* agent : m_Agents) agent->LeaveCrowd();
    for (NavMeshObstacle* obstacle : m_Obstacles) obstacle->RemoveFromCrowd();
    for (OffMeshLink* link : m_OffMeshLinks) link->ForgetRuntimeLink();
    DestroyCrowd();
}

void NavMeshManager::ReleaseIfCurrent(const NavTileMesh* mesh) {
    // Releasing a mesh the crowd is not using leaves the crowd alone.
    if (m_Crowd != nullptr && GetLiveNavMesh() == mesh) ReleaseCrowd();
}

void NavMeshManager::Update() {
    const TimeManager* time = GetTimeManagerPtr();
    // Without a time manager dt is 0, so carving and links are still updated but no agent moves.
    Step(time != nullptr ? time->GetDeltaTime() : 0.0f);
}

// Link references change when links are rebuilt: an agent amid a traversal keeps its link.
void NavMeshManager::RecordTraversals() {
    m_Traversals.clear();
    // Relies on Step having checked that the crowd has a query.
    const NavTileMesh& mesh = *GetLiveNavMesh();
    for (NavMeshAgent* agent : m_Agents) {
        const NavPolyRef link = agent->GetTraversedLink();
        if (link == 0) continue;
        const int index = mesh.tileOffMeshLinkIndex(link);
        // A link stored in a tile is remembered by slot and index, which can be looked up again
        // after the tile is restored. For other links the index is negative, and the owner's ID is
        // kept instead.
        if (index >= 0) {
            m_Traversals.push_back({agent->GetInstanceID(), int(mesh.decodeSlot(link)), index, 0});
            continue;
        }
        uint32_t owner = 0;
        if (NavStatusSucceeded(mesh.offMeshLinkUserValue(link, &owner)) && owner != 0)
            m_Traversals.push_back({agent->GetInstanceID(), -1, -1, owner});
    }
}

void NavMeshManager::RestoreTraversals() {
    const NavTileMesh& mesh = *GetLiveNavMesh();
    for (const TraversalRecord& record : m_Traversals) {
        // An agent taken away, or placed afresh, since the record was made has no traversal to keep.
        auto* agent = static_cast<NavMeshAgent*>(Object::IDToPointer(record.agentID));
        if (agent == nullptr || agent->GetRegistryIndex() == -1 || agent->GetTraversedLink() == 0) continue;
        NavPolyRef ref = 0;
        Object* owner = record.userValue != 0 ? Object::IDToPointer(int(record.userValue)) : nullptr;
        if (owner != nullptr && owner->IsDerivedFrom(kClassOffMeshLink))
            ref = static_cast<OffMeshLink*>(owner)->GetRuntimeLink();
        else
            ref = mesh.tileOffMeshLinkRef(record.tileSlot, record.linkIndex);
        // If the link can't be found again, the agent's reference is left as it was.
        if (ref != 0) agent->SetTraversedLink(ref);
    }
}

void NavMeshManager::Step(float dt) {
    if (m_Crowd == nullptr || GetCrowdQuery() == nullptr) return;
    // Has to run before carving, while the agents' link references can still be resolved.
    RecordTraversals();
    if (m_Carving != nullptr && m_Carving->UpdateCarving()) {
        // Rebuilt tiles lose their run-time links: links are built again and agents placed again.
        if (NavMeshSettings* settings = GetNavMeshSettings())
            if (NavTileMesh* sceneMesh = settings->GetSceneNavMesh()) sceneMesh->clearRuntimeLinks();
        for (OffMeshLink* link : m_OffMeshLinks) link->MarkForRebuild();
        ORVEX_FILE_ID::PlaceOrReplaceAgents(m_Agents);
        // An agent that failed to join warned, and a script told of it may have released the mesh.
        if (m_Crowd == nullptr || GetCrowdQuery() == nullptr) return;
    }
    for (OffMeshLink* link : m_OffMeshLinks) link->UpdateLink();
    // Must follow UpdateLink, since the runtime references it reads from the links are renewed
    // there.
    RestoreTraversals();
    // A paused game (dt exactly 0) keeps agents and transforms where they are.
    if (dt == 0.0f) return;
    m_Crowd->updateCrowd(dt, &m_Profiler);
    // All agents finish this pass before the first transform is written, because a write-back can
    // run code that looks at other agents or changes the registry.
    for (NavMeshAgent* agent : m_Agents) agent->PostStep();
    ORVEX_FILE_ID::ForEachAgentAsItStood(m_Agents, [dt](NavMeshAgent& agent) { agent.WriteBackTransform(dt); });
}

void NavMeshManager::RegisterAgent(NavMeshAgent& agent) { ORVEX_FILE_ID::AddToRegistry(m_Agents, agent); }

// Moves the last agent into the freed place, so it must not be reached from a plain loop over
// m_Agents such as the PostStep pass.
void NavMeshManager::UnregisterAgent(NavMeshAgent& agent) { ORVEX_FILE_ID::RemoveFromRegistry(m_Agents, agent); }

void NavMeshManager::RegisterObstacle(NavMeshObstacle& obstacle) { ORVEX_FILE_ID::AddToRegistry(m_Obstacles, obstacle); }

void NavMeshManager::UnregisterObstacle(NavMeshObstacle& obstacle) { ORVEX_FILE_ID::RemoveFromRegistry(m_Obstacles, obstacle); }

void NavMeshManager::RegisterOffMeshLink(OffMeshLink& link) { ORVEX_FILE_ID::AddToRegistry(m_OffMeshLinks, link); }

// Calling this twice for the same link is harmless: the first call sets its index to -1, and the
// second then finds nothing to remove.
void NavMeshManager::UnregisterOffMeshLink(OffMeshLink& link) { ORVEX_FILE_ID::RemoveFromRegistry(m_OffMeshLinks, link); }
