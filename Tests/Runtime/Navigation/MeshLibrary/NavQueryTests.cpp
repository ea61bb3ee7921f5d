/*
 * Exercises NavTileQuery, its node pool and its open list on tiles of one or four squares, 10 m
 * wide. A test authors a tile set, hands it to MeshFixture, which builds the mesh and the query,
 * and compares the results of single calls with values worked out by hand. Edits to an authored
 * tile come before the push_back that copies it into the set, since later ones would not reach the
 * mesh.
 */
#include <gtest/gtest.h>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

// The pool is keyed by plain numbers, so references 1 to 2048 need not name polygons; this mesh
// has just one. 2048 nodes give 2048 / 4 = 512 hash slots. getNode adds an unknown reference and
// returns null once the pool is full, while findNode only looks, so it can show that 77 was
// forgotten.
TEST(NavTileQuery, NodePoolSizesItsHashAndRunsOut) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    MeshFixture fixture(set, 2048);
    SearchNodePool& pool = fixture.query->mainPool();
    EXPECT_EQ(pool.hashSize(), 512);
    for (NavPolyRef ref = 1; ref <= 2048; ++ref) ASSERT_NE(pool.getNode(ref), nullptr);
    EXPECT_EQ(pool.getNode(2049), nullptr);
    EXPECT_EQ(pool.getNode(77)->ref, 77u);  // a known reference is found, not added
    pool.clearNodes();
    EXPECT_EQ(pool.findNode(77), nullptr);
}

TEST(NavTileQuery, OpenListPopsInOrderOfTotal) {
    SearchOpenList list;
    ASSERT_TRUE(list.init(8));
    SearchNode nodes[6]{};
    const float totals[6] = {5, 3, 8, 1, 4, 2};
    for (int i = 0; i < 6; ++i) {
        nodes[i].total = totals[i];
        list.push(&nodes[i]);
    }
    // The new total goes in before modify, which then moves the node to its place. Node 2 drops
    // from 8 to 0.5 and so pops first instead of last.
    nodes[2].total = 0.5f;
    list.modify(&nodes[2]);
    const float expected[6] = {0.5f, 1, 2, 3, 4, 5};
    for (float e : expected) EXPECT_FLOAT_EQ(list.pop()->total, e);
    EXPECT_TRUE(list.empty());
    list.release();
}

TEST(NavTileQuery, QueryWithoutMainPoolStillWalksTheSurface) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 2));
    // With zero nodes there is no main pool, yet polyAt and moveAlongSurface must work. Going from
    // (1, 1) to (9, 9) leaves the first 5 m square, hence at least two visited polygons.
    MeshFixture fixture(set, 0);
    ASSERT_NE(fixture.query, nullptr);
    EXPECT_FALSE(fixture.query->hasMainPool());
    const NavPolyRef start = fixture.polyAt(Vector3f(1, 0, 1));
    Vector3f result;
    NavPolyRef visited[8];
    int count = 0;
    EXPECT_TRUE(NavStatusSucceeded(fixture.query->moveAlongSurface(start, Vector3f(1, 0, 1), Vector3f(9, 0, 9), fixture.filter, &result, visited, &count, 8)));
    EXPECT_GE(count, 2);
}

