/*
 * Picks the lights that matter to a camera, then lists for each visible renderer the ones that
 * reach it. CullCameraLights runs CullLights, which filters the registered lights and writes one
 * record each, and CullPerObjectLights then tests those records against a node. The order of the
 * records is a contract: directional lights with the main one first, visible spots, visible
 * points, off-screen spots, off-screen points, with a count for each group. The per-object lists
 * hold indices into that vector, so new records mean new lists. Records keep raw Light pointers,
 * which is why they are checked again once scripts have run.
 */
#include "Runtime/Camera/Lighting/LightManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/GeometryHelpers.h"
#include "Runtime/Shaders/BaseRenderer.h"

namespace { namespace ORVEX_FILE_ID {

// Ranks a directional light for the part of main light: intensity times the luma of its colour,
// and sixteen times that with shadows. White at intensity 0.5 with shadows scores 8 and beats
// unshadowed white at 7. Zero means it can't be the main light, as CullLights asks for a score
// above zero.
float Score(const Light& light) {
    if (light.GetRenderMode() == kLightRenderNotImportant || light.GetType() == kLightArea ||
        (light.IsActuallyLightmapped() && light.GetLightmappingMode() == 2))
        return 0.0f;
    const ColorRGBAf& c = light.GetColor();
    const float score = light.GetIntensity() * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
    return light.GetShadows().m_Type != 0 ? score * 16.0f : score;
}

// Fills what every kind of light shares. Bounds, screen rectangle, visibility and shadows are left
// to the caller. The cookie is dropped before HasCookie is read, so that hasCookie tells the state
// after the drop.
ActiveLight MakeRecord(Light& light) {
    light.DropDestroyedCookie();
    ActiveLight record;
    record.light = &light;
    // Kept beside the pointer so that a destroyed light can be noticed later by looking up the ID,
    // without touching a pointer that may dangle.
    record.instanceID = light.GetInstanceID();
    // An area light is kind 2 whatever its settings, and a light that isn't actually lightmapped
    // is kind 0 even if its mode says otherwise.
    record.lightmapKind = light.GetType() == kLightArea ? 2 : light.IsActuallyLightmapped() ? light.GetLightmappingMode() : 0;
    record.cullingMask = light.GetCullingMask();
    record.hasCookie = light.HasCookie();
    record.renderMode = light.GetRenderMode();
    record.type = light.GetType();
    return record;
}

// A spot or point light that passed the first filter. The radius is that of its culling sphere,
// which for a spot is larger than its range, and fade is 1 in view and falls towards 0 off screen.
struct LocalCandidate {
    Light* light;
    float radius;
    float fade;
};

// What every local light's record is measured against: the near plane (pushed a little forward),
// the camera's clip distances and the shadow range.
struct LocalLightFrame {
    Plane nearPlane;
    float nearClip, farClip;
    bool shadowsPossible;
    // Borrowed from the CullResults being filled, so a frame must not outlive the CullLights call
    // that made it.
    const CameraShadowSetup* shadows;
};

// Position and rotation only: the scale of the transform is left out, so scaling an object doesn't
// stretch its light's range. Without a game object or transform the light keeps its position and
// is unrotated.
Matrix4x4f LightPlacement(const Light& light) {
    Matrix4x4f placement;
    placement.SetIdentity();
    Transform* transform = light.GetGameObjectPtr() != nullptr ? light.GetGameObjectPtr()->GetTransformPtr() : nullptr;
    if (transform != nullptr) placement.SetTR(light.GetWorldPosition(), transform->GetRotation());
    else placement.SetTranslate(light.GetWorldPosition());
    return placement;
}

// The apex, then the four far corners of a spot light's bounding pyramid.
void SpotPyramid(const Light& light, Vector3f out[5]) {
    GetPyramidPoints(light.GetRange(), light.GetSpotCotangent(), LightPlacement(light), out);
}

// Viewport rectangle of the light volume's faces in front of the near plane; false when nothing
// of it is in front.
bool LightScreenRect(const Light& light, const LocalLightFrame& frame, Rectf& out) {
    // Room for the larger case, a box of six faces with four points each. A spot needs 16: four
    // side triangles and one base of four.
    Vector3f points[24];
    int faceCounts[6];
    int faceCount = 0;
    if (light.GetType() == kLightSpot) {
        Vector3f pyramid[5];
        SpotPyramid(light, pyramid);
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            points[n++] = pyramid[0];
            points[n++] = pyramid[1 + i];
            // The modulo closes the ring: the last side, i = 3, uses corners 4 and 1.
            points[n++] = pyramid[1 + (i + 1) % 4];
            faceCounts[faceCount++] = 3;
        }
        // The base runs backwards, 4 3 2 1, so that each edge it shares with a side is walked in
        // the opposite direction and all five faces wind the same way.
        for (int i = 0; i < 4; ++i) points[n++] = pyramid[4 - i];
        faceCounts[faceCount++] = 4;
    } else {
        const float r = light.GetRange();
        const Vector3f c = light.GetWorldPosition();
        Vector3f corners[8];
        GetAABBCorners(AABB(c, Vector3f(r, r, r)), corners);
        // Neighbouring entries in a row differ in one bit, so a row walks round its face as long
        // as GetAABBCorners gives each axis one bit of the index. Another corner order there would
        // need another table.
        static const int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        int n = 0;
        for (const auto& face : kFaces) {
            for (int corner : face) points[n++] = corners[corner];
            faceCounts[faceCount++] = 4;
        }
    }
    MinMaxAABB box;
    CalculateProjectedHullRect(points, faceCounts, faceCount, frame.nearPlane, frame.shadows->worldToClip, box);
    // Maps clip coordinates from -1..1 to 0..1. A box from -0.5 to 0.5 in x becomes x 0.25 with
    // width 0.5.
    out = Rectf((box.m_Min.x + 1.0f) * 0.5f, (box.m_Min.y + 1.0f) * 0.5f, (box.m_Max.x - box.m_Min.x) * 0.5f,
                (box.m_Max.y - box.m_Min.y) * 0.5f);
    // Extent on one axis is enough here. On false the caller moves the light to the off-screen
    // group, while a rectangle that is thin on either axis makes it drop the light altogether.
    return box.m_Max.x > box.m_Min.x || box.m_Max.y > box.m_Min.y;
}

// A spot or point light's record: its depth against the near plane decides the plane-crossing
// flags and whether it may cast shadows.
ActiveLight MakeLocalRecord(Light& light, float radius, const Rectf& rect, bool visible, float fade,
                            const LocalLightFrame& frame) {
    ActiveLight record = MakeRecord(light);
    record.screenRect = rect;
    record.fade = fade;
    record.visible = visible;
    record.offScreen = !visible;
    const Vector3f& center = light.GetWorldPosition();
    const float centerDistance = frame.nearPlane.GetDistanceToPoint(center);
    float nearest, farthest, minimumDistance;
    if (light.GetType() == kLightSpot) {
        Vector3f pyramid[5];
        SpotPyramid(light, pyramid);
        MinMaxAABB bounds;
        nearest = std::numeric_limits<float>::infinity();
        farthest = -nearest;
        for (const Vector3f& p : pyramid) {
            const float d = frame.nearPlane.GetDistanceToPoint(p);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
            bounds.Encapsulate(p);
        }
        // Both values are lower bounds on the light's depth, so the larger is the tighter one. A
        // spot at depth 20 that points away, with radius 10, gives 20 and not 10.
        minimumDistance = std::max(nearest, centerDistance - radius);
        record.bounds = bounds.ToAABB();
        // A spot wholly past the far plane is hidden, but its record stays in the list and in its
        // group's count. Readers have to test visible and not infer it from the group.
        if (frame.farClip < minimumDistance) {
            record.visible = false;
            record.screenRect = Rectf(0.0f, 0.0f, 0.0f, 0.0f);
        }
    } else {
        // The depth range used for the plane flags is padded by 27 percent, while the shadow test
        // uses the bare radius. Centre 10 and radius 5 give 3.65 to 16.35, and a minimum distance
        // of 5.
        nearest = centerDistance - 1.27f * radius;
        farthest = centerDistance + 1.27f * radius;
        minimumDistance = centerDistance - radius;
        record.bounds = AABB(center, Vector3f(radius, radius, radius));
    }
    // Both flags lean towards crossing by 0.1 percent, so a light that just touches a plane counts
    // as crossing it.
    record.crossesNearPlane = nearest <= frame.nearClip * 1.001f;
    record.crossesFarPlane = frame.farClip * 0.999f <= farthest;
    const CameraShadowSetup& shadows = *frame.shadows;
    // A light that begins at or beyond the shadow range casts none, whatever the later tests would
    // say.
    if (shadows.shadowRange <= minimumDistance) {
        record.hasShadows = false;
    } else {
        record.hasShadows = frame.shadowsPossible;
        if (record.hasShadows && shadows.useFadeSphere) {
            // Compares squares to spare the root. Radius 5 and a fade sphere of 40 reach 45, so a
            // light whose centre is 50 away (2500 against 2025) loses its shadows before the
            // bounds are tested.
            const float reach = radius + shadows.fadeSphereRadius;
            if (reach * reach < SqrMagnitude(center - shadows.fadeSphereCenter) || !IsInShadowRange(shadows, record.bounds))
                record.hasShadows = false;
        }
    }
    // A kind 1 light stays visible only while it may cast shadows, so this has to follow every
    // change to hasShadows.
    if (record.lightmapKind == 1 && !record.hasShadows) {
        record.visible = false;
        record.screenRect = Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return record;
}

// In-view lights that the occlusion data hides are dropped: first by their boxes, then by what
// the visible cells reach.
void CullOccludedLights(const CullResults& results, std::vector<LocalCandidate>& lights) {
    const OcclusionKit::Query* query = GetRendererScene().GetOcclusionQuery();
    // Without occlusion data the candidates stay as they are.
    if (query == nullptr || results.occlusionVisibility == nullptr) return;
    std::vector<OcclusionKit::LightSphere> spheres;
    spheres.reserve(lights.size());
    for (size_t i = 0; i < lights.size(); ++i) {
        const Vector3f& c = lights[i].light->GetWorldPosition();
        const Vector3f r(lights[i].radius, lights[i].radius, lights[i].radius);
        // Hidden boxes leave gaps, so a sphere's place no longer matches its light's. userIndex
        // carries the light's position in the list for the way back.
        if (query->IsBoxVisible(c - r, c + r)) spheres.push_back({c, lights[i].radius, int32_t(i)});
    }
    // The surviving spheres are read back from the front of the same array, and their userIndex
    // leads to the candidates. Lights hidden here are gone for good and don't join the off-screen
    // group.
    const int kept = query->QueryLightVisibility(*results.occlusionVisibility, spheres.data(), int(spheres.size()),
                                                 int(spheres.size()));
    std::vector<LocalCandidate> survivors;
    survivors.reserve(size_t(kept));
    for (int i = 0; i < kept; ++i) survivors.push_back(lights[size_t(spheres[size_t(i)].userIndex)]);
    lights.swap(survivors);
}

// Rebuilds results.activeLights from nothing. It reads results.parameters and results.shadowSetup,
// so both must be filled in before the call.
void CullLights(CullResults& results, const Camera& camera) {
    const CullingParameters& p = results.parameters;
    const CameraShadowSetup& shadows = results.shadowSetup;
    ActiveLights& out = results.activeLights;
    out = ActiveLights();
    // Taken before any light is picked, so that an object destroyed afterwards shows up as a
    // changed count.
    out.destroyedObjectsWhenChosen = Object::GetDestroyedObjectCount();
    LocalLightFrame frame;
    const Vector3f nearPoint = shadows.eyePosition + shadows.viewDirection * shadows.projectionNear;
    frame.nearPlane = Plane(shadows.viewDirection, -Dot(shadows.viewDirection, nearPoint));
    // Subtracting the absolute value moves the plane forward for either sign of the distance. With
    // the eye at the origin and near at 0.3, the distance goes from -0.3 to -0.30003.
    frame.nearPlane.distance -= std::fabs(frame.nearPlane.distance) * 1e-4f;
    frame.nearClip = camera.GetNear();
    frame.farClip = camera.GetFar();
    frame.shadowsPossible = shadows.shadowRange > camera.GetNear();
    frame.shadows = &shadows;

    // The array has a fixed size, so planeCount must not exceed kMaxCullingPlanes.
    Plane planes[kMaxCullingPlanes];
    for (int i = 0; i < p.planeCount; ++i) planes[i] = Plane(Vector3f(p.planes[i][0], p.planes[i][1], p.planes[i][2]), p.planes[i][3]);
    const std::vector<Light*>& all = GetLightManager().GetLights();
    std::vector<Light*> directional;
    std::vector<LocalCandidate> inView, offScreen;
    directional.reserve(all.size());
    inView.reserve(all.size());
    offScreen.reserve(all.size());
    for (Light* light : all) {
        // The cheap reasons to leave a light out, for all types alike. An intensity under 0.01,
        // negative values included, counts as switched off.
        if (light->GetType() == kLightArea || (light->IsActuallyLightmapped() && light->GetLightmappingMode() == 2) ||
            (light->GetCullingMask() & p.cullingMask) == 0 || light->GetIntensity() < 0.01f || !light->IsValidToRender())
            continue;
        if (light->GetType() == kLightDirectional) {
            directional.push_back(light);
            continue;
        }
        if (light->GetType() != kLightSpot && light->GetType() != kLightPoint) {
            ErrorString("Unsupported light type");
            continue;
        }
        const float half = light->GetSpotAngle() * 0.5f * 3.14159265f / 180.0f;
        // A spot's sphere is centred on its apex and must reach the rim of the cone, which is
        // farther than the range. Range 10 with a 60 degree angle gives 10 / cos 30 = 11.55. The
        // angle has to stay below 180, where the cosine reaches zero.
        const float radius = light->GetType() == kLightPoint ? light->GetRange() : light->GetRange() / std::cos(half);
        // With a radius of 10, an e of 4 is in view, and 15 is off screen with a fade of 1 - 5 /
        // 10 = 0.5. From 20 on the light is dropped.
        const float e = SmallestBehindPlaneDistance(light->GetWorldPosition(), planes, p.planeCount);
        if (radius > e) inView.push_back({light, radius, 1.0f});
        else if (e < 2.0f * radius) offScreen.push_back({light, radius, 1.0f - (e - radius) / radius});
    }
    if (p.useOcclusionStatic) CullOccludedLights(results, inView);
    out.lights.reserve(directional.size() + inView.size() + offScreen.size());
    Light* main = nullptr;
    float best = 0.0f;
    // The comparison is strict, so on a tie the light added first wins. If no light scores above
    // zero, there is no main light even though directional ones exist.
    for (Light* light : directional)
        if (const float score = Score(*light); score > best) best = score, main = light;
    // A directional light has no place, so it gets endless bounds and the whole viewport, and none
    // of the distance tests that local lights go through.
    auto addDirectional = [&](Light& light) {
        ActiveLight record = MakeRecord(light);
        record.hasShadows = record.visible = true;
        const float inf = std::numeric_limits<float>::infinity();
        record.bounds = AABB(Vector3f(), Vector3f(inf, inf, inf));
        record.screenRect = Rectf(0.0f, 0.0f, 1.0f, 1.0f);
        out.lights.push_back(record);
    };
    if (main != nullptr) {
        addDirectional(*main);
        out.hasMainLight = true;
    }
    for (Light* light : directional)
        if (light != main) addDirectional(*light);
    // Must be read before any local light is appended: CullPerObjectLights takes it as the index
    // of the first record that needs a reach test.
    out.directionalCount = int(out.lights.size());
    // One sweep per type puts spots ahead of points while keeping list order within each group.
    for (int type : {kLightSpot, kLightPoint})
        for (const LocalCandidate& candidate : inView) {
            if (candidate.light->GetType() != type) continue;
            Rectf rect;
            if (!LightScreenRect(*candidate.light, frame, rect)) {
                // The sphere met the view but no face lies before the near plane. The light joins
                // the off-screen group at full fade, which works only because that group is
                // written after this loop.
                offScreen.push_back({candidate.light, candidate.radius, 1.0f});
                continue;
            }
            if (rect.width <= 1e-5f || rect.height <= 1e-5f) continue;
            out.lights.push_back(MakeLocalRecord(*candidate.light, candidate.radius, rect, true, 1.0f, frame));
            ++(type == kLightSpot ? out.visibleSpotCount : out.visiblePointCount);
        }
    for (int type : {kLightSpot, kLightPoint})
        for (const LocalCandidate& candidate : offScreen) {
            if (candidate.light->GetType() != type) continue;
            out.lights.push_back(MakeLocalRecord(*candidate.light, candidate.radius, Rectf(0.0f, 0.0f, 0.0f, 0.0f), false,
                                                 candidate.fade, frame));
            ++(type == kLightSpot ? out.offScreenSpotCount : out.offScreenPointCount);
        }
}

// The light's reach in the renderer's local space: a sphere for a point light, the spot frustum
// for a spot light.
bool LocalLightReaches(const ActiveLight& record, const VisibleNode& node) {
    const Light& light = *record.light;
    const Matrix4x4f& m = node.worldMatrix;
    if (record.type == kLightPoint) {
        // A sprite is accepted on the world box test that the caller has already made.
        if (node.renderer != nullptr && node.renderer->GetRendererType() == kRendererKindSprite) return true;
        const Vector3f d = light.GetWorldPosition() - m.GetPosition();
        const float i = node.inverseScale;
        // Dotting the offset with the matrix columns applies the transpose, which undoes a
        // rotation without a full inverse. Centre and radius are then multiplied by the same
        // inverseScale, so that they share one unit.
        const Vector3f local(m.Get(0, 0) * d.x + m.Get(1, 0) * d.y + m.Get(2, 0) * d.z,
                             m.Get(0, 1) * d.x + m.Get(1, 1) * d.y + m.Get(2, 1) * d.z,
                             m.Get(0, 2) * d.x + m.Get(1, 2) * d.y + m.Get(2, 2) * d.z);
        return IntersectSphereAABB(node.localAABB, local * i, light.GetRange() * i);
    }
    Matrix4x4f projection, flip;
    const float range = light.GetRange();
    // The near distance follows the range but keeps a floor of 0.0001, so that a tiny range can't
    // bring it to zero. A range of 100 gives 0.001.
    projection.SetPerspectiveFromCotangent(light.GetSpotCotangent(), std::max(range * 0.00001f, 0.0001f), range);
    flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
    // Read from the right: renderer space, world, light space, z flipped, clip. Planes taken from
    // this product lie in the renderer's own space, so its local box can be tested without being
    // transformed.
    const Matrix4x4f toClip = projection * flip * light.GetWorldToLocalMatrix() * m;
    Plane planes[6];
    int index = 0;
    // Each pair is the last row plus and minus one other row, which states -w <= x, y, z <= w. The
    // planes are not normalised: that does no harm to a side test, but true distances can't be
    // read from them.
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            Plane& plane = planes[index++];
            plane.normal = Vector3f(toClip.Get(3, 0) + sign * toClip.Get(row, 0), toClip.Get(3, 1) + sign * toClip.Get(row, 1),
                                    toClip.Get(3, 2) + sign * toClip.Get(row, 2));
            plane.distance = toClip.Get(3, 3) + sign * toClip.Get(row, 3);
        }
    return IntersectAABBPlaneBounds(node.localAABB, planes, 6);
}

// Boxes that only touch count as meeting: centres 5 apart with extents 2 and 3 pass.
bool BoxesIntersect(const AABB& a, const AABB& b) {
    const Vector3f d = a.m_Center - b.m_Center;
    return std::fabs(d.x) <= a.m_Extent.x + b.m_Extent.x && std::fabs(d.y) <= a.m_Extent.y + b.m_Extent.y &&
           std::fabs(d.z) <= a.m_Extent.z + b.m_Extent.z;
}

}}  // namespace ::ORVEX_FILE_ID

