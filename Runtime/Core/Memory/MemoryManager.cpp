/*
 * Routes memory requests by label to one of several heaps, and finds the owning heap again when a
 * block is freed or resized. The main thread's ThreadInitialize builds the heaps and its
 * ThreadCleanup tears them down; before and after, m_IsActive is false and new blocks come from
 * the fallback heap. In between, m_LabelAllocators picks the heap, with temporary requests tried
 * on the temp allocator first and passed to Default when it yields nothing. The free functions at
 * the end forward to the single manager.
 */
#include "Runtime/Core/Memory/MemoryManager.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "Runtime/Core/Memory/DynamicHeapAllocator.h"
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Memory/OrvexDefaultAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSAllocator.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/Thread.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kFallbackPoolSize = 1024 * 1024;

using FallbackAllocator = DynamicHeapAllocator<LowLevelAllocator>;
using DefaultAllocator = OrvexDefaultAllocator<LowLevelAllocator>;
using TempAllocator = TLSAllocator<StackAllocator>;

// Storage for one object, built in place on demand and never freed.
template <class T>
struct Slot {
    // Plain bytes: no constructor runs at program start and no destructor at exit.
    alignas(T) unsigned char bytes[sizeof(T)];

    template <class... Args>
    T* Create(Args&&... args) {
        // A second call would build over a live object, so each slot is to be filled once.
        return new (bytes) T(std::forward<Args>(args)...);
    }
};

// The manager and every allocator it creates live here, inside the program image, not on a heap:
// they exist before any heap does, and static destruction never touches them.
struct StaticArea {
    Slot<MemoryManager> manager;
    Slot<FallbackAllocator> fallback;
    Slot<TempAllocator> temp;
    Slot<DefaultAllocator> defaultHeap;
    Slot<IphoneNewLabelAllocator> newDelete;
    Slot<DefaultAllocator> gameObject;
    Slot<DefaultAllocator> gfx;
    Slot<DefaultAllocator> profiler;
};

// Holding only byte arrays, it needs no initialisation at run time, so a static constructor
// elsewhere that allocates finds it ready.
StaticArea s_StaticArea;

// Labels that the set-up moves from the default heap to the graphics heap.
constexpr MemoryLabel kGfxLabels[] = {kMemDynamicGeometry, kMemVertexData, kMemImmediateGeometry,
                                      kMemGeometry,        kMemBatchedGeometry, kMemTexture};
constexpr MemoryLabel kProfilerLabels[] = {kMemProfiler, kMemMemoryProfiler, kMemMemoryProfilerString};

// The rounded alignment; 0, after an error, for one too large to honour.
int CheckedAlignment(int align) {
    const int rounded = MemoryManager::RoundAlignment(align);
    if (rounded == 0)
        ErrorString(FormatString("Memory alignment %d is larger than %d", align, MemoryManager::kMaxAlignment));
    return rounded;
}

}}  // namespace ::ORVEX_FILE_ID

MemoryManager& GetMemoryManager() {
    // The first call builds the manager and, through its constructor, the fallback heap, so memory
    // can be had before any explicit set-up. Nothing the constructor runs may call this function,
    // since re-entering the initialisation of a static is undefined.
    static MemoryManager* manager = ORVEX_FILE_ID::s_StaticArea.manager.Create();
    return *manager;
}

MemoryManager::MemoryManager() { InitializeFallback(); }

void MemoryManager::InitializeFallback() {
    using namespace ORVEX_FILE_ID;
    m_AllocatorCount = 0;
    m_IsInitialized = false;
    m_IsActive = false;
    m_TempAllocator = nullptr;
    for (BaseAllocator*& allocator : m_Allocators) allocator = nullptr;
    // With a split limit of 0 no size lies below it, so pooled requests all use the large-pool
    // list. Locking is on because threads share this heap. It is not added to m_Allocators, so the
    // teardown leaves it standing.
    m_FallbackAllocator = s_StaticArea.fallback.Create(kFallbackPoolSize, 0, true, "ALLOC_FALLBACK");
    PointAllLabelsAt(m_FallbackAllocator);
}

