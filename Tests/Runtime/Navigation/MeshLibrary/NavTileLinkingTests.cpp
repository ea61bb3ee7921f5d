/*
 * Checks how NavTileMesh connects polygons: across tile borders, within a tile whose link slots
 * run out, through off-mesh links, and again after a tile is dropped and restored. Most tests
 * build a mesh through MeshFixture and then read the link chains straight from the tile data,
 * since the links are the result under test. A chain starts at a polygon's firstLink, goes on by
 * index through next and ends at kNavNullLink. Box queries, which hand polygons to a callback in
 * batches, are checked here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

// Links of polygon `index` of a tile that leave across the border.
std::vector<PolygonLink> borderLinks(const NavTile& tile, int index) {
    // The links are returned as copies in chain order, which is not sorted by portal position.
    std::vector<PolygonLink> out;
    const NavMeshPolygon& poly = tile.polygons[index];
    for (uint32_t i = poly.firstLink; i != kNavNullLink; i = tile.links[i].next)
        if (tile.links[i].side != kNavInsideTile) out.push_back(tile.links[i]);
    return out;
}

TEST(NavTileLinking, AnEdgeMeetingTwoNeighbourPolygonsGetsTwoPortals) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    set.tiles.push_back(gridTile(set, 1, 0, 2));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    const NavTile& left = *fixture.mesh->tileAt(0, 0, 0);
    // The left tile's one 10 m edge faces two 5 m squares on the right, so it should carry one
    // link for each.
    const std::vector<PolygonLink> links = borderLinks(left, 0);
    ASSERT_EQ(links.size(), 2u);
    std::vector<std::pair<int, int>> portals;
    for (const PolygonLink& link : links) {
        EXPECT_EQ(link.side, 0);
        portals.push_back({link.portalMin, link.portalMax});
    }
    // Sorting makes the checks independent of the order in which the links were chained.
    std::sort(portals.begin(), portals.end());
    // Half of the edge is 0.5 * 255 = 127.5, stored as 127. Both portals use the same byte for the
    // shared point, so there is neither gap nor overlap between them.
    EXPECT_EQ(portals[0], std::make_pair(0, 127));
    EXPECT_EQ(portals[1], std::make_pair(127, 255));
    // And the neighbour's two polygons each link back across side 4.
    const NavTile& right = *fixture.mesh->tileAt(1, 0, 0);
    // Squares are numbered row by row along x, so 0 and 2 are the two that touch the border at x =
    // 10.
    EXPECT_EQ(borderLinks(right, 0).size(), 1u);
    EXPECT_EQ(borderLinks(right, 2).size(), 1u);
    EXPECT_EQ(borderLinks(right, 0)[0].side, 4);
    // An edge that is off the border plane by more than 0.01 finds nothing.
    NavPolyRef refs[4];
    // Two floats for each of the four possible references.
    float ranges[8];
    EXPECT_EQ(fixture.mesh->findConnectingPolys(Vector3f(10.02f, 0, 0), Vector3f(10.02f, 0, 10), &right, 4, refs, ranges, 4), 0);
    EXPECT_EQ(fixture.mesh->findConnectingPolys(Vector3f(10.005f, 0, 0), Vector3f(10.005f, 0, 10), &right, 4, refs, ranges, 4), 2);
}

TEST(NavTileLinking, EdgesLinkOnlyWhenTheirHeightsMeet) {
    // leftY0 is the height of the left tile's corners at z = 0 and leftY1 of those at z = 10; the
    // right tile is flat at rightY.
    struct Case { float leftY0, leftY1, rightY; bool linked; };
    const Case cases[] = {
        {0.0f, 0.0f, 0.9f, true},    // within 2 x stepHeight (1.0)
        {0.0f, 0.0f, 1.1f, false},   // above it along the whole overlap
        {-2.0f, 2.0f, 0.0f, true},   // the difference changes sign along the edge
    };
    for (const Case& c : cases) {
        NavAuthoredTileSet set;
        NavAuthoredTile left = gridTile(set, 0, 0, 1);
        // In the third case the edge climbs from -2 to 2 against a flat 0. Both ends are 2 m
        // apart, more than the limit of 1.0, yet the edges cross at z = 5 and must link.
        for (Vector3f& v : left.vertices) v.y = v.z < 5.0f ? c.leftY0 : c.leftY1;
        set.tiles.push_back(left);
        set.tiles.push_back(gridTile(set, 1, 0, 1, c.rightY));
        MeshFixture fixture(set);
        ASSERT_EQ(fixture.status, kNavSucceeded);
        EXPECT_EQ(borderLinks(*fixture.mesh->tileAt(0, 0, 0), 0).size(), c.linked ? 1u : 0u) << c.rightY << " " << c.leftY1;
    }
}

TEST(NavTileLinking, ExhaustedLinkAreaKeepsWhatWasMade) {
    NavAuthoredTileSet set;
    const std::vector<uint8_t> full = writeTile(set, gridTile(set, 0, 0, 3));
    NavMeshTileHeader header;
    // The header is copied out because a byte vector is not a header object; it is changed here
    // and copied back below.
    std::memcpy(&header, full.data(), sizeof(header));
    // Keep 5 of the link slots: the internal links alone need 24.
    const size_t links = 104 + size_t(header.vertexCount) * 12 + size_t(header.polyCount) * 36;
    // The shortened tile is the data up to and including link slot 5, followed by whatever came
    // after the full link area. A 3 x 3 grid has 12 inner edges with a link from either side,
    // hence the 24.
    std::vector<uint8_t> small(full.begin(), full.begin() + long(links + 5 * 12));
    small.insert(small.end(), full.begin() + long(links + size_t(header.linkCapacity) * 12), full.end());
    // The capacity changes only now, as the line above still needs the old value to skip the full
    // link area.
    header.linkCapacity = 5;
    std::memcpy(small.data(), &header, sizeof(header));

    NavTileMesh* mesh = NavTileMesh::create();
    NavMeshGridParams params{};
    // The mesh is set up by hand because the cut tile is not part of a written set. The tile size
    // has to match the 10 m of the authored tile, and 16 polygons leave room for its 9.
    params.tileWidth = params.tileDepth = 10.0f;
    params.maxTiles = 1;
    params.maxPolys = 16;
    ASSERT_EQ(mesh->initFromParams(params, 1), kNavSucceeded);
    // Running out of link slots does not make the insertion fail; the tile goes in with the links
    // that fitted.
    ASSERT_EQ(mesh->insertTile(small.data(), int(small.size()), 0, 0, nullptr), kNavSucceeded);
    const NavTile& tile = *mesh->tileBySlot(0);
    int made = 0;
    // Summing over the chains proves that the five slots are all in use, and the empty free list
    // that none is left over.
    for (int i = 0; i < tile.header->polyCount; ++i) made += linkCount(tile, tile.polygons[i]);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(tile.linkFreeList, kNavNullLink);
    NavTileMesh::destroy(mesh);
}

// Records the size of each batch it is handed, so a test can see how a query split its results.
class BatchCounter : public NavQueryCallback {
public:
    void process(const NavTile*, const NavPolyRef*, NavMeshPolygon* const*, int count) override { batches.push_back(count); }
    std::vector<int> batches;
};

TEST(NavTileLinking, BoxQueriesDeliverBatchesOfAtMost32) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 6));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    BatchCounter counter;
    // The half extents of 6 around (5, 5) cover the whole tile, so all 6 x 6 = 36 squares are
    // found and come as 32 + 4.
    EXPECT_EQ(fixture.mesh->queryPolygons(Vector3f(5, 0, 5), Vector3f(6, 1, 6), counter), kNavSucceeded);
    EXPECT_EQ(counter.batches, (std::vector<int>{32, 4}));
    // A small box through the bounds tree finds only the polygons around it.
    BatchCounter corner;
    // The box spans 0.3 to 0.7, well inside the first square of 10 / 6 = 1.67 m.
    fixture.mesh->queryPolygons(Vector3f(0.5f, 0, 0.5f), Vector3f(0.2f, 1, 0.2f), corner);
    EXPECT_EQ(corner.batches, (std::vector<int>{1}));
}

TEST(NavTileLinking, OffMeshLinksHangOntoTheirLandingPolygons) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    tile.polygons.pop_back();  // a hole where the upper right square was
    NavAuthoredOffMeshLink oneWay;
    oneWay.start = Vector3f(2.5f, 0.2f, 2.5f);
    oneWay.end = Vector3f(2.5f, 0.2f, 7.5f);
    oneWay.bidirectional = false;
    tile.offMeshLinks.push_back(oneWay);
    // Copied from oneWay, so it has the same start and is one-way as well; only the end differs.
    NavAuthoredOffMeshLink intoTheHole = oneWay;
    intoTheHole.end = Vector3f(7.5f, 0.3f, 7.5f);
    tile.offMeshLinks.push_back(intoTheHole);
    set.tiles.push_back(tile);
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    const NavTile& t = *fixture.mesh->tileBySlot(0);
    const NavPolyRef base = fixture.mesh->tileRef(&t);
    // Counts links from one polygon to another of the same tile. The polygon index sits in the low
    // bits of a reference, so or-ing it into the tile reference names the target.
    auto linksInto = [&](int poly, int target) {
        int count = 0;
        for (uint32_t i = t.polygons[poly].firstLink; i != kNavNullLink; i = t.links[i].next)
            if (t.links[i].target == (base | uint32_t(target))) ++count;
        return count;
    };
    // Ground polygon 0 holds both starts, polygon 2 the first link's end; the links are polygons 3 and 4.
    EXPECT_EQ(linksInto(0, 3), 1);
    // The link is one-way: its landing polygon gets no link back into it, although the link
    // polygon itself is connected at both ends.
    EXPECT_EQ(linksInto(2, 3), 0);
    EXPECT_EQ(linkCount(t, t.polygons[3]), 2);
    // The start vertex moved onto the ground; the end over the hole stays unconnected where it was.
    EXPECT_FLOAT_EQ(t.vertices[t.polygons[3].vertices[0]].y, 0.0f);
    // Only the start found ground, so there is one link where polygon 3 has two.
    EXPECT_EQ(linkCount(t, t.polygons[4]), 1);
    EXPECT_FLOAT_EQ(t.vertices[t.polygons[4].vertices[1]].y, 0.3f);
}

TEST(NavTileLinking, DroppingATileTakesBackTheLinksIntoIt) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    set.tiles.push_back(gridTile(set, 1, 0, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    NavTile* right = fixture.mesh->tileAt(1, 0, 0);
    ASSERT_EQ(borderLinks(*fixture.mesh->tileAt(0, 0, 0), 0).size(), 1u);
    // The left tile is never touched directly; its link has to go as a side effect of dropping the
    // neighbour, or it would point at a tile that is gone.
    ASSERT_EQ(fixture.mesh->dropTile(fixture.mesh->tileRef(right), nullptr, nullptr), kNavSucceeded);
    EXPECT_EQ(borderLinks(*fixture.mesh->tileAt(0, 0, 0), 0).size(), 0u);
    // Index 1 is the right tile, the second one pushed into the set. The fixture keeps the written
    // blob, so the tile can be read from it again, and its return must link the left tile anew.
    ASSERT_EQ(fixture.mesh->restoreTileFromSet(fixture.blob.data(), int(fixture.blob.size()), 1), kNavSucceeded);
    EXPECT_EQ(borderLinks(*fixture.mesh->tileAt(0, 0, 0), 0).size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
