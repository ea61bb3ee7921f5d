// The baked tile data ("DNAV" 13) and tile sets ("MSET" 1), little-endian and used in place:
// the records below are the exact byte layout of the blobs.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Navigation/MeshLibrary/NavStatus.h"

constexpr uint32_t kNavTileMagic = 0x444E4156u;  // bytes 56 41 4E 44
constexpr int32_t kNavTileVersion = 13;
constexpr uint32_t kNavTileSetMagic = 0x4D534554u;  // bytes 54 45 53 4D
constexpr int32_t kNavTileSetVersion = 1;

constexpr uint32_t kNavNullLink = 0xFFFFFFFFu;
constexpr uint16_t kNavBorderEdge = 0x8000;  // neighbour code bit: the edge lies on the tile border
constexpr int kNavMaxPolyVertices = 6;
constexpr uint8_t kNavInsideTile = 0xFF;  // link side / off-mesh side: not toward a neighbour tile
constexpr uint32_t kNavTileHasHeightMesh = 1;  // header flag: detail triangles are a height mesh
constexpr int kNavTileOwnsData = 1;  // insertTile flag: the mesh frees the blob
constexpr uint8_t kNavOffMeshBidirectional = 1;
constexpr float kNavFloatMax = 3.4028235e38f;

enum NavPolyType : uint8_t { kNavPolyGround = 0, kNavPolyOffMesh = 1 };

struct NavMeshGridParams {
    Vector3f origin;
    float tileWidth;
    float tileDepth;
    int32_t maxTiles;
    int32_t maxPolys;
};

struct NavMeshTileHeader {
    uint32_t magic;
    int32_t version;
    int32_t tileX;
    int32_t tileY;
    int32_t layer;
    uint32_t reserved;
    int32_t polyCount;
    int32_t vertexCount;
    int32_t linkCapacity;
    int32_t detailSubmeshCount;
    int32_t detailVertexCount;
    int32_t detailTriangleCount;
    int32_t boundsNodeCount;
    int32_t offMeshLinkCount;
    int32_t offMeshPolyBase;
    uint32_t flags;
    float walkerHeight;
    float walkerRadius;
    float stepHeight;
    Vector3f boundsMin;
    Vector3f boundsMax;
    float boundsQuantFactor;
};

struct NavMeshPolygon {
    uint32_t firstLink;
    uint16_t vertices[kNavMaxPolyVertices];
    uint16_t neighbours[kNavMaxPolyVertices];
    uint32_t flags;
    uint8_t vertexCount;
    uint8_t areaAndType;
    uint8_t padding[2];

    uint8_t area() const { return areaAndType & 0x3F; }
    uint8_t type() const { return areaAndType >> 6; }
    void setAreaAndType(uint8_t area, uint8_t type) { areaAndType = uint8_t((area & 0x3F) | (type << 6)); }
};

struct PolygonLink {
    NavPolyRef target;
    uint32_t next;
    uint8_t edge;
    uint8_t side;
    uint8_t portalMin;
    uint8_t portalMax;
};

struct DetailSubmesh {
    uint32_t vertexBase;
    uint32_t triangleBase;
    uint16_t vertexCount;
    uint16_t triangleCount;
};

struct DetailTriangle {
    uint16_t vertices[3];
    uint16_t edgeFlags;
};

struct BoundsNode {
    uint16_t quantMin[3];
    uint16_t quantMax[3];
    int32_t index;  // >= 0 leaf polygon; < 0 inner node spanning -index nodes
};

struct TileOffMeshLink {
    Vector3f start;
    Vector3f end;
    float radius;
    float costOverride;  // -1 = none
    uint16_t polygon;
    uint8_t flags;
    uint8_t side;
    uint32_t userValue;
};

struct NavMeshTileSetHeader {
    uint32_t magic;
    int32_t version;
    int32_t tileCount;
    NavMeshGridParams params;
};

// Each tile-set entry is this, then dataSize bytes of tile data.
struct NavMeshTileSetEntry {
    NavPolyRef tileRef;
    int32_t dataSize;
};

static_assert(sizeof(Vector3f) == 12);
static_assert(sizeof(NavMeshGridParams) == 28);
static_assert(sizeof(NavMeshTileHeader) == 104);
static_assert(sizeof(NavMeshPolygon) == 36);
static_assert(sizeof(PolygonLink) == 12);
static_assert(sizeof(DetailSubmesh) == 12);
static_assert(sizeof(DetailTriangle) == 8);
static_assert(sizeof(BoundsNode) == 16);
static_assert(sizeof(TileOffMeshLink) == 40);
static_assert(sizeof(NavMeshTileSetHeader) == 40);
static_assert(sizeof(NavMeshTileSetEntry) == 8);

// Checks a tile blob before the mesh uses it in place: magic, version, every section inside
// size and every index inside its section. polyLimit is the most polygons a reference addresses.
NavStatus validateTileData(const uint8_t* data, int size, uint32_t polyLimit);
