#include "Runtime/Navigation/TileCarving.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Runtime/Navigation/DynamicMesh.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kBorderTolerance = 0.01f;

// Where each section of a new blob starts, and its size.
struct TileLayout {
    size_t vertices, polygons, links, submeshes, detailVertices, detailTriangles, offMeshLinks, size;
};

TileLayout LayOut(int vertexCount, int polyCount, int linkCapacity, int submeshCount, int detailVertexCount, int detailTriangleCount,
    int offMeshLinkCount) {
    TileLayout layout{};
    size_t cursor = sizeof(NavMeshTileHeader);
    const auto take = [&cursor](size_t bytes) { const size_t start = cursor; cursor += bytes; return start; };
    layout.vertices = take(sizeof(Vector3f) * size_t(vertexCount));
    layout.polygons = take(sizeof(NavMeshPolygon) * size_t(polyCount));
    layout.links = take(sizeof(PolygonLink) * size_t(linkCapacity));
    layout.submeshes = take(sizeof(DetailSubmesh) * size_t(submeshCount));
    layout.detailVertices = take(sizeof(Vector3f) * size_t(detailVertexCount));
    layout.detailTriangles = take(sizeof(DetailTriangle) * size_t(detailTriangleCount));
    layout.offMeshLinks = take(sizeof(TileOffMeshLink) * size_t(offMeshLinkCount));
    layout.size = cursor;
    return layout;
}

template <class T>
T* At(uint8_t* blob, size_t offset) { return reinterpret_cast<T*>(blob + offset); }

// The side code of an edge of no neighbour: the tile border it lies on, else a solid wall.
uint16_t BorderCode(const Vector3f& p, const Vector3f& q, const NavMeshTileHeader& header) {
    const auto on = [](float a, float b, float border) { return std::fmax(std::fabs(a - border), std::fabs(b - border)) < kBorderTolerance; };
    if (on(p.x, q.x, header.boundsMax.x)) return kNavBorderEdge | 0;
    if (on(p.z, q.z, header.boundsMax.z)) return kNavBorderEdge | 2;
    if (on(p.x, q.x, header.boundsMin.x)) return kNavBorderEdge | 4;
    if (on(p.z, q.z, header.boundsMin.z)) return kNavBorderEdge | 6;
    return 0;
}

// A carved polygon's detail in a tile without a height mesh: a fan over its own vertices.
bool UsesFan(const NavTile& tile, int carved) { return carved != 0 && (tile.header->flags & kNavTileHasHeightMesh) == 0; }

// A height-mesh triangle index for a polygon whose corner count changed: detail vertices follow
// the corners, so their indices move with the count. A baked corner the piece no longer has
// becomes its last corner, which keeps the blob whole where shifting would leave the section.
uint16_t HeightMeshIndex(uint16_t index, int bakedCount, int newCount) {
    if (index >= bakedCount) return uint16_t(index - bakedCount + newCount);
    return uint16_t(std::min(int(index), newCount - 1));
}

}}  // namespace ::ORVEX_FILE_ID

