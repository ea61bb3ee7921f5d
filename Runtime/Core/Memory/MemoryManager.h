// The process-wide memory manager: routes every labelled allocation to its allocator and gives
// each thread its stack of short-lived ("temp") memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "Runtime/Core/Memory/MemoryLabels.h"

class BaseAllocator;
class StackAllocator;
template <class T>
class TLSAllocator;

enum AllocateOptions {
    kAllocateOptionNone = 0,
    kAllocateOptionReturnNullIfOutOfMemory = 1,  // "may fail": a failure returns null quietly
};

class MemoryManager {
public:
    static constexpr int kMaxAllocators = 16;
    static constexpr size_t kMainThreadTempSize = 128 * 1024;
    static constexpr size_t kWorkerThreadTempSize = 64 * 1024;

    MemoryManager();
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    void* Allocate(size_t size, int align, MemoryLabel label, int options = kAllocateOptionNone,
                   const char* file = "", int line = 0);
    void* Reallocate(void* ptr, size_t size, int align, MemoryLabel label, int options = kAllocateOptionNone,
                     const char* file = "", int line = 0);
    void Deallocate(void* ptr, MemoryLabel label);

    // The allocator serving `label`; null for a number that is no label.
    BaseAllocator* GetAllocator(MemoryLabel label) const;
    BaseAllocator* FindOwningAllocator(const void* ptr) const;

    // These act on the calling thread's temp stack. The first ThreadInitialize on the main thread
    // also sets up the allocators; ThreadCleanup on the main thread tears them down for good.
    static void ThreadInitialize(size_t size = 0);
    static void ThreadCleanup();
    static void SetTempAllocatorSize(size_t size);

    void FrameMaintenance(bool cleanup);

    // The allocators created by the set-up, in creation order.
    int GetAllocatorCount() const { return m_AllocatorCount; }
    BaseAllocator* GetAllocatorAt(int index) const { return m_Allocators[index]; }
    BaseAllocator* GetFallbackAllocator() const { return m_FallbackAllocator; }
    bool IsActive() const { return m_IsActive; }

    // Alignment rule of every entry point: the next power of two that is at least 16;
    // 0 for an alignment above kMaxAlignment.
    static constexpr int kMaxAlignment = 1 << 30;
    static int RoundAlignment(int align);

private:
    void InitializeFallback();
    void SetupMemoryAllocators();
    void PointAllLabelsAt(BaseAllocator* allocator);
    void AddAllocator(BaseAllocator* allocator);
    BaseAllocator* AllocatorForLabel(MemoryLabel label) const;
    void FreeThroughOwner(void* ptr);
    void* MoveBetweenAllocators(void* ptr, size_t size, int align, MemoryLabel label, int options,
                                const char* file, int line);

    int m_AllocatorCount = 0;
    bool m_IsInitialized = false;
    bool m_IsActive = false;
    TLSAllocator<StackAllocator>* m_TempAllocator = nullptr;
    BaseAllocator* m_FallbackAllocator = nullptr;
    BaseAllocator* m_Allocators[kMaxAllocators] = {};
    BaseAllocator* m_LabelAllocators[kMemLabelCount] = {};
};

// The single manager, created (with only its fallback heap) by the first call.
MemoryManager& GetMemoryManager();

void* LabelledAlloc(size_t size, MemoryLabel label, int align = 16, const char* file = "", int line = 0);
void* LabelledAllocEx(size_t size, int align, MemoryLabel label, int options, const char* file, int line);
void* LabelledRealloc(void* ptr, size_t size, int align, MemoryLabel label, int options = kAllocateOptionNone,
                      const char* file = "", int line = 0);
void LabelledFree(void* ptr, MemoryLabel label);

// Gives the calling thread its temp stack (player start-up), and releases it (player shutdown).
void ThreadInitializeMemory();
void ThreadCleanupMemory();

// The bodies of the global allocation operators; ReplaceGlobalNewDelete.h installs them.
void* MemoryManagerOperatorNew(size_t size);
void* MemoryManagerOperatorNewArray(size_t size);
void MemoryManagerOperatorDelete(void* ptr);
void MemoryManagerOperatorDeleteArray(void* ptr);

// Externally owned memory (GPU buffers and textures). `address` may be any tagged integer.
void RegisterExternalAllocation(const void* address, size_t size, const void* owner, const char* file, int line);
void UnregisterExternalAllocation(const void* address);

// Prints and logs the out-of-memory report; the caller then hands out null.
void ReportOutOfMemory(size_t size, int align, MemoryLabel label, int line, const char* file);
// Appends the overview of the set-up allocators to `text`.
void ReportMemoryOverview(std::string& text);

template <class T>
void DeleteWithLabel(T* object, MemoryLabel label) {
    if (object == nullptr) return;
    object->~T();
    LabelledFree(const_cast<void*>(static_cast<const volatile void*>(object)), label);
}

#define ORVEX_MALLOC(label, size) LabelledAlloc((size), (label), 16, __FILE__, __LINE__)
#define ORVEX_MALLOC_ALIGNED(label, size, align) LabelledAlloc((size), (label), (align), __FILE__, __LINE__)
#define ORVEX_REALLOC(label, ptr, size) \
    LabelledRealloc((ptr), (size), 16, (label), kAllocateOptionNone, __FILE__, __LINE__)
#define ORVEX_FREE(label, ptr) LabelledFree((ptr), (label))
// Placement-constructs: ORVEX_NEW(Foo, kMemDefault)(args). Null (already reported) builds nothing.
#define ORVEX_NEW(type, label) new (LabelledAlloc(sizeof(type), (label), alignof(type), __FILE__, __LINE__)) type
#define ORVEX_DELETE(ptr, label) DeleteWithLabel((ptr), (label))