void MemoryManager::SetupMemoryAllocators() {
    using namespace ORVEX_FILE_ID;
    // Kept out of m_Allocators as well: maintenance, thread cleanup and the owner search handle it
    // separately.
    m_TempAllocator = s_StaticArea.temp.Create("ALLOC_TEMP_THREAD");
    LowLevelAllocator::KeepFreedMemory();

    BaseAllocator* defaultHeap = s_StaticArea.defaultHeap.Create("ALLOC_DEFAULT");
    AddAllocator(defaultHeap);
    // Overwrites the whole table, so it must come before the assignments below, which name only
    // the exceptions.
    PointAllLabelsAt(defaultHeap);
    m_LabelAllocators[kMemTempAlloc] = m_TempAllocator;
    // The fallback heap survives the teardown, so blocks with this label do too.
    m_LabelAllocators[kMemStaticString] = m_FallbackAllocator;

    BaseAllocator* newDelete = s_StaticArea.newDelete.Create();
    AddAllocator(newDelete);
    m_LabelAllocators[kMemNewDelete] = newDelete;

    BaseAllocator* gameObject = s_StaticArea.gameObject.Create("ALLOC_GAMEOBJECT");
    BaseAllocator* gfx = s_StaticArea.gfx.Create("ALLOC_GFX");
    BaseAllocator* profiler = s_StaticArea.profiler.Create("ALLOC_PROFILER");
    AddAllocator(gameObject);
    AddAllocator(gfx);
    AddAllocator(profiler);
    for (MemoryLabel label : kGfxLabels) m_LabelAllocators[label] = gfx;
    m_LabelAllocators[kMemBaseObject] = gameObject;
    for (MemoryLabel label : kProfilerLabels) m_LabelAllocators[label] = profiler;

    m_IsInitialized = true;
    // Set last, so an allocation made through the manager during the set-up still comes from the
    // fallback heap, not from a half-filled table.
    m_IsActive = true;
}

void MemoryManager::PointAllLabelsAt(BaseAllocator* allocator) {
    for (BaseAllocator*& entry : m_LabelAllocators) entry = allocator;
}

// The order of adding is the order in which FindOwningAllocator asks; the teardown runs through it
// backwards.
void MemoryManager::AddAllocator(BaseAllocator* allocator) { m_Allocators[m_AllocatorCount++] = allocator; }

// Rounds up to a power of two of at least 16: 24 goes 16, 32 and returns 32, while 0 or a negative
// value returns 16. A result of 0 marks an alignment above the maximum.
int MemoryManager::RoundAlignment(int align) {
    if (align > kMaxAlignment) return 0;
    int rounded = 16;
    while (rounded < align) rounded <<= 1;
    return rounded;
}

// Unlike AllocatorForLabel, answers an invalid label with null and reports nothing.
BaseAllocator* MemoryManager::GetAllocator(MemoryLabel label) const {
    return IsValidMemoryLabel(label) ? m_LabelAllocators[label] : nullptr;
}

// A number that is no label is an error, served as Default so the caller still gets its memory.
BaseAllocator* MemoryManager::AllocatorForLabel(MemoryLabel label) const {
    if (IsValidMemoryLabel(label)) return m_LabelAllocators[label];
    ErrorString(FormatString("Invalid memory label %d; using Default", static_cast<int>(label)));
    return m_LabelAllocators[kMemDefault];
}

void* MemoryManager::Allocate(size_t size, int align, MemoryLabel label, int options, const char* file, int line) {
    align = ORVEX_FILE_ID::CheckedAlignment(align);
    if (align == 0) return nullptr;
    // Here neither the label nor the options are looked at, and a failure returns null without a
    // report.
    if (!m_IsActive) return m_FallbackAllocator->Allocate(size, align);
    if (label == kMemTempAlloc) {
        // A temporary block may thus lie in the Default heap, which is why Deallocate and
        // Reallocate make the same switch of label.
        if (void* block = m_TempAllocator->Allocate(size, align)) return block;
        label = kMemDefault;
    }
    void* block = AllocatorForLabel(label)->Allocate(size, align);
    if (block != nullptr || (options & kAllocateOptionReturnNullIfOutOfMemory) != 0) return block;
    // Reports the label last tried: a temporary request that also failed on the heap appears as
    // Default.
    ReportOutOfMemory(size, align, label, line, file);
    return nullptr;
}

void MemoryManager::Deallocate(void* ptr, MemoryLabel label) {
    if (ptr == nullptr) return;
    if (m_IsActive) {
        if (label == kMemTempAlloc) {
            if (m_TempAllocator->TryDeallocate(ptr)) return;
            label = kMemDefault;
        }
        BaseAllocator* allocator = AllocatorForLabel(label);
        // The label is only a hint about where to look first. A block held by another heap fails
        // this test and goes to the owner search, so a wrong label costs time but does not send
        // the block to the wrong heap.
        if (allocator->Contains(ptr)) {
            allocator->Deallocate(ptr);
            return;
        }
    }
    FreeThroughOwner(ptr);
}

