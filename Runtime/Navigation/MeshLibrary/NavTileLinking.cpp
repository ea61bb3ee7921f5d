// Stitching of tiles to themselves, their neighbours and their off-mesh links, and the mesh's
// box queries over polygons.
#include <algorithm>
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

// Takes the head of the tile's free list. That list is threaded through the same next field that
// polygon lists use, so the returned record still points into the free list until the caller
// overwrites next. An empty list gives kNavNullLink.
uint32_t allocateLink(NavTile* tile) {
    const uint32_t index = tile->linkFreeList;
    if (index == kNavNullLink) return kNavNullLink;
    tile->linkFreeList = tile->links[index].next;
    return index;
}

// Puts a record at the head of the free list and overwrites its next. The caller must have
// unhooked it from its polygon's list and saved the old next beforehand.
void freeLink(NavTile* tile, uint32_t index) {
    tile->links[index].next = tile->linkFreeList;
    tile->linkFreeList = index;
}

// Adds a link at the front of the polygon's list; silently nothing when the link area is full.
PolygonLink* addLink(NavTile* tile, NavMeshPolygon& poly, NavPolyRef target, uint8_t edge, uint8_t side) {
    const uint32_t index = allocateLink(tile);
    if (index == kNavNullLink) return nullptr;
    PolygonLink& link = tile->links[index];
    link.target = target;
    link.edge = edge;
    link.side = side;
    // Both portal bytes stay 0 unless the caller sets them, which connectExternalLinks does for
    // links across a border.
    link.portalMin = 0;
    link.portalMax = 0;
    link.next = poly.firstLink;
    poly.firstLink = index;
    return &link;
}

// The end points of an edge in its slab coordinates (u along the border, then height).
void slabEndPoints(const Vector3f& va, const Vector3f& vb, int side, float* outMin, float* outMax) {
    // Sides 0 and 4 face along x, so their border runs along z; sides 2 and 6 are the reverse. The
    // end with the smaller u goes to outMin whichever way the edge winds, because slabsOverlap
    // expects ordered spans. Diagonal sides get all zeros.
    if (side == 0 || side == 4) {
        if (va.z < vb.z) {
            outMin[0] = va.z; outMin[1] = va.y; outMax[0] = vb.z; outMax[1] = vb.y;
        } else {
            outMin[0] = vb.z; outMin[1] = vb.y; outMax[0] = va.z; outMax[1] = va.y;
        }
    } else if (side == 2 || side == 6) {
        if (va.x < vb.x) {
            outMin[0] = va.x; outMin[1] = va.y; outMax[0] = vb.x; outMax[1] = vb.y;
        } else {
            outMin[0] = vb.x; outMin[1] = vb.y; outMax[0] = va.x; outMax[1] = va.y;
        }
    } else {
        outMin[0] = outMin[1] = outMax[0] = outMax[1] = 0.0f;
    }
}

// The position of a vertex across the border, the axis slabEndPoints leaves out. Two edges can
// only face each other when this value agrees.
float slabCoordinate(const Vector3f& v, int side) {
    if (side == 0 || side == 4) return v.x;
    if (side == 2 || side == 6) return v.z;
    return 0.0f;
}

// Tests whether two border edges share a stretch of the border at nearly the same height. Each
// span is shortened by px at both ends, so edges meeting only at a corner do not match: 0..2 and
// 2..4 with px 0.01 give minU 2.01 and maxU 1.99.
bool slabsOverlap(const float* amin, const float* amax, const float* bmin, const float* bmax, float px, float py) {
    const float minU = std::max(amin[0] + px, bmin[0] + px);
    const float maxU = std::min(amax[0] - px, bmax[0] - px);
    if (minU > maxU) return false;
    const float ad = amax[0] - amin[0], bd = bmax[0] - bmin[0];
    // Heights are interpolated along each edge to both ends of the shared stretch. A span of zero
    // width gets slope 0 instead of a division by zero.
    const float ak = ad != 0.0f ? (amax[1] - amin[1]) / ad : 0.0f;
    const float bk = bd != 0.0f ? (bmax[1] - bmin[1]) / bd : 0.0f;
    const float aMinY = amin[1] + ak * (minU - amin[0]), bMinY = bmin[1] + bk * (minU - bmin[0]);
    const float aMaxY = amin[1] + ak * (maxU - amin[0]), bMaxY = bmin[1] + bk * (maxU - bmin[0]);
    const float dMin = bMinY - aMinY, dMax = bMaxY - aMaxY;
    // Differences of opposite sign mean that the edges cross in height somewhere in the stretch,
    // which is a match however steep they are.
    if (dMin * dMax < 0.0f) return true;
    // Otherwise one end within 2 * py is enough. Squares are compared, so the sign does not
    // matter: py 0.4 gives 0.64, which accepts a gap of up to 0.8.
    const float threshold = (2.0f * py) * (2.0f * py);
    return dMin * dMin <= threshold || dMax * dMax <= threshold;
}

