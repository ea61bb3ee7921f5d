/*
 * Declares the record that ties one shape to one body, along with the definition it is created
 * from and the proxies that stand for it in the broad phase. Create and Destroy bracket its life,
 * while CreateProxies and DestroyProxies bracket its presence in a broad phase, with Synchronize
 * and Refilter for changes in between.
 */
#pragma once
// A shape attached to a body with its material, filter and broad-phase proxies.
#include "Runtime/Physics2D/Library/p2Prefetch.h"
#include "Runtime/Physics2D/Library/p2Shape.h"

class p2BlockAllocator;
class p2Body;
class p2BroadPhase;
class p2Fixture;

struct p2CollisionFilter {
    uint16_t categoryBits;
    uint16_t maskBits;
    int16_t groupIndex;
};

struct p2FixtureDef {
    const p2Shape* shape;
    void* userData;
    float friction;
    float restitution;
    float density;
    bool isSensor;
    p2CollisionFilter filter;
};

// The back pointer and child index let code that holds just a proxy get to the fixture and to the
// part of its shape concerned.
struct p2FixtureProxy {
    p2AABB box;
    p2Fixture* fixture;
    int32_t childIndex;
    int32_t proxyId;
};

class p2Fixture {
public:
    p2Fixture();

    void Create(p2BlockAllocator* allocator, p2Body* body, const p2FixtureDef* def);
    // No allocator is stored and no destructor is declared, so the caller has to pass the
    // allocator in here.
    void Destroy(p2BlockAllocator* allocator);
    void CreateProxies(p2BroadPhase* broadPhase, const p2Transform& xf);
    void DestroyProxies(p2BroadPhase* broadPhase);
    void Synchronize(p2BroadPhase* broadPhase, const p2Transform& transform1, const p2Transform& transform2);
    void Refilter();

    p2Shape* GetShape() const { return m_shape; }
    // Fetches the line of the shape pointer, all that an evaluation of a contact reads of the fixture.
    __attribute__((always_inline)) void PrefetchShapeLink() const { PrefetchLines(&m_shape, &m_shape + 1); }
    p2Body* GetBody() const { return m_body; }
    p2Fixture* GetNext() const { return m_next; }
    bool IsSensor() const { return m_isSensor; }
    void* GetUserData() const { return m_userData; }
    bool TestPoint(const p2Vec2& p) const;

    float m_density;
    p2Fixture* m_next;
    p2Body* m_body;
    p2Shape* m_shape;
    float m_friction;
    float m_restitution;
    p2FixtureProxy* m_proxies;
    int32_t m_proxyCount;
    p2CollisionFilter m_filter;
    bool m_isSensor;
    void* m_userData;
};
