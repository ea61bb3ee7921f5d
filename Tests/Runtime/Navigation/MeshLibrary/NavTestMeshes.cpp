#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

#include <gtest/gtest.h>

#include <string>

#include "Tests/Support/EngineMemoryEnvironment.h"

namespace {
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
}

namespace NavTestMeshes {

NavAuthoredTile gridTile(const NavAuthoredTileSet& set, int tileX, int tileY, int cells, float y, float bottomInset) {
    NavAuthoredTile tile;
    tile.tileX = tileX;
    tile.tileY = tileY;
    const float x0 = set.origin.x + float(tileX) * set.tileWidth, z0 = set.origin.z + float(tileY) * set.tileDepth;
    const float dx = set.tileWidth / float(cells), dz = set.tileDepth / float(cells);
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            const float z = row == 0 ? z0 + bottomInset : z0 + float(row) * dz;
            tile.vertices.push_back(Vector3f(x0 + float(column) * dx, y, z));
        }
    auto at = [cells](int row, int column) { return uint16_t(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            NavAuthoredPolygon poly;
            poly.vertices = {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1)};
            tile.polygons.push_back(poly);
        }
    return tile;
}

NavAuthoredTileSet wallGapLayout() {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 2));
    set.tiles.push_back(gridTile(set, 1, 0, 2));
    set.tiles.push_back(gridTile(set, 0, 1, 2, 0.0f, 0.5f));
    set.tiles.push_back(gridTile(set, 1, 1, 2));
    return set;
}

std::vector<uint8_t> writeSet(const NavAuthoredTileSet& set) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(WriteNavTileSet(set, out, error)) << error;
    return out;
}

std::vector<uint8_t> writeTile(const NavAuthoredTileSet& set, const NavAuthoredTile& tile) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(WriteNavTileData(set, tile, out, error)) << error;
    return out;
}

MeshFixture::MeshFixture(const NavAuthoredTileSet& set, int maxNodes) : blob(writeSet(set)) {
    mesh = NavTileMesh::create();
    status = mesh->initFromTileSet(blob.data(), int(blob.size()));
    query = NavTileQuery::createQuery(mesh, maxNodes);
}

MeshFixture::~MeshFixture() {
    NavTileQuery::destroyQuery(query);
    NavTileMesh::destroy(mesh);
}

NavPolyRef MeshFixture::polyAt(const Vector3f& point) const {
    NavPolyRef ref = 0;
    Vector3f nearest;
    query->findNearestPoly(point, Vector3f(0.1f, 1.0f, 0.1f), filter, &ref, &nearest);
    return ref;
}

int linkCount(const NavTile& tile, const NavMeshPolygon& poly) {
    int count = 0;
    for (uint32_t i = poly.firstLink; i != kNavNullLink; i = tile.links[i].next) ++count;
    return count;
}

}  // namespace NavTestMeshes
