// Writes navigation tile sets from authored convex polygons, keeping the tile format's rules:
// neighbour codes, one detail submesh per polygon, a depth-first bounds tree, off-mesh link
// polygons last, and a link area large enough for every link the mesh makes at run time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

struct NavAuthoredPolygon {
    std::vector<uint16_t> vertices;  // at most 6, counter-clockwise seen from above (x right, z up: positive area)
    uint8_t area = 0;                // navigation layer 0..31; the polygon's flags are 1 << area
};

struct NavAuthoredOffMeshLink {
    Vector3f start;  // inside the tile
    Vector3f end;    // in the tile or a neighbouring cell
    float radius = 0.5f;
    bool bidirectional = true;
    uint8_t area = 0;
    float costOverride = -1.0f;
    uint32_t userValue = 0;
};

struct NavAuthoredTile {
    int tileX = 0;
    int tileY = 0;
    int layer = 0;
    std::vector<Vector3f> vertices;
    std::vector<NavAuthoredPolygon> polygons;
    std::vector<NavAuthoredOffMeshLink> offMeshLinks;
    bool heightMesh = false;  // the detail section is a height mesh: the tile's surface is the polygon fans
};

struct NavAuthoredTileSet {
    Vector3f origin;
    float tileWidth = 10.0f;
    float tileDepth = 10.0f;
    float walkerHeight = 2.0f;
    float walkerRadius = 0.5f;
    float stepHeight = 0.5f;
    int maxTiles = 0;  // 0: the number of tiles
    int maxPolys = 0;  // 0: room above the most polygons of any tile for its run-time off-mesh links
    std::vector<NavAuthoredTile> tiles;
};

// The tile of cell (tileX, tileY) of the set's grid as cells × cells squares at height y.
NavAuthoredTile NavGridTile(const NavAuthoredTileSet& set, int tileX, int tileY, int cells, float y);

// One tile's data blob, for the slot grid of `set`. False with a reason when a rule is broken.
bool WriteNavTileData(const NavAuthoredTileSet& set, const NavAuthoredTile& tile, std::vector<uint8_t>& out, std::string& error);
// The whole set, tile i in slot i with salt 1.
bool WriteNavTileSet(const NavAuthoredTileSet& set, std::vector<uint8_t>& out, std::string& error);
// The set of ready tile blobs on the grid of `set` (whose tiles only size the polygon room), blob i
// in slot i with salt 1.
bool AssembleNavTileSet(const NavAuthoredTileSet& set, const std::vector<std::vector<uint8_t>>& tiles, std::vector<uint8_t>& out,
                        std::string& error);
