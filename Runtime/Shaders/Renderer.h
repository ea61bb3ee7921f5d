// The base of every drawing component: its materials and the sub-meshes they draw, its node in
// the render scene (refreshed in one batch before culling), visibility messages, static-batch
// placement, light-probe anchoring, sorting and the per-renderer property block.
#pragma once
#include <cstdint>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Shaders/BaseRenderer.h"

class LODGroup;
class Transform;
class MaterialPropertyBlock;

class Renderer : public Component, public BaseRenderer {
public:
    Renderer(uint8_t rendererType, MemoryLabel label);
    ~Renderer() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void ResetWithAuthoredDefaults() override { SetMaterialCount(1); }
    int GetClassID() const override { return kClassRenderer; }
    uint32_t GetSupportedMessages() override { return kTransformChangedMessage; }
    // A script that starts or stops wanting OnWillRenderObject refreshes the scene node.
    void SupportedMessagesDidChange(uint32_t mask) override;
    void Deactivate(int operation) override;

    void RendererBecameVisible() override;
    void RendererBecameInvisible() override;
    int GetLayer() override;
    void UpdateTransformInfo() override;
    // Derived renderers compute their local bounds here.
    virtual void UpdateLocalAABB() {}
    int GetMaterialCount() const override { return static_cast<int>(m_Materials.size()); }
    PPtr<Material> GetMaterial(int index) const override { return m_Materials[static_cast<size_t>(index)]; }
    int GetSubsetIndex(int index) const override;
    virtual void SetSubsetIndex(int index, int subset);
    virtual void RefreshSceneNode();

    // The caller makes the list long enough first.
    void SetMaterial(PPtr<Material> material, int index) {
        m_Materials[static_cast<size_t>(index)] = material;
        InvalidateDrawRecords();
    }
    void SetMaterialCount(int count);
    void UpdateSubsetIndices();
    void ClearSubsetIndices();
    const dynamic_array<uint32_t>& GetSubsetIndices() const { return m_SubsetIndices; }
    // The renderer's own copy of the material at the index, made on first request.
    Material* GetInstantiatedMaterial(int index);

    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsRenderable() const { return m_Renderable; }
    bool ShouldBeInScene();
    void UpdateSceneMembership(bool renderable);
    void SetInRendererList(bool linked);
    bool IsInRendererList() const { return m_InRendererList; }
    int GetSceneHandle() const { return m_SceneHandle; }
    void SetSceneHandle(int handle) { m_SceneHandle = handle; }
    void UpdateSceneNode();
    void UpdateLODInfo();
    LODGroup* GetLODGroup() const { return m_LODGroup; }
    void SetLODGroup(LODGroup* group) { m_LODGroup = group; }
    void RemoveFromScene();
    void SetDirty();
    void TransformChanged();
    bool IsVisibleInScene() const { return m_IsVisibleInScene; }

    Transform& GetTransformForBounds();
    Vector3f GetLightProbePosition(const Vector3f& defaultPosition);
    void SetLightmapIndex(int index) { SetLightmapIndexChecked(index); }
    void SetStaticBatchRoot(Transform* root);
    void SetLightProbeAnchor(Transform* anchor);
    int GetSortingLayerIndex() const { return m_SortingLayerIndex; }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void ClearPropertyBlock();
    // The caller recomputes the hash after writing into it.
    MaterialPropertyBlock& GetOrCreatePropertyBlock();

    // Refreshes every renderer of the update list, emptying it; run before cameras cull.
    static void UpdateAllRenderers();

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Renderer)

private:
    void StoreSortingKey();
    void FreePropertyBlock();

    int32_t m_SceneHandle = -1;
    LODGroup* m_LODGroup = nullptr;  // the group that claimed this renderer
    Renderer* m_ListPrevious = nullptr;
    Renderer* m_ListNext = nullptr;
    bool m_InRendererList = false;
    uint32_t m_LinkedPass = 0;  // the update pass that was next when the renderer was linked
    dynamic_array<PPtr<Material>> m_Materials;
    dynamic_array<uint32_t> m_SubsetIndices;
    PPtr<Transform> m_StaticBatchRoot;
    MaterialPropertyBlock* m_PropertyBlock = nullptr;
    bool m_Enabled = true;
    bool m_Renderable = true;
    bool m_UseLightProbes = false;
    PPtr<Transform> m_LightProbeAnchor;
    uint32_t m_SortingLayerID = 0;
    int16_t m_SortingOrder = 0;
    int16_t m_SortingLayerIndex = 0;
};

// Bounds of whatever a game object shows: its renderer, else its mesh filter's mesh, else its
// sprite renderer's sprite. False with zero bounds when there is nothing to measure.
bool CalculateWorldBounds(GameObject& gameObject, AABB& bounds);
// The same in the game object's local space (colliders and agents size themselves with it).
bool GetLocalAABBFromRendererOrMesh(GameObject& gameObject, AABB& bounds);

// Mesh filters and sprite renderers answer their local bounds through these once their
// classes exist; unset, a game object without a renderer has nothing to measure.
struct RendererBoundsSources {
    bool (*meshFilterLocalBounds)(GameObject& gameObject, AABB& bounds) = nullptr;
    bool (*spriteRendererLocalBounds)(GameObject& gameObject, AABB& bounds) = nullptr;
};
void SetRendererBoundsSources(const RendererBoundsSources& sources);
const RendererBoundsSources& GetRendererBoundsSources();
