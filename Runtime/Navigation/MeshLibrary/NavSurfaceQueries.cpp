// Local walks over the baked links: sliding along the surface, rays, the neighbourhood of a
// point and the walls of a polygon. They use the query's small node pool.
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

namespace { namespace ORVEX_FILE_ID {

// Answers local questions by following polygon links outward from a start reference.
// moveAlongSurface and findLocalNeighbourhood search breadth first: they clear the small node
// pool, mark nodes closed when they are queued and keep parent indices in them, so each call
// discards what the pool held before. The two ray walks need no pool, since they step from one
// polygon to the next through the edge where the ray leaves. getPolyWallSegments looks at a single
// polygon and splits its border edges into open and closed stretches.
constexpr int kMaxQueue = 48;
// A ray walks at most this many polygons: degenerate polygons can hand it back and forth forever.
constexpr int kMaxRaySteps = 4096;

// A first-in, first-out queue of small-pool nodes.
struct NodeQueue {
    SearchNode* nodes[kMaxQueue];
    int count = 0;
    bool push(SearchNode* node) {
        if (count >= kMaxQueue) return false;
        nodes[count++] = node;
        return true;
    }
    // Needs count > 0, which both search loops test first. The remaining nodes move down one slot,
    // so a pop costs time in proportion to the queue length, at most 47 moves.
    SearchNode* popFront() {
        SearchNode* first = nodes[0];
        for (int i = 1; i < count; ++i) nodes[i - 1] = nodes[i];
        --count;
        return first;
    }
};

// Overwrites the whole word, so an earlier parent or other flags are lost. The parent is stored as
// index plus one, which leaves 0 to mean no parent, as for the start node.
void markClosed(SearchNode* node, uint32_t parentIndexPlusOne) {
    node->parentAndFlags = kSearchNodeClosed | (parentIndexPlusOne & kSearchNodeParentMask);
}

// Turns the edge a quarter turn in the horizontal plane and ignores its slope. An edge from (0, 0,
// 0) to (0, 0, 2) gives (1, 0, 0). An edge with no horizontal length gives the zero vector instead
// of dividing by zero.
Vector3f normalizedWallNormal(const Vector3f& a, const Vector3f& b) {
    const Vector3f e = b - a;
    Vector3f n(e.z, 0.0f, -e.x);
    const float length = Magnitude(n);
    return length > 0.0f ? n / length : n;
}

// A stretch of a border edge in portal units, where 0 is the edge's first vertex and 255 its
// second. Reference 0 marks the end stops. The bounds are 16-bit signed because those stops use -1
// and 256, which do not fit a byte.
struct WallInterval {
    NavPolyRef ref;
    int16_t tmin;
    int16_t tmax;
};

// Keeps the list ordered along the edge, which the gap search in getPolyWallSegments relies on.
// The new interval goes before the first one that starts at or after its end: 0..100 lands ahead
// of 100..200. When the list is full the interval is dropped without notice.
void insertInterval(WallInterval* intervals, int& count, int max, int16_t tmin, int16_t tmax, NavPolyRef ref) {
    if (count + 1 > max) return;
    int at = 0;
    while (at < count && tmax > intervals[at].tmin) ++at;
    for (int i = count; i > at; --i) intervals[i] = intervals[i - 1];
    intervals[at] = WallInterval{ref, tmin, tmax};
    ++count;
}

}}  // namespace ::ORVEX_FILE_ID