// A border whose span overflows leaves no number for where the portal ends: it starts the edge.
uint8_t portalByte(float t) {
    // Written as a negated comparison so that NaN also ends here rather than in the cast below.
    // Other values are cut down, not rounded: 0.25 gives 63 and 0.5 gives 127.
    if (!(t > 0.0f)) return 0;
    if (t > 1.0f) return 255;
    return uint8_t(t * 255.0f);
}

// Collects polygons of a box for a callback, handing them over 32 at a time.
struct PolygonBatch {
    static constexpr int kSize = 32;
    NavPolyRef refs[kSize];
    NavMeshPolygon* polygons[kSize];
    int count = 0;

    void add(const NavTile* tile, NavPolyRef ref, NavMeshPolygon* poly, NavQueryCallback& callback) {
        // A full batch is delivered before the new polygon is stored, so the 33rd add triggers the
        // first callback. The last polygons stay here until flush is called.
        if (count == kSize) {
            callback.process(tile, refs, polygons, count);
            count = 0;
        }
        refs[count] = ref;
        polygons[count] = poly;
        ++count;
    }
    void flush(const NavTile* tile, NavQueryCallback& callback) {
        if (count > 0) callback.process(tile, refs, polygons, count);
        count = 0;
    }
};

// Converts to 16 bits with saturation. NaN and negatives give 0 and large values 0xFFFF, so the
// cast only sees values that fit.
uint16_t quantize(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 65535.0f) return 0xFFFF;
    return uint16_t(int(value));
}

// Lets the nearest-polygon collector run inside a single tile. It measures against the tile's own
// geometry and accepts each polygon it is handed, so the distance comparison in process alone
// decides.
class NearestInTile : public NearestPolygonCollector {
public:
    NearestInTile(const NavTileMesh& mesh, const Vector3f& centre) : NearestPolygonCollector(centre), m_Mesh(mesh) {}

protected:
    bool closestPoint(const NavTile* tile, NavPolyRef, const NavMeshPolygon* polygon, Vector3f& outPoint) const override {
        m_Mesh.closestPointOnPolyInTile(tile, polygon, centre(), outPoint);
        return true;
    }

private:
    // Held by reference, so the mesh must outlive the query; findNearestPolyInTile keeps the query
    // as a local for that reason.
    const NavTileMesh& m_Mesh;
};

}}  // namespace ::ORVEX_FILE_ID

// Keeps the best candidate across all batches of a query. Distances are squared, and the strict
// comparison means that of two equally near polygons the first delivered wins.
void NearestPolygonCollector::process(const NavTile* tile, const NavPolyRef* refs, NavMeshPolygon* const* polygons, int count) {
    for (int i = 0; i < count; ++i) {
        Vector3f closest;
        if (!closestPoint(tile, refs[i], polygons[i], closest)) continue;
        const float d = SqrMagnitude(m_Centre - closest);
        if (d < m_NearestDistance) {
            m_NearestDistance = d;
            m_NearestRef = refs[i];
            m_NearestPoint = closest;
        }
    }
}

// Turns the baked neighbour codes into links between polygons of the same tile. A code is the
// neighbour's index plus one, so 5 means polygon 4 and 0 means no neighbour; codes with the border
// bit are left to connectExternalLinks.
void NavTileMesh::connectInternalLinks(NavTile* tile) {
    using namespace ORVEX_FILE_ID;
    const NavPolyRef base = tileRef(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
        NavMeshPolygon& poly = tile->polygons[i];
        // Every polygon's list is emptied here, off-mesh ones included, so this must run before
        // any other step that adds links to the tile. Later it would orphan the links already
        // made.
        poly.firstLink = kNavNullLink;
        if (poly.type() == kNavPolyOffMesh) continue;
        // Edges are walked from last to first because addLink inserts at the front; the finished
        // list is then in ascending edge order.
        for (int j = poly.vertexCount - 1; j >= 0; --j) {
            const uint16_t code = poly.neighbours[j];
            if (code == 0 || (code & kNavBorderEdge) != 0) continue;
            addLink(tile, poly, base | uint32_t(code - 1), uint8_t(j), kNavInsideTile);
        }
    }
}

