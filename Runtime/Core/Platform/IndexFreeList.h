// Hands out small positive indices and reuses freed ones, last freed first. Index 0 is never
// handed out.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"

class IndexFreeList {
public:
    IndexFreeList();

    int32_t Allocate();
    // An index that was never handed out is logged and ignored.
    void Free(int32_t index);

private:
    dynamic_array<int32_t> m_Next;  // element i: the free index that follows i
    int32_t m_FirstFree;
};
