/*
 * Declares the pulley as a p2Joint: the definition carries the setup, and the joint keeps its
 * cached bodies, directions, levers and accumulated impulse as fields, so they last from one
 * solver call to the next.
 */
#pragma once
// Hangs two bodies from ground points: length A + ratio * length B stays constant.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2PulleyJointDef : p2JointDef {
    p2Vec2 groundAnchorA;
    p2Vec2 groundAnchorB;
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    float lengthA;
    float lengthB;
    // With ratio 2, lengths 4 and 3 give 4 + 2 * 3 = 10, so B's side growing to 4 leaves 2 for
    // A's.
    float ratio;
};

class p2PulleyJoint : public p2Joint {
public:
    explicit p2PulleyJoint(const p2PulleyJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return inverseDt * m_impulse * m_uB; }
    float ReactionTorque(float) const override { return 0.0f; }
    void Dump() override;
    void TranslateOrigin(const p2Vec2& newOrigin) override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    p2Vec2 m_groundAnchorA;
    p2Vec2 m_groundAnchorB;
    float m_lengthA;
    float m_lengthB;
    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    float m_constant;
    float m_ratio;
    float m_impulse;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_uA, m_uB;
    p2Vec2 m_rA, m_rB;
    float m_mass;
};