// Removing first keeps each light in the list once. Adding a listed light again moves it to the
// end, which can change who wins a tie for main light.
void LightManager::AddLight(Light& light) {
    RemoveLight(light);
    m_Lights.push_back(&light);
}

// Does nothing for a light that isn't listed, and keeps the order of the others. The list owns no
// light, so one must be removed before it is destroyed.
void LightManager::RemoveLight(Light& light) { m_Lights.erase(std::remove(m_Lights.begin(), m_Lights.end(), &light), m_Lights.end()); }

void LightManager::FindLights(std::vector<Light*>& out, int type, int layer) const {
    out.clear();
    // A layer outside 0 to 31 gives an empty mask, and so no lights, instead of a shift the
    // language leaves undefined.
    const uint32_t layerMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    for (Light* light : m_Lights)
        if (light->GetType() == type && (light->GetCullingMask() & layerMask) != 0) out.push_back(light);
}

LightManager& GetLightManager() {
    static LightManager manager;
    return manager;
}

void ChooseLightsAgainIfOneWasDestroyed(CullResults& results, const Camera& camera) {
    const ActiveLights& lights = results.activeLights;
    // The count covers objects of every class, so a difference only means that a light might be
    // gone. When it is equal, the walk over the records is spared.
    if (!results.selectLights || Object::GetDestroyedObjectCount() == lights.destroyedObjectsWhenChosen) return;
    // Compares addresses only and never reads through record.light, which may already point at
    // freed memory.
    const bool destroyed = std::any_of(lights.lights.begin(), lights.lights.end(), [](const ActiveLight& record) {
        return Object::IDToPointer(record.instanceID) != record.light;
    });
    if (destroyed) CullCameraLights(results, camera);
}

