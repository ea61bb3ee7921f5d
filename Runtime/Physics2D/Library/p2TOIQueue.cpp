/*
 * Three growable pointer arrays hold the contacts of the pass: a binary min-heap keyed by impact
 * time, a pending list and a found list. Membership is mirrored in the contacts themselves, as
 * flag bits and a heap index, so duplicates are spotted and heap entries located without a search.
 * The contacts are not owned, and Clear writes to the listed ones, so they must still be alive
 * when it runs.
 */
#include "Runtime/Physics2D/Library/p2TOIQueue.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Settings.h"

p2TOIQueue::~p2TOIQueue() {
    p2Free(m_heap);
    p2Free(m_pending);
    p2Free(m_found);
}

void p2TOIQueue::Clear() {
    for (int32_t i = 0; i < m_heapCount; ++i)
        m_heap[i]->m_toiQueueIndex = -1;
    for (int32_t i = 0; i < m_pendingCount; ++i)
        m_pending[i]->m_flags &= ~p2Contact::e_toiPendingFlag;
    // A contact found more than once is simply reset more than once.
    for (int32_t i = 0; i < m_foundCount; ++i) {
        m_found[i]->m_flags &= ~p2Contact::e_toiFlag;
        m_found[i]->m_toiCount = 0;
    }
    m_heapCount = 0;
    m_pendingCount = 0;
    m_foundCount = 0;
}

void p2TOIQueue::MarkFound(p2Contact* contact) {
    contact->m_flags |= p2Contact::e_toiFlag;
    Reserve(m_found, m_foundCapacity, m_foundCount + 1);
    m_found[m_foundCount++] = contact;
}

void p2TOIQueue::Reserve(p2Contact**& items, int32_t& capacity, int32_t needed) {
    if (needed <= capacity)
        return;
    // Capacity at least doubles, with a floor of 64: adding one by one it goes 0, 64, 128, 256.
    const int32_t grown = std::max(needed, std::max(2 * capacity, 64));
    p2Contact** moved = (p2Contact**)p2Alloc(size_t(grown) * sizeof(p2Contact*));
    if (capacity > 0)
        std::memcpy(moved, items, size_t(capacity) * sizeof(p2Contact*));
    p2Free(items);
    items = moved;
    capacity = grown;
}

void p2TOIQueue::AddPending(p2Contact* contact) {
    if (contact->m_flags & p2Contact::e_toiPendingFlag)
        return;
    contact->m_flags |= p2Contact::e_toiPendingFlag;
    Reserve(m_pending, m_pendingCapacity, m_pendingCount + 1);
    m_pending[m_pendingCount++] = contact;
}

p2Contact* const* p2TOIQueue::TakePending(int32_t* count) {
    std::sort(m_pending, m_pending + m_pendingCount,
              [](const p2Contact* a, const p2Contact* b) { return a->m_toiOrder < b->m_toiOrder; });
    for (int32_t i = 0; i < m_pendingCount; ++i)
        m_pending[i]->m_flags &= ~p2Contact::e_toiPendingFlag;
    *count = m_pendingCount;
    // The storage is kept, so the next AddPending writes over the returned array from slot 0.
    m_pendingCount = 0;
    return m_pending;
}

bool p2TOIQueue::Before(const p2Contact* a, const p2Contact* b) {
    return a->m_toi < b->m_toi || (a->m_toi == b->m_toi && a->m_toiOrder < b->m_toiOrder);
}

void p2TOIQueue::Place(int32_t index, p2Contact* contact) {
    m_heap[index] = contact;
    contact->m_toiQueueIndex = index;
}

// Earlier-keyed contact moves towards the root: later parents drop into the hole it leaves, and it
// is written once at the end.
void p2TOIQueue::SiftUp(int32_t index) {
    p2Contact* contact = m_heap[index];
    while (index > 0) {
        const int32_t parent = (index - 1) / 2;
        if (!Before(contact, m_heap[parent]))
            break;
        Place(index, m_heap[parent]);
        index = parent;
    }
    Place(index, contact);
}

void p2TOIQueue::SiftDown(int32_t index) {
    p2Contact* contact = m_heap[index];
    for (;;) {
        int32_t child = 2 * index + 1;
        if (child >= m_heapCount)
            break;
        // The earlier of the two children must rise, or it would end up below its later sibling.
        if (child + 1 < m_heapCount && Before(m_heap[child + 1], m_heap[child]))
            ++child;
        if (!Before(m_heap[child], contact))
            break;
        Place(index, m_heap[child]);
        index = child;
    }
    Place(index, contact);
}

// The contact must not be queued already, since its one index can track only one slot.
void p2TOIQueue::Push(p2Contact* contact) {
    Reserve(m_heap, m_heapCapacity, m_heapCount + 1);
    Place(m_heapCount, contact);
    SiftUp(m_heapCount++);
}

void p2TOIQueue::Remove(p2Contact* contact) {
    const int32_t index = contact->m_toiQueueIndex;
    if (index < 0)
        return;
    contact->m_toiQueueIndex = -1;
    p2Contact* last = m_heap[--m_heapCount];
    if (index == m_heapCount)
        return;
    Place(index, last);
    // The last contact may come from another subtree and so may have to rise. With times 1, 10, 2,
    // 11, 12, 3, 4, removing the 11 puts the 4 under the 10, and it must go up.
    if (index > 0 && Before(last, m_heap[(index - 1) / 2]))
        SiftUp(index);
    else
        SiftDown(index);
}
