/*
 * Declares the joint's definition, whose values the constructor copies, and a class that holds
 * them together with the per-step values cached by PrepareVelocitySolve.
 */
#pragma once
// Keeps two anchors at a rest length, rigidly or as a damped spring.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2DistanceJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    float length;
    // Zero makes the joint rigid; a positive value makes it a spring.
    float frequencyHz;
    float dampingRatio;
};

class p2DistanceJoint : public p2Joint {
public:
    explicit p2DistanceJoint(const p2DistanceJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return (inverseDt * m_impulse) * m_u; }
    // The force runs along the line through both anchors, so there is no torque to report.
    float ReactionTorque(float) const override { return 0.0f; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    float m_frequencyHz;
    float m_dampingRatio;
    float m_bias;
    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    float m_gamma;
    float m_impulse;
    float m_length;

    int32_t m_indexA, m_indexB;
    p2Vec2 m_u, m_rA, m_rB;
    p2Vec2 m_localCenterA, m_localCenterB;
    float m_invMassA, m_invMassB;
    float m_invIA, m_invIB;
    float m_mass;
};
