// The height hook of the navigation queries: agents stand on the tiles' detail triangles or on
// the scene's terrains, whichever surface lies nearer a probe slightly above the polygon.
#pragma once
#include <vector>

#include "Runtime/Navigation/HeightmapData.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

class HeightMeshQuery final : public NavHeightQuery {
public:
    HeightMeshQuery(const std::vector<HeightmapData>* heightmaps, float probeOffset)
        : m_Heightmaps(heightmaps), m_ProbeOffset(probeOffset) {}

    NavStatus getHeight(const NavTile* tile, const NavMeshPolygon* polygon, const Vector3f& point, float* outHeight) const override;

private:
    bool DetailHeight(const NavTile& tile, const NavMeshPolygon& polygon, const Vector3f& probe, float& outHeight) const;
    bool TerrainHeight(const Vector3f& probe, float& outHeight) const;

    const std::vector<HeightmapData>* m_Heightmaps;
    float m_ProbeOffset;
};
