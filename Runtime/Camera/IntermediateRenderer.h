// Renderers that live for one frame: a mesh drawn with a material at a matrix, queued for one
// camera or for every camera, culled and sorted with the scene's renderers, freed with their list.
#pragma once
#include <memory>
#include <vector>

#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

class Camera;
class Mesh;

constexpr uint8_t kRendererKindIntermediate = 9;

class IntermediateRenderer : public BaseRenderer {
public:
    IntermediateRenderer() : BaseRenderer(kRendererKindIntermediate) {}
    ~IntermediateRenderer() override;

    void Initialize(const Matrix4x4f& matrix, const AABB& localBounds, PPtr<Material> material, int layer,
                    bool castShadows, bool receiveShadows);
    void UpdateTransformInfo() override {}
    int GetLayer() override { return m_Layer; }
    int GetMaterialCount() const override { return 1; }
    PPtr<Material> GetMaterial(int) const override { return m_Material; }
    int GetSubsetIndex(int index) const override { return index; }
    void SetSortingKey(uint32_t key) { m_SortingKey = key; }
    // The renderer keeps its own copy for its frame and refreshes the hash.
    void SetCustomProperties(const MaterialPropertyBlock& properties);

private:
    friend class IntermediateRendererList;
    PPtr<Material> m_Material;
    int m_Layer = 0;
    std::unique_ptr<MaterialPropertyBlock> m_OwnedProperties;
    bool m_ListOwned = false;
};

class MeshIntermediateRenderer : public IntermediateRenderer {
public:
    void Initialize(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material, int layer, bool castShadows,
                    bool receiveShadows, int subMeshIndex);
    // A mesh destroyed since it was queued draws nothing.
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;
    int GetSubMeshIndex() const { return m_SubMeshIndex; }

private:
    PPtr<Mesh> m_Mesh;
    int m_SubMeshIndex = 0;
};

// Nodes and bounds in flat arrays that culling walks directly; owns its renderers.
class IntermediateRendererList {
public:
    IntermediateRendererList() = default;
    IntermediateRendererList(const IntermediateRendererList&) = delete;
    IntermediateRendererList& operator=(const IntermediateRendererList&) = delete;
    ~IntermediateRendererList() { Clear(); }

    void Add(std::unique_ptr<IntermediateRenderer> renderer);
    void Clear();
    int GetCount() const { return int(m_Nodes.size()); }
    const RendererSceneNode* GetNodes() const { return m_Nodes.data(); }
    const AABB* GetBounds() const { return m_Bounds.data(); }

private:
    std::vector<RendererSceneNode> m_Nodes;
    std::vector<AABB> m_Bounds;
};

// Queues a mesh for the camera, or for every camera of this frame when the camera is null.
MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material,
                                                      int layer, bool castShadows, bool receiveShadows,
                                                      int subMeshIndex, Camera* camera);
IntermediateRendererList& GetSceneIntermediateRenderers();
IntermediateRendererList& GetCameraIntermediateRenderers(Camera& camera);
// Ends the frame of every queued renderer: the scene's and those of cameras that did not draw them.
void ClearAllIntermediateRendererLists();
// Renderers their makers hold rather than a list (the terrains' trees) may go while a camera's
// scripts run: a cull takes a mark first and asks after the scripts which of its renderers went.
size_t GetHeldIntermediateRenderersFreedMark();
bool IsHeldIntermediateRendererFreedSince(size_t mark, const BaseRenderer* renderer);
