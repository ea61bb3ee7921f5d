#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"

NavQueryFilter NavQueryFilter::defaults() {
    NavQueryFilter filter;
    for (float& cost : filter.areaCost) cost = 1.0f;
    filter.includeMask = 0xFFFFFFFFu;
    return filter;
}

uint32_t searchNodeHash(NavPolyRef ref) {
    uint32_t a = ref;
    a += ~(a << 15);
    a ^= (a >> 10);
    a += (a << 3);
    a ^= (a >> 6);
    a += ~(a << 11);
    a ^= (a >> 16);
    return a;
}

bool SearchNodePool::init(int maxNodes, int hashSize) {
    release();
    if (maxNodes <= 0 || maxNodes > 0xFFFF || hashSize <= 0) return false;
    m_Nodes = navAllocArray<SearchNode>(size_t(maxNodes));
    m_Buckets = navAllocArray<uint16_t>(size_t(hashSize));
    m_Next = navAllocArray<uint16_t>(size_t(maxNodes));
    if (m_Nodes == nullptr || m_Buckets == nullptr || m_Next == nullptr) {
        release();
        return false;
    }
    m_MaxNodes = maxNodes;
    m_HashSize = hashSize;
    clearNodes();
    return true;
}

void SearchNodePool::release() {
    navFree(m_Nodes);
    navFree(m_Buckets);
    navFree(m_Next);
    m_Nodes = nullptr;
    m_Buckets = m_Next = nullptr;
    m_MaxNodes = m_HashSize = m_NodeCount = 0;
}

void SearchNodePool::clearNodes() {
    for (int i = 0; i < m_HashSize; ++i) m_Buckets[i] = 0xFFFF;
    m_NodeCount = 0;
}

SearchNode* SearchNodePool::findNode(NavPolyRef ref) const {
    if (m_HashSize == 0) return nullptr;
    for (uint16_t i = m_Buckets[searchNodeHash(ref) & uint32_t(m_HashSize - 1)]; i != 0xFFFF; i = m_Next[i])
        if (m_Nodes[i].ref == ref) return &m_Nodes[i];
    return nullptr;
}

SearchNode* SearchNodePool::getNode(NavPolyRef ref) {
    if (m_HashSize == 0) return nullptr;
    const uint32_t bucket = searchNodeHash(ref) & uint32_t(m_HashSize - 1);
    for (uint16_t i = m_Buckets[bucket]; i != 0xFFFF; i = m_Next[i])
        if (m_Nodes[i].ref == ref) return &m_Nodes[i];
    if (m_NodeCount >= m_MaxNodes) return nullptr;
    const uint16_t index = uint16_t(m_NodeCount++);
    SearchNode& node = m_Nodes[index];
    node.cost = 0.0f;
    node.total = 0.0f;
    node.parentAndFlags = 0;
    node.ref = ref;
    m_Next[index] = m_Buckets[bucket];
    m_Buckets[bucket] = index;
    return &node;
}

bool SearchOpenList::init(int capacity) {
    release();
    m_Heap = navAllocArray<SearchNode*>(size_t(capacity) + 1);
    if (m_Heap == nullptr) return false;
    m_Capacity = capacity;
    return true;
}

void SearchOpenList::release() {
    navFree(m_Heap);
    m_Heap = nullptr;
    m_Capacity = m_Count = 0;
}

void SearchOpenList::bubbleUp(int i, SearchNode* node) {
    int parent = (i - 1) / 2;
    while (i > 0 && m_Heap[parent]->total > node->total) {
        m_Heap[i] = m_Heap[parent];
        i = parent;
        parent = (i - 1) / 2;
    }
    m_Heap[i] = node;
}

void SearchOpenList::trickleDown(int i, SearchNode* node) {
    int child = i * 2 + 1;
    while (child < m_Count) {
        if (child + 1 < m_Count && m_Heap[child]->total > m_Heap[child + 1]->total) ++child;
        m_Heap[i] = m_Heap[child];
        i = child;
        child = i * 2 + 1;
    }
    bubbleUp(i, node);
}

