/*
 * Declares the friction joint and its definition; the anchors, limits and accumulated impulses
 * last across steps, while the body caches, arms and masses are rebuilt by PrepareVelocitySolve.
 */
#pragma once
// Resists relative motion of two bodies with a bounded force and torque (top-down friction).
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2FrictionJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    float maxForce;
    float maxTorque;
};

class p2FrictionJoint : public p2Joint {
public:
    explicit p2FrictionJoint(const p2FrictionJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    // Dividing the accumulated impulse by the step time gives the mean force over the step.
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * m_linearImpulse; }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_angularImpulse; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    // Friction acts on velocity alone and has no position error, so it reports success at once and
    // lets the position iterations end early.
    bool SolvePosition(const p2SolverContext&) override { return true; }

    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    p2Vec2 m_linearImpulse;
    float m_angularImpulse;
    float m_maxForce;
    float m_maxTorque;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_rA, m_rB;
    p2Mat22 m_linearMass;
    float m_angularMass;
};
