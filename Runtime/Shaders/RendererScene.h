// The render scene: one node per renderer that culling considers, with its world bounds kept in
// an array indexed by the node's handle, and the list of nodes whose bounds changed.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"

class Renderer;

struct RendererSceneNode {
    Renderer* renderer = nullptr;
    uint32_t layer = 0;
    int32_t lodGroupIndex = 0;
    uint8_t lodMask = 0;
    bool isStatic = false;
    bool dirty = false;
};

class RendererScene {
public:
    // The new node's handle.
    int AddRenderer(Renderer& renderer);
    // Frees the node; the last node moves into its place and its renderer learns its new handle.
    void RemoveRenderer(int handle);

    int GetNodeCount() const { return static_cast<int>(m_Nodes.size()); }
    RendererSceneNode& GetNode(int handle) { return m_Nodes[static_cast<size_t>(handle)]; }
    AABB& GetBounds(int handle) { return m_Bounds[static_cast<size_t>(handle)]; }
    std::vector<int>& GetDirtyList() { return m_DirtyList; }
    // Marks the node and lists it once until the list is processed.
    void MarkDirty(int handle);

private:
    std::vector<RendererSceneNode> m_Nodes;
    std::vector<AABB> m_Bounds;
    std::vector<int> m_DirtyList;
};

RendererScene& GetRendererScene();
