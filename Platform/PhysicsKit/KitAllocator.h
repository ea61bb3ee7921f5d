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
    virtual void Free(void* memory) = 0;
};

// New blocks come from this allocator (null: the system heap). Every block goes back to the
// allocator that gave it, so the allocator may change at any time but must outlive its blocks.
void SetUserAllocator(UserAllocator* allocator);
UserAllocator* GetUserAllocator();

}  // namespace PhysicsKit