void SearchOpenList::push(SearchNode* node) {
    // The pool never holds more nodes than the list has room for, so a push always fits.
    if (m_Count >= m_Capacity + 1) return;
    ++m_Count;
    bubbleUp(m_Count - 1, node);
}

SearchNode* SearchOpenList::pop() {
    if (m_Count == 0) return nullptr;
    SearchNode* top = m_Heap[0];
    --m_Count;
    if (m_Count > 0) trickleDown(0, m_Heap[m_Count]);
    return top;
}

void SearchOpenList::modify(SearchNode* node) {
    for (int i = 0; i < m_Count; ++i) {
        if (m_Heap[i] != node) continue;
        bubbleUp(i, node);
        return;
    }
}

NavTileQuery* NavTileQuery::createQuery(const NavTileMesh* mesh, int maxNodes) {
    void* memory = navAlloc(sizeof(NavTileQuery));
    if (memory == nullptr) return nullptr;
    NavTileQuery* query = new (memory) NavTileQuery();
    query->m_Mesh = mesh;
    bool ok = query->m_SmallPool.init(64, 32);
    if (ok && maxNodes > 0) {
        const int hashSize = std::max(1, int(navNextPow2(uint32_t(maxNodes / 4))));
        ok = query->m_MainPool.init(maxNodes, hashSize) && query->m_OpenList.init(maxNodes);
    }
    if (!ok) {
        destroyQuery(query);
        return nullptr;
    }
    return query;
}

void NavTileQuery::destroyQuery(NavTileQuery* query) {
    if (query == nullptr) return;
    query->~NavTileQuery();
    navFree(query);
}

NavTileQuery::~NavTileQuery() {
    m_SmallPool.release();
    m_MainPool.release();
    m_OpenList.release();
}

int NavTileQuery::polygonVertices(const NavTile* tile, const NavMeshPolygon* poly, Vector3f* out) const {
    for (int i = 0; i < poly->vertexCount; ++i) out[i] = tile->vertices[poly->vertices[i]];
    return poly->vertexCount;
}

bool NavTileQuery::passFilter(NavPolyRef ref, const NavQueryFilter& filter) const {
    if (const RuntimeOffMeshLink* record = m_Mesh->runtimeOffMeshLink(ref))
        return (filter.includeMask & (1u << (record->area & 31))) != 0 && record->firstLink != kNavNullLink;
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return false;
    return (filter.includeMask & poly->flags) != 0;
}

namespace { namespace ORVEX_FILE_ID {

// A tile's data may hold any stored override: one below 0 or of no number is none, as the setter
// stores it, since a negative cost would make a loop through the link cheaper each time round.
bool overrides(float costOverride) { return costOverride >= 0.0f; }

}}  // namespace ::ORVEX_FILE_ID

float NavTileQuery::costFactor(NavPolyRef ref, const NavQueryFilter& filter) const {
    using ORVEX_FILE_ID::overrides;
    if (const RuntimeOffMeshLink* record = m_Mesh->runtimeOffMeshLink(ref))
        return overrides(record->costOverride) ? record->costOverride : filter.areaCost[record->area & 31];
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return kNavFloatMax;
    if (poly->type() == kNavPolyOffMesh) {
        const int index = m_Mesh->tileOffMeshLinkIndex(ref);
        if (index >= 0 && overrides(tile->offMeshLinks[index].costOverride)) return tile->offMeshLinks[index].costOverride;
    }
    return filter.areaCost[poly->area() & 31];
}

namespace { namespace ORVEX_FILE_ID {

class NearestQuery : public NearestPolygonCollector {
public:
    NearestQuery(const NavTileQuery& query, const NavQueryFilter& filter, const Vector3f& centre)
        : NearestPolygonCollector(centre), m_Query(query), m_Filter(filter) {}

protected:
    bool closestPoint(const NavTile*, NavPolyRef ref, const NavMeshPolygon* polygon, Vector3f& outPoint) const override {
        return (m_Filter.includeMask & polygon->flags) != 0 && NavStatusSucceeded(m_Query.closestPointOnPoly(ref, centre(), &outPoint));
    }

private:
    const NavTileQuery& m_Query;
    const NavQueryFilter& m_Filter;
};

}}  // namespace ::ORVEX_FILE_ID

