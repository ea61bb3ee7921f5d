// The run-time navigation mesh: a grid of baked tiles in x and z, stitched to their neighbours,
// addressed through salted polygon references, plus the off-mesh links added while the game runs.
// Changed on the main thread only; read concurrently by queries during the crowd update.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/MeshLibrary/NavTileFormat.h"

struct NavTile {
    uint32_t salt;
    uint32_t linkFreeList;
    NavMeshTileHeader* header;
    NavMeshPolygon* polygons;
    Vector3f* vertices;
    PolygonLink* links;
    DetailSubmesh* detailSubmeshes;
    Vector3f* detailVertices;
    DetailTriangle* detailTriangles;
    BoundsNode* boundsNodes;
    TileOffMeshLink* offMeshLinks;
    uint8_t* data;
    int32_t dataSize;
    int32_t flags;
    NavTile* next;
};

struct RuntimeOffMeshLink {
    Vector3f start;
    Vector3f end;
    float radius;
    float costOverride;  // -1 = none
    uint16_t reserved0;
    uint8_t bidirectional;
    uint8_t side;  // toward the end's cell, 0xFF = the end lies in the start tile
    uint32_t userValue;
    uint32_t firstLink;
    Vector3f snappedStart;
    Vector3f snappedEnd;
    uint16_t reserved1;
    uint32_t flags;
    uint8_t area;
    uint32_t next;
};

// The growable record pools of one tile slot for its run-time off-mesh links.
struct TileRuntimeLinks {
    int32_t polyCount;
    uint32_t* polyLinks;  // per ground polygon, the head of its list of run-time links
    uint32_t linkFreeList;
    int32_t linkCapacity;
    PolygonLink* links;
    uint32_t recordFreeList;
    int32_t recordCapacity;
    RuntimeOffMeshLink* records;
    uint32_t activeList;
};

// Receives the polygons that overlap a box, one tile at a time, at most 32 per call.
class NavQueryCallback {
public:
    virtual ~NavQueryCallback() = default;
    virtual void process(const NavTile* tile, const NavPolyRef* refs, NavMeshPolygon* const* polygons, int count) = 0;
};

// Keeps the polygon nearest a point among those a box query delivers (strictly nearer replaces).
class NearestPolygonCollector : public NavQueryCallback {
public:
    explicit NearestPolygonCollector(const Vector3f& centre) : m_Centre(centre) {}
    void process(const NavTile* tile, const NavPolyRef* refs, NavMeshPolygon* const* polygons, int count) override;
    NavPolyRef nearestRef() const { return m_NearestRef; }
    const Vector3f& nearestPoint() const { return m_NearestPoint; }

protected:
    // False skips the polygon.
    virtual bool closestPoint(const NavTile* tile, NavPolyRef ref, const NavMeshPolygon* polygon, Vector3f& outPoint) const = 0;
    const Vector3f& centre() const { return m_Centre; }

private:
    NavPolyRef m_NearestRef = 0;
    float m_NearestDistance = kNavFloatMax;
    Vector3f m_Centre;
    Vector3f m_NearestPoint;
};

// The three corners of a polygon's detail triangle: low indices name polygon vertices, the
// rest the submesh's own detail vertices.
inline void detailTriangleVertices(const NavTile& tile, const NavMeshPolygon& poly, const DetailSubmesh& submesh, const DetailTriangle& triangle, Vector3f* out) {
    for (int k = 0; k < 3; ++k) {
        const uint16_t vi = triangle.vertices[k];
        out[k] = vi < poly.vertexCount ? tile.vertices[poly.vertices[vi]] : tile.detailVertices[submesh.vertexBase + vi - poly.vertexCount];
    }
}

class NavTileMesh {
public:
    static NavTileMesh* create();
    static void destroy(NavTileMesh* mesh);

