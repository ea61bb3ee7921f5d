// A standard-library allocator that allocates under a memory label, for standard containers.
#pragma once
#include <cstddef>
#include <limits>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"

// Holds no state: label and alignment are part of the type, so instances that share them can free
// each other's blocks, and containers may exchange storage freely.
template <class T, MemoryLabel label, int align = 16>
class stl_allocator {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = ptrdiff_t;
    // The pre-C++11 members that sparsehash's tables still read.
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;

    // Has to be spelled out, because std::allocator_traits can rebind by itself only templates
    // whose parameters are all types.
    template <class U>
    struct rebind {
        using other = stl_allocator<U, label, align>;
    };

    stl_allocator() noexcept = default;
    template <class U>
    stl_allocator(const stl_allocator<U, label, align>&) noexcept {}

    // The manager has already reported a failure when this throws.
    T* allocate(size_t count) {
        // Tested before the multiplication: with a 16-byte T and a 64-bit size_t, a count of 2^60
        // would wrap to 0 bytes.
        if (count > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        // Raises the alignment to T's own where needed: 16 becomes 32 for a T aligned to 32, and
        // stays 16 for one aligned to 8.
        constexpr int kAlign = align < static_cast<int>(alignof(T)) ? static_cast<int>(alignof(T)) : align;
        void* block = LabelledAlloc(count * sizeof(T), label, kAlign, __FILE__, __LINE__);
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, size_t) noexcept { LabelledFree(block, label); }
    size_t max_size() const noexcept { return std::numeric_limits<size_t>::max() / sizeof(T); }

    template <class U>
    bool operator==(const stl_allocator<U, label, align>&) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const stl_allocator<U, label, align>&) const noexcept {
        return false;
    }
};
