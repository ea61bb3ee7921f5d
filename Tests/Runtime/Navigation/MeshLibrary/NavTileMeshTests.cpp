/*
 * Checks the binary tile format and the mesh that loads it, from raw byte positions up to tile
 * replacement and box queries. The tests author tiles with gridTile, turn them into bytes with
 * writeTile or writeSet, and either insert those bytes into a NavTileMesh directly or let
 * MeshFixture load a whole set. readAt, writeAt and sectionsOf reach single fields of a blob by
 * offset, so the tests that damage data depend on the record layout pinned in the first test. Many
 * expectations rest on how a 32-bit reference is split: polygon index lowest, tile slot above it,
 * salt on top. A mesh has to be initialised, from parameters or from a set, before tiles go in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

// Meshes come from NavTileMesh::create, so they have to go back through its destroy function; this
// lets a unique_ptr do that even when an ASSERT leaves the test early.
struct MeshDeleter {
    void operator()(NavTileMesh* mesh) const { NavTileMesh::destroy(mesh); }
};
using MeshPtr = std::unique_ptr<NavTileMesh, MeshDeleter>;

// Both limits decide how many bits a reference spends on tile slot and polygon index, and so how
// many remain for the salt. Cells are 10 by 10 units, matching the tiles from gridTile.
NavMeshGridParams gridParams(int maxTiles, int maxPolys) {
    NavMeshGridParams params{};
    params.tileWidth = params.tileDepth = 10.0f;
    params.maxTiles = maxTiles;
    params.maxPolys = maxPolys;
    return params;
}

// Copies through memcpy because a field may sit at an offset that is not aligned for T. There is
// no range check: offset + sizeof(T) has to stay within the blob.
template <class T>
T readAt(const std::vector<uint8_t>& blob, size_t offset) {
    T value;
    std::memcpy(&value, blob.data() + offset, sizeof(T));
    return value;
}

// Tiles are stored as raw records, so a moved member would change the meaning of data already
// written. Tests further down use some of these positions as bare numbers, for example 56 for
// offMeshPolyBase and 32 for the polygon of an off-mesh link.
TEST(NavTileFormat, RecordsKeepTheirByteOffsets) {
    EXPECT_EQ(offsetof(NavMeshTileHeader, offMeshPolyBase), 56u);
    EXPECT_EQ(offsetof(NavMeshTileHeader, stepHeight), 72u);
    EXPECT_EQ(offsetof(NavMeshTileHeader, boundsQuantFactor), 100u);
    EXPECT_EQ(offsetof(NavMeshPolygon, neighbours), 16u);
    EXPECT_EQ(offsetof(NavMeshPolygon, flags), 28u);
    EXPECT_EQ(offsetof(NavMeshPolygon, areaAndType), 33u);
    EXPECT_EQ(offsetof(PolygonLink, portalMax), 11u);
    EXPECT_EQ(offsetof(DetailSubmesh, triangleCount), 10u);
    EXPECT_EQ(offsetof(BoundsNode, index), 12u);
    EXPECT_EQ(offsetof(TileOffMeshLink, polygon), 32u);
    EXPECT_EQ(offsetof(TileOffMeshLink, userValue), 36u);
    EXPECT_EQ(offsetof(NavMeshTileSetHeader, params), 12u);
}

TEST(NavTileFormat, WrittenSetStartsWithTheMagicBytesAndEntries) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 2));
    const std::vector<uint8_t> blob = writeSet(set);
    const uint8_t setMagic[4] = {0x54, 0x45, 0x53, 0x4D};
    const uint8_t tileMagic[4] = {0x56, 0x41, 0x4E, 0x44};
    EXPECT_EQ(std::memcmp(blob.data(), setMagic, 4), 0);
    EXPECT_EQ(readAt<int32_t>(blob, 4), 1);
    EXPECT_EQ(readAt<int32_t>(blob, 8), 1);
    // The set header takes 40 bytes and each entry starts with 8 more: the tile reference at 40
    // and the data size at 44. The first tile therefore begins at byte 48, and with a single tile
    // its data runs to the end of the blob.
    const int32_t dataSize = readAt<int32_t>(blob, 44);
    EXPECT_EQ(size_t(dataSize) + 48, blob.size());
    EXPECT_EQ(std::memcmp(blob.data() + 48, tileMagic, 4), 0);
    EXPECT_EQ(readAt<int32_t>(blob, 52), 13);
    // Four squares: 9 vertices, then the first polygon with 4 vertices and area flags 1.
    EXPECT_EQ(readAt<int32_t>(blob, 48 + 24), 4);
    EXPECT_EQ(readAt<int32_t>(blob, 48 + 28), 9);
    // Polygons follow the 104-byte tile header and the vertices of 12 bytes each, so here the
    // first one lies at 48 + 104 + 108 = 260.
    const size_t firstPoly = 48 + 104 + 9 * 12;
    EXPECT_EQ(readAt<uint32_t>(blob, firstPoly + 28), 1u);
    EXPECT_EQ(blob[firstPoly + 32], 4);
    // The stored entry reference carries salt 1 above the tile and polygon bits.
    EXPECT_NE(readAt<uint32_t>(blob, 40), 0u);
}

TEST(NavTileMesh, GridParametersSizeTheReferenceBits) {
    struct Case { int maxTiles, maxPolys; NavStatus status; int saltBits; };
    // The salt gets what 32 bits leave after the tile and polygon bits. 1024 tiles and 65536
    // polygons use 10 + 16, leaving 6, which is refused; 256 and 4096 use 8 + 12, leaving 12. One
    // tile and one polygon use no bits at all, yet the salt stops at 31.
    const Case cases[] = {
        {1024, 65536, kNavFailed | kNavBadParameter, 6},
        {256, 4096, kNavSucceeded, 12},
        {1 << 20, 1 << 16, kNavFailed | kNavBadParameter, -1},  // 36 bits of tile and polygon
        {1, 1, kNavSucceeded, 31},
    };
    for (const Case& c : cases) {
        MeshPtr mesh(NavTileMesh::create());
        EXPECT_EQ(mesh->initFromParams(gridParams(c.maxTiles, c.maxPolys), 4), c.status) << c.maxTiles;
        // The salt width can be read even after a refused setup, as the first case does; -1 marks
        // the case where no width is left to compare.
        if (c.saltBits >= 0) {
            EXPECT_EQ(mesh->saltBits(), c.saltBits);
        }
    }
}

TEST(NavTileMesh, EmptyTileSetGivesNoSlots) {
    NavAuthoredTileSet set;
    MeshFixture fixture(set);
    EXPECT_EQ(fixture.status, kNavSucceeded);
    EXPECT_EQ(fixture.mesh->tileCount(), 0);
    EXPECT_EQ(fixture.mesh->maxTiles(), 0);
}

TEST(NavTileMesh, CellAndLayerAreUnique) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    MeshPtr mesh(NavTileMesh::create());
    ASSERT_EQ(mesh->initFromParams(gridParams(4, 4), 4), kNavSucceeded);
    std::vector<uint8_t> first = writeTile(set, gridTile(set, 0, 0, 1));
    // The duplicate gets its own buffer because an inserted tile keeps using the caller's bytes
    // instead of a copy. The refusal must come from the occupied cell and layer, not from a shared
    // buffer.
    std::vector<uint8_t> again = first;
    // Same cell, but raised by 4 units and put on layer 1, so it can live beside the first tile.
    // Only the combination of x, y and layer has to be unique.
    NavAuthoredTile upper = gridTile(set, 0, 0, 1, 4.0f);
    upper.layer = 1;
    std::vector<uint8_t> layered = writeTile(set, upper);
    EXPECT_EQ(mesh->insertTile(first.data(), int(first.size()), 0, 0, nullptr), kNavSucceeded);
    EXPECT_EQ(mesh->insertTile(again.data(), int(again.size()), 0, 0, nullptr), kNavFailed);
    EXPECT_EQ(mesh->insertTile(layered.data(), int(layered.size()), 0, 0, nullptr), kNavSucceeded);
    NavTile* found[4];
    EXPECT_EQ(mesh->tilesAt(0, 0, found, 4), 2);
    EXPECT_NE(mesh->tileAt(0, 0, 1), nullptr);
}

TEST(NavTileMesh, ReplacedTileInvalidatesOldReferencesAndSaltsWrapToOne) {
    NavAuthoredTileSet set;
    MeshPtr mesh(NavTileMesh::create());
    // 2^12 tiles and 2^12 polygons leave 8 salt bits: too few. 2^11 each leave 10.
    ASSERT_EQ(mesh->initFromParams(gridParams(2048, 2048), 1), kNavSucceeded);
    ASSERT_EQ(mesh->saltBits(), 10);
    std::vector<uint8_t> data = writeTile(set, gridTile(set, 0, 0, 1));
    NavPolyRef ref = 0;
    ASSERT_EQ(mesh->insertTile(data.data(), int(data.size()), 0, 0, &ref), kNavSucceeded);
    // Kept to show that a reference from before the replacement no longer resolves, although the
    // new tile has the same content and takes over the same slot.
    const NavPolyRef first = ref;
    ASSERT_EQ(mesh->dropTile(ref, nullptr, nullptr), kNavSucceeded);
    ASSERT_EQ(mesh->insertTile(data.data(), int(data.size()), 0, 0, &ref), kNavSucceeded);
    EXPECT_EQ(mesh->resolveRef(first, nullptr, nullptr), kNavFailed | kNavBadParameter);
    EXPECT_EQ(mesh->resolveRef(ref, nullptr, nullptr), kNavSucceeded);
    // The salt starts at 1 and each drop advances it, so the second insertion above carries 2.
    // Another 1021 rounds bring it to 1023, the largest value 10 bits can hold.
    for (int i = 0; i < 1021; ++i) {
        ASSERT_EQ(mesh->dropTile(ref, nullptr, nullptr), kNavSucceeded);
        ASSERT_EQ(mesh->insertTile(data.data(), int(data.size()), 0, 0, &ref), kNavSucceeded);
    }
    EXPECT_EQ(mesh->decodeSalt(ref), 1023u);
    // One more drop would give 1024, which no longer fits. The salt goes back to 1 and skips 0, a
    // value that a stored reference may not carry either.
    ASSERT_EQ(mesh->dropTile(ref, nullptr, nullptr), kNavSucceeded);
    EXPECT_EQ(mesh->tileBySlot(0)->salt, 1u);
}

// Negative cell coordinates have to survive the lookup as well. The empty cell between the two
// tiles must give null, not a neighbour.
TEST(NavTileMesh, NegativeAndPositiveCellsAreFoundAgain) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, -1, -1, 1));
    set.tiles.push_back(gridTile(set, 1, 1, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    ASSERT_NE(fixture.mesh->tileAt(-1, -1, 0), nullptr);
    ASSERT_NE(fixture.mesh->tileAt(1, 1, 0), nullptr);
    EXPECT_EQ(fixture.mesh->tileAt(-1, -1, 0)->header->tileX, -1);
    EXPECT_EQ(fixture.mesh->tileAt(1, 1, 0)->header->tileY, 1);
    EXPECT_EQ(fixture.mesh->tileAt(0, 0, 0), nullptr);
}

// Collects the distinct tiles a query touches. A tile whose polygons arrive in several batches is
// still counted once, so the size of the list is the number of tiles reached.
class TileCounter : public NavQueryCallback {
public:
    void process(const NavTile* tile, const NavPolyRef*, NavMeshPolygon* const*, int) override {
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
    }
    std::vector<const NavTile*> tiles;
};

TEST(NavTileMesh, BoxQueriesSpanTilesFarApart) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, -100000, 0, 1));
    set.tiles.push_back(gridTile(set, 100000, 0, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    TileCounter counter;
    // The second vector holds half extents. With cells 10 units wide the tiles start at x =
    // -1,000,000 and x = 1,000,000, so a reach of 2e6 covers both. The box also spans some 400,000
    // cells in x, nearly all of them empty.
    EXPECT_EQ(fixture.mesh->queryPolygons(Vector3f(0, 0, 5), Vector3f(2e6f, 1, 5), counter), kNavSucceeded);
    EXPECT_EQ(counter.tiles.size(), 2u);
    TileCounter none;
    // A reach of 9e5 ends 100,000 units short of the right tile and a little less than that short
    // of the left one, so nothing may be reported.
    fixture.mesh->queryPolygons(Vector3f(0, 0, 5), Vector3f(9e5f, 1, 5), none);
    EXPECT_TRUE(none.tiles.empty());
}

TEST(NavTileMesh, RestoreGoesIntoTheNamedSlotEvenWhenItWasEmpty) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    set.tiles.push_back(gridTile(set, 1, 0, 1));
    MeshFixture fixture(set);
    ASSERT_EQ(fixture.status, kNavSucceeded);
    NavTileMesh& mesh = *fixture.mesh;
    // The order of the two drops matters: the slot freed last is the next one handed out, so slot
    // 0 has to go second for an ordinary insertion to prefer the wrong slot.
    ASSERT_EQ(mesh.dropTile(mesh.tileRef(mesh.tileBySlot(1)), nullptr, nullptr), kNavSucceeded);
    ASSERT_EQ(mesh.dropTile(mesh.tileRef(mesh.tileBySlot(0)), nullptr, nullptr), kNavSucceeded);
    // Slot 0 heads the free list now; the restore must still fill slot 1.
    ASSERT_EQ(mesh.restoreTileFromSet(fixture.blob.data(), int(fixture.blob.size()), 1), kNavSucceeded);
    EXPECT_NE(mesh.tileBySlot(1)->header, nullptr);
    EXPECT_EQ(mesh.tileBySlot(1)->header->tileX, 1);
    EXPECT_EQ(mesh.tileBySlot(0)->header, nullptr);
    // Restoring an occupied slot replaces its tile with an advanced salt.
    const uint32_t salt = mesh.tileBySlot(1)->salt;
    ASSERT_EQ(mesh.restoreTileFromSet(fixture.blob.data(), int(fixture.blob.size()), 1), kNavSucceeded);
    EXPECT_EQ(mesh.tileBySlot(1)->salt, salt + 1);
    // The set stores entries 0 and 1, so index 2 names nothing and fails without a detail flag.
    EXPECT_EQ(mesh.restoreTileFromSet(fixture.blob.data(), int(fixture.blob.size()), 2), kNavFailed);
}

TEST(NavTileMesh, BlobWithoutOwnershipIsHandedBack) {
    NavAuthoredTileSet set;
    MeshPtr mesh(NavTileMesh::create());
    ASSERT_EQ(mesh->initFromParams(gridParams(4, 4), 4), kNavSucceeded);
    std::vector<uint8_t> data = writeTile(set, gridTile(set, 0, 0, 1));
    NavPolyRef ref = 0;
    ASSERT_EQ(mesh->insertTile(data.data(), int(data.size()), 0, 0, &ref), kNavSucceeded);
    // Without ownership the mesh works directly in the caller's buffer. Dropping the tile returns
    // that very pointer and size, which leaves the caller to release the memory.
    uint8_t* back = nullptr;
    int size = 0;
    ASSERT_EQ(mesh->dropTile(ref, &back, &size), kNavSucceeded);
    EXPECT_EQ(back, data.data());
    EXPECT_EQ(size, int(data.size()));
    // The first drop advanced the salt of the slot, so the same reference is stale now. Reference
    // 0 never names a tile.
    EXPECT_EQ(mesh->dropTile(ref, &back, &size), kNavFailed | kNavBadParameter);
    EXPECT_EQ(mesh->dropTile(0, &back, &size), kNavFailed | kNavBadParameter);
}

// Offsets of the sections of a written tile.
struct Sections {
    size_t vertices, polygons, links, submeshes, triangles, nodes, offMesh;
};

// Walks the sections in the order they are stored, adding count times record size taken from the
// header. Five polygons of 36 bytes, for example, put the links 180 bytes after the first polygon.
// The header is trusted as it stands, so this is for undamaged tiles only.
Sections sectionsOf(const std::vector<uint8_t>& data) {
    NavMeshTileHeader h;
    std::memcpy(&h, data.data(), sizeof(h));
    Sections s{};
    s.vertices = 104;
    s.polygons = s.vertices + size_t(h.vertexCount) * 12;
    s.links = s.polygons + size_t(h.polyCount) * 36;
    s.submeshes = s.links + size_t(h.linkCapacity) * 12;
    // The detail vertices, 12 bytes each, sit between the submeshes and the triangles, which is
    // why two counts are added here.
    s.triangles = s.submeshes + size_t(h.detailSubmeshCount) * 12 + size_t(h.detailVertexCount) * 12;
    s.nodes = s.triangles + size_t(h.detailTriangleCount) * 8;
    s.offMesh = s.nodes + size_t(h.boundsNodeCount) * 16;
    return s;
}

// Callers name T explicitly because it sets how many bytes are overwritten. With a plain 500 the
// type would be deduced as int, and four bytes would be written over a 16-bit vertex index and its
// neighbour.
template <class T>
void writeAt(std::vector<uint8_t>& blob, size_t offset, T value) {
    std::memcpy(blob.data() + offset, &value, sizeof(T));
}

// Every case damages one field of a valid tile. Besides the status, the test proves that a refusal
// costs nothing: the mesh has a single slot, and the undamaged tile must still fit into it
// afterwards.
TEST(NavTileMesh, CorruptTilesAreRefusedBeforeTakingASlot) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    NavAuthoredOffMeshLink link;
    link.start = Vector3f(1, 0, 1);
    link.end = Vector3f(8, 0, 8);
    tile.offMeshLinks.push_back(link);
    const std::vector<uint8_t> good = writeTile(set, tile);
    const Sections s = sectionsOf(good);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> corrupt;
        NavStatus status;
    };
    // A negative index in a bounds node is an escape distance, so -100 jumps far beyond the tree;
    // a non-negative one makes the node a leaf naming a polygon. Polygon 77 does not exist, while
    // 4 exists but belongs to the off-mesh link, and a leaf may name only ground polygons. For the
    // same reason an off-mesh link may not name polygon 0, a ground square.
    const Case cases[] = {
        {"magic", [](auto& b) { b[0] = 'X'; }, kNavFailed | kNavBadMagic},
        {"version", [](auto& b) { writeAt<int32_t>(b, 4, 12); }, kNavFailed | kNavBadVersion},
        {"truncated", [](auto& b) { b.resize(b.size() - 1); }, kNavFailed | kNavBadParameter},
        {"short header", [](auto& b) { b.resize(60); }, kNavFailed | kNavBadParameter},
        {"negative count", [](auto& b) { writeAt<int32_t>(b, 32, -1); }, kNavFailed | kNavBadParameter},
        {"vertex index", [s](auto& b) { writeAt<uint16_t>(b, s.polygons + 4, 500); }, kNavFailed | kNavBadParameter},
        {"neighbour index", [s](auto& b) { writeAt<uint16_t>(b, s.polygons + 16, 0x7000); }, kNavFailed | kNavBadParameter},
        {"vertex count", [s](auto& b) { b[s.polygons + 32] = 7; }, kNavFailed | kNavBadParameter},
        {"detail range", [s](auto& b) { writeAt<uint32_t>(b, s.submeshes + 4, 1000); }, kNavFailed | kNavBadParameter},
        {"detail vertex", [s](auto& b) { writeAt<uint16_t>(b, s.triangles, 40); }, kNavFailed | kNavBadParameter},
        {"detail vertex range", [s](auto& b) { writeAt<uint16_t>(b, s.submeshes + 8, 3); }, kNavFailed | kNavBadParameter},
        {"bounds escape", [s](auto& b) { writeAt<int32_t>(b, s.nodes + 12, -100); }, kNavFailed | kNavBadParameter},
        {"bounds leaf", [s](auto& b) { writeAt<int32_t>(b, s.nodes + 16 + 12, 77); }, kNavFailed | kNavBadParameter},
        {"bounds leaf on the off-mesh polygon", [s](auto& b) { writeAt<int32_t>(b, s.nodes + 16 + 12, 4); },
         kNavFailed | kNavBadParameter},
        {"off-mesh base", [](auto& b) { writeAt<int32_t>(b, 56, 5); }, kNavFailed | kNavBadParameter},
        {"off-mesh polygon", [s](auto& b) { writeAt<uint16_t>(b, s.offMesh + 32, 0); }, kNavFailed | kNavBadParameter},
        {"bounds order", [](auto& b) { writeAt<float>(b, 76, 1000.0f); }, kNavFailed | kNavBadParameter},
        {"bounds not finite", [](auto& b) { writeAt<float>(b, 92, NAN); }, kNavFailed | kNavBadParameter},
        {"vertex not finite", [s](auto& b) { writeAt<float>(b, s.vertices + 4, NAN); }, kNavFailed | kNavBadParameter},
        {"walker radius not finite", [](auto& b) { writeAt<float>(b, 68, INFINITY); }, kNavFailed | kNavBadParameter},
        {"off-mesh end not finite", [s](auto& b) { writeAt<float>(b, s.offMesh + 16, NAN); }, kNavFailed | kNavBadParameter},
        {"off-mesh radius not finite", [s](auto& b) { writeAt<float>(b, s.offMesh + 24, -INFINITY); }, kNavFailed | kNavBadParameter},
    };
    for (const Case& c : cases) {
        MeshPtr mesh(NavTileMesh::create());
        // Eight polygons are enough for the five in this tile, so the limit cannot be what causes
        // a refusal.
        ASSERT_EQ(mesh->initFromParams(gridParams(1, 8), 1), kNavSucceeded);
        std::vector<uint8_t> bad = good;
        c.corrupt(bad);
        EXPECT_EQ(mesh->insertTile(bad.data(), int(bad.size()), 0, 0, nullptr), c.status) << c.what;
        EXPECT_EQ(mesh->tileCount(), 0) << c.what;
        std::vector<uint8_t> fine = good;
        EXPECT_EQ(mesh->insertTile(fine.data(), int(fine.size()), 0, 0, nullptr), kNavSucceeded) << c.what;
    }
    // More polygons than the references address.
    MeshPtr small(NavTileMesh::create());
    // A limit of 4 addresses polygons 0 to 3, but the tile has five: four squares and one for the
    // off-mesh link.
    ASSERT_EQ(small->initFromParams(gridParams(1, 4), 1), kNavSucceeded);
    std::vector<uint8_t> five = good;
    EXPECT_EQ(small->insertTile(five.data(), int(five.size()), 0, 0, nullptr), kNavFailed | kNavBadParameter);
}

TEST(NavTileMesh, TileSetEntriesAreChecked) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    const std::vector<uint8_t> good = writeSet(set);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> corrupt;
        NavStatus status;
    };
    // Offsets 4 and 8 hold the version and the entry count of the set, and 44 the data size of the
    // first entry. Claiming 3 entries where one is stored makes the reader run out of bytes at the
    // second.
    const Case cases[] = {
        {"set magic", [](auto& b) { b[1] = 0; }, kNavFailed | kNavBadMagic},
        {"set version", [](auto& b) { writeAt<int32_t>(b, 4, 2); }, kNavFailed | kNavBadVersion},
        {"entry past the end", [](auto& b) { writeAt<int32_t>(b, 44, 1 << 20); }, kNavFailed | kNavBadParameter},
        {"more entries than stored", [](auto& b) { writeAt<int32_t>(b, 8, 3); }, kNavFailed | kNavBadParameter},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        c.corrupt(bad);
        MeshPtr mesh(NavTileMesh::create());
        EXPECT_EQ(mesh->initFromTileSet(bad.data(), int(bad.size())), c.status) << c.what;
    }
    // The unmodified bytes load, so each failure above is due to its one edit.
    MeshPtr mesh(NavTileMesh::create());
    EXPECT_EQ(mesh->initFromTileSet(good.data(), int(good.size())), kNavSucceeded);
}

TEST(NavTileMesh, StoredEntryWithSaltZeroIsRefused) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    set.tiles.push_back(gridTile(set, 1, 0, 1));
    std::vector<uint8_t> blob = writeSet(set);
    // Two tiles and room for 65 polygons: 1 tile bit, 7 polygon bits; the second entry names slot 1.
    ASSERT_EQ(readAt<int32_t>(blob, 36), 65);
    // The second entry starts after the 40-byte set header, the 8 bytes of the first entry and
    // that entry's tile data.
    const size_t second = 40 + 8 + size_t(readAt<int32_t>(blob, 44));
    // With 7 polygon bits and 1 tile bit the salt starts at bit 8. Salt 1, slot 1 and polygon 0
    // give 256 + 128 = 384; writing back 128 keeps the slot and clears only the salt.
    ASSERT_EQ(readAt<uint32_t>(blob, second), (1u << 8) | (1u << 7));
    writeAt<uint32_t>(blob, second, 1u << 7);
    MeshPtr mesh(NavTileMesh::create());
    EXPECT_EQ(mesh->initFromTileSet(blob.data(), int(blob.size())), kNavFailed | kNavBadParameter);
    // Entries are loaded in order and a failure does not undo earlier ones, so the first tile is
    // still in the mesh.
    EXPECT_EQ(mesh->tileCount(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
