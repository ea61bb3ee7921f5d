/*
 * Turns authored polygons into binary tile blobs and packs the blobs into one set. A tile is
 * checked first; its link polygons, detail fans, quantized bounds tree and empty link area are
 * then built in memory and appended behind a header that holds their counts. Assembly is a
 * separate step, so a caller can replace blobs between the two, as BakeNavTileSet does with carved
 * tiles. No state outlasts a call: failures come back as false with a reason in the error string.
 */
#include "Tools/DataBuilder/NavTileSetWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavTileFormat.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

// How near, in world units, both ends of an edge must lie to a side of the cell for the edge to
// count as a border.
constexpr float kBorderEpsilon = 0.001f;

// A ground polygon's box in quantized steps from the tile's lower corner. It carries its polygon
// index because building the tree reorders the items.
struct BoundsItem {
    int polygon;
    uint16_t qmin[3];
    uint16_t qmax[3];
};

// Minimums round down and maximums round up, so a quantized box never shrinks inside the real one:
// 2.3 becomes 2 as a minimum and 3 as a maximum. The clamp comes before the cast because
// converting an out-of-range float to uint16_t is undefined.
uint16_t quantizeDown(float v) { return uint16_t(std::clamp(std::floor(v), 0.0f, 65535.0f)); }
uint16_t quantizeUp(float v) { return uint16_t(std::clamp(std::ceil(v), 0.0f, 65535.0f)); }

// Depth-first: an inner node spans its whole subtree, so a query skips it in one step.
void buildBoundsTree(std::vector<BoundsItem>& items, int begin, int end, std::vector<BoundsNode>& nodes) {
    // The node's place is reserved before its children are added, and remembered as an index
    // because their push_back calls may move the array. The finished node is stored there at the
    // end.
    const size_t nodeIndex = nodes.size();
    nodes.push_back(BoundsNode{});
    BoundsNode node{};
    for (int axis = 0; axis < 3; ++axis) {
        node.quantMin[axis] = 0xFFFF;
        node.quantMax[axis] = 0;
    }
    // The range must hold at least one item, since an empty one would never reach the leaf case
    // that ends the recursion.
    for (int i = begin; i < end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            node.quantMin[axis] = std::min(node.quantMin[axis], items[i].qmin[axis]);
            node.quantMax[axis] = std::max(node.quantMax[axis], items[i].qmax[axis]);
        }
    }
    // A leaf stores its polygon index, zero or above; inner nodes store a negative number, and the
    // sign tells the two apart.
    if (end - begin == 1) {
        node.index = items[begin].polygon;
        nodes[nodeIndex] = node;
        return;
    }
    // Splits along the widest axis, the lower axis winning a tie. Minimum plus maximum is twice
    // the box's centre, which sorts the same way, and the sum is made in int, so it does not wrap
    // at 16 bits.
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (node.quantMax[a] - node.quantMin[a] > node.quantMax[axis] - node.quantMin[axis]) axis = a;
    std::sort(items.begin() + begin, items.begin() + end, [axis](const BoundsItem& a, const BoundsItem& b) {
        return a.qmin[axis] + a.qmax[axis] < b.qmin[axis] + b.qmax[axis];
    });
    // With two or more items neither half is empty: five split into two and three.
    const int middle = begin + (end - begin) / 2;
    buildBoundsTree(items, begin, middle, nodes);
    buildBoundsTree(items, middle, end, nodes);
    // Minus the node count of this subtree, itself included. Three items give a root at 0 with -5,
    // a leaf at 1, an inner node at 2 with -3 and leaves at 3 and 4; a query that misses the inner
    // node moves on 3 places, to 5.
    node.index = -int32_t(nodes.size() - nodeIndex);
    nodes[nodeIndex] = node;
}

// Sums signed triangles fanned from the first vertex, (0,1,2) then (0,2,3) for a quad, so the sign
// tells the winding. The vertex indices must have been checked before.
float polygonArea2D(const std::vector<Vector3f>& vertices, const NavAuthoredPolygon& poly) {
    float area = 0.0f;
    for (size_t i = 1; i + 1 < poly.vertices.size(); ++i)
        area += triangleArea2D(vertices[poly.vertices[0]], vertices[poly.vertices[i]], vertices[poly.vertices[i + 1]]);
    return area * 0.5f;
}

