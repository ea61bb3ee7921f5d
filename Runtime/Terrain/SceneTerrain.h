// One terrain placed in the scene: the asset it draws, where, and its drawing settings. The
// terrain component owns it; the terrain manager lists it.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

class GameObject;
class Material;
class TerrainData;

enum TerrainRenderFlags : int { kRenderHeightmap = 1, kRenderTrees = 2, kRenderDetails = 4 };

struct SceneTerrain {
    PPtr<TerrainData> terrain;
    Vector3f position;
    GameObject* gameObject = nullptr;
    float pixelError = 5.0f;
    int32_t finestLevel = 0;
    float basemapDistance = 1000.0f;
    int32_t lightmapIndex = -1;
    float treeDistance = 5000.0f;
    float treeBillboardDistance = 50.0f;
    float treeCrossFadeLength = 5.0f;
    int32_t treeMaximumFullLODCount = 50;
    float detailObjectDistance = 80.0f;
    float detailObjectDensity = 1.0f;
    uint8_t castShadows = 1;
    uint8_t drawTreesAndDetails = 1;
    uint8_t dropStaleDetails = 0;
    PPtr<Material> materialTemplate;
    SceneTerrain* neighbours[4] = {nullptr, nullptr, nullptr, nullptr};  // -x, +x, -z, +z
    int32_t renderFlags = kRenderHeightmap | kRenderTrees | kRenderDetails;
    int32_t pendingChanges = 0;
};
