#pragma once
// Owns every body, fixture, contact and joint and advances them one fixed step at a time.
#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2ContactManager.h"
#include "Runtime/Physics2D/Library/p2StackAllocator.h"
#include "Runtime/Physics2D/Library/p2TOIQueue.h"
#include "Runtime/Physics2D/Library/p2TimeStep.h"

class p2Body;
class p2DestructionListener;
class p2Joint;
class p2QueryCallback;
class p2RayCastCallback;
struct p2BodyDef;
struct p2JointDef;

class p2World {
public:
    enum Flags : uint32_t { e_newFixture = 0x0001, e_locked = 0x0002, e_clearForces = 0x0004 };

    explicit p2World(const p2Vec2& gravity);
    ~p2World();
    p2World(const p2World&) = delete;
    p2World& operator=(const p2World&) = delete;

    void SetContactFilter(p2ContactFilter* filter) { m_contactManager.m_contactFilter = filter; }
    void SetContactListener(p2ContactListener* listener) { m_contactManager.m_contactListener = listener; }
    void SetDestructionListener(p2DestructionListener* listener) { m_destructionListener = listener; }

    p2Body* CreateBody(const p2BodyDef* def);
    void DestroyBody(p2Body* body);
    p2Joint* CreateJoint(const p2JointDef* def);
    void DestroyJoint(p2Joint* joint);

    void Step(float dt, int32_t velocityIterations, int32_t positionIterations);

    void QueryAABB(p2QueryCallback* callback, const p2AABB& box) const;
    void RayCast(p2RayCastCallback* callback, const p2Vec2& point1, const p2Vec2& point2) const;

    p2Body* GetBodyList() const { return m_bodyList; }
    p2Joint* GetJointList() const { return m_jointList; }
    p2Contact* GetContactList() const { return m_contactManager.m_contactList; }
    int32_t GetBodyCount() const { return m_bodyCount; }
    int32_t GetJointCount() const { return m_jointCount; }
    int32_t GetContactCount() const { return m_contactManager.m_contactCount; }
    int32_t GetProxyCount() const { return m_contactManager.m_broadPhase.GetProxyCount(); }
    void SetGravity(const p2Vec2& gravity) { m_gravity = gravity; }
    const p2Vec2& GetGravity() const { return m_gravity; }
    bool IsLocked() const { return (m_flags & e_locked) != 0; }
    p2ContactManager& GetContactManager() { return m_contactManager; }

    p2BlockAllocator m_blockAllocator;
    p2StackAllocator m_stackAllocator;
    uint32_t m_flags;
    p2ContactManager m_contactManager;
    p2Body* m_bodyList;
    p2Joint* m_jointList;
    int32_t m_bodyCount;
    int32_t m_jointCount;
    p2Vec2 m_gravity;
    float m_previousInverseDt;
    p2DestructionListener* m_destructionListener;
    p2TOIQueue m_toiQueue;

private:
    void Solve(const p2StepInfo& step);
    void SolveTOI(const p2StepInfo& step);
    void FindImpact(p2Contact* contact);
    // The impacts of the pending contacts, in list order.
    void FindPendingImpacts();
    // The contacts of bodies an impact moved or woke have their impact times found again.
    void MarkContactsPending(p2Body* body);
    // Contacts made since the list's head was `knownHead` have their impact times found.
    void MarkNewContactsPending(p2Contact* knownHead);
    // Destroys the joint itself, without telling the destruction listener.
    void DestroyJointNow(p2Joint* joint);
};
