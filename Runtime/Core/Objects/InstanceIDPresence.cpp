/*
 * Sets and clears the bits behind MayContain. An ID maps to bit ID / 2, split into a page and a
 * place in it; inserts make missing pages, while Erase leaves them missing.
 */
#include "Runtime/Core/Objects/InstanceIDPresence.h"

#include <algorithm>

void InstanceIDPresence::SetInsertPage(size_t page) {
    if (page >= m_Pages.size()) m_Pages.resize(page + 1);
    if (m_Pages[page] == nullptr) m_Pages[page] = std::make_unique<uint64_t[]>(kPageWords);
    m_InsertPage = page;
    m_InsertBits = m_Pages[page].get();
}

void InstanceIDPresence::InsertRun(int first, size_t count) {
    constexpr size_t kPageBits = size_t(1) << kPageBitsShift;
    size_t bit = uint32_t(first) >> 1;
    while (count != 0) {
        const size_t page = bit >> kPageBitsShift;
        if (page != m_InsertPage) SetInsertPage(page);
        const size_t inPage = bit & (kPageBits - 1);
        // This page's share of the run, a word at a time.
        size_t left = std::min(count, kPageBits - inPage);
        count -= left;
        bit += left;
        size_t word = inPage >> 6;
        size_t shift = inPage & 63;
        while (left != 0) {
            const size_t taken = std::min(left, 64 - shift);
            // `taken` is 1 to 64, so the right shift stays below 64, where it is defined. With
            // shift 60 and 10 IDs left, the first word takes 4 bits and the next takes 6.
            m_InsertBits[word++] |= (~uint64_t(0) >> (64 - taken)) << shift;
            left -= taken;
            shift = 0;
        }
    }
}

void InstanceIDPresence::InsertIDRun(int first, size_t count) {
    if ((first & 1) != 0) return;
    // Past the untracked ones, zero and below, every ID of the run is tracked.
    if (first <= 0) {
        // For first = -4 and count 5 this skips three IDs (-4, -2, 0), leaving 2 and 4 to enter.
        // The 64-bit negation also holds for the lowest int.
        const size_t untracked = std::min(count, size_t(-int64_t(first) / 2 + 1));
        first += 2 * int(untracked);
        count -= untracked;
    }
    if (count != 0) InsertRun(first, count);
}

void InstanceIDPresence::Erase(int instanceID) {
    if (!IsTracked(instanceID)) return;
    const Place place = PlaceOf(instanceID);
    if (place.page < m_Pages.size() && m_Pages[place.page] != nullptr) m_Pages[place.page][place.word] &= ~place.mask;
}
