#pragma once
// A group of bodies connected by touching contacts and joints, solved together.
#include "Runtime/Physics2D/Library/p2TimeStep.h"

class p2Body;
class p2Contact;
class p2ContactListener;
class p2Joint;
class p2StackAllocator;
struct p2ContactVelocityConstraint;

class p2Island {
public:
    p2Island(int32_t bodyCapacity, int32_t contactCapacity, int32_t jointCapacity, p2StackAllocator* allocator,
             p2ContactListener* listener);
    ~p2Island();
    p2Island(const p2Island&) = delete;
    p2Island& operator=(const p2Island&) = delete;

    void Clear() {
        m_bodyCount = 0;
        m_contactCount = 0;
        m_jointCount = 0;
    }
    void Add(p2Body* body);
    void Add(p2Contact* contact) { m_contacts[m_contactCount++] = contact; }
    void Add(p2Joint* joint) { m_joints[m_jointCount++] = joint; }

    void Solve(const p2StepInfo& step, const p2Vec2& gravity, bool allowSleep);
    void SolveTOI(const p2StepInfo& subStep, int32_t toiIndexA, int32_t toiIndexB);
    void Report(const p2ContactVelocityConstraint* constraints);

    p2StackAllocator* m_allocator;
    p2ContactListener* m_listener;
    p2Body** m_bodies;
    p2Contact** m_contacts;
    p2Joint** m_joints;
    p2PositionState* m_positions;
    p2VelocityState* m_velocities;
    int32_t m_bodyCount;
    int32_t m_jointCount;
    int32_t m_contactCount;
    int32_t m_bodyCapacity;
    int32_t m_contactCapacity;
    int32_t m_jointCapacity;

private:
    void IntegratePositions(float h);
    // A kinematic body has no mass for the solvers, and only an impulse of no number changed what
    // they hold of it: its own velocity, or its own place, goes back there.
    void KeepKinematicVelocities();
    void KeepKinematicPlaces(float h);
};