// Attaches the off-mesh links stored in this tile to the ground polygons under their end points. A
// link that leaves the tile has only its start handled here; connectExternalOffMeshLinks does the
// end once the other tile is present.
void NavTileMesh::connectOwnOffMeshLinks(NavTile* tile) {
    using namespace ORVEX_FILE_ID;
    const NavPolyRef base = tileRef(tile);
    for (int i = 0; i < tile->header->offMeshLinkCount; ++i) {
        TileOffMeshLink& link = tile->offMeshLinks[i];
        NavMeshPolygon& linkPoly = tile->polygons[link.polygon];
        const Vector3f extents(link.radius, tile->header->stepHeight, link.radius);
        const int ends = link.side == kNavInsideTile ? 2 : 1;
        for (int end = 0; end < ends; ++end) {
            const Vector3f& point = end == 0 ? link.start : link.end;
            Vector3f nearest;
            const NavPolyRef landing = findNearestPolyInTile(tile, point, extents, &nearest);
            if (landing == 0) continue;
            // The search box reaches farther at its corners than the radius, and the nearest point
            // may even lie outside the box. With radius 1, a point off by 1 on both axes has
            // squared distance 2 and is refused.
            if (distanceSquared2D(point, nearest) > link.radius * link.radius) continue;
            // The snapped point replaces the vertex in the tile data itself. offMeshLinkEndpoints
            // later reads it from there, while link.start and link.end keep their stored values.
            tile->vertices[linkPoly.vertices[end]] = nearest;
            // The edge field records which end this is, 0 for start and 1 for end;
            // offMeshLinkEndpoints depends on that to find the start's polygon.
            addLink(tile, linkPoly, landing, uint8_t(end), kNavInsideTile);
            // The way from the ground onto the link always exists at the start, but at the end
            // only for a bidirectional link. Edge 0xFF is used since no polygon edge is crossed.
            if (end == 0 || (link.flags & kNavOffMeshBidirectional) != 0)
                addLink(tile, tile->polygons[decodePoly(landing)], base | link.polygon, 0xFF, kNavInsideTile);
        }
    }
}

// Links border edges of tile to matching edges of target. Only tile receives links, so callers run
// it a second time with the two tiles swapped. Side -1 accepts border edges of every direction, as
// is needed between layers of one cell.
void NavTileMesh::connectExternalLinks(NavTile* tile, NavTile* target, int side) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        NavMeshPolygon& poly = tile->polygons[i];
        for (int j = 0; j < poly.vertexCount; ++j) {
            const uint16_t code = poly.neighbours[j];
            if ((code & kNavBorderEdge) == 0) continue;
            // The low byte of a border code is the direction, so 0x8004 faces side 4.
            const int direction = code & 0xFF;
            if (side != -1 && direction != side) continue;
            const Vector3f& va = tile->vertices[poly.vertices[j]];
            const Vector3f& vb = tile->vertices[poly.vertices[(j + 1) % poly.vertexCount]];
            NavPolyRef refs[4];
            float ranges[4 * 2];
            // The target's edges carry the opposite direction. At most four polygons are linked
            // per edge, and ranges come back as world coordinates along the border.
            const int count = findConnectingPolys(va, vb, target, oppositeSide(direction), refs, ranges, 4);
            for (int k = 0; k < count; ++k) {
                PolygonLink* link = addLink(tile, poly, refs[k], uint8_t(j), uint8_t(direction));
                if (link == nullptr) continue;
                float tmin, tmax;
                // Each range becomes a fraction of the way from va to vb, stored as a byte. With
                // va.z 0, vb.z 10 and a shared stretch of 2.5..5, the fractions are 0.25 and 0.5,
                // or bytes 63 and 127.
                if (direction == 0 || direction == 4) {
                    tmin = (ranges[k * 2 + 0] - va.z) / (vb.z - va.z);
                    tmax = (ranges[k * 2 + 1] - va.z) / (vb.z - va.z);
                } else if (direction == 2 || direction == 6) {
                    tmin = (ranges[k * 2 + 0] - va.x) / (vb.x - va.x);
                    tmax = (ranges[k * 2 + 1] - va.x) / (vb.x - va.x);
                } else {
                    continue;
                }
                // An edge running toward smaller coordinates yields its fractions in reverse: from
                // 10 to 0, the stretch 2.5..5 gives 0.75 and 0.5.
                if (tmin > tmax) std::swap(tmin, tmax);
                link->portalMin = portalByte(tmin);
                link->portalMax = portalByte(tmax);
            }
        }
    }
}

