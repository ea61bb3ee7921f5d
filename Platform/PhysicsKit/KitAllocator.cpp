#include "Platform/PhysicsKit/KitAllocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Each block starts with a header naming the allocator that gave it and where its memory begins.
struct alignas(16) BlockHeader {
    void* memory;
    UserAllocator* owner;
};

std::atomic<UserAllocator*> s_Allocator{nullptr};

void* AllocateBlock(size_t size, int alignment) noexcept {
    try {
        uint64_t align = alignment > 16 ? (uint64_t)alignment : 16;
        if ((align & (align - 1)) != 0 || size > (uint64_t)SIZE_MAX - align - sizeof(BlockHeader)) return nullptr;
        uint64_t total = (uint64_t)size + align + sizeof(BlockHeader);
        UserAllocator* owner = s_Allocator.load(std::memory_order_acquire);
        void* memory = owner ? owner->Allocate((size_t)total) : std::malloc((size_t)total);
        if (!memory) return nullptr;
        uintptr_t start = reinterpret_cast<uintptr_t>(memory) + sizeof(BlockHeader);
        uintptr_t aligned = (start + (uintptr_t)align - 1) & ~((uintptr_t)align - 1);
        BlockHeader* header = reinterpret_cast<BlockHeader*>(aligned) - 1;
        header->memory = memory;
        header->owner = owner;
        return reinterpret_cast<void*>(aligned);
    } catch (...) {
        return nullptr;
    }
}

void FreeBlock(void* block) noexcept {
    try {
        if (!block) return;
        const BlockHeader* header = static_cast<const BlockHeader*>(block) - 1;
        if (header->owner)
            header->owner->Free(header->memory);
        else
            std::free(header->memory);
    } catch (...) {
    }
}

// Installed when the library loads, before the collision library allocates anything, so that every
// block it frees carries a header.
struct Installer {
    Installer() { btAlignedAllocSetCustomAligned(AllocateBlock, FreeBlock); }
};
const Installer s_Installer;

}}  // namespace ::ORVEX_FILE_ID

void SetUserAllocator(UserAllocator* allocator) {
    using namespace ORVEX_FILE_ID;
    s_Allocator.store(allocator, std::memory_order_release);
}

UserAllocator* GetUserAllocator() {
    using namespace ORVEX_FILE_ID;
    return s_Allocator.load(std::memory_order_acquire);
}

}  // namespace PhysicsKit
