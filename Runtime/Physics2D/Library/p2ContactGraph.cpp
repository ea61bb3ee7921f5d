/*
 * Mirrors bodies and contacts in flat arrays for the island search, each object remembering its
 * place in m_graphIndex. Freed places are reused before new ones are taken, and the arrays of one
 * kind grow together. Each body also keeps a short list of its newest links in its own cache-line
 * block, backed by the body's full contact list when there are too many. Bodies must be added
 * before their contacts and removed after them, because the contact calls go through the bodies'
 * places.
 */
#include "Runtime/Physics2D/Library/p2ContactGraph.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kFirstCapacity = 64;

// The array moved to a block of `capacity` items, keeping its first `count`.
template <typename T> void Regrow(T*& items, int32_t count, int32_t capacity) {
    // Items are moved as raw bytes, so T must be trivially copyable.
    T* moved = (T*)p2Alloc(size_t(capacity) * sizeof(T));
    if (count > 0)
        memcpy(moved, items, size_t(count) * sizeof(T));
    p2Free(items);
    items = moved;
}

// The place freed last when there is one, else the next new one, after `grow` (given the new capacity)
// when the arrays are full.
template <typename Grow>
int32_t TakePlace(const int32_t* freed, int32_t& freedCount, int32_t& used, int32_t capacity, Grow grow) {
    if (freedCount > 0)
        return freed[--freedCount];
    // Capacity runs 0, 64, 128 and so on. The place is handed out only after growing, so inside
    // grow the used count still equals the number of items to keep.
    if (used == capacity)
        grow(std::max(2 * capacity, kFirstCapacity));
    return used++;
}

// The block's first cache-line bound.
template <typename T> T* LineAligned(void* block) {
    // Rounds up to the next bound: with an alignment of 64, address 100 becomes 128. This skips at
    // most one alignment less a byte, which the caller must allocate as spare.
    constexpr uintptr_t mask = alignof(T) - 1;
    return (T*)(((uintptr_t)block + mask) & ~mask);
}

}} // namespace

p2ContactGraph::~p2ContactGraph() {
    p2Free(m_contacts);
    p2Free(m_contactStates);
    p2Free(m_freeContacts);
    p2Free(m_bodies);
    p2Free(m_bodySearches);
    // The block as allocated is freed, not m_bodyLinks, which may point some bytes into it.
    p2Free(m_bodyLinksBlock);
    p2Free(m_freeBodies);
    p2Free(m_visits);
    p2Free(m_lastVisits);
}

void p2ContactGraph::AddBody(p2Body* body) {
    using namespace ORVEX_FILE_ID;
    auto grow = [&](int32_t capacity) {
        Regrow(m_bodies, m_bodySlots, capacity);
        Regrow(m_bodySearches, m_bodySlots, capacity);
        // Growing happens only when no place is free, so nothing is copied here. A capacity equal
        // to the number of places leaves room to free every one of them.
        Regrow(m_freeBodies, m_freeBodyCount, capacity);
        // The last search kept no more walks than the old places; the next must read no more.
        m_visitCount = std::min(m_visitCount, m_bodyCapacity);
        Regrow(m_visits, m_visitCount, capacity);
        Regrow(m_lastVisits, m_lastVisitCount, capacity);
        // The links go on cache-line bounds, one line a body.
        void* block = p2Alloc(size_t(capacity) * sizeof(BodyLinks) + alignof(BodyLinks));
        BodyLinks* links = LineAligned<BodyLinks>(block);
        if (m_bodySlots > 0)
            memcpy((void*)links, (const void*)m_bodyLinks, size_t(m_bodySlots) * sizeof(BodyLinks));
        p2Free(m_bodyLinksBlock);
        m_bodyLinksBlock = block;
        m_bodyLinks = links;
        // Updated last, because the clamp of m_visitCount above needs the old capacity.
        m_bodyCapacity = capacity;
    };
    const int32_t index = TakePlace(m_freeBodies, m_freeBodyCount, m_bodySlots, m_bodyCapacity, grow);
    m_bodies[index] = body;
    // A reused place still holds its former body's search mark and link count, so both are reset
    // here.
    m_bodySearches[index] = 0;
    m_bodyLinks[index].count = 0;
    body->m_graphIndex = index;
}

void p2ContactGraph::RemoveBody(const p2Body* body) {
    // The place stays within m_bodySlots, so the other bodies keep their numbers.
    m_bodies[body->m_graphIndex] = nullptr;
    m_freeBodies[m_freeBodyCount++] = body->m_graphIndex;
}