// Finds the polygons of target whose border edge faces the edge va-vb. The side is given as seen
// from target. Diagonal sides produce all-zero spans.
int NavTileMesh::findConnectingPolys(const Vector3f& va, const Vector3f& vb, const NavTile* target, int side,
    NavPolyRef* outRefs, float* outRanges, int max) const {
    using namespace ORVEX_FILE_ID;
    if (target == nullptr || target->header == nullptr) return 0;
    float amin[2], amax[2];
    slabEndPoints(va, vb, side, amin, amax);
    const float apos = slabCoordinate(va, side);
    const uint16_t wanted = uint16_t(kNavBorderEdge | side);
    const NavPolyRef base = tileRef(target);
    int count = 0;
    for (int i = 0; i < target->header->polyCount; ++i) {
        const NavMeshPolygon& poly = target->polygons[i];
        for (int j = 0; j < poly.vertexCount; ++j) {
            if (poly.neighbours[j] != wanted) continue;
            const Vector3f& vc = target->vertices[poly.vertices[j]];
            const Vector3f& vd = target->vertices[poly.vertices[(j + 1) % poly.vertexCount]];
            // Edges must lie on the same border line within 0.01. This cheap test comes before the
            // overlap test, which looks only along the border and at height.
            if (std::fabs(apos - slabCoordinate(vc, side)) > 0.01f) continue;
            float bmin[2], bmax[2];
            slabEndPoints(vc, vd, side, bmin, bmax);
            if (!slabsOverlap(amin, amax, bmin, bmax, 0.01f, target->header->stepHeight)) continue;
            // Matches beyond max are dropped, so outRefs and outRanges are never written past
            // their capacity.
            if (count < max) {
                outRanges[count * 2 + 0] = std::max(amin[0], bmin[0]);
                outRanges[count * 2 + 1] = std::min(amax[0], bmax[0]);
                outRefs[count] = base | uint32_t(i);
                ++count;
            }
            // One matching edge is enough; leaving the loop keeps a polygon from being reported
            // twice.
            break;
        }
    }
    return count;
}

void NavTileMesh::connectExternalOffMeshLinks(NavTile* tile, NavTile* target, int side) {
    using namespace ORVEX_FILE_ID;
    // Links between layers of one cell carry no side; only links across a border are made.
    if (side < 0 || side > 7) return;
    // The off-mesh links belong to target and end in tile. Side is the direction from tile to
    // target, so the links wanted are those pointing the opposite way.
    const uint8_t wanted = uint8_t(oppositeSide(side));
    const NavPolyRef targetBase = tileRef(target);
    for (int i = 0; i < target->header->offMeshLinkCount; ++i) {
        TileOffMeshLink& link = target->offMeshLinks[i];
        if (link.side != wanted) continue;
        NavMeshPolygon& linkPoly = target->polygons[link.polygon];
        const Vector3f extents(link.radius, target->header->stepHeight, link.radius);
        Vector3f nearest;
        const NavPolyRef landing = findNearestPolyInTile(tile, link.end, extents, &nearest);
        if (landing == 0) continue;
        if (distanceSquared2D(link.end, nearest) > link.radius * link.radius) continue;
        // Only the end vertex is snapped; the start was handled when target itself was inserted.
        // The forward link takes a record from target's link area, the return link one from
        // tile's.
        target->vertices[linkPoly.vertices[1]] = nearest;
        addLink(target, linkPoly, landing, 1, wanted);
        if ((link.flags & kNavOffMeshBidirectional) != 0)
            addLink(tile, tile->polygons[decodePoly(landing)], targetBase | link.polygon, 0xFF, uint8_t(side));
    }
}

