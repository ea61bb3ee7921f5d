// Grass and small objects of one terrain for one camera. Only the entry points the terrain
// manager calls live here, drawing nothing, until the detail meshes and their renderer join them.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

class Camera;
class TerrainData;

class DetailRenderer {
public:
    DetailRenderer(PPtr<TerrainData>, const Vector3f&, int lightmapIndex) : m_LightmapIndex(lightmapIndex) {}
    void RenderDetails(Camera&, float, int, float, bool) {}
    void ClearPatches() {}
    void ReleaseAll() {}
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

private:
    int m_LightmapIndex;
};
