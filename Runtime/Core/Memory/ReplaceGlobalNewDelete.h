// Routes the global allocation operators through the memory manager (label NewDelete).
// Include from exactly one translation unit of the player; no library or test includes it.
// Sanitizer builds keep the sanitizer's own operators.
#pragma once
#if !defined(ORVEX_SANITIZED)
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"

void* operator new(size_t size) {
    void* block = MemoryManagerOperatorNew(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* operator new[](size_t size) {
    void* block = MemoryManagerOperatorNewArray(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void operator delete(void* ptr) noexcept { MemoryManagerOperatorDelete(ptr); }
void operator delete[](void* ptr) noexcept { MemoryManagerOperatorDeleteArray(ptr); }
void operator delete(void* ptr, size_t) noexcept { MemoryManagerOperatorDelete(ptr); }
void operator delete[](void* ptr, size_t) noexcept { MemoryManagerOperatorDeleteArray(ptr); }
#endif
