// The terrain module's single object behind ITerrainManager: the terrains placed in the scene,
// the active one, and what the rest of the engine asks of terrain assets.
#pragma once
#include <vector>

#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Terrain/SceneTerrain.h"

class TerrainManager final : public ITerrainManager {
public:
    PhysicsKit::HeightField* GetPhysicsHeightField(Heightmap& heightmap) override;
    int GetPhysicsMaterialIndex(Heightmap& heightmap) override;
    Vector3f GetWorldSize(Heightmap& heightmap) override;
    bool SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) override;
    // Rebuilds the visible list from the terrains on the mask's layers, in list order, and takes
    // in where each of them now stands.
    void CullAllTerrains(uint32_t cullingMask) override;
    const std::vector<SceneTerrain*>& GetVisibleTerrains() const { return m_Visible; }

    // Appends the record unless it is listed; it becomes the active terrain.
    void AddTerrainAndSetActive(SceneTerrain* terrain);
    void RemoveTerrain(SceneTerrain* terrain);
    SceneTerrain* GetActiveTerrain() const { return m_ActiveTerrain; }
    const std::vector<SceneTerrain*>& GetActiveTerrains() const { return m_Terrains; }

    // Class callbacks of the terrain asset: the manager goes into its slot and out again.
    static void InitializeClass();
    static void CleanupClass();

private:
    std::vector<SceneTerrain*> m_Visible;
    std::vector<SceneTerrain*> m_Terrains;
    SceneTerrain* m_ActiveTerrain = nullptr;
};

// Appends the terrain module to the runtime's module list.
void RegisterTerrainModule();
