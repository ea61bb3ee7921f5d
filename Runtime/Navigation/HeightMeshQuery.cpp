/*
 * Finds the height for a point by sampling two surfaces and taking the one nearer a raised probe.
 * getHeight lifts the point by the probe offset, then asks DetailHeight for the polygon's detail
 * triangles and TerrainHeight for the terrains. Both start their search at infinity and report
 * failure if nothing finite replaced it, so when one surface is missing the other still answers.
 */
#include "Runtime/Navigation/HeightMeshQuery.h"

#include <cmath>

#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"

namespace { namespace ORVEX_FILE_ID {

// Keeps the candidate nearest the probe height; only a strictly nearer one replaces it.
void KeepNearest(float probeY, float candidate, float& best) {
    // While best is still infinite, any finite candidate wins.
    if (std::fabs(candidate - probeY) < std::fabs(best - probeY)) best = candidate;
}

}}  // namespace ::ORVEX_FILE_ID

bool HeightMeshQuery::DetailHeight(const NavTile& tile, const NavMeshPolygon& polygon, const Vector3f& probe, float& outHeight) const {
    // The index comes from the polygon's address, so the reference must be to an element of this
    // tile's own array, not to a copy.
    const int index = int(&polygon - tile.polygons);
    if (tile.header == nullptr || tile.detailSubmeshes == nullptr || index < 0 || index >= tile.header->detailSubmeshCount) return false;
    const DetailSubmesh& submesh = tile.detailSubmeshes[index];
    float best = INFINITY;
    for (int t = 0; t < submesh.triangleCount; ++t) {
        Vector3f corners[3];
        detailTriangleVertices(tile, polygon, submesh, tile.detailTriangles[submesh.triangleBase + t], corners);
        float height;
        if (heightOnTriangle(probe, corners[0], corners[1], corners[2], height)) ORVEX_FILE_ID::KeepNearest(probe.y, height, best);
    }
    outHeight = best;
    return std::isfinite(best);
}

bool HeightMeshQuery::TerrainHeight(const Vector3f& probe, float& outHeight) const {
    ITerrainManager* terrains = GetTerrainManager();
    if (m_Heightmaps == nullptr || m_Heightmaps->empty() || terrains == nullptr) return false;
    float best = INFINITY;
    for (const HeightmapData& source : *m_Heightmaps) {
        Object* terrainData = Object::IDToPointerThreadSafe(source.terrainData.GetInstanceID());
        float height;
        if (terrainData != nullptr && terrains->SampleHeight(terrainData, source.position, probe, height))
            ORVEX_FILE_ID::KeepNearest(probe.y, height, best);
    }
    outHeight = best;
    return std::isfinite(best);
}

// With the probe at 1.5, detail at 1.2 beats terrain at 1.9, being 0.3 away against 0.4. When
// neither surface answers, the point's own height is still written alongside the failure status.
NavStatus HeightMeshQuery::getHeight(const NavTile* tile, const NavMeshPolygon* polygon, const Vector3f& point, float* outHeight) const {
    const Vector3f probe(point.x, point.y + m_ProbeOffset, point.z);
    float detail = 0.0f, terrain = 0.0f;
    const bool hasDetail = tile != nullptr && polygon != nullptr && DetailHeight(*tile, *polygon, probe, detail);
    const bool hasTerrain = TerrainHeight(probe, terrain);
    if (hasDetail && hasTerrain) {
        // A tie goes to the terrain.
        *outHeight = std::fabs(probe.y - detail) < std::fabs(probe.y - terrain) ? detail : terrain;
    } else if (hasDetail || hasTerrain) {
        *outHeight = hasDetail ? detail : terrain;
    } else {
        *outHeight = point.y;
        return kNavFailed;
    }
    return kNavSucceeded;
}