NavStatus NavTileQuery::moveAlongSurface(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
    Vector3f* outPoint, NavPolyRef* outVisited, int* outVisitedCount, int maxVisited) {
    using namespace ORVEX_FILE_ID;
    *outVisitedCount = 0;
    const NavTile* startTile = nullptr;
    const NavMeshPolygon* startPoly = nullptr;
    // A point that is no number walks nowhere yet would be handed back as the result.
    if (!IsFinite(startPoint) || !IsFinite(endPoint)) return kNavFailed | kNavBadParameter;
    if (startRef == 0 || NavStatusFailed(m_Mesh->resolveRef(startRef, &startTile, &startPoly))) return kNavFailed | kNavBadParameter;
    // A start polygon the filter excludes is a plain failure without the bad parameter bit, so
    // callers can tell it from a stale reference.
    if ((filter.includeMask & startPoly->flags) == 0) return kNavFailed;

    m_SmallPool.clearNodes();
    SearchNode* startNode = m_SmallPool.getNode(startRef);
    markClosed(startNode, 0);
    NodeQueue queue;
    queue.push(startNode);

    // The search stays within a circle around the midpoint of the move. Going from x = 0 to x = 4
    // gives centre 2 and radius 2.001; the small margin keeps the radius above zero when start and
    // end coincide.
    const Vector3f centre = (startPoint + endPoint) * 0.5f;
    const float radius = Magnitude(endPoint - startPoint) * 0.5f + 0.001f;
    const float radiusSquared = radius * radius;
    Vector3f bestPoint = startPoint;
    float bestDistance = kNavFloatMax;
    SearchNode* bestNode = startNode;

    while (queue.count > 0) {
        SearchNode* current = queue.popFront();
        const NavTile* tile = nullptr;
        const NavMeshPolygon* poly = nullptr;
        m_Mesh->resolveRefUnchecked(current->ref, &tile, &poly);
        Vector3f vertices[kNavMaxPolyVertices];
        const int count = polygonVertices(tile, poly, vertices);
        // The end is reachable as it stands, so it is returned unchanged, including the height the
        // caller gave.
        if (pointInConvexPolygon2D(endPoint, vertices, count)) {
            bestNode = current;
            bestPoint = endPoint;
            break;
        }
        // Edge j runs from vertex j to vertex i, so in a quad the first turn handles edge 3, from
        // vertex 3 to vertex 0. Neighbour codes and links use the same edge number.
        for (int i = 0, j = count - 1; i < count; j = i++) {
            constexpr int kMaxEdgeNeighbours = 8;
            NavPolyRef neighbours[kMaxEdgeNeighbours];
            int neighbourCount = 0;
            const uint16_t code = poly->neighbours[j];
            // A border edge can touch several polygons of other tiles, which are found in the link
            // list. Any other edge has at most one neighbour, held in the code itself.
            if ((code & kNavBorderEdge) != 0) {
                for (uint32_t k = poly->firstLink; k != kNavNullLink && neighbourCount < kMaxEdgeNeighbours; k = tile->links[k].next) {
                    const PolygonLink& link = tile->links[k];
                    if (link.edge != j || link.target == 0) continue;
                    const NavTile* neighbourTile = nullptr;
                    const NavMeshPolygon* neighbourPoly = nullptr;
                    if (NavStatusFailed(m_Mesh->resolveRef(link.target, &neighbourTile, &neighbourPoly))) continue;
                    if ((filter.includeMask & neighbourPoly->flags) != 0) neighbours[neighbourCount++] = link.target;
                }
            } else if (code != 0) {
                // The code is the polygon index plus one within the same tile, 0 meaning no
                // neighbour: code 5 is polygon 4.
                const uint32_t index = uint32_t(code - 1);
                const NavPolyRef ref = m_Mesh->tileRef(tile) | index;
                if ((filter.includeMask & tile->polygons[index].flags) != 0) neighbours[neighbourCount++] = ref;
            }

            float t;
            const float distance = distancePointSegmentSquared2D(endPoint, vertices[j], vertices[i], t);
            // Passable edges are measured too, so the best point lies on a polygon the search has
            // reached even if the neighbour behind the edge is never queued. The strict comparison
            // keeps the first of equally near edges.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestPoint = lerp3(vertices[j], vertices[i], t);
                bestNode = current;
            }
            for (int n = 0; n < neighbourCount; ++n) {
                SearchNode* node = m_SmallPool.getNode(neighbours[n]);
                // Null means the pool has run out; closed means the polygon is already queued or
                // done.
                if (node == nullptr || node->isClosed()) continue;
                float tc;
                // The node stays open here, so the polygon can still be entered through another
                // edge that lies inside the circle.
                if (distancePointSegmentSquared2D(centre, vertices[j], vertices[i], tc) > radiusSquared) continue;
                // Tested before the node is closed: a node closed but not queued would never be
                // expanded, not even from a later polygon.
                if (queue.count >= kMaxQueue) continue;
                markClosed(node, m_SmallPool.indexPlusOne(current));
                queue.push(node);
            }
        }
    }

    *outPoint = bestPoint;
    NavStatus status = kNavSucceeded;
    // The parent indices set by markClosed lead from the best polygon back to the start, which
    // gives the polygons crossed on the way.
    writeParentChain(m_SmallPool, bestNode, outVisited, outVisitedCount, maxVisited, status);
    return status;
}

