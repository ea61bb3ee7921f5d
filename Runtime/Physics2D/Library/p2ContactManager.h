#pragma once
// Creates contacts for new broad-phase pairs, updates them once per step, destroys stale ones.
#include "Runtime/Physics2D/Library/p2BroadPhase.h"
#include "Runtime/Physics2D/Library/p2ContactGraph.h"
#include "Runtime/Physics2D/Library/p2ContactWalkOrder.h"

class p2BlockAllocator;
class p2Contact;
class p2ContactFilter;
class p2ContactListener;

class p2ContactManager {
public:
    p2ContactManager();

    void AddPair(void* proxyUserDataA, void* proxyUserDataB);
    void FindNewContacts();
    void Destroy(p2Contact* contact);
    void Collide();
    // The contact's update with the installed listener, and the island search told of its new state.
    void Update(p2Contact* contact);
    // The listener that solved contacts' impulses go to, or null when it is the library's own, which
    // does nothing with them: the islands then skip a walk of their constraints.
    p2ContactListener* ImpulseListener() const;

    p2BroadPhase m_broadPhase;
    p2Contact* m_contactList;
    int32_t m_contactCount;
    // Contacts with a sensor on either side, which the step updates once more: it walks the list for them
    // only when there are some.
    int32_t m_sensorContactCount;
    // The list place of the contact made last; the next takes one less.
    int64_t m_headOrder;
    p2ContactFilter* m_contactFilter;
    p2ContactListener* m_contactListener;
    p2BlockAllocator* m_allocator;
    p2ContactGraph m_graph;
    // The list's order in the last update walk, and the contacts made since, which went in front.
    p2ContactWalkOrder m_walkOrder;
    int32_t m_addedSinceWalk;
};
