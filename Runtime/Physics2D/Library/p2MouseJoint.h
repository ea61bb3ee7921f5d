/*
 * Declares a joint that stores a world-space target and an anchor local to body B. The velocity
 * solve leaves its result in m_impulse, from which the reaction force is read back as impulse
 * times inverse time step.
 */
#pragma once
// Pulls a point of body B towards a world target through a soft spring with a bounded force.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2MouseJointDef : p2JointDef {
    p2Vec2 target;
    float maxForce;
    float frequencyHz;
    float dampingRatio;
};

class p2MouseJoint : public p2Joint {
public:
    explicit p2MouseJoint(const p2MouseJointDef* def);

    p2Vec2 WorldAnchorA() const override { return m_targetA; }
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * m_impulse; }
    float ReactionTorque(float inverseDt) const override { return inverseDt * 0.0f; }
    void Dump() override;
    // The target is a world position and must shift with the origin; the local anchor on body B
    // stays as it is.
    void TranslateOrigin(const p2Vec2& newOrigin) override { m_targetA -= newOrigin; }
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    // Reports success at once, so a stretched spring does not count as a position error.
    bool SolvePosition(const p2SolverContext&) override { return true; }

    p2Vec2 m_localAnchorB;
    p2Vec2 m_targetA;
    float m_frequencyHz;
    float m_dampingRatio;
    float m_beta;
    p2Vec2 m_impulse;
    float m_maxForce;
    float m_gamma;

    p2JointBodyCache m_b;
    p2Vec2 m_rB;
    p2Mat22 m_mass;
    p2Vec2 m_C;
};
