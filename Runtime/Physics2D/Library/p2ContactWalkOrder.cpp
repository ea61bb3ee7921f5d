/*
 * Swaps two pointer arrays at the start of each walk, so that the order recorded by the previous
 * one can be read while a new one is written.
 */
#include "Runtime/Physics2D/Library/p2ContactWalkOrder.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kFirstCapacity = 64;

}} // namespace

p2ContactWalkOrder::~p2ContactWalkOrder() {
    p2Free(m_order);
    p2Free(m_lastOrder);
}

void p2ContactWalkOrder::Begin(int32_t count, int32_t added) {
    using namespace ORVEX_FILE_ID;
    std::swap(m_order, m_lastOrder);
    // Visit keeps counting past a full array without storing, so the count is cut to the slots
    // that exist.
    m_lastCount = std::min(m_keptCount, m_capacity);
    if (count > m_capacity) {
        // A count of 10 gives 64 slots, a count of 100 gives 200.
        const int32_t capacity = std::max(2 * count, kFirstCapacity);
        const p2Contact** last = (const p2Contact**)p2Alloc(size_t(capacity) * sizeof(const p2Contact*));
        if (m_lastCount > 0)
            memcpy((void*)last, (const void*)m_lastOrder, size_t(m_lastCount) * sizeof(const p2Contact*));
        p2Free(m_lastOrder);
        p2Free(m_order);
        m_lastOrder = last;
        m_order = (const p2Contact**)p2Alloc(size_t(capacity) * sizeof(const p2Contact*));
        m_capacity = capacity;
    }
    m_keptCount = 0;
    m_visitCount = 0;
    m_added = added;
}
