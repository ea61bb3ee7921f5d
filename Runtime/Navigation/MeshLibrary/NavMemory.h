// Every allocation of the navigation library: one memory label, 16-byte alignment.
#pragma once
#include <cstddef>
#include <cstring>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"

inline void* navAlloc(size_t size) { return ORVEX_MALLOC_ALIGNED(kMemNavigation, size, 16); }
inline void navFree(void* ptr) {
    if (ptr != nullptr) ORVEX_FREE(kMemNavigation, ptr);
}

// Zeroed storage for count records, null on failure.
template <class T>
T* navAllocArray(size_t count) {
    if (count == 0) count = 1;
    void* memory = navAlloc(sizeof(T) * count);
    if (memory != nullptr) std::memset(memory, 0, sizeof(T) * count);  // the records are plain data
    return static_cast<T*>(memory);
}

template <class T, class... Args>
T* navNew(Args&&... args) {
    void* memory = navAlloc(sizeof(T));
    return memory != nullptr ? new (memory) T(static_cast<Args&&>(args)...) : nullptr;
}

template <class T>
void navDelete(T* object) {
    if (object == nullptr) return;
    object->~T();
    navFree(object);
}
