// What engine code outside the terrain module asks of terrains through its slot
// (GetTerrainManager): the heightmap's physics height field, material index and size, the
// terrain height under a world point, camera culling's terrain step and its mesh trees, and the
// list of terrains placed in the scene. The terrain module implements it.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3.h"

class Heightmap;
class Object;
struct RendererSceneNode;
struct SceneTerrain;
namespace PhysicsKit {
class HeightField;
}

class ITerrainManager {
public:
    virtual ~ITerrainManager() = default;

    // Created on first use; null without a physics module.
    virtual PhysicsKit::HeightField* GetPhysicsHeightField(Heightmap& heightmap) = 0;
    virtual int GetPhysicsMaterialIndex(Heightmap& heightmap) = 0;
    virtual Vector3f GetWorldSize(Heightmap& heightmap) = 0;
    // True, with the world height, when `point` lies over the terrain asset placed at `origin`;
    // false for null or an object that is no terrain asset.
    virtual bool SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) = 0;
    // Camera culling, for the current camera: updates and draws the terrains on the mask's layers.
    virtual void CullAllTerrains(uint32_t cullingMask) = 0;
    virtual void SetLightmapIndex(int index) = 0;
    // Appends the record unless it is listed; it becomes the active terrain.
    virtual void AddTerrainAndSetActive(SceneTerrain* terrain) = 0;
    virtual void RemoveTerrain(SceneTerrain* terrain) = 0;
    virtual SceneTerrain* GetActiveTerrain() = 0;
    virtual const std::vector<SceneTerrain*>& GetActiveTerrains() = 0;
    // After a graphics reset: every patch buffer goes, and patches are filled again when drawn.
    virtual void ReleaseBuffers() = 0;
    virtual void VisitPatchRenderers() = 0;
    // The current camera's mesh trees, appended to the culling's renderer nodes and their bounds.
    virtual void CollectTreeRenderers(std::vector<RendererSceneNode>& nodes, std::vector<AABB>& bounds) = 0;
};