uint8_t* BuildTileData(const DynamicMesh& mesh, const NavTile& tile, const Vector3f& centre, int& outSize) {
    using namespace ORVEX_FILE_ID;
    const NavMeshTileHeader& baked = *tile.header;
    const std::vector<DynamicPolygon>& polygons = mesh.GetPolygons();
    const std::vector<int>& sources = mesh.GetPolygonData();
    const int V = int(mesh.GetVertices().size()), P = int(polygons.size()), O = baked.offMeshLinkCount;
    const bool heightMesh = (baked.flags & kNavTileHasHeightMesh) != 0;
    int L = 0, DV = 0, DT = 0;
    for (int i = 0; i < P; ++i) {
        L += polygons[size_t(i)].vertexCount;
        if (UsesFan(tile, polygons[size_t(i)].carved)) {
            DT += polygons[size_t(i)].vertexCount - 2;
            continue;
        }
        const DetailSubmesh& submesh = tile.detailSubmeshes[sources[size_t(i)]];
        DV += submesh.vertexCount;
        DT += submesh.triangleCount;
    }
    // Vertex and polygon numbers are 16 bits in the tile format.
    if (V + 2 * O > 0xFFFF || P + O > 0xFFFF) return nullptr;
    const TileLayout layout = LayOut(V + 2 * O, P + O, L + 4 * O, P, DV, DT, O);
    auto* blob = static_cast<uint8_t*>(navAlloc(layout.size));
    if (blob == nullptr) return nullptr;
    std::memset(blob, 0, layout.size);

    auto* vertices = At<Vector3f>(blob, layout.vertices);
    for (int i = 0; i < V; ++i) vertices[i] = mesh.GetVertices()[size_t(i)] + centre;
    auto* outPolygons = At<NavMeshPolygon>(blob, layout.polygons);
    for (int i = 0; i < P; ++i) {
        const DynamicPolygon& source = polygons[size_t(i)];
        NavMeshPolygon& polygon = outPolygons[i];
        polygon.vertexCount = uint8_t(source.vertexCount);
        const uint8_t area = tile.polygons[sources[size_t(i)]].area();
        polygon.setAreaAndType(area, kNavPolyGround);
        polygon.flags = area < 32 ? 1u << area : 0u;
        for (int k = 0; k < source.vertexCount; ++k) {
            polygon.vertices[k] = source.vertices[k];
            polygon.neighbours[k] = source.neighbours[k] != 0
                ? source.neighbours[k]
                : BorderCode(vertices[source.vertices[k]], vertices[source.vertices[(k + 1) % source.vertexCount]], baked);
        }
    }

    auto* submeshes = At<DetailSubmesh>(blob, layout.submeshes);
    auto* detailVertices = At<Vector3f>(blob, layout.detailVertices);
    auto* triangles = At<DetailTriangle>(blob, layout.detailTriangles);
    uint32_t vertexBase = 0, triangleBase = 0;
    for (int i = 0; i < P; ++i) {
        const DynamicPolygon& source = polygons[size_t(i)];
        DetailSubmesh& submesh = submeshes[i];
        submesh.vertexBase = vertexBase;
        submesh.triangleBase = triangleBase;
        if (UsesFan(tile, source.carved)) {
            const int fanCount = source.vertexCount - 2;
            for (int j = 0; j < fanCount; ++j) {
                const uint16_t edgeFlags = uint16_t((j == 0 ? 1 : 0) + 4 + (j == fanCount - 1 ? 16 : 0));
                triangles[triangleBase + uint32_t(j)] = {{0, uint16_t(j + 1), uint16_t(j + 2)}, edgeFlags};
            }
            submesh.triangleCount = uint16_t(fanCount);
            triangleBase += uint32_t(fanCount);
            continue;
        }
        const NavMeshPolygon& bakedPolygon = tile.polygons[sources[size_t(i)]];
        const DetailSubmesh& bakedSubmesh = tile.detailSubmeshes[sources[size_t(i)]];
        std::memcpy(detailVertices + vertexBase, tile.detailVertices + bakedSubmesh.vertexBase, sizeof(Vector3f) * bakedSubmesh.vertexCount);
        for (int t = 0; t < bakedSubmesh.triangleCount; ++t) {
            DetailTriangle triangle = tile.detailTriangles[bakedSubmesh.triangleBase + uint32_t(t)];
            if (heightMesh) {
                for (uint16_t& index : triangle.vertices) index = HeightMeshIndex(index, bakedPolygon.vertexCount, source.vertexCount);
                triangle.edgeFlags = 0;
            }
            triangles[triangleBase + uint32_t(t)] = triangle;
        }
        submesh.vertexCount = bakedSubmesh.vertexCount;
        submesh.triangleCount = bakedSubmesh.triangleCount;
        vertexBase += bakedSubmesh.vertexCount;
        triangleBase += bakedSubmesh.triangleCount;
    }

    // The tile's own off-mesh links follow the ground polygons, their end points the vertices.
    auto* links = At<TileOffMeshLink>(blob, layout.offMeshLinks);
    std::memcpy(vertices + V, tile.vertices + (baked.vertexCount - 2 * O), sizeof(Vector3f) * size_t(2 * O));
    for (int i = 0; i < O; ++i) {
        NavMeshPolygon& polygon = outPolygons[P + i];
        polygon = tile.polygons[baked.offMeshPolyBase + i];
        polygon.firstLink = 0;
        polygon.vertices[0] = uint16_t(V + 2 * i);
        polygon.vertices[1] = uint16_t(V + 2 * i + 1);
        links[i] = tile.offMeshLinks[i];
        links[i].polygon = uint16_t(P + i);
    }

    NavMeshTileHeader& header = *At<NavMeshTileHeader>(blob, 0);
    header = baked;
    header.polyCount = P + O;
    header.vertexCount = V + 2 * O;
    header.linkCapacity = L + 4 * O;
    header.detailSubmeshCount = P;
    header.detailVertexCount = DV;
    header.detailTriangleCount = DT;
    header.boundsNodeCount = 0;
    header.offMeshLinkCount = O;
    header.offMeshPolyBase = P;
    outSize = int(layout.size);
    return blob;
}

uint8_t* CarvedTileData(const NavTile& tile, const CarveBox* boxes, int count, int& outSize) {
    outSize = 0;
    if (tile.header == nullptr) return nullptr;
    const NavMeshTileHeader& header = *tile.header;
    // The link end points are the tile's last vertices; a tile without them is left as baked.
    if (header.vertexCount < 2 * header.offMeshLinkCount) return nullptr;
    const TileCarveFrame frame{(header.boundsMin + header.boundsMax) * 0.5f, header.walkerRadius, header.walkerHeight};
    std::vector<CarveHull> hulls;
    hulls.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        CarveHull hull;
        if (BuildCarveHull(boxes[i].matrix, boxes[i].halfExtents, boxes[i].bounds, frame, hull)) hulls.push_back(hull);
    }
    DynamicMesh dynamicMesh;
    dynamicMesh.Build(tile, frame.centre);
    if (!dynamicMesh.Carve(hulls)) return nullptr;
    dynamicMesh.CleanupAndConnect();
    return BuildTileData(dynamicMesh, tile, frame.centre, outSize);
}

void CarveTile(NavTileMesh& mesh, const NavTile& tile, const CarveBox* boxes, int count) {
    int size = 0;
    uint8_t* blob = CarvedTileData(tile, boxes, count, size);
    if (blob == nullptr) return;
    // A carved tile of more polygons than the references can name would leave the slot empty for
    // good: the restored tile stays as baked.
    if (NavStatusFailed(mesh.checkTileData(blob, size))) {
        navFree(blob);
        return;
    }
    const NavPolyRef ref = mesh.tileRef(&tile);
    mesh.dropTile(ref, nullptr, nullptr);
    // The same reference as the last one puts the tile back into its slot with its salt.
    if (NavStatusFailed(mesh.insertTile(blob, size, kNavTileOwnsData, ref, nullptr))) navFree(blob);
}