// The result is read from outT: kNavFloatMax means the end was reached, a smaller value is the
// share of the ray covered before it stopped. outHitPoint and outPathCount may be null,
// outHitNormal may not. The hit point is written only when a wall is hit.
NavStatus NavTileQuery::raycast(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
    float* outT, Vector3f* outHitPoint, Vector3f* outHitNormal, NavPolyRef* outPath, int* outPathCount, int maxPath) const {
    *outT = 0.0f;
    if (outPathCount != nullptr) *outPathCount = 0;
    if (startRef == 0 || !m_Mesh->refIsValid(startRef)) return kNavFailed | kNavBadParameter;
    *outHitNormal = Vector3f(0.0f, 0.0f, 0.0f);
    NavStatus status = kNavSucceeded;
    NavPolyRef current = startRef;
    int n = 0;
    float t = 0.0f;
    const Vector3f dir = endPoint - startPoint;
    for (int steps = 0; current != 0 && steps < ORVEX_FILE_ID::kMaxRaySteps; ++steps) {
        const NavTile* tile = nullptr;
        const NavMeshPolygon* poly = nullptr;
        m_Mesh->resolveRefUnchecked(current, &tile, &poly);
        Vector3f vertices[kNavMaxPolyVertices];
        const int count = polygonVertices(tile, poly, vertices);
        float tmin, tmax;
        int entryEdge, exitEdge;
        if (!intersectSegmentPolygon2D(startPoint, endPoint, vertices, count, tmin, tmax, entryEdge, exitEdge) && exitEdge != -1) break;
        // t never decreases, so a slightly smaller exit value from a later polygon cannot pull the
        // result back.
        if (tmax > t) t = tmax;
        // A full path buffer only sets the truncated bit; the ray itself goes on, so outT does not
        // depend on maxPath.
        if (n < maxPath) outPath[n++] = current;
        else status |= kNavResultTruncated;
        // No exit edge means that the segment ends inside this polygon.
        if (exitEdge == -1) {
            t = kNavFloatMax;
            break;
        }

        NavPolyRef next = 0;
        // Uses this polygon's own exit value, not the running maximum, because the point is
        // compared with portals on its exit edge.
        const Vector3f crossing = startPoint + dir * tmax;
        for (uint32_t k = poly->firstLink; k != kNavNullLink && next == 0; k = tile->links[k].next) {
            const PolygonLink& link = tile->links[k];
            if (link.edge != exitEdge) continue;
            const NavTile* nextTile = nullptr;
            const NavMeshPolygon* nextPoly = nullptr;
            if (NavStatusFailed(m_Mesh->resolveRef(link.target, &nextTile, &nextPoly))) continue;
            if (nextPoly->type() == kNavPolyOffMesh || (filter.includeMask & nextPoly->flags) == 0) continue;
            // The link covers the whole edge, so any crossing of the edge passes through it.
            if (link.side == kNavInsideTile || (link.portalMin == 0 && link.portalMax == 255)) {
                next = link.target;
                continue;
            }
            const Vector3f& v0 = vertices[link.edge];
            const Vector3f& v1 = vertices[(link.edge + 1) % count];
            constexpr float s = 1.0f / 255.0f;
            // A partial portal opens only a stretch of the edge. Sides 0 and 4 are compared along
            // z, sides 2 and 6 along x. On an edge from z = 0 to z = 10, a portal of 51..102 is
            // open from 2 to 4. The ends are swapped where the edge runs downwards, or the range
            // test would never hold.
            if (link.side == 0 || link.side == 4) {
                float lo = v0.z + (v1.z - v0.z) * (float(link.portalMin) * s);
                float hi = v0.z + (v1.z - v0.z) * (float(link.portalMax) * s);
                if (lo > hi) std::swap(lo, hi);
                if (crossing.z >= lo && crossing.z <= hi) next = link.target;
            } else if (link.side == 2 || link.side == 6) {
                float lo = v0.x + (v1.x - v0.x) * (float(link.portalMin) * s);
                float hi = v0.x + (v1.x - v0.x) * (float(link.portalMax) * s);
                if (lo > hi) std::swap(lo, hi);
                if (crossing.x >= lo && crossing.x <= hi) next = link.target;
            }
        }
        // No link on the exit edge lets the ray through at the crossing, so this edge is the wall.
        if (next == 0) {
            const Vector3f& a = vertices[exitEdge];
            const Vector3f& b = vertices[(exitEdge + 1) % count];
            *outHitNormal = ORVEX_FILE_ID::normalizedWallNormal(a, b);
            if (outHitPoint != nullptr) {
                Vector3f hit = startPoint + dir * t;
                float s;
                // Called only for s, the position along the wall edge, so that the hit takes the
                // height of the edge there rather than that of the straight ray.
                distancePointSegmentSquared2D(hit, a, b, s);
                hit.y = a.y + (b.y - a.y) * s;
                *outHitPoint = hit;
            }
            break;
        }
        current = next;
    }
    *outT = t;
    if (outPathCount != nullptr) *outPathCount = n;
    return status;
}

