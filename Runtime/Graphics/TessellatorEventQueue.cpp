/*
 * Serves the sweep's vertices in order from two stores that act as one queue. Vertices inserted
 * before initialisation collect in `keys`; initialisation sorts pointers to them once, and later
 * vertices go to the heap. The minimum is then the smaller of the last sorted key and the heap's
 * root. A handle's sign names its store: negative for the array, positive for the heap. `order`
 * points into `keys`, so clearing a key deletes its vertex without moving anything.
 */
#include "Runtime/Graphics/TessellatorEventQueue.h"

#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

// The sort sets the longer part aside and goes on with the shorter, so the depth grows with the
// logarithm of the count: about 31 at most for an int count.
constexpr int kSortStackDepth = 50;
constexpr uint32_t kSortSeed = 2016473283u;
constexpr uint32_t kSortMultiplier = 1539415821u;
constexpr long kInsertionSortLength = 11;

void* Allocate(const TessAllocator& allocator, size_t size) { return allocator.allocate(allocator.userData, size); }
void Release(const TessAllocator& allocator, void* pointer) {
    if (pointer) allocator.free(allocator.userData, pointer);
}

// Sinks the handle at `current`, lifting smaller children into the gap. The child's slot is read
// before it is tested against the size, so positions up to twice the size must exist; HeapInsert
// keeps that true.
void FloatDown(VertexEventHeap& heap, int current) {
    VertexEventHeap::Node* n = heap.nodes;
    VertexEventHeap::HandleEntry* h = heap.handles;
    const int hCurrent = n[current].handle;
    for (;;) {
        int child = current << 1;
        if (child < heap.size && VertexLeq(h[n[child + 1].handle].key, h[n[child].handle].key)) ++child;
        const int hChild = n[child].handle;
        if (child > heap.size || VertexLeq(h[hCurrent].key, h[hChild].key)) {
            n[current].handle = hCurrent;
            h[hCurrent].node = current;
            return;
        }
        n[current].handle = hChild;
        h[hChild].node = current;
        current = child;
    }
}

void FloatUp(VertexEventHeap& heap, int current) {
    VertexEventHeap::Node* n = heap.nodes;
    VertexEventHeap::HandleEntry* h = heap.handles;
    const int hCurrent = n[current].handle;
    for (;;) {
        const int parent = current >> 1;
        const int hParent = n[parent].handle;
        if (parent == 0 || VertexLeq(h[hParent].key, h[hCurrent].key)) {
            n[current].handle = hCurrent;
            h[hCurrent].node = current;
            return;
        }
        n[current].handle = hParent;
        h[hParent].node = current;
        current = parent;
    }
}

bool CreateHeap(const TessAllocator& allocator, VertexEventHeap& heap, int capacity) {
    heap.size = 0;
    heap.capacity = capacity;
    heap.freeList = 0;
    heap.initialized = false;
    heap.nodes = static_cast<VertexEventHeap::Node*>(Allocate(allocator, size_t(capacity + 1) * sizeof(*heap.nodes)));
    heap.handles =
        static_cast<VertexEventHeap::HandleEntry*>(Allocate(allocator, size_t(capacity + 1) * sizeof(*heap.handles)));
    if (!heap.nodes || !heap.handles) return false;
    // An empty heap's minimum reads the null key of handle 1.
    heap.nodes[1].handle = 1;
    heap.handles[1].key = nullptr;
    return true;
}

// Goes from the last position back to the root, so the subtrees below a node are in order before
// it sinks.
void InitHeap(VertexEventHeap& heap) {
    for (int i = heap.size; i >= 1; --i) FloatDown(heap, i);
    heap.initialized = true;
}

