#pragma once
// Interfaces through which the world reports to and asks its owner.
#include "Runtime/Physics2D/Library/p2Collision.h"

class p2Contact;
class p2Fixture;
class p2Joint;

struct p2ContactImpulse {
    float normalImpulses[p2MaxManifoldPoints];
    float tangentImpulses[p2MaxManifoldPoints];
    int32_t count;
};

// The default decides by the fixtures' collision filters.
class p2ContactFilter {
public:
    virtual ~p2ContactFilter() = default;
    virtual bool ShouldCollide(p2Fixture* fixtureA, p2Fixture* fixtureB);
};

// Called while the world is locked: implementations only record.
class p2ContactListener {
public:
    virtual ~p2ContactListener() = default;
    virtual void BeginContact(p2Contact*) {}
    virtual void EndContact(p2Contact*) {}
    virtual void PreSolve(p2Contact*, const p2Manifold*) {}
    virtual void PostSolve(p2Contact*, const p2ContactImpulse*) {}
};

// Told about joints that the world destroys implicitly (with a body, or with a coupled joint),
// so that their owners can drop their pointers.
class p2DestructionListener {
public:
    virtual ~p2DestructionListener() = default;
    virtual void JointDestroyed(p2Joint* joint) = 0;
};

class p2QueryCallback {
public:
    virtual ~p2QueryCallback() = default;
    virtual bool ReportFixture(p2Fixture* fixture) = 0;
};

class p2RayCastCallback {
public:
    virtual ~p2RayCastCallback() = default;
    virtual float ReportFixture(p2Fixture* fixture, const p2Vec2& point, const p2Vec2& normal, float fraction) = 0;
};

// What the library reads of the engine objects that own bodies and fixtures; installed by the
// engine. Without it, or for a body or fixture without user data, a dynamic body takes the mass of
// its fixtures and no fixture is a trigger.
struct p2OwnerAccess {
    float (*bodyMass)(void* bodyUserData);
    bool (*fixtureIsTrigger)(void* fixtureUserData);
};

p2OwnerAccess& p2GetOwnerAccess();