// Unlike raycast, a clear ray gives t = 1, and a failed start check leaves every output untouched.
// Being blocked is still a success: callers read t and the cost. Length and crossings are taken in
// the horizontal plane, and each of the last four outputs may be null.
NavStatus NavTileQuery::raycastWithCost(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
    float* outT, Vector3f* outHitNormal, uint32_t* outLastFlags, float* outCost, float* outHitHeight) const {
    if (startRef == 0 || !m_Mesh->refIsValid(startRef)) return kNavFailed | kNavBadParameter;
    const Vector3f d(endPoint.x - startPoint.x, 0.0f, endPoint.z - startPoint.z);
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    float tmin = 0.0f, t = 0.0f, cost = 0.0f;
    NavPolyRef current = startRef, last = startRef;
    Vector3f edgeA, edgeB;
    bool haveEdge = false;
    for (int steps = 0;; ++steps) {
        if (steps >= ORVEX_FILE_ID::kMaxRaySteps) {
            t = tmin;
            break;
        }
        // Remembers where the walk ends, for the flags and height below. If the filter blocks a
        // polygon, this is that polygon, not the one before it.
        last = current;
        const NavTile* tile = nullptr;
        const NavMeshPolygon* poly = nullptr;
        m_Mesh->resolveRefUnchecked(current, &tile, &poly);
        // The ray stops where it would enter the excluded polygon, and the cost becomes the
        // maximum float in place of the sum so far.
        if ((filter.includeMask & poly->flags) == 0) {
            cost = kNavFloatMax;
            t = tmin;
            break;
        }
        float chosen = kNavFloatMax;
        int chosenEdge = -1;
        NavPolyRef next = 0;
        for (int i = 0, j = poly->vertexCount - 1; i < poly->vertexCount; j = i++) {
            const Vector3f vj = tile->vertices[poly->vertices[j]] - startPoint;
            const Vector3f vi = tile->vertices[poly->vertices[i]] - startPoint;
            const float cj = d.x * vj.z - d.z * vj.x;
            const float ci = d.x * vi.z - d.z * vi.x;
            // cj and ci tell on which side of the ray each vertex lies. Only edges going from the
            // positive to the negative side count, which leaves out those crossing the other way.
            // The small tolerance rejects edges that lie along the ray.
            if (!((cj > 0.0001f && ci <= 0.0f) || (cj >= 0.0f && ci < -0.0001f))) continue;
            // Where the ray crosses the edge, as a share of the ray.
            const Vector3f e = vi - vj;
            const float denominator = d.x * e.z - d.z * e.x;
            if (denominator == 0.0f) continue;
            // For a ray 4 long in x and an edge from (1, 1) to (1, -1) in x and z, measured from
            // the start, this is -2 / -8 = 0.25.
            const float param = (vj.x * e.z - vj.z * e.x) / denominator;
            // The nearest crossing wins. Through a shared vertex two edges can tie, and then one
            // without a neighbour gives way to the next, so a ray through a corner is not stopped
            // while the other edge leads on.
            if (param < chosen || (param == chosen && next == 0)) {
                chosen = param;
                chosenEdge = j;
                next = 0;
                for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
                    if (tile->links[k].edge == j) {
                        next = tile->links[k].target;
                        break;
                    }
                // Copied out of the tile because the normal is worked out after the loop, when the
                // walk may already have moved on to another polygon.
                edgeA = tile->vertices[poly->vertices[j]];
                edgeB = tile->vertices[poly->vertices[i]];
                haveEdge = true;
            }
        }
        // With no edge to leave by, the rest of the ray is charged to this polygon: a length of
        // 10, tmin 0.25 and an area cost of 2 add 15.
        if (chosenEdge < 0) {
            t = 1.0f;
            cost += (1.0f - tmin) * length * filter.areaCost[poly->area() & 31];
            break;
        }
        cost += (chosen - tmin) * length * filter.areaCost[poly->area() & 31];
        // The ray ends in this polygon or on its edge. t is set to exactly 1, which the normal
        // test after the loop compares for equality.
        if (chosen > 0.9999f) {
            t = 1.0f;
            break;
        }
        // A start slightly outside its polygon can give a negative crossing, which must not lead
        // to a negative t.
        tmin = std::max(0.0f, chosen);
        if (next == 0 || !m_Mesh->refIsValid(next)) {
            t = tmin;
            break;
        }
        current = next;
    }
    *outT = t;
    if (outLastFlags != nullptr) {
        const NavTile* tile = nullptr;
        const NavMeshPolygon* poly = nullptr;
        *outLastFlags = NavStatusSucceeded(m_Mesh->resolveRef(last, &tile, &poly)) ? poly->flags : 0;
    }
    if (outHitNormal != nullptr)
        *outHitNormal = (t == 1.0f || !haveEdge) ? Vector3f(0.0f, 0.0f, 0.0f) : ORVEX_FILE_ID::normalizedWallNormal(edgeA, edgeB);
    if (outCost != nullptr) *outCost = cost;
    if (outHitHeight != nullptr) {
        float height;
        // The height output keeps its old value if the point has no height on the last polygon, so
        // callers should set it beforehand.
        if (NavStatusSucceeded(getPolyHeight(last, startPoint + (endPoint - startPoint) * t, &height))) *outHitHeight = height;
    }
    return kNavSucceeded;
}

