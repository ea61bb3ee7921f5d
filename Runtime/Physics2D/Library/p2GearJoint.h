#pragma once
// Couples two revolute or prismatic joints: coordinate 1 + ratio * coordinate 2 stays constant.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2GearJointDef : p2JointDef {
    p2Joint* joint1;
    p2Joint* joint2;
    float ratio;
};

class p2GearJoint : public p2Joint {
public:
    explicit p2GearJoint(const p2GearJointDef* def);

    // Both coupled joints must exist and be revolute or prismatic.
    static bool CanCouple(const p2GearJointDef* def);
    bool Couples(const p2Joint* joint) const { return m_joint1 == joint || m_joint2 == joint; }

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    p2Vec2 ReactionForce(float inverseDt) const override { return (inverseDt * m_impulse) * m_JvAC; }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_impulse * m_JwA; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    p2Joint* m_joint1;
    p2Joint* m_joint2;
    JointType m_typeA;
    JointType m_typeB;
    p2Body* m_bodyC;
    p2Body* m_bodyD;
    p2Vec2 m_localAnchorA, m_localAnchorB, m_localAnchorC, m_localAnchorD;
    p2Vec2 m_localAxisC, m_localAxisD;
    float m_referenceAngleA, m_referenceAngleB;
    float m_constant;
    float m_ratio;
    float m_impulse;

    p2JointBodyCache m_a, m_b, m_c, m_d;
    p2Vec2 m_JvAC, m_JvBD;
    float m_JwA, m_JwB, m_JwC, m_JwD;
    float m_mass;

private:
    // Jacobians and effective mass at the given angles; returns the coordinates of both sides.
    void ComputeJacobians(const p2SolverContext& data, float* coordinateA, float* coordinateB);
};
