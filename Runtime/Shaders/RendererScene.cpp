/*
 * Nodes and bounds sit in two parallel arrays indexed by handle, beside a list of dirty handles.
 * Removal fills the gap with the last node, so handles stay dense but one may change.
 */
#include "Runtime/Shaders/RendererScene.h"

#include <algorithm>

#include "Runtime/Shaders/Renderer.h"

int RendererScene::AddRenderer(Renderer& renderer) {
    RendererSceneNode node;
    node.renderer = &renderer;
    m_Nodes.push_back(node);
    m_Bounds.push_back(AABB());
    return static_cast<int>(m_Nodes.size()) - 1;
}

void RendererScene::RemoveRenderer(int handle) {
    if (handle < 0 || handle >= GetNodeCount()) return;
    const int last = GetNodeCount() - 1;
    m_DirtyList.erase(std::remove(m_DirtyList.begin(), m_DirtyList.end(), handle), m_DirtyList.end());
    if (handle != last) {
        m_Nodes[static_cast<size_t>(handle)] = m_Nodes.back();
        m_Bounds[static_cast<size_t>(handle)] = m_Bounds.back();
        // Removing 1 of five nodes moves node 4 to slot 1, so a listed 4 becomes 1. Handle 1 left
        // the list beforehand, so it cannot appear twice.
        std::replace(m_DirtyList.begin(), m_DirtyList.end(), last, handle);
        m_Nodes[static_cast<size_t>(handle)].renderer->SetSceneHandle(handle);
    }
    m_Nodes.pop_back();
    m_Bounds.pop_back();
}

void RendererScene::MarkDirty(int handle) {
    RendererSceneNode& node = GetNode(handle);
    if (node.dirty) return;
    node.dirty = true;
    m_DirtyList.push_back(handle);
}

RendererScene& GetRendererScene() {
    static RendererScene scene;
    return scene;
}
