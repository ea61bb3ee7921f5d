// The collision meshes a mesh shares with the mesh colliders that use it unscaled: one triangle
// mesh and one convex mesh, each built once through the physics module. During background
// loading the loading thread only cooks the data; the main thread turns it into kit meshes when
// the mesh finishes loading.
#pragma once
#include <cstdint>

class Mesh;
class MemoryStream;

class MeshCollisionCache {
public:
    // Bits of the mesh's usage flags that ask for cooking while it loads.
    static constexpr uint32_t kCookConvexMesh = 2;
    static constexpr uint32_t kCookTriangleMesh = 4;

    MeshCollisionCache() = default;
    ~MeshCollisionCache();
    MeshCollisionCache(const MeshCollisionCache&) = delete;
    MeshCollisionCache& operator=(const MeshCollisionCache&) = delete;

    void Release();
    // The mesh data changed after shared collision meshes were built.
    void MarkStale();
    // Built on first use; a failed build leaves the slot empty so the next call tries again.
    void* GetTriangleMesh(Mesh& mesh);
    void* GetConvexMesh(Mesh& mesh);

    // Loading thread: cooks the kinds that `meshUsageFlags` asks for.
    void CookOnLoadingThread(Mesh& mesh, uint32_t meshUsageFlags);
    // Main thread, with the mode flags of the mesh's FinishLoad: bit 1 turns cooked data into
    // kit meshes.
    void FinishLoad(int mode);

    bool IsStale() const { return m_Stale != 0; }
    void* GetTriangleMeshHandle() const { return m_TriangleMesh; }
    void* GetConvexMeshHandle() const { return m_ConvexMesh; }

private:
    // A build under way: one that fails logs, and a script told of the line may destroy the mesh,
    // and this cache with it. The innermost first: the script may ask for a build of its own.
    struct Build {
        bool cacheAlive = true;
        Build* outer = nullptr;
    };

    void* GetOrCreate(void*& slot, Mesh& mesh, int kind);
    void ReleaseSlot(void*& slot, int kind);

    // A kit mesh, or cooked data between CookOnLoadingThread and FinishLoad.
    void* m_ConvexMesh = nullptr;
    void* m_TriangleMesh = nullptr;
    // Per kind (bit 1 << kind): the slot holds cooked data still waiting for FinishLoad.
    uint8_t m_CookedKinds = 0;
    uint8_t m_Stale = 0;
    Build* m_Builds = nullptr;
};
