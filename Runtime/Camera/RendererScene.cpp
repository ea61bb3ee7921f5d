/*
 * Keeps the table culling reads, in which a handle is simply a position, so code that moves a node
 * keeps the parallel arrays in step and tells the renderer its new handle. While the scene is
 * locked, additions are refused and removals are queued until ProcessPendingRemovals runs. Culling
 * results arrive through SetVisible, and EndOfFrameVisibility rolls the bits over and reports what
 * left the view. Occlusion data is borrowed from SceneSettings: InvalidateOcclusionData drops it
 * at once, and RebuildIfNeeded later reorders the table around the new data.
 */
#include "Runtime/Camera/RendererScene.h"

#include <algorithm>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/Renderer.h"

// Defined here because the header only forward-declares OcclusionKit::Query, and unique_ptr needs
// the complete type to destroy it.
RendererScene::RendererScene() = default;
RendererScene::~RendererScene() = default;

// Only renderer components live in the table; intermediate renderers are culled from lists of their own.
// A node whose removal is pending is not told: its renderer, which may be gone, has left the scene already.
void RendererScene::TellHandle(int handle) {
    if (BaseRenderer* renderer = LiveRenderer(handle)) static_cast<Renderer*>(renderer)->SetSceneHandle(handle);
}

int RendererScene::AddRenderer(BaseRenderer& renderer) {
    // Under a lock the table must keep its size and order, so the renderer stays without a handle
    // and has to be added again later.
    if (IsLocked()) return -1;
    RendererSceneNode node;
    node.renderer = &renderer;
    node.layer = static_cast<uint32_t>(renderer.GetLayer());
    m_Nodes.push_back(node);
    m_Bounds.push_back(renderer.GetWorldAABB());
    m_Visibility.push_back(0);
    return GetNodeCount() - 1;
}

void RendererScene::RemoveRenderer(int handle) {
    if (handle < 0 || handle >= GetNodeCount()) {
        ErrorString("Invalid SceneHandle");
        return;
    }
    RendererSceneNode& node = GetNode(handle);
    if (IsLocked()) {
        m_PendingRemovals.push_back(handle);
        node.pendingRemoval = true;
        return;
    }
    // This comes before the last node is renumbered below; otherwise an old entry for this handle
    // would stand for the node that moves in.
    m_DirtyList.erase(std::remove(m_DirtyList.begin(), m_DirtyList.end(), handle), m_DirtyList.end());
    if (handle < GetStaticNodeCount()) {
        node = RendererSceneNode();
        // Node index and kit object index must stay equal in the static part, so the slot is
        // emptied in place and keeps its own index.
        node.occlusionIndex = handle;
        m_Visibility[size_t(handle)] = 0;
        return;
    }
    const int last = GetNodeCount() - 1;
    if (handle != last) {
        // With six nodes and no static part, removing 3 moves node 5 into slot 3, tells its
        // renderer the new handle and leaves five nodes.
        m_Nodes[size_t(handle)] = m_Nodes.back();
        m_Bounds[size_t(handle)] = m_Bounds.back();
        m_Visibility[size_t(handle)] = m_Visibility.back() != 0 ? 1 : 0;
        std::replace(m_DirtyList.begin(), m_DirtyList.end(), last, handle);
        // A node whose removal is pending keeps it at its new place.
        std::replace(m_PendingRemovals.begin(), m_PendingRemovals.end(), last, handle);
        TellHandle(handle);
    }
    m_Nodes.pop_back();
    m_Bounds.pop_back();
    m_Visibility.pop_back();
}

void RendererScene::ProcessPendingRemovals() {
    std::vector<int> pending;
    pending.swap(m_PendingRemovals);
    // Handles are removed once each and from the highest down, so the node that fills a gap is
    // never one still waiting. With five nodes and 1 and 4 pending, 4 is popped, then node 3 moves
    // into 1. In rising order node 4 would move into 1, and handle 4 would then be out of range
    // and skipped.
    std::sort(pending.begin(), pending.end());
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (*it >= GetNodeCount()) continue;
        GetNode(*it).pendingRemoval = false;
        RemoveRenderer(*it);
    }
}

void RendererScene::MarkDirty(int handle) {
    if (handle < 0 || handle >= GetNodeCount()) return;
    RendererSceneNode& node = GetNode(handle);
    if (node.dirty) return;
    node.dirty = true;
    m_DirtyList.push_back(handle);
}

void RendererScene::UpdateDirtyBounds() {
    for (int handle : m_DirtyList) {
        if (handle < 0 || handle >= GetNodeCount()) continue;
        RendererSceneNode& node = GetNode(handle);
        // The flag decides, not the list: the updateNode service writes bounds itself and clears
        // the flag but leaves the entry here.
        if (!node.dirty) continue;
        if (BaseRenderer* renderer = LiveRenderer(handle)) GetBounds(handle) = renderer->GetWorldAABB();
        node.dirty = false;
    }
    m_DirtyList.clear();
}

void RendererScene::SetVisible(const int* staticIndices, int staticCount, const int* dynamicIndices, int dynamicCount) {
    const int offset = GetStaticNodeCount();
    for (int i = 0; i < staticCount; ++i) m_Visibility[size_t(staticIndices[i])] |= kVisibleThisFrame;
    for (int i = 0; i < dynamicCount; ++i) m_Visibility[size_t(dynamicIndices[i] + offset)] |= kVisibleThisFrame;
    Lock();
    for (int i = 0; i < GetNodeCount(); ++i) {
        // Exactly this bit means seen now, not seen last frame and not yet told. A renderer told
        // for one camera holds 1 + 4 = 5, so a second camera in the same frame does not tell it
        // again; one also seen last frame holds 3.
        if (m_Visibility[size_t(i)] != kVisibleThisFrame) continue;
        if (BaseRenderer* renderer = LiveRenderer(i)) renderer->RendererBecameVisible();
        m_Visibility[size_t(i)] |= kBecameVisibleThisFrame;
    }
    Unlock();
}

