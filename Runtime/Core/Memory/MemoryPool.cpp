/*
 * Supplies a fixed-size block pool with its slower paths: taking a bubble, refusing an oversized
 * request and giving everything back. The inline Allocate reaches AddBubble only when the free
 * list is empty and the fresh blocks are used up, so replacing the fresh range loses no block.
 * Registered pools sit on one file-wide list whose teardown deletes them, and each pool's
 * destructor then frees its bubbles.
 */
#include "Runtime/Core/Memory/MemoryPool.h"

#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBubbleAllocationLine = 102;
constexpr int kOutOfMemoryLine = 125;
constexpr int kRequestTooLargeLine = 144;
constexpr int kMinBlockSize = static_cast<int>(sizeof(void*));

using PoolList = dynamic_array<MemoryPool*>;

PoolList* s_RegisteredPools = nullptr;

void CreatePoolList() {
    // The first label pays for the list object, the second goes to its constructor. The null test
    // lets the registered set-up and RegisterPool call this in either order.
    if (s_RegisteredPools == nullptr) s_RegisteredPools = ORVEX_NEW(PoolList, kMemPoolAlloc)(kMemPoolAlloc);
}

void DestroyRegisteredPools() {
    if (s_RegisteredPools == nullptr) return;
    for (MemoryPool* pool : *s_RegisteredPools) ORVEX_DELETE(pool, kMemPoolAlloc);
    ORVEX_DELETE(s_RegisteredPools, kMemPoolAlloc);
    s_RegisteredPools = nullptr;
}

void* s_Registration = RegisterStaticInitCleanup(&s_RegisteredPools, CreatePoolList, DestroyRegisteredPools, 0);

void ReportOutOfMemory() { DebugStringToConsole("out of memory!", 0, "", kOutOfMemoryLine, kLogModeError); }

}}  // namespace ::ORVEX_FILE_ID

// The quotient uses the raised m_BlockSize, which is declared and so initialised first: with
// 8-byte pointers, 4-byte blocks in a 64-byte bubble give 8 blocks, not 16.
MemoryPool::MemoryPool(bool, const char*, int blockSize, int bubbleSize, MemoryLabel label)
    : m_BlockSize(blockSize < ORVEX_FILE_ID::kMinBlockSize ? ORVEX_FILE_ID::kMinBlockSize : blockSize),
      m_BubbleSize(bubbleSize),
      m_BlocksPerBubble(bubbleSize > 0 ? bubbleSize / m_BlockSize : 0),
      m_Bubbles(label),
      m_Label(label) {
    if (m_BlocksPerBubble == 0) {
        ErrorString(FormatString("MemoryPool: block size %d does not fit in a bubble of %d bytes", m_BlockSize,
                                 bubbleSize));
    }
}

MemoryPool::~MemoryPool() { DeallocateAll(); }

void* MemoryPool::Allocate(size_t size) {
    using namespace ORVEX_FILE_ID;
    if (size > static_cast<size_t>(m_BlockSize)) {
        DebugStringToConsole(FormatString("requested larger amount than block size! requested: %d, blocksize: %d",
                                          static_cast<int>(size), m_BlockSize)
                                 .c_str(),
                             0, "", kRequestTooLargeLine, kLogModeError);
        return nullptr;
    }
    return Allocate();
}

void MemoryPool::DeallocateAll() {
    for (void* bubble : m_Bubbles) LabelledFree(bubble, m_Label);
    m_Bubbles = dynamic_array<void*>(m_Label);
    // The free list's links live inside the bubbles just freed, so the head must go too. Equal
    // fresh pointers make the next Allocate take a new bubble.
    m_HeadOfFreeList = nullptr;
    m_FreshBlocks = m_FreshEnd = nullptr;
}

// The bubble's blocks become the fresh ones only once the bubble is had and listed.
bool MemoryPool::AddBubble() {
    using namespace ORVEX_FILE_ID;
    if (m_BlocksPerBubble == 0) return false;
    char* bubble = static_cast<char*>(LabelledAllocEx(static_cast<size_t>(m_BubbleSize), 16, m_Label,
                                                      kAllocateOptionNone, __FILE__, kBubbleAllocationLine));
    if (bubble == nullptr) {
        ReportOutOfMemory();
        return false;
    }
    try {
        m_Bubbles.push_back(bubble);
    } catch (const std::bad_alloc&) {
        // DeallocateAll frees only listed bubbles, so this one has to go back here.
        LabelledFree(bubble, m_Label);
        ReportOutOfMemory();
        return false;
    }
    m_FreshBlocks = bubble;
    // Whole blocks only: 24-byte blocks in a 100-byte bubble end at 96, which the inline
    // Allocate's equality test hits exactly.
    m_FreshEnd = bubble + static_cast<size_t>(m_BlockSize) * static_cast<size_t>(m_BlocksPerBubble);
    return true;
}

void MemoryPool::RegisterPool(MemoryPool* pool) {
    using namespace ORVEX_FILE_ID;
    CreatePoolList();
    s_RegisteredPools->push_back(pool);
}
