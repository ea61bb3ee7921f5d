/*
 * Makes the scene's NavMesh asset live and gives off-mesh links access to its tiles. FinishLoad
 * builds the asset's mesh and hands it to the navigation manager, or empties the manager when
 * there is no asset; the destructor releases the crowd again. The link calls go to the asset's own
 * mesh and report false when it is missing or refuses the reference.
 */
#include "Runtime/Navigation/NavMeshSettings.h"

#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshManager.h"

NavMeshSettings::~NavMeshSettings() {
    if (NavMeshManager* manager = GetNavMeshManager()) manager->ReleaseCrowd();
}

void NavMeshSettings::FinishLoad(int) {
    NavMeshManager* manager = GetNavMeshManager();
    NavMesh* navMesh = m_NavMesh;
    if (navMesh != nullptr) {
        // Has to be set up before Create, since afterwards the pointer itself cannot tell whether
        // the asset still exists.
        const ObjectDestroyWatch watch(*navMesh);
        navMesh->Create();
        // A script told that the build failed may have destroyed the asset: then there is none.
        if (watch.Gone()) navMesh = nullptr;
    }
    if (navMesh != nullptr) {
        if (manager != nullptr) manager->SetNavMesh(navMesh->GetNavTileMesh(), navMesh->GetHeightMeshQuery());
    } else if (manager != nullptr) {
        manager->ReleaseCrowd();
        manager->SetNavMesh(nullptr, nullptr);
    }
}

// Changes the reference alone; the manager receives the new mesh at the next FinishLoad.
void NavMeshSettings::SetNavMesh(NavMesh* navMesh) { m_NavMesh = navMesh; }

NavMesh* NavMeshSettings::GetNavMesh() const { return m_NavMesh; }

NavTileMesh* NavMeshSettings::GetSceneNavMesh() const {
    NavMesh* navMesh = GetNavMesh();
    return navMesh != nullptr ? navMesh->GetNavTileMesh() : nullptr;
}

// The ID is stored as unsigned and keeps its bits: -2 becomes 4294967294 and converts back to -2.
bool NavMeshSettings::BindOffMeshLinkUser(uint32_t ref, int instanceID) {
    NavTileMesh* mesh = GetSceneNavMesh();
    return mesh != nullptr && NavStatusSucceeded(mesh->setOffMeshLinkUserValue(ref, uint32_t(instanceID)));
}

bool NavMeshSettings::SetOffMeshLinkCost(uint32_t ref, float cost) {
    NavTileMesh* mesh = GetSceneNavMesh();
    return mesh != nullptr && NavStatusSucceeded(mesh->setOffMeshLinkCost(ref, cost));
}

bool NavMeshSettings::SetOffMeshLinkActive(uint32_t ref, bool active) {
    NavTileMesh* mesh = GetSceneNavMesh();
    return mesh != nullptr && NavStatusSucceeded(mesh->setOffMeshLinkActive(ref, active));
}

NavMeshSettings* GetNavMeshSettings() { return static_cast<NavMeshSettings*>(GetManagerPtrFromContext(kNavMeshSettingsIndex)); }

void NavMeshSettings::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassNavMeshSettings, kClassLevelGameManager, "NavMeshSettings", sizeof(NavMeshSettings),
                          &ProduceObject<NavMeshSettings>, false);
}

template <class TransferFunction>
void NavMeshSettings::Transfer(TransferFunction& transfer) {
    LevelGameManager::Transfer(transfer);
    // The reference to the asset is all that is stored; the mesh is obtained through it in
    // FinishLoad.
    transfer.Transfer(m_NavMesh, "m_NavMesh");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NavMeshSettings)
