#pragma once
// The contacts in the order the last walk of the contact list kept them. From step to step the list
// mostly keeps its order, new contacts going in front, so a walk asks for the contact it will reach a
// few on from where the last walk had it: fetching each next contact only once its neighbour arrived
// takes longer than updating one. The names are only fetched, never read: a contact destroyed since
// may be among them.
#include <cstdint>

#include "Runtime/Physics2D/Library/p2Contact.h"

class p2ContactWalkOrder {
public:
    p2ContactWalkOrder() = default;
    ~p2ContactWalkOrder();
    p2ContactWalkOrder(const p2ContactWalkOrder&) = delete;
    p2ContactWalkOrder& operator=(const p2ContactWalkOrder&) = delete;

    // A new walk of a list of `count` contacts, `added` of them put in front since the last walk.
    void Begin(int32_t count, int32_t added);
    // The walk reaches the contact: it is kept in the order, and the one a few on is asked for.
    __attribute__((always_inline)) void Visit(const p2Contact* contact) {
        if (m_keptCount < m_capacity)
            m_order[m_keptCount] = contact;
        ++m_keptCount;
        const int32_t ahead = m_visitCount - m_added + kContactsAhead;
        if (ahead >= 0 && ahead < m_lastCount)
            p2Contact::PrefetchUpdated(m_lastOrder[ahead]);
        ++m_visitCount;
    }
    // The contact just reached was destroyed: it leaves the order.
    void Drop() { --m_keptCount; }

private:
    static constexpr int32_t kContactsAhead = 6;

    const p2Contact** m_order = nullptr;
    const p2Contact** m_lastOrder = nullptr;
    int32_t m_capacity = 0;
    int32_t m_keptCount = 0;
    int32_t m_lastCount = 0;
    int32_t m_visitCount = 0;
    int32_t m_added = 0;
};
