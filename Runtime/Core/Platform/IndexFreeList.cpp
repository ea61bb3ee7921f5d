/*
 * Keeps the free indices as a chain through m_Next that starts at m_FirstFree, and grows the array
 * by one element when the chain runs past its end.
 */
#include "Runtime/Core/Platform/IndexFreeList.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

IndexFreeList::IndexFreeList() : m_Next(kMemDynamicArray), m_FirstFree(1) { m_Next.push_back(2); }

int32_t IndexFreeList::Allocate() {
    const int32_t index = m_FirstFree;
    if (static_cast<size_t>(index) == m_Next.size()) m_Next.push_back(index + 1);
    m_FirstFree = m_Next[static_cast<size_t>(index)];
    return index;
}

void IndexFreeList::Free(int32_t index) {
    if (index <= 0 || static_cast<size_t>(index) >= m_Next.size()) {
        ErrorString(FormatString("Freeing index %d, which was never handed out", (int)index));
        return;
    }
    // After 1, 2 and 3 are handed out, freeing 2 stores 4 here, so the next calls give 2, then 4.
    m_Next[static_cast<size_t>(index)] = m_FirstFree;
    m_FirstFree = index;
}
