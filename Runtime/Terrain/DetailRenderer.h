// Draws one terrain's details (grass and small objects) for one camera: caches the patch meshes it
// asks the detail database for, picks each frame the patches within the detail distance and the
// camera's frustum, and queues one draw per visible patch mesh with the wind, fading and billboard
// values the shaders read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Terrain/DetailDatabase.h"

class Camera;
class Material;
class Mesh;
class TerrainData;

struct DetailPatchEntry {
    PPtr<Mesh> mesh;  // owned; held by ID, so whatever destroys objects first cannot leave it dangling
    bool visible = false;
    bool empty = false;  // building gave no mesh
    bool built = false;
    int32_t lastUsedFrame = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// The patch caches' nodes come from one pool that every detail renderer shares, made on first use
// ("mempoolalloc", 32,768-byte bubbles of node-sized blocks) and freed at shutdown.
void* AllocateDetailPatchNode(size_t size);
void FreeDetailPatchNode(void* node);

template <class T>
struct DetailPatchNodeAllocator {
    using value_type = T;
    DetailPatchNodeAllocator() = default;
    template <class U>
    DetailPatchNodeAllocator(const DetailPatchNodeAllocator<U>&) {}
    T* allocate(size_t count) {
        void* node = count == 1 ? AllocateDetailPatchNode(sizeof(T)) : nullptr;
        if (node == nullptr) throw std::bad_alloc();
        return static_cast<T*>(node);
    }
    void deallocate(T* node, size_t) { FreeDetailPatchNode(node); }
    template <class U>
    bool operator==(const DetailPatchNodeAllocator<U>&) const {
        return true;
    }
};

// One render mode's cache: key x + y * patch count.
using DetailPatchCache =
    std::map<int, DetailPatchEntry, std::less<int>, DetailPatchNodeAllocator<std::pair<const int, DetailPatchEntry>>>;

// The camera's billboard axes: the world up seen flat on the screen, and the right beside it; both
// zero for a camera that looks straight down or up.
struct DetailCameraAxes {
    Vector3f up;
    Vector3f right;
};
DetailCameraAxes ComputeDetailCameraAxes(const Camera& camera);

class DetailRenderer {
public:
    DetailRenderer(TerrainData* terrainData, const Vector3f& position, int lightmapIndex);
    ~DetailRenderer();
    DetailRenderer(const DetailRenderer&) = delete;
    DetailRenderer& operator=(const DetailRenderer&) = delete;

    // The frame's work for `camera`; the caller calls it only for a detail distance above 0.001.
    void RenderDetails(Camera& camera, float detailDistance, int layer, float density, bool dropStale);
    // The cache entry of patch (x, y) in `mode`, built on first use and kept.
    DetailPatchEntry& GetPatch(int x, int y, int lightmapIndex, int mode, float density);
    // Forgets every patch mesh, so changed terrain data is built again.
    void ClearPatches();
    // Destroys the materials and every cached patch mesh.
    void ReleaseAll();

    void SetLightmapIndex(int index) { m_LightmapIndex = uint8_t(index); }
    int GetLightmapIndex() const { return m_LightmapIndex; }
    const DetailPatchCache& GetPatchCache(int mode) const { return m_Patches[mode]; }
    Material* GetMaterial(int mode) const;

private:
    void DestroyPatchMeshes();

    PPtr<Material> m_Materials[kDetailRenderModeCount];
    PPtr<TerrainData> m_TerrainData;
    Vector3f m_TerrainSize;
    uint8_t m_LightmapIndex;
    DetailPatchCache m_Patches[kDetailRenderModeCount];
    Vector3f m_Position;
    int32_t m_FrameCount = 0;
    float m_WaveTime = 0.0f;
};
