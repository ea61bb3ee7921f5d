// The trees of one terrain for one camera. Only the entry points the terrain manager calls live
// here, drawing nothing, until the tree renderer joins them.
#pragma once
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3.h"

class Camera;
class Light;
class TreeCatalog;
struct RendererSceneNode;

class TerrainTreeRenderer {
public:
    TerrainTreeRenderer(TreeCatalog&, const Vector3f&, int lightmapIndex) : m_LightmapIndex(lightmapIndex) {}
    void RebuildTrees() {}
    void Render(Camera&, const std::vector<Light*>&, float, float, float, int) {}
    void CollectTreeRenderers(std::vector<RendererSceneNode>&, std::vector<AABB>&) {}
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

private:
    int m_LightmapIndex;
};
