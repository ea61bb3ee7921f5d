/*
 * Finds, for one light, the scene nodes whose shadows can reach the camera's shadow range. Planes
 * built from the range and the light first cut the scene's node lists, through the occlusion query
 * for directional lights when there is one and by frustum culling otherwise. The surviving indices
 * are then filtered in place by layer, lightmap and light shape, and collected into casters with
 * their material parts. Splits are assigned last, once their spheres are known. Casters point into
 * the scene's lists, so those must stay unchanged while the casters are in use.
 */
#include "Runtime/Camera/Shadows/ShadowCasterCulling.h"

#include <cmath>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Adds the box's reach along the normal to its centre's distance, so the box is outside only when
// all of it lies behind the plane. With normal (1, 0, 0), distance 0 and centre x = -3, an extent
// of 2 gives -1 and is outside, while an extent of 3 gives 0 and is kept.
inline bool BoxOutside(const Plane& p, const AABB& box) {
    const Vector3f& c = box.m_Center;
    const Vector3f& e = box.m_Extent;
    return Dot(p.normal, c) + p.distance + std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y +
               std::fabs(p.normal.z) * e.z < 0.0f;
}

// A box is dropped only when a single plane has all of it behind. One that lies past a corner of
// the volume can still pass, which costs a draw but loses no shadow. No planes means that every
// box passes.
bool BoxInPlanes(const Plane* planes, int count, const AABB& box) {
    for (int i = 0; i < count; ++i)
        if (BoxOutside(planes[i], box)) return false;
    return true;
}

// The plane through the line where two planes meet and through the light (a point, or a direction
// for w = 0), facing the inside point.
bool AddSilhouettePlane(const Plane& a, const Plane& b, const Vector3f& light, bool directional, const Vector3f& inside,
                        ShadowCasterCullPlanes& out) {
    // False means only that the array is full, which ends the caller's work. Planes that can't be
    // formed are skipped with true, so the remaining edges are still tried.
    if (out.count >= kMaxShadowCasterCullPlanes) return false;
    const Vector3f edge = Cross(a.normal, b.normal);
    // This is the squared length, which the formula for the point on the edge divides by. Nearly
    // parallel planes have no usable edge and add nothing.
    const float edgeLength = SqrMagnitude(edge);
    if (edgeLength < 1e-12f) return true;
    // The point of the edge nearest the origin.
    const Vector3f onEdge = Cross(edge, a.normal) * (-b.distance / edgeLength) + Cross(b.normal, edge) * (-a.distance / edgeLength);
    // Perpendicular to the edge and to the line towards the light, so the plane holds both. The
    // length drops to zero when the light lies on the edge's own line, and no plane is added then.
    Vector3f normal = Cross(edge, directional ? light : light - onEdge);
    const float length = Magnitude(normal);
    if (length < 1e-6f) return true;
    normal = normal / length;
    Plane plane(normal, -Dot(normal, onEdge));
    // The sign of the cross product depends on which plane came first, so the inside point decides
    // which way the plane faces.
    if (plane.GetDistanceToPoint(inside) < 0.0f) plane = Plane(-plane.normal, -plane.distance);
    out.planes[out.count++] = plane;
    return true;
}

// A point inside the shadow range: on the view axis, halfway through it.
Vector3f InsidePoint(const CameraShadowSetup& setup) {
    // With a near distance of 0.3 and a range of 50 the point lies 25.15 in front of the eye.
    return setup.eyePosition + setup.viewDirection * (0.5f * (setup.projectionNear + setup.shadowRange));
}

// The node's local box under its world matrix against planes taken into its local space.
bool LocalBoxInPlanes(const Plane* planes, int count, const BaseRenderer& renderer) {
    // Tests the box in the node's own axes, which is tighter than the world box for a turned
    // object: a long thin box at 45 degrees has a world box that is mostly empty.
    const Matrix4x4f& m = renderer.GetWorldMatrix();
    for (int i = 0; i < count; ++i) {
        const Plane& p = planes[i];
        Vector3f n;
        // The normal goes through the transposed world matrix and the distance picks up the
        // translation. A scaled matrix leaves the normal without unit length, which does no harm,
        // since the test looks only at the sign.
        for (int c = 0; c < 3; ++c) (&n.x)[c] = p.normal.x * m.Get(0, c) + p.normal.y * m.Get(1, c) + p.normal.z * m.Get(2, c);
        const float d = Dot(p.normal, m.GetPosition()) + p.distance;
        if (BoxOutside(Plane(n, d), renderer.GetLocalAABB())) return false;
    }
    return true;
}

// Indices from 254 up count as having no lightmap.
bool IsLightmapped(const BaseRenderer& renderer) { return renderer.GetLightmapIndex() < 254; }

