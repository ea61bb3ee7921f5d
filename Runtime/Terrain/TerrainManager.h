// The terrain module's single object behind ITerrainManager: the terrains placed in the scene,
// the active one, what the rest of the engine asks of terrain assets, and each camera's culling
// of the terrains, which makes, refreshes and drops the terrains' per-camera renderers.
#pragma once
#include <vector>

#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Terrain/SceneTerrain.h"

class TerrainManager final : public ITerrainManager {
public:
    // Camera renderers unused for more frames than this are dropped.
    static constexpr int kStaleFrames = 100;

    PhysicsKit::HeightField* GetPhysicsHeightField(Heightmap& heightmap) override;
    int GetPhysicsMaterialIndex(Heightmap& heightmap) override;
    Vector3f GetWorldSize(Heightmap& heightmap) override;
    bool SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) override;
    void CullAllTerrains(uint32_t cullingMask) override;
    void SetLightmapIndex(int index) override;
    void AddTerrainAndSetActive(SceneTerrain* terrain) override;
    void RemoveTerrain(SceneTerrain* terrain) override;
    SceneTerrain* GetActiveTerrain() override { return m_ActiveTerrain; }
    const std::vector<SceneTerrain*>& GetActiveTerrains() override { return m_Terrains; }
    void ReleaseBuffers() override;
    void VisitPatchRenderers() override {}
    void CollectTreeRenderers(std::vector<RendererSceneNode>& nodes, std::vector<AABB>& bounds) override;

    const std::vector<SceneTerrain*>& GetVisibleTerrains() const { return m_Visible; }
    // The renderers of the terrain for the render manager's current camera, made when missing;
    // none when the camera does not draw the terrain's layer or the asset is not loaded, or when a
    // script told of a line their making logged took the terrain off the list or its asset away.
    TerrainCameraRenderers* GetCameraRenderers(SceneTerrain& terrain);
    // The same without making any: the current camera's patch renderer, or null.
    static TerrainPatchRenderer* FindCameraRenderers(SceneTerrain& terrain);

    // Class callbacks of the terrain asset: the manager goes into its slot and out again, with the
    // patch renderers' shared resources.
    static void InitializeClass();
    static void CleanupClass();

private:
    static TerrainCameraRenderers* FindCameraEntry(SceneTerrain& terrain);
    bool IsListed(const SceneTerrain* terrain) const;
    // The current camera's renderers of a terrain still listed, or null.
    TerrainCameraRenderers* FindListedEntry(SceneTerrain* terrain) const;
    static void ApplyPendingChanges(SceneTerrain& terrain);
    static void DropStaleCameraRenderers(SceneTerrain& terrain);

    std::vector<SceneTerrain*> m_Visible;
    std::vector<SceneTerrain*> m_Terrains;
    // Culls running: a camera a script renders from a log handler culls inside another's cull.
    int m_CullDepth = 0;
    SceneTerrain* m_ActiveTerrain = nullptr;
};

// Appends the terrain module to the runtime's module list.
void RegisterTerrainModule();