BaseRenderer* RendererScene::LiveRenderer(int handle) {
    const RendererSceneNode& node = GetNode(handle);
    return node.pendingRemoval ? nullptr : node.renderer;
}

// A byte of exactly kVisibleLastFrame was seen last frame but not in this one, so its renderer is
// told. The bytes roll over only after these calls: 5 becomes 2, and if nothing sees the node in
// the next frame it is told and drops to 0.
void RendererScene::EndOfFrameVisibility() {
    Lock();
    for (int i = 0; i < GetNodeCount(); ++i)
        if (m_Visibility[size_t(i)] == kVisibleLastFrame)
            if (BaseRenderer* renderer = LiveRenderer(i)) renderer->RendererBecameInvisible();
    Unlock();
    for (uint8_t& visibility : m_Visibility) visibility = (visibility & kVisibleThisFrame) != 0 ? kVisibleLastFrame : 0;
}

int RendererScene::GetStaticNodeCount() const {
    return m_OcclusionData != nullptr ? std::min(m_OcclusionData->GetObjectCount(), GetNodeCount()) : 0;
}

void RendererScene::InvalidateOcclusionData() {
    ClearOcclusionData();
    m_NeedsOcclusionRebuild = true;
}

void RendererScene::RebuildIfNeeded() {
    if (!m_NeedsOcclusionRebuild) return;
    m_NeedsOcclusionRebuild = false;
    ApplyOcclusionData();
}

void RendererScene::ClearOcclusionData() {
    // Cleared first so that GetStaticNodeCount gives 0 and the RemoveRenderer calls below really
    // take placeholders out instead of renewing them.
    m_OcclusionData = nullptr;
    m_OcclusionOwner = nullptr;
    m_OcclusionQuery.reset();
    m_GateStates.clear();
    for (RendererSceneNode& node : m_Nodes) node.occlusionIndex = -1;
    // Walking down means the node moved into a gap has been checked already.
    for (int i = GetNodeCount() - 1; i >= 0; --i)
        if (GetNode(i).renderer == nullptr) RemoveRenderer(i);
}

// Leaves the dirty list alone, so it must be empty here; ApplyOcclusionData sees to that by
// updating the bounds first. Pending removals follow their nodes: swapping 2 and 5 turns a queued
// 2 into 5 and a queued 5 into 2.
void RendererScene::SwapNodes(int a, int b) {
    std::swap(m_Nodes[size_t(a)], m_Nodes[size_t(b)]);
    std::swap(m_Bounds[size_t(a)], m_Bounds[size_t(b)]);
    std::swap(m_Visibility[size_t(a)], m_Visibility[size_t(b)]);
    for (int& pending : m_PendingRemovals) pending = pending == a ? b : pending == b ? a : pending;
    TellHandle(a);
    TellHandle(b);
}

void RendererScene::ApplyOcclusionData() {
    UpdateDirtyBounds();
    ClearOcclusionData();
    const SceneSettings* settings = GetSceneSettingsPtr();
    const OcclusionKit::Data* data = settings != nullptr ? settings->GetOcclusionData() : nullptr;
    if (data == nullptr) return;
    const auto& objects = settings->GetPVSObjectsArray();
    // After this loop every object index from 0 up to the object count belongs to exactly one
    // node, which the reordering below relies on.
    for (int i = 0; i < data->GetObjectCount(); ++i) {
        // The kit's user indices come from the data file: only an index into the object list
        // names a renderer, and a renderer claimed by an earlier object gets a placeholder.
        const int j = data->GetObjectUserIndex(i);
        int handle = -1;
        if (j >= 0 && size_t(j) < objects.size()) {
            Renderer* renderer = dynamic_cast<Renderer*>(Object::IDToPointer(objects[size_t(j)].GetInstanceID()));
            if (renderer != nullptr) handle = renderer->GetSceneHandle();
        }
        if (handle < 0 || handle >= GetNodeCount() || GetNode(handle).occlusionIndex != -1) {
            RendererSceneNode placeholder;
            m_Nodes.push_back(placeholder);
            m_Bounds.push_back(AABB());
            m_Visibility.push_back(0);
            handle = GetNodeCount() - 1;
        }
        GetNode(handle).occlusionIndex = i;
    }
    // Each swap puts one node in its final slot, so the inner loop ends. Occlusion indices 1, -1,
    // 0 become -1, 1, 0 at i = 0, and 0, 1, -1 at i = 2, with the nodes outside the data last.
    for (int i = 0; i < GetNodeCount(); ++i)
        for (int p = GetNode(i).occlusionIndex; p != -1 && p != i; p = GetNode(i).occlusionIndex) SwapNodes(i, p);
    // From here on the leading nodes count as static. Both pointers are borrowed, and the settings
    // clear them before freeing the data.
    m_OcclusionData = data;
    m_OcclusionOwner = settings;
    m_OcclusionQuery = std::make_unique<OcclusionKit::Query>(*data);
    if (data->GetGateCount() > 0 && !settings->GetPVSPortalsArray().empty()) {
        // No portal component exists, so no gate reference resolves and every gate keeps its zeroed state.
        m_GateStates.assign(data->GetGateStateSize(), 0);
        m_OcclusionQuery->AttachGateStates(m_GateStates.data());
    }
}

RendererScene& GetRendererScene() {
    static RendererScene scene;
    return scene;
}
