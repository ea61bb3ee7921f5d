// Questions about one navigation mesh: nearest polygons, closest points, heights and portals,
// plus the sliced path search, string pulling and the local surface walks. One thread at a time.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

// Declares the search state and the query interface that run over one NavTileMesh. SearchNodePool
// hands out a SearchNode for a polygon reference, nodes name their parents by index, and
// SearchOpenList keeps pointers to them. NavTileQuery holds two pools and one open list by value,
// but the mesh and the height hook as plain pointers. The sliced search keeps its progress in
// m_Search between calls, so begin, step and one of the two end calls belong in that order on the
// same object.
struct NavQueryFilter {
    float areaCost[32];
    uint32_t includeMask;

    // Every cost 1, every layer walkable: the crowd's default.
    static NavQueryFilter defaults();
};

class NavHeightQuery {
public:
    virtual ~NavHeightQuery() = default;
    virtual NavStatus getHeight(const NavTile* tile, const NavMeshPolygon* polygon, const Vector3f& point, float* outHeight) const = 0;
};

// The three masks split one 32-bit word without overlap: 30 bits of parent index and one bit for
// each flag.
constexpr uint32_t kSearchNodeParentMask = 0x3FFFFFFFu;
constexpr uint32_t kSearchNodeOpen = 0x40000000u;
constexpr uint32_t kSearchNodeClosed = 0x80000000u;

struct SearchNode {
    Vector3f position;
    float cost;
    float total;
    uint32_t parentAndFlags;  // bits 0..29 parent index + 1 (0 none), bit 30 open, bit 31 closed
    NavPolyRef ref;

    uint32_t parent() const { return parentAndFlags & kSearchNodeParentMask; }
    // Replaces the low 30 bits and keeps both flags: with parentAndFlags at 0x40000005,
    // setParent(9) leaves 0x40000009, still open, with its parent now at array index 8.
    void setParent(uint32_t indexPlusOne) { parentAndFlags = (parentAndFlags & ~kSearchNodeParentMask) | (indexPlusOne & kSearchNodeParentMask); }
    bool isOpen() const { return (parentAndFlags & kSearchNodeOpen) != 0; }
    bool isClosed() const { return (parentAndFlags & kSearchNodeClosed) != 0; }
};

class SearchNodePool {
public:
    bool init(int maxNodes, int hashSize);
    void release();
    SearchNode* getNode(NavPolyRef ref);
    SearchNode* findNode(NavPolyRef ref) const;
    void clearNodes();
    // One-based, so that 0 can stand for no parent: m_Nodes[0] gives 1 and nullptr gives 0. The
    // node must belong to this pool, since the subtraction has a meaning only inside one array.
    uint32_t indexPlusOne(const SearchNode* node) const { return node != nullptr ? uint32_t(node - m_Nodes) + 1 : 0; }
    // Inverse of indexPlusOne: 0 gives nullptr, which ends a walk up the parents. There is no
    // upper bound check, so the index must come from this same pool.
    SearchNode* nodeAt(uint32_t indexPlusOne) const { return indexPlusOne != 0 ? &m_Nodes[indexPlusOne - 1] : nullptr; }
    int maxNodes() const { return m_MaxNodes; }
    int hashSize() const { return m_HashSize; }
    int nodeCount() const { return m_NodeCount; }

private:
    SearchNode* m_Nodes = nullptr;
    uint16_t* m_Buckets = nullptr;
    uint16_t* m_Next = nullptr;
    int m_MaxNodes = 0;
    int m_HashSize = 0;
    int m_NodeCount = 0;
};

class SearchOpenList {
public:
    bool init(int capacity);
    void release();
    void push(SearchNode* node);
    SearchNode* pop();
    void modify(SearchNode* node);
    // Resets the count alone. The heap array stays allocated, and the nodes that were listed keep
    // their open flags.
    void clearList() { m_Count = 0; }
    bool empty() const { return m_Count == 0; }

private:
    void bubbleUp(int i, SearchNode* node);
    void trickleDown(int i, SearchNode* node);
    // Holds pointers, not copies, so changing a node does not move its entry by itself.
    SearchNode** m_Heap = nullptr;
    int m_Capacity = 0;
    int m_Count = 0;
};

uint32_t searchNodeHash(NavPolyRef ref);

class NavTileQuery {
public:
    static NavTileQuery* createQuery(const NavTileMesh* mesh, int maxNodes);
    static void destroyQuery(NavTileQuery* query);