TEST(NavTileQuery, PortalPointsFollowThePortalBytes) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    set.tiles.push_back(gridTile(set, 1, 0, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    NavTile& left = *fixture.mesh->tileAt(0, 0, 0);
    // A tile reference carries polygon index 0, so it doubles as the reference of the tile's only
    // square.
    const NavPolyRef from = fixture.mesh->tileRef(&left);
    const NavPolyRef to = fixture.mesh->tileRef(fixture.mesh->tileAt(1, 0, 0));
    // The walk below has no end check; it relies on the shared border at x = 10 having produced a
    // link.
    PolygonLink* link = &left.links[left.polygons[0].firstLink];
    while (link->target != to) link = &left.links[link->next];
    ASSERT_EQ(link->portalMin, 0);
    ASSERT_EQ(link->portalMax, 255);
    const Vector3f& v0 = left.vertices[left.polygons[0].vertices[link->edge]];
    const Vector3f& v1 = left.vertices[left.polygons[0].vertices[(link->edge + 1) % 4]];
    Vector3f l, r;
    ASSERT_EQ(fixture.query->portalPoints(from, to, &l, &r, nullptr, nullptr), kNavSucceeded);
    EXPECT_EQ(l, v0);
    EXPECT_EQ(r, v1);
    // The link is edited in place, in the tile data the query reads. Bytes 64 and 192 of 255 lie
    // 2.51 m and 7.53 m along the edge, 5.02 m apart, which is why the length check allows 0.03.
    link->portalMin = 64;
    link->portalMax = 192;
    ASSERT_EQ(fixture.query->portalPoints(from, to, &l, &r, nullptr, nullptr), kNavSucceeded);
    EXPECT_NEAR(l.z, v0.z + (v1.z - v0.z) * 64.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(r.z, v0.z + (v1.z - v0.z) * 192.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(r.z - l.z), 5.0f, 0.03f);  // the middle half of the 10 m edge
    EXPECT_EQ(fixture.query->portalPoints(from, from, &l, &r, nullptr, nullptr), kNavFailed | kNavBadParameter);
}

TEST(NavTileQuery, HeightsComeFromTheDetailTriangles) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 1);
    for (Vector3f& v : tile.vertices) v.y = v.x * 0.1f;  // a slope rising 1 m over the tile
    set.tiles.push_back(tile);
    MeshFixture fixture(set);
    const NavPolyRef ref = fixture.polyAt(Vector3f(5, 0.5f, 5));
    ASSERT_NE(ref, 0u);
    float height = 0.0f;
    EXPECT_EQ(fixture.query->getPolyHeight(ref, Vector3f(5, 9, 5), &height), kNavSucceeded);
    EXPECT_NEAR(height, 0.5f, 1e-5f);
    // Outside every detail triangle: no height, and the closest point keeps the interpolated one.
    EXPECT_EQ(fixture.query->getPolyHeight(ref, Vector3f(12, 0, 5), &height), kNavFailed | kNavBadParameter);
    Vector3f closest;
    // x = 12 is pulled back to the edge at x = 10, where the slope gives 10 * 0.1 = 1.
    EXPECT_EQ(fixture.query->closestPointOnPoly(ref, Vector3f(12, 0, 5), &closest), kNavSucceeded);
    EXPECT_NEAR(closest.x, 10.0f, 1e-5f);
    EXPECT_NEAR(closest.y, 1.0f, 1e-4f);
    EXPECT_EQ(fixture.query->getPolyHeight(0, Vector3f(), &height), kNavFailed | kNavBadParameter);
}

class FixedHeight : public NavHeightQuery {
public:
    NavStatus getHeight(const NavTile*, const NavMeshPolygon*, const Vector3f&, float* outHeight) const override {
        *outHeight = 7.0f;
        return kNavSucceeded;
    }
};

TEST(NavTileQuery, HeightHookAnswersForGroundPolygons) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    MeshFixture fixture(set);
    FixedHeight hook;
    fixture.query->setHeightQuery(&hook);
    Vector3f closest;
    ASSERT_EQ(fixture.query->closestPointOnPoly(fixture.polyAt(Vector3f(5, 0, 5)), Vector3f(5, 0, 5), &closest), kNavSucceeded);
    EXPECT_FLOAT_EQ(closest.y, 7.0f);
}

TEST(NavTileQuery, NearestPolygonRespectsTheFilter) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    tile.polygons[0].area = 3;
    set.tiles.push_back(tile);
    MeshFixture fixture(set);
    NavPolyRef ref = 0;
    Vector3f nearest;
    // The box is given as half extents: it reaches to 2 + 4 = 6, past the edges of polygon 0 at 5,
    // so the second search can find a neighbour.
    fixture.query->findNearestPoly(Vector3f(2, 0, 2), Vector3f(4, 1, 4), fixture.filter, &ref, &nearest);
    EXPECT_EQ(fixture.mesh->decodePoly(ref), 0u);
    EXPECT_EQ(nearest, Vector3f(2, 0, 2));
    NavQueryFilter noArea3 = fixture.filter;
    noArea3.includeMask &= ~(1u << 3);
    fixture.query->findNearestPoly(Vector3f(2, 0, 2), Vector3f(4, 1, 4), noArea3, &ref, &nearest);
    // (5, 0, 2) and (2, 0, 5) are both 3 m away but in different squares, so the test rules out
    // polygon 0 without naming the winner.
    EXPECT_NE(fixture.mesh->decodePoly(ref), 0u);
    EXPECT_FLOAT_EQ(distance2D(nearest, Vector3f(2, 0, 2)), 3.0f);
    EXPECT_FLOAT_EQ(fixture.query->costFactor(fixture.mesh->tileRef(fixture.mesh->tileBySlot(0)), fixture.filter), 1.0f);
    EXPECT_FLOAT_EQ(fixture.query->costFactor(0, fixture.filter), kNavFloatMax);
}

}}  // namespace ::ORVEX_FILE_ID
