// The record through which culling and the render loops see anything drawable: placement,
// bounds, lightmap data, shadow flags, sorting and the per-renderer property block.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/DrawRecord.h"

class CustomPropertiesOverlay;
class Material;
class MaterialPropertyBlock;
class Shader;
struct ChannelBindingSet;

constexpr uint8_t kNoLightmapIndex = 255;

class BaseRenderer {
public:
    explicit BaseRenderer(uint8_t rendererType) : m_RendererType(rendererType) {}
    virtual ~BaseRenderer() = default;

    virtual void UpdateTransformInfo() = 0;
    virtual void RendererBecameVisible() { m_IsVisibleInScene = true; }
    virtual void RendererBecameInvisible() { m_IsVisibleInScene = false; }
    virtual int GetLayer() = 0;
    virtual int GetMaterialCount() const = 0;
    virtual PPtr<Material> GetMaterial(int index) const = 0;
    virtual int GetSubsetIndex(int index) const = 0;
    // Statically batched renderers (the mesh renderer) answer their batch here.
    virtual int GetStaticBatchIndex() const { return 0; }
    // Taken off the renderer's sort distance: a larger bias sorts it as farther.
    virtual float GetSortingFudge() const { return 0.0f; }
    // Draws one subset with the pass applied now.
    virtual void Render(int /*subsetIndex*/, const ChannelBindingSet& /*channels*/) {}
    // Fills a cleared record with what Render would draw now, where that can be drawn without the
    // renderer; others leave it cleared.
    virtual void FillDrawRecord(DrawRecord& /*record*/) const {}
    // The record culling copies: kept from frame to frame and filled again once the version moved
    // on or a draw had to go through Render.
    const DrawRecord& GetDrawRecord() {
        if (m_DrawRecord.version != GetDrawRecordVersion()) RefillDrawRecord();
        return m_DrawRecord;
    }
    void ForgetDrawRecord() { m_DrawRecord.version = 0; }

    // Brings the transform info up to date first when it is dirty.
    const AABB& GetWorldAABB() {
        if (IsDirty()) RefreshTransformInfo();
        return m_WorldAABB;
    }
    const AABB& GetLocalAABB() const { return m_LocalAABB; }
    const Matrix4x4f& GetWorldMatrix() const { return m_WorldMatrix; }
    float GetInverseScale() const { return m_InverseScale; }
    int GetTransformType() const { return m_TransformType; }
    bool IsDirty() const { return m_TransformDirty || m_BoundsDirty; }
    // Runs UpdateTransformInfo and clears both dirty flags.
    void RefreshTransformInfo();

    uint8_t GetRendererType() const { return m_RendererType; }
    int GetLightmapIndex() const { return m_LightmapIndex; }
    // -1 and indices above 255 store "none"; the latter is an error.
    void SetLightmapIndexChecked(int index);
    const Vector4f& GetLightmapTilingOffset() const { return m_LightmapTilingOffset; }
    // Scale x, y and offset x, y of the lightmap's part the renderer uses.
    void SetLightmapTilingOffset(const Vector4f& tilingOffset) { m_LightmapTilingOffset = tilingOffset; }
    bool GetCastShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    bool GetReceiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    uint32_t GetSortingKey() const { return m_SortingKey; }
    // Some material's shader has no light pre-pass sub-shader; culling refreshes it on that path.
    bool GetNeedsForward() const { return m_NeedsForward; }
    void SetNeedsForward(bool needsForward) { m_NeedsForward = needsForward; }

    MaterialPropertyBlock* GetCustomProperties() const { return m_CustomProperties; }
    uint32_t GetCustomPropertiesHash() const { return m_CustomPropertiesHash; }
    // MurmurHash2 of the block's values; 0 without a block.
    void ComputeCustomPropertiesHash();
    // Lays the block's floats, colours and matrices that the sub-shader declares over the
    // material's property sheet, just before the renderer is drawn with it; the overlay first takes
    // back what an earlier renderer laid, and its Restore takes back these once the draws are done.
    void ApplyCustomProperties(Material& material, Shader& shader, int subShaderIndex,
                               CustomPropertiesOverlay& overlay) const;

private:
    void RefillDrawRecord();

protected:
    // What each draw reads of the renderer itself sits beside the table pointer.
    Vector4f m_LightmapTilingOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
    uint8_t m_RendererType;
    uint8_t m_LightmapIndex = kNoLightmapIndex;
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
    bool m_IsVisibleInScene = false;
    bool m_TransformDirty = true;
    bool m_BoundsDirty = true;
    bool m_NeedsForward = true;
    MaterialPropertyBlock* m_CustomProperties = nullptr;
    uint32_t m_CustomPropertiesHash = 0;
    uint32_t m_SortingKey = 0;
    Matrix4x4f m_WorldMatrix;
    AABB m_WorldAABB;
    AABB m_LocalAABB;
    float m_InverseScale = 1.0f;
    int32_t m_TransformType = 0;
    // After what culling reads above.
    DrawRecord m_DrawRecord;
};
