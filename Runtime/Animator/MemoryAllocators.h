// The allocators every constant tree and per-instance record of the animator is laid out through:
// a chain of large blocks freed all at once (a constant tree's owner), one caller-supplied buffer,
// and the engine memory manager under a label (an Animator's records).
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

#include "Runtime/Core/Memory/MemoryLabels.h"

namespace kinemar::memory {

class Allocator {
public:
    virtual void* Allocate(size_t size, size_t alignment) = 0;
    virtual void Deallocate(void* pointer) = 0;

protected:
    ~Allocator() = default;
};

class ChainedAllocator final : public Allocator {
public:
    explicit ChainedAllocator(uint32_t blockSize) : m_BlockSize(blockSize) {}
    ~ChainedAllocator() { Reset(); }
    ChainedAllocator(const ChainedAllocator&) = delete;
    ChainedAllocator& operator=(const ChainedAllocator&) = delete;

    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void*) override {}
    // Opens one block of exactly `length` bytes after the current one and serves from it, so a
    // tree of a recorded size lands in one block; 0 does nothing.
    void Reserve(size_t length);
    // Returns every block to the engine.
    void Reset();

    uint32_t GetBlockSize() const { return m_BlockSize; }
    size_t GetBlockCount() const;
    // The capacity of the block allocations are served from; 0 without one.
    size_t GetCurrentCapacity() const;

private:
    struct Block;
    Block* OpenBlock(size_t capacity);

    Block* m_Head = nullptr;
    Block* m_Current = nullptr;
    uint8_t* m_Position = nullptr;
    uint32_t m_BlockSize;
};

class InPlaceAllocator final : public Allocator {
public:
    InPlaceAllocator(void* buffer, size_t size)
        : m_Position(static_cast<uint8_t*>(buffer)), m_Base(static_cast<uint8_t*>(buffer)), m_Size(size) {}
    // Null, the position unchanged, when the buffer is too small.
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void*) override {}
    size_t GetUsed() const { return size_t(m_Position - m_Base); }

private:
    uint8_t* m_Position;
    uint8_t* m_Base;
    size_t m_Size;
};

class KinemarAllocator final : public Allocator {
public:
    explicit KinemarAllocator(MemoryLabel label) : m_Label(label) {}
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void* pointer) override;

private:
    MemoryLabel m_Label;
};

// A default record, and an array of default elements (null for 0), from an allocator.
template <class T>
T* Construct(Allocator& allocator) {
    return new (allocator.Allocate(sizeof(T), alignof(T) < 4 ? 4 : alignof(T))) T();
}
template <class T>
T* ConstructArray(Allocator& allocator, size_t count, size_t alignment = alignof(T) < 4 ? 4 : alignof(T)) {
    if (count == 0) return nullptr;
    T* elements = static_cast<T*>(allocator.Allocate(sizeof(T) * count, alignment));
    for (size_t i = 0; i < count; ++i) new (elements + i) T();
    return elements;
}
// Records of the animator are plain: freeing runs no destructor. Null does nothing.
inline void Free(Allocator& allocator, void* pointer) {
    if (pointer != nullptr) allocator.Deallocate(pointer);
}

}  // namespace kinemar::memory