// The neighbour code of edge (a, b) of polygon `self`.
uint16_t neighbourCode(const NavAuthoredTile& tile, size_t self, uint16_t a, uint16_t b, const Vector3f& cellMin, const Vector3f& cellMax) {
    for (size_t p = 0; p < tile.polygons.size(); ++p) {
        // Two polygons with the same winding run along a shared edge in opposite directions, so
        // the match sought is (b, a). Vertices are compared by index, not position: polygons join
        // only if they share the vertices themselves. The code is the index plus one, which leaves
        // 0 for no neighbour.
        if (p == self) continue;
        const std::vector<uint16_t>& v = tile.polygons[p].vertices;
        for (size_t j = 0; j < v.size(); ++j)
            if (v[j] == b && v[(j + 1) % v.size()] == a) return uint16_t(p + 1);
    }
    // An unshared edge is a border only if both ends lie on the same side of the cell. The low
    // bits name the side: 0 for +x, 2 for +z, 4 for -x, 6 for -z. Other edges get 0.
    const Vector3f& va = tile.vertices[a];
    const Vector3f& vb = tile.vertices[b];
    auto on = [](float x, float edge) { return std::fabs(x - edge) < kBorderEpsilon; };
    if (on(va.x, cellMax.x) && on(vb.x, cellMax.x)) return kNavBorderEdge | 0;
    if (on(va.z, cellMax.z) && on(vb.z, cellMax.z)) return kNavBorderEdge | 2;
    if (on(va.x, cellMin.x) && on(vb.x, cellMin.x)) return kNavBorderEdge | 4;
    if (on(va.z, cellMin.z) && on(vb.z, cellMin.z)) return kNavBorderEdge | 6;
    return 0;
}

// Copies the records' bytes as they lie in memory, so T must be a plain, trivially copyable
// struct. The copy is skipped for a count of zero because an empty vector's data() may be null.
template <class T>
void append(std::vector<uint8_t>& out, const T* records, size_t count) {
    const size_t at = out.size();
    out.resize(at + sizeof(T) * count);
    if (count > 0) std::memcpy(out.data() + at, records, sizeof(T) * count);
}

// A given maximum is used as it stands. Otherwise a fullest tile of 10 polygons gives max(20, 74)
// = 74, and one of 100 gives 200; a set without tiles gives 65.
int polygonCapacity(const NavAuthoredTileSet& set) {
    if (set.maxPolys > 0) return set.maxPolys;
    size_t most = 1;
    for (const NavAuthoredTile& tile : set.tiles) most = std::max(most, tile.polygons.size() + tile.offMeshLinks.size());
    // Run-time off-mesh links take the polygon indices above a tile's own.
    return int(std::max(most * 2, most + 64));
}

}}  // namespace ::ORVEX_FILE_ID