// Memory no allocator owns came from the system before or outside the manager; once the manager
// is torn down, it may also be a block of a destroyed allocator, which is left alone.
void MemoryManager::FreeThroughOwner(void* ptr) {
    if (BaseAllocator* owner = FindOwningAllocator(ptr))
        owner->Deallocate(ptr);
    else if (m_IsActive)
        std::free(ptr);
}

void* MemoryManager::Reallocate(void* ptr, size_t size, int align, MemoryLabel label, int options, const char* file,
                                int line) {
    if (ptr == nullptr) return Allocate(size, align, label, options, file, line);
    align = ORVEX_FILE_ID::CheckedAlignment(align);
    if (align == 0) return nullptr;
    if (!m_IsActive) return m_FallbackAllocator->Reallocate(ptr, size, align);
    if (label == kMemTempAlloc) {
        // After a null the block may still belong to the temp allocator. Default then does not
        // contain it, and MoveBetweenAllocators copies it over.
        if (void* block = m_TempAllocator->Reallocate(ptr, size, align)) return block;
        label = kMemDefault;
    }
    BaseAllocator* allocator = AllocatorForLabel(label);
    // A heap can resize only its own blocks, so one found elsewhere moves to the label's heap.
    if (!allocator->Contains(ptr)) return MoveBetweenAllocators(ptr, size, align, label, options, file, line);
    void* block = allocator->Reallocate(ptr, size, align);
    if (block == nullptr && (options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
        ReportOutOfMemory(size, align, label, line, file);
    return block;
}

// The old block stays untouched when the new one cannot be had.
void* MemoryManager::MoveBetweenAllocators(void* ptr, size_t size, int align, MemoryLabel label, int options,
                                           const char* file, int line) {
    BaseAllocator* owner = FindOwningAllocator(ptr);
    void* block = Allocate(size, align, label, options, file, line);
    if (block == nullptr) return nullptr;
    // A block without an owner is taken to come from the system's malloc, which can tell its
    // usable size. That may be more than was requested, but the copy stays within both blocks.
    const size_t oldSize = owner != nullptr ? owner->GetBlockSize(ptr) : malloc_usable_size(ptr);
    std::memcpy(block, ptr, oldSize < size ? oldSize : size);
    // Freed only after the copy, through the owner search again, as the label describes the new
    // block and not the old one.
    FreeThroughOwner(ptr);
    return block;
}

// Asks the added heaps first, then the fallback heap, then the temp allocator. Null means that
// none of them claims the pointer.
BaseAllocator* MemoryManager::FindOwningAllocator(const void* ptr) const {
    for (int i = 0; i < m_AllocatorCount; ++i) {
        if (m_Allocators[i]->IsUsable() && m_Allocators[i]->Contains(ptr)) return m_Allocators[i];
    }
    if (m_FallbackAllocator->Contains(ptr)) return m_FallbackAllocator;
    if (m_TempAllocator != nullptr && m_TempAllocator->Contains(ptr)) return m_TempAllocator;
    return nullptr;
}

// Gives the calling thread its temporary stack; a size of 0 selects the default. The main thread
// has to come first, because a thread that calls before the set-up finds no temp allocator and
// leaves without a stack.
void MemoryManager::ThreadInitialize(size_t size) {
    MemoryManager& manager = GetMemoryManager();
    size_t defaultSize = kWorkerThreadTempSize;
    if (Thread::CurrentThreadIsMainThread() && !manager.m_IsInitialized) {
        manager.SetupMemoryAllocators();
        defaultSize = kMainThreadTempSize;
    }
    // No stack before the set-up or after the teardown; a thread keeps the stack it has.
    TLSAllocator<StackAllocator>* temp = manager.m_TempAllocator;
    if (temp == nullptr || temp->GetCurrentAllocator() != nullptr) return;
    // The stack object is itself a manager allocation and comes from the Default heap, so the
    // set-up must be complete by now.
    void* memory = manager.Allocate(sizeof(StackAllocator), 16, kMemManager, kAllocateOptionNone, __FILE__, __LINE__);
    if (memory == nullptr) return;
    temp->ThreadInitialize(new (memory) StackAllocator(size != 0 ? size : defaultSize, "ALLOC_TEMP_THREAD"));
}

// Ends the calling thread's use of the heaps; on the main thread it also tears the heaps down.
// Other threads should therefore clean up before it, since afterwards their call finds neither
// heaps nor a temp allocator to clean.
void MemoryManager::ThreadCleanup() {
    MemoryManager& manager = GetMemoryManager();
    for (int i = 0; i < manager.m_AllocatorCount; ++i) manager.m_Allocators[i]->ThreadCleanup();
    if (manager.m_TempAllocator != nullptr) manager.m_TempAllocator->ThreadCleanup();
    if (!Thread::CurrentThreadIsMainThread()) return;

    // The initialized flag stays set: the set-up never runs again.
    manager.m_TempAllocator = nullptr;
    // Cleared before the destructors run, so an allocation made by one of them goes to the
    // fallback heap and not to a heap being destroyed.
    manager.m_IsActive = false;
    for (int i = manager.m_AllocatorCount - 1; i >= 0; --i) {
        // Only the destructor is called, as the storage is static and must not be freed.
        manager.m_Allocators[i]->~BaseAllocator();
        manager.m_Allocators[i] = nullptr;
    }
    manager.m_AllocatorCount = 0;
    // A caller that asks for a label's allocator from now on gets the surviving heap, not a
    // destroyed one.
    manager.PointAllLabelsAt(manager.m_FallbackAllocator);
}

// Changes the calling thread's stack alone, and does nothing for a thread without one.
void MemoryManager::SetTempAllocatorSize(size_t size) {
    TLSAllocator<StackAllocator>* temp = GetMemoryManager().m_TempAllocator;
    StackAllocator* stack = temp != nullptr ? temp->GetCurrentAllocator() : nullptr;
    if (stack != nullptr) stack->SetBlockSize(size);
}

// Does nothing before the set-up or after the teardown: the temp allocator is null then and the
// count is 0.
void MemoryManager::FrameMaintenance(bool cleanup) {
    if (m_TempAllocator != nullptr) m_TempAllocator->FrameMaintenance(cleanup);
    for (int i = 0; i < m_AllocatorCount; ++i) m_Allocators[i]->FrameMaintenance(cleanup);
}

// Passes no options, so running out of memory is reported before null is returned. Note that label
// and alignment come in the opposite order to LabelledAllocEx.
void* LabelledAlloc(size_t size, MemoryLabel label, int align, const char* file, int line) {
    return GetMemoryManager().Allocate(size, align, label, kAllocateOptionNone, file, line);
}

void* LabelledAllocEx(size_t size, int align, MemoryLabel label, int options, const char* file, int line) {
    return GetMemoryManager().Allocate(size, align, label, options, file, line);
}

void* LabelledRealloc(void* ptr, size_t size, int align, MemoryLabel label, int options, const char* file, int line) {
    return GetMemoryManager().Reallocate(ptr, size, align, label, options, file, line);
}

void LabelledFree(void* ptr, MemoryLabel label) { GetMemoryManager().Deallocate(ptr, label); }

// The size of 0 asks for the default stack size.
void ThreadInitializeMemory() { MemoryManager::ThreadInitialize(0); }
void ThreadCleanupMemory() { MemoryManager::ThreadCleanup(); }

// A size of 0 still gets a distinct block.
void* MemoryManagerOperatorNew(size_t size) {
    const size_t served = size != 0 ? size : 4;
    // An operator new knows no call site, so a fixed text stands in for the file in an
    // out-of-memory report.
    return GetMemoryManager().Allocate(served, 16, kMemNewDelete, kAllocateOptionNone, "Overloaded New", 0);
}

void* MemoryManagerOperatorNewArray(size_t size) {
    const size_t served = size != 0 ? size : 4;
    return GetMemoryManager().Allocate(served, 16, kMemNewDelete, kAllocateOptionNone, "Overloaded New[]", 0);
}

// A block made by operator new before the set-up lies in the fallback heap, not in the NewDelete
// one; Deallocate still finds it through the owner search.
void MemoryManagerOperatorDelete(void* ptr) { GetMemoryManager().Deallocate(ptr, kMemNewDelete); }
void MemoryManagerOperatorDeleteArray(void* ptr) { GetMemoryManager().Deallocate(ptr, kMemNewDelete); }
