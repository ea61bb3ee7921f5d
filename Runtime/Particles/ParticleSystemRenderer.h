// Draws the particles of the particle system on its game object, and of child systems without a
// renderer of their own, as camera-facing quads in the device's dynamic vertex buffer; keeps
// the bounds the system hands it after every update.
#pragma once
#include <cstddef>

#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/ParticleQuads.h"
#include "Runtime/Shaders/Renderer.h"

class Mesh;
class ParticleSystem;
struct BatchInstance;
struct ChannelBindingSet;
struct MeshStreamDescriptor;

enum ParticleSortMode : int32_t { kSortNone = 0, kSortByDistance = 1, kSortYoungestFirst = 2, kSortOldestFirst = 3 };

// The camera of the draw now; false when there is none. The camera module installs it.
using ParticleCameraSource = bool (*)(ParticleCameraView& out);
void SetParticleCameraSource(ParticleCameraSource source);
ParticleCameraSource GetParticleCameraSource();

class ParticleSystemRenderer : public Renderer {
public:
    static constexpr size_t kMaxParticlesPerChunk = 5333;
    static constexpr int kMeshCount = 4;

    explicit ParticleSystemRenderer(MemoryLabel label);
    ~ParticleSystemRenderer() override;

    int GetClassID() const override { return kClassParticleSystemRenderer; }
    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override { m_Settings = ParticleRendererSettings(); }
    void RendererBecameVisible() override;
    void RendererBecameInvisible() override;
    void UpdateLocalAABB() override { m_LocalAABB = m_Bounds; }
    void UpdateTransformInfo() override;
    void RefreshSceneNode() override;
    void WillDestroyComponent() override;
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;

    // Draws `system` and the children it gathers as seen by `camera` under the device's view; with
    // a target, writes their quads there (4 vertices a particle) and draws nothing.
    void RenderParticles(ParticleSystem& system, const ParticleCameraView& camera, const ChannelBindingSet& channels,
                         size_t total, ParticleQuadVertex* target = nullptr);
    // Draws a run of particle renderers that share a material in as few chunks as they fit.
    static void RenderMultiple(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels);

    void SetLocalAABB(const AABB& bounds);
    const AABB& GetBounds() const { return m_Bounds; }
    // The bounds of everything this renderer draws, in its own frame or in the world.
    AABB ComputeCombinedBounds(ParticleSystem& system, bool inWorld = false);
    // Keeps the combined bounds of the systems it draws as the renderer's.
    void UpdateCombinedBounds();
    // How many times as far as a quad's corner the drawn meshes reach from a particle: 1 unless
    // in mesh mode a cached mesh reaches further from its pivot.
    float GetMeshReachScale() const;
    size_t CountCombinedParticles(ParticleSystem& system);
    void PrepareCombinedForMesh(ParticleSystem& system);

    // The usable meshes of the four references packed to the front, with their triangle lists.
    void UpdateCachedMeshes();
    void OnMeshDeleted(int meshInstanceID);
    void SetMesh(int slot, Mesh* mesh);
    Mesh* GetCachedMesh(int slot) const { return m_CachedMeshes[slot]; }
    const dynamic_array<uint16_t>& GetCachedIndices(int slot) const { return m_CachedIndices[slot]; }

    int GetRenderMode() const { return m_Settings.renderMode; }
    float GetSortingFudge() const override { return m_Settings.sortingFudge; }
    ParticleRendererSettings& GetSettings() { return m_Settings; }
    const ParticleRendererSettings& GetSettings() const { return m_Settings; }

    static void RegisterClass();
    // Hand the batcher the multi-draw and the render mode that keeps mesh particles out of it.
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ParticleSystemRenderer)

private:
    template <class Function>
    void ForEachDrawnSystem(ParticleSystem& root, Function function);
    void StoreCombinedBounds();
    // One group of RenderMultiple: a shared chunk when `total` fits one, else each node's own.
    static void RenderBatch(const BatchInstance* instances, const size_t* totals, size_t count, size_t total,
                            const ParticleCameraView& camera, const ChannelBindingSet& channels);

    // Each particle as an instance of its mesh, in chunks of the dynamic vertex buffer.
    void RenderMeshParticles(const ParticleBuffer& particles, const ParticleRenderData& data,
                             const Matrix4x4f& particleSpace, const ChannelBindingSet& channels);
    // The descriptor of cached mesh `slot` for this draw; false when it cannot be drawn.
    bool DescribeCachedMesh(int slot, MeshStreamDescriptor& out);

    ParticleRendererSettings m_Settings;
    PPtr<Mesh> m_Meshes[kMeshCount];
    Mesh* m_CachedMeshes[kMeshCount] = {nullptr, nullptr, nullptr, nullptr};
    UserListNode m_MeshUsers[kMeshCount] = {UserListNode(this), UserListNode(this), UserListNode(this), UserListNode(this)};
    dynamic_array<uint16_t> m_CachedIndices[kMeshCount] = {
        dynamic_array<uint16_t>(kMemParticles), dynamic_array<uint16_t>(kMemParticles),
        dynamic_array<uint16_t>(kMemParticles), dynamic_array<uint16_t>(kMemParticles)};
    // How many vertices each cached index array names (its largest index plus one): a mesh changed
    // since it was cached may have fewer.
    uint32_t m_CachedVerticesNamed[kMeshCount] = {0, 0, 0, 0};
    // A cached mesh was found lacking the vertices its indices name; said once per cache.
    bool m_ReportedMissingVertices = false;
    AABB m_Bounds;
    // The world box kept while the frame has no inverse.
    AABB m_WorldBounds;
    bool m_BoundsInWorld = false;
};

// Reorders the particles (and the render data with them, when given) by the sort mode; `matrix`
// takes positions into view space for sorting by distance.
void SortParticles(ParticleBuffer& particles, int sortMode, const Matrix4x4f& matrix, ParticleRenderData* renderData);
