/*
 * Holds a slider joint's settings, its accumulated impulses and the values its solver methods
 * share within a step. The impulses outlive the step so that the next one can start from them,
 * while the cached geometry is replaced by each PrepareVelocitySolve.
 */
#pragma once
// Lets body B slide along an axis fixed in body A without relative rotation; optional limit and motor.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2PrismaticJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    // Need not have unit length, as the constructor normalizes it.
    p2Vec2 localAxisA;
    // The angle of B minus the angle of A that the joint holds.
    float referenceAngle;
    bool enableLimit;
    float lowerTranslation;
    float upperTranslation;
    bool enableMotor;
    float maxMotorForce;
    float motorSpeed;
};

class p2PrismaticJoint : public p2Joint {
public:
    explicit p2PrismaticJoint(const p2PrismaticJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override {
        // Uses the directions saved by the last prepare step; before the first one they are zero,
        // and so is the force.
        return inverseDt * (m_impulse.x * m_perp + (m_motorImpulse + m_impulse.z) * m_axis);
    }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_impulse.y; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    float GetJointTranslation() const;
    LimitState GetLimitState() const { return m_limitState; }

    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    p2Vec2 m_localXAxisA;
    p2Vec2 m_localYAxisA;
    float m_referenceAngle;
    p2Vec3 m_impulse; // perpendicular, angular, limit
    float m_motorImpulse;
    float m_lowerTranslation;
    float m_upperTranslation;
    float m_maxMotorForce;
    float m_motorSpeed;
    bool m_enableLimit;
    bool m_enableMotor;
    LimitState m_limitState;

    // From here on the values are filled by PrepareVelocitySolve and stale until it runs.
    p2JointBodyCache m_a, m_b;
    p2Vec2 m_axis, m_perp;
    float m_s1, m_s2;
    float m_a1, m_a2;
    p2Mat33 m_K;
    float m_motorMass;
};
