/*
 * Checks what the tile writer refuses, how it encodes what it accepts, and how the bake step cuts
 * solid boxes out of a set before writing it. Some tests read the written bytes directly; others
 * load them through MeshFixture and ask the mesh, because links between tiles exist only once the
 * tiles are connected. A tile from gridTile with two squares per side has ground polygons 0 to 3,
 * and each off-mesh link adds a polygon after them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"
#include "Tools/DataBuilder/NavMeshBake.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

TEST(NavTileSetWriter, RefusesPolygonsThatBreakTheFormat) {
    struct Case {
        const char* what;
        std::function<void(NavAuthoredTile&)> spoil;
    };
    // Grid vertices are numbered along x first, three to a row. So 0, 1, 4, 3 is the lower left
    // square wound the wrong way, and 0, 1, 2 is a straight line. Areas become bits of a 32-bit
    // mask, which makes 31 the highest. The link starts at x = 12, outside its own tile, which
    // covers 0 to 10.
    const Case cases[] = {
        {"seven vertices", [](NavAuthoredTile& t) { t.polygons[0].vertices = {0, 1, 2, 3, 4, 5, 6}; }},
        {"clockwise", [](NavAuthoredTile& t) { t.polygons[0].vertices = {0, 1, 4, 3}; }},
        {"no area", [](NavAuthoredTile& t) { t.polygons[0].vertices = {0, 1, 2}; }},
        {"missing vertex", [](NavAuthoredTile& t) { t.polygons[0].vertices[1] = 99; }},
        {"layer 32", [](NavAuthoredTile& t) { t.polygons[0].area = 32; }},
        {"link from outside", [](NavAuthoredTile& t) { t.offMeshLinks.push_back(NavAuthoredOffMeshLink{Vector3f(12, 0, 1), Vector3f(1, 0, 1)}); }},
    };
    for (const Case& c : cases) {
        NavAuthoredTileSet set;
        // A fresh tile for each case, so that one spoiled field never hides behind another.
        NavAuthoredTile tile = gridTile(set, 0, 0, 2);
        c.spoil(tile);
        set.tiles.push_back(tile);
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(WriteNavTileSet(set, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The tile itself is fine here. Only the limits of the set are at fault: 12 tile bits and 12
    // polygon bits.
    NavAuthoredTileSet crowded;
    crowded.maxTiles = 1 << 12;
    crowded.maxPolys = 1 << 12;
    crowded.tiles.push_back(gridTile(crowded, 0, 0, 1));
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(WriteNavTileSet(crowded, out, error));  // 8 salt bits
}

TEST(NavTileSetWriter, CodesNeighboursFlagsAndOffMeshPolygons) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    tile.polygons[3].area = 5;
    tile.offMeshLinks.push_back(NavAuthoredOffMeshLink{Vector3f(2, 0, 2), Vector3f(12, 0, 2), 0.5f, false, 1, 3.0f, 77});
    const std::vector<uint8_t> data = writeTile(set, tile);
    NavMeshTileHeader h;
    std::memcpy(&h, data.data(), sizeof(h));
    ASSERT_EQ(h.polyCount, 5);
    EXPECT_EQ(h.offMeshPolyBase, 4);
    EXPECT_EQ(h.detailSubmeshCount, 5);
    EXPECT_EQ(h.boundsNodeCount, 7);  // four leaves, depth first under three inner nodes
    // 8 internal neighbour codes, 8 border edges, one off-mesh link.
    EXPECT_EQ(h.linkCapacity, 8 + 4 * 8 + 4);
    const auto* polys = reinterpret_cast<const NavMeshPolygon*>(data.data() + 104 + size_t(h.vertexCount) * 12);
    // Square 0 (lower left): edges left, top, right, bottom.
    EXPECT_EQ(polys[0].neighbours[0], 0x8004);
    EXPECT_EQ(polys[0].neighbours[1], 3);  // square 2 above, index + 1
    EXPECT_EQ(polys[0].neighbours[2], 2);  // square 1 to the right
    EXPECT_EQ(polys[0].neighbours[3], 0x8006);
    EXPECT_EQ(polys[3].flags, 1u << 5);
    EXPECT_EQ(polys[4].type(), kNavPolyOffMesh);
    EXPECT_EQ(polys[4].vertexCount, 2);
    // Located from the end of the data: the off-mesh links come last at 40 bytes each, here just
    // one, with the bounds nodes right before them.
    const auto* nodes = reinterpret_cast<const BoundsNode*>(data.data() + data.size() - 40 - size_t(h.boundsNodeCount) * 16);
    // The root's escape distance covers all 7 nodes, so a query that misses the root skips the
    // whole tree.
    EXPECT_EQ(nodes[0].index, -7);
    const auto* link = reinterpret_cast<const TileOffMeshLink*>(data.data() + data.size() - 40);
    EXPECT_EQ(link->polygon, 4);
    EXPECT_EQ(link->side, 0);  // its end lies in the cell to the right
    // The link was authored one-way, and the two-way flag is therefore not set.
    EXPECT_EQ(link->flags, 0);
    EXPECT_FLOAT_EQ(link->costOverride, 3.0f);
    EXPECT_EQ(link->userValue, 77u);
}

TEST(NavTileSetWriter, OffMeshLinksLandInTheNeighbourTile) {
    NavAuthoredTileSet set;
    NavAuthoredTile left = gridTile(set, 0, 0, 1);
    left.offMeshLinks.push_back(NavAuthoredOffMeshLink{Vector3f(8, 0, 5), Vector3f(12, 0, 5)});
    set.tiles.push_back(left);
    set.tiles.push_back(gridTile(set, 1, 0, 1));
    MeshFixture f(set);
    ASSERT_EQ(f.status, kNavSucceeded);
    // The left tile has one square, so polygon 1 is the off-mesh link's own.
    const NavTile& a = *f.mesh->tileBySlot(0);
    const NavTile& b = *f.mesh->tileBySlot(1);
    const NavPolyRef link = f.mesh->tileOffMeshLinkRef(0, 0);
    // The link reaches both landing polygons, and the far one links back (two-way link).
    EXPECT_EQ(linkCount(a, a.polygons[1]), 2);
    bool backLink = false;
    for (uint32_t i = b.polygons[0].firstLink; i != kNavNullLink; i = b.links[i].next) backLink |= b.links[i].target == link;
    EXPECT_TRUE(backLink);
    const NavPolyRef start = f.polyAt(Vector3f(8, 0, 5)), end = f.polyAt(Vector3f(12, 0, 5));
    NavStatus status = f.query->beginPathSearch(start, end, Vector3f(8, 0, 5), Vector3f(12, 0, 5), &f.filter);
    while (NavStatusInProgress(status)) status = f.query->stepPathSearch(8, nullptr);
    NavPolyRef path[8];
    int count = 0;
    EXPECT_EQ(f.query->endPathSearch(path, &count, 8), kNavSucceeded);
    ASSERT_GE(count, 2);
    // Dropping the far tile takes back the link's landing there.
    ASSERT_EQ(f.mesh->dropTile(f.mesh->tileRef(&b), nullptr, nullptr), kNavSucceeded);
    EXPECT_EQ(linkCount(a, a.polygons[1]), 1);
}

TEST(NavMeshBake, CutsTheSolidsOutOfTheTilesTheyStandOnAndKeepsTheTilesLinks) {
    NavAuthoredTileSet set;
    NavAuthoredTile left = gridTile(set, 0, 0, 2);
    left.offMeshLinks.push_back(NavAuthoredOffMeshLink{Vector3f(2, 0, 8), Vector3f(12, 0, 8)});
    set.tiles = {left, gridTile(set, 1, 0, 2)};
    NavBakedMesh baked;
    std::string error;
    // The solid is given as centre and half extents, so it covers 4 to 6 in x and z. A point at z
    // = 6.3 is outside the box but within the walker's radius of it, while z = 7 is clear.
    ASSERT_TRUE(BakeNavTileSet(set, {{Vector3f(5, 0.5f, 5), Vector3f(1, 0.5f, 1)}}, baked, error)) << error;
    MeshFixture f(baked.blob);
    ASSERT_EQ(f.status, kNavSucceeded);
    // The box and a walker's radius round it are cut; what lies beyond, and the other tile, stay.
    EXPECT_EQ(f.polyAt(Vector3f(5, 0, 5)), 0u);
    EXPECT_EQ(f.polyAt(Vector3f(5, 0, 6.3f)), 0u);
    EXPECT_NE(f.polyAt(Vector3f(5, 0, 7)), 0u);
    EXPECT_NE(f.polyAt(Vector3f(2, 0, 2)), 0u);
    EXPECT_NE(f.polyAt(Vector3f(15, 0, 5)), 0u);
    ASSERT_EQ(baked.offMeshLinks.size(), 1u);
    // The bake reports link references before any mesh exists, so they have to match what loading
    // the blob produces, even where cutting changed the polygons of the tile.
    EXPECT_EQ(baked.offMeshLinks[0], f.mesh->tileOffMeshLinkRef(0, 0));
    // A solid beside the tiles leaves them as written.
    NavBakedMesh untouched;
    ASSERT_TRUE(BakeNavTileSet(set, {{Vector3f(50, 0.5f, 5), Vector3f(1, 0.5f, 1)}}, untouched, error)) << error;
    EXPECT_EQ(untouched.blob, writeSet(set));
}

}}  // namespace ::ORVEX_FILE_ID
