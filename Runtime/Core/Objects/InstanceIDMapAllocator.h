// Storage of the instance-ID map's buckets. Every object a load registers lands in a bucket at a
// random place of the table; a table of megabytes lies in huge pages, so that such a probe waits
// for the memory once instead of first for the address translation of a page of its own.
#pragma once
#include <cstddef>
#include <new>

void* AllocateInstanceIDTable(size_t bytes);
// How many tables were handed out so far: the map makes a new one for each copy of its table.
size_t InstanceIDTablesMade();
// The size is the one the table was asked for with.
void FreeInstanceIDTable(void* table, size_t bytes);

// The allocator interface the dense hash map asks for.
template <class T>
class InstanceIDMapAllocator {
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
        using other = InstanceIDMapAllocator<U>;
    };

    InstanceIDMapAllocator() = default;
    template <class U>
    InstanceIDMapAllocator(const InstanceIDMapAllocator<U>&) {}

    pointer address(reference value) const { return &value; }
    const_pointer address(const_reference value) const { return &value; }
    pointer allocate(size_type count, const_pointer = nullptr) {
        return static_cast<pointer>(AllocateInstanceIDTable(count * sizeof(T)));
    }
    void deallocate(pointer table, size_type count) { FreeInstanceIDTable(table, count * sizeof(T)); }
    size_type max_size() const { return size_type(-1) / sizeof(T); }
    void construct(pointer place, const_reference value) { new (place) T(value); }
    void destroy(pointer place) { place->~T(); }

    bool operator==(const InstanceIDMapAllocator&) const { return true; }
    bool operator!=(const InstanceIDMapAllocator&) const { return false; }
};
