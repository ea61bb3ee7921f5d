/*
 * Serves temp memory by moving a top mark up one block, with a backward chain kept in the headers
 * in front of the returned pointers. Allocation pushes onto the chain; releasing the last block
 * pops it, along with blocks directly below that were freed earlier and merely flagged. Requests
 * that do not fit go to another allocator, whose live and peak bytes are counted here. Frame
 * maintenance adds that peak to the capacity once nothing is live.
 */
#include "Runtime/Core/Memory/StackAllocator.h"

#include <cstring>

#include "Runtime/Core/Memory/AllocationHeader.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kGrowthStep = 1024 * 1024;

// `align` must be a power of two for the mask to work: 100 with align 16 gives (100 + 15) & ~15 =
// 112.
uintptr_t AlignUp(uintptr_t value, int align) {
    const uintptr_t mask = static_cast<uintptr_t>(align) - 1;
    return (value + mask) & ~mask;
}

int OverflowAlignment(int align) { return static_cast<int>(AlignUp(static_cast<uintptr_t>(align), 16)); }

}}  // namespace ::ORVEX_FILE_ID

StackAllocator::StackAllocator(size_t blockSize, const char* name)
    : BaseAllocator(name), m_Block(static_cast<char*>(LowLevelAllocator::Malloc(blockSize))) {
    // A failed allocation leaves a capacity of 0, so the fit test in Allocate fails and requests
    // go to overflow.
    m_BlockSize = m_Block != nullptr ? blockSize : 0;
    m_TotalReservedBytes = m_BlockSize;
}

StackAllocator::~StackAllocator() { LowLevelAllocator::Free(m_Block); }

void* StackAllocator::Allocate(size_t size, int align) {
    using namespace ORVEX_FILE_ID;
    // The header area is padded to the alignment, so that adding it to an aligned top gives an
    // aligned block: 16 bytes for align 8 or 16, 64 bytes for align 64.
    const size_t header = AlignUp(kHeaderSize, align);
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_Block);
    const uintptr_t top = AlignUp(reinterpret_cast<uintptr_t>(Top()), align);
    const size_t used = top - start;
    // Aligning the top can carry it past the end, and `m_BlockSize - used` would then wrap, so
    // that is ruled out first. With size 100 and align 16 the last test asks for AlignUp(100 + 16
    // + 15, 16) = 144 free bytes.
    const bool fits = size <= m_BlockSize && used < m_BlockSize &&
                      m_BlockSize - used >= AlignUp(size + header + static_cast<size_t>(align) - 1, align);
    if (fits && size <= AllocationHeader::kMaxRequestSize) {
        char* block = reinterpret_cast<char*>(top + header);
        // The previous last block is saved before m_LastAlloc changes; PreviousBlock reads it back
        // from the same offset when popping.
        std::memcpy(block - kHeaderSize, &m_LastAlloc, sizeof(m_LastAlloc));
        AllocationHeader::Write(block, GetBlockTag(), size, false);
        m_LastAlloc = block;
        RegisterAllocationData(size, kHeaderSize);
        return block;
    }

    BaseAllocator* overflow = OverflowAllocator();
    void* block = overflow->Allocate(size, OverflowAlignment(align));
    if (block == nullptr) return nullptr;
    m_OverflowBytes += overflow->GetBlockSize(block);
    if (m_OverflowBytes > m_PeakOverflowBytes) m_PeakOverflowBytes = m_OverflowBytes;
    return block;
}

void StackAllocator::Deallocate(void* ptr) {
    if (ptr == nullptr) return;
    if (!InStack(ptr)) {
        BaseAllocator* overflow = OverflowAllocator();
        const size_t size = overflow->GetBlockSize(ptr);
        // The subtraction is clamped, so the counter stops at 0 instead of wrapping.
        m_OverflowBytes -= size < m_OverflowBytes ? size : m_OverflowBytes;
        overflow->Deallocate(ptr);
        return;
    }
    RegisterDeallocationData(AllocationHeader::GetRequestedSize(ptr), kHeaderSize);
    if (ptr != m_LastAlloc) {
        // Its space returns when the blocks above it are popped.
        AllocationHeader::Write(ptr, GetBlockTag(), AllocationHeader::GetRequestedSize(ptr), true);
        return;
    }
    // Pops this block, then each flagged one directly below. With A, B and C allocated in turn,
    // freeing B flags it; freeing C then pops C and B and leaves A last.
    m_LastAlloc = PreviousBlock(m_LastAlloc);
    while (m_LastAlloc != nullptr && AllocationHeader::GetFlag(m_LastAlloc)) m_LastAlloc = PreviousBlock(m_LastAlloc);
}

