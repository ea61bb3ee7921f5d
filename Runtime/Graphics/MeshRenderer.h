// Draws the mesh its game object's mesh filter names, one subset per material. It follows the mesh
// through the mesh's user list, keeps a private copy with the scale baked in while the world scale
// is non-uniform, and draws whole runs of mesh renderers at once (static or dynamic batches).
#pragma once
#include <cstddef>

#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Shaders/Renderer.h"

class MaterialPropertyBlock;
class Mesh;
class VBO;
struct BatchInstance;
struct ChannelBindingSet;
struct DrawRecord;
struct SubMesh;

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MemoryLabel label);
    ~MeshRenderer() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassMeshRenderer; }
    void Deactivate(int operation) override;
    void UpdateLocalAABB() override;
    void SetSubsetIndex(int index, int subset) override;
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;
    // The first subset's draw, while no rescale is due and the mesh's buffer is current.
    void FillDrawRecord(DrawRecord& record) const override;
    int GetStaticBatchIndex() const override { return GetStaticBatchKey(); }

    void SetSharedMesh(PPtr<Mesh> mesh);
    PPtr<Mesh> GetSharedMesh() const { return m_MeshReference; }
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    void UpdateCachedMesh();
    // The cached mesh, or its scaled copy while the world scale is non-uniform.
    Mesh* GetMeshToDraw();
    bool HasScaledMesh() const { return m_ScaledMesh != nullptr; }
    bool IsPrivateCopy(const Object* mesh) const;
    void FreeScaledMesh();
    // The cached mesh's instance ID while statically batched, else 0.
    int GetStaticBatchKey() const;
    int GetMeshNumber() const;

    // Messages.
    void OnTransformChanged(int mask);
    void OnMeshBoundsChanged();
    // The mesh is the shared mesh or the private copy, which a script may destroy too.
    void OnMeshDeleted(const Object* mesh);
    void OnMeshChanged();

    static void RenderMultiple(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels);

    static void RegisterClass();
    static void InitializeClass();

    // Described as the renderer base it adds no fields to.
    ORVEX_DECLARE_OBJECT_SERIALIZE(MeshRenderer)

private:
    struct ScaledMeshRecord {
        Matrix4x4f scale;
        Mesh* mesh;
        // A sweep over every object (the player's shutdown) may destroy the copy first.
        int meshID;
    };

    UserListNode m_MeshNode;
    UserListNode m_ScaledMeshNode;
    Mesh* m_CachedMesh = nullptr;
    PPtr<Mesh> m_MeshReference;
    ScaledMeshRecord* m_ScaledMesh = nullptr;
    bool m_RescalePending = true;
    bool m_MeshChanged = false;
};

// The submesh a subset draws: the last one past the end; null for a mesh without submeshes.
const SubMesh* GetSubMeshForSubset(const Mesh& mesh, int subsetIndex);
// Draws the subset's submesh from the vertex buffer.
void DrawMeshSubset(VBO& vbo, const Mesh& mesh, int subsetIndex, const ChannelBindingSet& channels);
// Draws one subset as the renderer's Render does: from its draw record while that is current, so
// the renderer and its mesh are not read, else through the renderer.
void RenderSubset(BaseRenderer& renderer, const DrawRecord* record, int subsetIndex, const ChannelBindingSet& channels);
// Hands the renderer's property block, if any, to the device for the next draw.
void ApplyRendererProperties(const BaseRenderer& renderer);
// Hands the block's values to the device for the next draw.
void ApplyPropertyBlock(const MaterialPropertyBlock& block);
// Whether a submesh of the mesh with that many vertices may join a dynamic batch of the pass.
bool CanDynamicBatchMesh(const Mesh& mesh, uint32_t passChannelMask, uint32_t vertexCount);