    NavStatus initFromParams(const NavMeshGridParams& params, int maxTiles);
    // setSize bounds every entry: a set whose entries run past it is refused.
    NavStatus initFromTileSet(const void* setBlob, int setSize);
    // Whether insertTile would take the blob's data: sound, and with polygons the references can name.
    NavStatus checkTileData(const uint8_t* data, int size) const;
    NavStatus insertTile(uint8_t* data, int size, int flags, NavPolyRef lastRef, NavPolyRef* outRef);
    NavStatus dropTile(NavPolyRef tileRef, uint8_t** outData, int* outSize);
    NavStatus restoreTileFromSet(const void* setBlob, int setSize, int slotIndex);

    NavPolyRef tileRef(const NavTile* tile) const;
    const NavTile* tileBySlot(int i) const { return i >= 0 && i < m_MaxTiles ? &m_Tiles[i] : nullptr; }
    NavTile* tileAt(int x, int y, int layer) const;
    int tilesAt(int x, int y, NavTile** out, int max) const;
    int neighbourTilesAt(int x, int y, int side, NavTile** out, int max) const;
    NavTile* tileByRef(NavPolyRef ref) const;
    int maxTiles() const { return m_MaxTiles; }
    int tileCount() const { return m_TileCount; }

    NavStatus resolveRef(NavPolyRef ref, const NavTile** outTile, const NavMeshPolygon** outPoly) const;
    void resolveRefUnchecked(NavPolyRef ref, const NavTile** outTile, const NavMeshPolygon** outPoly) const;
    bool refIsValid(NavPolyRef ref) const;

    NavPolyRef encodeRef(uint32_t salt, uint32_t slot, uint32_t poly) const {
        return (salt << (m_PolyBits + m_TileBits)) | (slot << m_PolyBits) | poly;
    }
    uint32_t decodeSalt(NavPolyRef ref) const { return (ref >> (m_PolyBits + m_TileBits)) & saltMask(); }
    uint32_t decodeSlot(NavPolyRef ref) const { return (ref >> m_PolyBits) & ((1u << m_TileBits) - 1u); }
    uint32_t decodePoly(NavPolyRef ref) const { return ref & ((1u << m_PolyBits) - 1u); }
    int saltBits() const { return int(m_SaltBits); }
    int tileBits() const { return int(m_TileBits); }
    int polyBits() const { return int(m_PolyBits); }

    const Vector3f& origin() const { return m_Origin; }
    float tileWidth() const { return m_TileWidth; }
    float tileDepth() const { return m_TileDepth; }

    NavStatus offMeshLinkEndpoints(NavPolyRef prevRef, NavPolyRef ref, Vector3f* outStart, Vector3f* outEnd) const;
    int tileOffMeshLinkIndex(NavPolyRef ref) const;
    NavPolyRef tileOffMeshLinkRef(int slot, int i) const;
    NavStatus setOffMeshLinkActive(NavPolyRef ref, bool active);
    NavStatus setOffMeshLinkCost(NavPolyRef ref, float cost);
    NavStatus offMeshLinkUserValue(NavPolyRef ref, uint32_t* outValue) const;
    NavStatus setOffMeshLinkUserValue(NavPolyRef ref, uint32_t value);
    uint32_t modificationCount() const { return m_ModificationCount; }

    // Tile linking and polygon queries.
    void connectInternalLinks(NavTile* tile);
    void connectOwnOffMeshLinks(NavTile* tile);
    void connectExternalLinks(NavTile* tile, NavTile* target, int side);
    void connectExternalOffMeshLinks(NavTile* tile, NavTile* target, int side);
    void disconnectExternalLinks(NavTile* tile, NavTile* target);
    int findConnectingPolys(const Vector3f& va, const Vector3f& vb, const NavTile* target, int side,
        NavPolyRef* outRefs, float* outRanges, int max) const;
    NavStatus queryPolygons(const Vector3f& centre, const Vector3f& extents, NavQueryCallback& callback) const;
    void queryPolygonsInTile(const NavTile* tile, const Vector3f& centre, const Vector3f& extents, NavQueryCallback& callback) const;
    NavPolyRef findNearestPolyInTile(const NavTile* tile, const Vector3f& centre, const Vector3f& extents, Vector3f* outNearestPoint) const;
    void closestPointOnPolyInTile(const NavTile* tile, const NavMeshPolygon* polygon, const Vector3f& point, Vector3f& outPoint) const;

