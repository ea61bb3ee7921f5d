/*
 * Gives each allocator a number, derives its block tag from it, and keeps the byte, overhead, peak
 * and count totals.
 */
#include "Runtime/Core/Memory/BaseAllocator.h"

#include <atomic>

#include "Runtime/Core/Memory/AllocationHeader.h"

namespace { namespace ORVEX_FILE_ID {

std::atomic<int> s_AllocatorCounter{0};

}}  // namespace ::ORVEX_FILE_ID

// The tag is computed from m_AllocatorIdentifier, so that member must stay declared before
// m_BlockTag; identifiers start at 1.
BaseAllocator::BaseAllocator(const char* name)
    : m_Name(name),
      m_AllocatorIdentifier(++ORVEX_FILE_ID::s_AllocatorCounter),
      m_BlockTag(AllocationHeader::MakeTag(m_AllocatorIdentifier)) {}

void* BaseAllocator::Reallocate(void*, size_t, int) { return nullptr; }

void BaseAllocator::RegisterAllocationData(size_t requestedSize, size_t overhead) {
    m_TotalAllocatedBytes += requestedSize;
    m_BookKeepingMemoryUsage += overhead;
    // The peak covers requested bytes only, without overhead.
    if (m_TotalAllocatedBytes > m_PeakAllocatedBytes) m_PeakAllocatedBytes = m_TotalAllocatedBytes;
    ++m_NumAllocations;
}

void BaseAllocator::RegisterDeallocationData(size_t requestedSize, size_t overhead) {
    m_TotalAllocatedBytes -= requestedSize;
    m_BookKeepingMemoryUsage -= overhead;
    --m_NumAllocations;
}