// Compacts one list in place and keeps its order. The write position never passes the read
// position, so no unread index is lost: keeping the first and third of {4, 7, 9} leaves 4, 9 and a
// count of 2. The vector keeps its size; only the count tells how many entries are valid.
template <class Keep>
void FilterList(ShadowCasterNodeLists& lists, int list, Keep keep) {
    std::vector<int>& indices = lists.indices[list];
    const CullingList& scene = lists.lists[list];
    int kept = 0;
    for (int i = 0; i < lists.counts[list]; ++i) {
        const int k = indices[size_t(i)];
        if (keep(scene.nodes[k], scene.bounds[k])) indices[size_t(kept++)] = k;
    }
    lists.counts[list] = kept;
}

// The occlusion kit's answer for a directional light: every node of the five lists is a
// candidate; the visible ones go back into their lists in order.
bool QueryOcclusionCasters(const Vector3f& direction, const ShadowCasterCullPlanes& planes, ShadowCasterNodeLists& lists) {
    const OcclusionKit::Query* query = GetRendererScene().GetOcclusionQuery();
    // False leaves the lists untouched and sends the caller to plain frustum culling.
    if (query == nullptr || GetRendererScene().GetOcclusionData() == nullptr) return false;
    std::vector<OcclusionKit::CasterBox> candidates;
    int starts[kCullingListCount + 1] = {};
    for (int list = 0; list < kCullingListCount; ++list) {
        // Candidates are numbered through all the lists, and starts holds each list's first
        // number. Lists of 3, 0 and 4 nodes start at 0, 3 and 3, with the next start at 7.
        starts[list] = int(candidates.size());
        const CullingList& scene = lists.lists[list];
        for (int k = 0; k < scene.count; ++k) {
            const AABB& b = scene.bounds[k];
            candidates.push_back({starts[list] + k, b.m_Center - b.m_Extent, b.m_Center + b.m_Extent});
        }
    }
    // The closing entry bounds the last list, so the search below stops there.
    starts[kCullingListCount] = int(candidates.size());
    float values[kMaxShadowCasterCullPlanes][4];
    for (int i = 0; i < planes.count; ++i) {
        const Plane& p = planes.planes[i];
        values[i][0] = p.normal.x, values[i][1] = p.normal.y, values[i][2] = p.normal.z, values[i][3] = p.distance;
    }
    const int visible =
        query->QueryShadowCasterVisibility(candidates.data(), int(candidates.size()), direction, &values[0][0], planes.count);
    for (int list = 0; list < kCullingListCount; ++list) {
        // Each list gets room for all its nodes, since the loop below writes by position, and
        // starts out empty.
        lists.indices[list].resize(size_t(lists.lists[list].count));
        lists.counts[list] = 0;
    }
    int list = 0;
    for (int i = 0; i < visible; ++i) {
        // The list number only moves forward, so this relies on the visible candidates standing
        // first and in rising order. With starts 0, 3, 3 and 7, index 5 skips the empty second
        // list and becomes node 2 of the third.
        const int index = candidates[size_t(i)].userIndex;
        while (index >= starts[list + 1]) ++list;
        lists.indices[list][size_t(lists.counts[list]++)] = index - starts[list];
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool CasterPassesLightFilters(const ShadowLightFilter& filter, const CameraShadowSetup& setup,
                              const RendererSceneNode& node, const AABB& worldBox) {
    const BaseRenderer* renderer = node.renderer;
    if (renderer == nullptr || node.pendingRemoval || !renderer->GetCastShadows()) return false;
    if (filter.excludeLightmapped && ORVEX_FILE_ID::IsLightmapped(*renderer)) return false;
    // The layer is checked before the shift, because shifting a 32-bit value by 32 or more is
    // undefined.
    if (node.layer >= 32 || (filter.cullingMask & (1u << node.layer)) == 0) return false;
    const float limit = setup.layerCullDistances[node.layer];
    // Zero means that the layer has no cull distance of its own.
    if (limit == 0.0f) return true;
    // The spherical test measures to the box's centre and ignores its size.
    if (setup.layerCullSpherical) return SqrMagnitude(worldBox.m_Center - setup.eyePosition) <= limit * limit;
    // Only the far plane's normal is reused; the layer's distance takes the place of the range's.
    // A box is dropped when all of it lies beyond.
    const Plane far(setup.shadowCullPlanes[5].normal, limit + setup.cullDistanceTerm);
    return !ORVEX_FILE_ID::BoxOutside(far, worldBox);
}

// A caster lies between the light and the point it shades, so a plane of the range bounds casters
// only if moving towards the light doesn't cross it. Planes that fail this are dropped, and the
// gap is closed by planes through the edges between kept and dropped neighbours.
void BuildShadowCasterCullPlanes(const CameraShadowSetup& setup, const Light& light, ShadowCasterCullPlanes& out) {
    using namespace ORVEX_FILE_ID;
    const bool directional = light.GetType() == kLightDirectional;
    const Vector3f towards = directional ? light.GetForward() : light.GetWorldPosition();
    bool kept[6], touching[6];
    out.count = 0;
    for (int i = 0; i < 6; ++i) {
        Plane plane = setup.shadowCullPlanes[i];
        const float d = Dot(plane.normal, towards) + (directional ? 0.0f : plane.distance);
        touching[i] = !directional && std::fabs(d) < 0.01f;
        // The forward vector points away from the light. For light falling along (0, -1, 0), a
        // bottom plane with normal (0, 1, 0) gives -1 and is kept; a top plane with normal (0, -1,
        // 0) gives 1 and is dropped, because objects above the range still shade it.
        kept[i] = directional ? d < 0.0f : d > -0.01f;
        if (!kept[i]) continue;
        // A plane just past the light is moved to hold it.
        if (!directional && d < 0.0f) plane.distance -= d;
        if (out.count < kMaxShadowCasterCullPlanes) out.planes[out.count++] = plane;
    }
    const Vector3f inside = InsidePoint(setup);
    const Plane* planes = setup.shadowCullPlanes;
    auto pair = [&](int a, int b) {
        // Only an edge between a kept and a dropped plane is on the silhouette as the light sees
        // it. A plane that almost holds the light is left out, since a plane through its edge and
        // the light would nearly repeat it.
        if (kept[a] == kept[b] || touching[a] || touching[b]) return true;
        return AddSilhouettePlane(planes[a], planes[b], towards, directional, inside, out);
    };
    // Side planes in ring order: left, bottom, right, top.
    const int ring[4] = {0, 2, 1, 3};
    // Neighbours in the ring share an edge, so opposite sides are never paired. Stopping early
    // when the array is full only keeps more casters, as each plane can do nothing but remove
    // some.
    for (int i = 0; i < 4; ++i)
        if (!pair(ring[i], ring[(i + 1) % 4])) return;
    for (const int end : {4, 5}) {
        if (kept[end]) continue;
        for (const int side : ring)
            if (!pair(end, side)) return;
    }
}

void CullShadowCastersForLight(const ActiveLight& active, const CameraShadowSetup& setup, bool excludeLightmapped,
                               ShadowCasterNodeLists& lists) {
    using namespace ORVEX_FILE_ID;
    const Light& light = *active.light;
    ShadowCasterCullPlanes planes;
    BuildShadowCasterCullPlanes(setup, light, planes);
    // A copy, because the planes are replaced for this light while the scene's own parameters must
    // stay as they are.
    CullingParameters culling = *setup.sceneCulling;
    for (int i = 0; i < planes.count; ++i) {
        const Plane& p = planes.planes[i];
        const float values[4] = {p.normal.x, p.normal.y, p.normal.z, p.distance};
        std::copy(values, values + 4, culling.planes[i]);
    }
    culling.planeCount = planes.count;
    // Casters take their layer distances from the shadow range's far plane, below.
    culling.layerCull = kLayerCullNone;
    const bool occluded = light.GetType() == kLightDirectional && QueryOcclusionCasters(light.GetForward(), planes, lists);
    for (int list = 0; list < kCullingListCount && !occluded; ++list) {
        // The index vector must have room for every node before the culling writes into it.
        lists.indices[list].resize(size_t(lists.lists[list].count));
        FrustumCullNodes(lists.lists[list], culling, lists.indices[list], lists.counts[list]);
    }
    const ShadowLightFilter filter{light.GetCullingMask() & setup.sceneCulling->cullingMask, excludeLightmapped};
    const int type = light.GetType();
    Plane spotPlanes[6];
    // The light looks along its local +z and the projection expects -z, hence the flip. The near
    // distance is tiny so that casters right in front of the lamp are kept.
    if (type == kLightSpot) {
        Matrix4x4f projection, flip;
        projection.SetPerspectiveFromCotangent(light.GetSpotCotangent(), 0.0001f, light.GetRange());
        flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        ExtractFrustumPlanes(projection * flip * light.GetWorldToLocalMatrix(), spotPlanes);
    }
    const Vector3f position = light.GetWorldPosition();
    const float range = light.GetRange();
    // Runs after either way of culling, so the lists end with the same filters applied.
    for (int list = 0; list < kCullingListCount; ++list)
        FilterList(lists, list, [&](const RendererSceneNode& node, const AABB& box) {
            if (!CasterPassesLightFilters(filter, setup, node, box)) return false;
            // The cheap world box test goes first; the second test removes turned objects whose
            // world box only grazes the cone's planes.
            if (type == kLightSpot) return BoxInPlanes(spotPlanes, 6, box) && LocalBoxInPlanes(spotPlanes, 6, *node.renderer);
            if (type == kLightPoint) return IntersectSphereAABB(box, position, range);
            return true;
        });
}

void CollectShadowCasters(const Light& light, const CameraShadowSetup& setup, const ShadowCasterNodeLists& lists,
                          MinMaxAABB& casterBounds, std::vector<ShadowCasterEntry>& casters,
                          std::vector<ShadowCasterPart>& parts) {
    const bool directional = light.GetType() == kLightDirectional;
    const ShadowReplacement& replacement = setup.replacement;
    for (int list = 0; list < kCullingListCount; ++list) {
        const CullingList& scene = lists.lists[list];
        for (int i = 0; i < lists.counts[list]; ++i) {
            const int k = lists.indices[list][size_t(i)];
            BaseRenderer& renderer = *scene.nodes[k].renderer;
            const AABB& box = scene.bounds[k];
            // Only directional casters within the range grow the bounds. For other lights the
            // bounds stay as they came.
            const bool inRange = directional && IsInShadowRange(setup, box);
            const int firstPart = int(parts.size());
            for (int slot = 0; slot < renderer.GetMaterialCount(); ++slot) {
                Material* material = renderer.GetMaterial(slot).Get();
                if (material == nullptr) continue;
                Shader* shader = material->GetShader();
                int subShader;
                // With a replacement shader the material's own shader only helps to choose the
                // subshader, and a negative answer leaves this part out.
                if (replacement.shader != nullptr) {
                    subShader = ChooseReplacementSubShader(*replacement.shader, replacement.tagID, !replacement.useTag, shader);
                    if (subShader < 0) continue;
                    shader = replacement.shader;
                } else {
                    subShader = shader != nullptr ? shader->GetActiveSubShaderIndex() : -1;
                }
                const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
                // The subshader index is checked against the runtime shader before it is used,
                // which also catches the -1 of a missing shader.
                if (runtime == nullptr || subShader < 0 || subShader >= runtime->GetSubShaderCount()) continue;
                const Quillet::SubShader& sub = runtime->GetSubShader(subShader);
                if (!sub.CanCastShadows() || sub.GetShadowCasterPass() < 0) continue;
                parts.push_back({renderer.GetSubsetIndex(slot), subShader, shader, material});
            }
            // A renderer without a single part that can cast adds no caster, so every entry has a
            // non-empty range from firstPart up to but not including endPart.
            if (int(parts.size()) == firstPart) continue;
            casters.push_back({&renderer, &box, firstPart, int(parts.size()), 1u});
            if (inRange) {
                casterBounds.Encapsulate(box.m_Center - box.m_Extent);
                casterBounds.Encapsulate(box.m_Center + box.m_Extent);
            }
        }
    }
}

void AssignCastersToSplits(std::vector<ShadowCasterEntry>& casters, const Vector4f* splitSpheres,
                           const ShadowCasterCullPlanes* splitPlanes, int splitCount, int projection,
                           const Vector3f& lightRight, const Vector3f& lightUp) {
    // The entries keep their initial mask of 1, which is already right for one view.
    if (splitCount == 1 && projection == 0) return;
    // Four splits give binary 1111; bits are then cleared, never added.
    const uint32_t all = (1u << splitCount) - 1u;
    for (ShadowCasterEntry& caster : casters) {
        caster.visibilityMask = all;
        const AABB& box = *caster.worldAABB;
        const float radius = Magnitude(box.m_Extent);
        for (int s = 0; s < splitCount; ++s) {
            bool visible = true;
            if (projection == 1) {
                const Vector4f& sphere = splitSpheres[s];
                const Vector3f offset = box.m_Center - Vector3f(sphere.x, sphere.y, sphere.z);
                // Distance along the light's direction is left out, because a caster far up the
                // light can still shade the sphere.
                const float x = Dot(offset, lightRight), y = Dot(offset, lightUp);
                // The sphere's w is a squared radius, and the clamp keeps the root from a negative
                // one. With w = 25 and a caster radius of 2 the reach is 7, so an offset of 6 and
                // 3 passes, as 45 is below 49.
                const float reach = radius + std::sqrt(std::max(sphere.w, 0.0f));
                visible = x * x + y * y <= reach * reach;
            }
            // The planes are optional: with a null pointer the sphere test alone decides.
            if (visible && splitCount > 1 && splitPlanes != nullptr)
                visible = ORVEX_FILE_ID::BoxInPlanes(splitPlanes[s].planes, splitPlanes[s].count, box);
            if (!visible) caster.visibilityMask &= ~(1u << s);
        }
    }
}
