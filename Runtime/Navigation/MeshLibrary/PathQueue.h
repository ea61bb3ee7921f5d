// Path requests of the crowd, searched a bounded number of iterations per update on a query of
// the queue's own; finished results wait a few updates to be collected.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

using PathQueueHandle = uint32_t;

// Not copyable: it owns its query and the path buffers of the slots, which a copy would free a
// second time.
class PathQueue {
public:
    // Has to stay a power of two, as updateQueue masks with kSlotCount - 1.
    static constexpr int kSlotCount = 8;
    static constexpr int kMaxKeepAlive = 2;

    PathQueue() = default;
    ~PathQueue() { destroyQueue(); }
    PathQueue(const PathQueue&) = delete;
    PathQueue& operator=(const PathQueue&) = delete;

    bool initQueue(int maxPath, int maxNodes, const NavTileMesh* mesh);
    void destroyQueue();
    PathQueueHandle requestPath(NavPolyRef startRef, NavPolyRef endRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter& filter);
    void updateQueue(int maxIterations);
    NavStatus requestStatus(PathQueueHandle handle) const;
    NavStatus takeResult(PathQueueHandle handle, NavPolyRef* outPath, int* outCount, uint32_t* outStamp, int maxPath);
    void invalidateRequest(PathQueueHandle handle);
    NavTileQuery* query() const { return m_Query; }

private:
    struct Slot {
        PathQueueHandle handle;
        Vector3f startPoint;
        Vector3f endPoint;
        NavPolyRef startRef;
        NavPolyRef endRef;
        // Buffer of m_MaxPath entries, allocated by initQueue and reused by later requests in this
        // slot.
        NavPolyRef* path;
        int32_t pathCount;
        NavStatus status;
        int32_t keepAlive;
        // The mesh's modification count when the search began, or 0 for an invalidated request.
        uint32_t stamp;
        NavQueryFilter filter;
        bool invalidated;
    };
    Slot m_Slots[kSlotCount] = {};
    PathQueueHandle m_NextHandle = 1;
    int m_MaxPath = 0;
    // Runs on without being wrapped to the slot range; its low bits pick the slot.
    uint32_t m_Head = 0;
    NavTileQuery* m_Query = nullptr;
    const NavTileMesh* m_Mesh = nullptr;
};
