// The scene's navigation manager: names the NavMesh asset whose mesh becomes live when the
// scene loads.
#pragma once
#include <cstdint>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class NavMesh;
class NavTileMesh;

class NavMeshSettings final : public LevelGameManager {
public:
    explicit NavMeshSettings(MemoryLabel label) : LevelGameManager(label) {}
    ~NavMeshSettings() override;

    int GetClassID() const override { return kClassNavMeshSettings; }
    void FinishLoad(int awakeMode) override;

    void SetNavMesh(NavMesh* navMesh);
    NavMesh* GetNavMesh() const;
    NavTileMesh* GetSceneNavMesh() const;
    // The scene mesh's tile off-mesh links, for their owning components; false without a mesh.
    bool BindOffMeshLinkUser(uint32_t ref, int instanceID);
    bool SetOffMeshLinkCost(uint32_t ref, float cost);
    bool SetOffMeshLinkActive(uint32_t ref, bool active);

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMeshSettings)

private:
    PPtr<NavMesh> m_NavMesh;
};

NavMeshSettings* GetNavMeshSettings();
