/*
 * Builds the authored layouts, written blobs and mesh fixture that the navigation tests share.
 * Data goes from an authored set through the writer into bytes, from which MeshFixture initialises
 * a mesh and then creates a query over it. Linking this code in also registers the engine memory
 * environment with googletest.
 */
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Tests/Support/EngineMemoryEnvironment.h"

namespace {
// The initialiser runs before main, so the environment is set up ahead of the first test.
// googletest owns the object; do not delete it.
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
}

namespace NavTestMeshes {

NavAuthoredTile gridTile(const NavAuthoredTileSet& set, int tileX, int tileY, int cells, float y, float bottomInset) {
    NavAuthoredTile tile = NavGridTile(set, tileX, tileY, cells, y);
    // The first cells + 1 vertices are the row at the lowest z.
    for (int column = 0; column <= cells; ++column) tile.vertices[size_t(column)].z += bottomInset;
    return tile;
}

NavAuthoredTileSet wallGapLayout() {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 2));
    set.tiles.push_back(gridTile(set, 1, 0, 2));
    // The inset moves this tile's lower row from z = 10 to 10.5, off the border plane, so no links
    // form there.
    set.tiles.push_back(gridTile(set, 0, 1, 2, 0.0f, 0.5f));
    set.tiles.push_back(gridTile(set, 1, 1, 2));
    return set;
}

std::vector<uint8_t> writeSet(const NavAuthoredTileSet& set) {
    std::vector<uint8_t> out;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(WriteNavTileSet(set, out, error)) << error;
    return out;
}

std::vector<uint8_t> writeTile(const NavAuthoredTileSet& set, const NavAuthoredTile& tile) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(WriteNavTileData(set, tile, out, error)) << error;
    return out;
}

MeshFixture::MeshFixture(const NavAuthoredTileSet& set, int maxNodes) : MeshFixture(writeSet(set), maxNodes) {}

MeshFixture::MeshFixture(std::vector<uint8_t> setBlob, int maxNodes) : blob(std::move(setBlob)) {
    mesh = NavTileMesh::create();
    // The status is kept, not checked, so a test can assert on it itself.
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
    // The box reaches 0.1 m sideways and 1 m up and down; keep points further than 0.1 m from an
    // edge to get a definite polygon. ref stays 0 if the search sets nothing.
    query->findNearestPoly(point, Vector3f(0.1f, 1.0f, 0.1f), filter, &ref, &nearest);
    return ref;
}

int linkCount(const NavTile& tile, const NavMeshPolygon& poly) {
    int count = 0;
    for (uint32_t i = poly.firstLink; i != kNavNullLink; i = tile.links[i].next) ++count;
    return count;
}

}  // namespace NavTestMeshes
