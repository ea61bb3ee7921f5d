// What engine code outside the terrain module asks of terrains through its slot
// (GetTerrainManager): the heightmap's physics height field, material index and size, and the
// terrain height under a world point, and camera culling's terrain step. The terrain module implements it.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"

class Heightmap;
class Object;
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
    // Camera culling, for the current camera: updates the terrains on the mask's layers.
    virtual void CullAllTerrains(uint32_t cullingMask) = 0;
};