// Appends indices in ascending order and doesn't clear the list, so the caller has to hand over an
// empty one.
void CullPerObjectLights(const ActiveLights& lights, const VisibleNode& node, int layer, bool lightmapped,
                         bool dualLightmaps, std::vector<int>& out) {
    using namespace ORVEX_FILE_ID;
    const uint32_t layerMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    for (size_t i = 0; i < lights.lights.size(); ++i) {
        const ActiveLight& record = lights.lights[i];
        // A lightmapped renderer skips kind 1 lights unless dual lightmaps are in use. Renderers
        // without a lightmap still take them.
        if (lightmapped && record.lightmapKind == 1 && !dualLightmaps) continue;
        if ((record.cullingMask & layerMask) == 0) continue;
        // Directional records come first and skip the reach tests. For the others the cheap world
        // box test runs before the exact one.
        if (int(i) >= lights.directionalCount &&
            (!BoxesIntersect(record.bounds, node.worldAABB) || !LocalLightReaches(record, node)))
            continue;
        out.push_back(int(i));
    }
}

void CullCameraLights(CullResults& results, const Camera& camera) {
    ORVEX_FILE_ID::CullLights(results, camera);
    // Without lights there are no lists at all: the render loops read a missing list as empty, and
    // the renderers need not be visited.
    results.objectLights.clear();
    if (!results.buildObjectLightLists || results.activeLights.lights.empty()) return;
    // The lists were cleared above, so each node starts with an empty one, and objectLights[i]
    // belongs to nodes[i].
    results.objectLights.resize(results.nodes.size());
    // On the pre-pass path only the renderers drawn forward read lists.
    const bool prePass = results.renderingPath == kRenderPathLightPrePass;
    for (size_t i = 0; i < results.nodes.size(); ++i) {
        // Chosen again after the filters that run among the draws, which may have destroyed renderers
        // still listed: those are not drawn and need no lights.
        if (IsVisibleRendererDestroyed(results, i)) continue;
        BaseRenderer& renderer = *results.nodes[i].renderer;
        if (prePass && !renderer.GetNeedsForward()) continue;
        // Only indices 0 to 253 count as lightmapped. A negative index, or one from 254 up, is
        // treated as having no lightmap.
        CullPerObjectLights(results.activeLights, results.nodes[i], renderer.GetLayer(), renderer.GetLightmapIndex() >= 0 &&
                            renderer.GetLightmapIndex() < 254, UsesDualLightmaps(), results.objectLights[i]);
    }
}
