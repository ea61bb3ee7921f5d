// The system heap under the heap allocators. Every block carries a 16-byte prefix that records its
// requested size, so the returned pointer keeps the system's 16-byte alignment.
#pragma once
#include <cstddef>

class LowLevelAllocator {
public:
    static constexpr size_t kPrefixSize = 16;

    // Null on failure, and for a size whose prefixed request does not fit in 64 bits.
    static void* Malloc(size_t size);
    static void* Calloc(size_t count, size_t size);
    // Null on failure; the old block then stays valid. A null block is a Malloc.
    static void* Realloc(void* block, size_t size);
    static void Free(void* block);
    // Has the system heap keep freed memory for reuse: a level's objects go and the next level's
    // come, and pages given back to the system fault in again, one by one, when they do.
    static void KeepFreedMemory();
};
