// Off-mesh links added while the game runs: their records and links live in growable pools of
// the start tile's slot, outside the tile data.
#include <cmath>
#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

// Grows a pool to twice its capacity (4 from empty), chaining the new records into the free list.
template <class Record>
bool growPool(Record*& records, int32_t& capacity, uint32_t& freeList) {
    // Called with an empty free list, growing from 4 to 8 chains 4, 5, 6, 7 and then the old head,
    // and makes 4 the new head.
    const int32_t newCapacity = capacity == 0 ? 4 : capacity * 2;
    Record* grown = navAllocArray<Record>(size_t(newCapacity));
    if (grown == nullptr) return false;
    // The records move to a new block, so pointers and references into the pool die here while
    // indices stay good. The raw copy also requires records that can be copied as bytes.
    if (records != nullptr) std::memcpy(static_cast<void*>(grown), records, sizeof(Record) * size_t(capacity));
    navFree(records);
    for (int32_t i = capacity; i < newCapacity; ++i) grown[i].next = i + 1 < newCapacity ? uint32_t(i + 1) : freeList;
    freeList = uint32_t(capacity);
    records = grown;
    capacity = newCapacity;
    return true;
}

template <class Record>
uint32_t takeFromPool(Record*& records, int32_t& capacity, uint32_t& freeList) {
    if (freeList == kNavNullLink && !growPool(records, capacity, freeList)) return kNavNullLink;
    const uint32_t index = freeList;
    freeList = records[index].next;
    // Zero is a real index and not the end of a list, so the caller must set `next` before it
    // links the record anywhere.
    records[index].next = 0;
    return index;
}

template <class Record>
void resetPool(Record* records, int32_t capacity, uint32_t& freeList) {
    // Threads the whole pool in index order, which drops whatever its records held. An empty pool
    // gets the null head, so the next take makes it grow.
    for (int32_t i = 0; i < capacity; ++i) records[i].next = i + 1 < capacity ? uint32_t(i + 1) : kNavNullLink;
    freeList = capacity > 0 ? 0 : kNavNullLink;
}

uint32_t takeLink(TileRuntimeLinks& slot) { return takeFromPool(slot.links, slot.linkCapacity, slot.linkFreeList); }

void freeLink(TileRuntimeLinks& slot, uint32_t index) {
    slot.links[index].next = slot.linkFreeList;
    slot.linkFreeList = index;
}