    // Run-time off-mesh links.
    NavPolyRef addRuntimeOffMeshLink(const Vector3f& start, const Vector3f& end, uint32_t userValue, bool bidirectional, uint8_t area);
    void removeRuntimeOffMeshLink(NavPolyRef ref);
    void clearRuntimeLinks();
    const RuntimeOffMeshLink* runtimeOffMeshLink(NavPolyRef ref) const;
    NavStatus runtimeLinkEndpoints(NavPolyRef prevRef, const RuntimeOffMeshLink& record, Vector3f* outStart, Vector3f* outEnd) const;
    const PolygonLink* firstRuntimeLink(const NavTile* tile, NavPolyRef ref) const;
    const PolygonLink* nextRuntimeLink(const NavTile* tile, const PolygonLink* link) const;
    bool canEnterRuntimeLink(NavPolyRef fromRef, NavPolyRef toRef) const;
    bool isRuntimeLinkRef(NavPolyRef ref) const;
    const TileRuntimeLinks& runtimeLinksOfSlot(int slot) const { return m_RuntimeLinks[slot]; }

    NavMeshPolygon* polygonAt(const NavTile* tile, int index) const { return &tile->polygons[index]; }

private:
    NavTileMesh() = default;
    ~NavTileMesh();
    uint32_t saltMask() const { return m_SaltBits >= 32 ? 0xFFFFFFFFu : ((1u << m_SaltBits) - 1u); }
    int slotOf(const NavTile* tile) const { return int(tile - m_Tiles); }
    void bumpModificationCount();
    NavStatus takeSlot(NavPolyRef lastRef, NavTile*& outTile);
    void linkTileIntoMesh(NavTile* tile);
    NavStatus insertCopyOfEntry(const uint8_t* entryData, int entrySize, NavPolyRef lastRef);
    void resetRuntimeLinksOfSlot(int slot, int polyCount);
    void dropRuntimeLinksToward(NavTile* tile);
    void releaseRuntimeLinksOfSlot(int slot);
    TileOffMeshLink* bakedOffMeshLink(NavPolyRef ref) const;
    RuntimeOffMeshLink* runtimeRecord(NavPolyRef ref) const;

    // The grid cell of a coordinate, clamped so that any float maps to a cell.
    int cellX(float x) const;
    int cellY(float z) const;

    TileRuntimeLinks* m_RuntimeLinks = nullptr;
    Vector3f m_Origin;
    float m_TileWidth = 0.0f;
    float m_TileDepth = 0.0f;
    int m_MaxTiles = 0;
    int m_LookupSize = 0;
    int m_LookupMask = 0;
    int m_TileCount = 0;
    NavTile** m_Lookup = nullptr;
    NavTile* m_NextFree = nullptr;
    NavTile* m_Tiles = nullptr;
    uint32_t m_SaltBits = 0;
    uint32_t m_TileBits = 0;
    uint32_t m_PolyBits = 0;
    uint32_t m_ModificationCount = 1;
    // The cells that ever held a tile: box queries never walk beyond them.
    int m_CellBounds[4] = {0, 0, -1, -1};
};

// The side across from side s.
inline int oppositeSide(int side) { return (side + 4) & 7; }
// The grid hash of a cell, in wrapping 32-bit arithmetic on the signed coordinates.
inline uint32_t tileCellHash(int x, int y) { return uint32_t(x) * 0x8da6b343u + uint32_t(y) * 0xd8163841u; }
uint32_t navNextPow2(uint32_t v);
// The grid cell of a coordinate already divided by the cell size, saturated to ±2^30 so that the
// conversion is defined for any float; no number gives the low end.
int navClampedCell(float value);
uint32_t navLog2(uint32_t v);