// Removes from tile the links that lead into target, returning their records to tile's free list.
// It compares slots only, so it has to run before the slot is given to another tile.
void NavTileMesh::disconnectExternalLinks(NavTile* tile, NavTile* target) {
    using namespace ORVEX_FILE_ID;
    const uint32_t targetSlot = uint32_t(slotOf(target));
    for (int i = 0; i < tile->header->polyCount; ++i) {
        NavMeshPolygon& poly = tile->polygons[i];
        uint32_t previous = kNavNullLink;
        uint32_t j = poly.firstLink;
        while (j != kNavNullLink) {
            PolygonLink& link = tile->links[j];
            // Read before freeLink, which overwrites next with the free-list head.
            const uint32_t next = link.next;
            if (link.side != kNavInsideTile && decodeSlot(link.target) == targetSlot) {
                if (previous == kNavNullLink) poly.firstLink = next;
                else tile->links[previous].next = next;
                freeLink(tile, j);
            } else {
                // Advances only past links that stay, so after a removal it still names the last
                // kept link, the one whose next must be patched.
                previous = j;
            }
            j = next;
        }
    }
}

// Hands the callback polygons from the tiles whose cells the box touches. The cell range is first
// cut to the cells that have held tiles; an empty range calls nothing and still succeeds.
NavStatus NavTileMesh::queryPolygons(const Vector3f& centre, const Vector3f& extents, NavQueryCallback& callback) const {
    const Vector3f bmin = centre - extents, bmax = centre + extents;
    const int minX = std::max(cellX(bmin.x), m_CellBounds[0]), maxX = std::min(cellX(bmax.x), m_CellBounds[2]);
    const int minY = std::max(cellY(bmin.z), m_CellBounds[1]), maxY = std::min(cellY(bmax.z), m_CellBounds[3]);
    // Tiles far apart make the cell range huge: past a few cells per tile, the tiles themselves
    // are walked, in slot order, instead of every cell between them.
    const int64_t cells = (int64_t(maxX) - minX + 1) * (int64_t(maxY) - minY + 1);
    // With 100 slots the switch comes above 416 cells. Cell numbers stay within 2^30 of zero, so
    // the 64-bit product cannot overflow.
    if (maxX >= minX && maxY >= minY && cells > 4 * int64_t(m_MaxTiles) + 16) {
        for (int i = 0; i < m_MaxTiles; ++i) {
            const NavMeshTileHeader* header = m_Tiles[i].header;
            if (header != nullptr && header->tileX >= minX && header->tileX <= maxX && header->tileY >= minY && header->tileY <= maxY)
                queryPolygonsInTile(&m_Tiles[i], centre, extents, callback);
        }
        return kNavSucceeded;
    }
    constexpr int kMaxTiles = 32;
    NavTile* tiles[kMaxTiles];
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const int count = tilesAt(x, y, tiles, kMaxTiles);
            for (int i = 0; i < count; ++i) queryPolygonsInTile(tiles[i], centre, extents, callback);
        }
    }
    return kNavSucceeded;
}