// Removes from a list every link that `drop` selects, returning them to the slot's pool.
template <class Predicate>
void removeLinksFromList(TileRuntimeLinks& slot, uint32_t& head, Predicate drop) {
    // `at` points at the link that leads to the current entry, either the head or a `next` field,
    // so removing the first entry needs no special case.
    uint32_t* at = &head;
    while (*at != kNavNullLink) {
        // The successor is copied out before freeLink reuses the same field for the free list.
        // After a removal `at` stays put, because it already leads to the next candidate.
        const uint32_t index = *at;
        if (drop(slot.links[index])) {
            *at = slot.links[index].next;
            freeLink(slot, index);
        } else {
            at = &slot.links[index].next;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Prepares a slot for a tile with polyCount polygons. The link and record pools keep their memory
// and are only threaded anew, while the per-polygon heads are allocated again because their number
// follows the tile.
void NavTileMesh::resetRuntimeLinksOfSlot(int slot, int polyCount) {
    using namespace ORVEX_FILE_ID;
    TileRuntimeLinks& record = m_RuntimeLinks[slot];
    navFree(record.polyLinks);
    record.polyLinks = nullptr;
    record.polyCount = polyCount;
    if (polyCount > 0) {
        record.polyLinks = navAllocArray<uint32_t>(size_t(polyCount));
        // If the heads cannot be allocated, the count drops to zero to match the null pointer, and
        // addRuntimeOffMeshLink refuses links that touch this slot.
        if (record.polyLinks == nullptr) record.polyCount = 0;
        for (int i = 0; i < record.polyCount; ++i) record.polyLinks[i] = kNavNullLink;
    }
    resetPool(record.links, record.linkCapacity, record.linkFreeList);
    resetPool(record.records, record.recordCapacity, record.recordFreeList);
    record.activeList = kNavNullLink;
}

void NavTileMesh::releaseRuntimeLinksOfSlot(int slot) {
    TileRuntimeLinks& record = m_RuntimeLinks[slot];
    navFree(record.polyLinks);
    navFree(record.links);
    navFree(record.records);
    std::memset(&record, 0, sizeof(record));
    // The zero fill alone would leave heads naming entry 0 of pools that no longer exist, so they
    // are set to null links.
    record.linkFreeList = record.recordFreeList = record.activeList = kNavNullLink;
}

// Cuts the run-time links between a tile and its neighbours. It reads the tile's position from its
// header, so it must run while the header is still there.
void NavTileMesh::dropRuntimeLinksToward(NavTile* tile) {
    using namespace ORVEX_FILE_ID;
    constexpr int kMaxNeighbours = 32;
    NavTile* neighbours[kMaxNeighbours];
    for (int side = 0; side < 8; ++side) {
        // A link pushed into a landing tile stores the side opposite to the one it left by, so
        // that is the value to look for in the neighbour on `side`.
        const uint8_t stored = uint8_t(oppositeSide(side));
        const int count = neighbourTilesAt(tile->header->tileX, tile->header->tileY, side, neighbours, kMaxNeighbours);
        for (int i = 0; i < count; ++i) {
            TileRuntimeLinks& slot = m_RuntimeLinks[slotOf(neighbours[i])];
            for (int p = 0; p < slot.polyCount; ++p)
                removeLinksFromList(slot, slot.polyLinks[p], [stored](const PolygonLink& link) { return link.side == stored; });
        }
    }
    TileRuntimeLinks& own = m_RuntimeLinks[slotOf(tile)];
    navFree(own.polyLinks);
    own.polyLinks = nullptr;
    own.polyCount = 0;
    // Without an active list the tile's link references no longer resolve, though the pools
    // themselves stay allocated.
    own.activeList = kNavNullLink;
}

// Decides by index range alone: anything at or past the baked polygon count passes, even if no
// live record stands behind it. Use runtimeOffMeshLink to ask for a live link.
bool NavTileMesh::isRuntimeLinkRef(NavPolyRef ref) const {
    const NavTile* tile = tileByRef(ref);
    return tile != nullptr && decodePoly(ref) >= uint32_t(tile->header->polyCount);
}

RuntimeOffMeshLink* NavTileMesh::runtimeRecord(NavPolyRef ref) const {
    const NavTile* tile = tileByRef(ref);
    if (tile == nullptr) return nullptr;
    const uint32_t poly = decodePoly(ref);
    if (poly < uint32_t(tile->header->polyCount)) return nullptr;
    TileRuntimeLinks& slot = m_RuntimeLinks[slotOf(tile)];
    // Undoes the numbering of addRuntimeOffMeshLink: with 120 baked polygons, polygon index 122 is
    // record 2.
    const uint32_t index = poly - uint32_t(tile->header->polyCount);
    if (index >= uint32_t(slot.recordCapacity)) return nullptr;
    // Only records on the active list name a link; freed ones are reused later.
    for (uint32_t i = slot.activeList; i != kNavNullLink; i = slot.records[i].next)
        if (i == index) return &slot.records[i];
    return nullptr;
}

const RuntimeOffMeshLink* NavTileMesh::runtimeOffMeshLink(NavPolyRef ref) const { return runtimeRecord(ref); }

// Returns the reference of the new link, or 0 if it could not be placed or stored. Both points
// must lie near polygons of layer 0 tiles, and the end may be at most one tile away from the
// start.
NavPolyRef NavTileMesh::addRuntimeOffMeshLink(const Vector3f& start, const Vector3f& end, uint32_t userValue, bool bidirectional, uint8_t area) {
    using namespace ORVEX_FILE_ID;
    if (m_TileCount == 0) return 0;
    const int startX = cellX(start.x), startY = cellY(start.z);
    NavTile* startTile = tileAt(startX, startY, 0);
    if (startTile == nullptr) return 0;
    const NavMeshTileHeader& header = *startTile->header;
    // Tells whether the end lies within the start tile's bounds or toward which neighbour it
    // points.
    const uint8_t side = sideOfBounds(end, header.boundsMin, header.boundsMax);
    NavTile* endTile = startTile;
    if (side != kNavInsideTile) {
        NavTile* found[32];
        endTile = nullptr;
        const int count = neighbourTilesAt(startX, startY, side, found, 32);
        for (int i = 0; i < count && endTile == nullptr; ++i)
            if (found[i]->header->layer == 0) endTile = found[i];
        if (endTile == nullptr) return 0;
    }

    const float radius = header.walkerRadius, step = header.stepHeight;
    const Vector3f extents(radius, step, radius);
    Vector3f snappedStart, snappedEnd;
    const NavPolyRef startPoly = findNearestPolyInTile(startTile, start, extents, &snappedStart);
    const NavPolyRef endPoly = findNearestPolyInTile(endTile, end, extents, &snappedEnd);
    if (startPoly == 0 || endPoly == 0) return 0;
    // Snapping may move a point by at most the walker radius on the ground plane and one step in
    // height. With a radius of 0.5 the squared distance may reach 0.25.
    if (distanceSquared2D(start, snappedStart) > radius * radius || std::fabs(start.y - snappedStart.y) > step) return 0;
    if (distanceSquared2D(end, snappedEnd) > radius * radius || std::fabs(end.y - snappedEnd.y) > step) return 0;

    TileRuntimeLinks& startSlot = m_RuntimeLinks[slotOf(startTile)];
    TileRuntimeLinks& endSlot = m_RuntimeLinks[slotOf(endTile)];
    if (startSlot.polyLinks == nullptr || endSlot.polyLinks == nullptr) return 0;
    // Every record and link is taken before anything is changed, so a failure adds nothing.
    const bool sameSlot = &endSlot == &startSlot;
    // The start slot supplies two links for the record and one for the start polygon. A two-way
    // link that lands in the same slot needs a fourth there; one that lands elsewhere takes it
    // from the end slot.
    const uint32_t linkCount = bidirectional && sameSlot ? 4 : 3;
    uint32_t links[4];
    uint32_t taken = 0;
    const uint32_t recordIndex = takeFromPool(startSlot.records, startSlot.recordCapacity, startSlot.recordFreeList);
    // The reference must stay inside the polygon bits, or it would name another tile's polygon.
    bool ok = recordIndex != kNavNullLink && uint64_t(header.polyCount) + recordIndex <= decodePoly(0xFFFFFFFFu);
    // A failed take is still counted, because the increment runs before the condition is tested;
    // the rollback therefore skips null entries.
    for (; ok && taken < linkCount; ++taken) {
        links[taken] = takeLink(startSlot);
        ok = links[taken] != kNavNullLink;
    }
    uint32_t endLink = kNavNullLink;
    if (ok && bidirectional && !sameSlot) {
        endLink = takeLink(endSlot);
        ok = endLink != kNavNullLink;
    }
    if (!ok) {
        for (uint32_t i = 0; i < taken; ++i)
            if (links[i] != kNavNullLink) freeLink(startSlot, links[i]);
        if (recordIndex != kNavNullLink) {
            startSlot.records[recordIndex].next = startSlot.recordFreeList;
            startSlot.recordFreeList = recordIndex;
        }
        return 0;
    }
    if (bidirectional && sameSlot) endLink = links[3];

    // The reference is bound only after the last take, since growing the pool would have moved the
    // record.
    RuntimeOffMeshLink& record = startSlot.records[recordIndex];
    record = RuntimeOffMeshLink{};
    record.next = startSlot.activeList;
    startSlot.activeList = recordIndex;
    record.start = start;
    record.end = end;
    record.radius = radius;
    record.costOverride = -1.0f;
    record.bidirectional = bidirectional ? 1 : 0;
    record.side = side;
    record.userValue = userValue;
    record.firstLink = kNavNullLink;
    record.snappedStart = snappedStart;
    record.snappedEnd = snappedEnd;
    // Turns the area into a single flag bit, wrapping at 32: area 3 gives 8, and so does area 35.
    record.flags = 1u << (area & 31);
    record.area = area;
    // The record is numbered after the baked polygons, so one reference format serves both kinds.
    const NavPolyRef ref = tileRef(startTile) | (uint32_t(header.polyCount) + recordIndex);

    auto push = [](TileRuntimeLinks& slot, uint32_t index, uint32_t& head, NavPolyRef target, uint8_t edge, uint8_t linkSide) {
        PolygonLink& link = slot.links[index];
        link.target = target;
        // Edge 0 marks the start side and edge 1 the end side; runtimeLinkEndpoints reads it to
        // find the direction of travel.
        link.edge = edge;
        link.side = linkSide;
        link.portalMin = link.portalMax = 0;
        link.next = head;
        head = index;
    };
    push(startSlot, links[0], record.firstLink, startPoly, 0, kNavInsideTile);
    push(startSlot, links[1], record.firstLink, endPoly, 1, kNavInsideTile);
    push(startSlot, links[2], startSlot.polyLinks[decodePoly(startPoly)], ref, 0, kNavInsideTile);
    // The start polygon always leads to the link, but the end polygon does so only for a two-way
    // link, which is what makes the other kind one-way.
    if (bidirectional)
        push(endSlot, endLink, endSlot.polyLinks[decodePoly(endPoly)], ref, 1, side == kNavInsideTile ? kNavInsideTile : uint8_t(oppositeSide(side)));
    bumpModificationCount();
    return ref;
}

void NavTileMesh::removeRuntimeOffMeshLink(NavPolyRef ref) {
    using namespace ORVEX_FILE_ID;
    RuntimeOffMeshLink* record = runtimeRecord(ref);
    if (record == nullptr) return;
    const NavTile* tile = tileByRef(ref);
    TileRuntimeLinks& slot = m_RuntimeLinks[slotOf(tile)];
    // The polygons' links are removed first, because the record's own links are what lead to them.
    // For a one-way link the end polygon holds no entry and nothing is dropped there.
    for (uint32_t i = record->firstLink; i != kNavNullLink; i = slot.links[i].next) {
        const NavTile* landingTile = tileByRef(slot.links[i].target);
        // A landing tile that is gone has no list left to clean, so the walk moves on to the other
        // end.
        if (landingTile == nullptr) continue;
        TileRuntimeLinks& landing = m_RuntimeLinks[slotOf(landingTile)];
        const uint32_t poly = decodePoly(slot.links[i].target);
        if (poly >= uint32_t(landing.polyCount)) continue;
        removeLinksFromList(landing, landing.polyLinks[poly], [ref](const PolygonLink& link) { return link.target == ref; });
    }
    removeLinksFromList(slot, record->firstLink, [](const PolygonLink&) { return true; });
    record->firstLink = kNavNullLink;

    const uint32_t index = uint32_t(record - slot.records);
    // The active list and the free list share the `next` field, so the record must leave the first
    // before it enters the second.
    for (uint32_t* at = &slot.activeList; *at != kNavNullLink; at = &slot.records[*at].next) {
        if (*at != index) continue;
        *at = record->next;
        break;
    }
    record->next = slot.recordFreeList;
    slot.recordFreeList = index;
    bumpModificationCount();
}

// Empties the slots of all tiles, including unused ones, which get a polygon count of zero.
void NavTileMesh::clearRuntimeLinks() {
    for (int i = 0; i < m_MaxTiles; ++i) {
        const int polyCount = m_Tiles[i].header != nullptr ? m_Tiles[i].header->polyCount : 0;
        resetRuntimeLinksOfSlot(i, polyCount);
    }
}

// Gives the snapped ends in the order of travel for someone coming from prevRef: entering from the
// polygon at the end side swaps them. Fails if prevRef is not one of the link's two polygons.
NavStatus NavTileMesh::runtimeLinkEndpoints(NavPolyRef prevRef, const RuntimeOffMeshLink& record, Vector3f* outStart, Vector3f* outEnd) const {
    const NavTile* tile = nullptr;
    for (int slotIndex = 0; slotIndex < m_MaxTiles && tile == nullptr; ++slotIndex) {
        const TileRuntimeLinks& slot = m_RuntimeLinks[slotIndex];
        // The owning tile is found by address, so `record` must be the pooled record itself; a
        // copy lies outside the pools and fails.
        if (&record >= slot.records && &record < slot.records + slot.recordCapacity) tile = &m_Tiles[slotIndex];
    }
    if (tile == nullptr) return kNavFailed;
    const TileRuntimeLinks& slot = m_RuntimeLinks[slotOf(tile)];
    for (uint32_t i = record.firstLink; i != kNavNullLink; i = slot.links[i].next) {
        if (slot.links[i].target != prevRef) continue;
        const bool reversed = slot.links[i].edge == 1;
        if (outStart != nullptr) *outStart = reversed ? record.snappedEnd : record.snappedStart;
        if (outEnd != nullptr) *outEnd = reversed ? record.snappedStart : record.snappedEnd;
        return kNavSucceeded;
    }
    return kNavFailed;
}

// Accepts either kind of reference: a baked polygon gives the links that leave it, a live run-time
// link gives the polygons at its ends.
const PolygonLink* NavTileMesh::firstRuntimeLink(const NavTile* tile, NavPolyRef ref) const {
    if (tile == nullptr || tile->header == nullptr) return nullptr;
    const TileRuntimeLinks& slot = m_RuntimeLinks[slotOf(tile)];
    if (slot.links == nullptr) return nullptr;
    const uint32_t poly = decodePoly(ref);
    uint32_t index = kNavNullLink;
    if (poly < uint32_t(tile->header->polyCount)) {
        if (slot.polyLinks != nullptr && poly < uint32_t(slot.polyCount)) index = slot.polyLinks[poly];
    } else if (const RuntimeOffMeshLink* record = runtimeRecord(ref)) {
        index = record->firstLink;
    }
    return index == kNavNullLink ? nullptr : &slot.links[index];
}

const PolygonLink* NavTileMesh::nextRuntimeLink(const NavTile* tile, const PolygonLink* link) const {
    if (link == nullptr || link->next == kNavNullLink) return nullptr;
    // Links chain by index within one slot, so pass the same tile that was given to
    // firstRuntimeLink.
    return &m_RuntimeLinks[slotOf(tile)].links[link->next];
}

// Restricts only the step from a polygon onto a run-time link. For a one-way link the start
// polygon passes and the end polygon does not, since its list has no entry for the link.
bool NavTileMesh::canEnterRuntimeLink(NavPolyRef fromRef, NavPolyRef toRef) const {
    if (!isRuntimeLinkRef(toRef) || isRuntimeLinkRef(fromRef)) return true;
    const NavTile* tile = tileByRef(fromRef);
    for (const PolygonLink* link = firstRuntimeLink(tile, fromRef); link != nullptr; link = nextRuntimeLink(tile, link))
        if (link->target == toRef) return true;
    return false;
}
