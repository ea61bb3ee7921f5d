/*
 * The definition's targets and limits are copied into the joint, while two running impulses carry
 * over from step to step and the remaining solver fields are rebuilt by each PrepareVelocitySolve.
 */
#pragma once
// Drives body B's pose relative to body A towards an offset with bounded force and torque.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2MotorJointDef : p2JointDef {
    p2Vec2 linearOffset;
    float angularOffset;
    // Multiplied by the step length to cap the total impulse; 0 switches the linear drive off.
    float maxForce;
    float maxTorque;
    float correctionFactor;
};

class p2MotorJoint : public p2Joint {
public:
    explicit p2MotorJoint(const p2MotorJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    // A total impulse of 2 at an inverse step of 60 reads as a force of 120.
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * m_linearImpulse; }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_angularImpulse; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    // There is no position pass, so it reports success at once.
    bool SolvePosition(const p2SolverContext&) override { return true; }

    p2Vec2 m_linearOffset;
    float m_angularOffset;
    float m_maxForce;
    float m_maxTorque;
    float m_correctionFactor;
    p2Vec2 m_linearImpulse;
    float m_angularImpulse;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_rA, m_rB;
    p2Vec2 m_linearError;
    float m_angularError;
    p2Mat22 m_linearMass;
    float m_angularMass;
};
