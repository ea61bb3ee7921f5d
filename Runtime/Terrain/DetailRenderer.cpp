/*
 * Keeps one map of patch entries per render mode, each entry owning a mesh that GetPatch builds on
 * demand and stamps with the current frame number. RenderDetails is the driver: it advances the
 * wave clock and frame count, works out a window of patches around the camera, tests those meshes
 * against distance and frustum, then queues the visible ones with the mode's material. When asked
 * to drop stale patches, it ends by erasing entries whose stamp is old. The terrain size and frame
 * number that GetPatch reads are members set by RenderDetails, so they must be set before patches
 * are fetched.
 */
#include "Runtime/Terrain/DetailRenderer.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kPatchNodeBubbleSize = 32768;

// Shared by the maps of all renderers; its block size is fixed by whichever node request comes
// first.
MemoryPool* s_PatchNodePool = nullptr;

void DestroyPatchNodePool() {
    if (s_PatchNodePool != nullptr) ORVEX_DELETE(s_PatchNodePool, kMemPoolAlloc);
    s_PatchNodePool = nullptr;
}

// The value itself is not read here: initialising it at load time is what registers the cleanup.
void* const s_PatchNodePoolCleanup = RegisterStaticInitCleanup(&s_PatchNodePool, nullptr, &DestroyPatchNodePool, 0);

// The constructor indexes this table with the render mode, so its order has to follow the mode
// values.
constexpr const char* kDetailShaders[kDetailRenderModeCount] = {
    "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
    "Hidden/TerrainEngine/Details/Vertexlit",
    "Hidden/TerrainEngine/Details/WavingDoublePass",
};

struct DetailProperties {
    Quillet::FastPropertyName mainTex{"_MainTex"}, cutoff{"_Cutoff"}, maxDistanceSqr{"_maxDistanceSqr"},
        cameraPosition{"_CameraPosition"}, waveAndDistance{"_WaveAndDistance"}, wavingTint{"_WavingTint"},
        cameraRight{"_CameraRight"}, cameraUp{"_CameraUp"};
};

// A local static puts off the name lookups until first use instead of running them during static
// initialisation.
const DetailProperties& Properties() {
    static const DetailProperties properties;
    return properties;
}

// Vectors of length 0.00001 or less become exactly zero, which avoids dividing by almost nothing
// and gives callers a clear "no direction" result.
Vector3f NormalizeOrZero(const Vector3f& v) {
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}

// Patch indices with both ends included, so loops over it use <=.
struct PatchWindow {
    int minX, maxX, minZ, maxZ;
    bool Contains(int x, int z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

// The centre is the patch border nearest the camera, and the extra patch in the radius covers that
// rounding. With size 1000, 64 patches, local.x 500 and distance 80, cx is 32 and rx is ceil(5.12)
// + 1 = 7, giving patches 25 to 39.
PatchWindow WindowAround(const Vector3f& local, const Vector3f& size, int patches, float distance) {
    const int last = patches - 1;
    const float cx = std::floor(local.x * float(patches) / size.x + 0.5f);
    const float cz = std::floor(local.z * float(patches) / size.z + 0.5f);
    const float rx = std::ceil(float(patches) * distance / size.x) + 1.0f;
    const float rz = std::ceil(float(patches) * distance / size.z) + 1.0f;
    // Kept in floats until clamped: a far camera or a huge distance is no integer, and no number
    // stays on the first patch.
    auto clampIndex = [last](float value) { return value > 0.0f ? int(std::min(value, float(last))) : 0; };
    // Clamping both ends means the window is never empty: a camera far past the terrain still gets
    // the edge patches, which the later distance test turns down.
    return {clampIndex(cx - rx), clampIndex(cx + rx), clampIndex(cz - rz), clampIndex(cz + rz)};
}

}}  // namespace ::ORVEX_FILE_ID

void* AllocateDetailPatchNode(size_t size) {
    using namespace ORVEX_FILE_ID;
    // The first call's size becomes the block size, so later nodes must fit in it. They do as long
    // as every cache uses the same map type.
    if (s_PatchNodePool == nullptr)
        s_PatchNodePool = ORVEX_NEW(MemoryPool, kMemPoolAlloc)(false, "mempoolalloc", int(size), kPatchNodeBubbleSize,
                                                               kMemPoolAlloc);
    return s_PatchNodePool->Allocate(size);
}

// Needs the pool to exist, which holds for a node that came from AllocateDetailPatchNode.
void FreeDetailPatchNode(void* node) { ORVEX_FILE_ID::s_PatchNodePool->Deallocate(node); }

