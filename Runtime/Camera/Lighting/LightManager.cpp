#include "Runtime/Camera/Lighting/LightManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/BaseRenderer.h"

namespace { namespace ORVEX_FILE_ID {

float Score(const Light& light) {
    if (light.GetRenderMode() == kLightRenderNotImportant || light.GetType() == kLightArea ||
        (light.IsActuallyLightmapped() && light.GetLightmappingMode() == 2))
        return 0.0f;
    const ColorRGBAf& c = light.GetColor();
    const float score = light.GetIntensity() * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
    return light.GetShadows().m_Type != 0 ? score * 16.0f : score;
}

ActiveLight MakeRecord(Light& light) {
    ActiveLight record;
    record.light = &light;
    record.lightmapKind = light.GetType() == kLightArea ? 2 : light.IsActuallyLightmapped() ? light.GetLightmappingMode() : 0;
    record.cullingMask = light.GetCullingMask();
    record.hasCookie = light.HasCookie();
    record.renderMode = light.GetRenderMode();
    record.type = light.GetType();
    return record;
}

struct LocalCandidate {
    Light* light;
    float radius;
    float fade;
};

// Viewport rectangle of the light's bounding cube: its corners in front of the camera, projected.
bool LightScreenRect(const Matrix4x4f& worldToClip, const Vector3f& center, float radius, Rectf& out) {
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 8; ++i) {
        const Vector3f p = center + Vector3f(i & 1 ? radius : -radius, i & 2 ? radius : -radius, i & 4 ? radius : -radius);
        float v[4];
        for (int r = 0; r < 4; ++r)
            v[r] = worldToClip.Get(r, 0) * p.x + worldToClip.Get(r, 1) * p.y + worldToClip.Get(r, 2) * p.z + worldToClip.Get(r, 3);
        if (v[3] <= 1e-5f) {
            out = Rectf(0.0f, 0.0f, 1.0f, 1.0f);
            return true;
        }
        minX = std::min(minX, std::clamp(v[0] / v[3], -1.0f, 1.0f));
        maxX = std::max(maxX, std::clamp(v[0] / v[3], -1.0f, 1.0f));
        minY = std::min(minY, std::clamp(v[1] / v[3], -1.0f, 1.0f));
        maxY = std::max(maxY, std::clamp(v[1] / v[3], -1.0f, 1.0f));
    }
    out = Rectf((minX + 1.0f) * 0.5f, (minY + 1.0f) * 0.5f, (maxX - minX) * 0.5f, (maxY - minY) * 0.5f);
    return maxX > minX || maxY > minY;
}

void CullLights(CullResults& results) {
    const CullingParameters& p = results.parameters;
    ActiveLights& out = results.activeLights;
    out = ActiveLights();
    std::vector<Light*> directional;
    std::vector<LocalCandidate> local;
    for (Light* light : GetLightManager().GetLights()) {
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
        const float radius = light->GetType() == kLightPoint ? light->GetRange() : light->GetRange() / std::cos(half);
        const Vector3f& c = light->GetWorldPosition();
        float e = 0.0f;
        for (int i = 0; i < p.planeCount; ++i) {
            const float d = p.planes[i][0] * c.x + p.planes[i][1] * c.y + p.planes[i][2] * c.z + p.planes[i][3];
            if (d < 0.0f) e = std::max(e, -d);
        }
        if (radius > e) local.push_back({light, radius, 1.0f});
        else if (e < 2.0f * radius) local.push_back({light, radius, -(1.0f - (e - radius) / radius)});
    }
    out.lights.reserve(directional.size() + local.size());
    Light* main = nullptr;
    float best = 0.0f;
    for (Light* light : directional)
        if (const float score = Score(*light); score > best) best = score, main = light;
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
    out.directionalCount = int(out.lights.size());
    // Visible spot lights, visible point lights, then the off-screen ones (negative fade marks them).
    for (bool visible : {true, false})
        for (int type : {kLightSpot, kLightPoint})
            for (const LocalCandidate& candidate : local) {
                if (candidate.light->GetType() != type || (candidate.fade > 0.0f) != visible) continue;
                ActiveLight record = MakeRecord(*candidate.light);
                const float r = candidate.radius;
                record.bounds = AABB(candidate.light->GetWorldPosition(), Vector3f(r, r, r));
                record.fade = std::fabs(candidate.fade);
                if (visible && !LightScreenRect(p.worldToClip, candidate.light->GetWorldPosition(), r, record.screenRect))
                    continue;
                record.visible = visible;
                record.offScreen = !visible;
                out.lights.push_back(record);
                int& count = visible ? (type == kLightSpot ? out.visibleSpotCount : out.visiblePointCount)
                                     : (type == kLightSpot ? out.offScreenSpotCount : out.offScreenPointCount);
                ++count;
            }
}

bool BoxesIntersect(const AABB& a, const AABB& b) {
    const Vector3f d = a.m_Center - b.m_Center;
    return std::fabs(d.x) <= a.m_Extent.x + b.m_Extent.x && std::fabs(d.y) <= a.m_Extent.y + b.m_Extent.y &&
           std::fabs(d.z) <= a.m_Extent.z + b.m_Extent.z;
}

}}  // namespace ::ORVEX_FILE_ID

void LightManager::AddLight(Light& light) {
    RemoveLight(light);
    m_Lights.push_back(&light);
}

void LightManager::RemoveLight(Light& light) { m_Lights.erase(std::remove(m_Lights.begin(), m_Lights.end(), &light), m_Lights.end()); }

LightManager& GetLightManager() {
    static LightManager manager;
    return manager;
}

void CullPerObjectLights(const ActiveLights& lights, const VisibleNode& node, int layer, bool lightmapped,
                         bool dualLightmaps, std::vector<int>& out) {
    const uint32_t layerMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    for (size_t i = 0; i < lights.lights.size(); ++i) {
        const ActiveLight& record = lights.lights[i];
        if (lightmapped && record.lightmapKind == 1 && !dualLightmaps) continue;
        if ((record.cullingMask & layerMask) == 0) continue;
        if (int(i) >= lights.directionalCount && !ORVEX_FILE_ID::BoxesIntersect(record.bounds, node.worldAABB)) continue;
        out.push_back(int(i));
    }
}

void CullCameraLights(CullResults& results) {
    ORVEX_FILE_ID::CullLights(results);
    results.objectLights.assign(results.nodes.size(), {});
    if (!results.buildObjectLightLists) return;
    for (size_t i = 0; i < results.nodes.size(); ++i) {
        BaseRenderer& renderer = *results.nodes[i].renderer;
        CullPerObjectLights(results.activeLights, results.nodes[i], renderer.GetLayer(), renderer.GetLightmapIndex() >= 0 &&
                            renderer.GetLightmapIndex() < 254, UsesDualLightmaps(), results.objectLights[i]);
    }
}
