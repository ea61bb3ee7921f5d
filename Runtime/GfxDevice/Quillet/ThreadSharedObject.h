// Reference-counted base of objects shared between owners; the last release deletes.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Memory/MemoryManager.h"

class ThreadSharedObject {
public:
    ThreadSharedObject() = default;
    ThreadSharedObject(const ThreadSharedObject&) = delete;
    ThreadSharedObject& operator=(const ThreadSharedObject&) = delete;
    virtual ~ThreadSharedObject() = default;
    // Shared objects live in shader memory, so that the last release can delete them from anywhere.
    static void* operator new(size_t size) { return ORVEX_MALLOC(kMemShader, size); }
    static void operator delete(void* pointer) { ORVEX_FREE(kMemShader, pointer); }

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_seq_cst); }
    void Release() {
        if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) == 1) delete this;
    }
    int32_t GetRefCount() const { return m_RefCount.load(std::memory_order_seq_cst); }

private:
    std::atomic<int32_t> m_RefCount{1};
};
