// The render scene: one node per renderer that culling considers, its world bounds in a parallel
// array and a visibility byte per node. With occlusion data applied, the data's static objects
// lead the table in the kit's order, so that the kit's object indices are node indices.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Core/Math/AABB.h"

class BaseRenderer;
class SceneSettings;
namespace OcclusionKit {
class Data;
class Query;
}  // namespace OcclusionKit

struct RendererSceneNode {
    BaseRenderer* renderer = nullptr;  // none for a placeholder
    uint32_t layer = 0;
    int32_t occlusionIndex = -1;
    int32_t lodGroupIndex = 0;
    uint32_t lodMask = 0;  // levels it belongs to; 0 = not in a group
    bool wantsOnWillRenderObject = false;
    bool isStatic = false;
    bool dirty = false;  // bounds must be refreshed before the next cull
    bool pendingRemoval = false;
};

enum RendererVisibilityBits : uint8_t {
    kVisibleThisFrame = 1,
    kVisibleLastFrame = 2,
    kBecameVisibleThisFrame = 4,
};

class RendererScene {
public:
    RendererScene();
    ~RendererScene();

    // The new node's handle; -1 while the scene is locked.
    int AddRenderer(BaseRenderer& renderer);
    // Deferred while locked; a static node leaves a placeholder, otherwise the last node moves in.
    void RemoveRenderer(int handle);
    void ProcessPendingRemovals();

    int GetNodeCount() const { return static_cast<int>(m_Nodes.size()); }
    RendererSceneNode& GetNode(int handle) { return m_Nodes[static_cast<size_t>(handle)]; }
    AABB& GetBounds(int handle) { return m_Bounds[static_cast<size_t>(handle)]; }
    RendererSceneNode* GetNodes() { return m_Nodes.data(); }
    AABB* GetBoundsArray() { return m_Bounds.data(); }
    uint8_t GetVisibility(int handle) const { return m_Visibility[static_cast<size_t>(handle)]; }
    std::vector<int>& GetDirtyList() { return m_DirtyList; }
    // Marks the node and lists it once until the list is processed.
    void MarkDirty(int handle);
    void UpdateDirtyBounds();

    void Lock() { ++m_LockCount; }
    void Unlock() { --m_LockCount; }
    bool IsLocked() const { return m_LockCount > 0; }

    // Visible indices of the static part and of the rest (offset by the static count).
    void SetVisible(const int* staticIndices, int staticCount, const int* dynamicIndices, int dynamicCount);
    void EndOfFrameVisibility();

    int GetStaticNodeCount() const;
    const OcclusionKit::Data* GetOcclusionData() const { return m_OcclusionData; }
    OcclusionKit::Query* GetOcclusionQuery() const { return m_OcclusionQuery.get(); }
    const uint8_t* GetGateStates() const { return m_GateStates.data(); }
    const SceneSettings* GetOcclusionOwner() const { return m_OcclusionOwner; }
    void InvalidateOcclusionData();
    void RebuildIfNeeded();
    void ClearOcclusionData();
    void ApplyOcclusionData();

private:
    void SwapNodes(int a, int b);
    void TellHandle(int handle);
    // The node's renderer, or none once its removal is pending: scripts run while the scene was
    // locked may have destroyed it.
    BaseRenderer* LiveRenderer(int handle);

    std::vector<int> m_PendingRemovals;
    std::vector<RendererSceneNode> m_Nodes;
    std::vector<AABB> m_Bounds;
    std::vector<uint8_t> m_Visibility;
    std::vector<int> m_DirtyList;
    std::unique_ptr<OcclusionKit::Query> m_OcclusionQuery;
    std::vector<uint8_t> m_GateStates;
    const OcclusionKit::Data* m_OcclusionData = nullptr;
    const SceneSettings* m_OcclusionOwner = nullptr;
    int m_LockCount = 0;
    bool m_NeedsOcclusionRebuild = false;
};

RendererScene& GetRendererScene();