// Clears the output first and appends to it only after the last check, so a failed call leaves it
// empty.
bool WriteNavTileData(const NavAuthoredTileSet& set, const NavAuthoredTile& tile, std::vector<uint8_t>& out, std::string& error) {
    using namespace ORVEX_FILE_ID;
    out.clear();
    // The cell comes from the grid, not from the polygons: column 1 of a 12-wide grid at origin 0
    // runs from x = 12 to 24. Height plays no part in the border tests, so y stays 0.
    const Vector3f cellMin(set.origin.x + float(tile.tileX) * set.tileWidth, 0.0f, set.origin.z + float(tile.tileY) * set.tileDepth);
    const Vector3f cellMax(cellMin.x + set.tileWidth, 0.0f, cellMin.z + set.tileDepth);
    const int groundCount = int(tile.polygons.size());
    const int polyCount = groundCount + int(tile.offMeshLinks.size());
    if (polyCount > 0x7FFF) {
        error = "too many polygons in one tile";
        return false;
    }

    // A copy, because each off-mesh link adds its two ends behind the authored vertices, whose
    // indices stay valid.
    std::vector<Vector3f> vertices = tile.vertices;
    std::vector<NavMeshPolygon> polygons(static_cast<size_t>(polyCount));
    int internalEdges = 0, borderEdges = 0;
    float minY = kNavFloatMax, maxY = -kNavFloatMax;
    for (int p = 0; p < groundCount; ++p) {
        const NavAuthoredPolygon& authored = tile.polygons[p];
        if (authored.vertices.size() < 3 || authored.vertices.size() > size_t(kNavMaxPolyVertices)) {
            error = "a polygon needs 3 to 6 vertices";
            return false;
        }
        for (uint16_t v : authored.vertices) {
            // Must come before the area and neighbour steps, which use these indices to read
            // vertices directly.
            if (v >= tile.vertices.size()) {
                error = "a polygon names a vertex that does not exist";
                return false;
            }
            minY = std::min(minY, tile.vertices[v].y);
            maxY = std::max(maxY, tile.vertices[v].y);
        }
        // Written as a negated comparison so that a NaN area is refused along with zero and
        // negative ones.
        if (!(polygonArea2D(tile.vertices, authored) > 0.0f)) {
            error = "a polygon has no positive area";
            return false;
        }
        if (authored.area > 31) {
            error = "an area is beyond the 32 navigation layers";
            return false;
        }
        NavMeshPolygon& poly = polygons[p];
        poly.firstLink = kNavNullLink;
        poly.vertexCount = uint8_t(authored.vertices.size());
        poly.setAreaAndType(authored.area, kNavPolyGround);
        poly.flags = 1u << authored.area;
        for (size_t j = 0; j < authored.vertices.size(); ++j) {
            poly.vertices[j] = authored.vertices[j];
            const uint16_t code = neighbourCode(tile, size_t(p), authored.vertices[j], authored.vertices[(j + 1) % authored.vertices.size()], cellMin, cellMax);
            poly.neighbours[j] = code;
            if ((code & kNavBorderEdge) != 0) ++borderEdges;
            else if (code != 0) ++internalEdges;
        }
    }
    if (groundCount == 0) minY = maxY = 0.0f;
    // Spans the whole cell in x and z but only the ground's own heights in y. Link starts are
    // tested against this box and the tree is quantized from its lower corner.
    const Vector3f boundsMin(cellMin.x, minY, cellMin.z), boundsMax(cellMax.x, maxY, cellMax.z);

    std::vector<TileOffMeshLink> links;
    for (size_t i = 0; i < tile.offMeshLinks.size(); ++i) {
        const NavAuthoredOffMeshLink& authored = tile.offMeshLinks[i];
        if (sideOfBounds(authored.start, boundsMin, boundsMax) != kNavInsideTile) {
            error = "an off-mesh link starts outside its tile";
            return false;
        }
        // Link polygons follow the ground polygons in authored order, so link i is polygon
        // offMeshPolyBase + i; BakeNavTileSet relies on this to form its references.
        const int index = groundCount + int(i);
        NavMeshPolygon& poly = polygons[size_t(index)];
        poly.firstLink = kNavNullLink;
        poly.vertexCount = 2;
        poly.vertices[0] = uint16_t(vertices.size());
        vertices.push_back(authored.start);
        poly.vertices[1] = uint16_t(vertices.size());
        vertices.push_back(authored.end);
        poly.setAreaAndType(authored.area & 31, kNavPolyOffMesh);
        poly.flags = 1u << (authored.area & 31);
        TileOffMeshLink link{};
        link.start = authored.start;
        link.end = authored.end;
        link.radius = authored.radius;
        link.costOverride = authored.costOverride;
        link.polygon = uint16_t(index);
        link.flags = authored.bidirectional ? kNavOffMeshBidirectional : 0;
        // Unlike the start, the end may lie outside the tile, and the side it lies on is recorded.
        link.side = sideOfBounds(authored.end, boundsMin, boundsMax);
        link.userValue = authored.userValue;
        links.push_back(link);
    }
    // Tested once the link ends are in, since each link adds two vertices and polygons hold vertex
    // indices in 16 bits.
    if (vertices.size() > 0xFFFF) {
        error = "too many vertices in one tile";
        return false;
    }

    // Every polygon has a submesh at its own index. Ground polygons get a fan over their own
    // corners, (0,1,2) and (0,2,3) for a quad, so no extra detail vertices are needed; link
    // polygons get no triangles.
    std::vector<DetailSubmesh> submeshes(static_cast<size_t>(polyCount));
    std::vector<DetailTriangle> triangles;
    for (int p = 0; p < groundCount; ++p) {
        DetailSubmesh& submesh = submeshes[size_t(p)];
        submesh.triangleBase = uint32_t(triangles.size());
        for (int i = 1; i + 1 < polygons[size_t(p)].vertexCount; ++i) triangles.push_back(DetailTriangle{{0, uint16_t(i), uint16_t(i + 1)}, 0});
        submesh.triangleCount = uint16_t(triangles.size() - submesh.triangleBase);
    }
    for (int p = groundCount; p < polyCount; ++p) submeshes[size_t(p)].triangleBase = uint32_t(triangles.size());

    // A thousand steps per unit, or fewer for a tile over 60 units so that its far side stays
    // within 16 bits: 12 units reach 12000, and 100 units drop to 600 steps and reach 60000. The
    // 0.001 floor prevents a division by zero.
    const float extent = std::max({boundsMax.x - boundsMin.x, boundsMax.y - boundsMin.y, boundsMax.z - boundsMin.z, 0.001f});
    const float quant = std::min(1000.0f, 60000.0f / extent);
    std::vector<BoundsItem> items;
    for (int p = 0; p < groundCount; ++p) {
        BoundsItem item{p, {0, 0, 0}, {0, 0, 0}};
        Vector3f lo(kNavFloatMax, kNavFloatMax, kNavFloatMax), hi(-kNavFloatMax, -kNavFloatMax, -kNavFloatMax);
        for (uint16_t v : tile.polygons[size_t(p)].vertices) {
            const Vector3f& q = tile.vertices[v];
            lo = Vector3f(std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z));
            hi = Vector3f(std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z));
        }
        // Reads x, y and z as consecutive floats, which relies on Vector3f storing them in that
        // order.
        const float* l = &lo.x;
        const float* h = &hi.x;
        const float* b = &boundsMin.x;
        for (int axis = 0; axis < 3; ++axis) {
            item.qmin[axis] = quantizeDown(quant * (l[axis] - b[axis]));
            item.qmax[axis] = quantizeUp(quant * (h[axis] - b[axis]));
        }
        items.push_back(item);
    }
    std::vector<BoundsNode> nodes;
    if (!items.empty()) buildBoundsTree(items, 0, int(items.size()), nodes);

    // A shared edge is counted from both of its polygons, one link each way; a border edge and an
    // off-mesh link get room for four. A 3 by 3 grid tile has 24 + 4 * 12 = 72, and one off-mesh
    // link makes it 76.
    const int linkCapacity = internalEdges + 4 * borderEdges + 4 * int(links.size());
    std::vector<PolygonLink> linkArea(size_t(linkCapacity), PolygonLink{0, kNavNullLink, 0, 0, 0, 0});

    NavMeshTileHeader header{};
    header.magic = kNavTileMagic;
    header.version = kNavTileVersion;
    header.tileX = tile.tileX;
    header.tileY = tile.tileY;
    header.layer = tile.layer;
    header.polyCount = polyCount;
    header.vertexCount = int32_t(vertices.size());
    header.linkCapacity = linkCapacity;
    header.detailSubmeshCount = polyCount;
    header.detailVertexCount = 0;
    header.detailTriangleCount = int32_t(triangles.size());
    header.boundsNodeCount = int32_t(nodes.size());
    header.offMeshLinkCount = int32_t(links.size());
    header.offMeshPolyBase = groundCount;
    header.flags = tile.heightMesh ? kNavTileHasHeightMesh : 0;
    header.walkerHeight = set.walkerHeight;
    header.walkerRadius = set.walkerRadius;
    header.stepHeight = set.stepHeight;
    header.boundsMin = boundsMin;
    header.boundsMax = boundsMax;
    header.boundsQuantFactor = quant;

    // The sections follow one another without padding, so their order and the header's counts are
    // what locate them; a change here must be matched where tiles are read.
    append(out, &header, 1);
    append(out, vertices.data(), vertices.size());
    append(out, polygons.data(), polygons.size());
    append(out, linkArea.data(), linkArea.size());
    append(out, submeshes.data(), submeshes.size());
    append(out, triangles.data(), triangles.size());
    append(out, nodes.data(), nodes.size());
    append(out, links.data(), links.size());
    return true;
}