DetailCameraAxes ComputeDetailCameraAxes(const Camera& camera) {
    using namespace ORVEX_FILE_ID;
    const Matrix4x4f& worldToCamera = camera.GetWorldToCameraMatrix();
    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    // World up is turned into camera space, loses its depth part and is turned back, which leaves
    // its direction within the screen plane. For a level camera it stays (0, 1, 0); for one
    // looking straight down only depth was there, so nothing remains.
    Vector3f up = worldToCamera.MultiplyVector3(Vector3f(0, 1, 0));
    up.z = 0.0f;
    up = NormalizeOrZero(cameraToWorld.MultiplyVector3(up));
    const Vector3f back = cameraToWorld.MultiplyVector3(Vector3f(0, 0, -1));
    // With a zero up the cross product is zero too, so both axes vanish together.
    return {up, NormalizeOrZero(Cross(back, up))};
}

Material* DetailRenderer::GetMaterial(int mode) const { return m_Materials[mode]; }

// The lightmap index is cut to eight bits, so -1 is stored as 255.
DetailRenderer::DetailRenderer(TerrainData* terrainData, const Vector3f& position, int lightmapIndex)
    : m_TerrainData(terrainData), m_LightmapIndex(uint8_t(lightmapIndex)), m_Position(position) {
    using namespace ORVEX_FILE_ID;
    // Held by ID across the fallback's line: a script told of it may destroy a shader found before.
    PPtr<Shader> shaders[kDetailRenderModeCount];
    bool missing = false;
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        shaders[mode] = FindTerrainShader(kDetailShaders[mode]);
        missing = missing || shaders[mode].IsNull();
    }
    // One error for all the modes that fall back.
    Shader* diffuse = missing ? FallBackToDiffuseShader() : nullptr;
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        // Resolved again from the ID, so a shader destroyed since the search reads as null here
        // and the mode takes the diffuse one.
        Shader* found = shaders[mode].Get();
        m_Materials[mode] = CreateTerrainMaterial(found != nullptr ? found : diffuse);
        // A mode may end up without a material; RenderDetails then leaves that mode out.
        if (Material* material = m_Materials[mode]) material->SetFloat(Properties().cutoff.index, 0.375f);
    }
}

DetailRenderer::~DetailRenderer() { ReleaseAll(); }

// The entries stay in the maps but are marked unbuilt, so GetPatch would make their meshes again.
void DetailRenderer::DestroyPatchMeshes() {
    for (DetailPatchCache& cache : m_Patches)
        for (auto& [key, entry] : cache) {
            DestroyTerrainObject(entry.mesh.Get());
            entry.mesh = PPtr<Mesh>();
            entry.built = false;
        }
}

// Meshes go first, because the entries hold the only record of which ones to destroy.
void DetailRenderer::ClearPatches() {
    DestroyPatchMeshes();
    for (DetailPatchCache& cache : m_Patches) cache.clear();
}

void DetailRenderer::ReleaseAll() {
    for (PPtr<Material>& material : m_Materials) {
        DestroyTerrainObject(material.Get());
        material = PPtr<Material>();
    }
    DestroyPatchMeshes();
}

// Lightmap index and density matter only when the mesh is built; an entry already built is
// returned as it is, so a new density shows only after ClearPatches or once the entry has been
// dropped. With 32 patches a side, patch (5, 2) has key 5 + 2 * 32 = 69.
DetailPatchEntry& DetailRenderer::GetPatch(int x, int y, int lightmapIndex, int mode, float density) {
    TerrainData* data = m_TerrainData;
    DetailDatabase& details = data->GetDetailDatabase();
    DetailPatchEntry& entry = m_Patches[mode][x + y * details.GetPatchCount()];
    if (!entry.built) {
        entry.mesh = details.BuildPatchMesh(x, y, m_TerrainSize, lightmapIndex, mode, density);
        entry.empty = entry.mesh.IsNull();
        entry.x = x;
        entry.y = y;
        // Set even when no mesh came back, so an empty patch is not built again on every frame.
        entry.built = true;
    }
    entry.lastUsedFrame = m_FrameCount;
    return entry;
}

