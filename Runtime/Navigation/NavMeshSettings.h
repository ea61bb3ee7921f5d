// The scene's navigation manager: names the NavMesh asset whose mesh becomes live when the
// scene loads.
#pragma once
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

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMeshSettings)

private:
    PPtr<NavMesh> m_NavMesh;
};

NavMeshSettings* GetNavMeshSettings();

// Appends the navigation module to the runtime's module list; its classes register themselves.
void RegisterNavigationModule();
