// Memory for large hash tables, on huge pages where the system allows: a table probed at random,
// one probe an entry, otherwise misses the address translation cache on nearly every probe once
// it spans more pages than that cache holds. Smaller tables take ordinary heap memory.
#pragma once
#include <cstddef>
#include <new>

// `bytes` of memory, null on failure. A large table is the one last freed of its size, else a fresh
// mapping, whose pages are then huge from the first touch.
void* AllocateHugePageTable(size_t bytes);
// Frees what AllocateHugePageTable gave for the same `bytes`; the last large table stays mapped.
void FreeHugePageTable(void* table, size_t bytes);

template <class T>
class HugePageTableAllocator {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = ptrdiff_t;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    template <class U>
    struct rebind {
        using other = HugePageTableAllocator<U>;
    };

    HugePageTableAllocator() = default;
    template <class U>
    HugePageTableAllocator(const HugePageTableAllocator<U>&) {}

    pointer allocate(size_type count, const_pointer = nullptr) {
        if (count > max_size()) return nullptr;
        return static_cast<pointer>(AllocateHugePageTable(count * sizeof(T)));
    }
    void deallocate(pointer table, size_type count) { FreeHugePageTable(table, count * sizeof(T)); }
    size_type max_size() const { return static_cast<size_type>(-1) / sizeof(T); }
    void construct(pointer at, const value_type& value) { new (at) value_type(value); }
    void destroy(pointer at) { at->~value_type(); }

    bool operator==(const HugePageTableAllocator&) const { return true; }
    bool operator!=(const HugePageTableAllocator&) const { return false; }
};