void p2ContactGraph::AddContact(p2Contact* contact) {
    using namespace ORVEX_FILE_ID;
    auto grow = [&](int32_t capacity) {
        Regrow(m_contacts, m_contactSlots, capacity);
        Regrow(m_contactStates, m_contactSlots, capacity);
        Regrow(m_freeContacts, m_freeContactCount, capacity);
        m_contactCapacity = capacity;
    };
    const int32_t index = TakePlace(m_freeContacts, m_freeContactCount, m_contactSlots, m_contactCapacity, grow);
    m_contacts[index] = contact;
    // Starts as not joinable, whatever the contact's flags say, until Refresh is called.
    m_contactStates[index] = 0;
    contact->m_graphIndex = index;
    // The bodies come from the link nodes, which must be set by now.
    p2Body* bodyA = contact->GetBodyA();
    p2Body* bodyB = contact->GetBodyB();
    PushLink(bodyA, index, bodyB->m_graphIndex);
    PushLink(bodyB, index, bodyA->m_graphIndex);
}

// The contact must already be out of both bodies' contact lists, since RemoveLink may rebuild a
// list from them, but its nodes must still name the bodies.
void p2ContactGraph::RemoveContact(const p2Contact* contact) {
    RemoveLink(contact->GetBodyA(), contact->m_graphIndex);
    RemoveLink(contact->GetBodyB(), contact->m_graphIndex);
    m_contacts[contact->m_graphIndex] = nullptr;
    m_freeContacts[m_freeContactCount++] = contact->m_graphIndex;
}

void p2ContactGraph::Refresh(const p2Contact* contact) {
    // Sensors and disabled or separated contacts do not join bodies into one island. Call this
    // again whenever one of those flags changes, as the state is a copy.
    const bool joinable = contact->IsEnabled() && contact->IsTouching() && !contact->IsSensor();
    uint32_t& state = m_contactStates[contact->m_graphIndex];
    state = (state & ~kJoinable) | (joinable ? kJoinable : 0u);
}

void p2ContactGraph::BeginSearch() {
    // Before the search number runs out, old marks are wiped so that none can match a number used
    // again. Only the joinable bit survives, and counting resumes at 1, leaving 0 for places not
    // yet searched.
    if (m_search == kLastSearch) {
        for (int32_t i = 0; i < m_contactSlots; ++i)
            m_contactStates[i] &= kJoinable;
        for (int32_t i = 0; i < m_bodySlots; ++i)
            m_bodySearches[i] = 0;
        m_search = 0;
    }
    ++m_search;
    std::swap(m_visits, m_lastVisits);
    // The visit count can exceed the array's capacity, so it is clamped to what was really stored.
    m_lastVisitCount = std::min(m_visitCount, m_bodyCapacity);
    m_visitCount = 0;
}

// A new contact goes in front of the body's list, so in front here too.
void p2ContactGraph::PushLink(p2Body* body, int32_t contact, int32_t other) {
    BodyLinks& listed = m_bodyLinks[body->m_graphIndex];
    // Counts all of the body's links, also those that do not fit. The listed ones are complete
    // only while the count is at most kListedLinks.
    const int32_t count = listed.count++;
    if (count >= kListedLinks)
        return;
    memmove(listed.links + 1, listed.links, size_t(count) * sizeof(Link));
    listed.links[0] = {contact, other};
}

void p2ContactGraph::RemoveLink(p2Body* body, int32_t contact) {
    BodyLinks& listed = m_bodyLinks[body->m_graphIndex];
    const int32_t count = listed.count--;
    if (count > kListedLinks) {
        // While over the limit the listed links are not maintained and may name removed contacts.
        // On coming back to exactly kListedLinks they are rebuilt in full.
        if (listed.count == kListedLinks)
            RelistLinks(body);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (listed.links[i].contact == contact) {
            // Closes the gap and keeps newest-first order: removing entry 0 of 2 moves one link
            // down.
            memmove(listed.links + i, listed.links + i + 1, size_t(count - 1 - i) * sizeof(Link));
            return;
        }
    }
}

// Back within the line: listed again from the body's list.
void p2ContactGraph::RelistLinks(p2Body* body) {
    BodyLinks& listed = m_bodyLinks[body->m_graphIndex];
    int32_t i = 0;
    // Has no bound of its own: the body's list must hold exactly kListedLinks contacts here, each
    // already given a place in the graph.
    for (p2ContactLink* ce = body->m_contactList; ce; ce = ce->next)
        listed.links[i++] = {ce->contact->m_graphIndex, ce->other->m_graphIndex};
}