    // Keeps the pointer, so the hook must stay alive for as long as this query may use it.
    void setHeightQuery(const NavHeightQuery* hook) { m_HeightQuery = hook; }
    const NavTileMesh* mesh() const { return m_Mesh; }

    NavStatus findNearestPoly(const Vector3f& centre, const Vector3f& extents, const NavQueryFilter& filter, NavPolyRef* outRef, Vector3f* outPoint) const;
    NavStatus closestPointOnPoly(NavPolyRef ref, const Vector3f& point, Vector3f* outPoint) const;
    NavStatus closestPointOnPolyBoundary(NavPolyRef ref, const Vector3f& point, Vector3f* outPoint) const;
    NavStatus getPolyHeight(NavPolyRef ref, const Vector3f& point, float* outHeight) const;
    NavStatus portalPoints(NavPolyRef fromRef, NavPolyRef toRef, Vector3f* outLeft, Vector3f* outRight, uint8_t* outFromType, uint8_t* outToType) const;
    bool passFilter(NavPolyRef ref, const NavQueryFilter& filter) const;
    float costFactor(NavPolyRef ref, const NavQueryFilter& filter) const;

    // Sliced path search.
    NavStatus beginPathSearch(NavPolyRef startRef, NavPolyRef endRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter* filter);
    // PathCorridor::optimizeTopology passes nullptr for outIterations, as it has no use for the
    // count.
    NavStatus stepPathSearch(int maxIterations, int* outIterations);
    NavStatus endPathSearch(NavPolyRef* outPath, int* outCount, int maxPath);
    NavStatus endPathSearchPartial(const NavPolyRef* existing, int existingCount, NavPolyRef* outPath, int* outCount, int maxPath);

    NavStatus findStraightPath(const Vector3f& startPoint, const Vector3f& endPoint, const NavPolyRef* path, int pathCount,
        Vector3f* outPoints, uint8_t* outFlags, NavPolyRef* outRefs, int* outCount, int maxPoints) const;

    // Surface queries: baked links only.
    NavStatus moveAlongSurface(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
        Vector3f* outPoint, NavPolyRef* outVisited, int* outVisitedCount, int maxVisited);
    NavStatus raycast(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
        float* outT, Vector3f* outHitPoint, Vector3f* outHitNormal, NavPolyRef* outPath, int* outPathCount, int maxPath) const;
    NavStatus raycastWithCost(NavPolyRef startRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter,
        float* outT, Vector3f* outHitNormal, uint32_t* outLastFlags, float* outCost, float* outHitHeight) const;
    NavStatus findLocalNeighbourhood(NavPolyRef startRef, const Vector3f& centre, float radius, const NavQueryFilter& filter,
        NavPolyRef* outRefs, NavPolyRef* outParents, int* outCount, int maxCount);
    NavStatus getPolyWallSegments(NavPolyRef ref, const NavQueryFilter& filter, float* outSegments, NavPolyRef* outSegmentRefs,
        int* outCount, int maxSegments) const;

    SearchNodePool& mainPool() { return m_MainPool; }
    SearchNodePool& smallPool() { return m_SmallPool; }
    // maxNodes starts at 0, so a query whose main pool was never given nodes answers false.
    bool hasMainPool() const { return m_MainPool.maxNodes() > 0; }

private:
    // With constructor and destructor private, outside code has to go through createQuery and
    // destroyQuery and cannot put a query on the stack.
    NavTileQuery() = default;
    ~NavTileQuery();
    float heuristic(NavPolyRef ref, const Vector3f& endPoint) const;
    void expandNeighbour(NavPolyRef neighbour, NavPolyRef parentRef, NavPolyRef bestRef, SearchNode* bestNode);
    int polygonVertices(const NavTile* tile, const NavMeshPolygon* poly, Vector3f* out) const;
    void writeParentChain(SearchNodePool& pool, SearchNode* last, NavPolyRef* outPath, int* outCount, int maxPath, NavStatus& status) const;

    // What a search needs to resume on a later call. The two points are copies, but filter is a
    // pointer, so the filter object must outlive the search.
    struct SlicedSearch {
        NavStatus status;
        SearchNode* bestNode;
        float bestHeuristic;
        NavPolyRef startRef;
        NavPolyRef endRef;
        Vector3f startPoint;
        Vector3f endPoint;
        const NavQueryFilter* filter;
    };

    const NavTileMesh* m_Mesh = nullptr;
    const NavHeightQuery* m_HeightQuery = nullptr;
    SlicedSearch m_Search{};
    SearchNodePool m_SmallPool;
    SearchNodePool m_MainPool;
    SearchOpenList m_OpenList;
};
