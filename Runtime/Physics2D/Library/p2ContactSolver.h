/*
 * Lays out the data and entry points of a solver that receives its step, contacts, positions,
 * velocities and allocator through one definition struct. Velocity constraints are described here
 * in full, while position constraints appear only as an opaque pointer.
 */
#pragma once
// Sequential-impulse solver of one island's touching contacts.
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2TimeStep.h"

class p2Contact;
class p2StackAllocator;
struct p2ContactPositionConstraint;

struct p2VelocityConstraintPoint {
    p2Vec2 rA;
    p2Vec2 rB;
    float normalImpulse;
    float tangentImpulse;
    float normalMass;
    float tangentMass;
    float velocityBias;
};

struct p2ContactVelocityConstraint {
    p2VelocityConstraintPoint points[p2MaxManifoldPoints];
    p2Vec2 normal;
    // This two-by-two matrix spans two points at once, whereas the normalMass inside each point is
    // a scalar for that point alone.
    p2Mat22 normalMass;
    p2Mat22 K;
    int32_t indexA;
    int32_t indexB;
    float invMassA, invMassB;
    float invIA, invIB;
    float friction;
    float restitution;
    float tangentSpeed;
    int32_t pointCount;
    int32_t contactIndex;
};

struct p2ContactSolverDef {
    p2StepInfo step;
    p2Contact** contacts;
    int32_t count;
    p2PositionState* positions;
    p2VelocityState* velocities;
    p2StackAllocator* allocator;
};

class p2ContactSolver {
public:
    explicit p2ContactSolver(p2ContactSolverDef* def);
    ~p2ContactSolver();
    // Copying is disabled because a copy would share the raw constraint pointers with its source.
    p2ContactSolver(const p2ContactSolver&) = delete;
    p2ContactSolver& operator=(const p2ContactSolver&) = delete;

    void PrepareVelocityConstraints();
    void WarmStart();
    void SolveVelocityConstraints();
    void StoreImpulses();
    bool SolvePositionConstraints();
    bool SolveTOIPositionConstraints(int32_t toiIndexA, int32_t toiIndexB);

    p2StepInfo m_step;
    p2PositionState* m_positions;
    p2VelocityState* m_velocities;
    p2StackAllocator* m_allocator;
    p2ContactPositionConstraint* m_positionConstraints;
    p2ContactVelocityConstraint* m_velocityConstraints;
    p2Contact** m_contacts;
    int32_t m_count;

private:
    bool SolvePositions(int32_t toiIndexA, int32_t toiIndexB, bool toi);
};