void* StackAllocator::Reallocate(void* ptr, size_t size, int align) {
    using namespace ORVEX_FILE_ID;
    if (ptr == nullptr) return Allocate(size, align);
    if (!InStack(ptr)) {
        BaseAllocator* overflow = OverflowAllocator();
        const size_t oldSize = overflow->GetBlockSize(ptr);
        void* block = overflow->Reallocate(ptr, size, OverflowAlignment(align));
        if (block == nullptr) return nullptr;
        m_OverflowBytes += overflow->GetBlockSize(block);
        m_OverflowBytes -= oldSize < m_OverflowBytes ? oldSize : m_OverflowBytes;
        if (m_OverflowBytes > m_PeakOverflowBytes) m_PeakOverflowBytes = m_OverflowBytes;
        return block;
    }

    const size_t oldSize = AllocationHeader::GetRequestedSize(ptr);
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_Block);
    // Signed, because the aligned top may lie beyond the end of the block, which makes the space
    // left negative.
    const int64_t spaceLeft = static_cast<int64_t>(m_BlockSize) -
                              static_cast<int64_t>(AlignUp(reinterpret_cast<uintptr_t>(Top()), align) - start);
    const bool aligned = (reinterpret_cast<uintptr_t>(ptr) & (static_cast<uintptr_t>(align) - 1)) == 0;
    // The last block can grow into the space above it; a block further down has a neighbour there
    // and can only shrink.
    const bool inPlace = (ptr == m_LastAlloc || size <= oldSize) && aligned &&
                         static_cast<int64_t>(size) < static_cast<int64_t>(oldSize) + spaceLeft;
    if (inPlace) {
        AllocationHeader::Write(ptr, GetBlockTag(), size, AllocationHeader::GetFlag(ptr));
        // On a shrink the difference wraps and the addition then subtracts: 100 to 60 bytes lowers
        // the total by 40.
        m_TotalAllocatedBytes += size - oldSize;
        if (m_TotalAllocatedBytes > m_PeakAllocatedBytes) m_PeakAllocatedBytes = m_TotalAllocatedBytes;
        return ptr;
    }
    void* moved = Allocate(size, align);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
    // Released after the copy. If the new block was pushed onto the stack, the old one is no
    // longer last and is flagged rather than popped.
    Deallocate(ptr);
    return moved;
}

bool StackAllocator::Contains(const void* ptr) const { return InStack(ptr) || OverflowContains(ptr); }

size_t StackAllocator::GetBlockSize(const void* ptr) const {
    return InStack(ptr) ? AllocationHeader::GetRequestedSize(ptr) : OverflowAllocator()->GetBlockSize(ptr);
}

void StackAllocator::FrameMaintenance(bool) {
    if (m_LastAlloc != nullptr || m_OverflowBytes != 0 || m_PeakOverflowBytes == 0) return;
    const size_t capacity = GrownCapacity(m_BlockSize + m_PeakOverflowBytes);
    char* block = static_cast<char*>(LowLevelAllocator::Malloc(capacity));
    if (block == nullptr) return;  // keeps the old block; tried again next frame
    LowLevelAllocator::Free(m_Block);
    m_Block = block;
    m_BlockSize = capacity;
    m_TotalReservedBytes = capacity;
    m_OverflowBytes = 0;
    m_PeakOverflowBytes = 0;
}

size_t StackAllocator::GrownCapacity(size_t target) {
    using namespace ORVEX_FILE_ID;
    // 1 MB itself still doubles, so a target of 2.5 MB passes 1 and 2 MB and ends at 3 MB.
    size_t capacity = 1;
    while (capacity < target) capacity = capacity <= kGrowthStep ? capacity * 2 : capacity + kGrowthStep;
    return capacity;
}

bool StackAllocator::SetBlockSize(size_t size) {
    // The chain stores absolute addresses, which would dangle if the block moved.
    if (m_LastAlloc != nullptr) {
        ErrorString("The temp allocator cannot be resized while it holds blocks");
        return false;
    }
    char* block = static_cast<char*>(LowLevelAllocator::Realloc(m_Block, size));
    if (block == nullptr) {
        ErrorString(FormatString("The temp allocator could not get %zu bytes", size));
        return false;
    }
    m_Block = block;
    m_BlockSize = size;
    m_TotalReservedBytes = size;
    return true;
}

bool StackAllocator::OverflowContains(const void* ptr) const { return OverflowAllocator()->Contains(ptr); }

// Only blocks of a stack that holds blocks carry its tag in earnest: an empty stack owns nothing.
bool StackAllocator::InStack(const void* ptr) const {
    return ptr != nullptr && m_LastAlloc != nullptr && AllocationHeader::ReadTag(ptr) == GetBlockTag();
}

// The end of the last block's requested bytes, not yet aligned; Allocate and Reallocate align it
// themselves.
char* StackAllocator::Top() const {
    return m_LastAlloc != nullptr ? m_LastAlloc + AllocationHeader::GetRequestedSize(m_LastAlloc) : m_Block;
}

char* StackAllocator::PreviousBlock(const void* block) {
    char* previous;
    std::memcpy(&previous, static_cast<const char*>(block) - kHeaderSize, sizeof(previous));
    return previous;
}

BaseAllocator* StackAllocator::OverflowAllocator() { return GetMemoryManager().GetAllocator(kMemTempOverflow); }