NavStatus NavTileQuery::findNearestPoly(const Vector3f& centre, const Vector3f& extents, const NavQueryFilter& filter, NavPolyRef* outRef, Vector3f* outPoint) const {
    ORVEX_FILE_ID::NearestQuery query(*this, filter, centre);
    const NavStatus status = m_Mesh->queryPolygons(centre, extents, query);
    if (outRef != nullptr) *outRef = query.nearestRef();
    if (outPoint != nullptr) *outPoint = query.nearestPoint();
    return status;
}

NavStatus NavTileQuery::closestPointOnPolyBoundary(NavPolyRef ref, const Vector3f& point, Vector3f* outPoint) const {
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return kNavFailed | kNavBadParameter;
    Vector3f vertices[kNavMaxPolyVertices];
    float distances[kNavMaxPolyVertices], ts[kNavMaxPolyVertices];
    const int count = polygonVertices(tile, poly, vertices);
    if (distanceToPolygonEdges2D(point, vertices, count, distances, ts)) {
        *outPoint = point;
        return kNavSucceeded;
    }
    int nearest = 0;
    for (int i = 1; i < count; ++i)
        if (distances[i] < distances[nearest]) nearest = i;
    *outPoint = lerp3(vertices[nearest], vertices[(nearest + 1) % count], ts[nearest]);
    return kNavSucceeded;
}

NavStatus NavTileQuery::closestPointOnPoly(NavPolyRef ref, const Vector3f& point, Vector3f* outPoint) const {
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return kNavFailed | kNavBadParameter;
    if (poly->type() == kNavPolyOffMesh) {
        const Vector3f& v0 = tile->vertices[poly->vertices[0]];
        const Vector3f& v1 = tile->vertices[poly->vertices[1]];
        *outPoint = SqrMagnitude(point - v0) < SqrMagnitude(point - v1) ? v0 : v1;
        return kNavSucceeded;
    }
    Vector3f result;
    closestPointOnPolyBoundary(ref, point, &result);
    float height = 0.0f;
    if (NavStatusSucceeded(getPolyHeight(ref, result, &height))) {
        result.y = height;
    } else if ((tile->header->flags & kNavTileHasHeightMesh) != 0) {
        const Vector3f& v0 = tile->vertices[poly->vertices[0]];
        for (int i = 2; i < poly->vertexCount; ++i) {
            if (heightOnTriangle(result, v0, tile->vertices[poly->vertices[i - 1]], tile->vertices[poly->vertices[i]], height)) {
                result.y = height;
                break;
            }
        }
    }
    *outPoint = result;
    return kNavSucceeded;
}

NavStatus NavTileQuery::getPolyHeight(NavPolyRef ref, const Vector3f& point, float* outHeight) const {
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(m_Mesh->resolveRef(ref, &tile, &poly))) return kNavFailed | kNavBadParameter;
    if (poly->type() == kNavPolyOffMesh) {
        const Vector3f& v0 = tile->vertices[poly->vertices[0]];
        const Vector3f& v1 = tile->vertices[poly->vertices[1]];
        const float d0 = Magnitude(point - v0), d1 = Magnitude(point - v1);
        const float sum = d0 + d1;
        if (outHeight != nullptr) *outHeight = sum > 0.0f ? v0.y + (v1.y - v0.y) * d0 / sum : v0.y;
        return kNavSucceeded;
    }
    if (m_HeightQuery != nullptr) return m_HeightQuery->getHeight(tile, poly, point, outHeight);
    if ((tile->header->flags & kNavTileHasHeightMesh) != 0) return kNavFailed;
    const DetailSubmesh& submesh = tile->detailSubmeshes[poly - tile->polygons];
    if (submesh.triangleCount == 0) return kNavFailed | kNavBadParameter;
    for (int t = 0; t < submesh.triangleCount; ++t) {
        Vector3f v[3];
        detailTriangleVertices(*tile, *poly, submesh, tile->detailTriangles[submesh.triangleBase + t], v);
        float height;
        if (heightOnTriangle(point, v[0], v[1], v[2], height)) {
            if (outHeight != nullptr) *outHeight = height;
            return kNavSucceeded;
        }
    }
    return kNavFailed | kNavBadParameter;
}