int HeapInsert(const TessAllocator& allocator, VertexEventHeap& heap, TessVertex* key) {
    const int current = ++heap.size;
    // Keeps room for FloatDown's early read: with capacity 8 the fifth vertex doubles the arrays
    // to 16.
    if (current * 2 > heap.capacity) {
        if (!allocator.reallocate) return kInvalidQueueHandle;
        const int capacity = heap.capacity << 1;
        auto* nodes = static_cast<VertexEventHeap::Node*>(
            allocator.reallocate(allocator.userData, heap.nodes, size_t(capacity + 1) * sizeof(*heap.nodes)));
        if (!nodes) return kInvalidQueueHandle;
        // Stored at once, because the old block is gone even if `handles` cannot grow; the
        // capacity rises only after both have.
        heap.nodes = nodes;
        auto* handles = static_cast<VertexEventHeap::HandleEntry*>(
            allocator.reallocate(allocator.userData, heap.handles, size_t(capacity + 1) * sizeof(*heap.handles)));
        if (!handles) return kInvalidQueueHandle;
        heap.handles = handles;
        heap.capacity = capacity;
    }
    int handle;
    // A free entry holds the next free handle in `node`, and 0 ends that list. When it is empty,
    // handles 1 to current - 1 are all in use, so `current` is an unused one.
    if (heap.freeList == 0) {
        handle = current;
    } else {
        handle = heap.freeList;
        heap.freeList = heap.handles[handle].node;
    }
    heap.nodes[current].handle = handle;
    heap.handles[handle].node = current;
    heap.handles[handle].key = key;
    if (heap.initialized) FloatUp(heap, current);
    return handle;
}

TessVertex* HeapMinimum(const VertexEventHeap& heap) { return heap.handles[heap.nodes[1].handle].key; }

TessVertex* HeapExtractMin(VertexEventHeap& heap) {
    VertexEventHeap::Node* n = heap.nodes;
    VertexEventHeap::HandleEntry* h = heap.handles;
    const int hMin = n[1].handle;
    TessVertex* min = h[hMin].key;
    if (heap.size > 0) {
        // If this is the only node, position 1 keeps hMin, whose key becomes null, so the emptied
        // heap's minimum reads as null.
        n[1].handle = n[heap.size].handle;
        h[n[1].handle].node = 1;
        h[hMin].key = nullptr;
        h[hMin].node = heap.freeList;
        heap.freeList = hMin;
        if (--heap.size > 0) FloatDown(heap, 1);
    }
    return min;
}

void HeapDelete(VertexEventHeap& heap, int hCurrent) {
    VertexEventHeap::Node* n = heap.nodes;
    VertexEventHeap::HandleEntry* h = heap.handles;
    const int current = h[hCurrent].node;
    n[current].handle = n[heap.size].handle;
    h[n[current].handle].node = current;
    if (current <= --heap.size) {
        // The node moved here from the end may belong to another subtree and be smaller than this
        // parent, so it may have to rise.
        if (current <= 1 || VertexLeq(h[n[current >> 1].handle].key, h[n[current].handle].key)) {
            FloatDown(heap, current);
        } else {
            FloatUp(heap, current);
        }
    }
    h[hCurrent].key = nullptr;
    h[hCurrent].node = heap.freeList;
    heap.freeList = hCurrent;
}

