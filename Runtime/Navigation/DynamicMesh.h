// An editable copy of a tile's ground polygons in tile-local space, on the 0.01 grid, that
// carving hulls cut; each polygon remembers the baked polygon it came from.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Navigation/CarveHull.h"
#include "Runtime/Navigation/CarvePolygons.h"

struct NavTile;

struct DynamicPolygon {
    uint16_t neighbours[kNavMaxPolyVertices];  // 0 = none, else neighbour index + 1
    uint16_t vertices[kNavMaxPolyVertices];
    int vertexCount;
    int carved;  // 1 when carving produced it
};

class DynamicMesh {
public:
    // The tile's ground polygons, its vertices moved by -centre.
    void Build(const NavTile& tile, const Vector3f& centre);
    // True when any polygon was cut. Each hull cuts the polygons there were before its pass.
    bool Carve(const std::vector<CarveHull>& hulls);
    // Drops invalid polygons and joins polygons that share an edge.
    void CleanupAndConnect();

    const std::vector<DynamicPolygon>& GetPolygons() const { return m_Polygons; }
    const std::vector<Vector3f>& GetVertices() const { return m_Vertices; }
    // Per polygon, the index of its baked polygon.
    const std::vector<int>& GetPolygonData() const { return m_PolygonData; }

private:
    void RemovePolygon(size_t index);
    // Welds the piece onto existing vertices and appends it; false when it is not a valid polygon.
    bool AddPiece(const CarvePiece& piece, int data, int carved);

    std::vector<DynamicPolygon> m_Polygons;
    std::vector<Vector3f> m_Vertices;
    std::vector<int> m_PolygonData;
};
