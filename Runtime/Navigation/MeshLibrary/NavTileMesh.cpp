/*
 * Keeps baked navigation tiles in a fixed array of slots and names them with 32-bit references
 * made of salt, slot and polygon index. An inserted blob is validated, then used and modified in
 * place, and linked to itself and its neighbours; dropping a tile undoes this and changes the
 * slot's salt, so old references stop resolving. A free slot is on the free list and a used one in
 * a hash bucket for its cell, both chained through the same next field. One of the init methods
 * must succeed before tiles can be inserted, and most lookups by reference go through the salt
 * check in resolveRef.
 */
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavMemory.h"

// Rounds up to a power of two by copying the highest set bit of v - 1 into all lower bits and
// adding one: 5 gives 4, then 7, then 8. Subtracting first keeps exact powers as they are. Zero
// stays 0, and values above 2^31 wrap to 0.
uint32_t navNextPow2(uint32_t v) {
    if (v == 0) return 0;
    --v;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

// Rounds down, and gives 0 for both 0 and 1. After navNextPow2 it is the number of bits needed to
// index that many items.
uint32_t navLog2(uint32_t v) {
    uint32_t r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

namespace { namespace ORVEX_FILE_ID {

// The sections of a tile blob, in their stored order.
template <class T>
T* takeSection(uint8_t*& cursor, int count) {
    // Points into the blob without copying, then moves the cursor past the section. The record
    // sizes are all multiples of four, so sections need no padding between them. Counts must have
    // been validated already.
    T* section = reinterpret_cast<T*>(cursor);
    cursor += sizeof(T) * size_t(count);
    return section;
}

bool readSetHeader(const void* setBlob, int setSize, NavMeshTileSetHeader& header, NavStatus& status) {
    if (setBlob == nullptr || setSize < int(sizeof(NavMeshTileSetHeader))) {
        status = kNavFailed | kNavBadParameter;
        return false;
    }
    // Copied out rather than cast, so the set blob needs no particular alignment.
    std::memcpy(&header, setBlob, sizeof(header));
    if (header.magic != kNavTileSetMagic) {
        status = kNavFailed | kNavBadMagic;
        return false;
    }
    if (header.version != kNavTileSetVersion) {
        status = kNavFailed | kNavBadVersion;
        return false;
    }
    // Every slot has an entry of at least 8 bytes: a count beyond that is not a set to size slots by.
    if (header.tileCount < 0 || int64_t(header.tileCount) * int64_t(sizeof(NavMeshTileSetEntry)) > int64_t(setSize) - int64_t(sizeof(header))) {
        status = kNavFailed | kNavBadParameter;
        return false;
    }
    return true;
}

// Walks to entry `index` of a set; false when an entry before or at it runs past the blob.
bool findSetEntry(const void* setBlob, int setSize, int index, NavMeshTileSetEntry& entry, const uint8_t*& data) {
    const uint8_t* base = static_cast<const uint8_t*>(setBlob);
    // Entries vary in length, so the only way to one is through all those before it. Offsets are
    // 64-bit, so adding a large dataSize cannot wrap past the size check.
    int64_t offset = sizeof(NavMeshTileSetHeader);
    for (int i = 0;; ++i) {
        if (offset + int64_t(sizeof(NavMeshTileSetEntry)) > setSize) return false;
        std::memcpy(&entry, base + offset, sizeof(entry));
        // A negative size is refused because it would move the walk backwards. With that excluded,
        // each step advances at least eight bytes and the loop must end.
        if (entry.dataSize < 0 || offset + int64_t(sizeof(entry)) + entry.dataSize > setSize) return false;
        if (i == index) {
            data = base + offset + sizeof(entry);
            return true;
        }
        offset += int64_t(sizeof(entry)) + entry.dataSize;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Builds the mesh in memory from navAlloc, so it has to be released with destroy and not with
// delete.
NavTileMesh* NavTileMesh::create() {
    void* memory = navAlloc(sizeof(NavTileMesh));
    if (memory == nullptr) return nullptr;
    std::memset(memory, 0, sizeof(NavTileMesh));
    return new (memory) NavTileMesh();
}

void NavTileMesh::destroy(NavTileMesh* mesh) {
    if (mesh == nullptr) return;
    mesh->~NavTileMesh();
    navFree(mesh);
}

// Also has to cope with an init that failed halfway: m_MaxTiles is set before the arrays are
// allocated, so any of them may still be null here.
NavTileMesh::~NavTileMesh() {
    for (int i = 0; i < m_MaxTiles; ++i) {
        if (m_RuntimeLinks != nullptr) releaseRuntimeLinksOfSlot(i);
        // Only blobs inserted with kNavTileOwnsData are freed; the others remain the caller's.
        if (m_Tiles != nullptr && (m_Tiles[i].flags & kNavTileOwnsData) != 0) navFree(m_Tiles[i].data);
    }
    navFree(m_Tiles);
    navFree(m_Lookup);
    navFree(m_RuntimeLinks);
}

void NavTileMesh::bumpModificationCount() {
    // Skips 0 when the counter wraps, so after a change the count is never 0.
    if (++m_ModificationCount == 0) m_ModificationCount = 1;
}

// Floors to a cell number and limits it to 2^30 either way, because converting an out-of-range
// float to int is undefined. NaN fails the first comparison and gets the lowest cell. Flooring
// matters below zero: -0.5 belongs to cell -1, not 0.
int navClampedCell(float value) {
    constexpr float kLimit = 1073741824.0f;
    if (!(value > -kLimit)) return -(1 << 30);
    if (!(value < kLimit)) return 1 << 30;
    return int(std::floor(value));
}

int NavTileMesh::cellX(float x) const { return navClampedCell((x - m_Origin.x) / m_TileWidth); }
// The grid's y index runs along world z; height plays no part in choosing a cell.
int NavTileMesh::cellY(float z) const { return navClampedCell((z - m_Origin.z) / m_TileDepth); }

NavStatus NavTileMesh::initFromParams(const NavMeshGridParams& params, int maxTiles) {
    if (maxTiles < 0) return kNavFailed | kNavBadParameter;
    // Cells are found by dividing by the tile size: it must be a positive, finite size.
    const bool finite = IsFinite(params.origin);
    // The negated comparisons also reject NaN, which a plain test for <= 0 would let through.
    if (!finite || !(params.tileWidth > 0.0f) || !(params.tileDepth > 0.0f) || !std::isfinite(params.tileWidth) || !std::isfinite(params.tileDepth))
        return kNavFailed | kNavBadParameter;
    m_Origin = params.origin;
    m_TileWidth = params.tileWidth;
    m_TileDepth = params.tileDepth;
    m_MaxTiles = maxTiles;
    // About one bucket per four slots, rounded up to a power of two so that a mask can replace a
    // division: 100 slots give 25, then 32 buckets and mask 31. Fewer than four slots would give
    // 0, hence the minimum of one.
    m_LookupSize = int(navNextPow2(uint32_t(maxTiles / 4)));
    if (m_LookupSize == 0) m_LookupSize = 1;
    m_LookupMask = m_LookupSize - 1;

    m_RuntimeLinks = navAllocArray<TileRuntimeLinks>(size_t(maxTiles));
    m_Tiles = navAllocArray<NavTile>(size_t(maxTiles));
    m_Lookup = navAllocArray<NavTile*>(size_t(m_LookupSize));
    // Arrays that were allocated stay in their members on failure, and the destructor frees them.
    if (m_RuntimeLinks == nullptr || m_Tiles == nullptr || m_Lookup == nullptr) return kNavFailed | kNavNoMemory;
    for (int i = 0; i < maxTiles; ++i) resetRuntimeLinksOfSlot(i, 0);
    m_NextFree = nullptr;
    // Built from the last slot to the first, so slot 0 is at the head and tiles inserted without a
    // wanted reference fill the slots upward. Salts start at 1 because salt 0 is not allowed in a
    // reference.
    for (int i = maxTiles - 1; i >= 0; --i) {
        m_Tiles[i].salt = 1;
        m_Tiles[i].next = m_NextFree;
        m_NextFree = &m_Tiles[i];
    }

    // The reference layout follows the grid's own limits, not the maxTiles argument that sizes the
    // arrays. Limits of 100 tiles and 1000 polygons need 7 and 10 bits, which leaves 15 for the
    // salt.
    m_TileBits = navLog2(navNextPow2(uint32_t(params.maxTiles > 0 ? params.maxTiles : 0)));
    m_PolyBits = navLog2(navNextPow2(uint32_t(params.maxPolys > 0 ? params.maxPolys : 0)));
    // References are 32 bits: a grid that leaves too few bits for the salt cannot detect stale use.
    if (m_TileBits + m_PolyBits > 32) return kNavFailed | kNavBadParameter;
    m_SaltBits = 32 - m_TileBits - m_PolyBits;
    // Takes effect only when tiles and polygons need no bits at all and the salt would fill all
    // 32.
    if (m_SaltBits > 31) m_SaltBits = 31;
    if (m_SaltBits < 10) return kNavFailed | kNavBadParameter;
    return kNavSucceeded;
}

NavStatus NavTileMesh::initFromTileSet(const void* setBlob, int setSize) {
    using namespace ORVEX_FILE_ID;
    NavMeshTileSetHeader header;
    NavStatus status = 0;
    if (!readSetHeader(setBlob, setSize, header, status)) return status;
    // An empty set is valid and allocates nothing; tileAt and tilesAt check for the missing lookup
    // table.
    if (header.tileCount == 0) {
        m_TileCount = 0;
        return kNavSucceeded;
    }
    // Slots are sized by the number of entries in the set, which may differ from params.maxTiles.
    status = initFromParams(header.params, header.tileCount);
    if (NavStatusFailed(status)) return status;
    for (int i = 0; i < header.tileCount; ++i) {
        NavMeshTileSetEntry entry;
        const uint8_t* data = nullptr;
        if (!findSetEntry(setBlob, setSize, i, entry, data)) return kNavFailed | kNavBadParameter;
        // An entry without reference or data leaves nothing to insert, so it is passed over.
        if (entry.tileRef == 0 || entry.dataSize == 0) continue;
        // Salt 0 in slot 0 would name polygon 0 with reference 0, which means no polygon.
        if (decodeSalt(entry.tileRef) == 0) return kNavFailed | kNavBadParameter;
        // Passing the stored reference puts the tile into the same slot with the same salt, so
        // references recorded along with the set still resolve. If a later entry fails, the tiles
        // inserted so far stay in the mesh.
        status = insertCopyOfEntry(data, entry.dataSize, entry.tileRef);
        if (NavStatusFailed(status)) return status;
    }
    return kNavSucceeded;
}

// Inserting rewrites links and vertices inside the blob, so each tile gets its own copy and the
// set can be used again for restoring.
NavStatus NavTileMesh::insertCopyOfEntry(const uint8_t* entryData, int entrySize, NavPolyRef lastRef) {
    uint8_t* copy = static_cast<uint8_t*>(navAlloc(size_t(entrySize)));
    if (copy == nullptr) return kNavFailed | kNavNoMemory;
    std::memcpy(copy, entryData, size_t(entrySize));
    const NavStatus status = insertTile(copy, entrySize, kNavTileOwnsData, lastRef, nullptr);
    // insertTile takes ownership only when it succeeds, so after a failure the copy is still ours
    // to free.
    if (NavStatusFailed(status)) navFree(copy);
    return status;
}

// Puts one tile of the set back in its original baked state, dropping whatever the slot holds now.
NavStatus NavTileMesh::restoreTileFromSet(const void* setBlob, int setSize, int slotIndex) {
    using namespace ORVEX_FILE_ID;
    NavMeshTileSetHeader header;
    NavStatus status = 0;
    if (!readSetHeader(setBlob, setSize, header, status)) return status;
    // The index has to exist both in the set and in this mesh, which may have been set up with a
    // different number of slots.
    if (slotIndex < 0 || slotIndex >= header.tileCount || slotIndex >= m_MaxTiles) return kNavFailed;
    NavMeshTileSetEntry entry;
    const uint8_t* data = nullptr;
    if (!findSetEntry(setBlob, setSize, slotIndex, entry, data)) return kNavFailed | kNavBadParameter;
    if (entry.tileRef == 0 || entry.dataSize == 0) return kNavFailed;

    NavTile& slot = m_Tiles[slotIndex];
    // Dropping changes the salt, so references to the old tile go stale. The salt for the new
    // reference must therefore be read after this call.
    if (slot.header != nullptr) dropTile(tileRef(&slot), nullptr, nullptr);
    // Back into this very slot with its current salt: the free-list head may be another slot
    // when this one was empty before.
    return insertCopyOfEntry(data, entry.dataSize, encodeRef(slot.salt, uint32_t(slotIndex), 0));
}

// Removes a slot from the free list: the head when lastRef is 0, otherwise exactly the slot that
// lastRef names, which also takes over its salt.
NavStatus NavTileMesh::takeSlot(NavPolyRef lastRef, NavTile*& outTile) {
    outTile = nullptr;
    if (lastRef == 0) {
        if (m_NextFree == nullptr) return kNavFailed | kNavNoMemory;
        outTile = m_NextFree;
        m_NextFree = outTile->next;
        outTile->next = nullptr;
        return kNavSucceeded;
    }
    const uint32_t slot = decodeSlot(lastRef);
    if (slot >= uint32_t(m_MaxTiles)) return kNavFailed | kNavNoMemory;
    NavTile* target = &m_Tiles[slot];
    NavTile* previous = nullptr;
    // The list is singly linked, so the slot is searched for while remembering its predecessor. A
    // slot in use is not on the list, and the request then fails instead of replacing its tile.
    for (NavTile* t = m_NextFree; t != nullptr; previous = t, t = t->next) {
        if (t != target) continue;
        if (previous == nullptr) m_NextFree = t->next;
        else previous->next = t->next;
        t->next = nullptr;
        t->salt = decodeSalt(lastRef);
        outTile = t;
        return kNavSucceeded;
    }
    return kNavFailed | kNavNoMemory;
}

// The limit is two to the number of polygon bits, 1024 for 10 bits. Shifting by 32 would be
// undefined, hence the separate case.
NavStatus NavTileMesh::checkTileData(const uint8_t* data, int size) const {
    return validateTileData(data, size, m_PolyBits >= 32 ? 0xFFFFFFFFu : (1u << m_PolyBits));
}

// All checks that can fail come before the mesh is changed, so a failed call leaves the mesh as it
// was and the blob with the caller.
NavStatus NavTileMesh::insertTile(uint8_t* data, int size, int flags, NavPolyRef lastRef, NavPolyRef* outRef) {
    const NavStatus valid = checkTileData(data, size);
    if (NavStatusFailed(valid)) return valid;
    NavMeshTileHeader* header = reinterpret_cast<NavMeshTileHeader*>(data);
    // A cell may hold several tiles, but only one per layer. Replacing a tile means dropping the
    // old one first.
    if (tileAt(header->tileX, header->tileY, header->layer) != nullptr) return kNavFailed;
    if (lastRef != 0 && decodeSalt(lastRef) == 0) return kNavFailed | kNavBadParameter;

    NavTile* tile = nullptr;
    const NavStatus taken = takeSlot(lastRef, tile);
    if (NavStatusFailed(taken)) return taken;

    // The next field now chains the tile in its hash bucket; takeSlot has already detached it from
    // the free list.
    const int bucket = int(tileCellHash(header->tileX, header->tileY) & uint32_t(m_LookupMask));
    tile->next = m_Lookup[bucket];
    m_Lookup[bucket] = tile;
    // A maximum below the minimum marks bounds that hold no cell yet, so they start at this tile.
    // Afterwards they only grow. dropTile does not shrink them, so they may cover cells that are
    // now empty but never miss a tile.
    if (m_TileCount == 0 && m_CellBounds[2] < m_CellBounds[0]) {
        m_CellBounds[0] = m_CellBounds[2] = header->tileX;
        m_CellBounds[1] = m_CellBounds[3] = header->tileY;
    }
    m_CellBounds[0] = std::min(m_CellBounds[0], header->tileX);
    m_CellBounds[1] = std::min(m_CellBounds[1], header->tileY);
    m_CellBounds[2] = std::max(m_CellBounds[2], header->tileX);
    m_CellBounds[3] = std::max(m_CellBounds[3], header->tileY);

    uint8_t* cursor = data + sizeof(NavMeshTileHeader);
    using ORVEX_FILE_ID::takeSection;
    // The calls must follow the stored order of the sections, since each one starts where the
    // previous one ended.
    tile->vertices = takeSection<Vector3f>(cursor, header->vertexCount);
    tile->polygons = takeSection<NavMeshPolygon>(cursor, header->polyCount);
    tile->links = takeSection<PolygonLink>(cursor, header->linkCapacity);
    tile->detailSubmeshes = takeSection<DetailSubmesh>(cursor, header->detailSubmeshCount);
    tile->detailVertices = takeSection<Vector3f>(cursor, header->detailVertexCount);
    tile->detailTriangles = takeSection<DetailTriangle>(cursor, header->detailTriangleCount);
    tile->boundsNodes = takeSection<BoundsNode>(cursor, header->boundsNodeCount);
    // A null pointer is what makes queryPolygonsInTile scan the polygons instead of walking a
    // tree.
    if (header->boundsNodeCount == 0) tile->boundsNodes = nullptr;
    tile->offMeshLinks = takeSection<TileOffMeshLink>(cursor, header->offMeshLinkCount);

    // Threads the whole link area into one free list, overwriting any next values from the blob:
    // capacity 3 gives 0, 1, 2, then the null link. With no capacity the list starts out empty.
    tile->linkFreeList = header->linkCapacity > 0 ? 0 : kNavNullLink;
    for (int i = 0; i < header->linkCapacity; ++i) tile->links[i].next = uint32_t(i + 1);
    if (header->linkCapacity > 0) tile->links[header->linkCapacity - 1].next = kNavNullLink;

    // Must be set before the linking below, which reads counts and step height through
    // tile->header; tilesAt also ignores tiles without a header.
    tile->header = header;
    tile->data = data;
    tile->dataSize = size;
    tile->flags = flags;

    // The order matters: connectInternalLinks resets every polygon's list, so the off-mesh and
    // neighbour links have to come after it.
    connectInternalLinks(tile);
    connectOwnOffMeshLinks(tile);
    linkTileIntoMesh(tile);

    if (outRef != nullptr) *outRef = tileRef(tile);
    resetRuntimeLinksOfSlot(slotOf(tile), header->polyCount);
    ++m_TileCount;
    return kNavSucceeded;
}

// Links a new tile with the other layers of its cell and with the tiles around it. Each pair is
// linked twice, once from either side, because a link can only be followed one way.
void NavTileMesh::linkTileIntoMesh(NavTile* tile) {
    constexpr int kMaxNeighbours = 32;
    NavTile* neighbours[kMaxNeighbours];
    const NavMeshTileHeader& header = *tile->header;
    int count = tilesAt(header.tileX, header.tileY, neighbours, kMaxNeighbours);
    for (int i = 0; i < count; ++i) {
        // The tile is already in the lookup table, so it finds itself among the tiles of its cell.
        if (neighbours[i] == tile) continue;
        connectExternalLinks(tile, neighbours[i], -1);
        connectExternalLinks(neighbours[i], tile, -1);
        connectExternalOffMeshLinks(tile, neighbours[i], -1);
        connectExternalOffMeshLinks(neighbours[i], tile, -1);
    }
    for (int side = 0; side < 8; ++side) {
        count = neighbourTilesAt(header.tileX, header.tileY, side, neighbours, kMaxNeighbours);
        for (int i = 0; i < count; ++i) {
            connectExternalLinks(tile, neighbours[i], side);
            connectExternalLinks(neighbours[i], tile, oppositeSide(side));
            connectExternalOffMeshLinks(tile, neighbours[i], side);
            connectExternalOffMeshLinks(neighbours[i], tile, oppositeSide(side));
        }
    }
}

NavStatus NavTileMesh::dropTile(NavPolyRef ref, uint8_t** outData, int* outSize) {
    if (ref == 0) return kNavFailed | kNavBadParameter;
    const uint32_t slot = decodeSlot(ref);
    if (slot >= uint32_t(m_MaxTiles)) return kNavFailed | kNavBadParameter;
    NavTile* tile = &m_Tiles[slot];
    // A salt that differs means the reference is from an earlier tile in this slot.
    if (tile->salt != decodeSalt(ref) || tile->header == nullptr) return kNavFailed | kNavBadParameter;

    dropRuntimeLinksToward(tile);

    const NavMeshTileHeader& header = *tile->header;
    // Done while the header can still be read, as the bucket depends on the tile's coordinates.
    const int bucket = int(tileCellHash(header.tileX, header.tileY) & uint32_t(m_LookupMask));
    NavTile* previous = nullptr;
    for (NavTile* t = m_Lookup[bucket]; t != nullptr; previous = t, t = t->next) {
        if (t != tile) continue;
        if (previous == nullptr) m_Lookup[bucket] = t->next;
        else previous->next = t->next;
        break;
    }

    constexpr int kMaxNeighbours = 32;
    NavTile* neighbours[kMaxNeighbours];
    int count = tilesAt(header.tileX, header.tileY, neighbours, kMaxNeighbours);
    for (int i = 0; i < count; ++i)
        if (neighbours[i] != tile) disconnectExternalLinks(neighbours[i], tile);
    for (int side = 0; side < 8; ++side) {
        count = neighbourTilesAt(header.tileX, header.tileY, side, neighbours, kMaxNeighbours);
        // Only links held by neighbours need removing. The tile's own records live in its blob,
        // and insertTile rebuilds their lists if that blob is used again.
        for (int i = 0; i < count; ++i) disconnectExternalLinks(neighbours[i], tile);
    }

    // From here on header may refer to freed memory and must not be read. A blob the mesh does not
    // own goes back to the caller through outData.
    if ((tile->flags & kNavTileOwnsData) != 0) {
        navFree(tile->data);
        if (outData != nullptr) *outData = nullptr;
        if (outSize != nullptr) *outSize = 0;
    } else {
        if (outData != nullptr) *outData = tile->data;
        if (outSize != nullptr) *outSize = tile->dataSize;
    }

    // Saved first because the memset below clears it, and the next tile in this slot needs a
    // different salt.
    const uint32_t salt = tile->salt;
    std::memset(tile, 0, sizeof(NavTile));
    // Wraps within the salt bits and skips 0: with 15 bits, 32767 is followed by 1.
    tile->salt = (salt + 1) & saltMask();
    if (tile->salt == 0) tile->salt = 1;
    // The slot goes to the head of the free list, so the next insert without a wanted reference
    // reuses it.
    tile->next = m_NextFree;
    m_NextFree = tile;
    --m_TileCount;
    return kNavSucceeded;
}

// The polygon bits are 0, so combining the result with a polygon index by OR gives that polygon's
// reference. On its own it also names polygon 0 of the tile.
NavPolyRef NavTileMesh::tileRef(const NavTile* tile) const {
    if (tile == nullptr) return 0;
    return encodeRef(tile->salt, uint32_t(slotOf(tile)), 0);
}

// A bucket can hold tiles of different cells with the same hash, so the coordinates have to be
// compared as well.
NavTile* NavTileMesh::tileAt(int x, int y, int layer) const {
    if (m_Lookup == nullptr) return nullptr;
    for (NavTile* t = m_Lookup[tileCellHash(x, y) & uint32_t(m_LookupMask)]; t != nullptr; t = t->next)
        if (t->header != nullptr && t->header->tileX == x && t->header->tileY == y && t->header->layer == layer) return t;
    return nullptr;
}

// Collects the layers of one cell in bucket order, most recently inserted first, and stops without
// notice at max.
int NavTileMesh::tilesAt(int x, int y, NavTile** out, int max) const {
    if (m_Lookup == nullptr) return 0;
    int count = 0;
    for (NavTile* t = m_Lookup[tileCellHash(x, y) & uint32_t(m_LookupMask)]; t != nullptr && count < max; t = t->next)
        if (t->header != nullptr && t->header->tileX == x && t->header->tileY == y) out[count++] = t;
    return count;
}

int NavTileMesh::neighbourTilesAt(int x, int y, int side, NavTile** out, int max) const {
    // Sides go round in eighths starting at +x: even ones are straight, odd ones diagonal, and
    // side + 4 is the opposite. Side 3 is the cell at (-1, +1).
    static constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    if (side < 0 || side > 7) return 0;
    // Cells wrap at the ends of the integer range, as the cell hash does.
    return tilesAt(int(uint32_t(x) + uint32_t(kStepX[side])), int(uint32_t(y) + uint32_t(kStepY[side])), out, max);
}

// Ignores the polygon bits, so any reference into the tile will do, even one whose polygon index
// is out of range.
NavTile* NavTileMesh::tileByRef(NavPolyRef ref) const {
    if (ref == 0) return nullptr;
    const uint32_t slot = decodeSlot(ref);
    if (slot >= uint32_t(m_MaxTiles)) return nullptr;
    NavTile* tile = &m_Tiles[slot];
    if (tile->salt != decodeSalt(ref) || tile->header == nullptr) return nullptr;
    return tile;
}

// The full check for references that may be stale: slot in range, same salt, slot in use, polygon
// in range. Outputs are written only on success, and either may be null.
NavStatus NavTileMesh::resolveRef(NavPolyRef ref, const NavTile** outTile, const NavMeshPolygon** outPoly) const {
    if (ref == 0) return kNavFailed;
    const uint32_t slot = decodeSlot(ref), poly = decodePoly(ref);
    if (slot >= uint32_t(m_MaxTiles)) return kNavFailed | kNavBadParameter;
    const NavTile* tile = &m_Tiles[slot];
    if (tile->salt != decodeSalt(ref) || tile->header == nullptr) return kNavFailed | kNavBadParameter;
    if (poly >= uint32_t(tile->header->polyCount)) return kNavFailed | kNavBadParameter;
    if (outTile != nullptr) *outTile = tile;
    if (outPoly != nullptr) *outPoly = &tile->polygons[poly];
    return kNavSucceeded;
}

// Skips all those checks, so the reference must be known to be current; a stale one would read a
// cleared slot or another tile's polygons.
void NavTileMesh::resolveRefUnchecked(NavPolyRef ref, const NavTile** outTile, const NavMeshPolygon** outPoly) const {
    const NavTile* tile = &m_Tiles[decodeSlot(ref)];
    *outTile = tile;
    *outPoly = &tile->polygons[decodePoly(ref)];
}

bool NavTileMesh::refIsValid(NavPolyRef ref) const { return NavStatusSucceeded(resolveRef(ref, nullptr, nullptr)); }

NavStatus NavTileMesh::offMeshLinkEndpoints(NavPolyRef prevRef, NavPolyRef ref, Vector3f* outStart, Vector3f* outEnd) const {
    if (const RuntimeOffMeshLink* record = runtimeOffMeshLink(ref)) return runtimeLinkEndpoints(prevRef, *record, outStart, outEnd);
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(resolveRef(ref, &tile, &poly))) return kNavFailed;
    if (poly->type() != kNavPolyOffMesh) return kNavFailed;
    int first = 0, second = 1;
    // The link with edge 0 leads to the polygon at the start. Arriving from any other polygon
    // means the link is being travelled backwards, so the ends are swapped. If the start never
    // landed on a polygon, the stored order is kept.
    for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next) {
        if (tile->links[i].edge != 0) continue;
        if (tile->links[i].target != prevRef) {
            first = 1;
            second = 0;
        }
        break;
    }
    if (outStart != nullptr) *outStart = tile->vertices[poly->vertices[first]];
    if (outEnd != nullptr) *outEnd = tile->vertices[poly->vertices[second]];
    return kNavSucceeded;
}

int NavTileMesh::tileOffMeshLinkIndex(NavPolyRef ref) const {
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    if (NavStatusFailed(resolveRef(ref, &tile, &poly)) || poly->type() != kNavPolyOffMesh) return -1;
    // Off-mesh polygons are numbered on from offMeshPolyBase in the order of their links: with
    // base 40, polygon 42 belongs to link 2.
    const int index = int(decodePoly(ref)) - tile->header->offMeshPolyBase;
    return index >= 0 && index < tile->header->offMeshLinkCount ? index : -1;
}

// The reverse of tileOffMeshLinkIndex; 0 is returned for an empty slot or an index out of range.
NavPolyRef NavTileMesh::tileOffMeshLinkRef(int slot, int i) const {
    const NavTile* tile = tileBySlot(slot);
    if (tile == nullptr || tile->header == nullptr || i < 0 || i >= tile->header->offMeshLinkCount) return 0;
    return tileRef(tile) | uint32_t(tile->header->offMeshPolyBase + i);
}

// The pointer leads into the tile's blob, so it must not be kept after the tile is dropped.
TileOffMeshLink* NavTileMesh::bakedOffMeshLink(NavPolyRef ref) const {
    const int index = tileOffMeshLinkIndex(ref);
    if (index < 0) return nullptr;
    return &m_Tiles[decodeSlot(ref)].offMeshLinks[index];
}

NavStatus NavTileMesh::setOffMeshLinkActive(NavPolyRef ref, bool active) {
    // Only links baked into a tile are accepted. An active link has the single flag bit of its
    // area, so area 3 gives 8; an inactive one has no flags.
    if (bakedOffMeshLink(ref) == nullptr) return kNavFailed;
    NavMeshPolygon& poly = m_Tiles[decodeSlot(ref)].polygons[decodePoly(ref)];
    // A stored area reaches 63: past the 32 layers it counts as its low five bits, as its cost does.
    poly.flags = active ? (1u << (poly.area() & 31)) : 0u;
    bumpModificationCount();
    return kNavSucceeded;
}

NavStatus NavTileMesh::setOffMeshLinkCost(NavPolyRef ref, float cost) {
    // Any negative cost, and NaN too, becomes -1, the mark for no override. Zero is a real cost.
    const float stored = cost >= 0.0f ? cost : -1.0f;
    if (RuntimeOffMeshLink* record = runtimeRecord(ref)) record->costOverride = stored;
    else if (TileOffMeshLink* link = bakedOffMeshLink(ref)) link->costOverride = stored;
    else return kNavFailed;
    bumpModificationCount();
    return kNavSucceeded;
}

NavStatus NavTileMesh::offMeshLinkUserValue(NavPolyRef ref, uint32_t* outValue) const {
    uint32_t value = 0;
    if (const RuntimeOffMeshLink* record = runtimeRecord(ref)) value = record->userValue;
    else if (const TileOffMeshLink* link = bakedOffMeshLink(ref)) value = link->userValue;
    else return kNavFailed;
    if (outValue != nullptr) *outValue = value;
    return kNavSucceeded;
}

// Unlike the getter, this reaches baked links only, and it leaves the modification count alone.
NavStatus NavTileMesh::setOffMeshLinkUserValue(NavPolyRef ref, uint32_t value) {
    TileOffMeshLink* link = bakedOffMeshLink(ref);
    if (link == nullptr) return kNavFailed;
    link->userValue = value;
    return kNavSucceeded;
}
