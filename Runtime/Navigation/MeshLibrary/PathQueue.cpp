/*
 * Files path requests in a fixed set of slots and works them off through one shared query.
 * requestPath fills a free slot and hands back a handle, updateQueue drives the slots round-robin
 * from m_Head, and takeResult copies a path out and frees its slot. A handle of 0 marks a free
 * slot, so it is also the answer to a refused request. Without a query from initQueue, requests
 * are refused and updates do nothing.
 */
#include "Runtime/Navigation/MeshLibrary/PathQueue.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavMemory.h"

bool PathQueue::initQueue(int maxPath, int maxNodes, const NavTileMesh* mesh) {
    destroyQueue();
    m_Mesh = mesh;
    m_Query = NavTileQuery::createQuery(mesh, maxNodes);
    if (m_Query == nullptr) return false;
    m_MaxPath = maxPath;
    for (Slot& slot : m_Slots) {
        slot.handle = 0;
        slot.status = 0;
        slot.path = navAllocArray<NavPolyRef>(size_t(maxPath));
        if (slot.path == nullptr) return false;
    }
    m_Head = 0;
    return true;
}

void PathQueue::destroyQueue() {
    for (Slot& slot : m_Slots) {
        navFree(slot.path);
        slot.path = nullptr;
        slot.handle = 0;
    }
    NavTileQuery::destroyQuery(m_Query);
    m_Query = nullptr;
}

// Returns 0 when the slots are all taken. The filter is copied into the slot, so the caller's own
// may change while the request waits.
PathQueueHandle PathQueue::requestPath(NavPolyRef startRef, NavPolyRef endRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter) {
    if (m_Query == nullptr) return 0;
    for (Slot& slot : m_Slots) {
        if (slot.handle != 0) continue;
        const PathQueueHandle handle = m_NextHandle;
        // Skips 0 on wrap-around: after 0xFFFFFFFF comes 1.
        m_NextHandle = handle == 0xFFFFFFFFu ? 1 : handle + 1;
        slot.handle = handle;
        slot.startRef = startRef;
        slot.endRef = endRef;
        slot.startPoint = startPoint;
        slot.endPoint = endPoint;
        slot.filter = filter;
        slot.pathCount = 0;
        slot.status = 0;
        slot.keepAlive = 0;
        slot.stamp = 0;
        slot.invalidated = false;
        return handle;
    }
    return 0;
}

void PathQueue::updateQueue(int maxIterations) {
    if (m_Query == nullptr) return;
    int remaining = maxIterations;
    for (int visited = 0; visited < kSlotCount; ++visited) {
        // The mask wraps the running head: 13 with 8 slots is slot 5.
        Slot& slot = m_Slots[m_Head & (kSlotCount - 1)];
        if (slot.handle == 0) {
            ++m_Head;
            continue;
        }
        if (slot.status < kNavSucceeded) {
            if (slot.status == 0) {
                slot.status = m_Query->beginPathSearch(slot.startRef, slot.endRef, slot.startPoint, slot.endPoint, &slot.filter);
                // A request invalidated while it waited was filed with a filter that no longer holds.
                slot.stamp = slot.invalidated ? 0 : m_Mesh->modificationCount();
            }
            if (NavStatusInProgress(slot.status)) {
                int iterations = 0;
                slot.status = m_Query->stepPathSearch(remaining, &iterations);
                remaining -= iterations;
            }
            if (NavStatusSucceeded(slot.status)) slot.status = m_Query->endPathSearch(slot.path, &slot.pathCount, m_MaxPath);
            // The budget is spent: this slot goes on first next update.
            if (remaining <= 0) return;
            ++m_Head;
            continue;
        }
        // Counts visits after the one that finished the search: with a limit of 2, the third frees
        // the slot and an uncollected result is lost.
        if (++slot.keepAlive > kMaxKeepAlive) {
            slot.handle = 0;
            slot.status = 0;
        }
        ++m_Head;
    }
}

NavStatus PathQueue::requestStatus(PathQueueHandle handle) const {
    for (const Slot& slot : m_Slots)
        if (slot.handle == handle && handle != 0) return slot.status;
    return kNavFailed;
}

// Success here means that the handle was found, so the outcome of the search has to be read from
// requestStatus beforehand. A path longer than maxPath loses its far end: of 40 polygons with room
// for 32, the first 32 are kept.
NavStatus PathQueue::takeResult(PathQueueHandle handle, NavPolyRef* outPath, int* outCount, uint32_t* outStamp, int maxPath) {
    for (Slot& slot : m_Slots) {
        if (slot.handle != handle || handle == 0) continue;
        slot.handle = 0;
        slot.status = 0;
        const int n = std::min(slot.pathCount, maxPath);
        if (n > 0) std::memcpy(outPath, slot.path, sizeof(NavPolyRef) * size_t(n));
        *outCount = n;
        if (outStamp != nullptr) *outStamp = slot.stamp;
        return kNavSucceeded;
    }
    return kNavFailed;
}

// Zeroing the stamp marks a search already begun; the flag covers one still waiting, whose stamp
// updateQueue would otherwise set afresh when it begins.
void PathQueue::invalidateRequest(PathQueueHandle handle) {
    for (Slot& slot : m_Slots)
        if (slot.handle == handle && handle != 0) {
            slot.stamp = 0;
            slot.invalidated = true;
        }
}