// Collects polygons around the centre that do not overlap one another in the horizontal plane, so
// floors stacked above each other do not mix. The start comes first with parent 0, and outParents,
// if given, names the polygon from which each other one was reached.
NavStatus NavTileQuery::findLocalNeighbourhood(NavPolyRef startRef, const Vector3f& centre, float radius, const NavQueryFilter& filter,
    NavPolyRef* outRefs, NavPolyRef* outParents, int* outCount, int maxCount) {
    using namespace ORVEX_FILE_ID;
    *outCount = 0;
    if (startRef == 0 || !m_Mesh->refIsValid(startRef)) return kNavFailed | kNavBadParameter;
    m_SmallPool.clearNodes();
    SearchNode* startNode = m_SmallPool.getNode(startRef);
    markClosed(startNode, 0);
    NodeQueue queue;
    queue.push(startNode);
    NavStatus status = kNavSucceeded;
    int n = 0;
    if (maxCount > 0) {
        outRefs[n] = startRef;
        if (outParents != nullptr) outParents[n] = 0;
        ++n;
    } else {
        status |= kNavResultTruncated;
    }
    const float radiusSquared = radius * radius;

    while (queue.count > 0) {
        SearchNode* current = queue.popFront();
        const NavTile* tile = nullptr;
        const NavMeshPolygon* poly = nullptr;
        m_Mesh->resolveRefUnchecked(current->ref, &tile, &poly);
        for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next) {
            const NavPolyRef target = tile->links[k].target;
            if (target == 0) continue;
            SearchNode* node = m_SmallPool.getNode(target);
            if (node == nullptr || node->isClosed()) continue;
            const NavTile* targetTile = nullptr;
            const NavMeshPolygon* targetPoly = nullptr;
            if (NavStatusFailed(m_Mesh->resolveRef(target, &targetTile, &targetPoly))) continue;
            if (targetPoly->type() == kNavPolyOffMesh || (filter.includeMask & targetPoly->flags) == 0) continue;
            Vector3f left, right;
            if (NavStatusFailed(portalPoints(current->ref, target, &left, &right, nullptr, nullptr))) continue;
            float t;
            // The distance is to the portal, not to the polygon behind it. The node stays open, so
            // a nearer portal can still admit the polygon.
            if (distancePointSegmentSquared2D(centre, left, right, t) > radiusSquared) continue;
            // Closed before the overlap test, so a polygon rejected there is not tried again from
            // another side.
            markClosed(node, m_SmallPool.indexPlusOne(current));

            Vector3f targetVertices[kNavMaxPolyVertices];
            const int targetCount = polygonVertices(targetTile, targetPoly, targetVertices);
            bool overlaps = false;
            for (int r = 0; r < n && !overlaps; ++r) {
                bool linked = false;
                // Listed polygons that the current one links to are left out of the overlap test,
                // since they meet around the same polygon and touch along borders.
                for (uint32_t q = poly->firstLink; q != kNavNullLink && !linked; q = tile->links[q].next) linked = tile->links[q].target == outRefs[r];
                if (linked) continue;
                const NavTile* otherTile = nullptr;
                const NavMeshPolygon* otherPoly = nullptr;
                m_Mesh->resolveRefUnchecked(outRefs[r], &otherTile, &otherPoly);
                Vector3f otherVertices[kNavMaxPolyVertices];
                const int otherCount = polygonVertices(otherTile, otherPoly, otherVertices);
                overlaps = overlapPolygons2D(targetVertices, targetCount, otherVertices, otherCount);
            }
            // An overlapping polygon is not queued either, so nothing is reached through it.
            if (overlaps) continue;
            if (n < maxCount) {
                outRefs[n] = target;
                if (outParents != nullptr) outParents[n] = current->ref;
                ++n;
            } else {
                status |= kNavResultTruncated;
            }
            // Queued even when the output is full, so the walk goes on while the status reports
            // the truncation.
            queue.push(node);
        }
    }
    *outCount = n;
    return status;
}