// Selects by bounding box only, so the callback may get polygons the query box does not really
// touch and has to measure for itself.
void NavTileMesh::queryPolygonsInTile(const NavTile* tile, const Vector3f& centre, const Vector3f& extents, NavQueryCallback& callback) const {
    using namespace ORVEX_FILE_ID;
    const Vector3f qmin = centre - extents, qmax = centre + extents;
    const NavPolyRef base = tileRef(tile);
    const NavMeshTileHeader& header = *tile->header;
    PolygonBatch batch;
    if (tile->boundsNodes != nullptr) {
        const float* tbmin = &header.boundsMin.x;
        const float* tbmax = &header.boundsMax.x;
        const float* lo = &qmin.x;
        const float* hi = &qmax.x;
        const float quant = header.boundsQuantFactor;
        uint16_t bmin[3], bmax[3];
        for (int axis = 0; axis < 3; ++axis) {
            // The box is clamped to the tile and made relative to its minimum, the space the nodes
            // are quantized in. A box beyond the tile collapses onto the nearest face, where
            // polygons can still be reported.
            const float mn = std::clamp(lo[axis], tbmin[axis], tbmax[axis]) - tbmin[axis];
            const float mx = std::clamp(hi[axis], tbmin[axis], tbmax[axis]) - tbmin[axis];
            // The minimum is rounded down to even and the maximum up to odd, so rounding only
            // widens the box. With factor 10, 1.37 becomes 13 and then 12, and 2.5 becomes 26 and
            // then 27.
            bmin[axis] = uint16_t(quantize(quant * mn) & 0xFFFE);
            bmax[axis] = uint16_t(quantize(quant * mx + 1.0f) | 1);
        }
        const BoundsNode* node = tile->boundsNodes;
        const BoundsNode* end = tile->boundsNodes + header.boundsNodeCount;
        // The nodes lie in depth-first order, so no stack is needed. A hit or a leaf steps to the
        // next node; a missed inner node skips its subtree, so index -5 jumps five nodes ahead.
        while (node < end) {
            const bool overlap = bmin[0] <= node->quantMax[0] && bmax[0] >= node->quantMin[0] &&
                                 bmin[1] <= node->quantMax[1] && bmax[1] >= node->quantMin[1] &&
                                 bmin[2] <= node->quantMax[2] && bmax[2] >= node->quantMin[2];
            const bool leaf = node->index >= 0;
            if (leaf && overlap) batch.add(tile, base | uint32_t(node->index), &tile->polygons[node->index], callback);
            if (overlap || leaf) ++node;
            else node += -int64_t(node->index);
        }
    } else {
        // Without a tree each ground polygon's bounds are computed from its vertices and compared
        // in world units.
        for (int i = 0; i < header.polyCount; ++i) {
            NavMeshPolygon* poly = &tile->polygons[i];
            if (poly->type() == kNavPolyOffMesh) continue;
            Vector3f pmin = tile->vertices[poly->vertices[0]], pmax = pmin;
            for (int j = 1; j < poly->vertexCount; ++j) {
                const Vector3f& v = tile->vertices[poly->vertices[j]];
                pmin = Vector3f(std::min(pmin.x, v.x), std::min(pmin.y, v.y), std::min(pmin.z, v.z));
                pmax = Vector3f(std::max(pmax.x, v.x), std::max(pmax.y, v.y), std::max(pmax.z, v.z));
            }
            const bool overlap = qmin.x <= pmax.x && qmax.x >= pmin.x && qmin.y <= pmax.y && qmax.y >= pmin.y &&
                                 qmin.z <= pmax.z && qmax.z >= pmin.z;
            if (overlap) batch.add(tile, base | uint32_t(i), poly, callback);
        }
    }
    // Delivers what is left of the last batch; without it a tile with fewer than 33 hits would
    // report nothing.
    batch.flush(tile, callback);
}

// The box only picks candidates and does not limit how far away the result is, so callers check
// the distance themselves. The point is meaningful only when the returned reference is not 0.
NavPolyRef NavTileMesh::findNearestPolyInTile(const NavTile* tile, const Vector3f& centre, const Vector3f& extents, Vector3f* outNearestPoint) const {
    ORVEX_FILE_ID::NearestInTile query(*this, centre);
    queryPolygonsInTile(tile, centre, extents, query);
    if (outNearestPoint != nullptr) *outNearestPoint = query.nearestPoint();
    return query.nearestRef();
}

void NavTileMesh::closestPointOnPolyInTile(const NavTile* tile, const NavMeshPolygon* poly, const Vector3f& point, Vector3f& outPoint) const {
    float best = kNavFloatMax;
    if ((tile->header->flags & kNavTileHasHeightMesh) != 0) {
        outPoint = Vector3f(kNavFloatMax, kNavFloatMax, kNavFloatMax);
        const Vector3f& v0 = tile->vertices[poly->vertices[0]];
        // Splits the polygon into a fan around its first vertex, so six vertices make four
        // triangles.
        for (int i = 1; i + 1 < poly->vertexCount; ++i) {
            const Vector3f p = closestPointOnTriangle(point, v0, tile->vertices[poly->vertices[i]], tile->vertices[poly->vertices[i + 1]]);
            const float d = SqrMagnitude(p - point);
            if (d < best) {
                best = d;
                outPoint = p;
            }
        }
        return;
    }
    // Detail submeshes are parallel to polygons, so the position in the array is the key. The
    // polygon must therefore point into this tile's own array, not to a copy.
    const int index = int(poly - tile->polygons);
    const DetailSubmesh& submesh = tile->detailSubmeshes[index];
    for (int t = 0; t < submesh.triangleCount; ++t) {
        Vector3f v[3];
        detailTriangleVertices(*tile, *poly, submesh, tile->detailTriangles[submesh.triangleBase + t], v);
        const Vector3f p = closestPointOnTriangle(point, v[0], v[1], v[2]);
        const float d = SqrMagnitude(p - point);
        if (d < best) {
            best = d;
            outPoint = p;
        }
    }
}
