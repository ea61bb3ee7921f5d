// The memory the kit's collision library works in. The engine hands its own allocator to
// Sdk::Create; without one the kit uses the system heap.
#pragma once

#include <cstddef>

namespace PhysicsKit {

class UserAllocator {
public:
    virtual ~UserAllocator() = default;
    // 16-byte aligned memory, or null when none is left. Called from the kit's worker jobs too.
    virtual void* Allocate(size_t size) = 0;
    // The same with what the block is for, and where and for which kind of object it was asked.
    virtual void* AllocateWithHint(size_t size, int hint) = 0;
    virtual void* AllocateDebug(size_t size, const char* file, int line) = 0;
    virtual void* AllocateDebugWithHint(size_t size, const char* file, int line, const char* className, int hint) = 0;
    // Keeps the block's contents up to the smaller size; null when none is left (the block stays).
    virtual void* Reallocate(void* memory, size_t size) = 0;
    virtual void Free(void* memory) = 0;
    // A consistency check of the allocator's own books.
    virtual void CheckMemory() {}
};

// New blocks come from this allocator (null: the system heap). Every block goes back to the
// allocator that gave it, so the allocator may change at any time but must outlive its blocks.
void SetUserAllocator(UserAllocator* allocator);
UserAllocator* GetUserAllocator();

}  // namespace PhysicsKit
