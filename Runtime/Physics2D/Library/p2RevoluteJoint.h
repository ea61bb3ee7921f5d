/*
 * Declares the hinge and the state its solver overrides share. The accumulated impulses and the
 * limit state live on between steps, while levers, masses and cached bodies are rebuilt by
 * PrepareVelocitySolve.
 */
#pragma once
// Pins an anchor of body B to an anchor of body A; optional angle limit and motor.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2RevoluteJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    // The angle of B minus A that counts as zero; both limits are measured from it.
    float referenceAngle;
    bool enableLimit;
    float lowerAngle;
    float upperAngle;
    bool enableMotor;
    float motorSpeed;
    float maxMotorTorque;
};

class p2RevoluteJoint : public p2Joint {
public:
    explicit p2RevoluteJoint(const p2RevoluteJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * p2Vec2(m_impulse.x, m_impulse.y); }
    // Covers the limit's share only; the motor's impulse is kept apart in m_motorImpulse.
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_impulse.z; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    float GetJointAngle() const;
    LimitState GetLimitState() const { return m_limitState; }

    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    p2Vec3 m_impulse; // point x, point y, limit
    float m_motorImpulse;
    bool m_enableMotor;
    float m_maxMotorTorque;
    float m_motorSpeed;
    bool m_enableLimit;
    float m_referenceAngle;
    float m_lowerAngle;
    float m_upperAngle;
    // Remembered between steps so that a change of limit is noticed and the old limit impulse
    // dropped.
    LimitState m_limitState;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_rA, m_rB;
    p2Mat33 m_mass;
    float m_motorMass;
};
