/*
 * Hands out aligned memory by moving a position forward, in a chain of blocks or in one given
 * buffer, or passes the request on to the engine's memory manager. The chain grows at its tail and
 * serves from the last block alone, so room left in earlier blocks is not used again. Single
 * pointers are not returned to the chain; Reset frees all blocks together and ends the life of
 * everything allocated from them.
 */
#include "Runtime/Animator/MemoryAllocators.h"

#include <algorithm>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace kinemar::memory {

namespace { namespace ORVEX_FILE_ID {
constexpr size_t kBlockAlignment = 16;
// The alignment must be a power of two: with 16, 0x1001 becomes 0x1010 and 0x1010 stays.
uintptr_t AlignUp(uintptr_t value, size_t alignment) { return (value + alignment - 1) & ~uintptr_t(alignment - 1); }
}}  // namespace ::ORVEX_FILE_ID

// The header of a block, then padding to 16 bytes, then the capacity.
struct ChainedAllocator::Block {
    Block* next;
    uint8_t* data;
    size_t capacity;
};

ChainedAllocator::Block* ChainedAllocator::OpenBlock(size_t capacity) {
    using namespace ORVEX_FILE_ID;
    // The 15 extra bytes cover the padding after the header, so the full capacity remains after
    // data is aligned: a 24-byte header puts data at offset 32.
    void* memory = ORVEX_MALLOC_ALIGNED(kMemAnimation, sizeof(Block) + kBlockAlignment - 1 + capacity, kBlockAlignment);
    auto* block = static_cast<Block*>(memory);
    block->next = nullptr;
    block->data = reinterpret_cast<uint8_t*>(AlignUp(reinterpret_cast<uintptr_t>(block + 1), kBlockAlignment));
    block->capacity = capacity;
    if (m_Current != nullptr)
        m_Current->next = block;
    else
        m_Head = block;
    m_Current = block;
    m_Position = block->data;
    return block;
}

void* ChainedAllocator::Allocate(size_t size, size_t alignment) {
    using namespace ORVEX_FILE_ID;
    // The first block is opened on demand, so m_Current is set from here on.
    if (m_Head == nullptr) OpenBlock(m_BlockSize);
    if (m_Current->data + m_Current->capacity < m_Position + size + alignment - 1) {
        // A block's data starts 16-aligned: only a larger alignment needs room for its padding.
        OpenBlock(std::max<size_t>(m_BlockSize, size + (alignment > kBlockAlignment ? alignment - 1 : 0)));
    }
    // Padding goes before the result, and the position then stands right after it, not aligned for
    // the next request.
    auto* result = reinterpret_cast<uint8_t*>(AlignUp(reinterpret_cast<uintptr_t>(m_Position), alignment));
    m_Position = result + size;
    return result;
}

void ChainedAllocator::Reserve(size_t length) {
    if (length != 0) OpenBlock(length);
}

void ChainedAllocator::Reset() {
    for (Block* block = m_Head; block != nullptr;) {
        // Read before the block is freed, since the link lies inside it.
        Block* next = block->next;
        ORVEX_FREE(kMemAnimation, block);
        block = next;
    }
    m_Head = m_Current = nullptr;
    m_Position = nullptr;
}

size_t ChainedAllocator::GetBlockCount() const {
    size_t count = 0;
    for (const Block* block = m_Head; block != nullptr; block = block->next) ++count;
    return count;
}

size_t ChainedAllocator::GetCurrentCapacity() const { return m_Current != nullptr ? m_Current->capacity : 0; }

void* InPlaceAllocator::Allocate(size_t size, size_t alignment) {
    using namespace ORVEX_FILE_ID;
    auto* aligned = reinterpret_cast<uint8_t*>(AlignUp(reinterpret_cast<uintptr_t>(m_Position), alignment));
    // Tested before the position moves, so a failed request takes nothing and a smaller one may
    // still succeed.
    if (m_Base + m_Size < aligned + size) return nullptr;
    m_Position = aligned + size;
    return aligned;
}

void* KinemarAllocator::Allocate(size_t size, size_t alignment) {
    return ORVEX_MALLOC_ALIGNED(m_Label, size, int(alignment));
}

void KinemarAllocator::Deallocate(void* pointer) { ORVEX_FREE(m_Label, pointer); }

}  // namespace kinemar::memory
