/*
 * Routes each request to an allocator held in a thread-local pointer, so the request path takes no
 * lock here. ThreadInitialize must run on a thread before its requests are served; until then, and
 * again after ThreadCleanup, allocations return null and ownership questions answer false. A
 * mutex-guarded slot table holds the same pointers a second time, so that the statistics can add
 * up figures across threads.
 */
#include "Runtime/Core/Memory/TLSAllocator.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSecondInstanceLine = 18;

}}  // namespace ::ORVEX_FILE_ID

template <class UnderlyingAllocator>
thread_local UnderlyingAllocator* TLSAllocator<UnderlyingAllocator>::s_CurrentAllocator = nullptr;

template <class UnderlyingAllocator>
std::atomic<int> TLSAllocator<UnderlyingAllocator>::s_NumberOfInstances{0};

// A second instance still works, sharing the one per-thread binding.
template <class UnderlyingAllocator>
TLSAllocator<UnderlyingAllocator>::TLSAllocator(const char* name) : BaseAllocator(name) {
    // fetch_add returns the count before the addition, so the first live instance sees 0 and logs
    // nothing.
    if (s_NumberOfInstances.fetch_add(1) > 0) {
        DebugStringToConsole("Only one instance of the TLS allocator is allowed because of TLS implementation", 0, "",
                             ORVEX_FILE_ID::kSecondInstanceLine, kLogModeError);
    }
}

template <class UnderlyingAllocator>
TLSAllocator<UnderlyingAllocator>::~TLSAllocator() {
    s_NumberOfInstances.fetch_sub(1);
}

template <class UnderlyingAllocator>
void* TLSAllocator<UnderlyingAllocator>::Allocate(size_t size, int align) {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    return allocator != nullptr ? allocator->Allocate(size, align) : nullptr;
}

template <class UnderlyingAllocator>
void* TLSAllocator<UnderlyingAllocator>::Reallocate(void* ptr, size_t size, int align) {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    if (allocator == nullptr || !allocator->Contains(ptr)) return nullptr;
    return allocator->Reallocate(ptr, size, align);
}

// Forwards without the ownership check that TryDeallocate makes, so the block has to belong to the
// calling thread's allocator; without a binding the call does nothing.
template <class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::Deallocate(void* ptr) {
    if (UnderlyingAllocator* allocator = s_CurrentAllocator) allocator->Deallocate(ptr);
}

template <class UnderlyingAllocator>
bool TLSAllocator<UnderlyingAllocator>::TryDeallocate(void* ptr) {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    // For a StackAllocator, Contains also covers overflow blocks, so those are released here too.
    if (allocator == nullptr || !allocator->Contains(ptr)) return false;
    allocator->Deallocate(ptr);
    return true;
}

template <class UnderlyingAllocator>
bool TLSAllocator<UnderlyingAllocator>::Contains(const void* ptr) const {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    return allocator != nullptr && allocator->Contains(ptr);
}

template <class UnderlyingAllocator>
bool TLSAllocator<UnderlyingAllocator>::IsUsable() const {
    return s_CurrentAllocator != nullptr;
}

template <class UnderlyingAllocator>
UnderlyingAllocator* TLSAllocator<UnderlyingAllocator>::GetCurrentAllocator() const {
    return s_CurrentAllocator;
}

template <class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetBlockSize(const void* ptr) const {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    return allocator != nullptr ? allocator->GetBlockSize(ptr) : 0;
}

// `figure` runs with the mutex held. ThreadCleanup needs the same mutex to empty its slot before
// it destroys the allocator, so the pointers read here stay valid throughout the loop.
template <class UnderlyingAllocator>
template <class Figure>
size_t TLSAllocator<UnderlyingAllocator>::SumOverThreads(Figure figure) const {
    Mutex::AutoLock lock(m_SlotsMutex);
    size_t total = 0;
    for (UnderlyingAllocator* allocator : m_ThreadAllocators) {
        if (allocator != nullptr) total += figure(*allocator);
    }
    return total;
}

template <class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetAllocatedMemorySize() const {
    return SumOverThreads([](const UnderlyingAllocator& a) { return a.GetAllocatedMemorySize(); });
}

template <class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetAllocatorSizeTotalUsed() const {
    return SumOverThreads([](const UnderlyingAllocator& a) { return a.GetAllocatorSizeTotalUsed(); });
}

template <class UnderlyingAllocator>
size_t TLSAllocator<UnderlyingAllocator>::GetReservedMemorySize() const {
    return SumOverThreads([](const UnderlyingAllocator& a) { return a.GetReservedMemorySize(); });
}

// A thread bound when every slot is taken is still served, but left out of the sums.
template <class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::ThreadInitialize(BaseAllocator* allocator) {
    // The cast is unchecked: the caller has to pass an object of the underlying type.
    UnderlyingAllocator* threadAllocator = static_cast<UnderlyingAllocator*>(allocator);
    s_CurrentAllocator = threadAllocator;
    Mutex::AutoLock lock(m_SlotsMutex);
    for (UnderlyingAllocator*& slot : m_ThreadAllocators) {
        if (slot == nullptr) {
            slot = threadAllocator;
            // Going on would fill the other empty slots as well and count this allocator several
            // times.
            return;
        }
    }
}

template <class UnderlyingAllocator>
void TLSAllocator<UnderlyingAllocator>::ThreadCleanup() {
    UnderlyingAllocator* allocator = s_CurrentAllocator;
    if (allocator == nullptr) return;
    // Order matters: the binding goes first, so this thread stops routing to the allocator, then
    // the slot, so sums no longer reach it, and the object is destroyed last.
    s_CurrentAllocator = nullptr;
    {
        Mutex::AutoLock lock(m_SlotsMutex);
        for (UnderlyingAllocator*& slot : m_ThreadAllocators) {
            if (slot == allocator) slot = nullptr;
        }
    }
    // The destructor is called by hand because the memory goes back to the memory manager and not
    // through delete; it must have been obtained under the same label.
    allocator->~UnderlyingAllocator();
    GetMemoryManager().Deallocate(allocator, kMemManager);
}

// The member definitions live in this source file, so another underlying type needs its own
// instantiation here.
template class TLSAllocator<StackAllocator>;
