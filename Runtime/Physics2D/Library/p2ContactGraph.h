#pragma once
// What the island search reads of bodies and contacts, kept between steps in dense arrays: each body's
// contacts in the order of its contact list, and for each contact whether it may join an island. The
// search then walks these instead of every contact's links, which lie apart in a large world.
#include <cstdint>

#include "Runtime/Physics2D/Library/p2Prefetch.h"

class p2Body;
class p2Contact;

class p2ContactGraph {
public:
    // A body's contacts are listed here while they fit in two cache lines; past that the search walks
    // the body's own list.
    static constexpr int32_t kListedLinks = 15;
    struct Link {
        int32_t contact;
        int32_t other;
    };
    struct alignas(128) BodyLinks {
        int32_t count;
        Link links[kListedLinks];
    };

    p2ContactGraph() = default;
    ~p2ContactGraph();
    p2ContactGraph(const p2ContactGraph&) = delete;
    p2ContactGraph& operator=(const p2ContactGraph&) = delete;

    // Gives the body its place (m_graphIndex); it has no contacts yet.
    void AddBody(p2Body* body);
    // After the body's contacts are gone.
    void RemoveBody(const p2Body* body);
    // Gives the contact its place (m_graphIndex), after it went in front of both bodies' lists.
    void AddContact(p2Contact* contact);
    // After the contact left both bodies' lists.
    void RemoveContact(const p2Contact* contact);
    // Whether the contact may join an island (enabled, touching, no sensor), after its flags changed.
    void Refresh(const p2Contact* contact);

    // A new search: no contact or body is taken.
    void BeginSearch();
    // Records that the search walks the body's contacts now, and asks for the links and the body that
    // the last search walked a few bodies later: from step to step the islands mostly keep their order.
    __attribute__((always_inline)) void Visit(int32_t body) {
        if (m_visitCount < m_bodyCapacity)
            m_visits[m_visitCount] = body;
        const int32_t ahead = m_visitCount + kVisitsAhead;
        if (ahead < m_lastVisitCount) {
            PrefetchLinks(m_lastVisits[ahead]);
            p2PrefetchObject(m_bodies[m_lastVisits[ahead]]);
        }
        ++m_visitCount;
    }
    // Takes the contact for the island when it may join one and no island took it yet in this search.
    bool TakeContact(int32_t index) {
        const uint32_t state = m_contactStates[index];
        if ((state & kJoinable) == 0 || (state >> 1) == m_search)
            return false;
        m_contactStates[index] = (m_search << 1) | kJoinable;
        return true;
    }
    bool IsBodyTaken(int32_t index) const { return m_bodySearches[index] == m_search; }
    void TakeBody(int32_t index) { m_bodySearches[index] = m_search; }
    // A static body joins every island it touches.
    void ReleaseBody(int32_t index) { m_bodySearches[index] = 0; }

    // The body's listed links, or null when they do not fit.
    const BodyLinks* ListedLinks(int32_t body) const {
        return m_bodyLinks[body].count <= kListedLinks ? &m_bodyLinks[body] : nullptr;
    }
    __attribute__((always_inline)) void PrefetchLinks(int32_t body) const { p2PrefetchObject(m_bodyLinks + body); }
    p2Contact* GetContact(int32_t index) const { return m_contacts[index]; }
    p2Body* GetBody(int32_t index) const { return m_bodies[index]; }

private:
    static constexpr uint32_t kJoinable = 1;
    // Searches are numbered in the bits above the joinable bit.
    static constexpr uint32_t kLastSearch = 0x7fffffffu;
    static constexpr int32_t kVisitsAhead = 6;

    void PushLink(p2Body* body, int32_t contact, int32_t other);
    void RemoveLink(p2Body* body, int32_t contact);
    void RelistLinks(p2Body* body);

    p2Contact** m_contacts = nullptr;
    uint32_t* m_contactStates = nullptr;
    int32_t* m_freeContacts = nullptr;
    int32_t m_contactSlots = 0;
    int32_t m_freeContactCount = 0;
    int32_t m_contactCapacity = 0;

    p2Body** m_bodies = nullptr;
    uint32_t* m_bodySearches = nullptr;
    BodyLinks* m_bodyLinks = nullptr;
    void* m_bodyLinksBlock = nullptr;
    int32_t* m_freeBodies = nullptr;
    int32_t m_bodySlots = 0;
    int32_t m_freeBodyCount = 0;
    int32_t m_bodyCapacity = 0;
    // The bodies in the order this search and the last one walked them, as far as the capacity goes.
    int32_t* m_visits = nullptr;
    int32_t* m_lastVisits = nullptr;
    int32_t m_visitCount = 0;
    int32_t m_lastVisitCount = 0;

    uint32_t m_search = 0;
};
