/*
 * Declares the rope joint, whose solver overrides share the direction, levers and mass that
 * PrepareVelocitySolve caches, while m_impulse carries over between steps.
 */
#pragma once
// Keeps two anchors at most a maximum length apart: slack allowed, stretching not.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2RopeJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    float maxLength;
};

class p2RopeJoint : public p2Joint {
public:
    explicit p2RopeJoint(const p2RopeJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return (inverseDt * m_impulse) * m_u; }
    float ReactionTorque(float) const override { return 0.0f; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    float m_maxLength;
    // Measured once in PrepareVelocitySolve and held through the velocity passes.
    float m_length;
    // SolveVelocity keeps this at or below zero, so the reaction along m_u points from B's anchor
    // towards A's.
    float m_impulse;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_u;
    p2Vec2 m_rA, m_rB;
    float m_mass;
};
