/*
 * Cuts holes into an editable copy of one tile's ground polygons and then works out which polygons
 * border each other. Build fills the vertices and two parallel lists, the polygons and their baked
 * indices. Carve replaces each cut polygon with pieces that inherit its baked index.
 * CleanupAndConnect has to come last, because neighbours are stored as positions in the polygon
 * list and every removal shifts those.
 */
#include "Runtime/Navigation/DynamicMesh.h"

#include <algorithm>
#include <unordered_map>

#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kMaxVertices = 0xFFFF;  // vertex indices are 16 bits

struct EdgeSides {
    int polygon[2];
    int edge[2];
};

}}  // namespace ::ORVEX_FILE_ID

void DynamicMesh::Build(const NavTile& tile, const Vector3f& centre) {
    const NavMeshTileHeader& header = *tile.header;
    m_Polygons.clear();
    m_Vertices.clear();
    m_PolygonData.clear();
    m_Vertices.reserve(size_t(header.vertexCount));
    m_Polygons.reserve(size_t(header.polyCount));
    m_PolygonData.reserve(size_t(header.polyCount));
    for (int i = 0; i < header.vertexCount; ++i) m_Vertices.push_back(SnapToGrid(tile.vertices[i] - centre));
    for (int i = 0; i < header.polyCount; ++i) {
        const NavMeshPolygon& baked = tile.polygons[i];
        if (baked.type() != kNavPolyGround) continue;  // links are copied from the tile when it is rebuilt
        // Zeroing matters: a neighbour entry of 0 means none, and CleanupAndConnect writes only
        // the edges that are shared.
        DynamicPolygon polygon{};
        std::copy(baked.vertices, baked.vertices + kNavMaxPolyVertices, polygon.vertices);
        polygon.vertexCount = baked.vertexCount;
        m_Polygons.push_back(polygon);
        m_PolygonData.push_back(i);
    }
}

// Erases from both lists, which must stay the same length and order. Later polygons move down by
// one, so indices and references to them go stale.
void DynamicMesh::RemovePolygon(size_t index) {
    m_Polygons.erase(m_Polygons.begin() + std::ptrdiff_t(index));
    m_PolygonData.erase(m_PolygonData.begin() + std::ptrdiff_t(index));
}

bool DynamicMesh::AddPiece(const CarvePiece& piece, int data, int carved) {
    if (!IsValidPolygon(piece.points, piece.count)) return false;
    DynamicPolygon polygon{};
    polygon.vertexCount = piece.count;
    polygon.carved = carved;
    for (int k = 0; k < piece.count; ++k) {
        const Vector3f& p = piece.points[k];
        const auto found = std::find_if(m_Vertices.begin(), m_Vertices.end(),
            [&p](const Vector3f& v) { return v.x == p.x && v.y == p.y && v.z == p.z; });
        if (found == m_Vertices.end() && m_Vertices.size() >= ORVEX_FILE_ID::kMaxVertices) return false;
        // For a new vertex, found is the end, so this is the index the vertex gets when appended.
        // It must be computed before push_back, which can invalidate the iterator.
        polygon.vertices[k] = uint16_t(found - m_Vertices.begin());
        if (found == m_Vertices.end()) m_Vertices.push_back(p);
    }
    m_Polygons.push_back(polygon);
    m_PolygonData.push_back(data);
    return true;
}

bool DynamicMesh::Carve(const std::vector<CarveHull>& hulls) {
    bool cut = false;
    std::vector<Vector3f> points, hole;
    std::vector<CarvePiece> pieces;
    for (const CarveHull& hull : hulls) {
        // Only polygons present before this hull are visited. If polygon 1 of 3 is cut into two
        // pieces, count drops to 2, the pieces land at 2 and 3, and j stays at 1, now the old
        // polygon 2.
        size_t count = m_Polygons.size();
        for (size_t j = 0; j < count;) {
            const DynamicPolygon& polygon = m_Polygons[j];
            points.clear();
            for (int k = 0; k < polygon.vertexCount; ++k) points.push_back(m_Vertices[polygon.vertices[k]]);
            ClipPolygonByHull(points, hull, hole);
            if (hole.empty()) {
                ++j;
                continue;
            }
            SubtractHole(points, hole, pieces);
            MergePieces(pieces);
            // Read before the removal, after which slot j belongs to another polygon and the
            // polygon reference is no longer valid.
            const int data = m_PolygonData[j];
            RemovePolygon(j);
            --count;
            for (const CarvePiece& piece : pieces) AddPiece(piece, data, 1);
            cut = true;
        }
    }
    return cut;
}

void DynamicMesh::CleanupAndConnect() {
    using ORVEX_FILE_ID::EdgeSides;
    Vector3f points[kNavMaxPolyVertices];
    // Runs backwards so that an erase shifts only polygons already checked.
    for (size_t i = m_Polygons.size(); i-- > 0;) {
        const DynamicPolygon& polygon = m_Polygons[i];
        for (int k = 0; k < polygon.vertexCount; ++k) points[k] = m_Vertices[polygon.vertices[k]];
        if (!IsValidPolygon(points, polygon.vertexCount)) RemovePolygon(i);
    }
    // Every edge once, with the first two polygon sides that run it.
    std::vector<EdgeSides> edges;
    std::unordered_map<uint32_t, size_t> edgeIndex;
    for (size_t i = 0; i < m_Polygons.size(); ++i) {
        const DynamicPolygon& polygon = m_Polygons[i];
        for (int k = 0; k < polygon.vertexCount; ++k) {
            const uint16_t u = polygon.vertices[k], v = polygon.vertices[(k + 1) % polygon.vertexCount];
            // The smaller index goes in the high half, so both directions match: 7 to 3 and 3 to 7
            // both give 0x00030007.
            const uint32_t key = (uint32_t(std::min(u, v)) << 16) | std::max(u, v);
            const auto [found, added] = edgeIndex.try_emplace(key, edges.size());
            if (added) {
                edges.push_back({{int(i), -1}, {k, -1}});
                continue;
            }
            EdgeSides& sides = edges[found->second];
            if (sides.polygon[1] >= 0) continue;
            sides.polygon[1] = int(i);
            sides.edge[1] = k;
        }
    }
    for (const EdgeSides& edge : edges) {
        if (edge.polygon[1] < 0) continue;
        m_Polygons[size_t(edge.polygon[0])].neighbours[edge.edge[0]] = uint16_t(edge.polygon[1] + 1);
        m_Polygons[size_t(edge.polygon[1])].neighbours[edge.edge[1]] = uint16_t(edge.polygon[0] + 1);
    }
}
