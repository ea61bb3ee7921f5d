// The sweep's event queue: the input vertices sorted once into an array, and a binary heap for the
// vertices made where edges cross, both ordered by the sweep's vertex order.
#pragma once
#include <cstdint>

#include "Runtime/Graphics/TessellatorMesh.h"

struct TessAllocator;

struct VertexEventHeap {
    struct Node {
        int handle;
    };
    struct HandleEntry {
        TessVertex* key;
        int node;
    };
    Node* nodes;  // positions counted from 1
    HandleEntry* handles;
    int size;
    int capacity;
    int freeList;
    bool initialized;
};

struct VertexEventQueue {
    VertexEventHeap heap;
    TessVertex** keys;
    TessVertex*** order;  // sorted decreasing: the minimum is last
    int size;
    int capacity;
    bool initialized;
    const TessAllocator* allocator;
};

constexpr int kInvalidQueueHandle = 0x0FFFFFFF;

// Vertex order of the sweep: by s, then by t. Exact; there is no tolerance.
inline bool VertexLeq(const TessVertex* u, const TessVertex* v) {
    return u->s < v->s || (u->s == v->s && u->t <= v->t);
}

VertexEventQueue* CreateVertexEventQueue(const TessAllocator& allocator, int capacity);
void DeleteVertexEventQueue(VertexEventQueue* queue);
// Before InitVertexEventQueue the vertex goes to the sorted array, afterwards to the heap.
// kInvalidQueueHandle when the queue cannot grow.
int VertexEventQueueInsert(VertexEventQueue& queue, TessVertex* vertex);
// Sorts the array; false when its order array cannot be allocated.
bool InitVertexEventQueue(VertexEventQueue& queue);
TessVertex* VertexEventQueueExtractMin(VertexEventQueue& queue);
TessVertex* VertexEventQueueMinimum(const VertexEventQueue& queue);
void VertexEventQueueDelete(VertexEventQueue& queue, int handle);
