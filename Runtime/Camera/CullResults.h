// One camera render's culling: the visible nodes of the five renderer lists, the camera's
// lights and per-object light lists, and the parameters the culling used.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/DrawRecord.h"

class BaseRenderer;
class Camera;
class Shader;
struct RendererSceneNode;
namespace OcclusionKit {
class Visibility;
}

enum CullingListIndex { kStaticRenderers = 0, kDynamicRenderers, kSceneIntermediate, kCameraIntermediate, kTerrainRenderers, kCullingListCount };
enum LayerCullMode { kLayerCullNone = 0, kLayerCullPlanar = 1, kLayerCullSpherical = 2 };
constexpr int kMaxCullingPlanes = 10;

struct CullingParameters {
    Vector3f position;
    float fieldOfView = 0, orthoSize = 0, pixelHeight = 0;
    float planes[kMaxCullingPlanes][4] = {};
    int planeCount = 0;
    uint32_t cullingMask = 0;
    float layerFarDistances[32] = {};
    int layerCull = kLayerCullNone;
    bool isOrthographic = false;
    Matrix4x4f worldToClip;
    bool useOcclusionStatic = false, useOcclusionDynamic = false;
    std::vector<uint32_t> lodMasks;  // per level-of-detail group: the levels it shows
};

struct CullingList {
    const AABB* bounds = nullptr;
    const RendererSceneNode* nodes = nullptr;
    int count = 0;
};

// What the render loops read of a visible renderer, copied once in culling so that drawing walks
// this array rather than the renderers.
struct VisibleNode {
    VisibleNode() = default;
    // Made whole from the renderer in the array's own storage, rather than made and then copied in.
    explicit VisibleNode(BaseRenderer& renderer);

    Matrix4x4f worldMatrix;
    // Beside the matrix, as the draw reads both.
    DrawRecord draw;
    AABB worldAABB;
    AABB localAABB;
    float inverseScale = 1.0f;
    int transformType = 0;
    BaseRenderer* renderer = nullptr;
    float lodFade = 0.0f;
    Vector4f lightmapTilingOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
    uint32_t customPropertiesHash = 0;
    uint32_t sortingKey = 0;
    int lightmapIndex = -1;
    uint8_t rendererType = 0;

private:
    VisibleNode(BaseRenderer& renderer, const AABB& worldBounds);
};

struct CullResults {
    CullResults();
    ~CullResults();

    std::vector<int> visible[kCullingListCount];
    int visibleCount[kCullingListCount] = {};
    std::unique_ptr<OcclusionKit::Visibility> occlusionVisibility;
    std::vector<VisibleNode> nodes;
    // Per visible node, and made with them, a watch on its renderer where a script can destroy it
    // (the scene's own renderers); none for the intermediate and terrain ones.
    std::vector<std::optional<ObjectDestroyWatch>> nodeWatches;
    ActiveLights activeLights;
    // Per visible node, its indices into the active lights; none at all when no light is active.
    std::vector<std::vector<int>> objectLights;
    std::vector<int> shadowedLights;
    CullingParameters parameters;
    CameraShadowSetup shadowSetup;
    CullingList lists[kCullingListCount];
    // The storage of the terrain list: the terrains' mesh trees for this camera, and the mark of
    // the held renderers' going taken as they were collected (none before a cull collects them).
    std::vector<RendererSceneNode> terrainNodes;
    std::vector<AABB> terrainBounds;
    size_t heldRenderersFreedMark = SIZE_MAX;
    int renderingPath = 1;
    bool buildObjectLightLists = false;
    bool forwardLightmapsInShadows = false;
    bool selectLights = false;
    Shader* replacementShader = nullptr;
    int replacementTagID = -1;
    bool replacementTagEmpty = true;
    bool valid = false;
};

// The indices of the list's nodes that survive the planes, then the culling mask, level of detail
// and layer distances.
void FrustumCullNodes(const CullingList& list, const CullingParameters& parameters, std::vector<int>& out, int& count);
// The scene part of culling: visibility of the five lists, then lights and the scene's bookkeeping.
void CullScene(CullResults& results, Camera& camera);
// Whether a script destroyed the renderer of the visible node since it was culled, or took a
// terrain's trees away.
bool IsVisibleRendererDestroyed(const CullResults& results, size_t node);
// Drops the visible nodes, with their light lists, whose renderers scripts destroyed.
void DropDestroyedRenderers(CullResults& results);
// Takes the scene's renderer lists again for what reads them after scripts ran (shadow caster
// culling): a renderer destroyed, enabled or queued for drawing since the cull shrinks or moves
// their storage.
void RetakeRendererLists(CullResults& results, Camera& camera);