NavStatus NavTileQuery::portalPoints(NavPolyRef fromRef, NavPolyRef toRef, Vector3f* outLeft, Vector3f* outRight, uint8_t* outFromType, uint8_t* outToType) const {
    const NavTile* fromTile = nullptr;
    const NavMeshPolygon* fromPoly = nullptr;
    const NavTile* toTile = nullptr;
    const NavMeshPolygon* toPoly = nullptr;
    const bool fromResolves = NavStatusSucceeded(m_Mesh->resolveRef(fromRef, &fromTile, &fromPoly));
    const bool toResolves = NavStatusSucceeded(m_Mesh->resolveRef(toRef, &toTile, &toPoly));
    if (!fromResolves && m_Mesh->tileByRef(fromRef) == nullptr) return kNavFailed | kNavBadParameter;
    if (!toResolves && m_Mesh->tileByRef(toRef) == nullptr) return kNavFailed | kNavBadParameter;
    if (outFromType != nullptr) *outFromType = fromResolves ? fromPoly->type() : uint8_t(kNavPolyOffMesh);
    if (outToType != nullptr) *outToType = toResolves ? toPoly->type() : uint8_t(kNavPolyOffMesh);

    if (fromResolves && toResolves) {
        const PolygonLink* link = nullptr;
        for (uint32_t i = fromPoly->firstLink; i != kNavNullLink; i = fromTile->links[i].next)
            if (fromTile->links[i].target == toRef) {
                link = &fromTile->links[i];
                break;
            }
        if (link == nullptr) return kNavFailed | kNavBadParameter;
        if (fromPoly->type() == kNavPolyOffMesh) {
            *outLeft = *outRight = fromTile->vertices[fromPoly->vertices[link->edge]];
            return kNavSucceeded;
        }
        if (toPoly->type() == kNavPolyOffMesh) {
            for (uint32_t i = toPoly->firstLink; i != kNavNullLink; i = toTile->links[i].next)
                if (toTile->links[i].target == fromRef) {
                    *outLeft = *outRight = toTile->vertices[toPoly->vertices[toTile->links[i].edge]];
                    return kNavSucceeded;
                }
            return kNavFailed | kNavBadParameter;
        }
        const Vector3f& v0 = fromTile->vertices[fromPoly->vertices[link->edge]];
        const Vector3f& v1 = fromTile->vertices[fromPoly->vertices[(link->edge + 1) % fromPoly->vertexCount]];
        *outLeft = v0;
        *outRight = v1;
        if (link->side != kNavInsideTile && !(link->portalMin == 0 && link->portalMax == 255)) {
            constexpr float s = 1.0f / 255.0f;
            const float tmin = std::max(float(link->portalMin) * s, 0.0f);
            const float tmax = std::min(float(link->portalMax) * s, 1.0f);
            *outLeft = lerp3(v0, v1, tmin);
            *outRight = lerp3(v0, v1, tmax);
        }
        return kNavSucceeded;
    }

    const NavTile* tile = m_Mesh->tileByRef(fromRef);
    for (const PolygonLink* link = m_Mesh->firstRuntimeLink(tile, fromRef); link != nullptr; link = m_Mesh->nextRuntimeLink(tile, link)) {
        if (link->target != toRef) continue;
        const RuntimeOffMeshLink* record = m_Mesh->runtimeOffMeshLink(fromRef);
        if (record == nullptr) record = m_Mesh->runtimeOffMeshLink(toRef);
        if (record == nullptr) return kNavFailed;
        *outLeft = *outRight = link->edge == 0 ? record->start : record->end;
        return kNavSucceeded;
    }
    return kNavFailed;
}
