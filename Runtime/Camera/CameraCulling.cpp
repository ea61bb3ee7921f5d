/*
 * Works out which renderers a camera sees and leaves them in CullResults, ready for
 * Camera::Render. Cull and CullCustom both enter CullWithRequest, which sends the pre-cull
 * message, has PrepareCulling gather five renderer lists and the culling parameters, then has
 * CullScene test boxes and copy the survivors into nodes. Scripts run in the middle of this, so
 * destroy watches and a freed mark track what died, and DropDestroyedRenderers and
 * RetakeRendererLists bring the results back in line with the scene. DoRender calls those two
 * again after its own scripts. The lists hold raw pointers into arrays owned elsewhere, so they
 * hold good only until those arrays change.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Math/SimdFloat4.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Bits passed to CullWithRequest. The occlusion bit is a wish: PrepareCulling drops it when the
// scene has no occlusion data, and CullScene falls back to the frustum when the query fails.
enum CullFlags { kCullEvenIfDisabled = 1, kCullUseOcclusion = 2, kCullSelectLights = 4 };

// Scales the offset along with the normal, so that plugging a point into the plane gives a
// distance in world units: (0, 0, 2, 6) becomes (0, 0, 1, 3). A plane with a zero normal is left
// as it was, since dividing would fill it with NaN.
void NormalizePlane(float plane[4]) {
    const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    if (length > 0.0f)
        for (int i = 0; i < 4; ++i) plane[i] /= length;
}

// A box is kept only while it reaches the plane, so one of no number reaches none.
inline bool BoxOutsidePlane(const float p[4], const AABB& box) {
    // The extent, projected on the plane's normal, is the farthest the box reaches towards the
    // inner side. With plane (1, 0, 0, -5) and centre x 3, an extent of 1 gives -1 and the box is
    // outside; an extent of 2 gives 0, and touching counts as inside. The test is written as a
    // negated >= because a comparison with NaN is false, which puts such a box outside.
    const Vector3f& c = box.m_Center;
    const Vector3f& e = box.m_Extent;
    const float distance = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    return !(distance + std::fabs(p[0]) * e.x + std::fabs(p[1]) * e.y + std::fabs(p[2]) * e.z >= 0.0f);
}

// The tests a node must pass besides the frustum or occlusion test; both culling paths call this
// with the node's own box. It reads p.lodMasks and p.layerFarDistances, so ComputeLODMasks and
// CalculateCullingParameters must have run.
bool PassesNodeFilter(const RendererSceneNode& node, const AABB& box, const CullingParameters& p) {
    // The range check comes first because it guards both the shift, undefined from 32 on, and the
    // index into the 32 layer distances below.
    if (node.layer >= 32 || (p.cullingMask & (1u << node.layer)) == 0) return false;
    if (node.renderer == nullptr || node.pendingRemoval) return false;
    // A zero mask means the node takes no part in LOD selection. Otherwise its group must have at
    // least one of the node's levels switched on; a negative index turns huge in the cast and
    // fails the range check.
    if (node.lodMask != 0) {
        const size_t group = size_t(node.lodGroupIndex);
        if (group >= p.lodMasks.size() || (p.lodMasks[group] & node.lodMask) == 0) return false;
    }
    // In planar mode this is a plane offset, not a distance: the far plane is slid to the layer's
    // own limit. For a camera at z 10 looking along +z with a layer limit of 50, the plane is (0,
    // 0, -1, 60), so a box centred at z 65 with extent 2 gives -3 and is dropped.
    const float distance = p.layerFarDistances[node.layer];
    if (p.layerCull == kLayerCullPlanar) {
        const float* far = p.planes[5];
        const float plane[4] = {far[0], far[1], far[2], distance};
        return !BoxOutsidePlane(plane, box);
    }
    // In spherical mode the value is a radius around the camera, 0 meaning no limit. The box's
    // centre alone is measured, so the extent plays no part.
    if (p.layerCull == kLayerCullSpherical && distance != 0.0f)
        return SqrMagnitude(box.m_Center - p.position) <= distance * distance;
    return true;
}

// Fills one mask per LOD group, indexed by the group index PassesNodeFilter looks up. The camera
// values come from the parameters, so CalculateCullingParameters has to run first.
void ComputeLODMasks(CullingParameters& p) {
    const LODGroupManager* manager = GetLODGroupManagerPtr();
    if (manager == nullptr) {
        // With a single zero mask, a node in group 0 finds no level switched on and one in any
        // other group fails the range check, so without a manager nodes that have a LOD mask are
        // culled.
        p.lodMasks.assign(1, 0);
        return;
    }
    // The manager writes through a bare pointer, so the vector must be at its full size
    // beforehand.
    p.lodMasks.assign(size_t(manager->GetEntryCount()), 0);
    LODCameraParameters camera;
    camera.position = p.position;
    camera.fieldOfView = p.fieldOfView;
    camera.orthographic = p.isOrthographic;
    camera.orthographicSize = p.orthoSize;
    manager->ComputeMasks(camera, p.lodMasks.data());
}

// Holds the lanes of a vector comparison: all bits set where it is true, 0 where it is false.
typedef int32_t SimdInt4 __attribute__((vector_size(16)));

// Four culling planes, one vector per coefficient, so that a box meets all four in one pass.
struct PlaneQuad {
    SimdFloat4 x, y, z, w, absX, absY, absZ;
};
// Rounds up to whole quads: 6 planes need (6 + 3) / 4 = 2 quads, whose last two lanes are unused.
constexpr int kMaxPlaneQuads = (kMaxCullingPlanes + 3) / 4;

// Unused lanes hold a plane every box lies in front of.
int MakePlaneQuads(const CullingParameters& p, PlaneQuad quads[kMaxPlaneQuads]) {
    const int quadCount = (p.planeCount + 3) / 4;
    for (int q = 0; q < quadCount; ++q) {
        PlaneQuad& quad = quads[q];
        for (int lane = 0; lane < 4; ++lane) {
            const int i = 4 * q + lane;
            const float unused[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            const float* plane = i < p.planeCount ? p.planes[i] : unused;
            quad.x[lane] = plane[0];
            quad.y[lane] = plane[1];
            quad.z[lane] = plane[2];
            quad.w[lane] = plane[3];
            quad.absX[lane] = std::fabs(plane[0]);
            quad.absY[lane] = std::fabs(plane[1]);
            quad.absZ[lane] = std::fabs(plane[2]);
        }
    }
    return quadCount;
}

// Each lane sums in the order of the single-plane test, so both agree to the bit.
inline bool BoxOutsideAnyPlane(const PlaneQuad* quads, int quadCount, const AABB& box) {
    // Each box value is spread over four lanes, so one multiplication serves four planes.
    const SimdFloat4 cx = SimdSplat(box.m_Center.x), cy = SimdSplat(box.m_Center.y), cz = SimdSplat(box.m_Center.z);
    const SimdFloat4 ex = SimdSplat(box.m_Extent.x), ey = SimdSplat(box.m_Extent.y), ez = SimdSplat(box.m_Extent.z);
    SimdInt4 outside = {};
    for (int q = 0; q < quadCount; ++q) {
        const PlaneQuad& p = quads[q];
        const SimdFloat4 distance = p.x * cx + p.y * cy + p.z * cz + p.w;
        // Inverting >= rather than writing < keeps the NaN rule of BoxOutsidePlane: a NaN lane
        // compares false, and the inversion marks it outside. Results gather over all quads, and
        // one set lane is enough to reject the box.
        outside |= ~(distance + p.absX * ex + p.absY * ey + p.absZ * ez >= SimdSplat(0.0f));
    }
    return (outside[0] | outside[1] | outside[2] | outside[3]) != 0;
}

// Fills visible and visibleCount for every list from the occlusion query. On false, CullScene
// culls all lists by the frustum instead, overwriting whatever the query left in the index arrays.
bool OcclusionCull(CullResults& results) {
    RendererScene& scene = GetRendererScene();
    OcclusionKit::Query* query = scene.GetOcclusionQuery();
    CullingParameters& p = results.parameters;
    if (query == nullptr || results.occlusionVisibility == nullptr) return false;
    // The six frustum planes are already contained in the clip matrix, so just the planes from
    // index 6 on are handed over: with a planeCount of 8 that is two, with 6 it is none.
    query->SetCamera(p.worldToClip, p.planeCount > 6 ? &p.planes[6][0] : nullptr, p.planeCount > 6 ? p.planeCount - 6 : 0);
    if (query->QueryPortalVisibility(*results.occlusionVisibility) == OcclusionKit::kQueryError) return false;
    const CullingList& statics = results.lists[kStaticRenderers];
    int& staticCount = results.visibleCount[kStaticRenderers];
    staticCount = 0;
    // The query has written its static indices straight into this array, through the pointer
    // PrepareCulling gave to the Visibility object. They are filtered in place: staticCount never
    // passes i, so no index is overwritten before it is read. If 9 fails in 4, 9, 12, the array
    // starts 4, 12 and the count is 2.
    std::vector<int>& visible = results.visible[kStaticRenderers];
    const int found = results.occlusionVisibility->GetCount();
    for (int i = 0; i < found; ++i) {
        const int k = visible[size_t(i)];
        if (k < statics.count && PassesNodeFilter(statics.nodes[k], statics.bounds[k], p)) visible[size_t(staticCount++)] = k;
    }
    // The remaining lists are tested box by box, as minimum and maximum corners. The stored
    // indices count from the start of their own list, not from the start of the scene's arrays.
    for (int list = kDynamicRenderers; list < kCullingListCount; ++list) {
        const CullingList& l = results.lists[list];
        int& count = results.visibleCount[list];
        count = 0;
        for (int k = 0; k < l.count; ++k) {
            const AABB& b = l.bounds[k];
            if (query->IsBoxVisible(b.m_Center - b.m_Extent, b.m_Center + b.m_Extent) && PassesNodeFilter(l.nodes[k], b, p))
                results.visible[list][size_t(count++)] = k;
        }
    }
    return true;
}

// A missing material, shader or runtime shader counts as needing forward, as does a shader without
// a sub-shader for the pre-pass path.
bool ShaderNeedsForward(const Material* material) {
    const Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    return runtime == nullptr || runtime->GetPathSubShader(Quillet::kRenderPathPrePass) == -1;
}

// Marks each renderer of the lists that some material of draws forward; true when any does. A
// static slot whose renderer went has none, and one whose removal waits for the end of a screen
// camera's render holds a destroyed one.
bool RefreshNeedsForward(const CullResults& results) {
    bool any = false;
    for (const CullingList& list : results.lists)
        for (int i = 0; i < list.count; ++i) {
            const RendererSceneNode& node = list.nodes[i];
            if (node.renderer == nullptr || node.pendingRemoval) continue;
            BaseRenderer& renderer = *node.renderer;
            // Written back even when false, so a flag left by an earlier cull does not linger. A
            // renderer without materials gets false.
            bool needs = false;
            for (int m = 0; m < renderer.GetMaterialCount() && !needs; ++m) needs = ShaderNeedsForward(renderer.GetMaterial(m).Get());
            renderer.SetNeedsForward(needs);
            any |= needs;
        }
    return any;
}

}}  // namespace ::ORVEX_FILE_ID

// Nodes from the scene's static and dynamic lists carry a watch. The others are intermediate
// renderers, looked up by pointer among those freed since the mark was taken; the pointer is not
// followed here, as it may already dangle.
bool IsVisibleRendererDestroyed(const CullResults& results, size_t node) {
    const std::optional<ObjectDestroyWatch>& watch = results.nodeWatches[node];
    if (watch) return watch->Gone();
    return IsHeldIntermediateRendererFreedSince(results.heldRenderersFreedMark, results.nodes[node].renderer);
}

// Closes the gaps left by destroyed renderers, keeping the order and moving nodes, watches and
// object lights together, since they share one index. With A, B, C and B gone, C moves to slot 1
// and the size becomes 2. Positions in nodes saved before the call no longer hold.
void DropDestroyedRenderers(CullResults& results) {
    // Object lights may not have been built; they are moved along only when there is one entry per
    // node.
    const bool lights = results.objectLights.size() == results.nodes.size();
    size_t kept = 0;
    for (size_t i = 0; i < results.nodes.size(); ++i) {
        if (IsVisibleRendererDestroyed(results, i)) continue;
        if (kept != i) {
            results.nodes[kept] = results.nodes[i];
            results.nodeWatches[kept] = results.nodeWatches[i];
            if (lights) results.objectLights[kept] = std::move(results.objectLights[i]);
        }
        ++kept;
    }
    results.nodes.resize(kept);
    results.nodeWatches.resize(kept);
    if (lights) results.objectLights.resize(kept);
}

// Points the lists at the arrays as they are now, since scripts may have added or removed
// renderers and so moved the storage. Called after scripts have run, both at the end of CullScene
// and in DoRender.
void RetakeRendererLists(CullResults& results, Camera& camera) {
    RendererScene& scene = GetRendererScene();
    // Static slots stay where they are when their renderers go; renderers that came since the
    // cull were not culled and stay out.
    const int staticCount = std::min(results.lists[kStaticRenderers].count, scene.GetNodeCount());
    // A list can shrink but not grow: one culled with 100 entries stays at 100 when the scene now
    // has 103, and drops to 97 when it has 97.
    const auto retake = [&](int list, const AABB* bounds, const RendererSceneNode* nodes, int count) {
        results.lists[list] = {bounds, nodes, std::clamp(count, 0, results.lists[list].count)};
    };
    retake(kStaticRenderers, scene.GetBoundsArray(), scene.GetNodes(), staticCount);
    retake(kDynamicRenderers, scene.GetBoundsArray() + staticCount, scene.GetNodes() + staticCount,
           scene.GetNodeCount() - staticCount);
    const IntermediateRendererList& shared = GetSceneIntermediateRenderers();
    retake(kSceneIntermediate, shared.GetBounds(), shared.GetNodes(), shared.GetCount());
    const IntermediateRendererList& own = GetCameraIntermediateRenderers(camera);
    retake(kCameraIntermediate, own.GetBounds(), own.GetNodes(), own.GetCount());
    // A terrain whose trees went (disabled, or given other trees) leaves none of them to the shadows.
    size_t kept = 0;
    // Nodes and bounds are compacted in step, as they share an index, and the list is taken again
    // once both have their final size.
    const size_t mark = results.heldRenderersFreedMark;
    for (size_t i = 0; i < results.terrainNodes.size() && i < results.terrainBounds.size(); ++i) {
        if (IsHeldIntermediateRendererFreedSince(mark, results.terrainNodes[i].renderer)) continue;
        results.terrainNodes[kept] = results.terrainNodes[i];
        results.terrainBounds[kept++] = results.terrainBounds[i];
    }
    results.terrainNodes.resize(kept);
    results.terrainBounds.resize(kept);
    retake(kTerrainRenderers, results.terrainBounds.data(), results.terrainNodes.data(), int(kept));
}

// The indices that survive the frustum, then the per-node filter.
void FrustumCullNodes(const CullingList& list, const CullingParameters& p, std::vector<int>& out, int& count) {
    using namespace ORVEX_FILE_ID;
    // The caller must have sized out to at least list.count, as PrepareCulling does; entries from
    // count on are leftovers. The planes are regrouped once per call, then each box meets them
    // before the costlier per-node filter.
    PlaneQuad quads[kMaxPlaneQuads];
    const int quadCount = MakePlaneQuads(p, quads);
    count = 0;
    for (int k = 0; k < list.count; ++k)
        if (!BoxOutsideAnyPlane(quads, quadCount, list.bounds[k]) && PassesNodeFilter(list.nodes[k], list.bounds[k], p))
            out[size_t(count++)] = k;
}

// First: reading the bounds brings the renderer's transform up to date.
VisibleNode::VisibleNode(BaseRenderer& renderer) : VisibleNode(renderer, renderer.GetWorldAABB()) {}

// A snapshot of what drawing needs, so later changes to the renderer do not show in it; CullScene
// copies again after scripts have run. The bounds come in as an argument so that they are read
// before the matrix below. The renderer pointer is not owned, and nodeWatches or the freed mark
// tells whether it still lives.
VisibleNode::VisibleNode(BaseRenderer& renderer, const AABB& worldBounds)
    : worldMatrix(renderer.GetWorldMatrix()),
      draw(renderer.GetDrawRecord()),
      worldAABB(worldBounds),
      localAABB(renderer.GetLocalAABB()),
      inverseScale(renderer.GetInverseScale()),
      transformType(renderer.GetTransformType()),
      renderer(&renderer),
      lightmapTilingOffset(renderer.GetLightmapTilingOffset()),
      customPropertiesHash(renderer.GetCustomPropertiesHash()),
      sortingKey(renderer.GetSortingKey()),
      lightmapIndex(renderer.GetLightmapIndex()),
      rendererType(renderer.GetRendererType()) {}

CullResults::CullResults() = default;
CullResults::~CullResults() = default;

// Without kCullEvenIfDisabled, a camera that is disabled or whose game object is inactive is not
// culled, though it still gets the pre-cull message.
void Camera::Cull(CullResults& results) {
    using namespace ORVEX_FILE_ID;
    CullWithRequest(results, kCullSelectLights | (m_OcclusionCulling ? kCullUseOcclusion : 0));
}

// Culls for a render on request, which works on a disabled camera too. The replacement is stored
// first because CullWithRequest puts a watch on it and PrepareCulling hands it to the shadow
// setup.
void Camera::CullCustom(CullResults& results, Shader* replacement, int replacementTagID, bool tagEmpty) {
    using namespace ORVEX_FILE_ID;
    results.replacementShader = replacement;
    results.replacementTagID = replacementTagID;
    results.replacementTagEmpty = tagEmpty;
    CullWithRequest(results, kCullEvenIfDisabled | kCullSelectLights | (m_OcclusionCulling ? kCullUseOcclusion : 0));
}

// Sets results.valid only at its very end, so an early return leaves it as it came in, and
// Camera::Render draws nothing while it is false.
void Camera::CullWithRequest(CullResults& results, int cullFlags) {
    using namespace ORVEX_FILE_ID;
    if (m_IsCulling) {
        ErrorStringObject("Recursive culling with the same camera is not possible.", GetInstanceID());
        return;
    }
    if (!IsValidToRender()) return;
    // The scripts told of the cull may destroy this camera, or the shader it is to render with: it
    // is not culled for that render then.
    const ObjectDestroyWatch self(*this);
    std::optional<ObjectDestroyWatch> replacement;
    if (results.replacementShader != nullptr) replacement.emplace(*results.replacementShader);
    const auto replacementGone = [&] { return replacement && replacement->Gone(); };
    // A render its scripts ask of this camera as they are told of the cull would begin this cull
    // again, without end: it is refused as a recursive cull.
    m_IsCulling = true;
    MessageData none;
    if (GameObject* gameObject = GetGameObjectPtr()) gameObject->SendMessage(kMsgOnPreCull, none);
    // Once the camera is gone no member may be touched, so this return comes before m_IsCulling is
    // reset.
    if (self.Gone()) return;
    m_IsCulling = false;
    if (replacementGone()) return;
    // Asked only now, as the scripts may have disabled the camera or deactivated its object.
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive() && GetEnabled();
    if (!active && (cullFlags & kCullEvenIfDisabled) == 0) return;
    m_IsCulling = true;
    // Before the lists are taken: terrains add their patches to this camera's own renderers.
    if (ITerrainManager* terrains = GetTerrainManager(); terrains != nullptr && m_CullingMask != 0)
        terrains->CullAllTerrains(m_CullingMask);
    // Has to precede CullScene, which tests the boxes in the scene's bounds array.
    GetRendererScene().UpdateDirtyBounds();
    PrepareCulling(results, cullFlags);
    CullScene(results, *this);
    if (self.Gone()) return;
    results.valid = !replacementGone();
    m_IsCulling = false;
}

// Gathers everything CullScene reads. The order matters: index arrays are sized before the
// Visibility object takes a pointer into one, and the culling parameters are computed before the
// shadow setup and the LOD masks that use them.
void Camera::PrepareCulling(CullResults& results, int cullFlags) {
    using namespace ORVEX_FILE_ID;
    RendererScene& scene = GetRendererScene();
    const bool useOcclusion = (cullFlags & kCullUseOcclusion) != 0 && scene.GetOcclusionData() != nullptr;
    // The scene keeps its static nodes first, so one count splits the array. With 500 nodes, 300
    // of them static, the lists hold 300 and 200, and dynamic index 0 is scene node 300. Without
    // occlusion the static list is empty and the dynamic one covers all 500.
    const int staticCount = useOcclusion ? scene.GetStaticNodeCount() : 0;
    results.lists[kStaticRenderers] = {scene.GetBoundsArray(), scene.GetNodes(), staticCount};
    results.lists[kDynamicRenderers] = {scene.GetBoundsArray() + staticCount, scene.GetNodes() + staticCount,
                                        scene.GetNodeCount() - staticCount};
    const IntermediateRendererList& shared = GetSceneIntermediateRenderers();
    results.lists[kSceneIntermediate] = {shared.GetBounds(), shared.GetNodes(), shared.GetCount()};
    const IntermediateRendererList& own = GetCameraIntermediateRenderers(*this);
    results.lists[kCameraIntermediate] = {own.GetBounds(), own.GetNodes(), own.GetCount()};
    // The terrains' mesh trees for this camera, made ready by their culling step.
    results.terrainNodes.clear();
    results.terrainBounds.clear();
    // Taken before the trees are collected, so that any of them freed later counts as freed since
    // the mark.
    results.heldRenderersFreedMark = GetHeldIntermediateRenderersFreedMark();
    if (ITerrainManager* terrains = GetTerrainManager())
        terrains->CollectTreeRenderers(results.terrainNodes, results.terrainBounds);
    // Points into the vectors of results itself, so adding to them later would leave the list
    // dangling.
    results.lists[kTerrainRenderers] = {results.terrainBounds.data(), results.terrainNodes.data(),
                                        int(std::min(results.terrainNodes.size(), results.terrainBounds.size()))};
    for (int list = 0; list < kCullingListCount; ++list) {
        // Room for every node of the list, the most that can be visible, so the culling loops
        // store indices without checking. The array must not be reallocated afterwards, as the
        // Visibility object below writes through its address.
        results.visible[list].assign(size_t(results.lists[list].count), 0);
        results.visibleCount[list] = 0;
    }
    if (useOcclusion)
        results.occlusionVisibility = std::make_unique<OcclusionKit::Visibility>(
            results.visible[kStaticRenderers].data(), staticCount, scene.GetOcclusionData()->GetVisibilityListSize());
    CalculateCullingParameters(results);
    SetupCameraShadowCulling(*this, results.parameters.position,
                             {results.replacementShader, results.replacementTagID, !results.replacementTagEmpty},
                             results.parameters, results.shadowSetup);
    results.shadowSetup.sceneLists = results.lists;
    results.parameters.useOcclusionStatic = results.parameters.useOcclusionDynamic = useOcclusion;
    results.selectLights = (cullFlags & kCullSelectLights) != 0;
    const int path = GetRenderingPath();
    // On paths other than the light pre-pass the lists are always built and the renderers' forward
    // flags stay untouched. On the pre-pass they are built only if some renderer has to be drawn
    // forward.
    results.buildObjectLightLists = path != kRenderPathLightPrePass || ORVEX_FILE_ID::RefreshNeedsForward(results);
    results.forwardLightmapsInShadows = path == kRenderPathForwardLit && !DualLightmapsInForward();
    results.renderingPath = path;
    ORVEX_FILE_ID::ComputeLODMasks(results.parameters);
}

// Derives the planes from the clip matrix. A point is inside when -w <= x <= w, so row 3 plus row
// 0 and row 3 minus row 0 are the two x planes, and likewise for y and z. This puts near at index
// 4 and far at index 5, where PassesNodeFilter expects it. Normals point inwards.
void Camera::CalculateCullingParameters(CullResults& results) const {
    CullingParameters& p = results.parameters;
    const Matrix4x4f& m = GetWorldToClipMatrix();
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float* plane = p.planes[index++];
            for (int c = 0; c < 4; ++c) plane[c] = m.Get(3, c) + sign * m.Get(row, c);
            ORVEX_FILE_ID::NormalizePlane(plane);
        }
    // The camera's position measured along its view direction, which turns a distance from the
    // camera into a plane offset.
    float e;
    if (m_ImplicitWorldToCamera) {
        const Matrix4x4f cameraToWorld = GetCameraToWorldMatrix();
        const Vector3f position = cameraToWorld.GetPosition();
        Vector3f forward(-cameraToWorld.Get(0, 2), -cameraToWorld.Get(1, 2), -cameraToWorld.Get(2, 2));
        forward = Magnitude(forward) > 1e-5f ? Normalize(forward) : Vector3f();
        // For a camera at z 10 looking along +z with near 1 and far 100, e is 10 and the offsets
        // are -11 and 110. A point at z 50 is then 39 inside the near plane and 60 inside the far
        // one.
        e = Dot(forward, position);
        const float nearPlane[4] = {forward.x, forward.y, forward.z, -e - m_NearClip};
        const float farPlane[4] = {-forward.x, -forward.y, -forward.z, e + m_FarClip};
        std::copy(nearPlane, nearPlane + 4, p.planes[4]);
        std::copy(farPlane, farPlane + 4, p.planes[5]);
    } else {
        // With a view matrix set by hand, the matrix's own planes stay and e is recovered from the
        // far one, whose offset is e plus the far distance: 110 - 100 gives 10.
        e = p.planes[5][3] - m_FarClip;
    }
    p.position = GetPosition();
    p.fieldOfView = m_FieldOfView;
    p.orthoSize = m_OrthographicSize;
    p.pixelHeight = GetScreenViewportRect(false).height;
    p.planeCount = 6;
    p.isOrthographic = m_Orthographic;
    p.cullingMask = m_CullingMask;
    p.worldToClip = m;
    // A layer distance of 0 stands for the far clip distance. Adding e gives the offset planar
    // mode needs: a limit of 50 with e at 10 is stored as 60.
    for (int layer = 0; layer < 32; ++layer)
        p.layerFarDistances[layer] = (m_LayerCullDistances[layer] != 0.0f ? m_LayerCullDistances[layer] : m_FarClip) + e;
    p.layerCull = kLayerCullPlanar;
}

// Runs in two halves: first visibility, node copies and lights, with no scripts involved, then the
// messages to scripts and the repairs they make necessary.
void CullScene(CullResults& results, Camera& camera) {
    using namespace ORVEX_FILE_ID;
    CullingParameters& p = results.parameters;
    if (!p.useOcclusionStatic || !OcclusionCull(results)) {
        // Both flags are cleared so that later readers of the parameters see that occlusion was
        // not used.
        p.useOcclusionStatic = p.useOcclusionDynamic = false;
        for (int list = 0; list < kCullingListCount; ++list)
            FrustumCullNodes(results.lists[list], p, results.visible[list], results.visibleCount[list]);
    }
    std::vector<size_t> wantsWillRender;
    results.nodes.clear();
    int visibleTotal = 0;
    for (int list = 0; list < kCullingListCount; ++list) visibleTotal += results.visibleCount[list];
    results.nodes.reserve(size_t(visibleTotal));
    // Sized for all visible nodes up front, because the loop below sets a node's watch at
    // nodes.size(), the slot the node takes when it is appended next.
    results.nodeWatches.assign(static_cast<size_t>(visibleTotal), std::nullopt);
    for (int list = 0; list < kCullingListCount; ++list)
        for (int i = 0; i < results.visibleCount[list]; ++i) {
            const RendererSceneNode& node = results.lists[list].nodes[results.visible[list][size_t(i)]];
            if (list <= kDynamicRenderers) results.nodeWatches[results.nodes.size()].emplace(static_cast<Renderer&>(*node.renderer));
            results.nodes.emplace_back(*node.renderer);
            if (node.wantsOnWillRenderObject) wantsWillRender.push_back(results.nodes.size() - 1);
        }
    if (results.selectLights) CullCameraLights(results, camera);
    // Scripts run from here on, told of visibility or that they will render, and may destroy any
    // renderer: a destroyed one is not told and leaves the visible nodes.
    const uint64_t destroyedBefore = Object::GetDestroyedObjectCount();
    const ObjectDestroyWatch self(camera);
    RendererScene& scene = GetRendererScene();
    scene.SetVisible(results.visible[kStaticRenderers].data(), results.visibleCount[kStaticRenderers],
                     results.visible[kDynamicRenderers].data(), results.visibleCount[kDynamicRenderers]);
    scene.Lock();
    MessageData none;
    // These are positions in nodes, so destroyed renderers may be dropped only after this loop. An
    // earlier callback can destroy a renderer still waiting its turn, hence the check on each
    // pass.
    for (size_t i : wantsWillRender)
        if (!IsVisibleRendererDestroyed(results, i))
            if (Component* component = dynamic_cast<Component*>(results.nodes[i].renderer))
                component->SendMessage(kMsgOnWillRenderObject, none);
    // Comes before the check on the camera, so the scene does not stay locked when the cull ends
    // early.
    scene.Unlock();
    // They may destroy the camera too: its cull ends there.
    if (self.Gone()) return;
    // Two counters are compared because intermediate renderers are tracked by their own mark. When
    // neither has moved, the pass over all nodes is skipped. Dropping comes before the copies are
    // renewed below, which follow every renderer pointer.
    if (Object::GetDestroyedObjectCount() != destroyedBefore ||
        GetHeldIntermediateRenderersFreedMark() != results.heldRenderersFreedMark)
        DropDestroyedRenderers(results);
    // Only a script told it will render can have moved a renderer since the copy above.
    if (!wantsWillRender.empty())
        for (VisibleNode& node : results.nodes) node = VisibleNode(*node.renderer);
    RetakeRendererLists(results, camera);
    ChooseLightsAgainIfOneWasDestroyed(results, camera);
}