// Sorts pointers to the keys into decreasing vertex order: a quicksort with a pseudo-random
// pivot and an explicit stack, finishing short ranges by insertion.
void SortDecreasing(TessVertex*** first, TessVertex*** last) {
    struct Range {
        TessVertex*** p;
        TessVertex*** r;
    };
    Range stack[kSortStackDepth];
    Range* top = stack;
    uint32_t seed = kSortSeed;
    auto greater = [](TessVertex** a, TessVertex** b) { return !VertexLeq(*a, *b); };
    auto less = [](TessVertex** a, TessVertex** b) { return !VertexLeq(*b, *a); };
    top->p = first;
    top->r = last;
    ++top;
    while (--top >= stack) {
        TessVertex*** p = top->p;
        TessVertex*** r = top->r;
        while (r - p + 1 > kInsertionSortLength) {
            seed = seed * kSortMultiplier + 1;
            TessVertex*** i = p + seed % uint32_t(r - p + 1);
            TessVertex** pivot = *i;
            *i = *p;
            *p = pivot;
            // The pivot at p stops the first scan from each side, and every swap leaves a stopper
            // for the next ones, so the scans need no bounds tests.
            i = p - 1;
            TessVertex*** j = r + 1;
            do {
                do {
                    ++i;
                } while (greater(*i, pivot));
                do {
                    --j;
                } while (less(*j, pivot));
                std::swap(*i, *j);
            } while (i < j);
            std::swap(*i, *j);  // undo the last swap
            if (i - p < r - j) {
                top->p = j + 1;
                top->r = r;
                ++top;
                r = i - 1;
            } else {
                top->p = p;
                top->r = i - 1;
                ++top;
                p = j + 1;
            }
        }
        for (TessVertex*** i = p + 1; i <= r; ++i) {
            TessVertex** pivot = *i;
            TessVertex*** j = i;
            for (; j > p && less(*(j - 1), pivot); --j) *j = *(j - 1);
            *j = pivot;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

VertexEventQueue* CreateVertexEventQueue(const TessAllocator& allocator, int capacity) {
    auto* queue = static_cast<VertexEventQueue*>(Allocate(allocator, sizeof(VertexEventQueue)));
    if (!queue) return nullptr;
    *queue = VertexEventQueue{};
    // Only the address is kept, so the allocator record must outlive the queue.
    queue->allocator = &allocator;
    queue->capacity = capacity;
    const bool heapMade = CreateHeap(allocator, queue->heap, capacity);
    queue->keys = static_cast<TessVertex**>(Allocate(allocator, size_t(capacity) * sizeof(*queue->keys)));
    // The record was cleared, so a block that was not obtained is null and is skipped when the
    // queue is deleted.
    if (!heapMade || !queue->keys) {
        DeleteVertexEventQueue(queue);
        return nullptr;
    }
    return queue;
}

void DeleteVertexEventQueue(VertexEventQueue* queue) {
    if (!queue) return;
    const TessAllocator& allocator = *queue->allocator;
    Release(allocator, queue->heap.nodes);
    Release(allocator, queue->heap.handles);
    Release(allocator, queue->keys);
    Release(allocator, queue->order);
    Release(allocator, queue);
}

int VertexEventQueueInsert(VertexEventQueue& queue, TessVertex* vertex) {
    const TessAllocator& allocator = *queue.allocator;
    if (queue.initialized) return HeapInsert(allocator, queue.heap, vertex);
    const int current = queue.size;
    // Capacity 4 doubles to 8 at the fourth vertex. `keys` may move here because `order` does not
    // point into it yet; once it does, inserts go to the heap.
    if (++queue.size >= queue.capacity) {
        if (!allocator.reallocate) return kInvalidQueueHandle;
        const int capacity = queue.capacity << 1;
        auto* keys = static_cast<TessVertex**>(
            allocator.reallocate(allocator.userData, queue.keys, size_t(capacity) * sizeof(*queue.keys)));
        if (!keys) return kInvalidQueueHandle;
        queue.keys = keys;
        queue.capacity = capacity;
    }
    queue.keys[current] = vertex;
    // Index 0 becomes -1 and index 5 becomes -6, clear of the heap's handles, which start at 1.
    return ~current;
}

bool InitVertexEventQueue(VertexEventQueue& queue) {
    queue.order = static_cast<TessVertex***>(Allocate(*queue.allocator, size_t(queue.size + 1) * sizeof(*queue.order)));
    if (!queue.order) return false;
    for (int i = 0; i < queue.size; ++i) queue.order[i] = &queue.keys[i];
    if (queue.size > 1) SortDecreasing(queue.order, queue.order + queue.size - 1);
    queue.capacity = queue.size;
    queue.initialized = true;
    InitHeap(queue.heap);
    return true;
}

TessVertex* VertexEventQueueMinimum(const VertexEventQueue& queue) {
    if (queue.size == 0) return HeapMinimum(queue.heap);
    TessVertex* sortMin = *queue.order[queue.size - 1];
    if (queue.heap.size != 0) {
        TessVertex* heapMin = HeapMinimum(queue.heap);
        // On a tie the heap vertex comes first, here and in extraction, so both name the same
        // vertex.
        if (VertexLeq(heapMin, sortMin)) return heapMin;
    }
    return sortMin;
}

TessVertex* VertexEventQueueExtractMin(VertexEventQueue& queue) {
    if (queue.size == 0) return HeapExtractMin(queue.heap);
    TessVertex* sortMin = *queue.order[queue.size - 1];
    if (queue.heap.size != 0) {
        TessVertex* heapMin = HeapMinimum(queue.heap);
        if (VertexLeq(heapMin, sortMin)) return HeapExtractMin(queue.heap);
    }
    // Keys deleted further in are still there as null. Dropping them now keeps the last entry
    // non-null while the size is above 0, as the comparisons with sortMin require.
    do {
        --queue.size;
    } while (queue.size > 0 && *queue.order[queue.size - 1] == nullptr);
    return sortMin;
}

// Needs an initialised queue, since `order` is read for an array handle. A heap handle may be
// given out again by a later insert, so it is dead after this or after extraction.
void VertexEventQueueDelete(VertexEventQueue& queue, int handle) {
    if (handle >= 0) {
        HeapDelete(queue.heap, handle);
        return;
    }
    queue.keys[~handle] = nullptr;
    while (queue.size > 0 && *queue.order[queue.size - 1] == nullptr) --queue.size;
}
