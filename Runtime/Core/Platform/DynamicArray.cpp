#include "Runtime/Core/Platform/DynamicArray.h"

#include <cstdint>
#include <stdexcept>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

void* DynamicArrayAllocate(size_t count, size_t elementSize, size_t alignment, MemoryLabel label) {
    // The top bit of the capacity is the not-owned mark, so no owned capacity may reach it.
    const uint64_t limit = static_cast<uint64_t>(PTRDIFF_MAX);
    if (elementSize != 0 && static_cast<uint64_t>(count) > limit / elementSize) {
        const std::string message = FormatString("dynamic_array cannot hold %llu elements of %zu bytes: size overflow",
                                                 (unsigned long long)count, (size_t)elementSize);
        ErrorString(message);
        throw std::length_error(message);
    }
    void* data = LabelledAlloc(count * elementSize, label, static_cast<int>(alignment), __FILE__, __LINE__);
    if (data == nullptr && count * elementSize != 0) throw std::bad_alloc();
    return data;
}

void DynamicArrayFree(void* data, MemoryLabel label) {
    if (data != nullptr) LabelledFree(data, label);
}
