// Which scene objects can cast a light's shadow into a camera's shadow range: planes around the
// range and the light, the scene's nodes culled by them and filtered per light type, then the
// casters and their material parts that have a shadow-caster pass.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Core/Math/MinMaxAABB.h"

class BaseRenderer;
class Light;
class Material;
class Shader;
struct ActiveLight;

struct ShadowCasterPart {
    int subsetIndex = 0;
    int subShaderIndex = 0;
    Shader* shader = nullptr;
    Material* material = nullptr;
};

struct ShadowCasterEntry {
    BaseRenderer* renderer = nullptr;
    const AABB* worldAABB = nullptr;
    int firstPart = 0;
    int endPart = 0;
    // Bit 0 for a single view; one bit per cube face or split once the views have tested it.
    uint32_t visibilityMask = 1;
};

// Copies of the scene's five node lists' surviving indices, filtered in place.
struct ShadowCasterNodeLists {
    const CullingList* lists = nullptr;
    std::vector<int> indices[kCullingListCount];
    int counts[kCullingListCount] = {};
};

// The light's and the camera's culling masks together.
struct ShadowLightFilter {
    uint32_t cullingMask = 0;
    bool excludeLightmapped = false;
};

constexpr int kMaxShadowCasterCullPlanes = 10;

struct ShadowCasterCullPlanes {
    Plane planes[kMaxShadowCasterCullPlanes];
    int count = 0;
};

bool CasterPassesLightFilters(const ShadowLightFilter& filter, const CameraShadowSetup& setup,
                              const RendererSceneNode& node, const AABB& worldBox);
// The shadow range's planes that also bound the casters toward the light, plus the planes through
// the range's silhouette edges and the light.
void BuildShadowCasterCullPlanes(const CameraShadowSetup& setup, const Light& light, ShadowCasterCullPlanes& out);
void CullShadowCastersForLight(const ActiveLight& light, const CameraShadowSetup& setup, bool excludeLightmapped,
                               ShadowCasterNodeLists& lists);
// Grows the caster bounds by the directional casters within the shadow range.
void CollectShadowCasters(const Light& light, const CameraShadowSetup& setup, const ShadowCasterNodeLists& lists,
                          MinMaxAABB& casterBounds, std::vector<ShadowCasterEntry>& casters,
                          std::vector<ShadowCasterPart>& parts);
// Each caster's split bits: with one split and the close fit nothing changes; the stable fit drops
// the splits whose sphere the caster's sphere misses across the light's right and up axes, and
// with several splits each split's caster planes drop what lies outside them.
void AssignCastersToSplits(std::vector<ShadowCasterEntry>& casters, const Vector4f* splitSpheres,
                           const ShadowCasterCullPlanes* splitPlanes, int splitCount, int projection,
                           const Vector3f& lightRight, const Vector3f& lightUp);
