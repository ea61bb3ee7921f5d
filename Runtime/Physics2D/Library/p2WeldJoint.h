/*
 * Declares the weld joint and its definition; the accumulated impulse also yields the reaction
 * force and torque, by dividing out the step time.
 */
#pragma once
// Glues body B to body A; a positive frequency makes the angular part a damped spring.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2WeldJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    // Angle of B minus angle of A at which the joint is at rest, in radians.
    float referenceAngle;
    float frequencyHz;
    float dampingRatio;
};

class p2WeldJoint : public p2Joint {
public:
    explicit p2WeldJoint(const p2WeldJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * p2Vec2(m_impulse.x, m_impulse.y); }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_impulse.z; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    float m_frequencyHz;
    float m_dampingRatio;
    float m_bias;
    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    float m_referenceAngle;
    // Softness of the angular spring, zero when the angle is rigid.
    float m_gamma;
    // Accumulated over the step's iterations: x and y are linear, z is angular.
    p2Vec3 m_impulse;

    // Written by PrepareVelocitySolve, valid for that step only.
    p2JointBodyCache m_a, m_b;
    p2Vec2 m_rA, m_rB;
    p2Mat33 m_mass;
};
