#pragma once
// One pair of fixture children whose fat boxes overlap: manifold, touching state, mixed material.
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/Library/p2Prefetch.h"

class p2BlockAllocator;
class p2Contact;
class p2ContactListener;

struct p2ContactLink {
    p2Body* other;
    p2Contact* contact;
    p2ContactLink* prev;
    p2ContactLink* next;
};

typedef p2Contact* p2ContactCreateFcn(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB,
                                      p2BlockAllocator* allocator);
typedef void p2ContactDestroyFcn(p2Contact* contact, p2BlockAllocator* allocator);

class p2Contact {
public:
    enum Flags : uint32_t {
        e_islandFlag = 0x0001,
        e_touchingFlag = 0x0002,
        e_enabledFlag = 0x0004,
        e_filterFlag = 0x0008,
        e_toiFlag = 0x0020,
        // Waiting in the continuous-collision pass for its impact time to be found.
        e_toiPendingFlag = 0x0040,
        // Either fixture is a sensor (fixed when the fixtures are made): read without them.
        e_sensorFlag = 0x0080,
        // Shape A or B is a polygon, whose vertices and normals span several lines: fetched ahead of
        // an update without reading the shape's type.
        e_polygonAFlag = 0x0100,
        e_polygonBFlag = 0x0200,
    };

    virtual void Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) = 0;
    virtual ~p2Contact() = default;

    static p2Contact* Create(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB,
                             p2BlockAllocator* allocator);
    static void Destroy(p2Contact* contact, p2BlockAllocator* allocator);

    void Update(p2ContactListener* listener);
    void FlagForFiltering() { m_flags |= e_filterFlag; }
    void GetWorldManifold(p2WorldManifold* worldManifold) const;
    // Fetches the bodies and fixtures the contact solver's set-up reads.
    __attribute__((always_inline)) void PrefetchReach() const {
        p2PrefetchObject(GetBodyA());
        p2PrefetchObject(GetBodyB());
        p2PrefetchObject(m_fixtureA);
        p2PrefetchObject(m_fixtureB);
    }
    // Fetches what an update reads of a contact: its fields up to the manifold's end.
    __attribute__((always_inline)) static void PrefetchUpdated(const p2Contact* contact) {
        if (contact != nullptr)
            PrefetchLines(contact, &contact->m_manifold + 1);
    }
    // Fetches what an update reads of the bodies and fixtures, once the contact is in the cache.
    __attribute__((always_inline)) void PrefetchUpdateReach() const {
        GetBodyA()->PrefetchPose();
        GetBodyB()->PrefetchPose();
        m_fixtureA->PrefetchShapeLink();
        m_fixtureB->PrefetchShapeLink();
    }
    // Fetches the two shapes an evaluation reads, once the fixtures are in the cache.
    __attribute__((always_inline)) void PrefetchShapes() const {
        PrefetchShape(m_fixtureA->GetShape(), (m_flags & e_polygonAFlag) != 0);
        PrefetchShape(m_fixtureB->GetShape(), (m_flags & e_polygonBFlag) != 0);
    }
    // Fetches a link and the flags of its contact, which lie just after the first link or just before
    // the second, without waiting for the link to be read.
    __attribute__((always_inline)) static void PrefetchLink(const p2ContactLink* link) {
        if (link == nullptr)
            return;
        const char* bytes = reinterpret_cast<const char*>(link);
        PrefetchLines(bytes - sizeof(uint64_t), bytes + sizeof(p2ContactLink) + sizeof(uint64_t));
    }

    p2Manifold* GetManifold() { return &m_manifold; }
    const p2Manifold* GetManifold() const { return &m_manifold; }
    bool IsTouching() const { return (m_flags & e_touchingFlag) != 0; }
    bool IsEnabled() const { return (m_flags & e_enabledFlag) != 0; }
    bool IsSensor() const { return (m_flags & e_sensorFlag) != 0; }
    p2Contact* GetNext() const { return m_next; }
    p2Fixture* GetFixtureA() const { return m_fixtureA; }
    p2Fixture* GetFixtureB() const { return m_fixtureB; }
    // Each side's link names the body on the other side: the bodies without a reach through the fixtures.
    p2Body* GetBodyA() const { return m_nodeB.other; }
    p2Body* GetBodyB() const { return m_nodeA.other; }
    int32_t GetChildIndexA() const { return m_indexA; }
    int32_t GetChildIndexB() const { return m_indexB; }
    float GetFriction() const { return m_friction; }
    float GetRestitution() const { return m_restitution; }

    p2Contact* m_prev;
    p2Contact* m_next;
    p2ContactLink m_nodeA;
    // Between the two links, so that a walk of a body's links finds it next to either (PrefetchLink).
    uint32_t m_flags;
    // Its place in the contact graph of the island search, beside the flags whose changes it is told.
    int32_t m_graphIndex;
    p2ContactLink m_nodeB;
    p2Fixture* m_fixtureA;
    p2Fixture* m_fixtureB;
    int32_t m_indexA;
    int32_t m_indexB;
    // The two fixture children's broad-phase proxies, which stay while the contact does.
    int32_t m_proxyIdA;
    int32_t m_proxyIdB;
    p2Manifold m_manifold;
    int32_t m_toiCount;
    float m_toi;
    // The contact's place in the world's list, given when it is made: below every older contact's, as new
    // contacts go in front. The continuous-collision pass orders by it.
    int64_t m_toiOrder;
    float m_friction;
    float m_restitution;
    float m_tangentSpeed;
    // Its place in the continuous-collision pass's queue of impacts (-1 when out of it), read with the
    // impact time only in that pass.
    int32_t m_toiQueueIndex;

protected:
    p2Contact(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB);

private:
    __attribute__((always_inline)) static void PrefetchShape(const p2Shape* shape, bool polygon) {
        if (polygon)
            p2PrefetchObject(static_cast<const p2PolygonShape*>(shape));
        else
            p2PrefetchObject(shape);
    }
};
