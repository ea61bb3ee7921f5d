// One terrain placed in the scene: the asset it draws, where, its drawing settings, and per
// camera the renderers that draw it. The terrain component owns it; the terrain manager lists it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Terrain/DetailRenderer.h"
#include "Runtime/Terrain/TerrainPatchRenderer.h"
#include "Runtime/Terrain/TerrainTreeRenderer.h"

class Camera;
class GameObject;
class Material;
class TerrainData;

enum TerrainRenderFlags : int { kRenderHeightmap = 1, kRenderTrees = 2, kRenderDetails = 4 };
// Bits of the pending changes, applied at the next cull.
enum TerrainPendingChanges : int { kPendingHeightmap = 1, kPendingTrees = 2, kPendingErrors = 4 };

// What draws one terrain for one camera, and when the camera last used it.
struct TerrainCameraRenderers {
    TerrainCameraRenderers() = default;
    TerrainCameraRenderers(TerrainCameraRenderers&&) = default;
    TerrainCameraRenderers& operator=(TerrainCameraRenderers&&) = default;
    ~TerrainCameraRenderers() {
        if (details != nullptr) details->ReleaseAll();
    }

    PPtr<Camera> camera;
    // Shared so that a collection a script's log handler takes the entry from finishes on it.
    std::shared_ptr<TerrainPatchRenderer> patches;
    std::unique_ptr<TerrainTreeRenderer> trees;
    std::unique_ptr<DetailRenderer> details;
    int lastFrame = 0;
};

struct SceneTerrain {
    enum Neighbour { kMinusX = 0, kPlusX, kMinusZ, kPlusZ };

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
    std::vector<TerrainCameraRenderers> cameraRenderers;
};
