// The allocator handed to the LZMA decoder. The common 8 MiB dictionary is served from one buffer
// kept for the life of the program, while no other download uses it.
#pragma once
#include <cstddef>

struct LzmaDictionaryAllocator {
    static constexpr size_t kSharedDictionarySize = 8388608;

    static void* Allocate(void* self, size_t size) noexcept;
    static void Free(void* self, void* address) noexcept;
    // Static clean-up.
    static void FreeSharedDictionary();
};