void DetailRenderer::RenderDetails(Camera& camera, float detailDistance, int layer, float density, bool dropStale) {
    using namespace ORVEX_FILE_ID;
    const DetailProperties& names = Properties();
    // A density that is no number places nothing, as 0 does.
    density = ClampOrLow(density, 0.0f, 1.0f);
    TerrainData* data = m_TerrainData;
    if (data == nullptr) return;
    DetailDatabase& details = data->GetDetailDatabase();
    // The wave clock stands still while the world is not playing. A step of 0.02 s at strength 0.5
    // adds 0.02 * 0.5 * 0.05 = 0.0005.
    if (IsWorldPlaying())
        m_WaveTime += GetTimeManager().GetDeltaTime() * details.GetWavingGrassStrength() * 0.05f;
    // Raised before any patch is fetched, so entries touched in this call carry the new number and
    // survive the sweep at the end.
    ++m_FrameCount;
    m_TerrainSize = data->GetHeightmap().GetWorldSize();
    const int patches = details.GetPatchCount();
    if (patches == 0) return;

    // Comes before the atlas texture is read and patch meshes are built, so both work from the
    // refreshed prototypes.
    details.RefreshPrototypesIfDirty();
    Material* materials[kDetailRenderModeCount];
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        materials[mode] = m_Materials[mode];
        if (materials[mode] != nullptr && materials[mode]->HasProperty(names.mainTex.index))
            materials[mode]->SetTexture(names.mainTex.index, details.GetAtlasTexture());
    }

    // Mesh bounds are relative to the terrain's corner, so distances use this local position,
    // while the frustum test shifts the bounds into world space.
    const Vector3f local = camera.GetPosition() - m_Position;
    const PatchWindow window = WindowAround(local, m_TerrainSize, patches, detailDistance);
    Plane planes[6];
    ExtractFrustumPlanes(camera.GetWorldToClipMatrix(), planes);
    const float maxDistanceSqr = detailDistance * detailDistance;
    bool takesPart[kDetailRenderModeCount];
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        Material* material = materials[mode];
        takesPart[mode] = material != nullptr;
        // Only the billboard mode also needs its shader to be supported; the others take part
        // whenever they have a material.
        if (mode == kDetailBillboard && material != nullptr)
            takesPart[mode] = material->GetShader() != nullptr && material->GetShader()->IsSupported();
    }

    // The entry is fetched even for a patch outside the window, which builds and keeps its mesh;
    // the window then only decides whether it may be visible.
    auto visit = [&](int x, int y, bool inWindow) {
        if (details.IsPatchEmpty(x, y)) return;
        for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
            if (!takesPart[mode]) continue;
            DetailPatchEntry& entry = GetPatch(x, y, m_LightmapIndex, mode, density);
            entry.visible = false;
            Mesh* mesh = inWindow ? entry.mesh.Get() : nullptr;
            if (mesh == nullptr) continue;
            const AABB& bounds = mesh->GetBounds();
            if (SqrDistancePointAABB(local, bounds) > maxDistanceSqr) continue;
            entry.visible = IntersectAABBFrustum(AABB(bounds.m_Center + m_Position, bounds.m_Extent), planes);
        }
    };
    // Dropping stale entries limits the work to the window. Otherwise the whole terrain is
    // visited, so every non-empty patch gets built and stays cached.
    if (dropStale) {
        for (int y = window.minZ; y <= window.maxZ; ++y)
            for (int x = window.minX; x <= window.maxX; ++x) visit(x, y, true);
    } else {
        for (int y = 0; y < patches; ++y)
            for (int x = 0; x < patches; ++x) visit(x, y, window.Contains(x, y));
    }

    const DetailCameraAxes axes = ComputeDetailCameraAxes(camera);
    Matrix4x4f matrix;
    matrix.SetTranslate(m_Position);
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        if (!takesPart[mode]) continue;
        MaterialPropertyBlock properties;
        // Vertex-lit details do not sway. For the other modes an amount of 0.5 gives an amplitude
        // of 3.
        const float amplitude = mode == kDetailVertexLit ? 0.0f : details.GetWavingGrassAmount() * 6.0f;
        // The reciprocal relies on the caller's promise of a detail distance above zero.
        const float cameraPosition[4] = {local.x, local.y, local.z, 1.0f / maxDistanceSqr};
        const float wave[4] = {m_WaveTime, details.GetWavingGrassSpeed() * 0.4f, amplitude, maxDistanceSqr};
        const float right[4] = {axes.right.x, axes.right.y, axes.right.z, 0.0f};
        const float up[4] = {axes.up.x, axes.up.y, axes.up.z, 0.0f};
        properties.AddFloat(names.maxDistanceSqr.index, maxDistanceSqr);
        properties.AddVector(names.cameraPosition.index, cameraPosition);
        properties.AddVector(names.waveAndDistance.index, wave);
        properties.AddColor(names.wavingTint.index, details.GetWavingGrassTint());
        properties.AddVector(names.cameraRight.index, right);
        properties.AddVector(names.cameraUp.index, up);
        for (auto& [key, entry] : m_Patches[mode]) {
            Mesh* mesh = entry.visible ? entry.mesh.Get() : nullptr;
            if (mesh == nullptr) continue;
            MeshIntermediateRenderer* renderer =
                AddMeshIntermediateRenderer(matrix, mesh, m_Materials[mode], layer, false, true, 0, &camera);
            renderer->SetCustomProperties(properties);
            renderer->SetLightmapIndexChecked(m_LightmapIndex);
        }
    }

    if (!dropStale) return;
    for (DetailPatchCache& cache : m_Patches)
        for (auto it = cache.begin(); it != cache.end();) {
            // An entry last fetched in frame 9 is dropped in frame 10, while one fetched in this
            // call has an equal stamp and stays.
            if (it->second.lastUsedFrame >= m_FrameCount) {
                ++it;
                continue;
            }
            DestroyTerrainObject(it->second.mesh.Get());
            // Erasing invalidates the current iterator, so the loop goes on from the one that
            // erase returns.
            it = cache.erase(it);
        }
}