// Writes six floats per segment, both end points in turn. Without outSegmentRefs only walls are
// written; with it, open stretches are written too, with the reference of the polygon behind them,
// and walls carry 0.
NavStatus NavTileQuery::getPolyWallSegments(NavPolyRef ref, const NavQueryFilter& filter, float* outSegments, NavPolyRef* outSegmentRefs,
    int* outCount, int maxSegments) const {
    using namespace ORVEX_FILE_ID;
    *outCount = 0;
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return kNavFailed | kNavBadParameter;
    NavStatus status = kNavSucceeded;
    int n = 0;
    auto emit = [&](const Vector3f& a, const Vector3f& b, NavPolyRef segmentRef) {
        // Segments beyond the limit are dropped and set the truncated bit, but the loops run on.
        if (n >= maxSegments) {
            status |= kNavResultTruncated;
            return;
        }
        float* s = &outSegments[n * 6];
        s[0] = a.x; s[1] = a.y; s[2] = a.z;
        s[3] = b.x; s[4] = b.y; s[5] = b.z;
        if (outSegmentRefs != nullptr) outSegmentRefs[n] = segmentRef;
        ++n;
    };
    for (int i = 0, j = poly->vertexCount - 1; i < poly->vertexCount; j = i++) {
        const Vector3f& vj = tile->vertices[poly->vertices[j]];
        const Vector3f& vi = tile->vertices[poly->vertices[i]];
        const uint16_t code = poly->neighbours[j];
        if ((code & kNavBorderEdge) != 0) {
            constexpr int kMaxIntervals = 16;
            WallInterval intervals[kMaxIntervals];
            int count = 0;
            for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next) {
                const PolygonLink& link = tile->links[k];
                if (link.edge != j || link.target == 0 || !passFilter(link.target, filter)) continue;
                insertInterval(intervals, count, kMaxIntervals, int16_t(link.portalMin), int16_t(link.portalMax), link.target);
            }
            // The end stops turn the stretch before the first portal and the one after the last
            // into ordinary gaps. A single portal of 51..102 leaves walls at 0..51 and 102..255,
            // that is 0 to 0.2 and 0.4 to 1 of the edge. With no portal, the whole edge is one
            // gap.
            insertInterval(intervals, count, kMaxIntervals, -1, 0, 0);
            insertInterval(intervals, count, kMaxIntervals, 255, 256, 0);
            // Starts at 1 because each turn looks back at the interval before it; entry 0 is
            // normally the lower end stop.
            for (int k = 1; k < count; ++k) {
                if (outSegmentRefs != nullptr && intervals[k].ref != 0) {
                    const float tmin = float(intervals[k].tmin) / 255.0f, tmax = float(intervals[k].tmax) / 255.0f;
                    emit(lerp3(vj, vi, tmin), lerp3(vj, vi, tmax), intervals[k].ref);
                }
                const int16_t from = intervals[k - 1].tmax, to = intervals[k].tmin;
                // Portals that touch, such as 0..100 and 100..255, leave no gap and so no wall of
                // zero length.
                if (from != to) emit(lerp3(vj, vi, float(from) / 255.0f), lerp3(vj, vi, float(to) / 255.0f), 0);
            }
            continue;
        }
        if (code != 0) {
            const NavPolyRef neighbour = m_Mesh->tileRef(tile) | uint32_t(code - 1);
            if (outSegmentRefs != nullptr) {
                emit(vj, vi, neighbour);
                continue;
            }
            // When only walls are wanted, an edge to a passable neighbour is skipped, while one to
            // a neighbour the filter rejects goes on to be written as a wall.
            if (passFilter(neighbour, filter)) continue;
        }
        emit(vj, vi, 0);
    }
    *outCount = n;
    return status;
}
