// Small authored layouts for the navigation library's tests, written through the data builder.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"
#include "Tools/DataBuilder/NavTileSetWriter.h"

namespace NavTestMeshes {

// A tile of cells × cells squares at height y; bottomInset pulls the row nearest the cell's
// lower z border back from it, so that border is a wall.
NavAuthoredTile gridTile(const NavAuthoredTileSet& set, int tileX, int tileY, int cells, float y = 0.0f, float bottomInset = 0.0f);

// 2 × 2 tiles of 10 m, each 2 × 2 squares; a wall runs along z = 10 except over column 1 (x 10..20).
NavAuthoredTileSet wallGapLayout();

std::vector<uint8_t> writeSet(const NavAuthoredTileSet& set);
std::vector<uint8_t> writeTile(const NavAuthoredTileSet& set, const NavAuthoredTile& tile);

// Owns a mesh built from a set, and a query over it.
struct MeshFixture {
    explicit MeshFixture(const NavAuthoredTileSet& set, int maxNodes = 2048);
    // From a written set.
    explicit MeshFixture(std::vector<uint8_t> setBlob, int maxNodes = 2048);
    ~MeshFixture();
    MeshFixture(const MeshFixture&) = delete;
    MeshFixture& operator=(const MeshFixture&) = delete;

    NavPolyRef polyAt(const Vector3f& point) const;

    std::vector<uint8_t> blob;
    NavTileMesh* mesh = nullptr;
    NavTileQuery* query = nullptr;
    NavStatus status = 0;
    NavQueryFilter filter = NavQueryFilter::defaults();
};

// Counts the links of a polygon of the tile data.
int linkCount(const NavTile& tile, const NavMeshPolygon& poly);

}  // namespace NavTestMeshes