// Stops at the first tile that breaks a rule and then leaves the output as it was, since only the
// assembly clears it.
bool WriteNavTileSet(const NavAuthoredTileSet& set, std::vector<uint8_t>& out, std::string& error) {
    std::vector<std::vector<uint8_t>> tiles(set.tiles.size());
    for (size_t i = 0; i < set.tiles.size(); ++i)
        if (!WriteNavTileData(set, set.tiles[i], tiles[i], error)) return false;
    return AssembleNavTileSet(set, tiles, out, error);
}

bool AssembleNavTileSet(const NavAuthoredTileSet& set, const std::vector<std::vector<uint8_t>>& tiles, std::vector<uint8_t>& out,
                        std::string& error) {
    using namespace ORVEX_FILE_ID;
    out.clear();
    NavMeshTileSetHeader header{};
    header.magic = kNavTileSetMagic;
    header.version = kNavTileSetVersion;
    header.tileCount = int32_t(tiles.size());
    header.params.origin = set.origin;
    header.params.tileWidth = set.tileWidth;
    header.params.tileDepth = set.tileDepth;
    header.params.maxTiles = set.maxTiles > 0 ? set.maxTiles : std::max(1, int(tiles.size()));
    header.params.maxPolys = polygonCapacity(set);
    // A 32-bit reference holds salt, slot and polygon index, from high bits to low. Six tiles need
    // 3 bits and 74 polygons need 7, which leaves 22 for the salt.
    const uint32_t tileBits = navLog2(navNextPow2(uint32_t(header.params.maxTiles)));
    const uint32_t polyBits = navLog2(navNextPow2(uint32_t(header.params.maxPolys)));
    if (tileBits + polyBits > 22) {
        error = "the grid leaves fewer than 10 salt bits";
        return false;
    }
    append(out, &header, 1);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Salt 1 above the slot number, with the polygon bits zero. With 3 tile bits and 7 polygon
        // bits, slot 2 gives 1024 + 256 = 1280, and its polygon 9 is then 1289.
        const NavMeshTileSetEntry entry{(1u << (tileBits + polyBits)) | (uint32_t(i) << polyBits), int32_t(tiles[i].size())};
        append(out, &entry, 1);
        append(out, tiles[i].data(), tiles[i].size());
    }
    return true;
}

// Positions are in world space, so the set's origin and tile size must be final before the call.
// There must be at least one cell; 181 is the most that stays within WriteNavTileData's polygon
// limit.
NavAuthoredTile NavGridTile(const NavAuthoredTileSet& set, int tileX, int tileY, int cells, float y) {
    NavAuthoredTile tile;
    tile.tileX = tileX;
    tile.tileY = tileY;
    const float x0 = set.origin.x + float(tileX) * set.tileWidth, z0 = set.origin.z + float(tileY) * set.tileDepth;
    const float dx = set.tileWidth / float(cells), dz = set.tileDepth / float(cells);
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) tile.vertices.push_back(Vector3f(x0 + float(column) * dx, y, z0 + float(row) * dz));
    const auto at = [cells](int row, int column) { return uint16_t(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            NavAuthoredPolygon polygon;
            // Neighbouring squares name the same corner vertices, which is how neighbourCode joins
            // them: with three cells a side the first is 0, 4, 5, 1 and the next 1, 5, 6, 2.
            // Reversing the order would flip the sign of the area.
            polygon.vertices = {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1)};
            tile.polygons.push_back(polygon);
        }
    return tile;
}
